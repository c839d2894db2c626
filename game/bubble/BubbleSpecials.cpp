/*
 * Runs the board effects of the special balls: the water wave, broken-ball growth, the lightning
 * sweep, the bomb blast and the recolouring of hex balls. Apart from the recolouring, a start
 * method stores its cell and counters in m_state and schedules a named timer on the host's layer,
 * whose ticks then handle one cell at a time. Sprites and board values go through m_field, score
 * and follow-up searches through m_host, and cat hits through m_cats. There is one state per
 * effect, so starting it again replaces the run in progress.
 */
#include "game/bubble/BubbleSpecials.h"

#include <string>

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationCache.h"
#include "game/app/Globals.h"
#include "game/bubble/BubbleCats.h"
#include "game/bubble/BubbleCellRules.h"
#include "game/bubble/BubbleField.h"
#include "game/bubble/BubbleHost.h"
#include "game/bubble/CommonUtiles.h"

namespace {

size_t at(int cell) {
    return static_cast<size_t>(cell);
}

constexpr const char* kWaterLeftTimer = "onWaterBallEffectLeftTimer";
constexpr const char* kWaterRightTimer = "onWaterBallEffectRightTimer";
constexpr const char* kBrokenTimer = "onBrokenBallEffectTimer";
constexpr const char* kLightningTimer = "onLightningBallEffectTimer";
constexpr const char* kBombTimer = "onRemoveBombEffectTimer";

// The bolt flickers through its frames twice while the row empties (11 ticks of 0.04 s).
constexpr int kLightningFrames = 4;
constexpr unsigned kLightningLoops = 2;
// 4 frames of 0.055 s played twice last 0.44 s, the same as 11 ticks of 0.04 s. A change to one of
// these numbers needs the others adjusted to stay in step.
constexpr float kLightningFrameSeconds = 0.055f;

constexpr int kBlastPoints = 7;
constexpr int kLightningPoints = 14;

}  // namespace

BubbleSpecials::BubbleSpecials(BubbleField& field, BubbleHost& host, BubbleCats& cats)
    : m_field(field), m_host(host), m_cats(cats) {
    m_state.bombBalls.fill(-1);
    eng::Animation* bolt = eng::Animation::create();
    for (int i = 1; i <= kLightningFrames; ++i) {
        bolt->addSpriteFrameWithFile("lightning_line_" + std::to_string(i) + ".png");
    }
    bolt->setDelayPerUnit(kLightningFrameSeconds);
    bolt->setLoops(kLightningLoops);
    // Registered once under a shared name, so showLightningLine can fetch it for each bolt without
    // loading the frames again.
    eng::AnimationCache::getInstance()->addAnimation(bolt, kLightningAnimation);
}

void BubbleSpecials::hexBallProcess(int cell) {
    if (cell < 0 || cell >= BubbleBoard::kCells) return;
    // The colour comes from the popped ball's own ballGrid entry, so callers must run this before
    // they clear that cell.
    const int color = m_field.board.ballGrid[at(cell)];
    const BubbleCellTest hasSprite = [this](int c) { return m_field.hasBallSprite(c); };
    for (const int hex : hexBallsToColor(m_field.board, cell, hasSprite)) {
        m_field.showBallImage(m_field.ballSprite(hex), color);
        m_field.board.setBall(hex, color);
    }
}

// --- Water wave ---

void BubbleSpecials::startWaterWave(int cell, int color) {
    if (cell < 0 || cell >= BubbleBoard::kCells || !isColorBall(color)) return;
    // The old value is read before setBall overwrites it below, because it decides whether the
    // water sound plays.
    const int value = m_field.board.ballLogic[at(cell)];
    if (value >= kBallWaterFirst && value <= kBallWaterLast) CommonUtiles::playBtnClkSound(16);
    m_state.waterRow = BubbleBoard::rowOf(cell);
    m_state.waterColumn = BubbleBoard::columnOf(cell);
    m_state.waterColor = color;
    m_field.showBallImage(m_field.ballSprite(cell), color);
    m_field.board.setBall(cell, color);
    // Both sides start from the ball's own column but keep separate steps and timers, so one can
    // reach its end while the other still runs.
    m_state.waterLeftStep = m_state.waterColumn;
    m_state.waterRightStep = m_state.waterColumn;
    m_host.layer().schedule([this](float dt) { onWaterBallEffectLeftTimer(dt); }, kWaveInterval, kWaterLeftTimer);
    m_host.layer().schedule([this](float dt) { onWaterBallEffectRightTimer(dt); }, kWaveInterval, kWaterRightTimer);
}

void BubbleSpecials::onWaterBallEffectLeftTimer(float) {
    waveTick(-1, m_state.waterLeftStep, kWaterLeftTimer);
}

