// The level popup of the panel (pause, level complete, level failed), the unlock banner and the star display.
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/CallFunc.h"
#include "engine/core/DelayTime.h"
#include "engine/core/MoveTo.h"
#include "engine/core/Random.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"
#include "engine/core/Spawn.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/LevelPopupRules.h"
#include "game/app/ScreenDimmer.h"
#include "game/app/SoundAction.h"
#include "game/app/StoredKeys.h"
#include "game/app/UnlockBannerText.h"
#include "game/app/setting_panel.h"

namespace {

const eng::Vec2 kScreenCentre{512, 384};
// Far below the screen, so that the resting dim covers nothing and takes no touches there.
const eng::Vec2 kDimRest{512, -5000};
constexpr float kDimScale = 7.0f;

// Points on the card (origin at its lower-left corner).
const eng::Vec2 kTitlePoint{320, 472};
// From left to right; slot i holds the back and the fill of star i + 1.
const std::array<eng::Vec2, kStarSlots> kStarSlotPoints{{{202, 339}, {332, 344}, {462, 336}}};
constexpr float kSideStarTilt = 10.0f;
constexpr float kSideStarScale = 0.9f;
constexpr float kCoinFigureSize = 60.0f;

// The banner waits out of view at y 2000, starts each run from 1500, stops at the screen centre
// and leaves downwards to -1500.
const eng::Vec2 kBannerRest{512, 2000};
const eng::Vec2 kBannerAbove{512, 1500};
const eng::Vec2 kBannerGone{512, -1500};
const eng::Vec2 kBannerHeadingPoint{330, 477};
constexpr float kBannerTextSize = 50.0f;
constexpr float kBannerTextWidth = 550.0f;
const eng::Color4B kPanelTextColour{76, 0, 0, 255};
// Together the banner's steps take 0.2 + 0.5 + 5 + 0.5 = 6.2 s, and the level-complete popup opens
// only after them.
constexpr float kBannerWaitSeconds = 0.2f;
constexpr float kBannerSlideSeconds = 0.5f;
constexpr float kBannerShowSeconds = 5.0f;

// Stars start 0.2 s apart and grow for 0.24 s, so each begins just before the last one is full:
// star 1 at 0.2 s, star 2 at 0.4 s, star 3 at 0.6 s, the last full at 0.84 s.
constexpr float kStarStepSeconds = 0.2f;
constexpr float kStarGrowSeconds = 0.24f;
constexpr float kInterstitialDelaySeconds = 1.0f;

const char* kPanelFont = "PoetsenOne_Regular.ttf";

// The piece becomes a child of the card and so moves with it; the caller still has to place it, in
// the card's own coordinates.
eng::Sprite* cardPiece(eng::Node* card, const char* file, int z) {
    eng::Sprite* piece = eng::Sprite::create(file);
    card->addChild(piece, z);
    return piece;
}

eng::Vec2 toVec(const PanelPoint& point) {
    return eng::Vec2(point.x, point.y);
}

}  // namespace

// Names count from 1 while the button array counts from 0: the button at index 0 is
// "Panel_Button_1".
std::string setting_panel::popupButtonName(PopupButton button) {
    return "Panel_Button_" + std::to_string(indexOf(button) + 1);
}

std::string setting_panel::starFillName(int star) {
    return "Panel_Star_" + std::to_string(star);
}

// ---------------------------------------------------------------------------------------------------------------
// Building

