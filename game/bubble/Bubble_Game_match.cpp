// What happens to the board after a ball comes to rest: its colour group pops one ball a tick with points, a bonus
// and the combo; balls no longer hanging from row 0 fall; an empty row 0 clears the board and wins.
#include <algorithm>

#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/bubble/BubbleSearch.h"
#include "game/bubble/Bubble_Game.h"
#include "game/bubble/Bubble_Items.h"
#include "game/bubble/Bubble_Specials.h"
#include "game/bubble/CommonUtiles.h"

namespace {

// Settles the board around a landed ball. ballLogic is cleared as soon as a group is chosen, while
// its sprites and ballGrid entries go one by one on a timer, so a cell with ballLogic 0 and a
// sprite is a ball still waiting to pop. Loose balls are dropped in the same call that starts the
// pop, before its first tick. sameBalls, sameBallCount and sameBallStep serve one pop at a time,
// so an earlier pop is finished or flushed before a new one starts.
constexpr float kPopSeconds = 0.04f;
constexpr const char* kPopTimer = "onOneStepEffectTimer";

struct GroupBonus {
    int sound;  // bubble sound number, 0 for none
    int kind;   // praise kind, -1 for none
    int points;
};

// Sizes are tested from the largest down, so the first match wins: 12 fails 16, passes 11 and
// earns sound 1, praise 2 and 20 points. A group of 3 pops without a bonus.
GroupBonus groupBonusFor(int size) {
    if (size >= 16) return {2, 3, 25};
    if (size >= 11) return {1, 2, 20};
    if (size >= 6) return {9, 1, 15};
    if (size >= 4) return {8, 0, 10};
    return {0, -1, 0};
}

// Touches the sprite alone, which stays in the layer for another 0.3 s; the caller has to update
// the board arrays.
void fadeAndRemove(eng::Sprite* ball) {
    ball->runAction(eng::Sequence::create(eng::FadeOut::create(0.3f), eng::RemoveSelf::create()));
}

}  // namespace

void Bubble_Game::addPoints(int points) {
    // The sum is made in long long so it cannot overflow before the cap applies: 9999995 + 7 gives
    // 10000002, stored as 9999999.
    score = static_cast<int>(std::min<long long>(static_cast<long long>(score) + points, kScoreCap));
    setStarValue(targetScore, score);
}

void Bubble_Game::removeSameColorBalls(int cell) {
    const BubbleCellTest hasSprite = [this](int m) { return hasBallSprite(m); };
    // Lightning takes precedence: when one is adjacent, the broken ball is not looked for. The
    // sprite test leaves out cells that no longer show a ball.
    const int lightning = isExistSpecBallAroundBall(board, cell, kBallLightning, hasSprite);
    if (lightning >= 0) {
        startLightning(lightning, false, m_table.levelGame);
        removeAllSeperateBalls();
    } else {
        brokenCell = isExistSpecBallAroundBall(board, cell, kBallBroken, hasSprite);
        if (brokenCell >= 0 && isColorBall(shotValue)) {
            startBrokenGrowth(brokenCell);
        }
    }
    const BubbleRowTest inBand = [this](int row) { return rowInVisibleBand(row); };
    // Searched after the lightning and its drop, so the group reflects what they left on the
    // board.
    std::vector<int> group = getAllSameColorBalls(board, cell, inBand);
    // A group too small to pop must not take the lists over from an earlier group that is still popping: that
    // group pops to its end first (its hex neighbours may change colour, so the search runs again).
    if (group.size() < 3 && isScheduled(kPopTimer)) {
        finishRunningPop();
        group = getAllSameColorBalls(board, cell, inBand);
    }
    sameBallStep = 0;
    sameBallCount = 0;
    if (!group.empty()) {
        sameBalls.fill(-1);
        std::copy(group.begin(), group.end(), sameBalls.begin());
        sameBallCount = static_cast<int>(group.size());
    }
    if (sameBallCount < 3) {
        comboCount = 0;
        boardSettled = true;
    } else {
        unschedule(kPopTimer);
        // Must come before the new group's ballLogic is cleared, or flush would take the new balls
        // too and they would never earn their points.
        flush();
        for (int i = 0; i < sameBallCount; ++i) {
            board.ballLogic[static_cast<size_t>(sameBalls[static_cast<size_t>(i)])] = 0;
        }
        schedule([this](float dt) { onOneStepEffectTimer(dt); }, kPopSeconds, kPopTimer);
        ++comboCount;
    }
    // Runs for small groups as well, and without waiting for the pop timer.
    removeAllSeperateBalls();
}

