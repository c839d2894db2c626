/*
 * Builds a sprite item from image names: create hands them to init, which makes a sprite for each
 * non-empty name and leaves the rest to MenuItemSprite.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/render/Sprite.h"

namespace eng {

namespace {

// Null rather than a sprite without a picture: MenuItemSprite passes over a null selected or
// disabled slot and shows the normal image.
Node* imageOrNothing(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    return create(normal, selected, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return eng::create<MenuItemImage>(normal, selected, disabled, std::move(callback));
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback) {
    return MenuItemSprite::init(imageOrNothing(normal), imageOrNothing(selected), imageOrNothing(disabled),
                                std::move(callback));
}

}  // namespace eng
