/*
 * Runs the effects of special balls on the board: hex recolouring, the water wave, growth from a
 * broken ball, lightning and bomb blasts. The timed ones share a pattern: a start method stores
 * its state in the game object and schedules a timer under a fixed key, and each tick handles one
 * step until the list or row runs out. Because the keys and state are shared, each kind has a
 * single run at a time. Lightning and bombs mark the board as settled when they finish, and a
 * blast can set off further lightning or bombs.
 */
#include "game/bubble/Bubble_Specials.h"

#include <string>

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationCache.h"
#include "game/app/Globals.h"
#include "game/bubble/BubbleCellRules.h"
#include "game/bubble/Bubble_Game.h"
#include "game/bubble/CommonUtiles.h"

namespace {

size_t at(int cell) { return static_cast<size_t>(cell); }

// Each key names one timer; scheduling, self-stopping and stopEffects must all use the same one.
constexpr const char* kWaterLeftTimer = "onWaterBallEffectLeftTimer";
constexpr const char* kWaterRightTimer = "onWaterBallEffectRightTimer";
constexpr const char* kBrokenTimer = "onBrokenBallEffectTimer";
constexpr const char* kLightningTimer = "onLightningBallEffectTimer";
constexpr const char* kBombTimer = "onRemoveBombEffectTimer";

// The bolt flickers through its frames twice while the row empties (11 ticks of 0.04 s).
constexpr int kLightningFrames = 4;
constexpr unsigned kLightningLoops = 2;
// 4 frames * 2 loops * 0.055 s = 0.44 s, the same as 11 ticks of 0.04 s, so bolt and row finish
// together.
constexpr float kLightningFrameSeconds = 0.055f;

constexpr int kBlastPoints = 7;
constexpr int kLightningPoints = 14;

}  // namespace

// Registers the bolt animation in the shared cache, from which showLightningLine fetches it by
// name. The game is held by reference and must outlive this object.
Bubble_Specials::Bubble_Specials(Bubble_Game& game) : m_game(game) {
    eng::Animation* bolt = eng::Animation::create();
    for (int i = 1; i <= kLightningFrames; ++i) {
        bolt->addSpriteFrameWithFile("lightning_line_" + std::to_string(i) + ".png");
    }
    bolt->setDelayPerUnit(kLightningFrameSeconds);
    bolt->setLoops(kLightningLoops);
    eng::AnimationCache::getInstance()->addAnimation(bolt, kLightningAnimation);
}

// Gives the hex balls picked out by hexBallsToColor the colour of the given cell. That colour is
// read from ballGrid, so callers must run this before they clear the cell.
void Bubble_Specials::hexBallProcess(int cell) {
    if (cell < 0 || cell >= BubbleBoard::kCells) return;
    const int color = m_game.board.ballGrid[at(cell)];
    const BubbleCellTest hasSprite = [this](int c) { return m_game.hasBallSprite(c); };
    for (const int hex : hexBallsToColor(m_game.board, cell, hasSprite)) {
        m_game.showBallImage(m_game.ballSprite(hex), color);
        m_game.board.setBall(hex, color);
    }
}

// --- Water wave ---

void Bubble_Specials::startWaterWave(int cell, int color) {
    // Colours the hit ball at once, then sends two independent timers outwards from its column,
    // one to each side.
    if (cell < 0 || cell >= BubbleBoard::kCells || !isColorBall(color)) return;
    const int value = m_game.board.ballLogic[at(cell)];
    // The sound belongs to coloured water only; the value was read before setBall overwrites it.
    if (value >= kBallWaterFirst && value <= kBallWaterLast) CommonUtiles::playBtnClkSound(16);
    m_game.waterRow = BubbleBoard::rowOf(cell);
    m_game.waterColumn = BubbleBoard::columnOf(cell);
    m_game.waterColor = color;
    m_game.showBallImage(m_game.ballSprite(cell), color);
    m_game.board.setBall(cell, color);
    m_game.waterLeftStep = m_game.waterColumn;
    m_game.waterRightStep = m_game.waterColumn;
    m_game.schedule([this](float dt) { onWaterBallEffectLeftTimer(dt); }, kWaveInterval, kWaterLeftTimer);
    m_game.schedule([this](float dt) { onWaterBallEffectRightTimer(dt); }, kWaveInterval, kWaterRightTimer);
}

void Bubble_Specials::onWaterBallEffectLeftTimer(float) { waveTick(-1, m_game.waterLeftStep, kWaterLeftTimer); }

