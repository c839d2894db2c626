/*
 * Builds an activity's control layer and runs its settings fan, exit popup, back key and the
 * closing of the level popup. buildContent() reads how_open and i5Width, fixes the fan points and
 * creates the nodes that the handlers later move, scale and enable. Running actions double as
 * state: a busy gear drops taps, a dim menu still playing its sound blocks a second close, and a
 * delay on the lock sprite marks a navigation. The fan's menu button closes the level popup and
 * then opens the exit popup, whose yes button leaves through replace_level().
 */
#include "game/app/setting_panel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/CallFunc.h"
#include "engine/core/Director.h"
#include "engine/core/EaseBackIn.h"
#include "engine/core/EaseBounceOut.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/MoveTo.h"
#include "engine/core/RotateBy.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/BridgeClass.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/More_Game.h"
#include "game/app/PanelHud.h"
#include "game/app/ScreenDimmer.h"
#include "game/app/SettingFanLayout.h"
#include "game/app/SoundAction.h"

namespace {

// The order matters: more games covers the exit popup, which covers the gear. The gear at 100
// stays above its fan at 97 to 99, so a folded fan lies hidden beneath it.
constexpr int kMoreGamesZ = 210000;
constexpr int kExitPopupZ = 200000;
constexpr int kExitButtonZ = 300;
constexpr int kGearZ = 100;
constexpr int kFanMoreGamesZ = 99;
constexpr int kFanMenuZ = 98;
constexpr int kFanSoundZ = 97;
constexpr int kFallingStarZ = 1000;

constexpr float kFanMoveSeconds = 0.5f;
// The gear's menu stays off this long after a tap, so a fan is never tapped while it flies.
constexpr float kGearRestSeconds = 0.6f;
// After a close the gear runs a do-nothing turn this long, and taps on a busy gear are dropped.
constexpr float kGearBusySeconds = 0.7f;
constexpr float kPressSeconds = 0.1f;
constexpr float kExitPopupSeconds = 0.2f;
// The close sound's length; a close while it runs is ignored.
constexpr float kCloseSoundSeconds = 0.89f;
// Added to the x of the popup's card and buttons on closing; a card at x 512 lands at -1488, left
// of the screen.
constexpr float kClosePush = -2000.0f;

const eng::Vec2 kScreenCentre{512, 384};
const eng::Vec2 kDimRest{512, -5000};

Screen_Template::Options panelOptions() {
    Screen_Template::Options options;
    options.squeeze = Screen_Template::Squeeze::None;
    options.topCentreAnchor = false;
    options.viewScale = Screen_Template::ViewScale::None;
    return options;
}

void playTap() {
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
}

// A pressed button dips to 90 % and back.
eng::Sequence* pressPulse() {
    // Takes 0.2 s in all and ends on the absolute scale 1, so overlapping taps cannot leave a
    // button shrunken for good.
    return eng::Sequence::create(eng::ScaleTo::create(kPressSeconds, 0.9f), eng::ScaleTo::create(kPressSeconds, 1.0f));
}

}  // namespace

setting_panel* setting_panel::create() {
    return eng::create<setting_panel>();
}

setting_panel::setting_panel() : Screen_Template(panelOptions()) {}

void setting_panel::buildContent() {
    m_moreGames = eng::create<More_Game>();
    if (m_moreGames != nullptr) {
        addChild(m_moreGames, kMoreGamesZ);
    }
    // The pointer is published even when it is null, so MoreGames() and HideExitPopup() test the
    // global before they use it.
    setSceneGlobal(MoreAppStn_Call, m_moreGames);

    Resume_Value = false;
    if (!isPanelLayout(how_open)) {
        eng::log("setting_panel: how_open %d is no panel layout (0..4); the fan sits at (0, 0)", how_open);
    }
    // The fan points are worked out once here, before buildSettingFan() places its menus on them.
    // A later change of how_open does not move this panel's fan.
    const SettingFanPoints points = settingFanPoints(how_open, i5Width);
    m_fan.points[0] = eng::Vec2(points.gear.x, points.gear.y);
    for (size_t i = 0; i < points.fan.size(); ++i) {
        m_fan.points[i + 1] = eng::Vec2(points.fan[i].x, points.fan[i].y);
    }

    addChild(eng::Sprite::create());
    buildSettingFan();
    buildExitPopup();
    buildLevelPopup();
    buildPopupButtons();
    create_minigame_panal();
    buildUnlockBanner();

    // Has no image and serves to carry an action. It must exist before the first back key, because
    // onKeyReleased() uses it without a null test.
    m_navigationLock = eng::Sprite::create();
    addChild(m_navigationLock);

    // Built quiet and never started.
    eng::ParticleSystemQuad* stars = eng::ParticleSystemQuad::create("fallingstar.plist");
    stars->setPosition(559, 383);
    stars->setScale(Design_Scale);
    stars->stopSystem();
    addChild(stars, kFallingStarZ);
}

