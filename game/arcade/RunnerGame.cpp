/*
 * Plays one runner scene, steered by the RunnerTable given at construction. The pony's tag says
 * what a tap does (ignored, start or jump) and m_jumpCounter which jump it is. Tap_ACTION turns
 * the frame update on; a hit or the level's end turns it off. An update moves bar, tiles and
 * obstacles first, then tests for a hit, and last for a full bar. The restart and the closing of
 * the jump window are delayed steps under schedule keys, so that whatever overtakes them can
 * cancel them.
 */
#include "game/arcade/RunnerGame.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Effects.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/setting_panel.h"
#include "game/arcade/ArcadeCommon.h"

namespace {

constexpr int kLevelCompleteMode = 2;
constexpr int kLevelFailedMode = 3;

// Scene layer z orders.
constexpr int kSkyZ = 0;
constexpr int kTrackZ = 1;
constexpr int kObstacleZ = 2;
constexpr int kPonyZ = 3;
constexpr int kCompleteBurstZ = 5;
// On a tile: the rainbow behind it, coins and heart in front.
constexpr int kRainbowZ = -1;
constexpr int kTileChildZ = 2;

const eng::Vec2 kSkyPosition{512.0f, 635.0f};
const eng::Vec2 kScreenCentre{512.0f, 384.0f};
constexpr float kTileY = 340.0f;
constexpr float kObstacleY = 270.0f;

constexpr float kCloudY = 700.0f;
constexpr float kCloudEndX = 1500.0f;
constexpr float kCloudStartStep = -200.0f;  // cloud k starts at k times this
constexpr float kCloudSecondsStep = 25.0f;  // cloud k crosses in k times this

constexpr float kRainbowY = 530.0f;
constexpr float kRainbowRotation = -130.0f;
constexpr float kRainbowHoldSeconds = 1.0f;

constexpr float kCoinScale = 0.85f;
constexpr float kCoinSpinSeconds = 2.0f;

const eng::Vec2 kPonyStart{-50.0f, 235.0f};
const eng::Vec2 kPonyGround{200.0f, 235.0f};
constexpr float kPonyScale = 0.3f;  // mirrored on x: the pony faces right
// The pony's pick-up box: from the left edge and the vertical middle of its box.
const eng::Size kPickUpSize{70.0f, 50.0f};

const eng::Vec2 kFirstJump{55.0f, 0.0f};
// A single tap clears an obstacle (70 high) for most of the jump, so that a tap early or late within a child's
// reaction time still carries the pony over; the second tap in the window still jumps higher.
constexpr float kFirstJumpHeight = 150.0f;
constexpr float kSecondJumpHeight = 230.0f;
constexpr float kJumpSeconds = 1.0f;
constexpr float kLandingSeconds = 0.1f;

// Five blinks of 0.1 s down and 0.1 s up take 1.0 s, so they end at full opacity before the
// restart at 1.2 s (kRestartSeconds).
constexpr int kBlinks = 5;
constexpr float kBlinkHalfSeconds = 0.1f;
constexpr uint8_t kBlinkOpacity = 50;

const char* const kHitSound = "scale_down.mp3";
const char* const kTapActionKey = "Tap_ACTION";
const char* const kTouchVariableKey = "Touch_Variable";
const char* const kEndFunctionKey = "End_Function";

size_t index(int k) {
    return static_cast<size_t>(k - 1);
}

}  // namespace

// The table is kept by reference, so it must outlive the scene; raceTable and jumpTable return
// constants that last as long as the program.
RunnerGame::RunnerGame(const RunnerTable& table) : Screen_Template({}), m_table(table) {}

// ---- build ----

void RunnerGame::buildContent() {
    m_jumpCounter = kJumpWindowClosed;
    m_speed = kRunnerSpeed;

    m_panel = addArcadePanel(this, runnerUnlockKey(m_table));
    setSceneGlobal(*m_table.panelGlobal, m_panel);

    auto* sky = eng::Sprite::create("RV_Sky.png");
    sky->setPosition(kSkyPosition);
    addChild(sky, kSkyZ);
    Particle_Use(this, "SkyParticle.plist", 0.0f, kScreenCentre, kSkyZ, 5);

    buildTrack();
    buildProgress();
    buildPony();
    *m_table.collisionGlobal = PixelCollision::getInstance();
}

