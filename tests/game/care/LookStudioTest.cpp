// The make-up and dress-up scenes on the headless harness, driven by touches at screen points and the clock: the
// entry, categories and items changing the pony and the look arrays, taking items off, a locked item unlocked by a
// rewarded video, the Done button and level complete with the next house stored, and the look carried between the
// two scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/Slot.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "game/app/Pony_Look.h"
#include "game/app/setting_panel.h"
#include "game/care/Dressup_View.h"
#include "game/care/Makeup_View.h"
#include "tests/game/support/FindPanel.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/support/Harness.h"

namespace {

// From the build until the category list has scrolled to its top.
constexpr float kEntrySeconds = LookStudio::kStartEffectDelay + 0.7f + 3.2f;
// A category tap until its item list has scrolled to its top.
constexpr float kSwapSeconds = 0.6f + 3.2f;

// Shared stage for both scenes. A test builds a scene with start(), works it through the list
// helpers, and reads the result from slot alphas, the look arrays, the stored settings and the
// harness's records of sounds and host calls. The harness is a member, so those records begin anew
// for each test.
class LookStudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        // Goes with the wide-screen flag above; the tests that loop over both screens pair the
        // narrow one with 0.
        i5Width = 130.0f;
        Yes_AD_Show = false;
        // The look and the video flag are globals that outlive a scene and a test, so they are
        // reset here and again in TearDown. A test that wants a certain look sets it after this
        // and before start().
        Default_Look();
        game_test::writeFirstRunDefaults();
    }
    void TearDown() override {
        Yes_AD_Show = false;
        Default_Look();
    }

    template <class View>
    void start(int level) {
        // Set before the scene is built; finishing the level opens the house after this one, so 5
        // leads to 6 and 7 to 8.
        which_level = level;
        h.run(View::createScene());
        ASSERT_FALSE(h.getScene()->getChildren().empty());
        // The view is the scene's first child. The pointer belongs to the latest scene, so a test
        // that calls start() again must fetch its buttons, lists and pony anew.
        studio = dynamic_cast<LookStudio*>(h.getScene()->getChildren().front());
        ASSERT_NE(studio, nullptr);
    }

    float alpha(const std::string& slot) const {
        const eng::Slot* found = studio->getPony()->findSlot(slot);
        // A slot that does not exist gives -1, which fails a check for 0 as well as one for 1, so
        // a misspelled name cannot pass as hidden.
        return found == nullptr ? -1.0f : found->getAlpha();
    }
    int plays(const std::string& file) { return h.getAudio().countPlays(file); }
    // This is a running total for the whole test: the same number after a further tap means that
    // the tap asked for no video.
    int videoRequests() const {
        int count = 0;
        for (const eng::HostCall& call : h.getHostCalls()) {
            count += call.methodName == "ShowRewardVideoAd" ? 1 : 0;
        }
        return count;
    }
    bool stored(const std::string& key) { return eng::Settings::getInstance().getBool(key); }

    // Drags the list until the button's centre shows inside it, then taps the button.
    void tapInList(eng::ScrollView* list, eng::Button* button) {
        ASSERT_NE(button, nullptr);
        const eng::Vec2 bottom = list->convertToWorldSpace({0.0f, 0.0f});
        const eng::Vec2 top = list->convertToWorldSpace({0.0f, list->getContentSize().height});
        const float x = eng::test::Harness::centreOnScreen(*list).x;
        // At most eight drags. If the button is still outside after that, it is tapped anyway and
        // the expectations in the calling test decide.
        for (int tries = 0; tries < 8; ++tries) {
            const float y = eng::test::Harness::centreOnScreen(*button).y;
            // Keeps the centre 60 points inside both ends of the list, so the tap does not land on
            // its edge.
            const float low = bottom.y + 60.0f;
            const float high = top.y - 60.0f;
            if (y >= low && y <= high) {
                break;
            }
            // A button that is too low needs its list pushed up, so the finger moves up; one that
            // is too high needs the opposite.
            const float step = y < low ? 40.0f : -40.0f;
            // Starts three steps before the middle and ends three steps after it. With a middle of
            // 400 and a step of 40 the finger goes from 280 to 520.
            const float from = (bottom.y + top.y) / 2.0f - 3.0f * step;
            h.press(x, from);
            for (int m = 1; m <= 6; ++m) {
                h.move(x, from + step * static_cast<float>(m));
            }
            // The finger rests before it lifts, and the list then gets two seconds to settle, so
            // the next pass measures a button that stands still.
            h.advance(0.3f);
            h.release(x, from + 6.0f * step);
            h.advance(2.0f);
        }
        h.tap(button);
    }
    void openCategory(int category) {
        tapInList(studio->getCategoryList(), studio->getCategoryButton(category));
        // Taps on other categories are ignored while the panels swap, so the helper waits until
        // the new list is in place.
        h.advance(kSwapSeconds);
    }
    void tapItem(int category, int item) {
        // No time passes after the tap, so the checks that follow it see what the tap itself
        // changed at once.
        tapInList(studio->getItemList(category), studio->getItemButton(category, item));
    }

    eng::test::Harness h;
    LookStudio* studio = nullptr;
};

