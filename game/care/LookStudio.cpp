/*
 * Runs a pony styling scene from a LookStudioTable, for make-up or dress-up alike. buildContent
 * sets up the pony and two panels waiting off screen, and Start_Effect later brings the category
 * panel and the pony in. A category tap sets Current_Category and swaps the side panel's list;
 * item taps then act on that category. Tool_Click and Hide_Particluer_Slot keep the skeleton's
 * slots, the global look array and Worn_Item in step, so changes to the look should go through
 * them. A locked item takes a detour through a rewarded video, and once the categories have been
 * tried the Done button leads to the level-complete panel.
 */
#include "game/care/LookStudio.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/BridgeClass.h"
#include "game/app/Effects.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/SoundAction.h"
#include "game/app/setting_panel.h"

namespace {

// The settings fan as a column below the gear, top right.
constexpr int kPanelLayout = 2;
constexpr int kLevelCompleteMode = 2;
constexpr int kSettingPanelZ = 100;
constexpr int kSceneZ = 0;
constexpr int kBurstZ = 1;
constexpr int kBadgeZ = 1;

// Both panels wait at this x and come to rest at -i5Width.
constexpr float kPanelHiddenX = -500.0f;
constexpr float kMainPanelSlideSeconds = 0.5f;
constexpr float kListScrollSeconds = 3.0f;
constexpr float kSideSlideSeconds = 0.15f;
const eng::Vec2 kMainBoardPosition{74.0f, 408.0f};
const eng::Vec2 kSideBoardPosition{258.0f, 409.0f};
const eng::Vec2 kBadgePosition{100.0f, 30.0f};
const eng::Vec2 kDonePosition{836.0f, 700.0f};
const eng::Color3B kShadowColour{150, 150, 150};
// The burst of a put-on item rises a little above the slot's bone.
constexpr float kBurstRise = 10.0f;

eng::Vec2 toVec(const LookPoint& p) {
    return {p.x, p.y};
}

void playOnce(const char* file) {
    eng::AudioEngine::getInstance().playEffect(file);
}

eng::ScrollView* verticalList(const eng::Size& view, const eng::Size& content, const LookPoint& position) {
    eng::ScrollView* list = eng::ScrollView::create();
    list->setContentSize(view);
    list->setInnerContainerSize(content);
    list->setPosition(toVec(position));
    list->setScale(Design_Scale);
    list->setBounceEnabled(true);
    list->setTouchEnabled(true);
    list->setScrollBarOpacity(0);
    return list;
}

}  // namespace

LookStudio::LookStudio(const LookStudioTable& table) : Screen_Template({}), m_table(table) {
    // One slot more than there are categories, so that categories and items index directly by
    // their numbers from 1. Slot 0 stays empty, which is why loops over these vectors test for
    // null.
    const size_t slots = static_cast<size_t>(categoryCount(table)) + 1;
    Worn_Item.assign(slots, 0);
    Category_Tried.assign(slots, 0);
    Category_Icon.assign(slots, {});
    List_Prefix.assign(slots, {});
    Item_List.assign(slots, nullptr);
    m_categoryButtons.assign(slots, nullptr);
    m_itemButtons.assign(slots, std::vector<eng::Button*>(static_cast<size_t>(table.itemCount) + 1, nullptr));
    // Copied while the grid is still all null, for its shape alone; buildSidePanel fills in the
    // badges.
    m_lockBadges = m_itemButtons;
}

// at() throws for a number past the last category, here and in the getters below, while slot 0
// gives null.
eng::ScrollView* LookStudio::getItemList(int category) const {
    return Item_List.at(static_cast<size_t>(category));
}

eng::Button* LookStudio::getCategoryButton(int category) const {
    return m_categoryButtons.at(static_cast<size_t>(category));
}

eng::Button* LookStudio::getItemButton(int category, int item) const {
    return m_itemButtons.at(static_cast<size_t>(category)).at(static_cast<size_t>(item));
}

eng::Button* LookStudio::getLockBadge(int category, int item) const {
    return m_lockBadges.at(static_cast<size_t>(category)).at(static_cast<size_t>(item));
}

// Make-up and dress-up keep their looks in separate global arrays, so a choice made in one studio
// does not overwrite the other's.
LookArray LookStudio::look() {
    return m_table.kind == LookKind::MakeUp ? LookArray(Tool_Selected_Maintain) : LookArray(Tool_Selected_Maintain_DV);
}

