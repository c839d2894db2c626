#include <fstream>

#include "engine/render/GLProgramCache.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "tests/engine/skeleton/SkeletonNodeFixture.h"

namespace eng {
namespace {

constexpr SkeletonNodeFixture::Pixel kRed{255, 0, 0, 255};
constexpr SkeletonNodeFixture::Pixel kBlue{0, 0, 255, 255};
constexpr SkeletonNodeFixture::Pixel kGreen{0, 255, 0, 255};
constexpr SkeletonNodeFixture::Pixel kYellow{255, 255, 0, 255};
constexpr SkeletonNodeFixture::Pixel kEmpty{0, 0, 0, 0};
constexpr SkeletonNodeFixture::Pixel kWhite{255, 255, 255, 255};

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

TEST_F(SkeletonRenderTest, APremultipliedPageIsNotPremultipliedAgain) {
    const std::string folder = m_harness.getWritablePath();
    // Half-transparent red, stored premultiplied.
    Image picture(16, 16, std::vector<uint8_t>(16 * 16 * 4, 0), true);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            uint8_t* pixel = picture.pixelAt(x, y);
            pixel[0] = 128;
            pixel[3] = 128;
        }
    }
    ASSERT_TRUE(ImageCodec::writePng(picture, folder + "glass.png"));
    std::ofstream(folder + "glass.atlas") << "glass.png\nsize: 16, 16\nfilter: Nearest, Nearest\npma: true\n"
                                             "glass\n  bounds: 0, 0, 16, 16\n";
    std::ofstream(folder + "glass.json") << R"({ "bones": [ { "name": "root" } ],
        "slots": [ { "name": "pane", "bone": "root", "attachment": "glass" } ],
        "skins": [ { "name": "default", "attachments": { "pane": { "glass": { "width": 16, "height": 16 } } } } ] })";
    SkeletonAnimation* skeleton = SkeletonAnimation::create(folder + "glass.json", folder + "glass.atlas", 1.0f);
    ASSERT_NE(skeleton->getSkeletonData(), nullptr);
    skeleton->setPosition(100, 100);
    drawInto(*skeleton);
    const Pixel shown = at(100, 100);
    EXPECT_NEAR(shown[0], 128, 2);
    EXPECT_NEAR(shown[3], 128, 2);
}

// One 16 x 24 picture of four coloured quarters (red top left, green top right, blue bottom left, white bottom
// right), trimmed from a 20 x 30 original (1 pixel off the left, 3 off the right, 4 off the bottom, 2 off the top),
// stored in a 128 x 64 page twice: upright at (8, 8) and turned counter-clockwise (24 x 16) at (64, 8).
void writeQuartersPage(const std::string& path) {
    Image page(128, 64);
    auto put = [&page](int x, int y, const SkeletonNodeFixture::Pixel& color) {
        std::copy(color.begin(), color.end(), page.pixelAt(x, y));
    };
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 16; ++x) {
            const SkeletonNodeFixture::Pixel color = y < 12 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
            put(8 + x, 8 + y, color);
            // Turning counter-clockwise takes the picture's top edge to the stored area's left side.
            put(64 + y, 8 + 15 - x, color);
        }
    }
    ASSERT_TRUE(ImageCodec::writePng(page, path));
}

