/*
 * Runs a cake-serving level. A random customer walks in and shows a wished-for cake in a bubble;
 * the player builds it layer by layer from sliding panels, and a delayed check compares it with
 * the wish. A full match brings in a box: one tap boxes the cake, the next hands it over, and the
 * outcome decides what follows. With the mini-game open, turns also race a countdown polled in
 * update(). Much of the state sits on the sprites: names decide matches, opacity marks locks and
 * cake stages, and running actions hold off taps.
 */
#include "game/care/CakeMaking_View.h"

#include <random>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Layer.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/Effects.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/SoundAction.h"
#include "game/app/setting_panel.h"

namespace {

// The settings fan as a row to the left of the gear, top right.
constexpr int kPanelLayout = 3;
constexpr int kSettingPanelZ = 100;
constexpr int kLevelCompleteMode = 2;
const char* const kMiniGameKey = "Minigame_Open_2";

constexpr int kCakeZ = 1;
constexpr int kBoxFrontZ = 2;
constexpr int kLayerParticleZ = 5;
constexpr int kServedParticleZ = 1;
constexpr int kSilent = 5;

constexpr float kPanelHiddenX = -500.0f;
constexpr float kPanelSlideSeconds = 0.15f;

const eng::Vec2 kCustomerStart{1550.0f, 50.0f};
const eng::Vec2 kCounterPoint{880.0f, 80.0f};
const eng::Vec2 kCustomerGone{-500.0f, 80.0f};
const eng::Vec2 kPlatePoint{649.0f, 183.0f};
const eng::Vec2 kBubblePoint{520.0f, 535.0f};
constexpr float kWishScale = 0.3f;
constexpr float kBoxScale = 0.7f;
// Entry 0 is filler, because box pieces are numbered from 1. These are the resting places, before
// i5Width is added.
const std::array<eng::Vec2, 5> kBoxHome{{{0, 0}, {773, 277}, {774, 278}, {774, 278}, {773, 277}}};
// Both slides are relative moves, so they rely on Thinking_Popup_Generate having put things back
// first. The plate goes from x 649 to 299. Box piece 1 waits at 773 + 500 = 1273 and lands on 773,
// plus i5Width in both places.
constexpr float kCakeSlide = -350.0f;
constexpr float kBoxSlide = -500.0f;
// The cake's opacity doubles as its stage. The three values are too close to tell apart on screen,
// yet tapBoxing and tapHandOver compare them exactly, so fading the cake would break the tap
// order.
constexpr int kOnPlate = 255;
constexpr int kBoxed = 254;
constexpr int kHandedOver = 253;
// A category button's opacity is also its lock: onButtonClick accepts a category only at exactly
// kUnlocked.
constexpr int kUnlocked = 255;
constexpr int kLocked = 150;
constexpr float kPraiseLockSeconds = 1.5f;

const char* const kMoveInSound = "Common_movein.mp3";
constexpr float kPopupSoundSeconds = 0.89f;
constexpr float kMoveInSoundSeconds = 0.37f;
constexpr float kToolExitSoundSeconds = 0.42f;

const char* const kWalk = "Walk_2";
const char* const kSadWalk = "Walk_2_Sad";

const char* const kWatchTimer = "For_MiniGame_Timer";

uint32_t systemRandom() {
    static eng::SystemRandom source;
    return source();
}

// Gives a value from 0 up to but not including 1, in steps of one millionth: a remainder of 250000
// becomes 0.25.
float unitRandom() {
    return static_cast<float>(systemRandom() % 1000000u) / 1000000.0f;
}

void playOnce(const char* file) {
    eng::AudioEngine::getInstance().playEffect(file);
}

bool isMiniGameOpen() {
    return eng::Settings::getInstance().getBool(kMiniGameKey, false);
}

eng::Vec2 toVec(const CakePoint& p) {
    return {p.x, p.y};
}

eng::Sprite* placedSprite(const char* file, const eng::Vec2& position) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(position);
    return sprite;
}

eng::ScrollView* verticalList(const eng::Size& view, const eng::Size& inner, const eng::Vec2& position) {
    eng::ScrollView* list = eng::ScrollView::create();
    list->setContentSize(view);
    list->setInnerContainerSize(inner);
    list->setPosition(position);
    list->setScale(Design_Scale);
    list->setBounceEnabled(true);
    list->setTouchEnabled(true);
    list->setScrollBarOpacity(0);
    return list;
}

eng::FiniteTimeAction* popupSound() {
    return SoundAction::create(kPopupSoundFile, kPopupSoundSeconds);
}

}  // namespace

eng::Scene* CakeMaking_View::createScene() {
    return Screen_Template::createScene<CakeMaking_View>();
}

CakeMaking_View::CakeMaking_View() : Screen_Template({}) {}

eng::Button* CakeMaking_View::getItemButton(int list, int item) const {
    return Item_Button[static_cast<size_t>(list)][static_cast<size_t>(item)];
}

// ---- build ----

