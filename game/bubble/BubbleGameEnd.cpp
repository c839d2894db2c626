// The score bar and its stars, the floating points, bursts and messages, and the end of a bubble game: the stored
// results, the celebration that turns the balls left and a shower of extra balls into points, and the result popup.
#include <algorithm>

#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/StoredKeys.h"
#include "game/app/setting_panel.h"
#include "game/bubble/BubbleGame.h"
#include "game/bubble/BubbleLevelTables.h"
#include "game/bubble/CommonUtiles.h"

namespace {

// The name is the handle under which a timer is started, looked up and stopped, so schedule,
// unschedule and isScheduled must all use the same constant.
constexpr const char* kSuccessPopTimer = "onGameSuccessBallEffectTimer";
constexpr const char* kSuccessFlightTimer = "onGameSuccessBallMoveTimer";
constexpr int kBubbleChallengeMiniGame = 9;

// Scale for sizes set outright, as with setScale or ScaleTo. Positions and distances use fScaleX
// alone.
float widthScale() {
    return fScaleX * fScaleRetina;
}

// Both ScaleBy steps multiply the scale the node already has, so the caller sets a small one
// first: a node at 0.1 with grow 10 swells to 1.0, settles at 0.8, fades over `fade` seconds and
// removes itself. No caller has to keep a pointer to it.
eng::Sequence* growFadeRemove(float grow, float fade) {
    return eng::Sequence::create(eng::ScaleBy::create(0.2f, grow), eng::ScaleBy::create(0.2f, 0.8f),
                                 eng::FadeOut::create(fade), eng::RemoveSelf::create());
}

}  // namespace

// Shows the stars reached at 1, 1.5 and 2 times the target and moves the bar. With a target of
// 1000, a score of 1500 lights stars 0 and 1 and puts the bar at 75 %. The ranges don't overlap,
// so one call picks at most one new highest star, and its visibility keeps the burst from playing
// again on later calls.
void BubbleGame::setStarValue(int target, int newScore) {
    const float t = static_cast<float>(target);
    const float s = static_cast<float>(newScore);
    const auto shown = [this](int j) { return m_scoreboard.stars[static_cast<size_t>(j)]->isVisible(); };
    int highest = -1;
    if (s >= t && s < 1.5f * t && !shown(0)) {
        highest = 0;
    } else if (s >= 1.5f * t && s < 2.0f * t && !shown(1)) {
        highest = 1;
    } else if (s >= 2.0f * t && !shown(2)) {
        // Reached once per third star, because the star is visible from then on; that keeps
        // mission 5 from being counted with each further point.
        highest = 2;
        if (m_mode.countsDailyMissions) {
            updateDailyMission(5);
        }
    }
    if (highest >= 0) {
        // Lower stars are lit as well, since one large gain can jump past their ranges: from 900
        // straight to 2000 of 1000 lights all three.
        for (int j = 0; j <= highest; ++j) {
            m_scoreboard.stars[static_cast<size_t>(j)]->setVisible(true);
        }
        showSpreadEffect2(m_scoreboard.stars[static_cast<size_t>(highest)]->getPosition(), 0.5f, 0.6f);
    }
    // The target sits at the middle of the bar and twice the target fills it. A target of 0 would
    // divide by zero, so it counts as full.
    m_scoreboard.scoreBar->setPercentage(s > 2.0f * t ? 100.0f : (t > 0.0f ? s * 50.0f / t : 100.0f));
    saveKeyValue("int", "level_score", newScore, false, 0.0);
    if (m_scoreboard.scoreLabel != nullptr) {
        m_scoreboard.scoreLabel->setString("Score=" + std::to_string(newScore));
    }
}

void BubbleGame::showGetScoreLabelTTF(int points, eng::Vec2 pos) {
    // The digits of fontList at size 24 from one page: a whole board popping at once draws its points in one call,
    // where a label of its own each would take one call per ball.
    eng::Label* label = eng::Label::createWithBMFont("points.fnt", std::to_string(points), eng::TextHAlignment::Center);
    label->setScale(fScaleX);
    label->setPosition(pos);
    addChild(label, 1);
    // Holds still for 0.2 s, then rises and fades together for 0.5 s before the label removes
    // itself.
    label->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2f),
        eng::Spawn::create(eng::MoveBy::create(0.5f, {0.0f, 50.0f * fScaleX}), eng::FadeOut::create(0.5f)),
        eng::RemoveSelf::create()));
}