void setting_panel::buildLevelPopup() {
    // Without an action it still takes every touch that lands on it, which is the point: it shields the activity.
    eng::MenuItemImage* dim = eng::MenuItemImage::create("Transparent_Bg.png", "Transparent_Bg.png");
    dim->setName(kDimName);
    dim->setScale(kDimScale);
    markAsScreenDimmer(*dim);
    m_popup.dimMenu = eng::Menu::createWithItem(dim);
    m_popup.dimMenu->setPosition(kDimRest);
    addChild(m_popup.dimMenu);

    m_popup.card = eng::Sprite::create("Screen_popup.png");
    m_popup.card->setName(kCardName);
    // The card stays parked until an opening moves it to the screen centre, and the pieces on it
    // need no hiding of their own until then.
    m_popup.card->setPosition(Park_Position);
    addChild(m_popup.card);

    m_popup.title = cardPiece(m_popup.card, "Level_complete_txt.png", 1);
    m_popup.title->setName(kTitleName);
    m_popup.scoreBack = cardPiece(m_popup.card, "Screen_score_back.png", 1);
    m_popup.failedHeart = cardPiece(m_popup.card, "Screen_failed_heart.png", 1);
    m_popup.scoreText = cardPiece(m_popup.card, "Screen_score_txt.png", 1);

    for (size_t i = 0; i < m_popup.starBacks.size(); ++i) {
        eng::Sprite* back = cardPiece(m_popup.card, "Star_back.png", 0);
        back->setPosition(kStarSlotPoints[i]);
        // The fill hangs on its back, so it takes over the slot's place, tilt and scale. At scale
        // 0 the slot looks empty until display_star grows it.
        eng::Sprite* fill = eng::Sprite::create("Star_fill.png");
        fill->setName(starFillName(static_cast<int>(i) + 1));
        fill->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
        fill->setScale(0.0f);
        back->addChild(fill);
        m_popup.starBacks[i] = back;
        m_popup.starFills[i] = fill;
    }
    // The outer two slots tilt opposite ways and are a little smaller; the middle one stays
    // upright at full size.
    m_popup.starBacks[0]->setRotation(-kSideStarTilt);
    m_popup.starBacks[0]->setScale(kSideStarScale);
    m_popup.starBacks[2]->setRotation(kSideStarTilt);
    m_popup.starBacks[2]->setScale(kSideStarScale);

    // The coins at the time the panel was built; every payment (coin_add) brings it up to date.
    const int coins = eng::Settings::getInstance().getInt(kTotalCoinKey, 0);
    m_popup.coinFigure = eng::Label::createWithBMFont("font.fnt", std::to_string(coins), eng::TextHAlignment::Left);
    m_popup.coinFigure->setName(kCoinFigureName);
    m_popup.coinFigure->setBMFontSize(kCoinFigureSize);
    m_popup.card->addChild(m_popup.coinFigure, 1);
}

void setting_panel::buildPopupButtons() {
    // Ties a button to its picture and to the method it calls, so that one loop can build them
    // all.
    struct Entry {
        PopupButton button;
        const char* file;
        void (setting_panel::*action)();
    };
    const Entry entries[kPopupButtonCount] = {
        {PopupButton::Menu, "Setting_Menu.png", &setting_panel::Level_Popup_Button_Action},
        {PopupButton::Play, "Setting_play.png", &setting_panel::play_action},
        {PopupButton::Replay, "Setting_replay.png", &setting_panel::replay_action},
        {PopupButton::Close, "Screen_failed_close1.png", &setting_panel::close_action},
        {PopupButton::Home, "Setting_Home.png", &setting_panel::home_action},
        {PopupButton::Next, "Setting_Next.png", &setting_panel::next_action},
    };
    std::vector<eng::MenuItem*> items;
    for (const Entry& entry : entries) {
        // The method pointer is copied out of the table because the callback runs long after this
        // local table is gone; capturing the entry by reference would leave it dangling.
        const auto action = entry.action;
        eng::MenuItemImage* item =
            eng::MenuItemImage::create(entry.file, entry.file, [this, action](eng::MenuItem*) { (this->*action)(); });
        item->setName(popupButtonName(entry.button));
        item->setPosition(Park_Position);
        // The slot comes from the button's own index and not from its row in the table, so rows
        // can change order without mixing up the buttons.
        m_popup.buttons[static_cast<size_t>(indexOf(entry.button))] = item;
        items.push_back(item);
    }
    m_popup.buttonMenu = eng::Menu::createWithArray(items);
    // The buttons are children of this menu, so the places given to them later count from the
    // screen centre and not from the card's corner.
    m_popup.buttonMenu->setPosition(kScreenCentre);
    addChild(m_popup.buttonMenu, 1);
}

