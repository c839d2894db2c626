/*
 * Runs one play of a picture search: the player taps things in the scene whose icons stand in a
 * side panel. Scenery, ponies, objects and panel are built in a fixed order, which also settles
 * the stacking of nodes that share a z. Object k and icon k belong together in parallel arrays
 * counted from 1. The icon's opacity tells whether its object is still to be found and its tag is
 * its place in the queue; touches, hints and the panel all work from these two. The per-frame
 * update only watches the mini-game's countdown and lives.
 */
#include "game/puzzles/Hidden_Object.h"

#include <ctime>
#include <random>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fx/TransitionFade.h"
#include "engine/fx/TransitionProgressRadialCW.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Effects.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/SoundAction.h"
#include "game/app/setting_panel.h"
#include "game/puzzles/CountdownRound.h"
#include "game/puzzles/Hidden_Object_Levelscreen.h"

namespace {

// The side panel's x while it is out of sight, both before its glide in and after its glide out.
constexpr float kPanelOutX = -250.0f;

eng::Vec2 toVec(const HiddenPoint& point) {
    return {point.x, point.y};
}

// The one generator is built at the first call and kept. Results span the full 32-bit range, which
// the division in cloudScale counts on.
uint32_t systemRandom() {
    static eng::SystemRandom source;
    return source();
}

// The grow-in of an icon that arrives in a slot: after `delay`, to 0.8 and back to full size.
eng::FiniteTimeAction* iconPop(float delay) {
    return eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.1f, 0.8f),
                                 eng::ScaleTo::create(0.1f, 1.0f), nullptr);
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, const eng::Vec2& position, int z) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

eng::Scene* Hidden_Object::createScene() {
    return Screen_Template::createScene<Hidden_Object>();
}

// Entry 0 is a filler, so that slot numbers and icon tags index the table directly. Slots 1 to 5
// run from the top down, 100 points apart.
Hidden_Object::Hidden_Object() : Screen_Template({}) {
    Panel_Slot_Points = {{{}, {45, 570}, {45, 470}, {45, 370}, {45, 270}, {45, 170}}};
}

// A number outside 1..kMaxHiddenObjects gives null instead of reading past the array or returning
// the unused entry 0.
eng::Sprite* Hidden_Object::getObject(int k) const {
    return k >= 1 && k <= kMaxHiddenObjects ? Scene_Objects[static_cast<size_t>(k)] : nullptr;
}

eng::Sprite* Hidden_Object::getIcon(int k) const {
    return k >= 1 && k <= kMaxHiddenObjects ? Object_Icons[static_cast<size_t>(k)] : nullptr;
}

bool Hidden_Object::isMinigameOpen() const {
    return eng::Settings::getInstance().getBool(hiddenObjectMinigameKey(), false);
}

// Lives count only in an unlocked mini-game play; a plain level goes on even with total_life at 0.
bool Hidden_Object::hasPlayFailed() const {
    return Yes_Open_MiniGame && total_life < 1 && isMinigameOpen();
}

// The panel has to exist before For_MiniGame_Timer, which starts the countdown on it, and
// Play_Level has to be settled before the pictures, whose file names contain it. If the panel
// could not be made, the play still runs, without a countdown.
void Hidden_Object::buildContent() {
    how_open = 2;
    m_panel = setting_panel::create();
    if (m_panel != nullptr) {
        addChild(m_panel, 5);
    }
    setSceneGlobal(HO_setting, m_panel);

    if (Yes_Open_MiniGame) {
        // Stored back as well as used, so that the next mini-game turn goes on from this level
        // instead of repeating it.
        Hidden_Object_Minigame_Open = nextMinigameLevel(Hidden_Object_Minigame_Open);
        Play_Level = Hidden_Object_Minigame_Open;
    } else {
        if (!isHiddenObjectLevel(Hidden_Object_Level)) {
            eng::log("Hidden_Object: Hidden_Object_Level %d is not a level 1..4; playing level 1", Hidden_Object_Level);
        }
        Play_Level = hiddenObjectLevelOrFirst(Hidden_Object_Level);
    }

    For_MiniGame_Timer();

    char sheet[40];
    std::snprintf(sheet, sizeof sheet, "hidden_object_level_%d.plist", Play_Level);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    char background[32];
    std::snprintf(background, sizeof background, "HO_BG_%d.png", Play_Level);
    Background = addSprite(this, background, {512, 384}, 0);
    Hint_Button = addSprite(this, "Common_Hint.png", {850 + i5Width, 700}, 5);
    Hint_Button->setName(kHintButtonName);

    Create_Tool_According_Theme(staticItemCount(Play_Level), staticItemZ(Play_Level));
    scheduleUpdate();
}