void RunnerGame::buildTrack() {
    for (int k = 1; k <= kRunnerObstacles; ++k) {
        const float fk = static_cast<float>(k);
        if (k <= kRunnerTiles) {
            auto* tile = eng::Sprite::create(k % 2 == 1 ? "RV_Bg_1.png" : "RV_Bg_2.png");
            tile->setPosition(kArcadeTileWidth * fk - kArcadeTileWidth / 2.0f - i5Width, kTileY);
            addChild(tile, kTrackZ);
            m_tiles[index(k)] = tile;
        }
        if (k <= 2) {
            auto* cloud = eng::Sprite::create(k == 1 ? "RV_Cloud_1.png" : "RV_Cloud_2.png");
            cloud->setPosition(kCloudStartStep * fk, kCloudY);
            addChild(cloud, kTrackZ);
            // Place puts the cloud back at its start for each round. Cloud 1 covers 1700 points in
            // 25 s (68 a second), cloud 2 covers 1900 in 50 s (38 a second), so the two drift at
            // different speeds.
            cloud->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::Place::create({kCloudStartStep * fk, kCloudY}),
                                      eng::MoveTo::create(kCloudSecondsStep * fk, {kCloudEndX, kCloudY}))));
        }
        if (k == 2 || k == 4) {
            eng::Sprite* tile = m_tiles[index(k)];
            addRainbowSweep(tile, "MM_RainBow.png", {tile->getContentSize().width / 2.0f, kRainbowY}, kRainbowRotation,
                            kRainbowHoldSeconds, kRainbowZ);
        }
        if (k <= kRunnerTiles) {
            buildTileChildren(m_tiles[index(k)], k);
        }
        auto* obstacle = eng::Sprite::create(runnerObstacleArt(m_table, k));
        // Obstacle 1 waits at x 1024, obstacle 10 at 10240; the first Tap_ACTION pulls them all
        // 100 to the left, so the run begins with obstacle 1 at 924.
        obstacle->setPosition(kRunnerObstacleSpacing * fk, kObstacleY);
        addChild(obstacle, kObstacleZ);
        m_obstacles[index(k)] = obstacle;
    }
}

// All four tiles get the children, but only those of tile 4 in mini-game mode stand on the track;
// the rest are parked. pickUp and recycleTile find them by tag, so the tags must stay 1..6.
void RunnerGame::buildTileChildren(eng::Sprite* tile, int k) {
    const bool onTrack = Yes_Open_MiniGame && k == kRunnerTiles;
    for (int tag = 1; tag <= kRunnerTileChildren; ++tag) {
        eng::Sprite* child = nullptr;
        if (tag == kRunnerHeartTag) {
            child = createArcadeHeart();
        } else {
            child = createArcadeCoin();
            child->setScale(kCoinScale);
            child->runAction(
                eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(kCoinSpinSeconds, -1.0f, 1.0f),
                                                                 eng::ScaleTo::create(kCoinSpinSeconds, 1.0f, 1.0f))));
        }
        child->setTag(tag);
        child->setPosition(onTrack ? eng::Vec2(m_table.coinRowX[index(tag)], kRunnerCoinRowY) : Park_Position);
        tile->addChild(child, kTileChildZ);
    }
}

void RunnerGame::buildProgress() {
    const ArcadeProgress progress = addArcadeProgress(this);
    m_progressBack = progress.back;
    m_progressBar = progress.bar;

    m_progressPony = eng::Sprite::create("Common_Progress_Pony.png");
    m_progressPony->setPosition(kArcadeProgressIconPosition);
    m_progressBack->addChild(m_progressPony, 1);
}