// The banner is a card of its own, apart from the popup's, so it can slide across while the popup
// card is still parked.
void setting_panel::buildUnlockBanner() {
    m_banner.card = eng::Sprite::create("Screen_popup.png");
    m_banner.card->setName(kBannerName);
    m_banner.card->setPosition(kBannerRest);
    addChild(m_banner.card);

    eng::Label* heading = eng::Label::createWithTTF("congratulation", kPanelFont, kBannerTextSize, eng::Size::ZERO,
                                                    eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    heading->setTextColor(kPanelTextColour);
    heading->setPosition(kBannerHeadingPoint);
    m_banner.card->addChild(heading);

    // This text only fills the label for now; minigame_popup_entry puts in the text of the
    // finished level before the banner slides in.
    m_banner.message = eng::Label::createWithTTF(unlockBannerText(2), kPanelFont, kBannerTextSize,
                                                 eng::Size(kBannerTextWidth, 0), eng::TextHAlignment::Center,
                                                 eng::TextVAlignment::Center);
    m_banner.message->setName(kBannerMessageName);
    m_banner.message->setTextColor(kPanelTextColour);
    const eng::Size card = m_banner.card->getContentSize();
    m_banner.message->setPosition(card.width / 2, card.height / 2);
    m_banner.card->addChild(m_banner.message);
}

// ---------------------------------------------------------------------------------------------------------------
// Opening

void setting_panel::Set_btn_position(int popupMode) {
    eng::AudioEngine::getInstance().playEffect(kPopupSoundFile);
    // A closed popup does not restart it: the countdown waits for the activity's next slide-in.
    stopCountdown();

    // Everything goes back to a common start before the mode is looked at: dim and menu to the
    // centre, buttons, heart and stars to their parking place, the score pieces shown. A popup
    // opened over another one thus keeps no heart or stars from it, and each case below sets only
    // what it needs.
    m_popup.dimMenu->setPosition(kScreenCentre);
    m_popup.buttonMenu->setPosition(kScreenCentre);
    for (PopupButton button :
         {PopupButton::Replay, PopupButton::Menu, PopupButton::Next, PopupButton::Play, PopupButton::Home}) {
        m_popup.buttons[static_cast<size_t>(indexOf(button))]->setPosition(Park_Position);
    }
    m_popup.failedHeart->setPosition(Park_Position);
    for (eng::Sprite* back : m_popup.starBacks) back->setPosition(Park_Position);
    m_popup.scoreBack->setPosition(Park_Position);
    // The failed popup hides these three, so they must be shown again here for the next pause or
    // level-complete popup.
    m_popup.scoreBack->setVisible(true);
    m_popup.scoreText->setVisible(true);
    m_popup.coinFigure->setVisible(true);

    // Pause and failed put up their card at once. Level complete may have to show the unlock
    // banner first, so its card is left to open_complete_popup.
    switch (popupMode) {
        case kPausePopup:
            // Set on pausing only; the failed and level-complete popups leave it as it is.
            Resume_Value = true;
            setTitle("Level_pause_txt.png");
            m_popup.card->setPosition(kScreenCentre);
            m_popup.scoreBack->setPosition(330, 260);
            m_popup.scoreText->setPosition(328, 292);
            m_popup.coinFigure->setPosition(322, 226);
            placePopupButtons(kPausePopup);
            break;
        case kLevelFailedPopup:
            // A failed level shows no coins: the score pieces are hidden although they get places
            // below, and the heart takes the middle of the card.
            m_popup.scoreBack->setVisible(false);
            m_popup.scoreText->setVisible(false);
            m_popup.coinFigure->setVisible(false);
            setTitle("Level_failed_txt.png");
            m_popup.card->setPosition(kScreenCentre);
            m_popup.scoreBack->setPosition(330, 220);
            m_popup.failedHeart->setPosition(314, 320);
            m_popup.scoreText->setPosition(328, 250);
            m_popup.coinFigure->setPosition(322, 190);
            placePopupButtons(kLevelFailedPopup);
            break;
        case kLevelCompletePopup: {
            // A failed popup still waiting on its second after the last life went must not cover this one.
            unschedule("LevelFailedPopup");
            // The next house opens now, so that leaving during the banner keeps it.
            const int house = houseOpenedBy(which_level);
            // A house number of 0 means that this level kind opens none, and then the settings are
            // left untouched.
            if (house != 0) {
                eng::Settings& settings = eng::Settings::getInstance();
                openHouse(settings, house);
                settings.flush();
            }
            // A level kind with a banner text shows the banner, whose last step opens the popup;
            // without one the popup opens directly. Either way open_complete_popup, and with it
            // the payment, runs once per opening.
            if (unlockBannerText(which_level) != nullptr) {
                minigame_popup_entry();
            } else {
                open_complete_popup();
            }
            break;
        }
        default:
            break;
    }
}

// Which buttons appear depends on the popup and on the level kind. An entry without a place parks
// its button, so a button left over from another popup goes away. Entry i belongs to button i, so
// popupButtonPlaces must keep the order of indexOf.
void setting_panel::placePopupButtons(int popupMode) {
    const PopupButtonPlaces places = popupButtonPlaces(popupMode, which_level);
    for (size_t i = 0; i < places.size(); ++i) {
        m_popup.buttons[i]->setPosition(places[i] ? toVec(*places[i]) : Park_Position);
    }
}

// One sprite serves all three titles: the picture is swapped and the place on the card stays the
// same.
void setting_panel::setTitle(const char* texture) {
    m_popup.title->setPosition(kTitlePoint);
    m_popup.title->setTexture(texture);
}

// Runs the banner from above the screen to the centre, holds it there and lets it drop out below,
// then hands over to the level-complete popup.
void setting_panel::minigame_popup_entry() {
    if (const char* text = unlockBannerText(which_level)) {
        m_banner.message->setString(text);
    }
    // A banner still on its way is stopped first; otherwise its old sequence would also reach the
    // last step, and the popup would open and pay twice.
    m_banner.card->stopAllActions();
    m_banner.card->setPosition(kBannerAbove);
    m_banner.card->runAction(eng::Sequence::create(
        eng::DelayTime::create(kBannerWaitSeconds), eng::MoveTo::create(kBannerSlideSeconds, kScreenCentre),
        eng::DelayTime::create(kBannerShowSeconds), eng::MoveTo::create(kBannerSlideSeconds, kBannerGone),
        eng::CallFunc::create([this] { open_complete_popup(); })));
}

// Pays the coins, draws the stars and lays out the card, in that order. Each call draws and pays
// anew, so it must run once per finished level.
void setting_panel::open_complete_popup() {
    coin_add(drawLevelCoins(eng::randomEngine()));
    m_popup.card->setPosition(kScreenCentre);
    m_popup.scoreBack->setPosition(330, 220);
    // The count is drawn and kept for every level kind, even where popupDrawsStars says that no
    // stars are to be filled.
    Popup_Star_Count = drawLevelStars(eng::randomEngine());
    if (popupDrawsStars(which_level)) {
        display_star(Popup_Star_Count);
    }
    // The slots can be placed after display_star has started, because the fills move with their
    // backs and the first one waits 0.2 s before it grows.
    for (size_t i = 0; i < m_popup.starBacks.size(); ++i) m_popup.starBacks[i]->setPosition(kStarSlotPoints[i]);
    setTitle("Level_complete_txt.png");
    m_popup.scoreText->setPosition(328, 250);
    m_popup.coinFigure->setPosition(322, 190);
    placePopupButtons(kLevelCompletePopup);

    // Dies with the panel: leaving within the second asks for no interstitial.
    unschedule("ShowStartAD");
    scheduleOnce([this](float) { ShowStartAD(); }, kInterstitialDelaySeconds, "ShowStartAD");
}

void setting_panel::ShowStartAD() {
    AdNetworkBridge::Show_InterstitialAD();
}

// The count is clamped before it is used as an index into the fills. With 2 stars, fills 0 and 1
// grow after 0.2 s and 0.4 s, each with its own coin sound, and the third slot stays as it was.
void setting_panel::display_star(int count) {
    const int stars = clampStarCount(count);
    for (int i = 0; i < stars; ++i) {
        m_popup.starFills[static_cast<size_t>(i)]->runAction(
            eng::Sequence::create(eng::DelayTime::create(kStarStepSeconds * static_cast<float>(i + 1)),
                                  eng::Spawn::create(eng::ScaleTo::create(kStarGrowSeconds, 1.0f),
                                                     SoundAction::create(kCoinSoundFile, kStarGrowSeconds))));
    }
}
