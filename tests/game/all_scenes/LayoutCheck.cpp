/*
 * Takes the scene's nodes in draw order, sorts those on the screen into tappables, texts and
 * sprites, and compares their world boxes to find cuts, overlaps and covered texts. A node's index
 * in that order decides what lies above what. Boxes are compared first; pixels are read only for a
 * label whose box crosses the screen's edge, or a text whose box meets that of a sprite drawn
 * later. For those reads the node is drawn alone into one off-screen target, made on first use and
 * cleared for each drawing.
 */
#include "tests/game/all_scenes/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/Director.h"
#include "engine/core/Mat4.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "game/app/Screen_Template.h"
#include "tests/game/support/DrawOrder.h"

namespace layout_check {

namespace {

// Tells visit and draw that transform and size have changed, since alphaOf may pass them a matrix
// other than that of the last frame.
constexpr uint32_t kRedrawFlags = eng::Node::kFlagTransformDirty | eng::Node::kFlagContentSizeDirty;
// A drawn pixel of a text, and a pixel a sprite hides, in alpha 0..255.
constexpr uint8_t kInkAlpha = 64;
// Compared with a strict greater-than, like the ink limit: a sprite pixel of alpha 128 hides
// nothing, one of 129 does.
constexpr uint8_t kHidingAlpha = 128;
// A share of the screen above which a live control is a popup's touch blocker.
constexpr float kBlockerShare = 0.9f;
// Points a box may stray over an edge, or into another box, before it counts.
constexpr float kSlack = 1.0f;

// The result is an upright rectangle even for a turned node, so it can be larger than what the
// node draws.
eng::Rect worldBox(const eng::Node& node, const eng::Rect& local) {
    return node.getNodeToWorldTransform().transformRect(local);
}

// Children that stick out beyond the node's content size do not widen this box.
eng::Rect contentBox(const eng::Node& node) {
    return worldBox(node, eng::Rect(eng::Vec2::ZERO, node.getContentSize()));
}

// Boxes that only touch count as apart: 0..10 and 10..20 give x0 = x1 = 10 and so the empty
// rectangle. Callers use its size or area directly, without asking first whether the boxes met.
eng::Rect intersection(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    return x1 > x0 && y1 > y0 ? eng::Rect(x0, y0, x1 - x0, y1 - y0) : eng::Rect();
}

float area(const eng::Rect& r) {
    return r.size.width * r.size.height;
}

// Menus and scroll views are left out although they are widgets: they hold the controls, and their
// own boxes would overlap everything inside them.
bool isTappable(eng::Node* node) {
    auto* widget = dynamic_cast<eng::Widget*>(node);
    if (widget == nullptr || dynamic_cast<eng::Menu*>(node) != nullptr ||
        dynamic_cast<eng::ScrollView*>(node) != nullptr || !widget->isReachable()) {
        return false;
    }
    // A menu item is live through its menu, so the touch and running state are asked of the
    // parent; an item whose direct parent is no menu does not count.
    if (dynamic_cast<eng::MenuItem*>(node) != nullptr) {
        const auto* menu = dynamic_cast<const eng::Menu*>(node->getParent());
        return menu != nullptr && menu->isTouchEnabled() && menu->isRunning();
    }
    return widget->isTouchEnabled() && widget->isRunning();
}

// The walk starts at the parent, so a widget is not inside itself. It keeps a sprite that is part
// of a button from being listed as a second button on top of it.
bool insideControl(const eng::Node& node) {
    for (const eng::Node* at = node.getParent(); at != nullptr; at = at->getParent()) {
        if (dynamic_cast<const eng::Widget*>(at) != nullptr) {
            return true;
        }
    }
    return false;
}

bool isShown(const eng::Node& node) {
    return node.getDisplayedOpacity() > 0;
}

std::vector<std::string> pictureNamesUnder(const char* root) {
    std::vector<std::string> names;
    if (root == nullptr) {
        return names;
    }
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception; pictures are then named by their texture's file alone.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory order is unspecified. When two names share one atlas place, PictureIndex keeps the
    // last, so sorting makes that choice the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

// Names the pictures sprites show: the loaded atlas frames by their page and place, else the texture's file.
class PictureIndex {
public:
    // Names whose frame is not loaded are skipped, so the index fits only the atlases loaded now.
    // Its keys hold bare texture pointers, which is why check builds a new one for each call.
    explicit PictureIndex(const std::vector<std::string>& names) {
        eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
        for (const std::string& name : names) {
            if (eng::SpriteFrame* frame = frames->findSpriteFrame(name)) {
                m_frames[keyOf(frame->getTexture(), frame->getRect())] = name;
            }
        }
    }

    // The atlas is asked first, because the texture's path would give the same page file for every
    // frame on that page.
    std::string pictureOf(const eng::Sprite& sprite) const {
        const auto found = m_frames.find(keyOf(sprite.getTexture(), sprite.getTextureRect()));
        if (found != m_frames.end()) {
            return found->second;
        }
        if (sprite.getTexture() == nullptr) {
            return "";
        }
        return std::filesystem::path(sprite.getTexture()->getPath()).filename().string();
    }

private:
    using Key = std::tuple<const eng::Texture2D*, float, float, float, float>;
    // The floats are matched exactly, so a sprite is found only while it shows the frame's
    // rectangle unchanged.
    static Key keyOf(const eng::Texture2D* texture, const eng::Rect& r) {
        return {texture, r.origin.x, r.origin.y, r.size.width, r.size.height};
    }
    std::map<Key, std::string> m_frames;
};

std::string nameOf(eng::Node* node, const PictureIndex& pictures) {
    if (!node->getName().empty()) {
        return node->getName();
    }
    if (auto* label = dynamic_cast<eng::Label*>(node)) {
        return "\"" + label->getString() + "\"";
    }
    // Buttons and sprite menu items are named by the image of their normal state. If there is
    // none, the cast below yields null and the name falls back to the position.
    eng::Node* image = node;
    if (auto* button = dynamic_cast<eng::Button*>(node)) {
        image = button->getNormalRenderer();
    } else if (auto* item = dynamic_cast<eng::MenuItemSprite*>(node)) {
        image = item->getNormalImage();
    }
    if (auto* sprite = dynamic_cast<eng::Sprite*>(image)) {
        std::string picture = pictures.pictureOf(*sprite);
        if (!picture.empty()) {
            return picture;
        }
    }
    const eng::Rect box = contentBox(*node);
    return "node at (" + std::to_string(static_cast<int>(box.getMidX())) + ", " +
           std::to_string(static_cast<int>(box.getMidY())) + ")";
}

// Empty means inside the screen, give or take the slack. The reported amount is the full distance,
// slack included: an 84-point button centred at y 740 on a 768-point screen reaches 782, which
// gives "top by 14".
std::string edgesCut(const eng::Rect& box, const eng::Rect& screen) {
    std::string edges;
    const auto add = [&edges](const char* edge, float by) {
        edges += std::string(edges.empty() ? "" : ", ") + edge + " by " + std::to_string(std::lround(by));
    };
    if (box.getMinX() < screen.getMinX() - kSlack) add("left", screen.getMinX() - box.getMinX());
    if (box.getMaxX() > screen.getMaxX() + kSlack) add("right", box.getMaxX() - screen.getMaxX());
    if (box.getMinY() < screen.getMinY() - kSlack) add("bottom", screen.getMinY() - box.getMinY());
    if (box.getMaxY() > screen.getMaxY() + kSlack) add("top", box.getMaxY() - screen.getMaxY());
    return edges;
}

}  // namespace

std::string describe(const Finding& finding) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when Fault gains one.
    switch (finding.fault) {
        case Fault::OffScreen:
            return finding.first + " is cut by the screen's edge (" + finding.detail + ")";
        case Fault::TappablesOverlap:
            return finding.first + " and " + finding.second + " overlap (" + finding.detail + ")";
        case Fault::TextCovered:
            return finding.first + " is covered by " + finding.second + " (" + finding.detail + ")";
    }
    return "";
}

// One entry of a list in check. The order is the index in draw order, higher being drawn later.
// For a text in a picture, the node is the whole sprite while the box is only the text's part.
struct LayoutCheck::Shown {
    eng::Node* node;
    size_t order;
    eng::Rect box;
    std::string name;
};

LayoutCheck::LayoutCheck(std::vector<TextPicture> textPictures, std::vector<std::string> spriteButtons)
    : m_textPictures(std::move(textPictures)),
      m_spriteButtons(std::move(spriteButtons)),
      m_pictureNames(pictureNamesUnder(std::getenv("PONY_ASSETS_DIR"))) {}

// A prefix entry such as "HOL_Level_*" accepts "HOL_Level_3.png"; other entries must match whole.
// The emptiness test comes first because back() may not be called on an empty string.
bool LayoutCheck::isSpriteButton(const std::string& picture) const {
    for (const std::string& button : m_spriteButtons) {
        if (!button.empty() && button.back() == '*' ? picture.starts_with(button.substr(0, button.size() - 1))
                                                    : picture == button) {
            return true;
        }
    }
    return false;
}

// Defined here because the header only forward-declares RenderTexture, while destroying the RefPtr
// may need the complete type.
LayoutCheck::~LayoutCheck() = default;

std::vector<Finding> LayoutCheck::check(eng::Node* scene) {
    const eng::Size screenSize = eng::Director::getInstance()->getWinSize();
    const eng::Rect screen(eng::Vec2::ZERO, screenSize);
    const PictureIndex pictures(m_pictureNames);
    const std::vector<eng::Node*> nodes = game_test::nodesInDrawOrder(scene);

    // Under the last live control or sprite that covers the screen (a background, a popup's touch blocker or
    // dimmer) nothing can be seen well or reached.
    size_t floor = 0;
    // Kept apart from the floor: a sprite covering the screen raises only the floor, while a
    // control raises both, since only a control takes touches away from the screens below it.
    eng::Node* blocker = nullptr;
    size_t blockerOrder = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const bool tappable = isTappable(nodes[i]);
        const bool sprite = dynamic_cast<eng::Sprite*>(nodes[i]) != nullptr && isShown(*nodes[i]);
        // The box is clipped to the screen first, so a huge node lying mostly outside does not
        // pass. On 1024 x 768, a strip 700 high passes with 91 % and one 690 high, just under 90
        // %, does not.
        if ((tappable || sprite) && area(intersection(contentBox(*nodes[i]), screen)) >= kBlockerShare * area(screen)) {
            floor = i;
            if (tappable) {
                blocker = nodes[i];
                blockerOrder = i;
            }
        }
    }
    // A sprite button is hit-tested by its screen's listener, which hears a touch only when no blocker drawn after
    // that screen took it.
    const auto reachableSprite = [&](eng::Node* node) {
        if (insideControl(*node)) {
            return false;
        }
        // The nearest Screen_Template ancestor stands for the listener, and its own place in draw
        // order is compared with the blocker's. With a blocker present, a sprite without such an
        // ancestor is not found in the list and counts as unreachable.
        eng::Node* screenLayer = node->getParent();
        while (screenLayer != nullptr && dynamic_cast<Screen_Template*>(screenLayer) == nullptr) {
            screenLayer = screenLayer->getParent();
        }
        const auto at = std::find(nodes.begin(), nodes.end(), screenLayer);
        return blocker == nullptr || (at != nodes.end() && static_cast<size_t>(at - nodes.begin()) > blockerOrder);
    };