// The lives are noted before the turn can cost one, because roundEnd later compares them with what
// is left. MiniGame_Time must be non-zero before the first update, which takes 0 as time run out.
void Hidden_Object::For_MiniGame_Timer() {
    if (!Yes_Open_MiniGame || !isMinigameOpen() || m_panel == nullptr) {
        return;
    }
    Hidden_Object_Minigame_Timer = nextHiddenObjectTurnSeconds(Hidden_Object_Minigame_Timer);
    m_livesAtTurnStart = total_life;
    const float seconds = static_cast<float>(Hidden_Object_Minigame_Timer);
    m_panel->MiniGame_Time = seconds;
    m_panel->MiniGame_Panal_Entry_Exit(1, seconds, 3.0f, 5.0f);
}

// Tool_Texture must come first: it fills the file names and points that the loop reads.
// buildLateScenery must come last, since it changes static items made here.
void Hidden_Object::Create_Tool_According_Theme(int staticCount, int staticZ) {
    Tool_Texture(Play_Level, staticCount);
    if (Play_Level == 4) {
        buildSkyAndCastle();
    }
    for (int i = 1; i <= staticCount; ++i) {
        eng::Sprite* item = eng::Sprite::create(Static_Item_Files[static_cast<size_t>(i)]);
        // Anchored at the top centre, so a point names where an item hangs from, and level 1's
        // lamp swings around that point.
        item->setAnchorPoint({0.5f, 1.0f});
        item->setPosition(Static_Item_Points[static_cast<size_t>(i)]);
        addChild(item, staticZ);
        Static_Items[static_cast<size_t>(i)] = item;
    }
    buildLateScenery();
}

void Hidden_Object::Tool_Texture(int level, int staticCount) {
    for (int i = 1; i <= staticCount; ++i) {
        Static_Item_Files[static_cast<size_t>(i)] = staticItemFile(level, i);
        Static_Item_Points[static_cast<size_t>(i)] = toVec(staticItemPoint(level, i, i5Width));
    }
    if (level == 2) {
        Particle_Use(this, "HO_Water_Particle.plist", 0.0f, {870, 206}, 0, 5);
        addSprite(this, "HO_BG_2_Extra.png", {1051, 112}, 0);
    }
    // Ponies are added before the objects, so that at equal z the objects lie in front of them.
    const int ponies = static_cast<int>(levelPonies(level).size());
    if (ponies > 0) {
        JSON_Create(ponies);
    }
    // Touches, hints and the win test stop at this number, while hiddenObjectCount says how many
    // objects are placed. An object numbered above it would be mere scenery.
    Findable_Count = hiddenObjectFindable(level);
    BG_Object_Create(hiddenObjectCount(level), level);
}

void Hidden_Object::BG_Object_Create(int objectCount, int level) {
    // Counting down adds object 1 last. Among objects left at z 0 the lower number is therefore in
    // front, which matches the touch test, where the lower number also wins.
    for (int k = objectCount; k >= 1; --k) {
        eng::Sprite* object = eng::Sprite::create(hiddenObjectFile(level, k));
        addChild(object, 0);
        Scene_Objects[static_cast<size_t>(k)] = object;
    }
    BG_Object_Position(level, objectCount);
    Panel_Create(objectCount);
}

void Hidden_Object::BG_Object_Position(int level, int objectCount) {
    for (int k = 1; k <= objectCount; ++k) {
        const HiddenObjectLook look = hiddenObjectLook(level, k);
        eng::Sprite* object = Scene_Objects[static_cast<size_t>(k)];
        object->setPosition(toVec(look.position));
        if (look.z != 0) {
            reorderChild(object, look.z);
        }
        object->setScale(look.scale);
        object->setRotation(look.rotation);
        // The sprite was created with the level's default picture, so the texture is changed only
        // where the look names another one.
        if (look.picture != hiddenObjectFile(level, k)) {
            object->setTexture(look.picture);
        }
    }
}