// The steps build on each other: the locked item must be tried before its reward, and the Done
// button depends on the categories tapped earlier in the test.
TEST_F(LookStudioTest, TheWholeMakeupFromHouseFiveToLevelComplete) {
    start<Makeup_View>(5);
    // The pony wears the plain face and nothing else.
    for (const char* slot : {"EyeBall_L_10", "EyeLess_R_10", "EyeLiner_L_10"}) {
        // Variant 10 of eyeballs, lashes and liner is the plain look. It has a slot on the pony
        // but no button, since the items end at 9.
        EXPECT_EQ(alpha(slot), 1.0f) << slot;
    }
    for (const char* slot : {"EyeShadow_L_1", "Blush_1", "Lips_1", "Crown_1", "EyeBall_L_1"}) {
        EXPECT_EQ(alpha(slot), 0.0f) << slot;
    }
    // First run: three free items, a video badge on the others.
    for (int c = 1; c <= 6; ++c) {
        for (int n = 1; n <= 9; ++n) {
            EXPECT_EQ(studio->getLockBadge(c, n)->isVisible(), n > 3) << c << " " << n;
        }
    }
    // The panel waits at -500 and slides in during the entry; -130 is its resting place on this
    // wide screen.
    EXPECT_FLOAT_EQ(studio->getMainPanel()->getPositionX(), -500.0f);
    h.advance(kEntrySeconds);
    EXPECT_FLOAT_EQ(studio->getMainPanel()->getPositionX(), -130.0f);
    EXPECT_EQ(studio->getPony()->getPosition(), eng::Vec2(1050, -370));
    EXPECT_GE(plays("Panel Entry.mp3"), 1);
    h.shot("/tmp/look-makeup-0-entry.png");

    // Eyeliner 2 on both eyes; tapped again, the plain liner returns.
    openCategory(1);
    EXPECT_EQ(studio->getCurrentCategory(), 1);
    EXPECT_FLOAT_EQ(studio->getSidePanel()->getPositionX(), -130.0f);
    EXPECT_TRUE(studio->getItemList(1)->isVisible());
    tapItem(1, 2);
    // The array is indexed by category from 1, and the entry holds the number of the variant
    // shown.
    EXPECT_EQ(Tool_Selected_Maintain[1], 2);
    EXPECT_EQ(alpha("EyeLiner_L_2"), 1.0f);
    EXPECT_EQ(alpha("EyeLiner_R_2"), 1.0f);
    EXPECT_EQ(alpha("EyeLiner_L_10"), 0.0f);
    // The button of the worn item keeps an action running, so a count above 0 marks it as worn,
    // and 0 after the second tap shows that the mark is gone.
    EXPECT_GT(studio->getItemButton(1, 2)->getNumberOfRunningActions(), 0u);
    h.advance(0.5f);
    h.shot("/tmp/look-makeup-1-eyeliner.png");
    tapItem(1, 2);
    // Taking the liner off stores 10, the plain variant, while getWornItem() below reports 0
    // because 10 is not an item. Code that reads the look must tell the two apart.
    EXPECT_EQ(Tool_Selected_Maintain[1], 10);
    EXPECT_EQ(alpha("EyeLiner_L_10"), 1.0f);
    EXPECT_EQ(alpha("EyeLiner_R_2"), 0.0f);
    EXPECT_EQ(studio->getWornItem(1), 0);
    EXPECT_EQ(studio->getItemButton(1, 2)->getNumberOfRunningActions(), 0u);

    // A locked item asks for a video and changes nothing; the reward unlocks it for good, and the next tap puts it on.
    tapItem(1, 4);
    EXPECT_EQ(videoRequests(), 1);
    EXPECT_EQ(Tool_Selected_Maintain[1], 10);
    EXPECT_FALSE(stored("MakeupTool_Unlock_1_4"));
    // Plays the part of the host reporting a fully watched video; the scene gets one frame to act
    // on it.
    BridgeClass::VideoSuccessCall();
    h.frames(1);
    EXPECT_TRUE(stored("MakeupTool_Unlock_1_4"));
    EXPECT_FALSE(studio->getLockBadge(1, 4)->isVisible());
    // The reward opens the item but does not dress the pony, so a second tap is needed.
    EXPECT_EQ(alpha("EyeLiner_L_4"), 0.0f);
    tapItem(1, 4);
    EXPECT_EQ(Tool_Selected_Maintain[1], 4);
    EXPECT_EQ(alpha("EyeLiner_R_4"), 1.0f);
    // Still the one request from before: the unlocked item went on without another video.
    EXPECT_EQ(videoRequests(), 1);

    // The other five categories; eye shadow taken off again leaves its entry at 0.
    for (int c = 2; c <= 6; ++c) {
        // Checked before each remaining category, so on the last pass five have been tried and the
        // button is still hidden. Category 1 counts from the liner above.
        EXPECT_FALSE(studio->getDoneButton()->isVisible());
        openCategory(c);
        // Item 3 is the last free one, so no video comes in between.
        tapItem(c, 3);
        EXPECT_EQ(Tool_Selected_Maintain[c], 3) << c;
    }
    EXPECT_EQ(alpha("EyeLess_L_3"), 1.0f);
    EXPECT_EQ(alpha("EyeShadow_R_3"), 1.0f);
    EXPECT_EQ(alpha("Blush_3"), 1.0f);
    EXPECT_EQ(alpha("Lips_3"), 1.0f);
    EXPECT_EQ(alpha("EyeBall_R_3"), 1.0f);
    // Variants of one family exclude each other: putting on eyeball 3 hides plain eyeball 10.
    EXPECT_EQ(alpha("EyeBall_R_10"), 0.0f);
    EXPECT_TRUE(studio->getDoneButton()->isVisible());
    openCategory(3);
    EXPECT_GT(studio->getItemButton(3, 3)->getNumberOfRunningActions(), 0u);
    tapItem(3, 3);
    EXPECT_EQ(Tool_Selected_Maintain[3], 0);
    EXPECT_EQ(alpha("EyeShadow_L_3"), 0.0f);
    EXPECT_EQ(alpha("EyeShadow_R_3"), 0.0f);
    // A category stays tried after its item is taken off, so the button does not disappear again.
    EXPECT_TRUE(studio->getDoneButton()->isVisible());
    tapItem(3, 2);
    h.advance(1.0f);
    h.shot("/tmp/look-makeup-2-done.png");

    // Done: the level-complete popup, the next house open on disk; a second tap does nothing more.
    const int taps = plays("tap button.mp3");
    h.tap(studio->getDoneButton());
    EXPECT_EQ(studio->getDoneButton()->getOpacity(), 254);
    EXPECT_EQ(plays("tap button.mp3"), taps + 1);
    h.advance(2.0f);
    const eng::Node* card = h.findByName(setting_panel::kCardName);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPosition(), eng::Vec2(512, 384));
    h.shot("/tmp/look-makeup-3-complete.png");
    EXPECT_TRUE(stored("Main_Level_Open_6"));
    // Drops the settings held in memory, so the two checks below read what was really saved.
    eng::Settings::resetInstance();
    EXPECT_TRUE(stored("Main_Level_Open_6"));
    EXPECT_TRUE(stored("MakeupTool_Unlock_1_4"));
}

