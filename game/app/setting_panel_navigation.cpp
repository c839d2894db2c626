// Where the panel's buttons and the back key lead. One lock serves them all: while its delay runs, every navigation
// is refused without a sound, so two quick taps make one scene.
#include "engine/core/CallFunc.h"
#include "engine/core/DelayTime.h"
#include "engine/core/Director.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"
#include "engine/fx/TransitionFade.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/Globals.h"
#include "game/app/LevelPopupRules.h"
#include "game/app/PerPlayReset.h"
#include "game/app/Routes.h"
#include "game/app/setting_panel.h"

namespace {

// Locks in seconds. Each one outlasts what it covers: leaving for home fades for 0.2 s under a 5 s
// lock, so a second tap during the fade is refused.
constexpr float kHomeLock = 5.0f;
constexpr float kReplayLock = 5.0f;
constexpr float kNextLock = 2.0f;
constexpr float kMenuLock = 1.0f;
constexpr float kLevelScreenLock = 3.0f;

constexpr float kSceneFade = 0.2f;
constexpr float kLevelScreenFade = 0.1f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

// The lock is a node that runs a plain delay: a running action means it is taken, and it frees
// itself when the delay ends. A caller that gets false must return before changing anything,
// because another navigation is under way.
bool setting_panel::takeNavigationLock(float seconds) {
    if (m_navigationLock->getNumberOfRunningActions() > 0) {
        return false;
    }
    m_navigationLock->runAction(eng::DelayTime::create(seconds));
    return true;
}

void setting_panel::replaceScene(eng::Scene* scene, float fadeSeconds) {
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(fadeSeconds, scene));
}

void setting_panel::home_action() {
    if (!takeNavigationLock(kHomeLock)) {
        return;
    }
    replaceScene(homeScene(), kSceneFade);
}

void setting_panel::replay_action() {
    if (!takeNavigationLock(kReplayLock)) {
        return;
    }
    close_action();
    // The level map's per-play reset, but the block puzzle's story step goes on.
    resetPerPlayGlobals(StoryStep::Keep);
    // Without a scene for this level kind the player stays here, and the lock still runs out its 5
    // s.
    if (eng::Scene* scene = levelKindScene(which_level)) {
        replaceScene(scene, kSceneFade);
    }
}

void setting_panel::next_action() {
    if (!takeNavigationLock(kNextLock)) {
        return;
    }
    // The level kind moves on before the scene is chosen, since levelKindScene picks the scene
    // from it.
    which_level = nextLevelKind(which_level);
    if (eng::Scene* scene = levelKindScene(which_level)) {
        replaceScene(scene, kSceneFade);
    }
}

// The popup closes at once, then the menu button shrinks to 0.9 and grows back, and only after
// those 0.2 s does the exit popup open. The 1 s lock covers the whole press, so a second tap
// cannot queue another exit popup.
void setting_panel::Level_Popup_Button_Action() {
    if (!takeNavigationLock(kMenuLock)) {
        return;
    }
    close_action();
    eng::MenuItemImage* menu = m_popup.buttons[static_cast<size_t>(indexOf(PopupButton::Menu))];
    menu->runAction(eng::Sequence::create(eng::ScaleTo::create(kPressSeconds, 0.9f),
                                          eng::ScaleTo::create(kPressSeconds, 1.0f),
                                          eng::CallFunc::create([this] { ShowExitPopup(); })));
}

// Leads to the level screen that belongs to the current kind, with a fade half as long as that of
// the other routes.
void setting_panel::replace_level() {
    if (!takeNavigationLock(kLevelScreenLock)) {
        return;
    }
    replaceScene(levelScreenScene(which_level), kLevelScreenFade);
}
