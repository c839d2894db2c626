#pragma once

#include <array>

#include "engine/core/Types.h"
#include "game/bubble/BubbleTags.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

class BubbleField;
class BubbleHost;

// What gives a bubble level its goal and reward besides the score: the cats that ride on balls and are freed when
// their ball leaves the board (all freed wins a level without a boss), the coin balls that pay 5 coins into the
// stored total (both games), and the boss at the top of the board that wakes when the board comes near, throws
// balls under the lowest ball every few shots, hides behind a cover that takes hits and ends the level when the
// shot reaches it.
class BubbleCats final {
public:
    static constexpr int kCoinBallPay = 5;
    static constexpr int kMaxHitPoints = 3;

    // The cats of a level, their counter and the boss (level game only).
    struct State {
        eng::Sprite* catIcon = nullptr;  // where freed cats fly to
        eng::Label* catFreedLabel = nullptr;
        eng::Label* catTotalLabel = nullptr;
        std::array<std::array<int, 2>, BubbleTags::kCatSlots> catCells{};  // (row, column), (-1, -1) for none
        int catTotal = 0;
        int catFreed = 0;
        bool isBossLevel = false;
        bool bossActive = false;
        bool bossAlarmShown = false;
        int bossShotCount = 0;
        int bossShotInterval = 3;
        bool bossThrowDone = true;
        int bossMaxLife = 2;
        int bossLife = 2;
        int bossThrowColor = 0;
        std::array<int, 10> bossBallCells{};
        eng::Sprite* bossSprite = nullptr;
        eng::Sprite* bossCoverSprite = nullptr;
    };

    BubbleCats(BubbleField& field, BubbleHost& host);

    State& state() { return m_state; }
    const State& state() const { return m_state; }
    // A ball the boss threw is still on its way into `cell`.
    bool isBossBallCell(int cell) const;
    // A shot or a tool counted towards the awake boss's next throw.
    void countBossShot();

    // Balls the boss throws at once on a level.
    static int bossBallsPerThrow(int level);

    // A cat on the ball of each used slot of catCells, counted in catTotal.
    void placeCats();
    // The cat riding the ball of `cell`, if any, leaves it: one copy flies to the cat counter, one falls to the
    // bottom of the screen and stays there rocking. Level game only.
    void catHitProcess(int cell, eng::Vec2 pos);
    // A coin ball left the board at pos: its coin flies to the coin counter and pays 5 when it arrives.
    void sendCoinToCounter(eng::Vec2 pos);

    // On a boss level: the stone ball that holds the board under the boss, the boss, its cover, the hit hearts on
    // the top bar and the alarm banner waiting off screen.
    void buildBoss();
    // The board came down a step: the first time its top comes near the screen, the boss wakes and its alarm runs.
    void onBoardDescended();
    // The drop's once-per-counted-shot throw: every bossShotInterval-th shot, new balls fly from the boss into the
    // row under the lowest ball of the middle columns.
    void bossShootBalls();
    // The shot at b reached the cover or, once the cover is gone, the boss: true when that ended the shot.
    bool bossCollision(eng::Vec2 b);

private:
    void onCatEffectTopMoveEnd(eng::Node* cat);
    void onCoinEffectMoveEnd(eng::Node* coin);
    void onBossSpreadBallEnd();
    // The hit heart `i` turns empty with a flash.
    void turnHitMark(int i);
    // The shot that struck the cover rests next to cell 5 without matching; a fire ball just goes.
    void placeShotUnderBoss(eng::Vec2 b);
    eng::Sprite* burst(const char* image, eng::Vec2 pos, float factor, int z);

    BubbleField& m_field;
    BubbleHost& m_host;
    State m_state;
    std::array<eng::Sprite*, kMaxHitPoints> m_hitMarks{};
    std::array<eng::Sprite*, kMaxHitPoints> m_hitMarksEmpty{};
};
