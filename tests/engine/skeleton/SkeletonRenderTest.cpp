#include <fstream>

#include "engine/render/GLProgramCache.h"
#include "tests/engine/skeleton/SkeletonNodeFixture.h"

namespace eng {
namespace {

constexpr SkeletonNodeFixture::Pixel kRed{255, 0, 0, 255};
constexpr SkeletonNodeFixture::Pixel kBlue{0, 0, 255, 255};
constexpr SkeletonNodeFixture::Pixel kGreen{0, 255, 0, 255};
constexpr SkeletonNodeFixture::Pixel kYellow{255, 255, 0, 255};
constexpr SkeletonNodeFixture::Pixel kEmpty{0, 0, 0, 0};

using SkeletonRenderTest = SkeletonNodeFixture;

TEST_F(SkeletonRenderTest, TwoBonesDrawWhereTheirBonesSay) {
    SkeletonAnimation* skeleton = twoBones();
    ASSERT_NE(skeleton->getSkeletonData(), nullptr);
    skeleton->setPosition(100, 50);
    drawInto(*skeleton);
    EXPECT_EQ(at(100, 95), kRed);
    EXPECT_EQ(at(100, 105), kYellow) << "the additive slot adds its green to the red";
    EXPECT_EQ(at(100, 115), kGreen);
    EXPECT_EQ(at(130, 150), kBlue);
    EXPECT_EQ(at(100, 150), kEmpty);
    EXPECT_EQ(at(130, 100), kEmpty);

    // "bend" lays the upper bone flat: red moves to (50, 0), the lower bone then points down from (100, 0).
    ASSERT_NE(skeleton->setAnimation(0, "bend", false), nullptr);
    drawInto(*skeleton);
    EXPECT_EQ(at(145, 50), kRed);
    EXPECT_EQ(at(200, 20), kBlue);
    EXPECT_EQ(at(100, 95), kEmpty);

    skeleton->setToSetupPose();
    skeleton->clearTracks();
    skeleton->setScale(-1, 1);
    drawInto(*skeleton);
    EXPECT_EQ(at(70, 150), kBlue) << "mirrored";
    EXPECT_EQ(at(130, 150), kEmpty);
}

TEST_F(SkeletonRenderTest, NodeOpacityAndColourTintEverySlot) {
    SkeletonAnimation* skeleton = twoBones();
    skeleton->setPosition(100, 50);
    skeleton->setOpacity(128);
    drawInto(*skeleton);
    const Pixel faded = at(100, 95);
    EXPECT_NEAR(faded[0], 128, 2) << "premultiplied";
    EXPECT_NEAR(faded[3], 128, 2);

    skeleton->setOpacity(255);
    skeleton->setColor(Color3B(0, 255, 255));
    drawInto(*skeleton);
    EXPECT_EQ(at(100, 95), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(at(130, 150), kBlue);

    skeleton->setOpacity(0);
    drawInto(*skeleton);
    EXPECT_EQ(at(130, 150), kEmpty);
}

TEST_F(SkeletonRenderTest, HiddenSlotsAreNotDrawn) {
    SkeletonAnimation* skeleton = twoBones();
    skeleton->setPosition(100, 50);
    skeleton->findSlot("lower_slot")->setAlpha(0);
    drawInto(*skeleton);
    EXPECT_EQ(at(130, 150), kEmpty);
    skeleton->findSlot("lower_slot")->setAlpha(1);
    drawInto(*skeleton);
    EXPECT_EQ(at(130, 150), kBlue);
}

TEST_F(SkeletonRenderTest, AProgramAndBlendSetOnTheNodeDrawEverySlotUntilTheStandardOnesReturn) {
    SkeletonAnimation* skeleton = twoBones();
    skeleton->setPosition(100, 50);
    // Untextured: every attachment becomes a rectangle of its vertex colour; replacing blend: the green square
    // covers the red instead of adding to it.
    skeleton->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SOLID_COLOR));
    skeleton->setBlendFunc(BlendFunc::DISABLE);
    skeleton->setColor(Color3B(0, 255, 0));
    drawInto(*skeleton);
    EXPECT_EQ(at(130, 150), kGreen);
    EXPECT_EQ(at(100, 105), kGreen);

    skeleton->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::TEXTURED_COLOR));
    skeleton->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    skeleton->setColor(Color3B::WHITE);
    drawInto(*skeleton);
    EXPECT_EQ(at(130, 150), kBlue);
    EXPECT_EQ(at(100, 105), kYellow);
}

TEST_F(SkeletonRenderTest, OneExportDressedInAnotherAtlas) {
    // The same names packed the other way round: what was red is now blue.
    const std::string atlas = m_harness.getWritablePath() + "swapped.atlas";
    std::ofstream(atlas) << "\ntwo_bones.png\nsize: 48,16\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
                            "red\n  xy: 16, 0\n  size: 16, 16\nblue\n  xy: 0, 0\n  size: 16, 16\n"
                            "green\n  xy: 32, 0\n  size: 16, 16\n";
    SkeletonAnimation* plain = twoBones();
    SkeletonAnimation* swapped = SkeletonAnimation::create("two_bones.json", atlas, 1.0f);
    ASSERT_NE(swapped->getSkeletonData(), nullptr);
    EXPECT_EQ(twoBones()->getSkeletonData(), plain->getSkeletonData()) << "one export, one atlas: shared";
    EXPECT_NE(swapped->getSkeletonData(), plain->getSkeletonData());
    swapped->setPosition(100, 50);
    drawInto(*swapped);
    EXPECT_EQ(at(100, 95), kBlue);
    EXPECT_EQ(at(130, 150), kRed);
}

}  // namespace
}  // namespace eng
