#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/app/Screen_Template.h"

class DailyChallenge;
class More_Game;
class SpinWheel;

namespace eng {
class InputEvent;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace eng

// The home screen: a living landscape (drifting clouds, a rainbow that draws itself, a flickering castle, leaves),
// the animated title, two ponies that walk in and idle, and five buttons: play (the level map), sound on/off, rate
// (the store page), more games and the spin wheel.
//
// Every entry builds it anew: the pony's look goes back to the default, the more-games layer (More_Call, z 300),
// the spin wheel (slot, z 200) and the login reward (DC, z 10) are made as its children, and the launch promotion
// may show. The back key closes the open popup, else asks the host for its exit dialog.
//
// Positions are design points in the layer's own space; the layer is squeezed to 80 % of its width, so side items
// sit i5Width beyond the design edges.
class Main_Screen final : public Screen_Template {
public:
    static eng::Scene* createScene();
    // The picture files it and the popups it makes load as it is built, for the splash to decode ahead: those stored
    // as they are, and the skeleton pages stored premultiplied.
    static const std::vector<std::string>& getPictureFiles();
    static const std::vector<std::string>& getPremultipliedPictureFiles();

    Main_Screen();

    // The entry animation, once, 1 s after the build.
    void Entry_Effect();
    // Sound on (effects 1, music 0.2) or off (both 0), and the button's picture with it.
    void Sound_Action();
    // The pony's accessories hidden but the plain face and wings variant 3.
    void Hide_Character_Slot(eng::SkeletonAnimation* skeleton);
    // The endless random idle loop, run on the skeleton itself.
    void Animation_Play(eng::SkeletonAnimation* skeleton);

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void buildPopups();
    void buildLandscape();
    void buildClouds();
    void buildRainbow();
    void buildCastle();
    void buildPonies();
    void buildButtons();
    void applyLaunchPromotion();
    eng::Sprite* addSprite(const char* file, const eng::Vec2& position, int z = 0);
    // In its box and not busy with its own press or guard animation.
    bool isHit(const eng::Sprite* button, const eng::Vec2& point) const;
    // The guard against a second back key within 1 s.
    void startBackKeyGuard();

    // This entry's popups (also in More_Call, slot and DC until the next entry).
    More_Game* m_moreGame = nullptr;
    SpinWheel* m_spinWheel = nullptr;
    DailyChallenge* m_dailyReward = nullptr;
    eng::Sprite* m_lightBeam = nullptr;
    eng::Sprite* m_land = nullptr;
    // Also the back key's guard: while it runs its 1 s delay the key does nothing.
    eng::Sprite* m_background = nullptr;
    std::array<eng::SkeletonAnimation*, 2> m_ponies{};
    eng::Sprite* m_playButton = nullptr;
    eng::Sprite* m_soundButton = nullptr;
    eng::Sprite* m_rateButton = nullptr;
    eng::Sprite* m_moreButton = nullptr;
    eng::Sprite* m_spinButton = nullptr;
};
