#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"

namespace eng {
class Label;
class Layer;
class Node;
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

// The level map: a scenic world larger than the screen that the child drags, with 15 houses. Houses 1..14 open one
// activity each, house 15 the mini-game menu. A house is open when "Main_Level_Open_%d" is true: open houses show in
// their own colours, locked ones grey; tapping an open house opens its scene, a locked one shows a message. The map
// is closed to touches for its first 1.7 s, while the loading overlay opens. Every entry resets the per-play state.
class Level_Screen final : public Screen_Template {
public:
    static constexpr int kHouseCount = 15;
    static constexpr int kTreeCount = 5;
    static constexpr int kTileCount = 4;
    static constexpr int kSkyCloudCount = 4;

    // The rainbow's tag is the map's input lock.
    static constexpr int kLockedTag = 1;
    static constexpr int kOpenTag = 2;

    // Seconds.
    static constexpr float kStartEffectDelay = 0.2f;
    static constexpr float kUnlockAfterStartEffect = 1.5f;
    static constexpr float kOpenHouseDelay = 0.5f;
    static constexpr float kActivityFade = 0.2f;
    static constexpr float kHomeFade = 1.0f;

    // A touch that strays further than this from where it went down (points of the map layer) is a drag.
    static constexpr float kTapThreshold = 50.0f;

    // Idle animations of House_Effect.
    static constexpr int kBob = 1;
    static constexpr int kSquash = 2;
    static constexpr int kHop = 3;
    static constexpr int kWobble = 4;
    static constexpr int kSway = 5;

    static const eng::Color3B kLockedGrey;
    static const eng::Color3B kCaptionBlue;

    static eng::Scene* createScene();

    // Replaces the running scene with the scene of which_level, through a 0.2 s fade. A which_level outside 1..15
    // changes nothing but switches input back on, so a caller that switched it off is not left without touches.
    static void Replace_Scene_Method();
    // Every per-play global back to a fresh play's value (the block puzzle's story step included).
    static void Reset_All_level();
    // The idle animations, the ponies' look and idle loop, and 1.5 s later the map opens for touches.
    void Start_Effect();
    // Starts an endless idle animation of kind 1..5 (bob, squash, hop, wobble, sway); other kinds do nothing.
    static void House_Effect(int kind, eng::Node* sprite);
    // The map's ponies wear the home look: plain face, wings variant 3.
    void Hide_Character_Slot(eng::SkeletonAnimation* pony);
    // The ponies' endless random idle loop, run on the pony itself.
    void Animation_Play(eng::SkeletonAnimation* pony);

    Level_Screen();

    // Numbers 1..15.
    eng::Sprite* getHouse(int number) const { return m_houses[static_cast<size_t>(number)]; }
    eng::Sprite* getCaptionCloud(int number) const { return m_captionClouds[static_cast<size_t>(number)]; }
    eng::Label* getCaptionLabel(int number) const { return m_captionLabels[static_cast<size_t>(number)]; }
    eng::Layer* getWorld() const { return m_world; }
    eng::Sprite* getHomeButton() const { return m_homeButton; }
    eng::ProgressTimer* getRainbow() const { return m_rainbow; }
    const std::vector<eng::SkeletonAnimation*>& getPonies() const { return m_ponies; }
    bool isOpenForTouches() const;
    bool isDragging() const { return m_dragging; }

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesMoved(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesEnded(eng::Touch* touch, eng::InputEvent* event) override;
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    // A child of a house with its idle animation, started by Start_Effect.
    struct Idle {
        eng::Node* node;
        int kind;
    };

    void buildContent() override;
    void addSky();
    void addTiles();
    void addTree(int number);
    void addHouse(int number);
    void addDecorations();
    void addPonies();
    void storeWorldTouch(const eng::Touch* touch);
    void openHouse(int number);
    static void leaveForHome();

    eng::Layer* m_world = nullptr;
    std::array<eng::Sprite*, kHouseCount + 1> m_houses{};
    std::array<eng::Sprite*, kHouseCount + 1> m_captionClouds{};
    std::array<eng::Label*, kHouseCount + 1> m_captionLabels{};
    std::array<std::string, 20> m_captionTexts;
    std::array<eng::Sprite*, kTreeCount + 1> m_trees{};
    std::array<eng::Sprite*, kSkyCloudCount + 1> m_skyClouds{};
    std::array<eng::Sprite*, kTileCount + 1> m_backgroundTiles{};
    std::array<eng::Sprite*, kTileCount + 1> m_skyTiles{};
    std::array<eng::Sprite*, kTileCount + 1> m_mountains{};
    std::vector<Idle> m_decorationIdles;
    std::vector<eng::SkeletonAnimation*> m_ponies;
    eng::Sprite* m_homeButton = nullptr;
    eng::ProgressTimer* m_rainbow = nullptr;

    bool m_dragging = false;
    eng::Vec2 m_dragStart;
    eng::Vec2 m_dragCurrent;
    eng::Vec2 m_worldTouchPoint;
};