void CakeMaking_View::buildContent() {
    // 0 stands for no shape picked yet; onButtonClick tests for it before it reloads the
    // shape-dependent thumbnails.
    Chosen_Shape = 0;
    how_open = kPanelLayout;
    m_settingPanel = setting_panel::create();
    // A child who presses back mid-level stays in the level.
    m_settingPanel->ignoreBackKey();
    addChild(m_settingPanel, kSettingPanelZ);
    setSceneGlobal(CV_Setting, m_settingPanel);

    // The seed has to be set before For_MiniGame_Timer, which derives the first turn's length from
    // it. That call also writes to the setting panel, so the panel must already exist.
    Turn_Seconds = kFirstTurnSeed;
    For_MiniGame_Timer();

    buildScenery();
    Panel_Create_Method();
    buildCakeBoxAndBubble();

    scheduleOnce([this](float) { Start_Effect(); }, kStartEffectDelay, "Start_Effect");
}

void CakeMaking_View::buildScenery() {
    addChild(placedSprite("CV_SKY.png", {512.0f, 384.0f}));
    Particle_Use(this, "SkyParticle.plist", 0.0f, {512.0f, 384.0f}, 0, kSilent);
    for (int i = 1; i <= 2; ++i) {
        eng::Sprite* cloud = eng::Sprite::create("CV_CLOUD.png");
        cloud->setScale(eng::random(0.7f, 1.0f), eng::random(0.7f, 1.0f));
        const float fi = static_cast<float>(i);
        // The second cloud starts twice as far out and takes twice as long: x -400 and 50 seconds,
        // against -200 and 25 for the first. That keeps the two from drifting as a pair.
        cloud->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Place::create({-200.0f * fi, 700.0f}), eng::MoveTo::create(25.0f * fi, {1500.0f, 700.0f}))));
        addChild(cloud);
    }
    addChild(placedSprite("CV_BG.png", {512.0f, 384.0f}));
    for (int k = 1; k <= 4; ++k) {
        buildFlyingPony(k);
    }

    eng::ProgressTimer* rainbow = eng::ProgressTimer::create(eng::Sprite::create("CV_RAINBOW.png"));
    rainbow->setType(eng::ProgressTimer::Type::Radial);
    rainbow->setPosition(1025.0f + i5Width, 515.0f);
    rainbow->setPercentage(0.0f);
    // One round lasts 12 seconds: 5 to sweep in, 5 to stay, 2 to fade. The sweep is reset to 0
    // while the rainbow is invisible, and the zero-length FadeTo at the start makes it opaque
    // again; without it the second round would not be seen.
    rainbow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeTo::create(0.0f, 255), eng::ProgressTo::create(5.0f, 100.0f), eng::DelayTime::create(5.0f),
        eng::FadeOut::create(2.0f), eng::ProgressTo::create(0.0f, 0.0f))));
    addChild(rainbow);

    // The customers are created once and parked at the start point; Character_Entry_Exit picks one
    // per turn and reuses it. They are added before the table and plate so that they stand behind
    // the counter.
    for (int k = 1; k <= 4; ++k) {
        eng::SkeletonAnimation* pony = FittedPonySkeleton(PonyFit::Customer, k);
        pony->setPosition(kCustomerStart);
        Hide_Character_Slot(pony);
        addChild(pony);
        Customer_Pony[static_cast<size_t>(k)] = pony;
    }

    m_table = placedSprite("CV_TABLE.png", {512.0f, 130.0f});
    addChild(m_table);
    m_plate = placedSprite("CV_PLATE.png", kPlatePoint);
    addChild(m_plate);
}

// Ponies 1 and 2 fly right, mirrored by the negative x scale; 3 and 4 fly left. Heights and speed
// are drawn once here, so a pony repeats the same flight for as long as the scene lives.
void CakeMaking_View::buildFlyingPony(int k) {
    eng::SkeletonAnimation* pony = Pony_Skeleton(k);
    pony->setAnimation(0, "Flay", true);
    const bool rightwards = k <= 2;
    eng::Vec2 start;
    eng::Vec2 target;
    float seconds = 0.0f;
    if (rightwards) {
        pony->setScale(-0.15f, 0.15f);
        start = {-200.0f, 500.0f + 150.0f * unitRandom()};
        seconds = 15.0f + 5.0f * unitRandom();
        target = {1500.0f, 300.0f + 468.0f * unitRandom()};
    } else {
        pony->setScale(0.1f, 0.1f);
        start = {1500.0f, 350.0f + 350.0f * unitRandom()};
        seconds = 20.0f + 10.0f * unitRandom();
        target = {-500.0f, 300.0f + 468.0f * unitRandom()};
    }
    // The wait is used at both ends of the flight, so an odd-numbered pony stays away 40 seconds
    // between flights and an even-numbered one 20.
    const float wait = k % 2 == 1 ? 20.0f : 10.0f;
    pony->setPosition(start);
    pony->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Place::create(start), eng::DelayTime::create(wait),
                              eng::MoveTo::create(seconds, target), eng::DelayTime::create(wait))));
    Hide_Character_Slot(pony);
    // The wings are shown after the general hide, so that these calls have the last word on the
    // two slots.
    showSlot(pony, "Wing_2");
    showSlot(pony, "Wing_R_2");
    addChild(pony);
    Flying_Pony[static_cast<size_t>(k)] = pony;
}

