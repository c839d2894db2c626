#pragma once

#include "engine/core/Types.h"

namespace eng {
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace eng

struct BubbleMode;

// What the special balls, the items and the cats may ask of the bubble scene besides its board: the layer they draw
// and run their timers on, the rules of the game under way, the shot and the ready ball, the points and bursts, the
// board's answer to the balls they take out, the counters and the end of the game, and the few widgets they animate.
class BubbleHost {
public:
    // Children and timers of this node go with the scene, so the end of a lost game stops them with everything else.
    virtual eng::Node& layer() = 0;
    virtual const BubbleMode& getMode() const = 0;
    virtual int currentLevel() const = 0;

    // --- The shot and the ready ball ---
    virtual int shotValue() const = 0;
    virtual eng::Sprite* getShot() const = 0;
    virtual void forgetShot() = 0;
    virtual int currentValue() const = 0;
    virtual void setCurrentValue(int value) = 0;
    virtual void turnAimLineOn() = 0;

    // --- Points and bursts ---
    virtual void addPoints(int points) = 0;
    virtual void showGetScoreLabelTTF(int points, eng::Vec2 pos) = 0;
    virtual void showBallEffect1(eng::Vec2 pos) = 0;
    virtual void showBallEffect2(eng::Vec2 pos) = 0;
    virtual void showSpreadEffect(eng::Vec2 pos, float duration, float factor) = 0;
    virtual void showSpreadEffect2(eng::Vec2 pos, float duration, float factor) = 0;
    virtual void showBombEffect(eng::Vec2 pos) = 0;
    // A blast's group: its praise and bonus appear at the first ball, and it counts in the combo.
    virtual void setMessagePos(eng::Vec2 pos) = 0;
    virtual void countCombo() = 0;
    virtual void giveGroupBonus(int size) = 0;

    // --- The board's answer ---
    virtual void flush() = 0;
    virtual void removeAllSeperateBalls() = 0;
    // The effect that held the next shot back is over.
    virtual void settleBoard() = 0;

    // --- Counters and the end ---
    virtual void showGameOver(bool win) = 0;
    virtual void setCoinValue(int n) = 0;
    virtual void setCurrentCatCount(int n) = 0;
    virtual void updateDailyMission(int id) = 0;
    virtual void Update_Coin_Item() = 0;

    // --- Widgets ---
    virtual eng::Sprite* getCannonBall() const = 0;
    virtual eng::Sprite* getCoinIcon() const = 0;

    BubbleHost(const BubbleHost&) = delete;
    BubbleHost& operator=(const BubbleHost&) = delete;

protected:
    BubbleHost() = default;
    ~BubbleHost() = default;
};