TEST_F(LookStudioTest, TapsOnTheOpenCategoryAndDuringThePanelSwapAreIgnored) {
    start<Makeup_View>(5);
    h.advance(kEntrySeconds);
    openCategory(2);
    // An accepted tap makes this sound, so an unchanged count shows that a tap was ignored.
    const int taps = plays("tap button.mp3");
    h.tap(studio->getCategoryButton(2));
    EXPECT_EQ(plays("tap button.mp3"), taps);
    // No action on the side panel means that no swap was started for the category already open.
    EXPECT_EQ(studio->getSidePanel()->getNumberOfRunningActions(), 0u);
    h.tap(studio->getCategoryButton(1));
    EXPECT_EQ(studio->getCurrentCategory(), 1);
    // No time has passed since the tap on category 1, so its swap is still running. Category 3 is
    // dropped without a sound, which is why the count rises by one and not by two.
    h.tap(studio->getCategoryButton(3));
    EXPECT_EQ(studio->getCurrentCategory(), 1);
    EXPECT_EQ(plays("tap button.mp3"), taps + 1);
}

TEST_F(LookStudioTest, AFailedVideoGrantsNothingAndARewardWithoutARequestUnlocksNothing) {
    start<Dressup_View>(7);
    // A reward that nobody asked for. The flag must be cleared on the next frame, or it could be
    // spent on an item tapped later.
    BridgeClass::VideoSuccessCall();
    h.frames(1);
    EXPECT_FALSE(Yes_AD_Show);
    h.advance(kEntrySeconds);
    openCategory(2);
    // Dress-up has two free items in a category, so item 3 is the first locked one.
    tapItem(2, 3);
    EXPECT_EQ(videoRequests(), 1);
    BridgeClass::VideoFailedCall();
    h.frames(2);
    EXPECT_FALSE(stored("DressupTool_Unlock_2_3"));
    EXPECT_TRUE(studio->getLockBadge(2, 3)->isVisible());
    // The child opens another category before the video finally pays: the item that asked is the one unlocked.
    openCategory(1);
    // The request outlives both the failure and the change of category: item 3 of category 2 is
    // opened although category 1 is showing.
    BridgeClass::VideoSuccessCall();
    h.frames(1);
    EXPECT_TRUE(stored("DressupTool_Unlock_2_3"));
    EXPECT_FALSE(studio->getLockBadge(2, 3)->isVisible());
    EXPECT_EQ(Tool_Selected_Maintain_DV[2], 0);
}

