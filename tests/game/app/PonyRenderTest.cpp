// The pony as drawn: slots shown and hidden by alpha change the picture, and a few poses and looks, each taken as a
// screenshot in the harness's folder and compared with the picture before it changed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Mat4.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Globals.h"
#include "game/app/Pony_Skeleton.h"
#include "tests/support/Harness.h"

namespace {

// draw() makes its picture this wide and high and at() uses the same value as its row length, so
// both have to follow when it changes.
constexpr int kSize = 512;
// More pixels than a few stray edges: a part of the pony drawn differently.
constexpr int kSizeablyChanged = 500;

// A test gets its picture in one of two ways: draw() renders a single pony off-screen for exact
// pixel checks, shot() captures the whole screen for a rough count of changes. The harness and
// scene are new for each test, but the Tool_Selected arrays are global and outlive it.
class PonyRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_scene = eng::Scene::create();
        m_harness.run(m_scene);
    }

    // The pony alone at half size, hooves at (256, 40) of a 512 x 512 picture.
    std::vector<uint8_t> draw(eng::SkeletonAnimation& pony) {
        // The pony keeps this position and scale afterwards. at() repeats the same three numbers,
        // so they must be changed in both places.
        pony.setPosition(256, 40);
        pony.setScale(0.5f);
        eng::RefPtr<eng::RenderTexture> target = eng::RenderTexture::create(kSize, kSize);
        target->beginWithClear(0, 0, 0, 0);
        // The pony is visited directly and the clock does not move, so two draws in a row show the
        // same pose and can differ only by what the test did to the slots.
        pony.visit(*eng::Renderer::getInstance(), eng::Mat4::IDENTITY, eng::Node::kFlagTransformDirty);
        target->end();
        return target->readPixels(0, 0, kSize, kSize);
    }

    // The colour at a skeleton point in a picture from draw(). Point (100, 200) lands on pixel
    // (306, 140), whose bytes start at (140 * 512 + 306) * 4 = 287944. The index is not checked: x
    // must lie from -512 to below 512 and y from -80 to below 944.
    static std::array<uint8_t, 4> at(const std::vector<uint8_t>& pixels, eng::Vec2 skeletonPoint) {
        const int x = static_cast<int>(256 + skeletonPoint.x * 0.5f);
        const int y = static_cast<int>(40 + skeletonPoint.y * 0.5f);
        const size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    // The profile is applied last, so a test that wants further slots shown calls showSlot on the
    // returned pony.
    eng::SkeletonAnimation* pony(int number, Hide_Profile profile, eng::Vec2 at, float scale) {
        eng::SkeletonAnimation* p = Pony_Skeleton(number);
        p->setPosition(at);
        p->setScale(scale);
        m_scene->addChild(p);
        Hide_Character_Slot(p, profile);
        return p;
    }

    // The screen as written to a PNG in the harness's folder and read back; empty when that failed.
    std::vector<uint8_t> shot(const std::string& name) {
        // A failed write or read is reported without ending the test. The caller then gets an
        // empty vector, which changedPixels() reports as a size mismatch.
        const std::string file = m_harness.getWritablePath() + name;
        EXPECT_TRUE(m_harness.shot(file)) << name;
        const std::optional<eng::Image> image = eng::ImageCodec::readFile(file);
        EXPECT_TRUE(image.has_value()) << name;
        return image ? image->getPixels() : std::vector<uint8_t>{};
    }
    // How many pixels two screenshots of the same size differ in.
    static int changedPixels(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
        EXPECT_EQ(before.size(), after.size());
        int changed = 0;
        for (size_t i = 0; i + 3 < before.size() && i + 3 < after.size(); i += 4) {
            // A pixel counts once however many of its channels differ: (10, 20, 30) against (10,
            // 21, 31) adds 1. The fourth byte, alpha, is left out.
            changed += before[i] != after[i] || before[i + 1] != after[i + 1] || before[i + 2] != after[i + 2];
        }
        return changed;
    }

    // Order -10 puts the sky behind the ponies, which are added at the default order.
    void background() {
        eng::Sprite* sky = eng::Sprite::create("MS_Sky.png");
        sky->setPosition(512, 384);
        m_scene->addChild(sky, -10);
    }

    eng::test::Harness m_harness;
    eng::Scene* m_scene = nullptr;
};

