// What happens to the board after a ball comes to rest: its colour group pops one ball a tick with points, a bonus
// and the combo; balls no longer hanging from row 0 fall; an empty row 0 clears the board and wins.
#include <algorithm>

#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/bubble/BubbleGame.h"
#include "game/bubble/BubbleItems.h"
#include "game/bubble/BubbleSearch.h"
#include "game/bubble/BubbleSpecials.h"
#include "game/bubble/CommonUtiles.h"

namespace {

constexpr float kPopSeconds = 0.04f;
// The key is also the "still popping" flag: isScheduled on it decides whether an earlier group has
// to be finished first.
constexpr const char* kPopTimer = "onOneStepEffectTimer";

struct GroupBonus {
    int sound;  // bubble sound number, 0 for none
    int kind;   // praise kind, -1 for none
    int points;
};

// The limits are tested from the largest down, so a size gets the highest step it reaches: 5 earns
// 10 points, 11 earns 20, and a group of 3 falls through to no extra sound, praise or points.
GroupBonus groupBonusFor(int size) {
    if (size >= 16) return {2, 3, 25};
    if (size >= 11) return {1, 2, 20};
    if (size >= 6) return {9, 1, 15};
    if (size >= 4) return {8, 0, 10};
    return {0, -1, 0};
}

void fadeAndRemove(eng::Sprite* ball) {
    ball->runAction(eng::Sequence::create(eng::FadeOut::create(0.3f), eng::RemoveSelf::create()));
}

}  // namespace

void BubbleGame::addPoints(int points) {
    // The sum is made in long long, so a score near the int limit cannot overflow before it is cut
    // down to kScoreCap.
    m_play.score = static_cast<int>(std::min<long long>(static_cast<long long>(m_play.score) + points, kScoreCap));
    setStarValue(m_play.targetScore, m_play.score);
}

void BubbleGame::removeSameColorBalls(int cell) {
    const BubbleCellTest hasSprite = [this](int m) { return m_field.hasBallSprite(m); };
    const int lightning = isExistSpecBallAroundBall(m_field.board, cell, kBallLightning, hasSprite);
    // A lightning ball beside the landing cell takes precedence: broken growth is started only
    // when there is none. The colour search below runs in both cases, on the board as these
    // effects leave it.
    if (lightning >= 0) {
        m_specials->startLightning(lightning, false, m_mode.showsLightningLine);
        removeAllSeperateBalls();
    } else {
        m_specials->startBrokenGrowth(isExistSpecBallAroundBall(m_field.board, cell, kBallBroken, hasSprite));
    }
    const BubbleRowTest inBand = [this](int row) { return m_field.rowInVisibleBand(row); };
    std::vector<int> group = getAllSameColorBalls(m_field.board, cell, inBand);
    // A group too small to pop must not take the lists over from an earlier group that is still popping: that
    // group pops to its end first (its hex neighbours may change colour, so the search runs again).
    if (group.size() < 3 && isScheduled(kPopTimer)) {
        finishRunningPop();
        group = getAllSameColorBalls(m_field.board, cell, inBand);
    }
    m_match.sameBallStep = 0;
    m_match.sameBallCount = 0;
    if (!group.empty()) {
        m_match.sameBalls.fill(-1);
        std::copy(group.begin(), group.end(), m_match.sameBalls.begin());
        m_match.sameBallCount = static_cast<int>(group.size());
    }
    if (m_match.sameBallCount < 3) {
        m_match.comboCount = 0;
        m_play.boardSettled = true;
    } else {
        // A new group of 3 or more replaces one that is still popping. flush has to run before the
        // loop below: it removes sprites whose ballLogic is 0, which now means leftovers of the
        // old group, but after the loop would include the new group as well.
        unschedule(kPopTimer);
        flush();
        for (int i = 0; i < m_match.sameBallCount; ++i) {
            // The logic value goes to 0 at once while sprite and ballGrid stay until the ball's
            // own tick. From here on the aim line ignores these balls, although they are still on
            // screen.
            m_field.board.ballLogic[static_cast<size_t>(m_match.sameBalls[static_cast<size_t>(i)])] = 0;
        }
        schedule([this](float dt) { onOneStepEffectTimer(dt); }, kPopSeconds, kPopTimer);
        // Counted before the first tick, so giveGroupBonus already sees this group in the combo. A
        // landing that pops nothing sets it back to 0.
        ++m_match.comboCount;
    }
    removeAllSeperateBalls();
}

void BubbleGame::finishRunningPop() {
    // The loop ends because each call moves one step on and the call after the last ball
    // unschedules the timer. With 5 balls and 2 popped, it takes three pops and one closing call.
    while (isScheduled(kPopTimer)) {
        onOneStepEffectTimer(0.0f);
    }
}

void BubbleGame::stopEffects() {
    // Unlike finishRunningPop, this cuts the pop off where it stands: no further balls pop and no
    // bonus is paid.
    unschedule(kPopTimer);
    m_specials->stopEffects();
    m_items->stopEffects();
}

void BubbleGame::flush() {
    for (int cell = BubbleBoard::kCells - 1; cell >= 0; --cell) {
        if (m_field.board.ballLogic[static_cast<size_t>(cell)] != 0 ||
            !m_field.rowInFlushBand(BubbleBoard::rowOf(cell))) {
            continue;
        }
        if (eng::Sprite* ball = m_field.ballSprite(cell)) {
            // The position is read first, because the sprite may no longer exist once it is
            // removed from its parent.
            const eng::Vec2 pos = ball->getPosition();
            ball->removeFromParentAndCleanup(true);
            m_field.board.ballGrid[static_cast<size_t>(cell)] = 0;
            m_cats->catHitProcess(cell, pos);
        }
    }
}