void RunnerGame::buildPony() {
    m_pony = Pony_Skeleton(Character_Selection);
    m_pony->setPosition(kPonyStart);
    m_pony->setScale(-kPonyScale, kPonyScale);
    m_pony->setAnimation(0, "Walk_2", true);
    addChild(m_pony, kPonyZ);
    Hide_Character_Slot();
    // Taps are ignored during the 3 s walk-in; otherwise a tap could start the run while the pony
    // is still short of its ground spot.
    m_pony->setTag(kPonyTapsIgnored);
    m_pony->runAction(
        eng::Sequence::create(eng::MoveTo::create(kWalkInSeconds, kPonyGround), eng::CallFunc::create([this] {
                                  m_jumpCounter = 0;
                                  m_pony->setTag(kPonyWaiting);
                                  m_pony->setAnimation(0, "Idle", true);
                              })));
}

void RunnerGame::Hide_Character_Slot() {
    ::Hide_Character_Slot(m_pony, Hide_Profile::Runner_Profile);
}

// ---- taps and jumps ----

bool RunnerGame::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    switch (runnerTap(m_pony->getTag(), m_jumpCounter)) {
        case RunnerTap::Start:
            Tap_ACTION();
            break;
        case RunnerTap::FirstJump:
            firstJump();
            break;
        case RunnerTap::SecondJump:
            secondJump();
            break;
        case RunnerTap::Nothing:
            break;
    }
    return true;
}

// Starts the jump and the 0.2 s window together. A second tap in time leads to secondJump;
// otherwise Touch_Variable closes the window and the counter keeps further taps out until the
// landing.
void RunnerGame::firstJump() {
    unschedule(kTouchVariableKey);
    scheduleOnce([this](float) { Touch_Variable(); }, kJumpWindowSeconds, kTouchVariableKey);
    m_pony->setAnimation(0, "Run_Jump_1", false);
    m_pony->addAnimation(0, "Run_Jump_2", true);
    m_pony->stopAllActions();
    m_pony->runAction(eng::Sequence::create(eng::JumpBy::create(kJumpSeconds, kFirstJump, kFirstJumpHeight, 1),
                                            eng::CallFunc::create([this] { Reset_Variable(); })));
}

// Replaces the running jump by a higher one from the present height. JumpBy without an offset ends
// where it began: after a second tap 50 above the ground the pony peaks at 280 and ends at 50, and
// Reset_Variable brings it down from there. The counter stays at 2 or more till then, so a third
// tap does nothing.
void RunnerGame::secondJump() {
    unschedule(kTouchVariableKey);
    m_pony->stopAllActions();
    m_pony->runAction(eng::Sequence::create(eng::JumpBy::create(kJumpSeconds, eng::Vec2::ZERO, kSecondJumpHeight, 1),
                                            eng::CallFunc::create([this] { Reset_Variable(); })));
}

void RunnerGame::Touch_Variable() {
    m_jumpCounter = kJumpWindowClosed;
}

// The counter goes back to 0 only when the 0.1 s move is over, so taps during the landing after a
// jump have no effect. Tap_ACTION uses the same move to bring down a pony that was hit in mid-air,
// as the hit stops its jump where it is.
void RunnerGame::Reset_Variable() {
    m_pony->clearTracks();
    m_pony->setAnimation(0, "Run_Jump_3", false);
    m_pony->runAction(
        eng::Sequence::create(eng::MoveTo::create(kLandingSeconds, kPonyGround), eng::CallFunc::create([this] {
                                  m_jumpCounter = 0;
                                  m_pony->setAnimation(0, "Run", true);
                              })));
}

void RunnerGame::Tap_ACTION() {
    for (eng::Sprite* obstacle : m_obstacles) {
        obstacle->setPositionX(obstacle->getPositionX() - kRunnerObstacleShiftAtStart);
    }
    scheduleUpdate();
    m_pony->setTag(kPonyRunning);
    m_pony->clearTracks();
    m_pony->setAnimation(0, "Run", true);
    unschedule(kTouchVariableKey);
    Reset_Variable();
}

bool RunnerGame::isRunning() const {
    return m_pony->getTag() == kPonyRunning;
}

// ---- frame update ----

