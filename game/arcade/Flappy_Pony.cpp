/*
 * Runs the flying game: the pony stays near the left while tiles and obstacles scroll past, and
 * taps keep it up. buildContent sets up a scene at rest; the first tap schedules update, which
 * moves the scenery, takes pick-ups and tests for a win, then for a crash. A finished lift hands
 * over to End_Function, whose fall another tap can still break. Touches and frames share the
 * pony's tag, which tells whether it waits, runs or ignores taps. A completed fall brings the
 * failed popup; enough progress in story play leads to levelEnd.
 */
#include "game/arcade/Flappy_Pony.h"

#include <random>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/setting_panel.h"
#include "game/arcade/ArcadeCommon.h"

namespace {

constexpr int kLevelCompleteMode = 2;
constexpr int kLevelFailedMode = 3;

// Scene layer z orders.
constexpr int kDayTileZ = 0;
constexpr int kNightTileZ = 1;
constexpr int kObstacleZ = 2;
constexpr int kPonyZ = 2;
constexpr int kCloudZ = 3;
// On a night tile.
constexpr int kTileItemZ = 2;

constexpr float kTileY = 384.0f;

constexpr int kClouds = 2;
constexpr uint8_t kCloudOpacity = 150;
constexpr float kCloudY = 700.0f;
constexpr float kCloudEndX = 1500.0f;
constexpr float kCloudStartStep = -200.0f;  // cloud c starts at c times this
constexpr float kCloudSecondsStep = 25.0f;  // cloud c crosses in c times this
constexpr float kCloudScaleLow = 0.7f;
constexpr float kCloudScaleHigh = 1.0f;

constexpr float kCoinSpinLow = 1.7f;  // seconds of each half of a coin's turn
constexpr float kCoinSpinHigh = 2.0f;

const eng::Vec2 kProgressIconPosition{151.0f, 33.0f};

const eng::Vec2 kPonyStart{95.0f, 380.0f};
constexpr float kPonyScale = 0.26f;  // mirrored on x: the pony faces right

const eng::Vec2 kLift{0.0f, 10.0f};
constexpr float kLiftHeight = 50.0f;
const eng::Vec2 kDropEnd{110.0f, -350.0f};
// The drop starts slowly and gathers speed, as a fall does: a child who taps a moment late still catches the pony.
constexpr float kDropEaseRate = 2.0f;

const char* const kLiftSound = "Jump.mp3";
const char* const kDropSound = "scale_down.mp3";

// Tiles and obstacles count from 1, their arrays from 0. k must be at least 1: 0 would become a
// huge unsigned index.
size_t index(int k) {
    return static_cast<size_t>(k - 1);
}

int randomIn(const FlappyRange& range) {
    return eng::random(range.low, range.high);
}

// Decoration only: the clouds' sizes and the coins' turning speeds come from the system random source.
float systemUniform(float low, float high) {
    static eng::SystemRandom source;
    std::uniform_real_distribution<float> draw(low, high);
    return draw(source);
}

}  // namespace

eng::Scene* Flappy_Pony::createScene() {
    return Screen_Template::createScene<Flappy_Pony>();
}

Flappy_Pony::Flappy_Pony() : Screen_Template({}) {}

// ---- build ----

void Flappy_Pony::buildContent() {
    m_speed = kFlappySpeed;
    // Drawn before the loop, since buildTileItems takes the items' heights from it and
    // Theme_Texture the obstacles' pictures.
    m_theme = eng::random(1, kFlappyThemes);

    m_panel = addArcadePanel(this, flappyUnlockKey());
    setSceneGlobal(FP_setting, m_panel);

    for (int k = 1; k <= kFlappyObstacles; ++k) {
        if (k <= kFlappyTiles) {
            buildGround(k);
        }
        buildObstacle(k);
        // Last in each pass, because it dresses the sprites that the build calls have just stored.
        Theme_Texture(k);
    }
    buildClouds();
    buildPony();
    buildProgress();
    pixColor = PixelCollision::getInstance();
}

