/*
 * Runs the special targets of a bubble level: cats riding on balls, coins flying to the counter,
 * and a boss that throws balls onto the board. A hit changes the cat slot or the boss life at
 * once; sprites then fly by actions whose callbacks report to the host. buildBoss sets up the boss
 * and a parked banner, onBoardDescended activates it, and from then on countBossShot feeds the
 * count that bossShootBalls tests. bossCollision wears down the cover before the boss itself. The
 * callbacks capture this, so the object must outlive the running actions.
 */
#include "game/bubble/BubbleCats.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/StoredKeys.h"
#include "game/bubble/BubbleField.h"
#include "game/bubble/BubbleHost.h"
#include "game/bubble/BubbleItemRules.h"
#include "game/bubble/BubbleMode.h"
#include "game/bubble/BubbleSnap.h"
#include "game/bubble/BubbleTags.h"
#include "game/bubble/CommonUtiles.h"

namespace {

size_t at(int index) {
    return static_cast<size_t>(index);
}

constexpr int kBossCell = 5;
constexpr float kThrowSeconds = 0.6f;

float widthScale() {
    return fScaleX * fScaleRetina;
}

}  // namespace

// Unused slots hold -1 because 0 is a real cell, row and column.
BubbleCats::BubbleCats(BubbleField& field, BubbleHost& host) : m_field(field), m_host(host) {
    m_state.bossBallCells.fill(-1);
    for (auto& pair : m_state.catCells) pair = {-1, -1};
}

// True while a thrown ball is on its way to the cell: bossShootBalls fills the list and
// onBossSpreadBallEnd empties it. Pass a real cell, since unused slots hold -1.
bool BubbleCats::isBossBallCell(int cell) const {
    return std::find(m_state.bossBallCells.begin(), m_state.bossBallCells.end(), cell) != m_state.bossBallCells.end();
}

// Shots fired before the alarm are not counted, so the throw interval starts with the boss's
// activation.
void BubbleCats::countBossShot() {
    if (!m_state.bossActive) return;
    ++m_state.bossShotCount;
    m_state.bossThrowDone = false;
}

// The result also sets the colour range of a throw, which is 1 to half of it: level 30 gives 4
// balls in colours 1..2, level 90 gives 10 balls in colours 1..5.
int BubbleCats::bossBallsPerThrow(int level) {
    if (level <= 30) return 4;
    if (level <= 59) return 6;
    if (level <= 89) return 8;
    return 10;
}

eng::Sprite* BubbleCats::burst(const char* image, eng::Vec2 pos, float factor, int z) {
    return CommonUtiles::newSpriteWidth(image, pos.x, pos.y, &m_host.layer(), z, true, factor);
}

// --- Cats ---

void BubbleCats::placeCats() {
    m_state.catTotal = 0;
    for (const auto& pair : m_state.catCells) {
        if (pair[0] < 0) continue;
        // Counted before the sprite lookup, so a cat whose ball has no sprite still belongs to the
        // total.
        ++m_state.catTotal;
        eng::Sprite* ball = m_field.ballSprite(BubbleBoard::cellAt(pair[0], pair[1]));
        if (ball == nullptr) continue;
        eng::Sprite* cat = eng::Sprite::create("icon_cat.png");
        cat->setScale(0.6f);
        cat->setPosition(22.5f, 22.5f);
        // As a child of the ball, the cat moves and disappears with it; its position is in the
        // ball's own coordinates.
        ball->addChild(cat);
    }
}