// Ends because each call either advances sameBallStep or, past the last ball, unschedules the
// timer. The last call also pays the group bonus.
void Bubble_Game::finishRunningPop() {
    while (isScheduled(kPopTimer)) {
        onOneStepEffectTimer(0.0f);
    }
}

// The pop's closing tick never comes, so no group bonus is paid; balls not yet popped keep their
// sprites until flush removes them.
void Bubble_Game::stopEffects() {
    unschedule(kPopTimer);
    m_specials->stopEffects();
    m_items->stopEffects();
}

void Bubble_Game::flush() {
    for (int cell = BubbleBoard::kCells - 1; cell >= 0; --cell) {
        if (board.ballLogic[static_cast<size_t>(cell)] != 0 || !rowInFlushBand(BubbleBoard::rowOf(cell))) {
            continue;
        }
        if (eng::Sprite* ball = ballSprite(cell)) {
            // Copied first, because the sprite may be destroyed by its removal and the cat hook
            // still needs the position.
            const eng::Vec2 pos = ball->getPosition();
            ball->removeFromParentAndCleanup(true);
            board.ballGrid[static_cast<size_t>(cell)] = 0;
            if (m_table.levelGame) {
                catHitProcess(cell, pos);
            }
        }
    }
}

// One ball per tick, then one more tick to close. Five balls with sprites pay 5 x 7 = 35, and the
// sixth tick adds the bonus of 10, 45 in all after about 0.24 s. A cell whose sprite has gone uses
// up its tick without points.
void Bubble_Game::onOneStepEffectTimer(float) {
    if (sameBallStep < sameBallCount) {
        const int cell = sameBalls[static_cast<size_t>(sameBallStep)];
        const eng::Vec2 pos = cellPosition(cell);
        // The praise and combo messages appear later at the first ball's place, even if that ball
        // has no sprite left.
        if (sameBallStep == 0) {
            messagePos = pos;
        }
        if (eng::Sprite* ball = ballSprite(cell)) {
            CommonUtiles::playBtnClkSound(14);
            showBallEffect2(pos);
            showGetScoreLabelTTF(7, pos);
            if (m_table.levelGame) {
                catHitProcess(cell, pos);
            }
            hexBallProcess(cell);
            addPoints(7);
            // In a level game a boss ball pays its points but keeps its sprite and ballGrid value.
            if (!m_table.levelGame || !isBossBallCell(cell)) {
                ball->removeFromParentAndCleanup(true);
                board.ballGrid[static_cast<size_t>(cell)] = 0;
            }
        }
        ++sameBallStep;
        return;
    }
    unschedule(kPopTimer);
    giveGroupBonus(sameBallCount);
    boardSettled = true;
}

void Bubble_Game::giveGroupBonus(int size) {
    const GroupBonus bonus = groupBonusFor(size);
    if (bonus.sound > 0) {
        CommonUtiles::playBtnClkSound(bonus.sound);
    }
    if (bonus.kind >= 0) {
        showGoodMessage(bonus.kind, messagePos);
    }
    if (bonus.points > 0) {
        score += bonus.points;
        setStarValue(targetScore, score);
    }
    // comboCount already includes this pop, so the second successful shot in a row shows combo 1
    // and the third shows 2.
    if (comboCount >= 2) {
        showComboMessage({messagePos.x, messagePos.y - 60.0f * fScaleX}, comboCount - 1);
    }
}