void Flappy_Pony::buildGround(int k) {
    const float x = kArcadeTileWidth * static_cast<float>(k) - kArcadeTileWidth / 2.0f - i5Width;
    eng::Sprite* day = eng::Sprite::create();
    day->setPosition(x, kTileY);
    addChild(day, kDayTileZ);
    m_dayTiles[index(k)] = day;

    eng::Sprite* night = eng::Sprite::create();
    night->setPosition(x, kTileY);
    // The night tile lies over its day tile at the same x and is shown or hidden by opacity alone,
    // so the two must move together.
    night->setOpacity(0);
    addChild(night, kNightTileZ);
    m_nightTiles[index(k)] = night;
    buildTileItems(night);
}

void Flappy_Pony::buildTileItems(eng::Sprite* nightTile) {
    for (int tag = 1; tag <= kFlappyTileChildren; ++tag) {
        eng::Sprite* item = nullptr;
        if (tag == kFlappyHeartTag) {
            item = createArcadeHeart();
        } else {
            item = createArcadeCoin();
            // Scaling x from 1 to -1 and back looks like a coin turning. Each half draws its own
            // time, so the coins fall out of step.
            item->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::ScaleTo::create(systemUniform(kCoinSpinLow, kCoinSpinHigh), -1.0f, 1.0f),
                                      eng::ScaleTo::create(systemUniform(kCoinSpinLow, kCoinSpinHigh), 1.0f, 1.0f))));
        }
        item->setTag(tag);
        // The items exist in both modes, so the pick-up and recycle loops need not ask which one
        // runs; the mode decides just where they stand.
        if (Yes_Open_MiniGame) {
            item->setPosition(flappyItemX(tag), static_cast<float>(randomIn(flappyItemY(m_theme))));
        } else {
            item->setPosition(Park_Position);
        }
        nightTile->addChild(item, kTileItemZ);
    }
}

void Flappy_Pony::buildObstacle(int k) {
    eng::Sprite* obstacle = eng::Sprite::create();
    const float x = flappyObstacleStartX(k, randomIn(flappyObstacleStartSpread(k)));
    obstacle->setPosition(x, static_cast<float>(randomIn(flappyObstacleStartY(k))));
    obstacle->setFlippedY(flappyObstacleHangs(k));
    addChild(obstacle, kObstacleZ);
    m_obstacles[index(k)] = obstacle;
}

void Flappy_Pony::Theme_Texture(int k) {
    if (k <= kFlappyTiles) {
        m_dayTiles[index(k)]->setTexture(flappyDayTileArt(k));
        m_nightTiles[index(k)]->setTexture(flappyNightTileArt(k));
    }
    m_obstacles[index(k)]->setTexture(flappyObstacleArt(m_theme, k));
}

void Flappy_Pony::buildClouds() {
    for (int c = 1; c <= kClouds; ++c) {
        const float fc = static_cast<float>(c);
        eng::Sprite* cloud = eng::Sprite::create("FP_Cloud.png");
        cloud->setOpacity(kCloudOpacity);
        cloud->setScale(systemUniform(kCloudScaleLow, kCloudScaleHigh), systemUniform(kCloudScaleLow, kCloudScaleHigh));
        cloud->setPosition(kCloudStartStep * fc, kCloudY);
        addChild(cloud, kCloudZ);
        // Place puts the cloud back before each crossing. Cloud 1 covers 1700 points in 25 seconds
        // and cloud 2 covers 1900 in 50, about 68 and 38 points a second. Being actions, they
        // drift even before the first tap schedules update.
        cloud->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::Place::create({kCloudStartStep * fc, kCloudY}),
                                  eng::MoveTo::create(kCloudSecondsStep * fc, {kCloudEndX, kCloudY}))));
    }
}

void Flappy_Pony::buildPony() {
    m_pony = Pony_Skeleton(Character_Selection);
    m_pony->setPosition(kPonyStart);
    m_pony->setScale(-kPonyScale, kPonyScale);
    m_pony->setAnimation(0, "Flay", true);
    addChild(m_pony, kPonyZ);
    Hide_Character_Slot();
    m_pony->setTag(kPonyWaiting);
}

void Flappy_Pony::Hide_Character_Slot() {
    ::Hide_Character_Slot(m_pony, Hide_Profile::Runner_Profile);
}