// Fills the file tables used by the builders, so it has to run before any list, category button or
// cake layer is made. Lists and layers count from 1. List 5 belongs to no category of its own: it
// holds the second step of category 1, opened by the tick button.
void CakeMaking_View::Tool_Texture() {
    Category_Icon = {"", "CV_CAKE_ICON.png", "CV_CREAM_ICON.png", "CV_CAKE_FRONT_ICON.png", "CV_CAKE_TOPPING_ICON.png",
                     ""};
    List_Prefix = {"", "CV_CAKE", "CV_USE_CAKE_2", "CV_FRONT_PART", "CV_TOPPING", "CV_USE_CAKE_1"};
    Layer_File = {"", "CV_USE_CAKE_1_1_1.png", "CV_USE_CAKE_2_1_1.png", "CV_USE_CAKE_3_1_1.png", "CV_TOPPING_4_1.png",
                  ""};
}

void CakeMaking_View::Panel_Create_Method() {
    Tool_Texture();

    Side_Panel = eng::Layer::create();
    Side_Panel->setPositionX(kPanelHiddenX);
    addChild(Side_Panel);
    eng::Sprite* sideBoard = placedSprite("MV_SIDE_PANEL.png", {258.0f, 409.0f});
    sideBoard->setScaleY(0.8f);
    Side_Panel->addChild(sideBoard);
    Tick_Button = placedSprite("Common_Right.png", {325.0f, 655.0f});
    Tick_Button->setVisible(false);
    Side_Panel->addChild(Tick_Button);
    for (int list = 1; list <= kItemLists; ++list) {
        buildItemList(list);
    }

    Main_Panel = eng::Layer::create();
    Main_Panel->setPositionX(kPanelHiddenX);
    addChild(Main_Panel);
    eng::Sprite* mainBoard = placedSprite("MV_MAIN_PANEL.png", {74.0f, 408.0f});
    mainBoard->setScaleY(0.8f);
    Main_Panel->addChild(mainBoard);
    buildCategoryList();
}

// Works in two passes, because the scroll area is sized from the first button and the buttons are
// then placed from the height the scroll view reports. The list number is passed here where
// reloadThumbnails later passes the chosen shape.
void CakeMaking_View::buildItemList(int list) {
    const size_t l = static_cast<size_t>(list);
    auto handler = [this](eng::Ref* sender, eng::Widget::TouchEventType type) { onButtonClick(sender, type); };
    for (int item = 1; item <= kCakeChoices; ++item) {
        eng::Button* button = eng::Button::create(thumbnailFile(List_Prefix[l], list, item));
        // The tag is how onButtonClick learns which list and item was tapped. Item tags must stay
        // clear of 1 to kCakeLayers, which are the category buttons' tags.
        button->setTag(cakeItemTag(list, item));
        button->addTouchEventListener(handler);
        if (list == 2 || list == 5) {
            button->setScale(kShapedThumbnailScale);
        }
        Item_Button[l][static_cast<size_t>(item)] = button;
    }
    const eng::Size first = Item_Button[l][1]->getContentSize();
    eng::ScrollView* scroll = verticalList(
        {155.0f, 460.0f}, {first.width, first.height * itemListLayout(list).heightFactor}, {150.0f, 177.0f});
    scroll->setVisible(false);
    const float innerHeight = scroll->getInnerContainerSize().height;
    for (int item = 1; item <= kCakeChoices; ++item) {
        eng::Button* button = Item_Button[l][static_cast<size_t>(item)];
        const eng::Size size = button->getContentSize();
        button->setPosition(toVec(itemButtonPoint(list, innerHeight, size.width, size.height, item)));
        scroll->addChild(button);
    }
    Side_Panel->addChild(scroll);
    Item_List[l] = scroll;
}

void CakeMaking_View::buildCategoryList() {
    auto handler = [this](eng::Ref* sender, eng::Widget::TouchEventType type) { onButtonClick(sender, type); };
    for (int k = 1; k <= kCakeLayers; ++k) {
        eng::Button* button = eng::Button::create(Category_Icon[static_cast<size_t>(k)]);
        button->setTag(k);
        button->addTouchEventListener(handler);
        button->setOpacity(k == 1 ? kUnlocked : kLocked);
        Category_Button[static_cast<size_t>(k)] = button;
    }
    const eng::Size first = Category_Button[1]->getContentSize();
    m_categoryList = verticalList({first.width, 460.0f}, {first.width, 4.0f * first.height}, {22.0f, 177.0f});
    // Positions are button centres, so the first sits half a button below the top; each next one
    // is a button height plus 15 lower.
    float y = m_categoryList->getInnerContainerSize().height - first.height / 2.0f;
    for (int k = 1; k <= kCakeLayers; ++k) {
        eng::Button* button = Category_Button[static_cast<size_t>(k)];
        const eng::Size size = button->getContentSize();
        button->setPosition(size.width / 2.0f, y);
        m_categoryList->addChild(button);
        y -= size.height + 15.0f;
    }
    // Starting at the bottom lets arriveAtCounter scroll up through the categories once the panel
    // is in view.
    m_categoryList->jumpToBottom();
    Main_Panel->addChild(m_categoryList);
}