TEST_F(LookStudioTest, TheWholeDressupFromHouseSevenAndTheLookCarriesToMakeup) {
    // Entry 5 is the lips. It has to be set before start(), because the pony takes its look from
    // the arrays when the scene is built.
    Tool_Selected_Maintain[5] = 4;
    start<Dressup_View>(7);
    EXPECT_EQ(alpha("Lips_4"), 1.0f);
    ASSERT_NE(studio->getShadow(), nullptr);
    EXPECT_FLOAT_EQ(studio->getShadow()->getScale(), 0.0f);
    for (int c = 1; c <= 5; ++c) {
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(studio->getLockBadge(c, n)->isVisible(), n > 2) << c << " " << n;
        }
    }
    h.advance(kEntrySeconds);
    // The pony's place is compared exactly, so the clock runs a little past the entry of the list.
    h.advance(0.4f);
    EXPECT_EQ(studio->getPony()->getPosition(), eng::Vec2(670, 100));
    h.shot("/tmp/look-dressup-0-entry.png");

    // Shoes on all four hooves, and off again from all four.
    openCategory(4);
    tapItem(4, 2);
    EXPECT_EQ(Tool_Selected_Maintain_DV[4], 2);
    for (const char* slot : {"Shoes_FL_2", "Shoes_FR_2", "Shoes_BL_2", "Shoes_BR_2"}) {
        EXPECT_EQ(alpha(slot), 1.0f) << slot;
    }
    tapItem(4, 2);
    EXPECT_EQ(Tool_Selected_Maintain_DV[4], 0);
    for (const char* slot : {"Shoes_FL_2", "Shoes_FR_2", "Shoes_BL_2", "Shoes_BR_2"}) {
        EXPECT_EQ(alpha(slot), 0.0f) << slot;
    }
    // Shoes go on once more, since the removal above left the entry at 0 and the make-up scene at
    // the end expects Shoes_BR_1.
    tapItem(4, 1);

    // Category 4 is left out because the shoes have already made it count as tried; the button
    // appears after the last of these four.
    for (int c : {1, 2, 3, 5}) {
        EXPECT_FALSE(studio->getDoneButton()->isVisible());
        openCategory(c);
        // Both numbers are free items; the wings take 2 so that their slots are checked with
        // another number than the rest.
        tapItem(c, c == 5 ? 2 : 1);
    }
    EXPECT_EQ(alpha("Wing_2"), 1.0f);
    EXPECT_EQ(alpha("Wing_R_2"), 1.0f);
    EXPECT_EQ(alpha("Crown_1"), 1.0f);
    EXPECT_EQ(alpha("Dress_1"), 1.0f);
    EXPECT_EQ(alpha("Necklesh_1"), 1.0f);
    EXPECT_TRUE(studio->getDoneButton()->isVisible());
    h.advance(1.0f);
    h.shot("/tmp/look-dressup-1-done.png");

    h.tap(studio->getDoneButton());
    h.advance(2.0f);
    EXPECT_TRUE(stored("Main_Level_Open_8"));

    // The make-up scene shows the crown, dress, wings and shoes chosen here, and the lipstick from before.
    start<Makeup_View>(5);
    // The arrays were not reset between the two scenes, so the new pony is dressed from what the
    // dress-up taps left there. Lips_4 comes from the entry set at the top of the test.
    for (const char* slot : {"Crown_1", "Dress_1", "Necklesh_1", "Shoes_BR_1", "Wing_R_2", "Lips_4"}) {
        EXPECT_EQ(alpha(slot), 1.0f) << slot;
    }
    h.advance(kEntrySeconds);
    h.shot("/tmp/look-makeup-4-dressed.png");
}

