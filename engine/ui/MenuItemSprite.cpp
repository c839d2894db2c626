/*
 * Keeps up to three images as children of the item and picks the one to show. The setters and init
 * put an image in its slot through replaceImage, which then has onPressStateChanged choose the
 * visible one again. The same choice runs when the item is selected, unselected, enabled or
 * disabled.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/render/Sprite.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return eng::create<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    setContentSize(m_normal != nullptr ? m_normal->getContentSize() : Size::ZERO);
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
}

void MenuItemSprite::setNormalSpriteFrame(SpriteFrame* frame) {
    setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemSprite::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemSprite::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same node again must not remove it first, as that could release the node about
    // to be added.
    if (slot == image) return;
    if (slot != nullptr) removeChild(slot);
    slot = image;
    if (image != nullptr) {
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    onPressStateChanged();
}

// Disabled comes before selected: a disabled item that is also selected shows the disabled image,
// or the normal one if there is none. With no normal image, visibility is left as it is.
void MenuItemSprite::onPressStateChanged() {
    if (m_normal == nullptr) return;
    Node* shown = m_normal;
    if (!isEnabled() && m_disabled != nullptr) {
        shown = m_disabled;
    } else if (isEnabled() && isSelected() && m_selectedImage != nullptr) {
        shown = m_selectedImage;
    }
    for (Node* image : {m_normal, m_selectedImage, m_disabled}) {
        if (image != nullptr) image->setVisible(image == shown);
    }
}

}  // namespace eng