void CakeMaking_View::buildCakeBoxAndBubble() {
    Cake_Layer[1] = placedSprite(Layer_File[1].c_str(), toVec(cakeBasePoint(1)));
    Cake_Layer[1]->setName(Layer_File[1]);
    Cake_Layer[1]->setVisible(false);
    addChild(Cake_Layer[1], kCakeZ);
    // The upper layers are children of layer 1, so moving, scaling or hiding layer 1 carries the
    // whole cake with it. Each layer's own visible flag still has to be managed separately.
    for (int k = 2; k <= kCakeLayers; ++k) {
        eng::Sprite* layer = eng::Sprite::create(Layer_File[static_cast<size_t>(k)]);
        layer->setName(Layer_File[static_cast<size_t>(k)]);
        layer->setVisible(false);
        Cake_Layer[1]->addChild(layer);
        Cake_Layer[static_cast<size_t>(k)] = layer;
    }

    for (int k = 1; k <= 4; ++k) {
        eng::Sprite* piece = eng::Sprite::create("Cake_Box_" + std::to_string(k) + ".png");
        piece->setFlippedX(true);
        piece->setVisible(false);
        addChild(piece);
        Box_Piece[static_cast<size_t>(k)] = piece;
    }
    // Piece 4 goes in front of the cake while the other pieces stay behind it, so a boxed cake
    // appears to sit inside.
    reorderChild(Box_Piece[4], kBoxFrontZ);

    Thought_Bubble = placedSprite("CV_Thinking_Popup.png", kBubblePoint);
    // With the anchor at the bottom right corner, the bubble grows out of that corner and shrinks
    // back into it.
    Thought_Bubble->setAnchorPoint({1.0f, 0.0f});
    Thought_Bubble->setScale(0.0f);
    addChild(Thought_Bubble);
    Wish_Layer[1] = eng::Sprite::create();
    Wish_Layer[1]->runAction(eng::RepeatForever::create(eng::JumpBy::create(1.0f, eng::Vec2::ZERO, 15.0f, 1)));
    Thought_Bubble->addChild(Wish_Layer[1]);
    for (int k = 2; k <= kCakeLayers; ++k) {
        Wish_Layer[static_cast<size_t>(k)] = eng::Sprite::create();
        Wish_Layer[1]->addChild(Wish_Layer[static_cast<size_t>(k)]);
    }
}

// ---- customers ----

void CakeMaking_View::Hide_Character_Slot(eng::SkeletonAnimation* skeleton) {
    ::Hide_Character_Slot(skeleton, Hide_Profile::Cake_Profile);
}

void CakeMaking_View::Animation_Play() {
    ::Animation_Play(this, currentCustomer());
}

eng::SkeletonAnimation* CakeMaking_View::currentCustomer() const {
    return Customer_Pony[static_cast<size_t>(Current_Customer)];
}

void CakeMaking_View::Start_Effect() {
    Character_Entry_Exit(1);
}

// 1 brings in a new customer, 2 sends the current one away and then calls 1 again, so turns follow
// each other without outside help. Other values only stop the current animation play.
void CakeMaking_View::Character_Entry_Exit(int which) {
    stopAnimationPlay(this);
    if (which == 1) {
        // Cleared before the countdown is watched again; a leftover true would make Cake_Served
        // ignore the new customer's cake.
        Sad_Exit = false;
        scheduleUpdate();
        // Draws 1 to 4, matching the numbering of Customer_Pony. The same customer may come twice
        // in a row.
        Current_Customer = static_cast<int>(systemRandom() % 4u) + 1;
        eng::SkeletonAnimation* pony = currentCustomer();
        Hide_Character_Slot(pony);
        pony->setPosition(kCustomerStart);
        pony->clearTracks();
        pony->addAnimation(0, kWalk, true, 0.0f);
        pony->runAction(eng::Sequence::create(eng::MoveTo::create(kWalkInSeconds, kCounterPoint),
                                              eng::CallFunc::create([this] { arriveAtCounter(); })));
    } else if (which == 2) {
        eng::SkeletonAnimation* pony = currentCustomer();
        pony->clearTracks();
        pony->addAnimation(0, kWalk, true, 0.0f);
        pony->runAction(eng::Sequence::create(eng::MoveTo::create(kWalkOutSeconds, kCustomerGone),
                                              eng::CallFunc::create([this] { Character_Entry_Exit(1); })));
    }
}