// Returned by reference because buildContent hands setSceneGlobal the global pointer itself, not
// the panel it currently points to.
setting_panel*& LookStudio::panelGlobal() {
    return m_table.kind == LookKind::MakeUp ? MV_setting : DV_setting;
}

// ---- build ----

void LookStudio::buildContent() {
    // 0 means that no category is open; onButtonClick ignores item taps until categoryTap sets a
    // real one.
    Current_Category = 0;
    // The layout reaches the panel through this global and not as an argument, so it is set before
    // create().
    how_open = kPanelLayout;
    m_settingPanel = setting_panel::create();
    // A child who presses back mid-level stays in the level.
    m_settingPanel->ignoreBackKey();
    addChild(m_settingPanel, kSettingPanelZ);
    setSceneGlobal(panelGlobal(), m_settingPanel);

    eng::Sprite* background = eng::Sprite::create(m_table.background);
    background->setPosition(512.0f, 384.0f);
    addChild(background, kSceneZ);
    Done_Button = eng::Sprite::create("Common_Done.png");
    Done_Button->setPosition(kDonePosition.x + i5Width, kDonePosition.y);
    Done_Button->setVisible(false);
    addChild(Done_Button, kSceneZ);

    // The pony comes first, because Maintain_MakeUp_DressUp works on m_pony. Start_Effect in turn
    // needs the pony, Main_Panel and m_categoryList, so it is scheduled after all three exist.
    buildPony();
    Panel_Create_Method();
    Maintain_MakeUp_DressUp();

    scheduleOnce([this](float) { Start_Effect(); }, kStartEffectDelay, "Start_Effect");
    schedule([this](float) { pollVideoReward(); }, "Look_Video_Reward");
}

void LookStudio::buildPony() {
    m_pony = m_table.kind == LookKind::MakeUp ? FittedPonySkeleton(PonyFit::Face, Character_Selection)
                                              : Pony_Skeleton(Character_Selection);
    m_pony->setPosition(toVec(m_table.ponyStart));
    m_pony->setScale(m_table.ponyScale);
    // Loops for the way in; Start_Effect clears this track on arrival, before the idle animation
    // begins.
    m_pony->setAnimation(0, m_table.ponyAnimation, true);
    addChild(m_pony, kSceneZ);
    // Without a shadow in the table m_shadow stays null, so code that uses it directly has to
    // check first.
    if (m_table.hasShadow) {
        // Carried along at scale 0: the studio's pony stands on no floor.
        m_shadow = Pony_Shadow();
        m_shadow->setPosition(0.0f, 15.0f);
        m_shadow->setAnimation(0, m_table.ponyAnimation, true);
        m_shadow->setColor(kShadowColour);
        m_shadow->setScale(0.0f);
        m_pony->addChild(m_shadow, -1);
    }
}

void LookStudio::Tool_Texture() {
    for (int category = 1; category <= categoryCount(m_table); ++category) {
        const LookCategory& row = lookCategory(m_table, category);
        Category_Icon[static_cast<size_t>(category)] = row.icon;
        List_Prefix[static_cast<size_t>(category)] = row.listPrefix;
    }
}

void LookStudio::Panel_Create_Method() {
    // Must run before buildMainPanel, which creates the category buttons from Category_Icon.
    Tool_Texture();
    buildSidePanel();
    buildMainPanel();
}