void BubbleGame::onOneStepEffectTimer(float) {
    if (m_match.sameBallStep < m_match.sameBallCount) {
        const int cell = m_match.sameBalls[static_cast<size_t>(m_match.sameBallStep)];
        const eng::Vec2 pos = m_field.cellPosition(cell);
        if (m_match.sameBallStep == 0) {
            m_match.messagePos = pos;
        }
        // A ball whose sprite has already gone earns nothing, but its step is still used up, so
        // the sequence cannot stall.
        if (eng::Sprite* ball = m_field.ballSprite(cell)) {
            CommonUtiles::playBtnClkSound(14);
            showBallEffect2(pos);
            showGetScoreLabelTTF(7, pos);
            m_cats->catHitProcess(cell, pos);
            m_specials->hexBallProcess(cell);
            addPoints(7);
            // A boss ball scores its 7 points like the others but keeps its sprite and its
            // ballGrid value.
            if (!m_cats->isBossBallCell(cell)) {
                ball->removeFromParentAndCleanup(true);
                m_field.board.ballGrid[static_cast<size_t>(cell)] = 0;
            }
        }
        ++m_match.sameBallStep;
        return;
    }
    // The closing call, one after the last ball. finishRunningPop relies on the timer being
    // unscheduled here to leave its loop.
    unschedule(kPopTimer);
    giveGroupBonus(m_match.sameBallCount);
    m_play.boardSettled = true;
}

void BubbleGame::giveGroupBonus(int size) {
    const GroupBonus bonus = groupBonusFor(size);
    if (bonus.sound > 0) {
        CommonUtiles::playBtnClkSound(bonus.sound);
    }
    if (bonus.kind >= 0) {
        showGoodMessage(bonus.kind, m_match.messagePos);
    }
    if (bonus.points > 0) {
        m_play.score += bonus.points;
        setStarValue(m_play.targetScore, m_play.score);
    }
    // The number shown is one less than the count: the second popping group in a row shows 1, the
    // third shows 2.
    if (m_match.comboCount >= 2) {
        showComboMessage({m_match.messagePos.x, m_match.messagePos.y - 60.0f * fScaleX}, m_match.comboCount - 1);
    }
}

void BubbleGame::removeAllSeperateBalls() {
    if (m_field.board.isTopRowEmpty()) {
        clearedBoard();
        return;
    }
    const std::vector<int> loose = removeLooseBalls(m_field.board);
    // fire clears this flag for each shot while the boss is active, so the boss throws once per
    // shot even though one landing can come through here several times.
    if (!catState().bossThrowDone) {
        catState().bossThrowDone = true;
        m_cats->bossShootBalls();
    }
    for (const int cell : loose) {
        const eng::Vec2 pos = m_field.cellPosition(cell);
        showGetScoreLabelTTF(7, pos);
        m_cats->catHitProcess(cell, pos);
        if (m_field.board.ballMark[static_cast<size_t>(cell)] == kBallCoin) {
            m_cats->sendCoinToCounter(pos);
        }
        addPoints(7);
        if (eng::Sprite* ball = m_field.ballSprite(cell)) {
            fadeAndRemove(ball);
        }
    }
    if (shotsUsedUp()) {
        showGameOver(true);
    }
    redealWaitingBalls();
}

void BubbleGame::clearedBoard() {
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        const size_t c = static_cast<size_t>(cell);
        // Balls of a group that is still popping have logic 0 and are passed over here, so they
        // are not paid twice.
        if (m_field.board.ballLogic[c] <= 0) {
            continue;
        }
        eng::Sprite* ball = m_field.ballSprite(cell);
        if (ball == nullptr) {
            continue;
        }
        const eng::Vec2 pos = m_field.cellPosition(cell);
        fadeAndRemove(ball);
        showGetScoreLabelTTF(7, pos);
        m_cats->catHitProcess(cell, pos);
        // The coin test reads ballLogic, so it must come before setBall empties the cell.
        if (m_field.board.ballLogic[c] == kBallCoin) {
            m_cats->sendCoinToCounter(pos);
        }
        m_field.board.setBall(cell, 0);
        addPoints(7);
    }
    showGameOver(true);
}

void BubbleGame::redealWaitingBalls() {
    m_field.board.getBallTypes();
    // As long as the current ball's colour is still on the board, both waiting balls stay, even if
    // the next ball's colour has gone. Otherwise each value up to 30 is dealt anew and higher
    // values are kept.
    if (m_field.board.hasBallColor(m_shooter.currentValue)) {
        return;
    }
    if (m_shooter.currentValue <= 30) {
        m_shooter.currentValue = m_field.dealBall();
        if (auto* current = dynamic_cast<eng::Sprite*>(getChildByTag(kCurrentBallTag))) {
            // The scale is saved and set again around the texture change, so the new picture is
            // drawn at the same scale as the old one.
            const eng::Vec2 scale(current->getScaleX(), current->getScaleY());
            current->setPosition(m_field.currentBallPos);
            current->setTexture("bubble_" + std::to_string(m_shooter.currentValue) + ".png");
            current->setScale(scale.x, scale.y);
        }
        if (m_shooter.cannonBall != nullptr) {
            m_shooter.cannonBall->setTexture("bubble_" + std::to_string(m_shooter.currentValue) + ".png");
        }
    }
    if (m_shooter.nextValue <= 30) {
        m_shooter.nextValue = m_field.dealBall();
        if (auto* next = dynamic_cast<eng::Sprite*>(getChildByTag(kNextBallTag))) {
            const eng::Vec2 scale(next->getScaleX(), next->getScaleY());
            next->setPosition(m_field.nextBallPos);
            next->setTexture("bubble_" + std::to_string(m_shooter.nextValue) + ".png");
            next->setScale(scale.x, scale.y);
        }
    }
}
