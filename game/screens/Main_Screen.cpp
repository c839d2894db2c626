#include "game/screens/Main_Screen.h"

#include <cstdio>
#include <random>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/fx/TransitionFade.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/BridgeClass.h"
#include "game/app/Effects.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/More_Game.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/SoundAction.h"
#include "game/app/StoredKeys.h"
#include "game/screens/DailyChallenge.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/SpinWheel.h"

namespace {

constexpr int kMoreGamesZ = 300;
constexpr int kSpinWheelZ = 200;
constexpr int kLoginRewardZ = 10;
constexpr int kSpinButtonZ = 10;
constexpr int kPlayParticleZ = 2;
// Particle_Use's sound number for a silent burst.
constexpr int kSilent = 5;

constexpr float kEntryEffectDelay = 1.0f;
constexpr float kFirstWheelDelay = 1.5f;
constexpr float kBackKeyGuardSeconds = 1.0f;
constexpr float kSpinButtonGuardSeconds = 1.0f;
constexpr float kPlayFadeSeconds = 1.0f;

// Both ponies are made at this scale; the first then takes its own, mirrored and larger.
constexpr float kPonyScale = 0.3f;

void playEffect(const char* file) {
    eng::AudioEngine::getInstance().playEffect(file);
}

// Grows from nothing with a bounce while its sound plays; the button counts as busy until the sound's step ends.
eng::FiniteTimeAction* popIn(const char* sound, float soundSeconds) {
    return eng::Spawn::create(eng::EaseBounceOut::create(eng::ScaleTo::create(0.2f, 1.0f)),
                              SoundAction::create(sound, soundSeconds));
}

}  // namespace

eng::Scene* Main_Screen::createScene() {
    return Screen_Template::createScene<Main_Screen>();
}

const std::vector<std::string>& Main_Screen::getPictureFiles() {
    static const std::vector<std::string> files{
        // The sheets: the landscape's, the shared buttons', the login reward's.
        "home_atlas.png", "common_buttons.png", "daily_reward_atlas.png", "MS_Rainbow.png", "MS_Tree.png",
        "particle_sparkle.png", "particle_leaf.png",
        // The login reward's popup, on the days it shows.
        "Daily_Reward_Panel_popup.png", "particle_star.png",
        // The more-games layer and the launch promotion.
        "MA_BG.jpg", "MP_moreLabel.png", "MA_close.png", "MA_Banner_1.png", "MA_play.png", "MA_Banner_2.png",
        "MA_Banner_3.png", "MP_FullAds_BG_1.png", "MP_FullAds_downlaod_1.png", "Transparent_Bg.png",
        // The spin wheel and its video offer.
        "SpinLadu.png", "SpinView_arrow.png", "SpinView_SpinBack.png", "SpinView_SpinLbl.png", "VideoAds_Icon.png",
        "VideoAds_Close.png", "VideoAds_Panel.png", "VideoAds_Button.png", "SpiningWheel.png", "Spin_Ladoo.png"};
    return files;
}

const std::vector<std::string>& Main_Screen::getPremultipliedPictureFiles() {
    static const std::vector<std::string> files{"Character_Anim_1.png",       "Character_Anim_2.png",
                                                "Character_Anim_Parts.png",   "Character_Anim_Parts_2.png",
                                                "Character_Anim_Parts_3.png", "Tumbleberry_Tital.png"};
    return files;
}

Main_Screen::Main_Screen() : Screen_Template({}) {}

void Main_Screen::buildContent() {
    // The landscape's own sheet, and the shared one of the sky clouds and round buttons.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("home_atlas.plist");
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common_buttons.plist");
    Default_Look();
    buildPopups();
    buildLandscape();
    buildButtons();
    applyLaunchPromotion();
    scheduleOnce([this](float) { Entry_Effect(); }, kEntryEffectDelay, "Entry_Effect");
    // The wheel above the login reward dims the screen for both: the reward's own dimmer rests meanwhile.
    schedule([this](float) { m_dailyReward->setDimmerShown(!m_spinWheel->isBackdropShown()); }, "One_Dimmer");
}