// Creates a category's buttons before its list, because the list's view and content sizes are
// multiples of the first button's size. The table therefore needs at least one item per category.
void LookStudio::buildSidePanel() {
    Side_Panel = eng::Layer::create();
    Side_Panel->setPositionX(kPanelHiddenX);
    addChild(Side_Panel, kSceneZ);
    eng::Sprite* board = eng::Sprite::create("MV_SIDE_PANEL.png");
    board->setPosition(kSideBoardPosition);
    Side_Panel->addChild(board);

    auto handler = [this](eng::Ref* sender, eng::Widget::TouchEventType type) { onButtonClick(sender, type); };
    eng::Settings& settings = eng::Settings::getInstance();
    for (int category = 1; category <= categoryCount(m_table); ++category) {
        const size_t c = static_cast<size_t>(category);
        std::vector<eng::Button*>& buttons = m_itemButtons[c];
        for (int item = 1; item <= m_table.itemCount; ++item) {
            eng::Button* button = eng::Button::create(thumbnailName(m_table, category, item));
            button->setTag(itemTag(category, item));
            button->addTouchEventListener(handler);
            eng::Button* badge = eng::Button::create("Common_Video_Btn.png");
            badge->setPosition(kBadgePosition);
            // The badge carries the same tag and handler as its button, so a tap on either one
            // takes the same path.
            badge->setTag(itemTag(category, item));
            badge->addTouchEventListener(handler);
            // A visible badge marks a locked item. itemTap reads this visibility back, so it is
            // state and not just decoration.
            badge->setVisible(!settings.getBool(unlockKey(m_table, category, item)));
            button->addChild(badge, kBadgeZ);
            buttons[static_cast<size_t>(item)] = button;
            m_lockBadges[c][static_cast<size_t>(item)] = badge;
        }

        const LookCategory& row = lookCategory(m_table, category);
        const eng::Size first = buttons[1]->getContentSize();
        const eng::Size content(m_table.itemContentWidth * first.width, m_table.itemContentHeight * first.height);
        eng::ScrollView* list =
            verticalList({m_table.itemViewWidth * first.width, m_table.itemViewHeight}, content, row.itemListPosition);
        // Stays hidden until Side_Panel_Entry_Exit shows the list of the tapped category.
        list->setVisible(false);
        // Positions are centres, counted down from the top and cut to whole numbers. With a
        // content height of 600, buttons 100 high and a gap of 20, the centres fall at 550, 430,
        // 310 and so on.
        int y = static_cast<int>(content.height - first.height / 2.0f);
        for (int item = 1; item <= m_table.itemCount; ++item) {
            eng::Button* button = buttons[static_cast<size_t>(item)];
            const eng::Size size = button->getContentSize();
            button->setPosition(size.width / 2.0f, static_cast<float>(y));
            list->addChild(button);
            y = static_cast<int>(static_cast<float>(y) - (size.height + row.itemGap));
        }
        Side_Panel->addChild(list);
        Item_List[c] = list;
    }
}

void LookStudio::buildMainPanel() {
    Main_Panel = eng::Layer::create();
    Main_Panel->setPositionX(kPanelHiddenX);
    addChild(Main_Panel, kSceneZ);
    eng::Sprite* board = eng::Sprite::create("MV_MAIN_PANEL.png");
    board->setPosition(kMainBoardPosition);
    Main_Panel->addChild(board);

    auto handler = [this](eng::Ref* sender, eng::Widget::TouchEventType type) { onButtonClick(sender, type); };
    for (int category = 1; category <= categoryCount(m_table); ++category) {
        eng::Button* button = eng::Button::create(Category_Icon[static_cast<size_t>(category)]);
        button->setTag(category);
        button->addTouchEventListener(handler);
        m_categoryButtons[static_cast<size_t>(category)] = button;
    }
    // Category 1 sets the measure for the whole list, so the table must have at least one
    // category.
    const eng::Size first = m_categoryButtons[1]->getContentSize();
    const eng::Size content(m_table.categoryContentWidth * first.width, m_table.categoryContentHeight * first.height);
    m_categoryList = verticalList({m_table.categoryViewWidth * first.width, m_table.categoryViewHeight}, content,
                                  m_table.categoryListPosition);
    int y = static_cast<int>(content.height - first.height / 2.0f - m_table.categoryFirstDrop);
    for (int category = 1; category <= categoryCount(m_table); ++category) {
        eng::Button* button = m_categoryButtons[static_cast<size_t>(category)];
        const eng::Size size = button->getContentSize();
        const float x = size.width / 2.0f + m_table.categoryX;
        button->setPosition(x, static_cast<float>(y));
        // y already moves on to the next row here, so backdropRise below is measured from that
        // next row. With y at 640, a height of 100 and a gap of 20, y becomes 520, and a rise of
        // 120 puts the backdrop level with its button at 640.
        y = static_cast<int>(static_cast<float>(y) - (size.height + m_table.categoryGap));
        eng::Button* backdrop = eng::Button::create("MV_PANEL_ROUND.png");
        backdrop->setPosition(x, static_cast<float>(y) + m_table.backdropRise);
        // The backdrop goes in before its button so that the button lies over it. It has no
        // listener, so a tap on it reaches no handler here.
        m_categoryList->addChild(backdrop);
        m_categoryList->addChild(button);
    }
    Main_Panel->addChild(m_categoryList);
}

