/*
 * Shows the fading logo while the home screen's textures load, then replaces itself with home.
 * Animation, preload and hand-over are started together in buildContent and run on separate
 * timers, tied only by their durations.
 */
#include "game/screens/Splash_Screen.h"

#include "engine/core/DelayTime.h"
#include "engine/core/Director.h"
#include "engine/core/FadeTo.h"
#include "engine/core/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/app/Globals.h"
#include "game/screens/Main_Screen.h"

namespace {

const eng::Vec2 kCentre{512.0f, 384.0f};
// Under the layer's 0.8 squeeze the background still covers the screen width: 0.8 x 1.3 = 1.04.
constexpr float kBackgroundWidening = 1.3f;

}  // namespace

eng::Scene* Splash_Screen::createScene() {
    return Screen_Template::createScene<Splash_Screen>();
}

void Splash_Screen::Replace_Scene() {
    // Home is built as the argument, before the splash is replaced, so it finds the preloaded
    // textures while m_homePictures still holds them.
    eng::Director::getInstance()->replaceScene(Main_Screen::createScene());
}

Splash_Screen::Splash_Screen() : Screen_Template({.keyBackAfterTwoSeconds = false}) {}

void Splash_Screen::buildContent() {
    m_background = eng::Sprite::create("SP_BG.png");
    m_background->setName("SP_BG");
    m_background->setPosition(kCentre);
    addChild(m_background);

    m_logo = eng::Sprite::create("SP_logo.png");
    m_logo->setName("SP_logo");
    m_logo->setPosition(kCentre);
    m_logo->setOpacity(0);
    addChild(m_logo);
    // The three steps take 2 + 2 + 2 = 6 s, which leaves 0.2 s of bare background before the
    // hand-over at 6.2 s. Longer fades need a later hand-over.
    m_logo->runAction(eng::Sequence::create(eng::FadeTo::create(kFadeSeconds, 255),
                                            eng::DelayTime::create(kHoldSeconds),
                                            eng::FadeTo::create(kFadeSeconds, 0)));
    if (isIphon5) {
        m_background->setScaleX(kBackgroundWidening);
    }
    // Not while the splash is being built: its own change would wait for home's pictures.
    scheduleOnce(
        [this](float) {
            eng::TextureCache* cache = eng::TextureCache::getInstance();
            // This assignment replaces the whole list, so it has to come before the premultiplied
            // textures are appended.
            m_homePictures = cache->preload(Main_Screen::getPictureFiles());
            for (auto& texture : cache->preload(Main_Screen::getPremultipliedPictureFiles(), true)) {
                m_homePictures.push_back(std::move(texture));
            }
        },
        0.0f, "Preload_Home");
    scheduleOnce([](float) { Replace_Scene(); }, kHandOverSeconds, "Replace_Scene");
}
