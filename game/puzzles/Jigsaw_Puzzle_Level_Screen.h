#pragma once

#include <array>

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"
#include "game/puzzles/JigsawBoard.h"

namespace eng {
class ParticleSystemQuad;
class Sprite;
}  // namespace eng

// The jigsaw's picture screen, house 2 of the level map: the story's five pictures as framed miniatures, grey while
// locked. Tapping an open one starts the jigsaw on it (which_jigsaw_open); a locked one only shows a native message.
// A picture is open when its stored "Jigsaw_Maintain_%d" is 1, read once at entry. The menu button and the back key
// (after 2 s) return to the level map. Nothing is stored here.
//
// Pictures 6..10 are built on a second page that this screen never shows: they belong to the jigsaw mini-game. Its
// two page controls are empty (no picture, no size), so no touch reaches them.
//
// Positions are design points of the scene layer; times are seconds.
class Jigsaw_Puzzle_Level_Screen final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Jigsaw_Puzzle_Level_Screen();

    // Frames (with their picture and front frame as children) of pictures 1..10.
    eng::Sprite* getFrame(int picture) const { return m_frames[static_cast<size_t>(picture)]; }
    eng::Sprite* getMenuButton() const { return m_menuButton; }
    eng::Sprite* getNextControl() const { return m_nextControl; }
    eng::Sprite* getPreviousControl() const { return m_previousControl; }
    eng::ParticleSystemQuad* getClickParticle() const { return m_click; }

    static const eng::Color3B kLockedGrey;
    // The padlock a locked picture shows over its middle, a child of the frame; hidden once the picture is open.
    static constexpr const char* kLockName = "JP_Lock";
    // A miniature is 0.4 of the window scale; pressed it shrinks to 0.35 for a moment.
    static constexpr float kMiniatureScale = 0.4f;
    static constexpr float kPressedScale = 0.35f;
    // Timings.
    static constexpr float kGrowStep = 0.1f;  // frame k grows in after k x 0.1 s
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kPressSeconds = 0.3f;
    static constexpr float kPressWait = 0.5f;
    static constexpr float kPuzzleFade = 0.5f;
    static constexpr float kMapFade = 1.0f;
    static constexpr float kMenuPressSeconds = 0.09f;
    static constexpr float kControlSlideDelay = 0.5f;
    static constexpr float kControlSlideSeconds = 0.5f;
    // Page-control opacities (0..255) with the jigsaw mini-game's key stored.
    static constexpr int kLiveControl = 255;
    static constexpr int kDimControl = 150;

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    // The back key, 2 s after entry: the level map.
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void addFrame(int picture);
    eng::Sprite* addPageControl(const eng::Vec2& start, const eng::Vec2& rest, bool mirrored);
    bool tapPicture(const eng::Vec2& point);
    void pressMenuButton();
    void openPuzzle(int picture);
    void leaveForMap();

    std::array<eng::Sprite*, kJigsawPictureCount + 1> m_frames{};
    eng::Sprite* m_menuButton = nullptr;
    eng::Sprite* m_nextControl = nullptr;
    eng::Sprite* m_previousControl = nullptr;
    eng::ParticleSystemQuad* m_click = nullptr;
    // Set once the screen is on its way to another scene: further taps lead nowhere.
    bool m_leaving = false;
};