// The leading :: here and in the next two methods is needed: inside the class the plain name would
// find the method itself and not the free function.
void LookStudio::Hide_Character_Slot() {
    ::Hide_Character_Slot(m_pony, Hide_Profile::Look_Profile);
}

void LookStudio::Maintain_MakeUp_DressUp() {
    ::Maintain_MakeUp_DressUp(m_pony);
}

void LookStudio::Animation_Play() {
    ::Animation_Play(this, m_pony, m_shadow);
}

// ---- entry ----

void LookStudio::Start_Effect() {
    // Starting from the bottom gives the later scrollToTop a distance to travel, so the child sees
    // the whole list glide past.
    m_categoryList->jumpToBottom();
    // The move is relative: from -500 by 500 - i5Width, which ends at -i5Width. Running it twice
    // would push the panel too far right.
    Main_Panel->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(kMainPanelSlideSeconds, {-kPanelHiddenX - i5Width, 0.0f}),
                           SoundAction::create(kPanelEntrySoundFile, kMainPanelSlideSeconds)),
        eng::DelayTime::create(0.2f),
        eng::CallFunc::create([this] { m_categoryList->scrollToTop(kListScrollSeconds, true); })));

    // ponyMove is a destination when ponyMovesTo is set and an offset otherwise. From x 100, a
    // value of 50 ends at 50 in the first case and at 150 in the second.
    eng::FiniteTimeAction* walk =
        m_table.ponyMovesTo
            ? static_cast<eng::FiniteTimeAction*>(eng::MoveTo::create(m_table.ponyMoveSeconds, toVec(m_table.ponyMove)))
            : eng::MoveBy::create(m_table.ponyMoveSeconds, toVec(m_table.ponyMove));
    m_pony->runAction(eng::Sequence::create(walk, eng::CallFunc::create([this] {
                                                // The idle loop queues after the track: the way in stops at once.
                                                m_pony->clearTracks();
                                                // The shadow is cleared along with the pony so that
                                                // both start the idle loop from the same state.
                                                if (m_shadow != nullptr) {
                                                    m_shadow->clearTracks();
                                                }
                                                Animation_Play();
                                            })));
}

// ---- taps ----

void LookStudio::onButtonClick(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // Taps are dropped while the side panel moves. During that time Current_Category already names
    // the new category although the old list may still be on screen, so an item tap would land in
    // the wrong category. It also keeps a second slide from starting on top of the first.
    if (type != eng::Widget::TouchEventType::Ended || Side_Panel->getNumberOfRunningActions() > 0) {
        return;
    }
    auto* button = dynamic_cast<eng::Button*>(sender);
    if (button == nullptr) {
        return;
    }
    const int tag = button->getTag();
    if (isCategoryTag(m_table, tag)) {
        // The open category wiggles: tapping it again changes nothing.
        if (button->getNumberOfRunningActions() > 0) {
            // categoryTap starts the wiggle on the open category's button, so a running action
            // identifies it.
            return;
        }
        Tapped_Item = tag % 10;
        playOnce(kTapSoundFile);
        categoryTap(button, tag);
    } else if (isItemTag(m_table, tag) && Current_Category != 0) {
        // Only the last digit is kept, so item numbers must stay below 10. The category is taken
        // from Current_Category, not from the tag.
        Tapped_Item = tag % 10;
        playOnce(kTapSoundFile);
        itemTap(Tapped_Item);
    }
}