void BubbleSpecials::onWaterBallEffectRightTimer(float) {
    waveTick(1, m_state.waterRightStep, kWaterRightTimer);
}

void BubbleSpecials::waveTick(int direction, int& waveStep, const char* timerKey) {
    const int cell = waterWaveNextCell(m_state.waterRow, m_state.waterColumn, m_state.waterColor, direction, waveStep);
    // A negative cell means this side is finished; just its own timer stops.
    if (cell < 0) {
        m_host.layer().unschedule(timerKey);
        return;
    }
    eng::Sprite* ball = m_field.ballSprite(cell);
    // An empty cell, or a ball the repaint rule turns down, is left as it is and the wave carries
    // on past it at the next tick.
    if (ball != nullptr && waterWaveRepaints(m_field.board.ballLogic[at(cell)], m_state.waterColor)) {
        m_field.showBallImage(ball, m_state.waterColor);
        m_field.board.setBall(cell, m_state.waterColor);
    }
}

// --- Broken ball ---

void BubbleSpecials::startBrokenGrowth(int cell) {
    m_state.brokenCell = cell;
    // The growth takes the colour of the shot, so a shot without a plain colour starts no timer
    // and leaves the ball unchanged, though brokenCell has been recorded.
    if (cell < 0 || cell >= BubbleBoard::kCells || !isColorBall(m_host.shotValue())) return;
    m_state.brokenColor = m_host.shotValue();
    m_state.brokenStep = 0;
    m_field.showBallImage(m_field.ballSprite(cell), m_state.brokenColor);
    m_field.board.setBall(cell, m_state.brokenColor);
    m_host.layer().schedule([this](float dt) { onBrokenBallEffectTimer(dt); }, kTickInterval, kBrokenTimer);
}

void BubbleSpecials::onBrokenBallEffectTimer(float) {
    const BubbleCellTest hasSprite = [this](int c) { return m_field.hasBallSprite(c); };
    const BrokenGrowthTick tick =
        brokenGrowthTick(m_state.brokenCell, m_state.brokenColor, m_state.brokenStep, hasSprite);
    if (tick.stop) {
        m_host.layer().unschedule(kBrokenTimer);
        // The loose-ball search waits until the growth is over, so balls added along the way can
        // serve as links to the row above.
        m_host.removeAllSeperateBalls();
        return;
    }
    // A tick may bring no cell without being the last one; the timer then simply runs on.
    if (tick.cell >= 0) m_field.addBallSprite(tick.cell, m_state.brokenColor);
}

// --- Lightning ---

void BubbleSpecials::startLightning(int cell, bool withFlush, bool showLine) {
    if (cell < 0 || cell >= BubbleBoard::kCells) return;
    // A sweep still under way is cut off here, because lightningRow and lightningStep are about to
    // be reused for the new row.
    m_host.layer().unschedule(kLightningTimer);
    if (withFlush) m_host.flush();
    CommonUtiles::playBtnClkSound(10);
    m_state.lightningRow = BubbleBoard::rowOf(cell);
    // The step starts one before column 0, so the first tick can move onto the row's first cell.
    m_state.lightningStep = -1;
    // The whole row is taken out before the loose-ball search at the end of this method, so the
    // balls below can fall at once while the sweep is still popping the row's sprites one by one.
    clearLightningRow(m_field.board, m_state.lightningRow);
    m_host.layer().schedule([this](float dt) { onLightningBallEffectTimer(dt); }, kTickInterval, kLightningTimer);
    if (showLine) showLightningLine(m_state.lightningRow);
    m_host.removeAllSeperateBalls();
}

void BubbleSpecials::showLightningLine(int row) {
    // The sprite starts without an image; the animation supplies its frames, and RemoveSelf takes
    // it off the layer after the last one.
    eng::Sprite* line = eng::Sprite::create();
    CommonUtiles::setWidthScale(line);
    line->setScaleY(line->getScaleY() * 0.6f);
    line->setPosition(winSize.width / 2.0f, m_field.geometry.rowCenterY(row));
    m_host.layer().addChild(line, 4);
    eng::Animation* bolt = eng::AnimationCache::getInstance()->getAnimation(kLightningAnimation);
    line->runAction(eng::Sequence::create(eng::Animate::create(bolt), eng::RemoveSelf::create()));
}