// The node's picture as it shows on the screen, through the squeezed layer.
eng::Rect screenBox(const eng::Node& node) {
    // Two opposite corners are enough for a node that is neither turned nor mirrored. The ears
    // below do turn, which is why slotScreenBox() goes through all four.
    const eng::Vec2 low = node.convertToWorldSpace({0.0f, 0.0f});
    const eng::Vec2 high = node.convertToWorldSpace({node.getContentSize().width, node.getContentSize().height});
    return {low, {high.x - low.x, high.y - low.y}};
}

// Searches depth first, the node itself before its children, and returns the first match. A null
// start gives null, so the result of a panel search can be passed straight in.
eng::Node* findNamed(eng::Node* node, const std::string& name) {
    if (node == nullptr || node->getName() == name) {
        return node;
    }
    for (eng::Node* child : node->getChildren()) {
        if (eng::Node* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(LookStudioTest, TheDoneButtonKeepsClearOfTheSettingsGearOnEveryScreen) {
    for (const bool wide : {false, true}) {
        // Both globals are set before start(), so that the scene is laid out for the screen under
        // test.
        isIphon5 = wide;
        i5Width = wide ? 130.0f : 0.0f;
        for (const int level : {5, 7}) {
            if (level == 5) {
                start<Makeup_View>(level);
            } else {
                start<Dressup_View>(level);
            }
            h.frames(1);
            const eng::Node* gear = findNamed(game_test::findPanel(studio), setting_panel::kGearName);
            ASSERT_NE(gear, nullptr);
            EXPECT_FALSE(screenBox(*studio->getDoneButton()).intersectsRect(screenBox(*gear)))
                << "level " << level << (wide ? ", wide" : "");
        }
    }
}

// The picture of a region slot on the screen: the bounding box of its four corners.
eng::Rect slotScreenBox(eng::SkeletonAnimation& pony, const std::string& name) {
    const eng::Slot* slot = pony.findSlot(name);
    // Anything but a region attachment gives an empty box, which also keeps the cast below valid.
    // The caller must check the size, as an empty box would look like one that touches nothing.
    if (slot == nullptr || slot->getAttachment() == nullptr ||
        slot->getAttachment()->getType() != eng::AttachmentType::Region) {
        return {};
    }
    // Four corners as x, y pairs in the skeleton's space; each is taken to the screen through the
    // pony node.
    float corners[8];
    static_cast<const eng::RegionAttachment*>(slot->getAttachment())->computeWorldVertices(slot->getBone(), corners);
    eng::Vec2 low = pony.convertToWorldSpace({corners[0], corners[1]});
    eng::Vec2 high = low;
    // The box starts as corner 0 and grows with the other three, so it holds the picture at any
    // angle.
    for (int i = 1; i < 4; ++i) {
        const eng::Vec2 p = pony.convertToWorldSpace({corners[2 * i], corners[2 * i + 1]});
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

TEST_F(LookStudioTest, TheMakeUpPonysEarsStayOffTheDoneButtonThroughEveryIdleAnimation) {
    for (const bool wide : {false, true}) {
        isIphon5 = wide;
        i5Width = wide ? 130.0f : 0.0f;
        start<Makeup_View>(5);
        h.advance(kEntrySeconds);
        eng::SkeletonAnimation* pony = studio->getPony();
        const eng::Rect done = screenBox(*studio->getDoneButton());
        for (const std::string animation :
             {"Flay", "Animation_1", "Animation_2", "Animation_3", "Animation_4", "Animation_5"}) {
            // Looked up first, so that a wrong name stops the test here, and so that the loop
            // knows how long the clip lasts.
            const eng::SkeletonClip* clip = pony->findAnimation(animation);
            ASSERT_NE(clip, nullptr) << animation;
            // The false plays the clip once without repeating.
            pony->setAnimation(0, animation, false);
            // Samples the clip about twenty times a second; a touch shorter than one step could
            // fall between two samples.
            for (float t = 0.0f; t <= clip->getDuration(); t += 0.05f) {
                h.advance(0.05f);
                for (const char* ear : {"ear", "ear_far"}) {
                    const eng::Rect box = slotScreenBox(*pony, ear);
                    // Rules out the empty box for an ear that was not found, which would pass the
                    // next check without proving anything.
                    ASSERT_GT(box.size.height, 0.0f) << ear;
                    EXPECT_FALSE(box.intersectsRect(done))
                        << ear << " in " << animation << " at " << t << (wide ? " s, wide" : " s");
                }
            }
        }
    }
}

}  // namespace