void RunnerGame::update(float) {
    m_progressBar->setPercentage(m_progressBar->getPercentage() + kRunnerBarPerFrame);
    m_progressPony->setPositionX(m_progressPony->getPositionX() + kRunnerIconPerFrame);
    for (int k = 1; k <= kRunnerObstacles; ++k) {
        if (k <= kRunnerTiles) {
            moveTile(k);
        }
        moveObstacle(k);
    }
    if (checkHits()) {
        return;
    }
    if (!Yes_Open_MiniGame && arcadeLevelDone(m_progressBar->getPercentage())) {
        levelEnd();
    }
}

void RunnerGame::moveTile(int k) {
    eng::Sprite* tile = m_tiles[index(k)];
    tile->setPositionX(tile->getPositionX() - m_speed);
    pickUp(tile);
    if (arcadeTileOffScreen(tile->getPositionX(), i5Width)) {
        recycleTile(k);
    }
}

void RunnerGame::pickUp(eng::Sprite* tile) {
    const eng::Rect ponyBox = m_pony->getBoundingBox();
    const eng::Rect ponyPickUpBox(ponyBox.getMinX(), ponyBox.getMidY(), kPickUpSize.width, kPickUpSize.height);
    for (int tag = 1; tag <= kRunnerTileChildren; ++tag) {
        eng::Node* child = tile->getChildByTag(tag);
        if (child == nullptr || !canPickUp(*child) || !itemBoxInLayer(*this, *child).intersectsRect(ponyPickUpBox)) {
            continue;
        }
        if (collectItem(*m_panel, *child)) {
            auto* sparkle = eng::ParticleSystemQuad::create("RV_Coin_Collect.plist");
            // A burst per coin for as long as the run lasts: each one goes once it has played.
            sparkle->setAutoRemoveOnFinish(true);
            sparkle->setPosition(child->getPosition());
            tile->addChild(sparkle, kTileChildZ);
        }
    }
}

void RunnerGame::recycleTile(int k) {
    eng::Sprite* tile = m_tiles[index(k)];
    for (int tag = 1; tag <= kRunnerTileChildren; ++tag) {
        if (eng::Node* child = tile->getChildByTag(tag)) {
            child->setVisible(true);
            if (tag == kRunnerHeartTag) {
                child->setOpacity(0);
            }
        }
    }
    // Tile 1 follows tile 4, which has not moved yet in this frame, while the predecessors of
    // tiles 2 to 4 already have. Another loop order in update would change the gaps by one step.
    const eng::Sprite* preceding = m_tiles[index(k == 1 ? kRunnerTiles : k - 1)];
    tile->setPositionX(arcadeTileRecycleX(k, preceding->getPositionX(), m_speed, i5Width));
    // k == 1 is tested first, so the counter moves once per lap. Tile 4 is then third in line
    // behind tiles 2 and 3, and a heart shown now stays until it is collected or tile 4's own
    // recycle clears it.
    if (k == 1 && runnerHeartLap(m_lapCounter)) {
        if (eng::Node* heart = m_tiles[index(kRunnerTiles)]->getChildByTag(kRunnerHeartTag)) {
            heart->setOpacity(static_cast<uint8_t>(arcadeHeartOpacity(total_life)));
        }
    }
}

// The step comes after the recycle, so an obstacle taken round moves in the same frame too:
// obstacle 5 is put 1024 past obstacle 4, which has already moved, and ends the frame 1014 past
// it.
void RunnerGame::moveObstacle(int k) {
    eng::Sprite* obstacle = m_obstacles[index(k)];
    if (arcadeObstacleOffScreen(obstacle->getPositionX(), i5Width)) {
        obstacle->setTag(kRunnerLiveTag);
        const eng::Sprite* preceding = m_obstacles[index(k == 1 ? kRunnerObstacles : k - 1)];
        obstacle->setPositionX(runnerObstacleRecycleX(k, preceding->getPositionX(), i5Width));
        // An obstacle counts as passed when it leaves the screen, not when the pony clears it. In
        // the race it adds 1 % and 3.63 points of icon, in the jump nothing.
        m_progressBar->setPercentage(m_progressBar->getPercentage() + m_table.barPerPassedObstacle);
        m_progressPony->setPositionX(m_progressPony->getPositionX() + m_table.iconPerPassedObstacle);
    }
    obstacle->setPositionX(obstacle->getPositionX() - m_speed);
}