void BubbleCats::catHitProcess(int cell, eng::Vec2 pos) {
    if (!m_host.getMode().hasCats || cell < 0) return;
    int slot = -1;
    for (int i = 0; i < BubbleTags::kCatSlots; ++i) {
        const auto& pair = m_state.catCells[at(i)];
        // A slot stores row and column, so {3, 4} matches cell 34.
        if (pair[0] >= 0 && pair[0] * BubbleBoard::kColumns + pair[1] == cell) {
            slot = i;
            break;
        }
    }
    if (slot < 0) return;
    // The slot is freed before the animations start, so a second hit on the same cell finds no cat
    // and cannot count it twice.
    m_state.catCells[at(slot)] = {-1, -1};

    // Without a counter icon the cat flies to where it already is; the move then takes no time,
    // but the callback still runs and the cat is counted.
    const eng::Vec2 counter = m_state.catIcon != nullptr ? m_state.catIcon->getPosition() : pos;
    eng::Sprite* flying = CommonUtiles::newSpriteWidth("icon_cat.png", pos.x, pos.y, &m_host.layer(), 6, true, 1.0f);
    // Dividing the distance by a speed keeps the pace equal for near and far cats: 800 scaled
    // points take 2 seconds, after the half-second wait.
    flying->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f), eng::MoveTo::create(pos.distance(counter) / (400.0f * fScaleX), counter),
        eng::CallFuncN::create([this](eng::Node* node) { onCatEffectTopMoveEnd(node); })));

    eng::Sprite* falling = CommonUtiles::newSpriteWidth("icon_cat.png", pos.x, pos.y, &m_host.layer(), 0, true, 1.0f);
    // The slot number keeps the tags of several falling cats apart.
    falling->setTag(BubbleTags::kFallingCatTagBase + slot);
    falling->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(0.6f, -10.0f), eng::RotateTo::create(0.6f, 10.0f))));
    const float bottom = m_field.cannonBaseY + fScaleX * static_cast<float>(eng::random(50, 99));
    const float seconds = std::fabs(pos.y - bottom) / (100.0f * fScaleX);
    // The swing repeats forever, so it has to be stopped once the fall ends. The sprite itself is
    // not removed here.
    falling->runAction(eng::Sequence::create(eng::MoveTo::create(seconds, {pos.x, bottom - 80.0f - i5Width}),
                                             eng::CallFuncN::create([](eng::Node* node) { node->stopAllActions(); })));
}

void BubbleCats::onCatEffectTopMoveEnd(eng::Node* cat) {
    eng::Sprite* glow = burst("effect_8.png", cat->getPosition(), 1.0f, 6);
    glow->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(0.5f), eng::ScaleBy::create(0.5f, 3.0f)), eng::RemoveSelf::create()));
    cat->removeFromParentAndCleanup(true);
    // The test below reads catFreed again after this call, so it sees this cat only once the host
    // has updated the count. The cap keeps the count from passing the total. On a boss level
    // freeing the last cat does not end the game; bossCollision does that.
    m_host.setCurrentCatCount(std::min(m_state.catFreed + 1, m_state.catTotal));
    if (m_state.catFreed >= m_state.catTotal && !m_state.isBossLevel) m_host.showGameOver(true);
}

// --- Coins ---

void BubbleCats::sendCoinToCounter(eng::Vec2 pos) {
    const eng::Vec2 counter = m_host.getCoinIcon() != nullptr ? m_host.getCoinIcon()->getPosition() : pos;
    eng::Sprite* coin = burst("coin.png", pos, 0.6f, 6);
    coin->runAction(
        eng::Sequence::create(eng::MoveTo::create(pos.distance(counter) / (600.0f * fScaleX), counter),
                              eng::CallFuncN::create([this](eng::Node* node) { onCoinEffectMoveEnd(node); })));
}

void BubbleCats::onCoinEffectMoveEnd(eng::Node* coin) {
    eng::Sprite* flash = burst("effect_1.png", coin->getPosition(), 0.1f, 6);
    flash->runAction(eng::Sequence::create(eng::ScaleBy::create(0.1f, 10.0f), eng::ScaleBy::create(0.1f, 0.8f),
                                           eng::RemoveSelf::create()));
    coin->removeFromParentAndCleanup(true);
    // The stored total is read when the coin lands, not when it sets off, so payments made during
    // the flight are included.
    m_host.setCoinValue(eng::Settings::getInstance().getInt(kTotalCoinKey, 0) + kCoinBallPay);
}

// --- Boss ---