void CakeMaking_View::arriveAtCounter() {
    // The move is relative and counts on the panel being parked at -500: adding 500 - i5Width ends
    // at -i5Width, the same resting x as the side panel.
    Main_Panel->runAction(
        eng::Sequence::create(eng::CallFunc::create([] { playOnce(kPanelEntrySoundFile); }),
                              eng::MoveBy::create(0.5f, {500.0f - i5Width, 0.0f}), eng::DelayTime::create(0.2f),
                              eng::CallFunc::create([this] { m_categoryList->scrollToTop(3.0f, true); })));
    currentCustomer()->clearTracks();
    Thinking_Popup_Generate();
    Thought_Bubble->runAction(
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, 1.0f)), popupSound()));
    // Hides the last cake and locks the categories above the first. Chosen_Shape is kept, so
    // pickShape skips its own reset when the same shape is picked again, and this one has to cover
    // that case.
    Cake_Layer[1]->setVisible(false);
    for (int k = 2; k <= kCakeLayers; ++k) {
        Category_Button[static_cast<size_t>(k)]->setOpacity(kLocked);
        Cake_Layer[static_cast<size_t>(k)]->setVisible(false);
    }
    Animation_Play();
}

void CakeMaking_View::Cake_Served() {
    // The countdown ran out while the cake was still flying to the customer: that turn has ended already (the
    // customer is walking off sad), so the cake serves nothing, pays nothing and must not end the turn twice.
    if (Sad_Exit) {
        return;
    }
    // Served_Count does not yet include the cake just handed over; it goes up only in the
    // NextCustomer case.
    switch (cakeServedOutcome(Yes_Open_MiniGame, isMiniGameOpen(), Served_Count)) {
        case CakeServedOutcome::PayAndEndTurn:
            m_settingPanel->coin_add(kCoinsPerCake);
            Minigame_Check();
            break;
        case CakeServedOutcome::LevelComplete:
            m_settingPanel->Set_btn_position(kLevelCompleteMode);
            // isMiniGameOpen() reads this key, so it returns true from here on. No new customer is
            // called in this case.
            eng::Settings::getInstance().setBool(kMiniGameKey, true);
            eng::Settings::getInstance().flush();
            break;
        case CakeServedOutcome::NextCustomer:
            Character_Entry_Exit(2);
            ++Served_Count;
            break;
    }
}

// ---- mini-game turns ----

void CakeMaking_View::For_MiniGame_Timer() {
    // Both the screen's flag and the saved flag are needed for a timed turn; otherwise nothing is
    // started. Each call feeds the previous length through nextCakeTurnSeconds, so Turn_Seconds
    // must carry over between turns.
    if (!Yes_Open_MiniGame || !isMiniGameOpen()) {
        return;
    }
    Turn_Seconds = nextCakeTurnSeconds(Turn_Seconds);
    m_settingPanel->MiniGame_Time = static_cast<float>(Turn_Seconds);
    m_settingPanel->MiniGame_Panal_Entry_Exit(1, static_cast<float>(Turn_Seconds), 3.0f, 5.0f);
}

// Polls the setting panel's remaining time every frame. The test is for exactly 0, so a value that
// stepped below zero would not end the turn.
void CakeMaking_View::update(float) {
    if (Yes_Open_MiniGame && m_settingPanel->MiniGame_Time == 0.0f && isMiniGameOpen()) {
        Sad_Exit = true;
        Minigame_Check();
    }
}

// Ends a turn, either paid from Cake_Served or run out from update(); Sad_Exit tells the two
// apart. Polling stops first, or a remaining time of 0 would end the turn again on the next frame.
void CakeMaking_View::Minigame_Check() {
    unscheduleUpdate();
    for (eng::Layer* panel : {Main_Panel, Side_Panel}) {
        // A side panel change may be halfway through, and its later steps would slide the panel
        // back in, so running actions are dropped before the panel is sent away.
        panel->stopAllActions();
        panel->runAction(eng::MoveTo::create(kPanelSlideSeconds, {kPanelHiddenX, 0.0f}));
    }
    Cake_Layer[1]->setVisible(false);
    closeBubble();
    m_settingPanel->MiniGame_Panal_Entry_Exit(0, static_cast<float>(Turn_Seconds), 1.0f, 5.0f);
    // With no lives left the turn closes without sending the customer off, restarting the
    // countdown or resuming the polling.
    if (total_life == 0) {
        return;
    }
    stopAnimationPlay(this);
    Character_Entry_Exit(2);
    eng::SkeletonAnimation* pony = currentCustomer();
    pony->clearTracks();
    // Must come after Character_Entry_Exit(2), which starts the normal walk; this replaces it with
    // the sad one when time ran out.
    pony->setAnimation(0, Sad_Exit ? kSadWalk : kWalk, true);
    unschedule(kWatchTimer);
    // The new time should be set before the leaving customer is gone, because the next entry
    // resumes polling and a remaining time of 0 would end that turn at once.
    scheduleOnce([this](float) { For_MiniGame_Timer(); }, kNextTurnDelay, kWatchTimer);
}

// ---- the wish ----

