// The pony skeleton assets and the show/hide rules on them, on the headless harness.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "game/app/Globals.h"
#include "game/app/Pony_Skeleton.h"
#include "tests/support/Harness.h"

namespace {

using Names = std::set<std::string>;

// Every animation the game's scenes play on the pony.
const std::vector<std::string> kAnimations{
    "Idle", "Animation_1", "Animation_2", "Animation_3", "Animation_4",  "Animation_5",  "Walk_2", "Walk_2_Sad",
    "Run",  "Run_Jump_1",  "Run_Jump_2",  "Run_Jump_3",  "Fall_Dowan_1", "Fall_Dowan_2", "Jump",   "Flay"};

// Variant 10 is the plain one, the same value that Default_Look writes into make-up entries 1, 2
// and 6.
const Names kPlainFace{"EyeBall_L_10", "EyeBall_R_10",  "EyeLess_L_10",
                       "EyeLess_R_10", "EyeLiner_L_10", "EyeLiner_R_10"};

// Takes the first set by value, so constants such as kPlainFace can be passed in and stay
// unchanged.
Names with(Names names, const Names& more) {
    names.insert(more.begin(), more.end());
    return names;
}

// Each test has its own harness and scene, so no pony carries over. The look arrays are global and
// do, so tests that depend on them call Default_Look first.
class PonySkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_scene = eng::Scene::create();
        m_harness.run(m_scene);
    }

    // Ponies added in one test all stand at the same place, which does no harm here because slots
    // and boxes are checked, not pixels.
    eng::SkeletonAnimation* addPony(int number = 1) {
        eng::SkeletonAnimation* pony = Pony_Skeleton(number);
        m_scene->addChild(pony);
        return pony;
    }

    // Family slots whose alpha is exactly 1.
    static Names shownFamilySlots(eng::SkeletonAnimation* pony) {
        Names shown;
        for (const Slot_Family& family : allSlotFamilies()) {
            for (int v = 1; v <= family.variants; ++v) {
                const std::string name = slotName(family.format, v);
                const eng::Slot* slot = pony->findSlot(name);
                // Comparing with exactly 1 works because slots start at 0 or 1 and are only
                // switched between the two. A slot the skeleton lacks counts as not shown, so a
                // pony without data gives an empty set.
                if (slot != nullptr && slot->getAlpha() == 1.0f) {
                    shown.insert(name);
                }
            }
        }
        return shown;
    }

    eng::test::Harness m_harness;
    eng::Scene* m_scene = nullptr;
};

TEST_F(PonySkeletonTest, EveryPonyHasEverySlotAndAnimationTheScenesName) {
    struct Files {
        int data;
        int atlas;
    };
    // The last pair joins the data of pony 1 to the atlas of pony 2, so the two must fit each
    // other by name across ponies.
    for (const Files files : {Files{1, 1}, Files{2, 2}, Files{3, 3}, Files{4, 4}, Files{1, 2}}) {
        SCOPED_TRACE("data " + std::to_string(files.data) + ", atlas " + std::to_string(files.atlas));
        eng::SkeletonAnimation* pony = Pony_Skeleton(files.data, files.atlas);
        m_scene->addChild(pony);
        ASSERT_NE(pony->getSkeletonData(), nullptr);
        for (const Slot_Family& family : allSlotFamilies()) {
            for (int v = 1; v <= family.variants; ++v) {
                const eng::Slot* slot = pony->findSlot(slotName(family.format, v));
                ASSERT_NE(slot, nullptr) << slotName(family.format, v);
                // Alpha 1 on a slot without an attachment would draw nothing, so finding the slot
                // is not enough.
                EXPECT_NE(slot->getAttachment(), nullptr) << slotName(family.format, v);
            }
        }
        for (const eng::Slot& slot : pony->getSkeleton().getSlots()) {
            const float alpha = slot.getAlpha();
            // A value in between would count as hidden in shownFamilySlots() although the slot is
            // partly visible.
            EXPECT_TRUE(alpha == 0.0f || alpha == 1.0f) << slot.getName() << " starts at alpha " << alpha;
        }
        for (const std::string& name : kAnimations) {
            EXPECT_NE(pony->findAnimation(name), nullptr) << name;
        }
        // The idle loop waits for "Animation_k" by name; the list keeps it at position k as well.
        const auto& animations = pony->getAnimations();
        // The loop below reads positions 1 to 5, so six entries are the least it needs.
        ASSERT_GE(animations.size(), 6u);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(animations[static_cast<size_t>(k)]->getName(), idleAnimationName(k));
            // PonyIdleLoopTest looks at the tracks every half second and relies on no idle
            // animation being shorter than a second.
            EXPECT_GT(idleAnimationWait(*pony, k), 1.0f);
            // The wait is the animation's own length, so the loop queues at the pace at which the
            // track plays.
            EXPECT_EQ(idleAnimationWait(*pony, k), animations[static_cast<size_t>(k)]->getDuration());
        }
    }
    // Checked once at the end, since the harness's log covers all five ponies.
    EXPECT_FALSE(m_harness.logContains("not drawn")) << "every attachment's picture is in its atlas";
}