void Hidden_Object::JSON_Create(int ponyCount) {
    const std::vector<HiddenPony> placements = levelPonies(Play_Level);
    // Bounded by the placements too, so a larger ponyCount cannot read past the list. Pony numbers
    // start at 1, list entries at 0.
    for (int i = 1; i <= ponyCount && i <= static_cast<int>(placements.size()); ++i) {
        const HiddenPony& placement = placements[static_cast<size_t>(i - 1)];
        eng::SkeletonAnimation* pony = Pony_Skeleton(i);
        pony->setScale(placement.scaleX, placement.scaleY);
        pony->setPosition(toVec(placement.position));
        addChild(pony, 0);
        Hide_Character_Slot(pony);
        Animation_Play(pony);
        Level_Ponies[static_cast<size_t>(i)] = pony;
    }
}

void Hidden_Object::Hide_Character_Slot(eng::SkeletonAnimation* pony) {
    ::Hide_Character_Slot(pony, Hide_Profile::Hidden_Object_Profile);
}

// The leading :: picks the global function; without it the method would call itself without end.
void Hidden_Object::Animation_Play(eng::SkeletonAnimation* pony) {
    ::Animation_Play(pony);
}

// Makes an icon for each placed object, all at scale 0, and lets the first ones pop up once the
// panel has arrived. The level needs at least kHiddenObjectSlots objects, because the callback
// uses that many icons without a null test.
void Hidden_Object::Panel_Create(int objectCount) {
    Side_Panel = eng::Layer::create();
    Side_Panel->setName(kSidePanelName);
    Side_Panel->setPosition(kPanelOutX, 0);
    addChild(Side_Panel, 3);
    Side_Panel_Back = addSprite(Side_Panel, "HO_Panel.png", {50, 375}, 0);
    Side_Panel_Back->setScale(1.1f);

    generate_random(kHiddenObjectSlots);

    for (int k = 1; k <= objectCount; ++k) {
        eng::Sprite* icon = eng::Sprite::create(hiddenObjectLook(Play_Level, k).iconPicture);
        icon->setPosition(Park_Position);
        // The tag starts as the object's own number and shrinks as objects ahead of it in the
        // queue are found.
        icon->setTag(k);
        icon->setScale(0.0f);
        icon->setVisible(k <= kHiddenObjectSlots);
        Side_Panel->addChild(icon);
        Object_Icons[static_cast<size_t>(k)] = icon;
    }

    Side_Panel->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.2f),
                              eng::Spawn::create(eng::MoveTo::create(0.5f, {-i5Width, 0.0f}),
                                                 SoundAction::create(kPanelEntrySoundFile, 0.5f), nullptr),
                              eng::CallFunc::create([this] {
                                  // Slot_Order is counted from 0 but holds slot numbers from 1.
                                  // The shuffle sets only this first arrangement; from the first
                                  // find on, Tool_End places icons by their tags.
                                  for (int k = 1; k <= kHiddenObjectSlots; ++k) {
                                      eng::Sprite* icon = Object_Icons[static_cast<size_t>(k)];
                                      const int slot = Slot_Order[static_cast<size_t>(k - 1)];
                                      icon->setPosition(Panel_Slot_Points[static_cast<size_t>(slot)]);
                                      icon->runAction(iconPop(0.15f));
                                  }
                              }),
                              nullptr));
}

// The order depends on n and the clock value alone, so two calls that get the same value produce
// the same order.
void Hidden_Object::generate_random(int n) {
    Slot_Order = hiddenObjectSlotOrder(n, static_cast<unsigned>(eng::Calendar::now()));
}