void BubbleGame::showBallEffect1(eng::Vec2 pos) {
    eng::Sprite* burst = CommonUtiles::newSpriteWidth("effect_6.png", pos.x, pos.y, this, 4, true, 0.3f);
    burst->runAction(eng::Sequence::create(eng::ScaleBy::create(0.2f, 2.7f), eng::RemoveSelf::create()));
}

void BubbleGame::showBallEffect2(eng::Vec2 pos) {
    eng::Sprite* burst = CommonUtiles::newSpriteWidth("effect_3.png", pos.x, pos.y, this, 4, true, 0.1f);
    // ScaleTo sets an absolute end size, unlike the ScaleBy of showBallEffect1, so the burst ends
    // at 0.7 of widthScale whatever size it started from.
    burst->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.15f, widthScale() * 0.7f)),
                                           eng::RemoveSelf::create()));
}

void BubbleGame::showGoodMessage(int kind, eng::Vec2 pos) {
    // Keeps the text at least 165 scaled units from the low x edge when the balls popped close to
    // it. Larger x values pass unchanged.
    const float x = std::max(pos.x, 165.0f * fScaleX);
    // `kind` counts from 0 and the images from 1: kind 0 loads txt_good_1.png.
    eng::Sprite* praise =
        CommonUtiles::newSpriteWidth("txt_good_" + std::to_string(kind + 1) + ".png", x, pos.y, this, 5, true, 0.1f);
    praise->runAction(eng::Sequence::create(eng::ScaleBy::create(0.2f, 10.0f), eng::ScaleBy::create(0.2f, 0.8f),
                                            eng::DelayTime::create(0.2f), eng::FadeOut::create(0.5f),
                                            eng::RemoveSelf::create()));
}

void BubbleGame::showComboMessage(eng::Vec2 pos, int n) {
    const float x = std::max(pos.x, 165.0f * fScaleX);
    eng::Sprite* title = CommonUtiles::newSpriteWidth("txt_combo.png", x, pos.y, this, 5, true, 0.1f);
    title->runAction(growFadeRemove(10.0f, 0.7f));

    eng::Label* times = eng::Label::createWithBMFont("score_font.fnt", "x " + std::to_string(n));
    times->setScale(widthScale() * 0.1f);
    times->setPosition(x, pos.y - 50.0f * fScaleX);
    addChild(times, 5);
    // Grows by 16 where the title and the points grow by 10, so this label settles at 0.1 * 16 *
    // 0.8 = 1.28 times widthScale.
    times->runAction(growFadeRemove(16.0f, 0.7f));

    // Shows 30 points per combo step, 90 for n = 3. This is display alone: the caller has to add
    // the points to the score. The font size already carries fScaleX, so the starting scale below
    // is a plain 0.1.
    eng::Label* points = eng::Label::createWithTTF(std::to_string(n * 30), fontList, 45.0f * fScaleX,
                                                   {150.0f, 50.0f * fScaleX}, eng::TextHAlignment::Center,
                                                   eng::TextVAlignment::Center);
    points->setScale(0.1f);
    points->setPosition(x, pos.y - 90.0f * fScaleX);
    addChild(points, 5);
    points->runAction(growFadeRemove(10.0f, 0.7f));
}

void BubbleGame::showSpreadEffect(eng::Vec2 pos, float duration, float factor) {
    eng::Sprite* spread = CommonUtiles::newSpriteWidth("effect_8.png", pos.x, pos.y, this, 4, true, factor);
    spread->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::FadeOut::create(duration), eng::ScaleBy::create(duration, 6.0f)),
                              eng::RemoveSelf::create()));
}

void BubbleGame::showSpreadEffect2(eng::Vec2 pos, float duration, float factor) {
    eng::Sprite* spread = CommonUtiles::newSpriteWidth("effect_8.png", pos.x, pos.y, this, 6, true, factor);
    spread->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::FadeOut::create(duration), eng::ScaleBy::create(duration, 6.0f)),
                              eng::RemoveSelf::create()));
}

void BubbleGame::showBombEffect(eng::Vec2) {
    CommonUtiles::playBtnClkSound(3);
}