TEST_F(PonyRenderTest, AShownSlotDrawsAndAHiddenOneDoesNot) {
    eng::SkeletonAnimation* p = Pony_Skeleton(1);
    m_scene->addChild(p);
    Hide_Character_Slot(p, Hide_Profile::Look_Profile);
    // Both points are in skeleton coordinates, as at() expects, so it does not matter that draw()
    // moves the pony later.
    const eng::Vec2 crown = p->findBone("crown")->getWorldPosition();
    const eng::Vec2 dust = p->findBone("spot_Dust_4")->getWorldPosition() + eng::Vec2(40, -30);
    const std::vector<uint8_t> plain = draw(*p);

    showSlot(p, "Crown_1");
    showSlot(p, "Dust_4");
    const std::vector<uint8_t> dressed = draw(*p);
    EXPECT_NE(at(plain, crown), at(dressed, crown)) << "the crown shows over the forelock";
    EXPECT_NE(at(plain, dust), at(dressed, dust)) << "a dirt spot shows where the bath looks for it";
    // Full alpha in the undressed picture proves that the point is on the body. On the cleared
    // background it would be 0, and a spot floating beside the pony would pass the check above.
    const std::array<uint8_t, 4> coat = at(plain, dust);
    EXPECT_EQ(coat[3], 255) << "the spot lies on the coat";

    hideSlot(p, "Crown_1");
    hideSlot(p, "Dust_4");
    // Every byte has to match, so hiding must undo showing completely.
    EXPECT_EQ(draw(*p), plain);
}

TEST_F(PonyRenderTest, PosesAndLooks) {
    background();
    eng::SkeletonAnimation* standing = pony(1, Hide_Profile::Stable_Profile, {170, 40}, 0.42f);
    eng::SkeletonAnimation* walking = pony(2, Hide_Profile::Home_Profile, {510, 40}, 0.42f);
    walking->setAnimation(0, "Walk_2", true);
    eng::SkeletonAnimation* flying = pony(3, Hide_Profile::Cake_Profile, {850, 330}, 0.42f);
    // The wings are shown after pony() has applied the profile, which would otherwise have the
    // last word on them.
    showSlot(flying, "Wing_2");
    showSlot(flying, "Wing_R_2");
    flying->setAnimation(0, "Flay", true);
    eng::SkeletonAnimation* dirty = pony(4, Hide_Profile::Bath_Profile, {300, 430}, 0.42f);
    dirty->setAnimation(0, "Animation_3", false);
    eng::SkeletonAnimation* small = pony(1, Hide_Profile::Runner_Profile, {700, 420}, 0.2f);
    // The negative x scale mirrors the small pony, so a flipped skeleton is in the picture too.
    small->setScale(-0.2f, 0.2f);
    small->setAnimation(0, "Run", true);
    m_harness.advance(0.3f);
    const std::vector<uint8_t> first = shot("pony_poses.png");
    // The pixel count cannot tell whether a pony has a sensible size, so the walking one is
    // measured as well.
    EXPECT_GT(walking->getBoundingBox().size.height, 250.0f);

    walking->setAnimation(0, "Walk_2_Sad", true);
    standing->setAnimation(0, "Fall_Dowan_1", false);
    // Queued behind the fall, which does not loop, so this animation takes over when the fall
    // ends.
    standing->addAnimation(0, "Fall_Dowan_2", true);
    flying->setAnimation(0, "Jump", false);
    dirty->setAnimation(0, "Animation_5", false);
    small->setAnimation(0, "Run_Jump_2", true);
    m_harness.advance(0.9f);
    // The count covers the whole screen: it shows that the picture changed, not that each of the
    // five ponies did.
    EXPECT_GT(changedPixels(first, shot("pony_poses_2.png")), kSizeablyChanged) << "the poses change the picture";
}