void Flappy_Pony::buildProgress() {
    const ArcadeProgress progress = addArcadeProgress(this);
    m_progressBack = progress.back;
    m_progressBar = progress.bar;

    m_progressPony = eng::ProgressTimer::create(eng::Sprite::create("Common_Progress_Pony.png"));
    m_progressPony->setType(eng::ProgressTimer::Type::Bar);
    // Kept at 100 so that the whole icon shows; lift marks progress by moving it.
    m_progressPony->setPercentage(100.0f);
    m_progressPony->setPosition(kProgressIconPosition);
    m_progressBack->addChild(m_progressPony, 1);
}

// ---- taps ----

bool Flappy_Pony::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    // Set when a fall has run to its end, so a tap during the fall still goes on to flappyTap.
    if (m_failed) {
        // The child closed the failed popup: it comes back, so that the play can be replayed or left.
        m_panel->Set_btn_position(kLevelFailedMode);
        return true;
    }
    const FlappyTap tap = flappyTap(m_pony->getTag(), m_pony->getPositionY());
    if (tap.start) {
        // Nothing scrolls until this first tap. The tag changes with it, so later taps don't
        // schedule the update again.
        scheduleUpdate();
        m_pony->setTag(kPonyRunning);
    }
    if (tap.lift) {
        lift();
    }
    return true;
}

void Flappy_Pony::lift() {
    // Cancels a lift or fall in progress together with the callback at its end, so a tap in
    // mid-fall spares the pony the popup.
    m_pony->stopAllActions();
    m_progressBar->setPercentage(m_progressBar->getPercentage() + kFlappyBarPerTap);
    m_progressPony->setPositionX(m_progressPony->getPositionX() + kArcadeIconPerPercent * kFlappyBarPerTap);
    playSound(kLiftSound);
    m_pony->runAction(eng::Sequence::create(eng::JumpBy::create(kLiftSeconds, kLift, kLiftHeight, 1),
                                            eng::CallFunc::create([this] { End_Function(0, 0); })));
}

void Flappy_Pony::playSound(const char* file) {
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    // The last sound is stopped first, so the drop cuts off the lift and quick taps don't pile up.
    audio.stopEffect(m_soundId);
    m_soundId = audio.playEffect(file);
}

bool Flappy_Pony::isScrolling() const {
    return eng::Director::getInstance()->getScheduler()->isUpdateScheduled(this);
}

// ---- frame update ----

void Flappy_Pony::update(float) {
    for (int k = 1; k <= kFlappyObstacles; ++k) {
        if (k <= kFlappyTiles) {
            moveTiles(k);
        }
        moveObstacle(k);
    }
    // The last lift filled the bar before this frame: the level is won even if the pony meets an obstacle now.
    if (!Yes_Open_MiniGame && arcadeLevelDone(m_progressBar->getPercentage())) {
        levelEnd();
        return;
    }
    if (crashed()) {
        unscheduleUpdate();
        m_pony->stopAllActions();
        // Set before the drop begins: unlike a plain fall, the fall after a crash can't be broken
        // by a tap.
        m_pony->setTag(kPonyTapsIgnored);
        End_Function(0, 0);
    }
}

void Flappy_Pony::moveTiles(int k) {
    eng::Sprite* day = m_dayTiles[index(k)];
    eng::Sprite* night = m_nightTiles[index(k)];
    day->setPositionX(day->getPositionX() - m_speed);
    night->setPositionX(night->getPositionX() - m_speed);
    // Tested at the tile's new place, before recycling can carry its items to the far end of the
    // row.
    pickUps(night);
    if (arcadeTileOffScreen(day->getPositionX(), i5Width)) {
        recycleTiles(k);
    }
}

void Flappy_Pony::pickUps(eng::Sprite* nightTile) {
    const eng::Rect ponyBox = m_pony->getBoundingBox();
    for (int tag = 1; tag <= kFlappyTileChildren; ++tag) {
        eng::Node* item = nightTile->getChildByTag(tag);
        // The items are children of the tile, so their boxes are brought into the layer's space,
        // where the pony's box is.
        if (item != nullptr && canPickUp(*item) && itemBoxInLayer(*this, *item).intersectsRect(ponyBox)) {
            collectItem(*m_panel, *item);
        }
    }
}