// ---------------------------------------------------------------------------------------------------------------
// Settings fan

void setting_panel::buildSettingFan() {
    // Each item gets a menu of its own, so it can fly and be switched off separately. The flight
    // runs on the menu and the press pulse on the item, so stopping one leaves the other alone.
    const auto addAlone = [this](eng::MenuItemImage* item, const char* name, int z) {
        item->setName(name);
        eng::Menu* menu = eng::Menu::createWithItem(item);
        menu->setPosition(m_fan.points[0]);
        addChild(menu, z);
        return menu;
    };
    m_fan.gearItem =
        eng::MenuItemImage::create("Setting_btn.png", "Setting_btn.png", [this](eng::MenuItem*) { settingAction(); });
    m_fan.gearMenu = addAlone(m_fan.gearItem, kGearName, kGearZ);

    m_fan.items[kFanMoreGamesButton] =
        eng::MenuItemImage::create("Setting_More.png", "Setting_More.png", [this](eng::MenuItem*) { MoreGames(); });
    m_fan.menus[kFanMoreGamesButton] = addAlone(m_fan.items[kFanMoreGamesButton], kFanMoreGamesName, kFanMoreGamesZ);

    m_fan.items[kFanMenuButton] =
        eng::MenuItemImage::create("Setting_Menu.png", "Setting_Menu.png", [this](eng::MenuItem*) { level_action(); });
    m_fan.menus[kFanMenuButton] = addAlone(m_fan.items[kFanMenuButton], kFanMenuName, kFanMenuZ);

    // The pressed image stays the one of the build; a switch changes only the normal one.
    const char* soundImage = soundSwitchImage();
    m_fan.items[kFanSoundButton] =
        eng::MenuItemImage::create(soundImage, soundImage, [this](eng::MenuItem*) { soundAction(); });
    m_fan.menus[kFanSoundButton] = addAlone(m_fan.items[kFanSoundButton], kFanSoundName, kFanSoundZ);
    applySoundSwitch(isSoundOn());

    // Hidden under the gear, which draws above them and takes the touches there.
    enableAllButton();
}

void setting_panel::Show_Panal() {
    m_fan.gearItem->setVisible(true);
    for (eng::MenuItemImage* item : m_fan.items) item->setVisible(true);
}

void setting_panel::Hide_Panal() {
    m_fan.gearItem->setVisible(false);
    for (eng::MenuItemImage* item : m_fan.items) item->setVisible(false);
}

void setting_panel::settingAction() {
    // An action on the gear item means it is busy: 0.2 s for the pulse after opening, 0.7 s for
    // the turn after closing.
    if (m_fan.gearItem->getNumberOfRunningActions() > 0) {
        return;
    }
    playTap();
    // Both branches below schedule enable_setting() to undo this after 0.6 s; a path without it
    // would leave the gear dead.
    m_fan.gearMenu->setEnabled(false);
    if (m_fan.open) {
        SettingOFF();
    } else {
        SettingON();
    }
}

void setting_panel::SettingON() {
    m_fan.open = true;
    disbleAllButton();
    // Old actions must go before pulseGear() adds its own, or the stop would cut the new pulse
    // too.
    m_fan.gearItem->stopAllActions();
    pulseGear();
    for (size_t i = 0; i < m_fan.menus.size(); ++i) {
        // Drops a flight still under way, so two moves do not pull at one menu. MoveTo has an
        // absolute target, so the button reaches its point from wherever it was.
        m_fan.menus[i]->stopAllActions();
        m_fan.menus[i]->runAction(
            eng::EaseBounceOut::create(eng::MoveTo::create(kFanMoveSeconds, m_fan.points[i + 1])));
    }
    scheduleOnce([this](float) { enable_setting(); }, kGearRestSeconds, "enable_setting");
    // The flight takes 0.5 s, so the buttons come alive 0.1 s after they land.
    scheduleOnce([this](float) { enableAllButton(); }, kGearRestSeconds, "enableAllButton");
}