void CakeMaking_View::Thinking_Popup_Generate() {
    // Brings the props back from the last turn: the stage returns to on-plate, the plate undoes
    // its slide, and the box, shrunk to nothing by the hand-over, gets its scale back and waits
    // open, off to the right. The cake's own scale and position are restored later, in pickShape.
    Cake_Layer[1]->setOpacity(kOnPlate);
    m_plate->setPosition(kPlatePoint);
    for (int k = 1; k <= 4; ++k) {
        eng::Sprite* piece = Box_Piece[static_cast<size_t>(k)];
        piece->stopAllActions();
        piece->setVisible(k <= 2);
        piece->setScale(kBoxScale);
        piece->setPosition(kBoxHome[static_cast<size_t>(k)] + eng::Vec2(i5Width + 500.0f, 0.0f));
    }
    Thought_Bubble->setScale(0.0f);

    Cake_Wish = drawCakeOrder(systemRandom);
    // Both are cleared along with the new wish; an old Cake_Done would stop this cake from ever
    // being completed.
    Cake_Done = 0;
    Layer_Match.fill(0);

    for (int k = 1; k <= kCakeLayers; ++k) {
        setLayerPicture(Wish_Layer[static_cast<size_t>(k)], orderLayerFile(Cake_Wish, k));
    }
    const eng::Size bubble = Thought_Bubble->getContentSize();
    Wish_Layer[1]->setPosition(bubble.width / 2.0f - 10.0f, bubble.height / 2.0f);
    Wish_Layer[1]->setScale(kWishScale);
    Cake_Position(Cake_Wish.shape, Wish_Layer);
}

// Texture and name must change together, because matching compares the names of the wish layer and
// the cake layer, not their pictures.
void CakeMaking_View::setLayerPicture(eng::Sprite* layer, const std::string& file) {
    layer->setTexture(file);
    layer->setName(file);
}

// Serves both the wish and the real cake, so their layers are arranged alike. The points start at
// layer 2, hence k - 2; a shape without points leaves the layers where they are.
void CakeMaking_View::Cake_Position(int shape, const std::array<eng::Sprite*, kCakeLayers + 1>& layers) {
    const auto points = cakeLayerPoints(shape);
    if (!points) {
        return;
    }
    for (int k = 2; k <= kCakeLayers; ++k) {
        layers[static_cast<size_t>(k)]->setPosition(toVec((*points)[static_cast<size_t>(k - 2)]));
    }
}

// ---- panels and buttons ----

void CakeMaking_View::Side_Panel_Entry_Exit(int list) {
    // The lists are swapped while the panel is out of sight. The sequence lasts 0.15 + 0.1 + 0.15
    // + 0.2 = 0.6 seconds, and onButtonClick ignores taps for that whole time.
    Side_Panel->runAction(eng::Sequence::create(eng::CallFunc::create([] { playOnce(kToolExitSoundFile); }),
                                                eng::MoveTo::create(kPanelSlideSeconds, {kPanelHiddenX, 0.0f}),
                                                eng::DelayTime::create(0.1f), eng::CallFunc::create([this] {
                                                    for (int l = 1; l <= kItemLists; ++l) {
                                                        Item_List[static_cast<size_t>(l)]->setVisible(false);
                                                        Item_List[static_cast<size_t>(l)]->jumpToBottom();
                                                    }
                                                    playOnce(kPanelEntrySoundFile);
                                                }),
                                                eng::MoveTo::create(kPanelSlideSeconds, {-i5Width, 0.0f}),
                                                eng::DelayTime::create(0.2f), eng::CallFunc::create([this, list] {
                                                    Item_List[static_cast<size_t>(list)]->setVisible(true);
                                                    Item_List[static_cast<size_t>(list)]->scrollToTop(3.0f, true);
                                                })));
}

// The file name depends on the shape, so the same buttons get new pictures while their tags, and
// so their meaning, stay the same.
void CakeMaking_View::reloadThumbnails(int list, int shape) {
    for (int item = 1; item <= kCakeChoices; ++item) {
        getItemButton(list, item)
            ->loadTextureNormal(thumbnailFile(List_Prefix[static_cast<size_t>(list)], shape, item));
    }
}

// Only a finished tap counts, and none while the side panel moves. Current_Category changes at
// once but the old list stays visible until the panel is out; without this block, an item of the
// old list could be applied to the new category.
void CakeMaking_View::onButtonClick(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (type != eng::Widget::TouchEventType::Ended || Side_Panel->getNumberOfRunningActions() > 0) {
        return;
    }
    auto* button = dynamic_cast<eng::Button*>(sender);
    if (button == nullptr) {
        return;
    }
    const int tag = button->getTag();
    if (tag >= 1 && tag <= kCakeLayers) {
        if (button->getOpacity() == kUnlocked && button->getNumberOfRunningActions() == 0) {
            playOnce(kTapSoundFile);
            if (Chosen_Shape != 0) {
                reloadThumbnails(2, Chosen_Shape);
            }
            Side_Panel_Entry_Exit(tag);
            Current_Category = tag;
            // The tick belongs to the shape step alone, so opening any category hides it until a
            // shape is picked.
            Tick_Button->setVisible(false);
        }
    } else if (tag > cakeItemTag(1, 0) && tag <= cakeItemTag(1, kCakeChoices)) {
        pickShape(tag - cakeItemTag(1, 0));
    } else if (tag > cakeItemTag(5, 0) && tag <= cakeItemTag(5, kCakeChoices)) {
        // List 5 is reached only through the tick, while Current_Category is still 1, so the pick
        // goes to the base layer.
        CAKE_MAKING(Current_Category, tag - cakeItemTag(5, 0), 1);
    } else if ((tag > cakeItemTag(2, 0) && tag <= cakeItemTag(2, kCakeChoices)) ||
               (tag > cakeItemTag(3, 0) && tag <= cakeItemTag(3, kCakeChoices))) {
        // The remainder is the item number only while tags end in it, so these lists must stay
        // below ten items. List 2 or 3 was opened by the category of the same number, so layer and
        // match slot agree.
        CAKE_MAKING(Current_Category, tag % 10, Current_Category);
    } else if (tag > cakeItemTag(4, 0) && tag <= cakeItemTag(4, kCakeChoices)) {
        pickTopping(tag - cakeItemTag(4, 0));
    }
    // The check waits 0.2 seconds, and a further tap restarts the wait, so only the latest choice
    // is judged.
    unschedule("Cake_Making_Complete");
    scheduleOnce([this](float) { Cake_Making_Complete(); }, 0.2f, "Cake_Making_Complete");
}