void BubbleSpecials::onLightningBallEffectTimer(float) {
    const int column = lightningNextColumn(m_state.lightningStep);
    if (column < 0) {
        m_host.layer().unschedule(kLightningTimer);
        // The search is repeated after the last column, and the board settles only once the sweep
        // has nothing left to pop.
        m_host.removeAllSeperateBalls();
        m_host.settleBoard();
        return;
    }
    const int cell = BubbleBoard::cellAt(m_state.lightningRow, column);
    if (cell < 0) {
        m_host.layer().unschedule(kLightningTimer);
        return;
    }
    // A gap in the row still uses up its tick, so the sweep keeps its pace, but it scores nothing.
    if (!m_field.hasBallSprite(cell)) return;
    const eng::Vec2 pos = m_field.cellPosition(cell);
    m_host.showBallEffect2(pos);
    m_host.showGetScoreLabelTTF(kLightningPoints, pos);
    m_cats.catHitProcess(cell, pos);
    m_host.addPoints(kLightningPoints);
    if (m_field.board.ballGrid[at(cell)] == kBallCoin) m_cats.sendCoinToCounter(pos);
    // A boss ball takes the hit and gives its points but keeps its sprite and value. The coin
    // check above has to come before the clearing, since it reads the same ballGrid entry.
    if (!m_cats.isBossBallCell(cell)) {
        m_field.removeBallSprite(cell);
        m_field.board.ballGrid[at(cell)] = 0;
    }
}

// --- Bomb ball ---

void BubbleSpecials::removeBombBalls(int cell) {
    if (cell < 0 || cell >= BubbleBoard::kCells) return;
    // The blast uses one shared list, so the old timer must stop before bombBalls, its count and
    // its step are rewritten. This also happens in the middle of a tick when blastTick meets
    // another bomb.
    m_host.layer().unschedule(kBombTimer);
    m_host.flush();
    m_host.showBombEffect(m_field.cellPosition(cell));
    m_state.bombBalls.fill(-1);
    const BubbleCellTest hasSprite = [this](int c) { return m_field.hasBallSprite(c); };
    const std::vector<int> cells = bombBlastCells(cell, hasSprite);
    m_state.bombBallCount = static_cast<int>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        m_state.bombBalls[i] = cells[i];
        // Clearing ballLogic now makes the search below treat the whole blast as gone. ballGrid
        // keeps its values until each ball pops, because blastTick needs them to recognise coins,
        // lightning and further bombs.
        m_field.board.ballLogic[at(cells[i])] = 0;
    }
    m_state.bombBallStep = 0;
    m_host.layer().schedule([this](float dt) { onRemoveBombEffectTimer(dt); }, kTickInterval, kBombTimer);
    m_host.removeAllSeperateBalls();
    m_host.countCombo();
}

void BubbleSpecials::onRemoveBombEffectTimer(float) {
    // True leaves the timer running, which also keeps the one a chained bomb has just scheduled.
    // The bonus and the settling follow on the tick after the last pop.
    if (blastTick(m_state.bombBalls, m_state.bombBallCount, m_state.bombBallStep)) return;
    m_host.layer().unschedule(kBombTimer);
    m_host.giveGroupBonus(m_state.bombBallCount);
    m_host.settleBoard();
}

void BubbleSpecials::stopEffects() {
    // Just the timers stop: no bonus is given, no loose balls are searched for and the board is
    // not settled. The old steps can stay, since each start method sets its own again.
    for (const char* key : {kWaterLeftTimer, kWaterRightTimer, kBrokenTimer, kLightningTimer, kBombTimer}) {
        m_host.layer().unschedule(key);
    }
}

bool BubbleSpecials::blastTick(const std::array<int, BubbleBoard::kCells>& list, int count, int& step) {
    // The end is reported one tick after the last entry, so a list of 7 takes 7 popping ticks and
    // an eighth that returns false. An empty list ends on its first tick.
    if (step >= count) return false;
    const int cell = list[at(step)];
    const eng::Vec2 pos = m_field.cellPosition(cell);
    if (step == 0) m_host.setMessagePos(pos);
    // A ball that has lost its sprite since the list was made is passed over without points, but
    // its step still counts.
    if (m_field.hasBallSprite(cell)) {
        CommonUtiles::playBtnClkSound(14);
        m_host.showBallEffect2(pos);
        m_host.showGetScoreLabelTTF(kBlastPoints, pos);
        m_cats.catHitProcess(cell, pos);
        // Recolouring comes before the clearing below, while ballGrid still holds this ball's
        // colour.
        hexBallProcess(cell);
        m_host.addPoints(kBlastPoints);
        if (!m_cats.isBossBallCell(cell)) {
            const int value = m_field.board.ballGrid[at(cell)];
            if (value == kBallCoin) {
                m_cats.sendCoinToCounter(pos);
            } else if (value == kBallLightning) {
                startLightning(cell, true, true);
            } else if (value == kBallBomb) {
                removeBombBalls(cell);
            }
            // A chained bomb restarted its own list: the entry now at `step` is that bomb.
            const int current = list[at(step)];
            m_field.removeBallSprite(current);
            m_field.board.ballGrid[at(current)] = 0;
        }
    }
    ++step;
    return true;
}