void Main_Screen::buildPopups() {
    m_moreGame = eng::create<More_Game>();
    More_Call = m_moreGame;
    addChild(m_moreGame, kMoreGamesZ);

    m_spinWheel = eng::create<SpinWheel>();
    slot = m_spinWheel;
    addChild(m_spinWheel, kSpinWheelZ);
    // The wheel slides in by itself once per run, on the first entry.
    if (!isSpinShowFirstTime) {
        isSpinShowFirstTime = true;
        isSpinWheelShow = true;
        runAction(eng::Sequence::create(eng::DelayTime::create(kFirstWheelDelay),
                                        eng::CallFunc::create([this] { m_spinWheel->showSpinWheel(); })));
    }

    // It decides by itself whether its popup shows today.
    m_dailyReward = eng::create<DailyChallenge>();
    DC = m_dailyReward;
    addChild(m_dailyReward, kLoginRewardZ);
}

eng::Sprite* Main_Screen::addSprite(const char* file, const eng::Vec2& position, int z) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(position);
    addChild(sprite, z);
    return sprite;
}

// In draw order: every item is at z 0, so later ones draw over earlier ones.
void Main_Screen::buildLandscape() {
    addSprite("MS_Sky.png", {512, 384});

    m_lightBeam = addSprite("MS_Light_Effect.png", {-i5Width, 736});
    m_lightBeam->setAnchorPoint({0.0f, 0.5f});
    m_lightBeam->setScaleX(0.0f);

    Particle_Use(this, "SkyParticle.plist", 0.0f, {512, 384}, 0, kSilent);
    buildClouds();
    m_land = addSprite("MS_Land.png", {183, 341});
    buildRainbow();
    m_background = addSprite("MS_BG.png", {512, 384});
    m_background->setName("MS_BG");
    buildCastle();
    buildPonies();
    addSprite("MS_Tree.png", {i5Width + 880, 384});
    Particle_Use(this, "Level_Leaf_Particle.plist", 0.0f, {942, 744}, 0, kSilent);

    eng::SkeletonAnimation* title = eng::SkeletonAnimation::create("Tumbleberry_Tital.json", "Tumbleberry_Tital.atlas");
    title->setPosition(611, 463);
    title->setAnimation(0, "Animation_1", false);
    title->addAnimation(0, "Animation_2", true);
    addChild(title);

    addSprite("MS_Bottom_grass.png", {i5Width + 697, 79});
    addSprite("MS_Front_grass.png", {-i5Width, 84});
}

void Main_Screen::buildClouds() {
    // Each cloud keeps the line it was given at the build, so every pass crosses at the same heights. The points are
    // used as they stand: the clouds start beyond the left edge and leave beyond the right one.
    constexpr int kClouds = 4;
    for (int i = 0; i < kClouds; ++i) {
        eng::Sprite* cloud = eng::Sprite::create();
        char file[32];
        std::snprintf(file, sizeof file, "RV_Cloud_%d.png", i % 2 + 1);
        cloud->setTexture(file);
        const float startY = static_cast<float>(eng::random(450, 700));
        const float endY = static_cast<float>(eng::random(450, 700));
        const eng::Vec2 start(-100.0f * static_cast<float>(i + 1), startY);
        cloud->setPosition(start);
        addChild(cloud);
        cloud->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Place::create(start), eng::MoveTo::create(20.0f * static_cast<float>(i + 1), {1500, endY}))));
    }
}

void Main_Screen::buildRainbow() {
    addRainbowSweep(this, "MS_Rainbow.png", {745, 250}, -110.0f, 5.0f, 0)->setName("MS_Rainbow");
}

void Main_Screen::buildCastle() {
    eng::Sprite* castle = addSprite("MS_Castle.png", {463, 357});
    // Two tints drawn once per build, so the castle flickers between the same two colours.
    eng::SystemRandom system;
    const unsigned a = system(), b = system(), c = system(), d = system(), e = system(), f = system();
    const eng::Color3B first(static_cast<uint8_t>(50 + a % 196), static_cast<uint8_t>(60 + b % 176),
                             static_cast<uint8_t>(70 + c % 186));
    const eng::Color3B second(static_cast<uint8_t>(100 + d % 136), static_cast<uint8_t>(80 + e % 136),
                              static_cast<uint8_t>(90 + f % 136));
    castle->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::TintTo::create(0.2f, first), eng::DelayTime::create(0.2f),
                              eng::TintTo::create(0.2f, second), eng::DelayTime::create(0.2f))));
}