// Handles at most one hit per frame. In mini-game mode the obstacle is tagged as hit and passed
// over until moveObstacle takes it round; without the tag the same obstacle, still near the pony
// after the restart, could cost one life after another.
bool RunnerGame::checkHits() {
    PixelCollision* collision = *m_table.collisionGlobal;
    for (eng::Sprite* obstacle : m_obstacles) {
        if (obstacle->getTag() == kRunnerHitTag || !collision->collidesWithSkeleton(obstacle, m_pony, true)) {
            continue;
        }
        if (!Yes_Open_MiniGame) {
            // The crash ends this frame: a bar that fills on the same frame must not complete the level too.
            End_Function(0, kLevelFailedMode);
            return true;
        }
        obstacle->setTag(kRunnerHitTag);
        m_panel->Progress_Decrese();
        Out_Play_Again();
        if (total_life == 0) {
            // Out_Play_Again has just set the restart timer and the blink; with no lives left both
            // must go, or the run would start again after 1.2 s.
            unschedule(kTapActionKey);
            fall();
        }
        return true;
    }
    return false;
}

// ---- hits and the end ----

void RunnerGame::Out_Play_Again() {
    unscheduleUpdate();
    m_pony->setTag(kPonyTapsIgnored);
    m_pony->clearTracks();
    m_pony->stopAllActions();
    m_pony->runAction(eng::Repeat::create(eng::Sequence::create(eng::FadeTo::create(kBlinkHalfSeconds, kBlinkOpacity),
                                                                eng::FadeTo::create(kBlinkHalfSeconds, 255)),
                                          kBlinks));
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    audio.stopEffect(m_hitSoundId);
    m_hitSoundId = audio.playEffect(kHitSound);
    unschedule(kTapActionKey);
    scheduleOnce([this](float) { Tap_ACTION(); }, kRestartSeconds, kTapActionKey);
}

void RunnerGame::fall() {
    // This ends the blink, which may have left the pony half clear, so the opacity goes back to
    // full. The node itself is not moved; the skeleton's animations play the fall, the second
    // looping after the first.
    m_pony->stopAllActions();
    m_pony->setOpacity(255);
    m_pony->clearTracks();
    m_pony->setAnimation(0, "Fall_Dowan_1", false);
    m_pony->addAnimation(0, "Fall_Dowan_2", true);
}

void RunnerGame::End_Function(int, int mode) {
    // Takes the common hit steps, then in level mode cancels the restart and the blink. The popup
    // has its own key, so cancelling the restart leaves it alone.
    Out_Play_Again();
    if (!Yes_Open_MiniGame) {
        unschedule(kTapActionKey);
        fall();
    }
    scheduleOnce([this, mode](float) { m_panel->Set_btn_position(mode); }, kEndPopupSeconds, kEndFunctionKey);
}

// Stops what could still act on the pony: the update, both timers and a jump in progress, whose
// end would call Reset_Variable and put the Run animation over Idle.
void RunnerGame::levelEnd() {
    unscheduleUpdate();
    unschedule(kTapActionKey);
    unschedule(kTouchVariableKey);
    m_pony->stopAllActions();
    m_pony->setTag(kPonyTapsIgnored);
    m_panel->Set_btn_position(kLevelCompleteMode);
    m_pony->clearTracks();
    m_pony->setAnimation(0, "Idle", true);
    Particle_Use(this, "PhaseCompleteParticle.plist", 0.0f, kScreenCentre, kCompleteBurstZ, kCompletionSound);
    eng::Settings& settings = eng::Settings::getInstance();
    settings.setBool(runnerUnlockKey(m_table), true);
    settings.flush();
    eng::log("%s: level complete", m_table.name);
}