void BubbleGame::setCoinValue(int n) {
    // The field, the stored total and the label all take the clamped number, so they agree even
    // when a purchase or reward would go below 0 or above kCoinCap.
    m_play.coinCount = std::clamp(n, 0, kCoinCap);
    saveKeyValue("int", kTotalCoinKey, m_play.coinCount, false, 0.0);
    m_coinLabel->setString(std::to_string(m_play.coinCount));
}

void BubbleGame::setCurrentCatCount(int n) {
    // The count lives in the state of the cats part, not in the scene. Negative counts become 0,
    // and a game without this label still keeps the count.
    catState().catFreed = std::max(n, 0);
    if (catState().catFreedLabel != nullptr) {
        catState().catFreedLabel->setString(std::to_string(catState().catFreed));
    }
}

void BubbleGame::setBallCountValue(int n) {
    // shotsUsedUp reads this field, so it is kept at 0 or above even where no label shows it.
    m_play.shotsLeft = std::max(n, 0);
    if (m_scoreboard.shotsLabel != nullptr) {
        m_scoreboard.shotsLabel->setString(std::to_string(m_play.shotsLeft));
    }
}

void BubbleGame::updateDailyMission(int id) {
    eng::Settings& store = eng::Settings::getInstance();
    const std::string completeKey = "DailyMissionComplete" + std::to_string(id);
    // The stored number is how many more times the event must happen. Starting from 3, two calls
    // leave 2 and then 1, and the third sets 0 and marks the mission. A key that was never stored
    // reads as 0, so the first call marks it.
    const int n = store.getInt(completeKey, 0);
    if (n > 1) {
        store.setInt(completeKey, n - 1);
        return;
    }
    store.setInt(completeKey, 0);
    const std::string missionKey = "DailyMission" + std::to_string(id);
    // Moves the mission from 0 to 1 and leaves any other value alone, so a repeated event can't
    // set a later state back.
    if (store.getInt(missionKey, 0) == 0) {
        store.setInt(missionKey, 1);
    }
}

// --- The end ---

void BubbleGame::showGameOver(bool win) {
    // The flag is cleared further down, so the first call decides the result and a later win or
    // loss does nothing.
    if (!m_play.gameReady) {
        return;
    }
    unscheduleUpdate();
    unschedule("checkCollisionTimer");
    for (eng::MenuItemSprite* button : itemState().itemButtons) {
        button->setEnabled(false);
    }
    // The pointer is cleared together with the sprite, since getShot would otherwise hand out a
    // removed ball.
    removeChildByTag(kShotTag);
    m_shooter.shot = nullptr;
    m_play.gameReady = false;
    eng::Settings& store = eng::Settings::getInstance();
    if (!win) {
        CommonUtiles::playBtnClkSound(7);
        // Ends the layer's own actions and its remaining timers, effects included. A win skips
        // this, so effects already under way run on into the celebration.
        stopAllActions();
        unscheduleAllCallbacks();
        if (m_mode.shopDimmedOnLoss) {
            m_shopButton->setOpacity(150);
        }
        if (m_panel != nullptr) {
            m_panel->Set_btn_position(3);
        }
        return;
    }
    CommonUtiles::playBtnClkSound(6);
    if (m_mode.playsMapLevel) {
        // Only a first win of a level moves the progress on: with 4 levels complete, winning level
        // 5 stores 5, while replaying level 3 changes nothing. resultStep later compares the
        // raised count with currentLevel.
        if (m_play.completeLevel < m_play.currentLevel) {
            updateDailyMission(6);
            ++m_play.completeLevel;
            saveKeyValue("int", "complete_level", m_play.completeLevel, false, 0.0);
        }
        const int maxLife = store.getInt("max_life", 5);
        const int life = store.getInt("current_life", 5);
        // A win gives one life up to the maximum: 3 of 5 becomes 4, and 5 of 5 stays. A stored
        // count above the maximum is brought down to it.
        saveKeyValue("int", "current_life", life < maxLife ? life + 1 : maxLife, false, 0.0);
        // This score is taken before the celebration adds its points. A tie also passes and writes
        // the same high score again.
        if (m_play.score >= m_play.highScore) {
            m_play.highScore = m_play.score;
            store.setInt("highscore" + std::to_string(m_play.currentLevel), m_play.score);
            // A win below the target leaves the stored stars untouched. For a target of 1000, 1499
            // gives one star, 1500 two and 2000 three.
            if (m_play.score >= m_play.targetScore) {
                const int stars = m_play.score < m_play.targetScore * 3 / 2 ? 1
                                  : m_play.score < 2 * m_play.targetScore   ? 2
                                                                            : 3;
                store.setInt("LevelStar" + std::to_string(m_play.currentLevel), stars);
            }
            store.flush();
        }
    } else if (m_play.score > m_play.challengeHighScore) {
        m_play.challengeHighScore = m_play.score;
        saveKeyValue("int", "challenge_highscore", m_play.score, false, 0.0);
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(m_mode.celebrationDelay),
                                    eng::CallFunc::create([this] { onGameSuccessBallMoveStart(); })));
}