bool Hidden_Object::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    if (hasPlayFailed()) {
        // The failed popup closed over a lost play comes back: nothing under it can be found any more.
        if (m_panel != nullptr) {
            m_panel->Set_btn_position(3);
        }
        return true;
    }
    // The button ignores taps while an action runs on it. The touch is not used up here: an object
    // lying under the button can be found by the same tap.
    if (Hint_Button->getBoundingBox().containsPoint(Touch_Point) && Hint_Button->getNumberOfRunningActions() == 0) {
        eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
        // The first three taps give a hint, later ones the message box. Taps are counted even when
        // no object was left to point at.
        if (Hint_Taps < 3) {
            Hint_Button_Function(Findable_Count);
        } else {
            eng::MessageBox::show("Show Video AD", "Information");
        }
        ++Hint_Taps;
        Hint_Button->runAction(eng::Sequence::create(eng::DelayTime::create(0.0f), eng::ScaleTo::create(0.09f, 0.8f),
                                                     eng::ScaleTo::create(0.09f, 1.0f), nullptr));
        // Runs beside the 0.18 s bounce and does nothing but keep the button busy, so the next tap
        // counts after 1 s at the earliest.
        Hint_Button->runAction(eng::DelayTime::create(1.0f));
    }
    // An object can be found only while its icon is visible and fully opaque, so those still
    // waiting in the queue do not react. The break limits a touch to one find, even where boxes
    // overlap.
    for (int k = 1; k <= Findable_Count; ++k) {
        const eng::Sprite* icon = Object_Icons[static_cast<size_t>(k)];
        if (Scene_Objects[static_cast<size_t>(k)]->getBoundingBox().containsPoint(Touch_Point) &&
            icon->getOpacity() == 255 && icon->isVisible()) {
            findObject(k);
            break;
        }
    }
    return true;
}

void Hidden_Object::onKeyReleased(eng::KeyCode, eng::InputEvent*) {}

// The icon's opacity drops to 0 at once and so marks the object as found, although its picture
// pulses for 0.54 s and fades for another second. This must happen before Tool_End, which would
// otherwise give the found icon a slot.
void Hidden_Object::findObject(int k) {
    eng::Sprite* object = Scene_Objects[static_cast<size_t>(k)];
    ++Found_Count;
    Particle_Use(this, "HO_PARTICLE_STAR.plist", 0.2f, object->getPosition(), 5, kToolCompleteSound);
    appriciation();
    object->runAction(eng::Sequence::create(
        eng::Repeat::create(
            eng::Sequence::create(eng::ScaleTo::create(0.09f, 1.3f), eng::ScaleTo::create(0.09f, 1.0f), nullptr), 3),
        eng::FadeTo::create(1.0f, 0), nullptr));
    Object_Icons[static_cast<size_t>(k)]->setOpacity(0);
    // Closes the gap in the queue. With eight findable objects and number 3 found first, icons 4
    // to 8 go from tags 4..8 to 3..7, and icon 6 reaches tag 5, the last slot.
    for (int i = k; i <= Findable_Count; ++i) {
        eng::Sprite* icon = Object_Icons[static_cast<size_t>(i)];
        icon->setTag(icon->getTag() - 1);
    }
    Tool_End(Findable_Count);
    if (Found_Count == Findable_Count) {
        endLevel();
    }
}

// Moves the remaining icons to the slots their tags name and brings in the one that has just
// reached the last slot. Found icons may be made visible here too, but their opacity of 0 keeps
// them unseen and out of the touch test.
void Hidden_Object::Tool_End(int findable) {
    for (int k = 1; k <= findable; ++k) {
        eng::Sprite* icon = Object_Icons[static_cast<size_t>(k)];
        const int queue = icon->getTag();
        if (icon->getOpacity() == 255 && queue >= 1 && queue <= kHiddenObjectSlots) {
            icon->setPosition(Panel_Slot_Points[static_cast<size_t>(queue)]);
        }
        if (queue <= kHiddenObjectSlots) {
            icon->setVisible(true);
            eng::AudioEngine::getInstance().playEffect(kToolExitSoundFile);
        }
        // Only the newcomer has this tag, and its scale is still 0, so the pop makes it appear.
        // With fewer icons left than slots, none matches.
        if (queue == kHiddenObjectSlots) {
            icon->runAction(iconPop(0.1f));
        }
    }
}

