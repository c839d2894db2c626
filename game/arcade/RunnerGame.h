#pragma once

#include <array>

#include "game/app/Screen_Template.h"
#include "game/arcade/RunnerRules.h"

namespace eng {
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class setting_panel;

// The runner the race and the jump share; each is this scene with its own RunnerTable.
//
// The pony walks in from the left and waits; the first tap starts the run. The track (four tiles) and ten
// obstacles scroll left kRunnerSpeed points a frame and are taken round; a tap jumps, a second tap within 0.2 s jumps
// higher from where the pony is. An obstacle that touches the pony's front (pixel-exact) is a hit.
// Level mode (Yes_Open_MiniGame false): the progress bar fills while the pony runs, at 100 % the level is complete
// and the mini-game unlocked; a hit fails the level. Mini-game mode: no bar and no end, coins and now and then a
// heart on the track; a hit costs one of the panel's lives and the run restarts 1.2 s later; without lives the
// panel shows level failed.
//
// Positions are design points of the scene layer (squeezed and top-anchored by the scene template); times are
// seconds.
class RunnerGame : public Screen_Template {
public:
    void update(float dt) override;

    // Starts or resumes the run.
    void Tap_ACTION();
    // The landing: back to the ground spot, then ready to jump.
    void Reset_Variable();
    // Closes the window of the second jump.
    void Touch_Variable();
    // The hit: stop, blink, and try again in 1.2 s.
    void Out_Play_Again();
    // The crash in level mode: the pony falls and the popup of `mode` opens 0.5 s later. `first` has no effect.
    void End_Function(int first, int mode);
    void Hide_Character_Slot();

    const RunnerTable& getTable() const { return m_table; }
    eng::SkeletonAnimation* getPony() const { return m_pony; }
    // k = 1..4 and 1..10.
    eng::Sprite* getTile(int k) const { return m_tiles[static_cast<size_t>(k - 1)]; }
    eng::Sprite* getObstacle(int k) const { return m_obstacles[static_cast<size_t>(k - 1)]; }
    eng::Sprite* getProgressBack() const { return m_progressBack; }
    eng::ProgressTimer* getProgressBar() const { return m_progressBar; }
    eng::Sprite* getProgressPony() const { return m_progressPony; }
    setting_panel* getPanel() const { return m_panel; }
    int getJumpCounter() const { return m_jumpCounter; }
    int getLapCounter() const { return m_lapCounter; }
    bool isRunning() const;

    static constexpr float kWalkInSeconds = 3.0f;
    static constexpr float kRestartSeconds = 1.2f;
    static constexpr float kEndPopupSeconds = 0.5f;

protected:
    explicit RunnerGame(const RunnerTable& table);

    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void buildTrack();
    void buildTileChildren(eng::Sprite* tile, int k);
    void buildProgress();
    void buildPony();

    void firstJump();
    void secondJump();
    void moveTile(int k);
    void pickUp(eng::Sprite* tile);
    void recycleTile(int k);
    void moveObstacle(int k);
    // True when a hit ends this frame's update.
    bool checkHits();
    void fall();
    void levelEnd();

    const RunnerTable& m_table;
    setting_panel* m_panel = nullptr;
    std::array<eng::Sprite*, kRunnerTiles> m_tiles{};
    std::array<eng::Sprite*, kRunnerObstacles> m_obstacles{};
    eng::Sprite* m_progressBack = nullptr;
    eng::ProgressTimer* m_progressBar = nullptr;
    eng::Sprite* m_progressPony = nullptr;
    eng::SkeletonAnimation* m_pony = nullptr;
    float m_speed = kRunnerSpeed;
    int m_jumpCounter = kJumpWindowClosed;
    int m_lapCounter = 0;
    int m_hitSoundId = 0;
};