void BubbleCats::buildBoss() {
    if (!m_state.isBossLevel) return;
    const eng::Vec2 home = m_field.cellPosition(kBossCell);
    // The ball in the boss's cell is lifted above the grid and made almost invisible instead of
    // being removed, so a lookup of that cell's sprite still finds one.
    if (eng::Sprite* stone = m_field.ballSprite(kBossCell)) {
        stone->setPositionY(m_field.geometry.gridTopY + 50.0f * fScaleX);
        stone->setOpacity(1);
    }
    m_state.bossSprite = burst("boss.png", home, 1.0f, 1);
    m_state.bossSprite->runAction(
        eng::RepeatForever::create(eng::JumpBy::create(0.6f, {0.0f, 0.0f}, 5.0f * fScaleX, 1)));
    m_state.bossCoverSprite = burst("boss_cover.png", home, 1.2f, 1);
    // burst has already scaled the cover to the screen, so the pulse is taken relative to that
    // scale; a fixed number would make the cover jump in size.
    const float coverScale = m_state.bossCoverSprite->getScaleX();
    m_state.bossCoverSprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.2f, coverScale * 0.9f), eng::ScaleTo::create(0.2f, coverScale))));

    if (eng::Sprite* bar = m_field.topBar) {
        // Capped so that the mark arrays are not overrun. Three points stand at x 225, 265 and
        // 305, two at 240 and 290.
        const int points = std::min(m_state.bossMaxLife, kMaxHitPoints);
        for (int i = 0; i < points; ++i) {
            const float x = points == 3 ? 225.0f + 40.0f * static_cast<float>(i)
                                        : 240.0f + 50.0f * static_cast<float>(i);
            // Both hearts of a point share one place with the full one showing; turnHitMark later
            // swaps their visibility.
            for (const bool full : {true, false}) {
                eng::Sprite* mark = eng::Sprite::create(full ? "boss_heart_full.png" : "boss_heart_empty.png");
                mark->setPosition(x, 49.0f);
                mark->setVisible(full);
                bar->addChild(mark);
                (full ? m_hitMarks : m_hitMarksEmpty)[at(i)] = mark;
            }
        }
    }

    eng::Sprite* banner = CommonUtiles::newSpriteWidth("boss_alarm_pad.png", winSize.width + 550.0f * fScaleX,
                                                       0.7f * winSize.height, &m_host.layer(), 6, true, 1.0f);
    // Anchored at its right edge, which therefore lies past the right side of the screen until
    // onBoardDescended finds the banner by its tag and moves it.
    banner->setAnchorPoint({1.0f, 0.5f});
    banner->setTag(BubbleTags::kBossAlarmTag);
    const float half = banner->getContentSize().height / 2.0f;
    eng::Sprite* words = eng::Sprite::create("txt_boss_alarm.png");
    words->setPosition(100.0f, half);
    words->setScale(1.2f);
    banner->addChild(words, 1);
    eng::Sprite* rays = eng::Sprite::create("effect_2.png");
    rays->setPosition(270.0f, half);
    rays->runAction(eng::RepeatForever::create(eng::RotateBy::create(3.0f, 360.0f)));
    banner->addChild(rays, 0);
    eng::Sprite* face = eng::Sprite::create("ball_boss.png");
    face->setPosition(270.0f, half);
    face->setScale(1.5f);
    face->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.8f), eng::ScaleTo::create(0.3f, 1.5f))));
    banner->addChild(face, 1);
}

void BubbleCats::onBoardDescended() {
    if (!m_host.getMode().hasCats || !m_state.isBossLevel || m_state.bossAlarmShown) return;
    // Waits until the top of the grid is less than 200 scaled points above the screen.
    // bossAlarmShown then makes this a one-time step, however often the board moves afterwards.
    if (m_field.geometry.gridTopY >= winSize.height + 200.0f * fScaleX) return;
    m_state.bossActive = true;
    m_state.bossAlarmShown = true;
    CommonUtiles::playBtnClkSound(17);
    if (eng::Node* banner = m_host.layer().getChildByTag(BubbleTags::kBossAlarmTag)) {
        // Slides in, holds and leaves within 2.5 seconds, then removes itself.
        banner->runAction(eng::Sequence::create(eng::MoveTo::create(0.5f, {650.0f, 512.0f}),
                                                eng::DelayTime::create(1.5f),
                                                eng::MoveBy::create(0.5f, {-500.0f, 0.0f}), eng::RemoveSelf::create()));
    }
}