TEST_F(PonySkeletonTest, AFittedPonyIsTheSameRigDrawnSmaller) {
    // The full-size pony is the yardstick for slots, durations and box; it stays at node scale 1,
    // as the fitted ones do.
    eng::SkeletonAnimation* full = addPony();
    const eng::Rect fullBox = full->getBoundingBox();
    struct Case {
        PonyFit fit;
        int atlas;
        bool aboutTheHooves;
        float sceneScale;  // the node scale the scene gives it
        float maxHeight;   // points of the 768-point scene it may stand
    };
    // Customer is tried with two atlases. Face is the one fit not scaled about the hooves, and as
    // a close-up it may stand taller than the scene.
    for (const Case c : {Case{PonyFit::Customer, 1, true, 1.0f, 480.0f}, Case{PonyFit::Customer, 4, true, 1.0f, 480.0f},
                         Case{PonyFit::Stable, 1, true, 0.9f, 460.0f}, Case{PonyFit::Face, 1, false, 1.5f, 1000.0f}}) {
        SCOPED_TRACE("fit " + std::to_string(static_cast<int>(c.fit)) + ", atlas " + std::to_string(c.atlas));
        eng::SkeletonAnimation* pony = FittedPonySkeleton(c.fit, c.atlas);
        m_scene->addChild(pony);
        ASSERT_NE(pony->getSkeletonData(), nullptr);
        for (const eng::Slot& slot : full->getSkeleton().getSlots()) {
            EXPECT_NE(pony->findSlot(slot.getName()), nullptr) << slot.getName();
        }
        for (const std::string& name : kAnimations) {
            ASSERT_NE(pony->findAnimation(name), nullptr) << name;
            // Only the size may differ: code that waits for an animation's duration must work the
            // same on a fitted pony.
            EXPECT_EQ(pony->findAnimation(name)->getDuration(), full->findAnimation(name)->getDuration()) << name;
        }
        const eng::Rect box = pony->getBoundingBox();
        // The fit's scale is not given but measured, as the ratio of the two box heights.
        const float scale = box.size.height / fullBox.size.height;
        EXPECT_LT(scale, 0.95f);
        // The box is measured before the scene's scale, so that is multiplied in here: at 0.9 a
        // Stable pony's box may be up to 460 / 0.9, about 511 units high.
        EXPECT_LE(box.size.height * c.sceneScale, c.maxHeight);
        // Scaling about the origin multiplies every edge by the same factor: at 0.7 a left edge of
        // -200 moves to -140. A rig that was also shifted would fail. The top edge needs no check,
        // as it follows from the bottom edge and the height.
        if (c.aboutTheHooves) {
            EXPECT_NEAR(box.getMinX(), fullBox.getMinX() * scale, 1.0f);
            EXPECT_NEAR(box.getMaxX(), fullBox.getMaxX() * scale, 1.0f);
            EXPECT_NEAR(box.getMinY(), fullBox.getMinY() * scale, 1.0f);
        }
    }
    EXPECT_FALSE(m_harness.logContains("not drawn")) << "every attachment's picture is in its atlas";
}

