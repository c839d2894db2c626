/*
 * Shows a button as three stacked sprites, for normal, pressed and disabled, of which at most one
 * is visible. The load methods fill a sprite and set its loaded flag, then layoutImages centres
 * all three and calls onPressStateChanged, which picks the visible one from the flags and the
 * widget's state.
 */
#include "engine/ui/Button.h"

#include "engine/render/Sprite.h"

namespace eng {

Button* Button::create() {
    return eng::create<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = create();
    if (button != nullptr) button->loadTextures(normal, pressed, disabled);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    m_normal = Sprite::create();
    m_pressed = Sprite::create();
    m_disabled = Sprite::create();
    addChild(m_normal);
    addChild(m_pressed);
    addChild(m_disabled);
    onPressStateChanged();
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& normal) {
    loadInto(m_normal, normal, m_normalLoaded);
    // The normal image alone sets the button's size, so the size must be updated before
    // layoutImages computes the centre from it.
    setContentSize(m_normalLoaded ? m_normal->getContentSize() : Size::ZERO);
    layoutImages();
}

void Button::loadTexturePressed(const std::string& pressed) {
    loadInto(m_pressed, pressed, m_pressedLoaded);
    layoutImages();
}

void Button::loadTextureDisabled(const std::string& disabled) {
    loadInto(m_disabled, disabled, m_disabledLoaded);
    layoutImages();
}

void Button::loadInto(Sprite* slot, const std::string& file, bool& loaded) {
    // An empty name leaves the old frame in the slot; the lowered flag is what keeps it hidden.
    loaded = !file.empty();
    if (!loaded) return;
    // A fresh sprite resolves the name the way every sprite does: the file, else an atlas frame, else the placeholder.
    Sprite* image = Sprite::create(file);
    if (image == nullptr) {
        loaded = false;
        return;
    }
    slot->setSpriteFrame(image->getSpriteFrame());
}

void Button::layoutImages() {
    const Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    for (Sprite* image : {m_normal, m_pressed, m_disabled}) image->setPosition(centre);
    onPressStateChanged();
}

void Button::onPressStateChanged() {
    // There is nothing to show or hide before init has made the sprites.
    if (m_normal == nullptr) return;
    const bool showDisabled = !isEnabled() && m_disabledLoaded;
    const bool showPressed = isEnabled() && isHighlighted() && m_pressedLoaded;
    m_disabled->setVisible(showDisabled);
    m_pressed->setVisible(showPressed);
    // A disabled or pressed button without an image for that state falls back to the normal one.
    m_normal->setVisible(m_normalLoaded && !showDisabled && !showPressed);
    // Without a pressed image the zoom is the sign of a press; with one, m_pressedActionEnabled
    // adds it. An m_zoomScale of 0.1 gives a scale of 1.1.
    const bool zoom = isEnabled() && isHighlighted() && (m_pressedActionEnabled || !m_pressedLoaded);
    const float scale = zoom ? 1.0f + m_zoomScale : 1.0f;
    for (Sprite* image : {m_normal, m_pressed, m_disabled}) image->setScale(scale);
}

}  // namespace eng