// Upper layers are made for one shape, so a new shape discards them, their unlocks and the
// recorded matches.
void CakeMaking_View::lockCategoriesAfterShape() {
    Cake_Layer[1]->setVisible(false);
    for (int k = 2; k <= kCakeLayers; ++k) {
        Category_Button[static_cast<size_t>(k)]->setOpacity(kLocked);
        Cake_Layer[static_cast<size_t>(k)]->setVisible(false);
    }
    Layer_Match.fill(0);
}

// Picking the same shape again keeps the layers already made; a different one starts the cake over
// and reloads list 5. The scale is reset because the last hand-over left the cake at 0. The cake
// itself appears only after a pick from list 5.
void CakeMaking_View::pickShape(int shape) {
    playOnce(kTapSoundFile);
    Cake_Layer[1]->setScale(1.0f);
    Tick_Button->setVisible(true);
    if (shape != Chosen_Shape) {
        lockCategoriesAfterShape();
        reloadThumbnails(5, shape);
    }
    Chosen_Shape = shape;
    Cake_Layer[1]->setPosition(toVec(cakeBasePoint(shape)));
    Cake_Position(shape, Cake_Layer);
}

void CakeMaking_View::squashCake(float halfSeconds) {
    // A quick second tap could stop the squash midway, so the old one is dropped and the scale set
    // back to 1 before starting again.
    Cake_Layer[1]->stopAllActions();
    Cake_Layer[1]->setScale(1.0f);
    Cake_Layer[1]->runAction(
        eng::Sequence::create(eng::ScaleTo::create(halfSeconds, 0.9f, 1.1f), eng::ScaleTo::create(halfSeconds, 1.0f)));
}

// Unlike CAKE_MAKING, this praises whatever topping is picked; whether it fits the wish is only
// recorded in Layer_Match.
void CakeMaking_View::pickTopping(int topping) {
    playOnce(kTapSoundFile);
    squashCake(0.15f);
    setLayerPicture(Cake_Layer[4], toppingFile(topping));
    Cake_Layer[4]->setVisible(true);
    appriciation();
    Particle_Use(this, "CV_Particle.plist", 0.0f, {626.0f, 280.0f}, kLayerParticleZ, kToolCompleteSound);
    Layer_Match[4] = Wish_Layer[4]->getName() == Cake_Layer[4]->getName() ? 1 : 0;
}

// Sets the picture of one of layers 1 to 3. The range check also keeps layer + 1 on a valid
// category, the last being 4.
void CakeMaking_View::CAKE_MAKING(int layer, int variant, int flag) {
    if (layer < 1 || layer > 3 || flag < 1 || flag > 3) {
        return;
    }
    const size_t l = static_cast<size_t>(layer);
    playOnce(kTapSoundFile);
    squashCake(0.09f);
    Cake_Layer[l]->setVisible(true);
    // The next category opens even when the pick does not match, so the player can go on and
    // correct this layer later.
    Category_Button[l + 1]->setOpacity(kUnlocked);
    setLayerPicture(Cake_Layer[l], cakeLayerFile(layer, Chosen_Shape, variant));
    Particle_Use(this, "CV_Particle.plist", 0.0f, {626.0f, 280.0f}, kLayerParticleZ, kToolCompleteSound);
    const bool match = Wish_Layer[l]->getName() == Cake_Layer[l]->getName();
    // The slot is overwritten, not added to: replacing a right layer with a wrong one turns 1 back
    // to 0 and blocks completion.
    Layer_Match[static_cast<size_t>(flag)] = match ? 1 : 0;
    if (match) {
        appriciation();
    }
}

void CakeMaking_View::appriciation() {
    if (m_table->getNumberOfRunningActions() > 0) {
        return;
    }
    // The delay moves nothing; it only marks the table as busy so that praise comes at most once
    // in 1.5 seconds. Any other action run on the table would also silence it.
    m_table->runAction(eng::DelayTime::create(kPraiseLockSeconds));
    Screen_Template::appriciation();
}

void CakeMaking_View::closeBubble() {
    Thought_Bubble->runAction(
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, 0.0f)), popupSound()));
}

