#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

namespace eng {
class Node;
class RenderTexture;
}  // namespace eng

namespace layout_check {

// A text a picture shows, and where in it: a rectangle in the picture's pixels (origin top left, y down), or the
// whole picture when the rectangle is empty.
struct TextPicture {
    std::string picture;
    eng::Rect textPx;
    std::string text;
};

enum class Fault {
    OffScreen,         // a button or a text partly outside the screen
    TappablesOverlap,  // two buttons whose taps are live overlap
    TextCovered,       // a sprite drawn above a text covers more than a tenth of its drawn pixels
};

struct Finding {
    Fault fault;
    std::string first;   // the button or the text
    std::string second;  // the other button, the covering sprite; "" for OffScreen
    std::string detail;
};

std::string describe(const Finding& finding);

// What the screen shows of a scene at rest, checked for the three faults. Buttons are the controls that take taps
// (menu items and buttons, reachable as the engine's hit test asks, in their content rectangles) and the shown
// sprites of the pictures that scenes hit-test themselves (by their boxes); texts are labels and the texts of the
// pictures of the table. What lies wholly outside the screen is parked and not looked at; what is drawn
// before the last live control that covers the screen (a popup's touch blocker) is out of reach under the popup.
// Nodes are named by their name, else by their text or picture; a text of a picture as `picture "text"`.
class LayoutCheck {
public:
    // spriteButtons: picture names, or name prefixes ending in '*'.
    LayoutCheck(std::vector<TextPicture> textPictures, std::vector<std::string> spriteButtons);
    ~LayoutCheck();
    LayoutCheck(const LayoutCheck&) = delete;
    LayoutCheck& operator=(const LayoutCheck&) = delete;

    // Game thread, between frames.
    std::vector<Finding> check(eng::Node* scene);

    // A text is covered when more than this share of its drawn pixels lies under a sprite's drawn pixels.
    static constexpr float kMostCovered = 0.10f;

private:
    struct Shown;
    float coveredShare(eng::Node* text, const eng::Rect& textBox, eng::Node* sprite);
    // The box of a label's drawn pixels, in design points.
    eng::Rect inkBox(eng::Node* label, const eng::Rect& box);
    // The alpha of the node drawn alone (with its children or without), moved by `shift`, over a rectangle of
    // pixels of the screen, rows from the bottom up.
    std::vector<uint8_t> alphaOf(eng::Node* node, bool withChildren, int x, int y, int width, int height,
                                 const eng::Vec2& shift = eng::Vec2::ZERO);

    bool isSpriteButton(const std::string& picture) const;

    std::vector<TextPicture> m_textPictures;
    std::vector<std::string> m_spriteButtons;
    std::vector<std::string> m_pictureNames;
    eng::RefPtr<eng::RenderTexture> m_target;
};

}  // namespace layout_check