void BubbleGame::onGameSuccessBallMoveStart() {
    // ballMark serves here as a list: its first remainingBallCount entries hold the cells still to
    // pop. Filled from the highest cell down and taken from the end, it pops the lowest cell
    // first: 30, 9, 4 pops as 4, 9, 30.
    m_field.board.ballMark.fill(-1);
    m_celebration.remainingBallCount = 0;
    // Balls in rows at or above this height are left out, so they neither pop nor earn points.
    const float band = winSize.height + m_mode.bandAboveScreen;
    for (int cell = BubbleBoard::kCells - 1; cell >= 0; --cell) {
        if (m_field.board.ballLogic[static_cast<size_t>(cell)] > 0 &&
            m_field.geometry.rowCenterY(BubbleBoard::rowOf(cell)) < band) {
            m_field.board.ballMark[static_cast<size_t>(m_celebration.remainingBallCount++)] = cell;
        }
    }
    m_celebration.poppingDone = m_celebration.remainingBallCount == 0;
    if (!m_celebration.poppingDone) {
        schedule([this](float dt) { onGameSuccessBallEffectTimer(dt); }, m_mode.celebrationPopInterval,
                 kSuccessPopTimer);
    }
    gameSuccessBallMoveBezier(m_mode.firstShowerBalls);
    // With nothing to pop, the pop timer that would launch the second shower never runs, so it is
    // launched here. Thrown balls wait for their flight timer, which finds poppingDone set.
    if (m_celebration.poppingDone && m_mode.shower == BubbleMode::Shower::Arcs) {
        startFinalShower();
    }
}

void BubbleGame::onGameSuccessBallEffectTimer(float) {
    if (m_celebration.remainingBallCount > 0) {
        const int cell = m_field.board.ballMark[static_cast<size_t>(m_celebration.remainingBallCount - 1)];
        // A marked cell may have lost its sprite by now; it then uses up a tick without points.
        if (eng::Sprite* ball = m_field.ballSprite(cell)) {
            const eng::Vec2 pos = m_field.cellPosition(cell);
            showBallEffect1(pos);
            showBallEffect2(pos);
            showGetScoreLabelTTF(7, pos);
            ball->removeFromParentAndCleanup(true);
            m_field.board.setBall(cell, 0);
            addPoints(7);
        }
        --m_celebration.remainingBallCount;
        return;
    }
    unschedule(kSuccessPopTimer);
    // Set before the test below because the flight timer reads it: if thrown balls are still in
    // the air, that timer starts the final shower when the last one lands.
    m_celebration.poppingDone = true;
    // A thrown shower starts once the first one is down, so its balls and tags never mix.
    if (m_mode.shower == BubbleMode::Shower::Arcs || !isScheduled(kSuccessFlightTimer)) {
        startFinalShower();
    }
}

void BubbleGame::startFinalShower() {
    // Set before the launch, as the landings check it to tell the last shower from the first.
    m_celebration.finalShower = true;
    gameSuccessBallMoveBezier(eng::random(10, 19));
}