// Moves the wiggle to the tapped category and to the item worn in it, then swaps the list.
void LookStudio::categoryTap(eng::Button* button, int category) {
    // Item buttons stand upright again too, so that a wiggle started later swings about the upright.
    stopItemButtons();
    for (int c = 1; c <= categoryCount(m_table); ++c) {
        getCategoryButton(c)->stopAllActions();
        getCategoryButton(c)->setRotation(0.0f);
    }
    Current_Category = category;
    Rotation_of_Sprite(button, 0.0f, -1);
    // The look array outlives this scene's own fields, so Worn_Item is brought up to date from it.
    // Otherwise itemTap would not recognise an item put on earlier as the worn one. A result of 0
    // means nothing counts as worn.
    const int worn = wornFromLook(m_table, look()[static_cast<size_t>(category)]);
    if (worn != 0) {
        Worn_Item[static_cast<size_t>(category)] = worn;
        Rotation_of_Sprite(getItemButton(category, worn), 0.0f, -1);
    }
    Side_Panel_Entry_Exit();
}

void LookStudio::itemTap(int item) {
    // Either sign is enough to make the item free: the stored unlock key or a hidden badge.
    const bool free = eng::Settings::getInstance().getBool(unlockKey(m_table, Current_Category, item)) ||
                      !getLockBadge(Current_Category, item)->isVisible();
    const LookCategory& row = lookCategory(m_table, Current_Category);
    switch (itemTapAction(free, item, Worn_Item[static_cast<size_t>(Current_Category)])) {
        case ItemTap::TakeOff:
            takeOff();
            break;
        case ItemTap::PutOn:
            // A category can span several slot families; each one shows the same variant number.
            // The bookkeeping in Tool_Click is simply written again with the same values.
            for (const Slot_Family& family : row.families) {
                Tool_Click(slotPrefix(family), m_table.variantCount, item);
            }
            break;
        case ItemTap::AskForVideo:
            // Remembered separately because the child may open another category before the reward
            // arrives. A later request replaces an earlier one, so a single item is pending at a
            // time.
            m_videoCategory = Current_Category;
            m_videoItem = item;
            BridgeClass::CallRewardVideoAd();
            break;
    }
}

// A category with a plainVariant goes back to that variant instead of being left bare; with 0 its
// slots are just hidden.
void LookStudio::takeOff() {
    const LookCategory& row = lookCategory(m_table, Current_Category);
    for (const Slot_Family& family : row.families) {
        if (row.plainVariant != 0) {
            Tool_Click(slotPrefix(family), m_table.variantCount, row.plainVariant);
        } else {
            Hide_Particluer_Slot(slotPrefix(family), m_table.variantCount);
        }
    }
}

void LookStudio::Tool_Click(const std::string& prefix, int count, int n) {
    // Must come first: it hides the family's other variants and also zeroes Worn_Item and the look
    // entry, so running it later would wipe what is set below.
    Hide_Particluer_Slot(prefix, count);
    const std::string slotName = prefix + std::to_string(n);
    showSlot(m_pony, slotName);
    // The pony's own position serves as a fallback when the skeleton has no slot of this name.
    eng::Vec2 burst = m_pony->getPosition();
    if (const eng::Slot* slot = m_pony->findSlot(slotName)) {
        // The bone's position is in the skeleton's space, while the particles are added to this
        // scene, so the point goes through world space into the scene's own.
        const eng::Vec2 bone = slot->getBone().getWorldPosition() + eng::Vec2(0.0f, kBurstRise);
        burst = convertToNodeSpace(m_pony->convertToWorldSpace(bone));
    }
    const size_t category = static_cast<size_t>(Current_Category);
    look()[category] = n;
    // takeOff also arrives here with a plain variant. When wornFromLook gives 0, the variant is
    // shown and stored in the look, but it gets no burst or wiggle and does not count as tried.
    if (wornFromLook(m_table, n) == 0) {
        Worn_Item[category] = 0;
    } else {
        Category_Tried[category] = 1;
        Worn_Item[category] = n;
        Particle_Use(this, "MV_Particle.plist", 0.0f, burst, kBurstZ, kToolCompleteSound);
        Rotation_of_Sprite(getItemButton(Current_Category, n), 0.0f, -1);
    }
    // Having tried a category is what counts: taking an item off leaves Category_Tried set.
    // Done_Shown keeps a second pulse from being started over the running one.
    if (allCategoriesTried(m_table, Category_Tried) && !Done_Shown) {
        Done_Shown = true;
        Done_Button->setVisible(true);
        Scale_In_out(Done_Button, 0.0f, -1);
    }
}