void Bubble_Specials::onWaterBallEffectRightTimer(float) { waveTick(1, m_game.waterRightStep, kWaterRightTimer); }

// One tick for either side. waveStep refers to that side's counter in the game, so the progress
// survives between ticks. A negative cell ends this side while the other may still run.
void Bubble_Specials::waveTick(int direction, int& waveStep, const char* timerKey) {
    const int cell = waterWaveNextCell(m_game.waterRow, m_game.waterColumn, m_game.waterColor, direction, waveStep);
    if (cell < 0) {
        m_game.unschedule(timerKey);
        return;
    }
    eng::Sprite* ball = m_game.ballSprite(cell);
    // A gap or a ball that may not be repainted is passed over; it doesn't stop the wave.
    if (ball != nullptr && waterWaveRepaints(m_game.board.ballLogic[at(cell)], m_game.waterColor)) {
        m_game.showBallImage(ball, m_game.waterColor);
        m_game.board.setBall(cell, m_game.waterColor);
    }
}

// --- Broken ball ---

void Bubble_Specials::startBrokenGrowth(int cell) {
    m_game.brokenCell = cell;
    // A shot without a plain colour starts no growth, though brokenCell is already stored.
    if (cell < 0 || cell >= BubbleBoard::kCells || !isColorBall(m_game.shotValue)) return;
    m_game.brokenColor = m_game.shotValue;
    m_game.brokenStep = 0;
    m_game.showBallImage(m_game.ballSprite(cell), m_game.brokenColor);
    m_game.board.setBall(cell, m_game.brokenColor);
    m_game.schedule([this](float dt) { onBrokenBallEffectTimer(dt); }, kTickInterval, kBrokenTimer);
}

void Bubble_Specials::onBrokenBallEffectTimer(float) {
    const BubbleCellTest hasSprite = [this](int c) { return m_game.hasBallSprite(c); };
    const BrokenGrowthTick tick = brokenGrowthTick(m_game.brokenCell, m_game.brokenColor, m_game.brokenStep, hasSprite);
    // Growth is over, so the timer stops and loose balls are dealt with once, not after each added
    // ball.
    if (tick.stop) {
        m_game.unschedule(kBrokenTimer);
        m_game.removeAllSeperateBalls();
        return;
    }
    // A negative cell without stop is an idle tick: nothing is added and the timer goes on.
    if (tick.cell >= 0) m_game.addBallSprite(tick.cell, m_game.brokenColor);
}

// --- Lightning ---

void Bubble_Specials::startLightning(int cell, bool withFlush, bool showLine) {
    if (cell < 0 || cell >= BubbleBoard::kCells) return;
    // Drops a bolt that is still running, because its row and step are about to be overwritten.
    m_game.unschedule(kLightningTimer);
    if (withFlush) m_game.flush();
    CommonUtiles::playBtnClkSound(10);
    m_game.lightningRow = BubbleBoard::rowOf(cell);
    m_game.lightningStep = -1;
    // The board row is cleared up front, while the sprites go one by one in the timer. The call at
    // the end can therefore already treat the row as gone.
    clearLightningRow(m_game.board, m_game.lightningRow);
    m_game.schedule([this](float dt) { onLightningBallEffectTimer(dt); }, kTickInterval, kLightningTimer);
    if (showLine) showLightningLine(m_game.lightningRow);
    m_game.removeAllSeperateBalls();
}

void Bubble_Specials::showLightningLine(int row) {
    eng::Sprite* line = eng::Sprite::create();
    CommonUtiles::setWidthScale(line);
    line->setScaleY(line->getScaleY() * 0.6f);
    line->setPosition(winSize.width / 2.0f, m_game.geometry.rowCenterY(row));
    m_game.addChild(line, 4);
    eng::Animation* bolt = eng::AnimationCache::getInstance()->getAnimation(kLightningAnimation);
    line->runAction(eng::Sequence::create(eng::Animate::create(bolt), eng::RemoveSelf::create()));
}