void Flappy_Pony::recycleTiles(int k) {
    eng::Sprite* night = m_nightTiles[index(k)];
    for (int tag = 1; tag <= kFlappyTileChildren; ++tag) {
        if (eng::Node* item = night->getChildByTag(tag)) {
            // Items taken on the last pass come back for the next one. The heart is blanked here
            // and gets its opacity below, on a day/night lap.
            item->setVisible(true);
            if (tag == kFlappyHeartTag) {
                item->setOpacity(0);
            }
        }
    }
    if (k == 1) {
        ++m_lapCounter;
        // Raised before the new x is worked out. Tile 1 moves first in a frame, so tile 4 has yet
        // to take its step, and that step will use the new speed.
        m_speed = flappySpeedAfterLap(m_speed, Yes_Open_MiniGame,
                                      eng::Settings::getInstance().getBool(flappyUnlockKey(), false));
    }
    const size_t preceding = index(k == 1 ? kFlappyTiles : k - 1);
    m_dayTiles[index(k)]->setPositionX(arcadeTileRecycleX(k, m_dayTiles[preceding]->getPositionX(), m_speed, i5Width));
    night->setPositionX(arcadeTileRecycleX(k, m_nightTiles[preceding]->getPositionX(), m_speed, i5Width));
    if (flappyDayNightLap(m_lapCounter)) {
        if (eng::Node* heart = night->getChildByTag(kFlappyHeartTag)) {
            heart->setOpacity(static_cast<uint8_t>(arcadeHeartOpacity(total_life)));
        }
        turnDayOrNight();
    }
}

void Flappy_Pony::turnDayOrNight() {
    // Counted first, then judged: a count of 2 fades the night tiles in, 3 fades them out. The day
    // tiles stay unchanged underneath.
    ++m_dayNightCounter;
    const uint8_t opacity = flappyIsNight(m_dayNightCounter) ? 255 : 0;
    for (eng::Sprite* night : m_nightTiles) {
        night->runAction(eng::FadeTo::create(kDayNightFadeSeconds, opacity));
    }
}

void Flappy_Pony::moveObstacle(int k) {
    eng::Sprite* obstacle = m_obstacles[index(k)];
    // Wrapping comes before the step, so a wrapped obstacle still moves in this frame. With the
    // preceding one at 900, a gap of 550, i5Width 0 and speed 8, it goes to 1450 and then 1441.
    if (arcadeObstacleOffScreen(obstacle->getPositionX(), i5Width)) {
        const eng::Sprite* preceding = m_obstacles[index(flappyPrecedingObstacle(k))];
        obstacle->setPositionX(
            flappyObstacleRecycleX(preceding->getPositionX(), randomIn(flappyObstacleRecycleGap()), i5Width));
    }
    obstacle->setPositionX(obstacle->getPositionX() - (m_speed + kFlappyObstacleExtra));
}

bool Flappy_Pony::crashed() {
    for (eng::Sprite* obstacle : m_obstacles) {
        if (pixColor->collidesWithSkeleton(obstacle, m_pony, true)) {
            return true;
        }
    }
    return false;
}

// ---- the end ----

void Flappy_Pony::End_Function(int, int) {
    m_pony->stopAllActions();
    playSound(kDropSound);
    m_pony->runAction(eng::Sequence::create(
        eng::EaseIn::create(eng::MoveTo::create(kDropSeconds, kDropEnd), kDropEaseRate), eng::CallFunc::create([this] {
            // Reached just when no tap broke the fall. After a plain lift the tag still says
            // running until here, which is what lets a late tap through; the scroll goes on until
            // here as well.
            m_pony->setTag(kPonyTapsIgnored);
            unscheduleUpdate();
            // Also just short of the end of the bar: a pony that fell always gets the popup to play again.
            m_failed = true;
            m_panel->Set_btn_position(kLevelFailedMode);
        })));
}

void Flappy_Pony::levelEnd() {
    unscheduleUpdate();
    m_pony->stopAllActions();
    m_pony->setTag(kPonyTapsIgnored);
    m_panel->Set_btn_position(kLevelCompleteMode);
    eng::Settings& settings = eng::Settings::getInstance();
    // This is the key recycleTiles reads at each lap of tile 1, so winning the story level turns
    // on the mini-game's speed-up.
    settings.setBool(flappyUnlockKey(), true);
    settings.flush();
    eng::log("Flappy_Pony: level complete");
}
