#pragma once

#include "engine/ui/MenuItem.h"

namespace eng {

class SpriteFrame;

// A menu item shown by up to three nodes (usually sprites): normal, selected and disabled. A missing selected or
// disabled image leaves the normal one showing in that state. The item's content size is the normal image's; the
// images sit in it from its bottom-left corner.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }

    // The same with a sprite made from the frame.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

protected:
    void onPressStateChanged() override;

private:
    void replaceImage(Node*& slot, Node* image);

    Node* m_normal = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace eng
