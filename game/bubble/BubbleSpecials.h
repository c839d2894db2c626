#pragma once

#include <array>

#include "game/bubble/BubbleBoard.h"

class BubbleCats;
class BubbleField;
class BubbleHost;

// The special balls of both bubble games and their timed effects: the water wave that repaints a row, the hex ball
// that takes a popped neighbour's colour, the broken ball that grows into its empty neighbours, the lightning that
// clears a row and the bomb ball's blast. The effects tick on timers of the scene's layer, which stop with it.
class BubbleSpecials final {
public:
    // The name the lightning line's flip-book is kept under in the engine's animation cache.
    static constexpr const char* kLightningAnimation = "lightning_line_animation";
    // Periods of the effect timers, in seconds.
    static constexpr float kWaveInterval = 0.06f;
    static constexpr float kTickInterval = 0.04f;

    // Where each timed effect stands.
    struct State {
        int waterRow = -1;
        int waterColumn = -1;
        int waterColor = 0;
        int waterLeftStep = -1;
        int waterRightStep = -1;
        int brokenCell = -1;
        int brokenColor = 0;
        int brokenStep = 0;
        int lightningRow = -1;
        int lightningStep = -1;
        std::array<int, BubbleBoard::kCells> bombBalls{};
        int bombBallCount = 0;
        int bombBallStep = 0;
    };

    // Registers the lightning line's flip-book in the animation cache.
    BubbleSpecials(BubbleField& field, BubbleHost& host, BubbleCats& cats);

    const State& state() const { return m_state; }

    // A colour ball in `cell` pops: the hex balls around it take its colour.
    void hexBallProcess(int cell);
    // A shot touched the water ball in `cell`: it becomes a ball of `color` and the wave runs out both ways along
    // its row, one cell every 0.06 s, turning every ball into that colour.
    void startWaterWave(int cell, int color);
    // A ball landed next to the broken ball in `cell` (-1 for none): with a colour shot, it takes that colour and
    // grows a ball of it into each empty neighbour, one every 0.04 s.
    void startBrokenGrowth(int cell);
    // The lightning ball in `cell` clears its row, one cell every 0.04 s, 14 points a ball. `withFlush`: started by
    // a fire ball or a blast, which first settles what unfinished effects left; `showLine`: the bolt is drawn.
    void startLightning(int cell, bool withFlush, bool showLine);
    // The bomb ball in `cell` blasts itself and its six neighbours, one every 0.04 s. The caller removes the bomb.
    void removeBombBalls(int cell);
    // Every timed effect stops where it is (the board is about to be renumbered).
    void stopEffects();

    // One tick of a blast list (the bomb ball's or the bomb shot's): the entry at `step` pops with 7 points, coin,
    // lightning and bomb balls setting off their own effects. False once the list is done.
    bool blastTick(const std::array<int, BubbleBoard::kCells>& list, int count, int& step);

private:
    void onWaterBallEffectLeftTimer(float dt);
    void onWaterBallEffectRightTimer(float dt);
    void waveTick(int direction, int& waveStep, const char* timerKey);
    void onBrokenBallEffectTimer(float dt);
    void onLightningBallEffectTimer(float dt);
    void onRemoveBombEffectTimer(float dt);
    void showLightningLine(int row);

    BubbleField& m_field;
    BubbleHost& m_host;
    BubbleCats& m_cats;
    State m_state;
};
