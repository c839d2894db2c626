#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Sprite;

// A push button of up to three images: normal, pressed and disabled (each a file or an atlas frame of that name; an
// empty name keeps the normal image in that state). Its content size is the normal image's size, anchor (0.5, 0.5).
// While pressed it shows the pressed image; it also grows by the zoom scale when the pressed action is on, or when it
// has no pressed image, so every press shows. The node's own scale is never touched.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "");
    void loadTextureNormal(const std::string& normal);
    void loadTexturePressed(const std::string& pressed);
    void loadTextureDisabled(const std::string& disabled);

    void setPressedActionEnabled(bool enabled) { m_pressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return m_pressedActionEnabled; }
    // Growth while pressed: 0.1 shows the image at 110 %.
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }

    // The image shown in each state (empty slots hold no texture).
    Sprite* getNormalRenderer() const { return m_normal; }
    Sprite* getPressedRenderer() const { return m_pressed; }
    Sprite* getDisabledRenderer() const { return m_disabled; }

    bool init() override;

protected:
    void onPressStateChanged() override;

private:
    void loadInto(Sprite* slot, const std::string& file, bool& loaded);
    void layoutImages();

    Sprite* m_normal = nullptr;
    Sprite* m_pressed = nullptr;
    Sprite* m_disabled = nullptr;
    bool m_pressedLoaded = false;
    bool m_disabledLoaded = false;
    bool m_normalLoaded = false;
    bool m_pressedActionEnabled = false;
    float m_zoomScale = 0.1f;
};

}  // namespace eng