void Bubble_Specials::onLightningBallEffectTimer(float) {
    const int column = lightningNextColumn(m_game.lightningStep);
    // The row is done. Loose balls are checked again, now that the sprites are gone too.
    if (column < 0) {
        m_game.unschedule(kLightningTimer);
        m_game.removeAllSeperateBalls();
        m_game.boardSettled = true;
        return;
    }
    const int cell = BubbleBoard::cellAt(m_game.lightningRow, column);
    if (cell < 0) {
        m_game.unschedule(kLightningTimer);
        return;
    }
    // An empty cell uses up its tick but gives no points or effect.
    if (!m_game.hasBallSprite(cell)) return;
    const eng::Vec2 pos = m_game.cellPosition(cell);
    m_game.showBallEffect2(pos);
    m_game.showGetScoreLabelTTF(kLightningPoints, pos);
    m_game.catHitProcess(cell, pos);
    m_game.addPoints(kLightningPoints);
    if (m_game.board.ballGrid[at(cell)] == kBallCoin) m_game.sendCoinToCounter(pos);
    // Boss balls score like the others but stay on the board.
    if (!m_game.isBossBallCell(cell)) {
        m_game.removeBallSprite(cell);
        m_game.board.ballGrid[at(cell)] = 0;
    }
}

// --- Bomb ball ---

void Bubble_Specials::removeBombBalls(int cell) {
    // Starts a blast that removes its cells one per tick. A blast still running is cut off, as
    // there is one list and one timer for all bombs.
    if (cell < 0 || cell >= BubbleBoard::kCells) return;
    m_game.unschedule(kBombTimer);
    m_game.flush();
    m_game.showBombEffect(m_game.cellPosition(cell));
    m_game.bombBalls.fill(-1);
    const BubbleCellTest hasSprite = [this](int c) { return m_game.hasBallSprite(c); };
    const std::vector<int> cells = bombBlastCells(cell, hasSprite);
    m_game.bombBallCount = static_cast<int>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        m_game.bombBalls[i] = cells[i];
        // ballLogic is cleared at once so that the rest of the game sees the hole, but ballGrid
        // keeps its value: blastTick needs it to recognise a coin, lightning or another bomb.
        m_game.board.ballLogic[at(cells[i])] = 0;
    }
    m_game.bombBallStep = 0;
    m_game.schedule([this](float dt) { onRemoveBombEffectTimer(dt); }, kTickInterval, kBombTimer);
    m_game.removeAllSeperateBalls();
    ++m_game.comboCount;
}

void Bubble_Specials::onRemoveBombEffectTimer(float) {
    // The bonus waits for the tick after the last cell, when blastTick reports that the list is
    // used up.
    if (blastTick(m_game.bombBalls, m_game.bombBallCount, m_game.bombBallStep)) return;
    m_game.unschedule(kBombTimer);
    m_game.giveGroupBonus(m_game.bombBallCount);
    m_game.boardSettled = true;
}

void Bubble_Specials::stopEffects() {
    for (const char* key : {kWaterLeftTimer, kWaterRightTimer, kBrokenTimer, kLightningTimer, kBombTimer}) {
        m_game.unschedule(key);
    }
}

// Removes the cell at the current step and returns false once none are left. list and step are
// references to the game's own members, so a chained removeBombBalls changes them in the middle of
// this call.
bool Bubble_Specials::blastTick(const std::array<int, BubbleBoard::kCells>& list, int count, int& step) {
    if (step >= count) return false;
    const int cell = list[at(step)];
    const eng::Vec2 pos = m_game.cellPosition(cell);
    // The first cell of the blast fixes the place for the message.
    if (step == 0) m_game.messagePos = pos;
    if (m_game.hasBallSprite(cell)) {
        CommonUtiles::playBtnClkSound(14);
        m_game.showBallEffect2(pos);
        m_game.showGetScoreLabelTTF(kBlastPoints, pos);
        m_game.catHitProcess(cell, pos);
        // Must come before the cell is cleared, since it reads the cell's colour from ballGrid.
        m_game.hexBallProcess(cell);
        m_game.addPoints(kBlastPoints);
        if (!m_game.isBossBallCell(cell)) {
            const int value = m_game.board.ballGrid[at(cell)];
            if (value == kBallCoin) {
                m_game.sendCoinToCounter(pos);
            } else if (value == kBallLightning) {
                startLightning(cell, true, true);
            } else if (value == kBallBomb) {
                removeBombBalls(cell);
            }
            // A chained bomb restarted its own list: the entry now at `step` is that bomb.
            const int current = list[at(step)];
            // Uses the entry read after the chain, not cell, because both list and step may have
            // been reset by it. The step then moves on from there.
            m_game.removeBallSprite(current);
            m_game.board.ballGrid[at(current)] = 0;
        }
    }
    ++step;
    return true;
}