TEST_F(SkeletonRenderTest, TurnedRegionsDrawUprightInBothAtlasSyntaxesAndBothAttachmentKinds) {
    const std::string folder = m_harness.getWritablePath();
    writeQuartersPage(folder + "quarters.png");
    // A region attachment 40 left of the origin and a mesh over the whole original 40 right of it, both showing
    // the same picture.
    std::ofstream(folder + "quarters.json") << R"({
        "bones": [ { "name": "root" } ],
        "slots": [ { "name": "flat", "bone": "root", "attachment": "quarters" },
                   { "name": "bent", "bone": "root", "attachment": "quarters_mesh" } ],
        "skins": [ { "name": "default", "attachments": {
            "flat": { "quarters": { "x": -40, "width": 20, "height": 30 } },
            "bent": { "quarters_mesh": { "type": "mesh", "path": "quarters", "hull": 4,
                "uvs": [ 0, 1, 1, 1, 1, 0, 0, 0, 0.25, 0.5 ],
                "triangles": [ 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4 ],
                "vertices": [ 30, -15, 50, -15, 50, 15, 30, 15, 35, 0 ] } } } } ]
    })";
    const std::string page = "quarters.png\nsize: 128, 64\nformat: RGBA8888\nfilter: Nearest, Nearest\nrepeat: none\n";
    const struct {
        const char* name;
        std::string region;
    } atlases[] = {
        {"older_upright", "quarters\n  rotate: false\n  xy: 8, 8\n  size: 16, 24\n  orig: 20, 30\n  offset: 1, 4\n"},
        {"older_turned", "quarters\n  rotate: true\n  xy: 64, 8\n  size: 16, 24\n  orig: 20, 30\n  offset: 1, 4\n"},
        {"newer_upright", "quarters\n  bounds: 8, 8, 16, 24\n  offsets: 1, 4, 20, 30\n"},
        {"newer_turned", "quarters\n  bounds: 64, 8, 16, 24\n  offsets: 1, 4, 20, 30\n  rotate: 90\n"},
    };
    std::vector<uint8_t> upright;
    for (const auto& atlas : atlases) {
        SCOPED_TRACE(atlas.name);
        const std::string file = folder + atlas.name + ".atlas";
        std::ofstream(file) << "\n" << page << atlas.region;
        SkeletonAnimation* skeleton = SkeletonAnimation::create(folder + "quarters.json", file, 1.0f);
        ASSERT_NE(skeleton->getSkeletonData(), nullptr);
        skeleton->setPosition(128, 128);
        drawInto(*skeleton);
        if (upright.empty()) {
            // The region's packed part spans x 79..95 and y 117..141, its centre (87, 129); the mesh's is 80
            // further right.
            for (int x : {87, 167}) {
                SCOPED_TRACE(x);
                EXPECT_EQ(at(x - 4, 135), kRed);
                EXPECT_EQ(at(x + 4, 135), kGreen);
                EXPECT_EQ(at(x - 4, 123), kBlue);
                EXPECT_EQ(at(x + 4, 123), kWhite);
                EXPECT_EQ(at(x - 9, 129), kEmpty);
                EXPECT_EQ(at(x, 115), kEmpty);
            }
            upright = m_pixels;
        } else {
            EXPECT_TRUE(m_pixels == upright) << "differs from the upright packing";
        }
    }
}

TEST_F(SkeletonRenderTest, PartsOffTheScreenCostNoDrawCallsButStillDrawIntoATarget) {
    SkeletonAnimation* skeleton = twoBones();
    m_scene->addChild(skeleton);
    const Renderer& renderer = *Renderer::getInstance();
    skeleton->setPosition(100, 50);
    m_harness.frames(1);
    const unsigned onScreen = renderer.getDrawCallsLastFrame();
    EXPECT_GT(onScreen, 0u);

    // Past the left edge, only the blue square (30 to the right of the lower bone) still reaches the screen.
    skeleton->setPosition(-25, 50);
    m_harness.frames(1);
    EXPECT_GT(renderer.getDrawCallsLastFrame(), 0u);
    skeleton->setPosition(-200, 50);
    m_harness.frames(1);
    EXPECT_EQ(renderer.getDrawCallsLastFrame(), 0u);

    // A render texture's space is not the screen's: moved back in by its parent's transform, it draws there.
    RefPtr<RenderTexture> target(RenderTexture::create(kSize, kSize));
    target->beginWithClear(0, 0, 0, 0);
    skeleton->visit(*Renderer::getInstance(), Mat4::createTranslation(300.0f, 0.0f, 0.0f), Node::kFlagTransformDirty);
    target->end();
    const std::vector<uint8_t> blue = target->readPixels(130, 150, 1, 1);
    EXPECT_EQ(blue[2], 255);
}

}  // namespace
}  // namespace eng