void Main_Screen::buildPonies() {
    for (int n = 0; n < 2; ++n) {
        eng::SkeletonAnimation* pony = Pony_Skeleton(Character_Selection, n + 1);
        pony->setName(n == 0 ? "Pony_1" : "Pony_2");
        pony->setAnimation(0, "Walk_2", true);
        pony->setScale(kPonyScale);
        addChild(pony);
        Hide_Character_Slot(pony);
        m_ponies[static_cast<size_t>(n)] = pony;
    }
    // The first pony walks in from the left, mirrored so that it faces the way it walks.
    m_ponies[0]->setPosition(-150.0f - i5Width, 90.0f);
    m_ponies[0]->setScale(-0.5f, 0.5f);
    m_ponies[1]->setPosition(i5Width + 1000.0f, 90.0f);
}

void Main_Screen::buildButtons() {
    m_playButton = addSprite("MS_Play.png", {503, 189});
    m_playButton->setName("MS_Play");
    m_playButton->setScale(0.0f);
    eng::Sprite* ray = eng::Sprite::create("MS_Ray.png");
    const eng::Size playSize = m_playButton->getContentSize();
    ray->setPosition(playSize.width / 2.0f, playSize.height / 2.0f);
    m_playButton->addChild(ray, -1);
    ray->runAction(eng::RepeatForever::create(eng::RotateBy::create(5.0f, 360.0f)));

    // The right-hand column.
    const eng::Vec2 soundPosition(i5Width + 970, 720);
    const eng::Vec2 ratePosition(i5Width + 970, 640);
    const eng::Vec2 morePosition(i5Width + 970, 560);
    m_soundButton = addSprite(soundSwitchImage(), soundPosition);
    m_soundButton->setName("Sound");
    m_rateButton = addSprite("setting_Share.png", ratePosition);
    m_rateButton->setName("Rate");
    m_moreButton = addSprite("Setting_More.png", morePosition);
    m_moreButton->setName("More");
    for (eng::Sprite* button : {m_soundButton, m_rateButton, m_moreButton}) {
        button->setScale(0.0f);
    }

    // A tab at the left edge: only its right part shows.
    m_spinButton = addSprite("MainSpin_Back_Button.png", {80 - i5Width, 700}, kSpinButtonZ);
    m_spinButton->setName("Spin");
    m_spinButton->setAnchorPoint({1.0f, 0.5f});
    eng::Sprite* wheelIcon = eng::Sprite::create("SpinLadu.png");
    wheelIcon->setPosition(32, 32);
    wheelIcon->setScale(0.11f);
    m_spinButton->addChild(wheelIcon);
    wheelIcon->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 720.0f)));
}

void Main_Screen::applyLaunchPromotion() {
    // The very first entry of the app only remembers that it happened; from then on every third entry of a run
    // shows the promotion.
    eng::Settings& settings = eng::Settings::getInstance();
    if (!settings.getBool(kMoreGamesLaunchKey, false)) {
        settings.setBool(kMoreGamesLaunchKey, true);
        settings.flush();
        return;
    }
    ++_promotionMain;
    if (_promotionMain % 3 == 0) {
        _promotionMain = 0;
        m_moreGame->MP_FullAds();
    }
}

