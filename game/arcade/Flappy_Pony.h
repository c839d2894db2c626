#pragma once

#include <array>

#include "game/app/Screen_Template.h"
#include "game/arcade/FlappyRules.h"

namespace eng {
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class setting_panel;

// The flying game, house 8 of the level map and mini-game 5. The pony hovers on the left until the first tap; from
// then on the ground (four day tiles with four night tiles over them) scrolls left 8 points a frame and ten
// obstacles (five standing on the ground, five hanging from the top) 9 points a frame. Each tap while the pony is
// at or below y 700 lifts it a little in a 0.55 s hop; a pony that gets no tap before the hop ends drops out of the
// sky in 1.2 s, slowly at first, unless a tap catches it on the way. An obstacle that touches the pony's front
// (pixel-exact) is a crash: the pony drops and no tap helps. Day and night take turns at the 5th, 9th, 13th ... lap of
// the ground. Level mode (Yes_Open_MiniGame false): each lifting tap fills the bar by 1 %, at 100 % the level is
// complete and the mini-game unlocked; the drop fails the level. Mini-game mode: no bar and no end but the drop; coins
// and now and then a heart float in the air, and once the mini-game is unlocked the ground speeds up by 5 every lap.
//
// Positions are design points of the scene layer (squeezed and top-anchored by the scene template); times are
// seconds.
class Flappy_Pony final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Flappy_Pony();

    void update(float dt) override;

    // Gives day tile k, night tile k (k = 1..4) and obstacle k (1..10) the art of the scene's theme.
    void Theme_Texture(int k);
    // The drop: the pony falls off the bottom of the screen and the level-failed popup opens. Neither argument has
    // an effect.
    void End_Function(int first, int second);
    void Hide_Character_Slot();

    eng::SkeletonAnimation* getPony() const { return m_pony; }
    // k = 1..4 and 1..10.
    eng::Sprite* getDayTile(int k) const { return m_dayTiles[static_cast<size_t>(k - 1)]; }
    eng::Sprite* getNightTile(int k) const { return m_nightTiles[static_cast<size_t>(k - 1)]; }
    eng::Sprite* getObstacle(int k) const { return m_obstacles[static_cast<size_t>(k - 1)]; }
    eng::Sprite* getProgressBack() const { return m_progressBack; }
    eng::ProgressTimer* getProgressBar() const { return m_progressBar; }
    eng::ProgressTimer* getProgressPony() const { return m_progressPony; }
    setting_panel* getPanel() const { return m_panel; }
    int getTheme() const { return m_theme; }
    float getSpeed() const { return m_speed; }
    int getLapCounter() const { return m_lapCounter; }
    int getDayNightCounter() const { return m_dayNightCounter; }
    bool isScrolling() const;

    static constexpr float kLiftSeconds = 0.55f;
    static constexpr float kDropSeconds = 1.2f;
    static constexpr float kDayNightFadeSeconds = 0.5f;

private:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void buildContent() override;
    void buildGround(int k);
    void buildTileItems(eng::Sprite* nightTile);
    void buildObstacle(int k);
    void buildClouds();
    void buildPony();
    void buildProgress();

    void lift();
    void moveTiles(int k);
    void pickUps(eng::Sprite* nightTile);
    void recycleTiles(int k);
    void turnDayOrNight();
    void moveObstacle(int k);
    // True when an obstacle touches the pony.
    bool crashed();
    void levelEnd();
    void playSound(const char* file);

    setting_panel* m_panel = nullptr;
    std::array<eng::Sprite*, kFlappyTiles> m_dayTiles{};
    std::array<eng::Sprite*, kFlappyTiles> m_nightTiles{};
    std::array<eng::Sprite*, kFlappyObstacles> m_obstacles{};
    eng::Sprite* m_progressBack = nullptr;
    eng::ProgressTimer* m_progressBar = nullptr;
    eng::ProgressTimer* m_progressPony = nullptr;
    eng::SkeletonAnimation* m_pony = nullptr;
    float m_speed = kFlappySpeed;
    int m_theme = 1;
    int m_lapCounter = 0;
    int m_dayNightCounter = 0;
    int m_soundId = 0;
    bool m_failed = false;  // the drop ended and the failed popup was shown
};