// A ball of the shower lands: its points, as every popped ball.
void BubbleGame::ongameSuccessOneBallMoveBezierEnd(eng::Node* ball) {
    // Copied first, because the bursts and the points need the place after the ball is gone.
    const eng::Vec2 pos = ball->getPosition();
    if (m_mode.shower == BubbleMode::Shower::Thrown) {
        showBallEffect1(pos);
        showBallEffect2(pos);
    } else {
        eng::Sprite* flash = CommonUtiles::newSpriteWidth("effect_6.png", pos.x, pos.y, this, 1, true, 0.3f);
        flash->setOpacity(0);
        flash->runAction(eng::Sequence::create(eng::FadeIn::create(0.1f), eng::ScaleBy::create(0.2f, 2.7f),
                                               eng::DelayTime::create(0.1f), eng::RemoveSelf::create()));
        eng::Sprite* pop = CommonUtiles::newSpriteWidth("effect_3.png", pos.x, pos.y, this, 1, true, 1.0f);
        pop->setScale(0.1f);
        pop->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.15f, widthScale() * 0.7f)),
                                             eng::FadeOut::create(0.1f), eng::RemoveSelf::create()));
    }
    showGetScoreLabelTTF(7, pos);
    addPoints(7);
    ball->removeFromParentAndCleanup(true);
    if (m_mode.shower == BubbleMode::Shower::Arcs) {
        // The count covers both showers, which may overlap, so the result comes after the last
        // ball of either. For thrown balls, onGameSuccessBallMoveTimer makes this decision.
        --m_celebration.showerBallsInFlight;
        if (m_celebration.finalShower && m_celebration.showerBallsInFlight <= 0) {
            resultStep();
        }
    }
}

void BubbleGame::gameSuccessBallMoveBezier(int count) {
    // The first shower clears the waiting balls and the swap arrow. The pointer is nulled so that
    // the second shower doesn't remove the arrow again.
    removeChildByTag(kCurrentBallTag);
    removeChildByTag(kNextBallTag);
    if (m_shooter.swapArrow != nullptr) {
        m_shooter.swapArrow->removeFromParentAndCleanup(true);
        m_shooter.swapArrow = nullptr;
    }
    // The velocity arrays set the limit of 20 balls; a larger count is cut.
    m_celebration.successBallCount = std::min(count, static_cast<int>(m_celebration.successBallVX.size()));
    m_celebration.successBallTime = 0.0f;
    m_celebration.successBallVX.fill(0.0f);
    m_celebration.successBallVY.fill(0.0f);
    for (int i = 0; i < m_celebration.successBallCount; ++i) {
        eng::Sprite* ball = CommonUtiles::newSpriteWidth("bubble_" + std::to_string(eng::random(1, 7)) + ".png",
                                                         m_field.currentBallPos.x, m_field.currentBallPos.y, this, 6,
                                                         true, 1.0f);
        // The thrown flight finds its balls by these tags, which start again from the base with
        // each shower. Two thrown showers in the air at once would therefore share tags.
        ball->setTag(kSuccessBallTagBase + i);
        if (m_mode.shower == BubbleMode::Shower::Thrown) {
            const size_t s = static_cast<size_t>(i);
            // Per second, not per frame as the shot's velocity is. Even balls set off towards
            // higher x, odd ones towards lower x.
            m_celebration.successBallVX[s] = fScaleX * static_cast<float>(eng::random(50, 249)) *
                                             (i % 2 == 1 ? -1.0f : 1.0f);
            m_celebration.successBallVY[s] = fScaleX * static_cast<float>(eng::random(600, 999));
        } else {
            const float h = fScaleX * static_cast<float>(eng::random(300, 599));
            const float dx = fScaleX * static_cast<float>(eng::random(0, 199)) * (i % 2 == 0 ? -1.0f : 1.0f);
            const eng::BezierConfig path{{0.0f, h}, {dx, 100.0f * fScaleX}, {dx, 0.0f}};
            ++m_celebration.showerBallsInFlight;
            // The scale cancels out of the duration, so an arc takes equally long on any screen: a
            // height of 400 gives (400 + 100) / 250 = 2 s.
            ball->runAction(eng::Sequence::create(
                eng::BezierBy::create((h + 100.0f * fScaleX) / (250.0f * fScaleX), path),
                eng::CallFuncN::create([this](eng::Node* node) { ongameSuccessOneBallMoveBezierEnd(node); })));
        }
    }
    if (m_mode.shower == BubbleMode::Shower::Thrown) {
        schedule([this](float dt) { onGameSuccessBallMoveTimer(dt); }, kSuccessFlightTimer);
    }
}