void Main_Screen::Entry_Effect() {
    playEffect("Title_Sound.mp3");

    const eng::Vec2 ponyStops[] = {{195, 70}, {760, 126}};
    for (size_t n = 0; n < m_ponies.size(); ++n) {
        eng::SkeletonAnimation* pony = m_ponies[n];
        pony->runAction(
            eng::Sequence::create(eng::MoveTo::create(2.0f, ponyStops[n]), eng::CallFunc::create([this, pony] {
                                      pony->clearTracks();
                                      Animation_Play(pony);
                                  })));
    }

    m_land->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(5.0f, {-10, 30}), eng::RotateTo::create(5.0f, 5.0f)),
        eng::Spawn::create(eng::MoveBy::create(5.0f, {10, -30}), eng::RotateTo::create(5.0f, -5.0f)))));

    m_playButton->runAction(popIn("Jump.mp3", 0.55f));

    m_lightBeam->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(5.0f, 1.0f), eng::DelayTime::create(5.0f),
                              eng::ScaleTo::create(5.0f, 0.0f, 1.0f), eng::DelayTime::create(5.0f))));

    float delay = 0.1f;
    for (eng::Sprite* button : {m_soundButton, m_rateButton, m_moreButton}) {
        button->runAction(eng::Sequence::create(eng::DelayTime::create(delay), popIn("button_press.mp3", 0.52f)));
        delay += 0.1f;
    }
}

void Main_Screen::Sound_Action() {
    if (const char* image = toggleSoundSwitch()) {
        m_soundButton->setTexture(image);
    }
}

void Main_Screen::Hide_Character_Slot(eng::SkeletonAnimation* skeleton) {
    ::Hide_Character_Slot(skeleton, Hide_Profile::Home_Profile);
}

void Main_Screen::Animation_Play(eng::SkeletonAnimation* skeleton) {
    ::Animation_Play(skeleton);
}

bool Main_Screen::isHit(const eng::Sprite* button, const eng::Vec2& point) const {
    return button->getBoundingBox().containsPoint(point) && button->getNumberOfRunningActions() == 0;
}

bool Main_Screen::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    const eng::Vec2 point = Touch_Point;
    if (isHit(m_spinButton, point)) {
        isSpinWheelShow = true;
        playEffect(kTapSoundFile);
        m_spinButton->runAction(eng::DelayTime::create(kSpinButtonGuardSeconds));
        m_spinWheel->showSpinWheel();
    }
    if (isHit(m_soundButton, point)) {
        playEffect(kTapSoundFile);
        Scale_In_out(m_soundButton, 0.0f, 1);
        Sound_Action();
        return true;
    }
    if (isHit(m_playButton, point)) {
        playEffect("Sparkle.mp3");
        Particle_Use(this, "Play_Particle.plist", 0.0f, m_playButton->getPosition(), kPlayParticleZ, kSilent);
        m_playButton->runAction(eng::Sequence::create(
            eng::ScaleTo::create(0.09f, 0.9f), eng::ScaleTo::create(0.09f, 1.0f), eng::CallFunc::create([] {
                eng::Director::getInstance()->replaceScene(
                    eng::TransitionFade::create(kPlayFadeSeconds, Level_Screen::createScene()));
            })));
        return true;
    }
    if (isHit(m_rateButton, point)) {
        playEffect(kTapSoundFile);
        Scale_In_out(m_rateButton, 0.0f, 1);
        BridgeClass::RateGame();
    } else if (isHit(m_moreButton, point)) {
        playEffect(kTapSoundFile);
        Scale_In_out(m_moreButton, 0.0f, 1);
        m_moreGame->MoreAppOpen();
    }
    return true;
}

void Main_Screen::onKeyReleased(eng::KeyCode, eng::InputEvent*) {
    if (m_background->getNumberOfRunningActions() > 0) {
        return;
    }
    // The more-games layer's own marker, not isPromotionOpen: the promotion does not set the flag.
    if (m_moreGame->getOpenMarker() == More_Game::kOpenMarker) {
        m_moreGame->MoreAppClose();
        return;
    }
    startBackKeyGuard();
    if (isSpinWheelShow) {
        // Does nothing while the wheel spins.
        m_spinWheel->CloseAction();
    } else if (isDaily_Popup) {
        m_dailyReward->ExitPopup();
    } else {
        BridgeClass::exitGame();
    }
}

void Main_Screen::startBackKeyGuard() {
    m_background->runAction(eng::DelayTime::create(kBackKeyGuardSeconds));
}