void setting_panel::SettingOFF() {
    m_fan.open = false;
    m_fan.gearItem->stopAllActions();
    // The turn by 0 degrees changes nothing on screen but keeps the gear's action count above
    // zero. Its callback switches the fan off again at 0.7 s, in case something enabled it
    // meanwhile, as HideExitPopup() can.
    m_fan.gearItem->runAction(eng::Sequence::create(eng::RotateBy::create(kGearBusySeconds, 0.0f),
                                                    eng::CallFunc::create([this] { disbleAllButton(); })));
    disbleAllButton();
    pulseGear();
    for (eng::Menu* menu : m_fan.menus) {
        menu->stopAllActions();
        // The buttons fold back onto the gear's point and stay disabled there. The next opening
        // schedules their release.
        menu->runAction(eng::EaseBackIn::create(eng::MoveTo::create(kFanMoveSeconds, m_fan.points[0])));
    }
    scheduleOnce([this](float) { enable_setting(); }, kGearRestSeconds, "enable_setting");
}

void setting_panel::pulseGear() {
    m_fan.gearItem->runAction(
        eng::Sequence::create(eng::ScaleTo::create(kPressSeconds, 1.1f), eng::ScaleTo::create(kPressSeconds, 1.0f)));
}

void setting_panel::enable_setting() {
    m_fan.gearMenu->setEnabled(true);
}

void setting_panel::enableAllButton() {
    for (eng::Menu* menu : m_fan.menus) menu->setEnabled(true);
}

void setting_panel::disbleAllButton() {
    for (eng::Menu* menu : m_fan.menus) menu->setEnabled(false);
}

void setting_panel::soundAction() {
    playTap();
    eng::MenuItemImage* item = m_fan.items[kFanSoundButton];
    item->runAction(pressPulse());
    // A null result leaves the current picture in place.
    if (const char* image = toggleSoundSwitch()) {
        item->setNormalImage(eng::Sprite::create(image));
    }
}

void setting_panel::MoreGames() {
    if (MoreAppStn_Call != nullptr) {
        MoreAppStn_Call->MoreAppOpen();
    }
}

void setting_panel::level_action() {
    // Closes the level popup first, so the two popups do not overlap. If the close is ignored
    // because one is already running, the exit popup still opens once the 0.2 s pulse is over.
    close_action();
    m_fan.items[kFanMenuButton]->runAction(
        eng::Sequence::create(pressPulse(), eng::CallFunc::create([this] { ShowExitPopup(); })));
}

// ---------------------------------------------------------------------------------------------------------------
// Exit popup

void setting_panel::buildExitPopup() {
    m_exit.layer = eng::Layer::create();
    m_exit.layer->setName(kExitPopupName);
    // At scale 0 the finished popup is present but unseen; ShowExitPopup() and HideExitPopup()
    // merely scale it between 0 and 1.
    m_exit.layer->setScale(0.0f);
    addChild(m_exit.layer, kExitPopupZ);

    const auto addButton = [this](const char* file, const eng::Vec2& position, int tag) {
        eng::Button* button = eng::Button::create(file);
        button->setPosition(position);
        button->setTag(tag);
        // The buttons share one handler, which tells them apart by tag, so a new button needs a
        // tag of its own and a case in onButtonClick().
        button->addTouchEventListener(
            [this](eng::Ref* sender, eng::Widget::TouchEventType type) { onButtonClick(sender, type); });
        m_exit.layer->addChild(button, kExitButtonZ);
        return button;
    };
    // Big enough to cover the screen, so the activity below gets no touch while the popup shows.
    eng::Button* backdrop = addButton("Transparent_Bg.png", kScreenCentre, kExitBackgroundTag);
    backdrop->setScale(5.0f);
    markAsScreenDimmer(*backdrop);
    addButton("UP_ExitYes.png", eng::Vec2(812, 544), kExitYesTag);
    addButton("UP_ExitNo.png", eng::Vec2(812, 384), kExitNoTag);
    addButton("UP_MoreGamesButon.png", eng::Vec2(30512, 224), kExitMoreGamesTag)->setVisible(false);

    eng::Sprite* text = eng::Sprite::create("Up_TextExitPopup.png");
    text->setPosition(512, 200);
    text->setScale(0.7f * Design_Scale);
    m_exit.layer->addChild(text, kExitButtonZ);
}