TEST_F(PonySkeletonTest, TheShadowHasThePonysAnimationsWithTheirDurations) {
    eng::SkeletonAnimation* pony = addPony();
    eng::SkeletonAnimation* shadow = Pony_Shadow();
    pony->addChild(shadow, -1);
    ASSERT_NE(shadow->getSkeletonData(), nullptr);
    EXPECT_NE(shadow->findSlot("shadow"), nullptr);
    for (const std::string& name : kAnimations) {
        const eng::SkeletonClip* own = shadow->findAnimation(name);
        ASSERT_NE(own, nullptr) << name;
        // Pony and shadow play the same animations on separate tracks, so a difference in length
        // would let them drift apart.
        EXPECT_EQ(own->getDuration(), pony->findAnimation(name)->getDuration()) << name;
    }
    // The animation is set on the shadow itself; being a child gives it the pony's transform but
    // not its track.
    shadow->setAnimation(0, "Walk_2", true);
    m_harness.advance(0.3f);
    EXPECT_GT(shadow->getBoundingBox().size.width, 200.0f) << "the oval shows under the hooves";
}

TEST_F(PonySkeletonTest, EachProfileLeavesItsOwnSetOfFamilySlotsShown) {
    const Names wings3{"Wing_3", "Wing_R_3"};
    const Names wings5{"Wing_5", "Wing_R_5"};
    // The bath differs from the other profiles: lashes and liner use variant 1 instead of the
    // plain 10, and lips and six dirt spots show.
    const Names bath{"EyeBall_L_10", "EyeBall_R_10", "EyeLess_L_1", "EyeLess_R_1", "EyeLiner_L_1",
                     "EyeLiner_R_1", "Lips_1",       "Dust_1",      "Dust_2",      "Dust_3",
                     "Dust_4",       "Dust_5",       "Dust_6"};
    const struct {
        Hide_Profile profile;
        Names shown;
    } cases[] = {
        {Hide_Profile::Home_Profile, with(kPlainFace, wings3)},
        {Hide_Profile::Stable_Profile, kPlainFace},
        {Hide_Profile::Runner_Profile, with(kPlainFace, wings5)},
        {Hide_Profile::Hidden_Object_Profile, with(kPlainFace, wings5)},
        {Hide_Profile::Cake_Profile, kPlainFace},
        {Hide_Profile::Look_Profile, {}},
        {Hide_Profile::Bath_Profile, bath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.profile));
        // A new pony for each case, because a profile leaves the slots it does not name as they
        // are and would otherwise build on the one before.
        eng::SkeletonAnimation* pony = addPony(2);
        // A slot the profile does not name keeps its setup colour: show one that no profile touches.
        showSlot(pony, "Dust_Hair_1");
        Hide_Character_Slot(pony, c.profile);
        // Comparing whole sets catches a slot that is wrongly shown as well as one that is
        // missing.
        EXPECT_EQ(shownFamilySlots(pony), c.shown);
        // Body and head belong to no family and have to stay visible under every profile.
        EXPECT_EQ(pony->findSlot("body")->getAlpha(), 1.0f);
        EXPECT_EQ(pony->findSlot("head")->getAlpha(), 1.0f);
    }
}

TEST_F(PonySkeletonTest, ShowingAndHidingChangesTheAlphaAlone) {
    eng::SkeletonAnimation* pony = addPony();
    eng::Slot* farShoe = pony->findSlot("Shoes_FL_2");
    ASSERT_NE(farShoe, nullptr);
    // A copy, so it keeps the values from before the slot is changed.
    const eng::Color4F before = farShoe->getColor();
    const eng::Attachment* attachment = farShoe->getAttachment();
    EXPECT_TRUE(showSlot(pony, "Shoes_FL_2"));
    EXPECT_EQ(farShoe->getAlpha(), 1.0f);
    EXPECT_EQ(farShoe->getColor().r, before.r);
    EXPECT_EQ(farShoe->getColor().g, before.g);
    // The attachment stays in place while a slot is hidden, so showing it again takes nothing but
    // the alpha.
    EXPECT_EQ(farShoe->getAttachment(), attachment);
    EXPECT_TRUE(hideSlot(pony, "Shoes_FL_2"));
    EXPECT_EQ(farShoe->getAlpha(), 0.0f);
}