void CakeMaking_View::Cake_Making_Complete() {
    // One layer that differs from the wish is enough to keep the cake on the counter, with no
    // penalty here.
    for (int k = 1; k <= kCakeLayers; ++k) {
        if (Layer_Match[static_cast<size_t>(k)] != 1) {
            return;
        }
    }
    // This check follows every accepted button tap, so without the flag a second run would repeat
    // the relative slides and push cake and box past their places.
    if (Cake_Done != 0) {
        return;
    }
    Cake_Done = 1;
    for (eng::Layer* panel : {Side_Panel, Main_Panel}) {
        panel->runAction(eng::MoveTo::create(kPanelSlideSeconds, {kPanelHiddenX, 0.0f}));
    }
    m_plate->runAction(eng::Spawn::create(eng::MoveBy::create(0.3f, {kCakeSlide, 0.0f}),
                                          SoundAction::create(kToolExitSoundFile, kToolExitSoundSeconds)));
    Cake_Layer[1]->runAction(eng::Spawn::create(eng::MoveBy::create(0.3f, {kCakeSlide, 0.0f}),
                                                SoundAction::create(kMoveInSound, kMoveInSoundSeconds)));
    closeBubble();
    for (int k = 1; k <= 4; ++k) {
        Box_Piece[static_cast<size_t>(k)]->runAction(eng::MoveBy::create(0.3f, {kBoxSlide, 0.0f}));
    }
}

// ---- touches ----

bool CakeMaking_View::onTouchesBegan(eng::Touch* touch, eng::InputEvent*) {
    // One touch does at most one thing, in this order. The touch that boxes the cake therefore
    // cannot also hand it over.
    if (!tapTick(touch) && !tapBoxing()) {
        tapHandOver();
    }
    return true;
}

void CakeMaking_View::onKeyReleased(eng::KeyCode, eng::InputEvent*) {}

bool CakeMaking_View::tapTick(const eng::Touch* touch) {
    // The tick's bounding box is in the side panel's coordinates, and the panel moves, so the
    // touch is converted into that space first.
    const eng::Vec2 point = Side_Panel->convertToNodeSpace(touch->getLocation());
    if (!Tick_Button->isVisible() || Tick_Button->getNumberOfRunningActions() > 0 ||
        !Tick_Button->getBoundingBox().containsPoint(point)) {
        return false;
    }
    playOnce(kTapSoundFile);
    Tick_Button->setVisible(false);
    Side_Panel_Entry_Exit(5);
    return true;
}

// A cake hidden by the end of a mini-game turn is out of play, even where its box would still be hit.
bool CakeMaking_View::tapBoxing() {
    eng::Sprite* cake = Cake_Layer[1];
    // The cake must be complete, still on the plate and at rest; boxing it during the slide would
    // set two moves against each other.
    if (Cake_Done == 0 || !cake->isVisible() || !Object_Touch(this, cake, Touch_Point) ||
        cake->getOpacity() != kOnPlate || cake->getNumberOfRunningActions() > 0) {
        return false;
    }
    cake->setOpacity(kBoxed);
    // The cake shrinks to half size on its way into the box, and only then are the open pieces 1
    // and 2 exchanged for 3 and 4. The stage is already kBoxed, but tapHandOver waits until this
    // action ends.
    cake->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(0.2f, 0.5f), SoundAction::create(kMoveInSound, kMoveInSoundSeconds),
                           eng::MoveTo::create(0.2f, {785.0f + 0.4f * i5Width, 215.0f})),
        eng::CallFunc::create([this] {
            Box_Piece[1]->setVisible(false);
            Box_Piece[2]->setVisible(false);
            Box_Piece[3]->setVisible(true);
            Box_Piece[4]->setVisible(true);
        })));
    return true;
}

bool CakeMaking_View::tapHandOver() {
    eng::Sprite* cake = Cake_Layer[1];
    if (!cake->isVisible() || !Object_Touch(this, cake, Touch_Point) || cake->getOpacity() != kBoxed ||
        cake->getNumberOfRunningActions() > 0) {
        return false;
    }
    // Moving to the last stage at once means further taps match neither tapBoxing nor tapHandOver,
    // so a cake is served once.
    cake->setOpacity(kHandedOver);
    playOnce("Character_jUMP.mp3");
    Particle_Use(this, "PhaseCompleteParticle.plist", 0.0f, {512.0f, 384.0f}, kServedParticleZ, kCompletionSound);
    for (int k = 1; k <= 4; ++k) {
        Box_Piece[static_cast<size_t>(k)]->runAction(
            eng::Spawn::create(eng::JumpBy::create(0.3f, {0.0f, -30.0f}, 150.0f, 1), eng::ScaleTo::create(0.3f, 0.0f)));
    }
    // The shrink takes 0.18 seconds but the jump 0.3, and the longer one decides when Cake_Served
    // runs. A countdown can run out in that gap, which is why Cake_Served looks at Sad_Exit first.
    cake->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::JumpBy::create(0.3f, {0.0f, -30.0f}, 160.0f, 1), eng::ScaleTo::create(0.18f, 0.0f)),
        eng::CallFunc::create([this] { Cake_Served(); })));
    return true;
}