void setting_panel::ShowExitPopup() {
    // Set before the popup has grown, so a back key during those 0.2 s already closes it instead
    // of leaving the level.
    isExitPopupVisible = true;
    AdNetworkBridge::Hide_Banner();
    AdNetworkBridge::Show_BoxAD_Landscape_Right();
    // Ends a shrink still running, which would otherwise fight the growth over the same scale.
    m_exit.layer->stopAllActions();
    m_exit.layer->runAction(eng::ScaleTo::create(kExitPopupSeconds, 1.0f));
}

void setting_panel::HideExitPopup() {
    // The promotion lies on top, so it closes first. The early return keeps the exit popup and its
    // flag, and a further call can then close that popup too.
    if (isPromotionOpen) {
        enableAllButton();
        if (MoreAppStn_Call != nullptr) {
            MoreAppStn_Call->MoreAppClose();
        }
        return;
    }
    isExitPopupVisible = false;
    AdNetworkBridge::Show_Banner_Bottom();
    AdNetworkBridge::Hide_BoxAD();
    m_exit.layer->stopAllActions();
    m_exit.layer->runAction(eng::ScaleTo::create(kExitPopupSeconds, 0.0f));
}

void setting_panel::onButtonClick(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // A touch also reports other phases; acting on Ended alone gives one action per tap.
    if (type != eng::Widget::TouchEventType::Ended) {
        return;
    }
    playTap();
    // The cast is unchecked, so the listener may be attached to nodes only.
    m_exit.lastTag = static_cast<eng::Node*>(sender)->getTag();
    switch (m_exit.lastTag) {
        case kExitYesTag:
            // isExitPopupVisible stays true: the next activity's first back key closes a popup that is not there.
            AdNetworkBridge::Show_Banner_Bottom();
            AdNetworkBridge::Hide_BoxAD();
            replace_level();
            break;
        case kExitNoTag:
            HideExitPopup();
            break;
        case kExitMoreGamesTag:
            BridgeClass::MoreGame();
            break;
        // The backdrop's tag ends here: a tap beside the buttons makes the tap sound and the popup
        // stays open.
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Back key

void setting_panel::onKeyReleased(eng::KeyCode, eng::InputEvent*) {
    if (m_backKeyIgnored) {
        return;
    }
    // The exit popup has priority, so with it open one back key closes it and the next one leaves.
    // The key code is not looked at.
    if (isExitPopupVisible) {
        HideExitPopup();
        return;
    }
    // The back key leaves even while a navigation holds the lock.
    m_navigationLock->stopAllActions();
    replace_level();
    Touch_Disable();
}

// ---------------------------------------------------------------------------------------------------------------
// Closing the level popup

void setting_panel::close_action() {
    // Without this test a double tap would shift the card and buttons by 4000 instead of 2000.
    if (m_popup.dimMenu->getNumberOfRunningActions() > 0) {
        return;
    }
    Resume_Value = false;
    playTap();
    // Nothing in the game pauses the engine; this only undoes a pause that someone else made.
    eng::Director::getInstance()->resume();
    // The dim goes at once; its sound marks the close as under way.
    m_popup.dimMenu->setPosition(kDimRest);
    // The action must run on the dim menu itself, since the test at the top counts that node's
    // actions. It lasts 0.89 s and then lets the next close through.
    m_popup.dimMenu->runAction(SoundAction::create(kPopupSoundFile, kCloseSoundSeconds));
    m_popup.card->setPositionX(m_popup.card->getPositionX() + kClosePush);
    m_popup.buttonMenu->setPositionX(m_popup.buttonMenu->getPositionX() + kClosePush);
}

void setting_panel::play_action() {
    close_action();
}