    std::vector<Shown> tappables;
    std::vector<Shown> texts;
    std::vector<Shown> sprites;
    // Starts at the floor itself, not after it, so that a covering sprite is still collected and
    // checked for its texts.
    for (size_t i = floor; i < nodes.size(); ++i) {
        eng::Node* node = nodes[i];
        // Left in, the blocker would overlap every button of its own popup.
        if (node == blocker) {
            continue;
        }
        // Stands before the opacity test because a fully transparent control still takes taps and
        // can overlap another. Only the edge check further down leaves it out.
        if (isTappable(node)) {
            const eng::Rect box = contentBox(*node);
            if (box.intersectsRect(screen)) {
                tappables.push_back({node, i, box, nameOf(node, pictures)});
            }
        }
        if (!isShown(*node)) {
            continue;
        }
        if (auto* label = dynamic_cast<eng::Label*>(node)) {
            const eng::Rect box = contentBox(*node);
            if (!label->getString().empty() && box.intersectsRect(screen)) {
                texts.push_back({node, i, box, nameOf(node, pictures)});
            }
        } else if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
            const eng::Rect box = contentBox(*node);
            if (!box.intersectsRect(screen)) {
                continue;
            }
            sprites.push_back({node, i, box, nameOf(node, pictures)});
            const std::string picture = pictures.pictureOf(*sprite);
            if (isSpriteButton(picture) && reachableSprite(node)) {
                tappables.push_back(sprites.back());
            }
            // The loop goes on after a match, as one picture may have several texts in the table,
            // each with its own entry.
            for (const TextPicture& text : m_textPictures) {
                if (text.picture != picture) {
                    continue;
                }
                // The table counts y down from the picture's top, the node up from its bottom. In
                // a picture 100 high, a text at y 10 to 30 starts at 100 - 30 = 70 and spans 70 to
                // 90.
                const float height = sprite->getContentSize().height;
                const eng::Rect local = area(text.textPx) > 0.0f
                                            ? eng::Rect(text.textPx.getMinX(), height - text.textPx.getMaxY(),
                                                        text.textPx.size.width, text.textPx.size.height)
                                            : eng::Rect(eng::Vec2::ZERO, sprite->getContentSize());
                const eng::Rect textBox = worldBox(*sprite, local);
                if (textBox.intersectsRect(screen)) {
                    texts.push_back({node, i, textBox, picture + " \"" + text.text + "\""});
                }
            }
        }
    }

    std::vector<Finding> findings;
    for (const Shown& shown : tappables) {
        if (!isShown(*shown.node)) {
            continue;
        }
        const std::string edges = edgesCut(shown.box, screen);
        if (!edges.empty()) {
            findings.push_back({Fault::OffScreen, shown.name, "", edges});
        }
    }
    for (Shown& text : texts) {
        // A label's content box can be larger than its letters, so a box over the edge is shrunk
        // to the drawn pixels before it is judged. The entry itself is changed, so the covering
        // check below uses the tighter box too.
        if (dynamic_cast<eng::Label*>(text.node) != nullptr && !edgesCut(text.box, screen).empty()) {
            text.box = inkBox(text.node, text.box);
        }
        const std::string edges = edgesCut(text.box, screen);
        if (!edges.empty()) {
            findings.push_back({Fault::OffScreen, text.name, "", edges});
        }
    }
    for (size_t a = 0; a < tappables.size(); ++a) {
        for (size_t b = a + 1; b < tappables.size(); ++b) {
            const Shown& first = tappables[a];
            const Shown& second = tappables[b];
            // A control nested in another overlaps it by design.
            if (game_test::isUnder(first.node, second.node) || game_test::isUnder(second.node, first.node)) {
                continue;
            }
            const eng::Rect overlap = intersection(first.box, second.box);
            // Both sides must exceed the slack, so a long sliver one point wide is ignored. Two
            // 84-point buttons centred at (300, 300) and (350, 320) share x 308..342 and y
            // 278..342, reported as 34 x 64.
            if (overlap.size.width > kSlack && overlap.size.height > kSlack) {
                findings.push_back({Fault::TappablesOverlap, first.name, second.name,
                                    std::to_string(static_cast<int>(overlap.size.width)) + " x " +
                                        std::to_string(static_cast<int>(overlap.size.height)) + " points"});
            }
        }
    }
    for (const Shown& text : texts) {
        for (const Shown& sprite : sprites) {
            // Skips sprites drawn before the text, the picture that contains the text, and sprites
            // inside a label, which are part of its own drawing. A sprite under a picture is still
            // tested, since it may cover the picture's text.
            if (sprite.order <= text.order || sprite.node == text.node ||
                (dynamic_cast<eng::Label*>(text.node) != nullptr && game_test::isUnder(sprite.node, text.node)) ||
                !sprite.box.intersectsRect(text.box)) {
                continue;
            }
            // Only the part on the screen is measured. Each sprite is judged alone; the shares of
            // several sprites over one text are not added up.
            const float share = coveredShare(text.node, intersection(text.box, screen), sprite.node);
            if (share > kMostCovered) {
                findings.push_back(
                    {Fault::TextCovered, text.name, sprite.name, std::to_string(std::lround(share * 100.0f)) + " %"});
            }
        }
    }
    return findings;
}