void BubbleCats::bossShootBalls() {
    // The interval is checked before the modulo, which would otherwise divide by zero. With an
    // interval of 3 the boss throws at counts 3, 6 and 9; a count of 0 passes too, so the shot
    // should be counted before this is called.
    if (m_state.bossSprite == nullptr || !m_state.bossActive || m_state.bossShotInterval <= 0 ||
        m_state.bossShotCount % m_state.bossShotInterval != 0) {
        return;
    }
    CommonUtiles::playBtnClkSound(19);
    const BubbleCellTest hasSprite = [this](int c) { return m_field.hasBallSprite(c); };
    const int anchor = bossThrowAnchor(m_field.board, hasSprite);
    if (anchor < 0) return;
    const eng::Vec2 from = m_state.bossSprite->getPosition();
    eng::Sprite* glow = burst("effect_7.png", from, 1.0f, 6);
    glow->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(0.5f), eng::ScaleBy::create(0.5f, 5.0f)), eng::RemoveSelf::create()));

    m_state.bossBallCells.fill(-1);
    const int balls = bossBallsPerThrow(m_host.currentLevel());
    const std::vector<int> targets = bossThrowTargets(anchor, balls, hasSprite);
    for (size_t i = 0; i < targets.size(); ++i) {
        const int target = targets[i];
        m_state.bossBallCells[i] = target;
        // One colour is drawn per ball: a throw of 8 picks from 1..4.
        m_state.bossThrowColor = eng::random(1, balls / 2);
        eng::Sprite* ball = burst(("bubble_" + std::to_string(m_state.bossThrowColor) + ".png").c_str(), from, 0.2f, 1);
        // The tag and the setBall below claim the target cell at launch, so it counts as occupied
        // during the whole flight. bossBallCells is what tells such a ball from one already at
        // rest.
        ball->setTag(BubbleTags::kBallTagBase + target);
        ball->runAction(eng::Spawn::create(eng::MoveTo::create(kThrowSeconds, m_field.cellPosition(target)),
                                           eng::ScaleTo::create(kThrowSeconds, widthScale())));
        // Scheduled once per ball, so six targets run onBossSpreadBallEnd six times; that method
        // must stay repeatable.
        m_host.layer().runAction(eng::Sequence::create(eng::DelayTime::create(kThrowSeconds),
                                                       eng::CallFunc::create([this] { onBossSpreadBallEnd(); })));
        m_field.board.setBall(target, m_state.bossThrowColor);
    }
}

// The loose-ball removal waits for the landing, because the thrown balls are on the board before
// their sprites arrive.
void BubbleCats::onBossSpreadBallEnd() {
    m_state.bossBallCells.fill(-1);
    m_host.removeAllSeperateBalls();
}

void BubbleCats::turnHitMark(int i) {
    // Marks exist only if buildBoss found a top bar, so the null check also covers the use of
    // topBar below.
    if (i < 0 || i >= kMaxHitPoints || m_hitMarks[at(i)] == nullptr) return;
    eng::Sprite* full = m_hitMarks[at(i)];
    full->setVisible(false);
    m_hitMarksEmpty[at(i)]->setVisible(true);
    // The heart's position is in the bar's coordinates and has to be converted to those of the
    // bar's parent before the flash goes onto the layer.
    const eng::Vec2 where = m_field.topBar->getNodeToParentTransform().transformPoint(full->getPosition());
    eng::Sprite* flash = burst("effect_1.png", where, 0.1f, 4);
    flash->runAction(eng::Sequence::create(eng::ScaleBy::create(0.1f, 10.0f), eng::ScaleBy::create(0.1f, 0.8f),
                                           eng::RemoveSelf::create()));
}