// Sparkles over the lowest-numbered object that is still to be found and has its icon in the
// panel. Once everything is found it does nothing.
void Hidden_Object::Hint_Button_Function(int findable) {
    for (int k = 1; k <= findable; ++k) {
        const eng::Sprite* icon = Object_Icons[static_cast<size_t>(k)];
        if (icon->getTag() <= kHiddenObjectSlots && icon->getOpacity() == 255) {
            Particle_Use(this, "HO_PARTICLE.plist", 0.0f, Scene_Objects[static_cast<size_t>(k)]->getPosition(), 5,
                         kToolCompleteSound);
            return;
        }
    }
}

// Reached once per play, when the last object is found. A mini-game turn pays 10 coins and goes
// straight on to the next; the last plain level unlocks the mini-game, and the earlier ones unlock
// the following level and return to the level screen.
void Hidden_Object::endLevel() {
    Particle_Use(this, "PhaseCompleteParticle.plist", 0.0f, {512, 384}, 1, kToolCompleteSound);
    Hint_Button->setPosition(Park_Position);
    Side_Panel->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.2f),
                              eng::Spawn::create(eng::MoveTo::create(0.2f, {kPanelOutX, 0.0f}),
                                                 SoundAction::create(kPanelEntrySoundFile, 0.5f), nullptr),
                              nullptr));

    eng::Settings& settings = eng::Settings::getInstance();
    if (Yes_Open_MiniGame) {
        if (isMinigameOpen()) {
            if (m_panel != nullptr) {
                m_panel->coin_add(10);
            }
            nextTurn();
        }
        return;
    }
    if (Play_Level == kHiddenObjectLevels) {
        // Stored before the popup's short wait, so that leaving at once keeps the unlock.
        settings.setBool(hiddenObjectMinigameKey(), true);
        settings.flush();
        scheduleOnce(
            [this](float) {
                if (m_panel != nullptr) {
                    m_panel->Set_btn_position(2);
                }
            },
            0.3f, "HO_Level_Complete");
        return;
    }
    // Saved before the one-second wait for the scene change, so the unlock does not depend on that
    // change taking place.
    settings.setBool(hiddenObjectMaintainKey(Play_Level + 1), true);
    settings.flush();
    Touch_Disable();
    scheduleOnce(
        [](float) {
            eng::Director::getInstance()->replaceScene(
                eng::TransitionFade::create(0.5f, Hidden_Object_Levelscreen::createScene()));
        },
        1.0f, "HO_Back_To_Levels");
}

void Hidden_Object::nextTurn() {
    eng::Director::getInstance()->replaceScene(eng::TransitionProgressRadialCW::create(1.0f, createScene()));
}

// Waits until the countdown reads 0 or no life is left. A turn begun with no life therefore ends
// at its first update, whatever the clock shows.
void Hidden_Object::update(float) {
    if (!Yes_Open_MiniGame || m_panel == nullptr || !isMinigameOpen()) {
        return;
    }
    if (m_panel->MiniGame_Time != 0.0f && total_life >= 1) {
        return;
    }
    // The outcome must be handled once; otherwise each further frame would replace the scene or
    // open the popup again.
    unscheduleUpdate();
    // Starting with 3 lives and having 2 now leads to the next turn. From 1 to 0 the panel opens
    // its own popup, so a second one here would double it. From 0 to 0 the popup has to be opened
    // here.
    switch (roundEnd(m_livesAtTurnStart, total_life)) {
        case RoundEnd::NextRound:
            nextTurn();
            break;
        case RoundEnd::SceneFails:
            m_panel->Set_btn_position(3);
            break;
        case RoundEnd::PanelFails:
            break;
    }
}