float LayoutCheck::coveredShare(eng::Node* text, const eng::Rect& textBox, eng::Node* sprite) {
    // The edges are rounded outwards so that pixels cut by the box are included: 10.4..20.2
    // becomes start 10 and width 11.
    const int x = std::max(0, static_cast<int>(std::floor(textBox.getMinX())));
    const int y = std::max(0, static_cast<int>(std::floor(textBox.getMinY())));
    const int width = static_cast<int>(std::ceil(textBox.getMaxX())) - x;
    const int height = static_cast<int>(std::ceil(textBox.getMaxY())) - y;
    if (width <= 0 || height <= 0) {
        return 0.0f;
    }
    const bool isLabel = dynamic_cast<eng::Label*>(text) != nullptr;
    // A label is drawn with its children, a picture without, so that nodes placed on the picture
    // do not count as ink. Within a picture's text rectangle, every pixel above the ink limit
    // counts, not just the letters.
    const std::vector<uint8_t> ink = alphaOf(text, isLabel, x, y, width, height);
    // Read over the same rectangle as the ink, so that one index means the same pixel in both.
    const std::vector<uint8_t> cover = alphaOf(sprite, false, x, y, width, height);
    size_t inked = 0;
    size_t hidden = 0;
    for (size_t i = 0; i < ink.size() && i < cover.size(); ++i) {
        if (ink[i] > kInkAlpha) {
            ++inked;
            hidden += cover[i] > kHidingAlpha ? 1 : 0;
        }
    }
    // A text with no drawn pixels cannot be covered, and the test also avoids dividing by zero.
    return inked == 0 ? 0.0f : static_cast<float>(hidden) / static_cast<float>(inked);
}