void BubbleCats::placeShotUnderBoss(eng::Vec2 b) {
    eng::Sprite* shot = m_host.getShot();
    if (shot == nullptr) return;
    // The value is read before the shot is forgotten. A bomb shot turns into the board's bomb
    // ball, since 33 is valid for shots alone.
    const int value = m_host.shotValue() == kBallBombShot ? kBallBomb : m_host.shotValue();
    shot->removeFromParentAndCleanup(true);
    m_host.forgetShot();
    m_host.settleBoard();
    // A fire shot is used up by the hit and leaves no ball behind.
    if (value == kBallFire) return;
    const eng::Vec2 home = m_field.cellPosition(kBossCell);
    const BubbleCellTest hasSprite = [this](int c) { return m_field.hasBallSprite(c); };
    const int cell = getNearestValue(kBossCell, {home.x, home.y}, {b.x, b.y}, hasSprite);
    // With no cell found the shot is simply gone, as it was removed above.
    if (cell < 0) return;
    eng::Sprite* ball = m_field.addBallSprite(cell, value);
    const eng::Vec2 rest = ball->getPosition();
    // addBallSprite puts the ball at its resting place; it is set back to the point of impact so
    // that it visibly slides into the cell.
    ball->setPosition(b);
    ball->runAction(eng::MoveTo::create(0.2f, rest));
}

// Tests the shot's centre b against the cover, or against the boss once the cover is gone; true
// means the shot was consumed. With 3 lives the first hit leaves 2 and turns mark 2, the second
// leaves 1, removes the cover and turns mark 1, and the third strikes the boss and turns mark 0.
// With 2 lives the first hit already removes the cover.
bool BubbleCats::bossCollision(eng::Vec2 b) {
    const float reach = m_field.geometry.ballSize;
    if (eng::Sprite* cover = m_state.bossCoverSprite) {
        if (b.distance(cover->getPosition()) >= reach) return false;
        CommonUtiles::playBtnClkSound(18);
        --m_state.bossLife;
        if (m_state.bossLife == 2) {
            turnHitMark(2);
        } else {
            cover->runAction(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
            // Cleared at once although the sprite still fades for 0.2 seconds, so the next shot is
            // tested against the boss. The local pointer stays usable below because the removal
            // happens later, by action.
            m_state.bossCoverSprite = nullptr;
            turnHitMark(1);
        }
        const eng::Vec2 bossAt = m_state.bossSprite != nullptr ? m_state.bossSprite->getPosition()
                                                               : cover->getPosition();
        eng::Sprite* puff = burst("effect_3.png", bossAt, 0.8f, 4);
        puff->runAction(
            eng::Sequence::create(eng::Spawn::create(eng::ScaleBy::create(0.6f, 3.0f), eng::FadeOut::create(0.6f)),
                                  eng::RemoveSelf::create()));
        placeShotUnderBoss(b);
        return true;
    }
    eng::Sprite* boss = m_state.bossSprite;
    if (boss == nullptr || b.distance(boss->getPosition()) >= reach) return false;
    CommonUtiles::playBtnClkSound(21);
    m_state.bossLife = 0;
    turnHitMark(0);
    const eng::Vec2 bossAt = boss->getPosition();
    boss->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::RemoveSelf::create()));
    // Clearing the pointer stops further throws and hits while the sprite is still fading out.
    m_state.bossSprite = nullptr;
    m_host.showBombEffect(bossAt);
    eng::Sprite* puff = burst("effect_3.png", bossAt, 0.8f, 4);
    puff->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleBy::create(0.4f, 3.0f), eng::FadeOut::create(0.4f)), eng::RemoveSelf::create()));
    if (eng::Sprite* shot = m_host.getShot()) {
        shot->removeFromParentAndCleanup(true);
        m_host.forgetShot();
    }
    m_host.showGameOver(true);
    return true;
}