void Bubble_Game::removeAllSeperateBalls() {
    // With nothing in row 0 no ball can hang, so the whole board is cleared and neither the boss
    // throw nor the redeal below takes place.
    if (board.isTopRowEmpty()) {
        clearedBoard();
        return;
    }
    const std::vector<int> loose = removeLooseBalls(board);
    if (m_table.levelGame && !bossThrowDone) {
        // Set before the call, so a further drop does not throw again until the flag is reset.
        bossThrowDone = true;
        bossShootBalls();
    }
    for (const int cell : loose) {
        const eng::Vec2 pos = cellPosition(cell);
        showGetScoreLabelTTF(7, pos);
        if (m_table.levelGame) {
            catHitProcess(cell, pos);
        }
        if (board.ballMark[static_cast<size_t>(cell)] == kBallCoin) {
            sendCoinToCounter(pos);
        }
        addPoints(7);
        if (eng::Sprite* ball = ballSprite(cell)) {
            fadeAndRemove(ball);
        }
    }
    // Tested after the loop, so balls dropped by the last shot are in the score when the challenge
    // ends.
    if (!m_table.levelGame && shotsLeft <= 0) {
        showGameOver(true);
    }
    redealWaitingBalls();
}

void Bubble_Game::clearedBoard() {
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        const size_t c = static_cast<size_t>(cell);
        // Balls of a running pop already have ballLogic 0 and are passed over, so they are not
        // paid twice.
        if (board.ballLogic[c] <= 0) {
            continue;
        }
        eng::Sprite* ball = ballSprite(cell);
        if (ball == nullptr) {
            continue;
        }
        const eng::Vec2 pos = cellPosition(cell);
        fadeAndRemove(ball);
        showGetScoreLabelTTF(7, pos);
        if (m_table.levelGame) {
            catHitProcess(cell, pos);
        }
        // The coin test reads ballLogic, so it has to come before setBall writes 0 to the cell.
        if (board.ballLogic[c] == kBallCoin) {
            sendCoinToCounter(pos);
        }
        board.setBall(cell, 0);
        addPoints(7);
    }
    showGameOver(true);
}

void Bubble_Game::redealWaitingBalls() {
    // The colour list must be rebuilt first, since both hasBallColor and dealBall depend on it.
    // While the current ball's colour is still on the board, neither waiting ball changes.
    board.getBallTypes();
    if (board.hasBallColor(currentValue)) {
        return;
    }
    // Values above 30 are kept as they are. The two balls are tested separately, so one can be
    // redealt while the other stays.
    if (currentValue <= 30) {
        currentValue = dealBall();
        if (auto* current = dynamic_cast<eng::Sprite*>(getChildByTag(kCurrentBallTag))) {
            // The scale is read before the texture change and put back afterwards, so the new
            // picture is drawn at the same scale as the old one.
            const eng::Vec2 scale(current->getScaleX(), current->getScaleY());
            current->setPosition(currentBallPos);
            current->setTexture("bubble_" + std::to_string(currentValue) + ".png");
            current->setScale(scale.x, scale.y);
        }
        if (m_cannonBall != nullptr) {
            m_cannonBall->setTexture("bubble_" + std::to_string(currentValue) + ".png");
        }
    }
    if (nextValue <= 30) {
        nextValue = dealBall();
        if (auto* next = dynamic_cast<eng::Sprite*>(getChildByTag(kNextBallTag))) {
            const eng::Vec2 scale(next->getScaleX(), next->getScaleY());
            next->setPosition(nextBallPos);
            next->setTexture("bubble_" + std::to_string(nextValue) + ".png");
            next->setScale(scale.x, scale.y);
        }
    }
}