TEST_F(PonySkeletonTest, MaintainAfterDefaultLookShowsThePlainFaceAndNothingElse) {
    // Choices made before the reset, eye shadow 4 and crown 2, which must leave no trace on the
    // pony.
    Tool_Selected_Maintain[3] = 4;
    Tool_Selected_Maintain_DV[1] = 2;
    Default_Look();
    eng::SkeletonAnimation* pony = addPony();
    Maintain_MakeUp_DressUp(pony);
    EXPECT_EQ(shownFamilySlots(pony), kPlainFace);
}

TEST_F(PonySkeletonTest, TheLookCarriesFromOneSceneToTheOther) {
    Default_Look();
    // The dress-up scene chose a crown, the make-up scene lipstick and eyeballs.
    Tool_Selected_Maintain_DV[1] = 2;
    Tool_Selected_Maintain[5] = 3;
    Tool_Selected_Maintain[6] = 4;
    eng::SkeletonAnimation* makeUpPony = addPony();
    Maintain_MakeUp_DressUp(makeUpPony);
    // EyeBall_L_4 is in the set and EyeBall_L_10 is not: a chosen variant replaces the plain one
    // instead of being drawn along with it. Lashes and liner were not chosen and stay at 10.
    const Names look{"EyeBall_L_4",   "EyeBall_R_4",   "EyeLess_L_10", "EyeLess_R_10",
                     "EyeLiner_L_10", "EyeLiner_R_10", "Lips_3",       "Crown_2"};
    EXPECT_EQ(shownFamilySlots(makeUpPony), look);

    Default_Look();
    // The look lives in the arrays, not in a pony, so the reset is checked on a new one.
    eng::SkeletonAnimation* afterHome = addPony();
    Maintain_MakeUp_DressUp(afterHome);
    EXPECT_EQ(shownFamilySlots(afterHome), kPlainFace) << "the home screen resets the look";
}

TEST_F(PonySkeletonTest, ASlotTheSkeletonLacksIsSkipped) {
    eng::SkeletonAnimation* pony = addPony();
    // The name follows the crown family's pattern but has no slot. The return value reports that,
    // and nothing is thrown.
    EXPECT_FALSE(showSlot(pony, "Crown_9"));
    EXPECT_FALSE(hideSlot(pony, "No_Such_Slot"));

    // A look value outside a family's variants names no slot; the rest of the look still shows.
    Default_Look();
    // This becomes Crown_7, which does not exist. Dress_1 comes after it, so it shows only if the
    // missing slot does not stop the remaining steps.
    Tool_Selected_Maintain_DV[1] = 7;
    Tool_Selected_Maintain_DV[2] = 1;
    Maintain_MakeUp_DressUp(pony);
    EXPECT_EQ(shownFamilySlots(pony), with(kPlainFace, {"Dress_1"}));
    Default_Look();

    // A pony whose files are missing has no slots at all: every routine goes through without touching anything.
    eng::SkeletonAnimation* missing = Pony_Skeleton(9);
    // A number without files still gives a node, only one whose skeleton data is null, so callers
    // can add it to a scene as usual.
    ASSERT_NE(missing, nullptr);
    m_scene->addChild(missing);
    EXPECT_EQ(missing->getSkeletonData(), nullptr);
    Hide_Character_Slot(missing, Hide_Profile::Bath_Profile);
    Maintain_MakeUp_DressUp(missing);
    EXPECT_FALSE(showSlot(missing, "Crown_1"));
    // There is no animation to take a duration from, so a fixed wait stands in for it.
    EXPECT_EQ(idleAnimationWait(*missing, 3), kMissingIdleWait);
    // Both forms of the loop are started, one on the scene and one on the pony itself.
    Animation_Play(m_scene, missing);
    Animation_Play(missing);
    m_harness.advance(3.0f);
    // The track is still empty after three seconds, so neither loop queued an animation that the
    // pony does not have.
    EXPECT_EQ(missing->getCurrent(0), nullptr);
}

}  // namespace
