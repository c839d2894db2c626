#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace eng {

// A menu item of image files (or atlas frames of those names); an empty name leaves that state to the normal image.
class MenuItemImage final : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback callback = nullptr);

    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback);
};

}  // namespace eng