eng::Rect LayoutCheck::inkBox(eng::Node* label, const eng::Rect& box) {
    const eng::Size screen = eng::Director::getInstance()->getWinSize();
    // Two extra pixels leave a margin of at least one before the box and room for its fractional
    // start. A box from -12.4, 50 wide, is shifted by 14 to 1.6..51.6 and fits the width of 52.
    const int width = static_cast<int>(std::ceil(box.size.width)) + 2;
    const int height = static_cast<int>(std::ceil(box.size.height)) + 2;
    // The target is as large as the screen, so a bigger label cannot be read whole and keeps its
    // content box.
    if (width > screen.width || height > screen.height) {
        return box;
    }
    // Drawn with its box moved to the target's corner, so that what lies beyond the screen is read as well.
    const eng::Vec2 shift(1.0f - std::floor(box.getMinX()), 1.0f - std::floor(box.getMinY()));
    const std::vector<uint8_t> alpha = alphaOf(label, true, 0, 0, width, height, shift);
    int x0 = width;
    int y0 = height;
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alpha[static_cast<size_t>(y * width + x)] > kInkAlpha) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    // Nothing was drawn above the ink limit, so the label is judged by its content box.
    if (x1 < 0) {
        return box;
    }
    // Moves the box back to where the label stands. The last column and row are inclusive, hence
    // the + 1: ink from 3 to 12 is 10 wide.
    return {static_cast<float>(x0) - shift.x, static_cast<float>(y0) - shift.y, static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

std::vector<uint8_t> LayoutCheck::alphaOf(eng::Node* node, bool withChildren, int x, int y, int width, int height,
                                          const eng::Vec2& shift) {
    // Kept for later calls, so its size stays that of the screen at the first read.
    if (!m_target) {
        const eng::Size screen = eng::Director::getInstance()->getWinSize();
        m_target = eng::RenderTexture::create(static_cast<int>(screen.width), static_cast<int>(screen.height));
    }
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    // Multiplied from the left, the shift acts after all other transforms and moves the node in
    // screen directions, whatever its own scale or rotation.
    const eng::Mat4 moved = eng::Mat4::createTranslation(shift.x, shift.y);
    const eng::Mat4 parentToWorld =
        moved * (node->getParent() != nullptr ? node->getParent()->getNodeToWorldTransform() : eng::Mat4::IDENTITY);
    // draw takes the node's own world matrix, whereas visit gets the parent's and applies the
    // node's transform itself.
    const eng::Mat4 toWorld = moved * node->getNodeToWorldTransform();
    // Cleared to full transparency, so any alpha read afterwards comes from this node alone.
    m_target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    if (withChildren) {
        node->visit(renderer, parentToWorld, kRedrawFlags);
    } else {
        node->draw(renderer, toWorld, kRedrawFlags);
    }
    m_target->end();
    // Must come before the read: the drawing recorded between begin and end is carried out here.
    renderer.render();
    const std::vector<uint8_t> rgba = m_target->readPixels(x, y, width, height);
    // Pixels come as four bytes each with alpha last, so pixel 2 has its alpha at byte 11.
    std::vector<uint8_t> alpha(rgba.size() / 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
        alpha[i] = rgba[i * 4 + 3];
    }
    return alpha;
}

}  // namespace layout_check