// Needs an open category, because it clears the entries of Current_Category as well as hiding the
// slots. The wiggles stop too, since the item just hidden may be the one whose button is swinging.
void LookStudio::Hide_Particluer_Slot(const std::string& prefix, int count) {
    applySlotAlphas(m_pony, hideFamilySteps(prefix, count));
    stopItemButtons();
    const size_t category = static_cast<size_t>(Current_Category);
    Worn_Item[category] = 0;
    look()[category] = 0;
}

void LookStudio::stopItemButtons() {
    for (const std::vector<eng::Button*>& buttons : m_itemButtons) {
        for (eng::Button* button : buttons) {
            if (button != nullptr) {
                button->stopAllActions();
                // Stopping an action mid-swing leaves the button tilted, so the angle is reset by
                // hand.
                button->setRotation(0.0f);
            }
        }
    }
}

// Slides the panel out, swaps the list and slides it back: 0.15 + 0.1 + 0.15 + 0.2 s, about 0.6 s
// in which onButtonClick ignores taps. On the first category tap the panel is already hidden, so
// the first move covers no distance.
void LookStudio::Side_Panel_Entry_Exit() {
    Side_Panel->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(kSideSlideSeconds, {kPanelHiddenX, 0.0f}),
                           SoundAction::create(kToolExitSoundFile, kSideSlideSeconds)),
        eng::DelayTime::create(0.1f),
        eng::Spawn::create(eng::MoveTo::create(kSideSlideSeconds, {-i5Width, 0.0f}), eng::CallFunc::create([this] {
                               // The old list is hidden as the return slide begins, while the
                               // panel is still off screen, so the child does not see it vanish.
                               for (eng::ScrollView* list : Item_List) {
                                   if (list != nullptr) {
                                       list->setVisible(false);
                                       list->jumpToBottom();
                                   }
                               }
                               playOnce(kPanelEntrySoundFile);
                           })),
        eng::DelayTime::create(0.2f), eng::CallFunc::create([this] {
            // Current_Category is read when this step runs, not when the button was tapped. The
            // two agree because taps are blocked during the slide.
            eng::ScrollView* list = getItemList(Current_Category);
            list->setVisible(true);
            list->scrollToTop(kListScrollSeconds, true);
        })));
}

// ---- rewarded video ----

void LookStudio::pollVideoReward() {
    if (!BridgeClass::takeVideoReward()) {
        return;
    }
    // 0 means that no request is pending, so there is no item to unlock.
    if (m_videoCategory == 0) {
        eng::log("LookStudio: a rewarded video paid out with no locked item asked for here; nothing unlocked");
        return;
    }
    eng::Settings& settings = eng::Settings::getInstance();
    settings.setBool(unlockKey(m_table, m_videoCategory, m_videoItem), true);
    // Flushed at once, so that an unlock the child has earned does not wait for a later save.
    settings.flush();
    // Hiding the badge makes the item free for itemTap as well. The item is not put on here; that
    // takes another tap.
    getLockBadge(m_videoCategory, m_videoItem)->setVisible(false);
    // Clearing the request keeps a further reward from being spent on the same item.
    m_videoCategory = 0;
    m_videoItem = 0;
}

// ---- done ----

bool LookStudio::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    // Full opacity doubles as the sign that Done has not been tapped yet: doneTap lowers it to
    // 254, which the eye can't tell from 255, and later taps fail this test.
    if (Done_Button->isVisible() && Done_Button->getOpacity() == 255 &&
        Done_Button->getBoundingBox().containsPoint(Touch_Point)) {
        doneTap();
    }
    return true;
}

void LookStudio::doneTap() {
    playOnce(kTapSoundFile);
    // The pulse so far scales from the size it had; it starts again from 1.
    Done_Button->stopAllActions();
    Done_Button->setScale(1.0f);
    // Marks the button as used for onTouchesBegan; setting it back to 255 would let the level be
    // completed again.
    Done_Button->setOpacity(254);
    Scale_In_out(Done_Button, 0.0f, -1);
    Particle_Use(this, "PhaseCompleteParticle.plist", 0.0f, {512.0f, 384.0f}, kBurstZ, kToolCompleteSound);
    m_settingPanel->Set_btn_position(kLevelCompleteMode);
}

// Empty so that the back key does not leave the level, in line with ignoreBackKey() on the
// settings panel.
void LookStudio::onKeyReleased(eng::KeyCode, eng::InputEvent*) {}