TEST_F(PonyRenderTest, MakeUpCloseUpAndDressUp) {
    background();
    // Start from the plain look, so that the entries set below are the only choices, whatever an
    // earlier test left in the arrays.
    Default_Look();
    Tool_Selected_Maintain[1] = 3;
    Tool_Selected_Maintain[2] = 6;
    Tool_Selected_Maintain[3] = 2;
    Tool_Selected_Maintain[4] = 3;
    Tool_Selected_Maintain[5] = 2;
    Tool_Selected_Maintain[6] = 7;
    Tool_Selected_Maintain_DV[1] = 1;
    Tool_Selected_Maintain_DV[3] = 2;
    eng::SkeletonAnimation* close = Pony_Skeleton(1);
    // The origin is at the hooves, so a y of -370 at scale 1.5 pushes the legs below the screen
    // and brings the face into view.
    close->setPosition(1050, -370);
    close->setScale(1.5f);
    m_scene->addChild(close);
    m_harness.advance(0.1f);
    // Taken with the arrays already filled but before Maintain_MakeUp_DressUp, so that call is
    // what separates the two pictures.
    const std::vector<uint8_t> bare = shot("pony_bare.png");
    Maintain_MakeUp_DressUp(close);
    m_harness.advance(0.1f);
    EXPECT_GT(changedPixels(bare, shot("pony_makeup.png")), kSizeablyChanged) << "the make-up shows";

    close->removeFromParent();
    // Clears the make-up of the first half, so the second difference comes from the clothes.
    Default_Look();
    Tool_Selected_Maintain_DV[1] = 4;
    Tool_Selected_Maintain_DV[2] = 1;
    Tool_Selected_Maintain_DV[3] = 3;
    Tool_Selected_Maintain_DV[4] = 2;
    Tool_Selected_Maintain_DV[5] = 4;
    eng::SkeletonAnimation* dressed = Pony_Skeleton(2);
    dressed->setPosition(670, 100);
    dressed->setScale(0.9f);
    m_scene->addChild(dressed);
    eng::SkeletonAnimation* shadow = Pony_Shadow();
    shadow->setPosition(0, 15);
    shadow->setScale(0.75f);
    shadow->setColor({159, 128, 191});
    // As a child the shadow takes on the pony's transform: its 0.75 becomes 0.75 * 0.9 = 0.675 on
    // screen. Order -1 draws it behind the pony.
    dressed->addChild(shadow, -1);
    m_harness.advance(0.1f);
    const std::vector<uint8_t> plain = shot("pony_plain.png");
    Maintain_MakeUp_DressUp(dressed);
    m_harness.advance(0.1f);
    EXPECT_GT(changedPixels(plain, shot("pony_dressup.png")), kSizeablyChanged) << "the clothes show";
    // The arrays are global, so they are put back for the tests that follow.
    Default_Look();
}

TEST_F(PonyRenderTest, BathSpots) {
    background();
    eng::SkeletonAnimation* p = pony(1, Hide_Profile::Bath_Profile, {560, 60}, 0.75f);
    m_harness.advance(0.1f);
    const std::vector<uint8_t> clean = shot("pony_clean.png");
    for (const Slot_Family& family : {kSoapFoam, kWaterDrops, kShampooFoam, kManeDirt}) {
        for (int v = 1; v <= family.variants; ++v) {
            // showSlot returns false for a slot the skeleton lacks, so this also checks that every
            // variant of the four families exists.
            EXPECT_TRUE(showSlot(p, slotName(family.format, v)));
        }
    }
    m_harness.advance(0.1f);
    EXPECT_GT(changedPixels(clean, shot("pony_bath_spots.png")), kSizeablyChanged) << "the spots show";
}

}  // namespace