// Height is computed from the time since the launch, so it doesn't depend on the frame rate. x is
// advanced step by step, because a bounce reverses its velocity on the way.
void BubbleGame::onGameSuccessBallMoveTimer(float dt) {
    m_celebration.successBallTime += dt;
    const float T = m_celebration.successBallTime;
    const float g = 1000.0f * fScaleX;
    const float left = m_field.geometry.gridLeftX;
    const float right = winSize.width - m_field.geometry.gridLeftX;
    bool anyLeft = false;
    for (int i = 0; i < m_celebration.successBallCount; ++i) {
        const size_t s = static_cast<size_t>(i);
        eng::Node* ball = getChildByTag(kSuccessBallTagBase + i);
        if (ball == nullptr) {
            continue;
        }
        const float v = m_celebration.successBallVY[s];
        const float T0 = v / g;
        // Up to T0 the ball rises under g; after that it falls from the peak v * T0 / 2 under a
        // stronger pull of 1200. With fScaleX 1 and v = 800, it peaks 320 units up after 0.8 s and
        // is back at launch height after about 1.53 s.
        const float y = T <= T0 ? m_field.currentBallPos.y + v * T - g / 2.0f * T * T
                                : m_field.currentBallPos.y + v * T0 / 2.0f -
                                      (1200.0f * fScaleX) / 2.0f * (T - T0) * (T - T0);
        float x = ball->getPositionX() + m_celebration.successBallVX[s] * dt;
        // The ball is put back on the wall before its velocity turns, so the next frame doesn't
        // find it outside and reverse it again.
        if (x < left) {
            CommonUtiles::playBtnClkSound(15);
            x = left;
            m_celebration.successBallVX[s] = -m_celebration.successBallVX[s];
        } else if (x > right) {
            CommonUtiles::playBtnClkSound(15);
            x = right;
            m_celebration.successBallVX[s] = -m_celebration.successBallVX[s];
        }
        ball->setPosition(x, y);
        // Landed once below the launch height. The ball is removed here and later frames skip its
        // missing tag.
        if (y < m_field.currentBallPos.y) {
            ongameSuccessOneBallMoveBezierEnd(ball);
            continue;
        }
        anyLeft = true;
    }
    // The result waits for the board's last ball and for the last shower, so it opens once.
    if (!anyLeft) {
        // Must come before startFinalShower, which schedules a timer of the same name. If the
        // board is still popping, neither branch runs and the pop timer launches the final shower.
        unschedule(kSuccessFlightTimer);
        if (m_celebration.finalShower) {
            resultStep();
        } else if (m_celebration.poppingDone) {
            startFinalShower();
        }
    }
}

void BubbleGame::resultStep() {
    if (m_celebration.resultShown) {
        return;
    }
    m_celebration.resultShown = true;
    // The challenge ends as the other mini-games do: their level-complete popup, with the score, replay and menu.
    if (!m_mode.playsMapLevel) {
        m_shopButton->setOpacity(150);
        if (m_panel != nullptr) {
            m_panel->Set_btn_position(2);
        }
        return;
    }
    for (int j = 0; j < 3; ++j) {
        // The extra second applies when the level just won unlocks a character and is also the
        // furthest one completed. Replaying an older unlock level goes straight to the result.
        if (characterUnlockLevel[j] == m_play.currentLevel && m_play.currentLevel == m_play.completeLevel) {
            scheduleOnce([this](float) { onShowNewCharacterEnd(); }, 1.0f, "showNewCharacterUnlock");
            return;
        }
    }
    onShowNewCharacterEnd();
}

void BubbleGame::onShowNewCharacterEnd() {
    if (m_panel != nullptr) {
        m_panel->Set_btn_position(2);
    }
    m_shopButton->setOpacity(150);
    // The next level is stored but m_play.currentLevel stays as it is, so the star key and the
    // level 10 test below still refer to the level just won.
    saveKeyValue("int", kCurrentLevelKey, m_play.currentLevel + 1, false, 0.0);
    // Without a panel to read from, two stars are stored.
    const int stars = m_panel != nullptr ? m_panel->Popup_Star_Count : 2;
    saveKeyValue("int", storedKey(kBubbleShooterStarKey, m_play.currentLevel), stars, false, 0.0);
    // Winning level 10 opens the bubble challenge; winning it again writes the same flag.
    if (m_play.currentLevel == 10) {
        saveKeyValue("bool", miniGameOpenKey(kBubbleChallengeMiniGame), 0, true, 0.0);
    }
}