// Sky, rainbow and castle sit at z -1, behind the background picture at z 0, and show only where
// that picture is transparent.
void Hidden_Object::buildSkyAndCastle() {
    addSprite(this, "HO_SKY_4.png", {512, 400}, -1);
    Particle_Use(this, "SkyParticle.plist", 0.0f, {512, 410}, -1, 5);

    eng::ProgressTimer* rainbow = eng::ProgressTimer::create(eng::Sprite::create("CV_RAINBOW.png"));
    rainbow->setType(eng::ProgressTimer::Type::Radial);
    rainbow->setPosition(450, 400);
    rainbow->setRotation(-80.0f);
    rainbow->setPercentage(0.0f);
    addChild(rainbow, -1);
    // One round lasts 9 s: 5 s drawing the arc, 2 s standing, 2 s fading. The reset to 0 % comes
    // while the rainbow is invisible, so the jump is not seen.
    rainbow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeTo::create(0.0f, 255), eng::ProgressTo::create(5.0f, 100.0f), eng::DelayTime::create(2.0f),
        eng::FadeTo::create(2.0f, 0), eng::ProgressTo::create(0.0f, 0.0f), nullptr)));

    // Each modulus and base are chosen together to fit a byte: 186 and 70 give 70..255, and 136
    // and 100 give 100..235. A larger sum would wrap round to a dark value.
    const auto channel = [](uint32_t r, uint32_t mod, int base) { return static_cast<uint8_t>(r % mod + base); };
    const eng::Color3B first{channel(systemRandom(), 196, 50), channel(systemRandom(), 176, 60),
                             channel(systemRandom(), 186, 70)};
    const eng::Color3B second{channel(systemRandom(), 136, 100), channel(systemRandom(), 136, 80),
                              channel(systemRandom(), 136, 90)};
    eng::Sprite* castle = addSprite(this, "HO_Castle.png", {512, 430}, -1);
    castle->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::TintTo::create(1.0f, first), eng::DelayTime::create(1.0f),
                              eng::TintTo::create(1.0f, second), eng::DelayTime::create(1.0f), nullptr)));

    // Gives 0.7 to 1.0. Width and height are drawn separately, so the clouds also differ in shape.
    const auto cloudScale = [] { return 0.7f + 0.3f * static_cast<float>(systemRandom()) / 4294967295.0f; };
    // Start x and crossing time. The first cloud covers 1700 points in 25 s, the second 1900 in 50
    // s, so they drift at about 68 and 38 points a second.
    const std::array<std::pair<float, float>, 2> clouds{{{-200.0f, 25.0f}, {-400.0f, 50.0f}}};
    for (const auto& [startX, seconds] : clouds) {
        eng::Sprite* cloud = addSprite(this, "CV_CLOUD.png", {startX, 700}, 0);
        const float scaleX = cloudScale();
        cloud->setScale(scaleX, cloudScale());
        cloud->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Place::create({startX, 700}), eng::MoveTo::create(seconds, {1500, 700}), nullptr)));
    }
}

void Hidden_Object::buildLateScenery() {
    // Without a hold the conditional yields null, which ends the action list early and leaves just
    // the two fades.
    const auto blink = [](float hold) {
        return eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(1.0f, 255), eng::FadeTo::create(1.0f, 0),
                                  hold > 0.0f ? eng::DelayTime::create(hold) : nullptr, nullptr));
    };
    switch (Play_Level) {
        case 1: {
            // This case needs at least three static items. The light is the lamp's child, so it
            // swings along with it.
            eng::Sprite* lamp = Static_Items[3];
            addSprite(lamp, "HO_Light.png", {50, 40}, 1)->runAction(blink(0.0f));
            lamp->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::RotateTo::create(3.0f, 10.0f), eng::RotateTo::create(3.0f, -10.0f), nullptr)));
            break;
        }
        case 2:
            addSprite(this, "HO_Light.png", {470, 467}, 0)->runAction(blink(1.5f));
            break;
        case 3: {
            // Reuses a picture from another level, mirrored and shrunk to 0.45, in place of the
            // one the item was created with.
            eng::Sprite* crate = Static_Items[2];
            crate->setTexture("HO_BG_1_STATICITEM_1.png");
            crate->setFlippedX(true);
            crate->setScale(0.45f);
            addSprite(this, "HO_BG_3_Night.png", {265, 435}, -1);
            // Added after the night picture at the same place and z, so fading it out uncovers the
            // night and fading it in hides it again, in a 12 s round.
            eng::Sprite* day = addSprite(this, "HO_BG_3_Day.png", {265, 435}, -1);
            day->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeTo::create(3.0f, 255), eng::DelayTime::create(3.0f),
                                      eng::FadeTo::create(3.0f, 0), eng::DelayTime::create(3.0f), nullptr)));
            break;
        }
        default:
            break;
    }
}
