#include "game/app/GameApplication.h"

#include <memory>
#include <variant>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/FirstRunDefaults.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Pony_Look.h"
#include "game/app/Routes.h"

namespace {

std::unique_ptr<GameApplication> s_installed;

constexpr float kFrameInterval = 1.0f / 60.0f;
// Layout references: scale factors are measured against a 650 x 480 screen.
constexpr float kReferenceWidth = 650.0f;
constexpr float kReferenceHeight = 480.0f;
constexpr float kWideScreenMargin = 130.0f;
void setLayoutGlobals(const eng::Director& director) {
    winSize = director.getWinSize();
    fScaleX = winSize.width / kReferenceWidth;
    fScaleY = winSize.height / kReferenceHeight;
    fScaleN = fScaleX > fScaleY ? fScaleY : fScaleX;
    // Art is drawn for the design size, so a point is one pixel of the art whatever the screen.
    fScaleRetina = director.getContentScaleFactor();
}

}  // namespace

GameApplication& GameApplication::installNew() {
    s_installed = std::make_unique<GameApplication>();
    return *s_installed;
}

GameApplication* GameApplication::getInstalled() {
    return s_installed.get();
}

eng::GlContextAttributes GameApplication::getGlContextAttributes() const {
    eng::GlContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.multisamples = 0;
    return attributes;
}

// The platform has made the window and its GL surface before this runs, the engine shows no statistics, and the
// design size of 1024 x 768 is always stretched over the whole window, each axis on its own.
bool GameApplication::applicationDidFinishLaunching() {
    resetGameGlobals();
    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);
    Default_Look();

    eng::Settings& store = eng::Settings::getInstance();
    if (firstRunProgressNeeded(store)) {
        writeFirstRunProgress(store);
    }

    setLayoutGlobals(*director);
    AdNetworkBridge::Show_Banner_Bottom();
    // Every screen is laid out for the wide-screen squeeze, whatever the frame size.
    isIphon5 = true;
    i5Width = kWideScreenMargin;

    startBackgroundMusic();

    director->runWithScene(launchScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
}

// Two flushes in all (a flush is two fsyncs): the progress, then the done flag on its own, so that a run cut off
// before the second leaves the flag unset and the next launch writes everything again.
void GameApplication::writeFirstRunProgress(eng::Settings& store) {
    for (const FirstRunDefault& entry : firstRunDefaults()) {
        if (const bool* flag = std::get_if<bool>(&entry.value)) {
            store.setBool(entry.key, *flag);
        } else {
            store.setInt(entry.key, std::get<int>(entry.value));
        }
        if (entry.logReadBack) {
            eng::log("%s -> %d", entry.key.c_str(), store.getBool(entry.key) ? 1 : 0);
        }
    }
    store.flush();
    store.setBool(kFirstRunDoneKey, true);
    store.flush();
}
