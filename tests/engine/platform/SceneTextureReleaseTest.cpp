// Texture memory across scene changes: what no one holds once a scene has gone is released, what anyone still
// holds (the new scene, a cache of frames or animations, a holder of its own) stays and keeps drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationCache.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using Pixel = std::array<uint8_t, 4>;

// All have alpha 255, the value screenAt() always fills in, so whole pixels can be compared.
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

// Each test writes pictures to disk, builds scenes from their paths, and then asks two things:
// whether the texture cache still knows a path, and which colour the screen shows where a sprite
// stands.
class SceneTextureReleaseTest : public ::testing::Test {
protected:
    // A 40 x 40 picture of one colour, written once into the harness's folder; its cache key is the path.
    std::string picture(const std::string& name, const Pixel& color) {
        Image image(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                uint8_t* pixel = image.pixelAt(x, y);
                for (int c = 0; c < 4; ++c) pixel[c] = color[c];
            }
        }
        std::string path = h.getWritablePath() + name;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a string.
        EXPECT_TRUE(ImageCodec::writePng(image, path));
        return path;
    }

    // A scene of one sprite per picture, at (100 + 200 i, 100).
    Scene* sceneOf(const std::vector<std::string>& pictures) {
        // An empty list gives a scene without sprites, which the tests use to replace a scene
        // while using no texture themselves. Sprites are 40 wide and 200 apart, so they never
        // overlap and each can be sampled at its centre.
        Scene* scene = Scene::create();
        for (size_t i = 0; i < pictures.size(); ++i) {
            Sprite* sprite = Sprite::create(pictures[i]);
            sprite->setPosition(100.0f + 200.0f * static_cast<float>(i), 100.0f);
            scene->addChild(sprite);
        }
        return scene;
    }

    // The screen at a design point of the frame just drawn.
    static Pixel screenAt(int x, int y) {
        const std::vector<uint8_t> bytes = Renderer::getInstance()->readScreenPixels(x, y, 1, 1);
        // The alpha read back is replaced by 255, so comparisons concern colour alone.
        return {bytes[0], bytes[1], bytes[2], 255};
    }

    // A lookup that gives null for an absent key and does not load the file; otherwise asking
    // would bring back the very texture whose release is being checked.
    static bool cached(const std::string& key) { return TextureCache::getInstance()->getTextureForKey(key) != nullptr; }

    Harness h;
};

TEST_F(SceneTextureReleaseTest, AChangeReleasesWhatOnlyTheOldSceneUsedAndBackAndForthKeepsDrawing) {
    const std::string first = picture("first.png", kRed);
    const std::string second = picture("second.png", kGreen);
    const std::string shared = picture("shared.png", kBlue);
    h.run(sceneOf({first, shared}));
    // The baseline with the first and shared pictures loaded. Each round ends with the same two,
    // so any growth means that a texture was left behind.
    const size_t freshBytes = Texture2D::getLiveBytes();
    Texture2D* sharedTexture = TextureCache::getInstance()->getTextureForKey(shared);

    // The second round repeats the changes with pictures that have already been released and
    // loaded again once.
    for (int round = 0; round < 2; ++round) {
        h.run(sceneOf({second, shared}));
        h.frames(1);
        EXPECT_FALSE(cached(first)) << round;
        // Comparing pointers shows that the shared texture was kept across the change, not dropped
        // and loaded anew.
        EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(shared), sharedTexture) << round;
        EXPECT_EQ(screenAt(100, 100), kGreen) << round;
        EXPECT_EQ(screenAt(300, 100), kBlue) << round;

        h.run(sceneOf({first, shared}));
        h.frames(1);
        EXPECT_FALSE(cached(second)) << round;
        EXPECT_EQ(screenAt(100, 100), kRed) << round;
        EXPECT_EQ(screenAt(300, 100), kBlue) << round;
        EXPECT_EQ(Texture2D::getLiveBytes(), freshBytes) << round;
    }
}

TEST_F(SceneTextureReleaseTest, TexturesHeldOutsideTheSceneSurviveEveryChange) {
    const std::string framePage = picture("frame_page.png", kRed);
    const std::string animationPage = picture("animation_page.png", kGreen);
    const std::string ownPage = picture("own_page.png", kWhite);
    TextureCache& cache = *TextureCache::getInstance();
    // Three kinds of holder are set up: a frame in the frame cache, an animation in the animation
    // cache, and a plain reference held by this test. No scene uses their textures yet.
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(cache.addImage(framePage), Rect(0, 0, 40, 40)), "frame");
    Animation* animation = Animation::create();
    animation->addSpriteFrameWithFile(animationPage);
    AnimationCache::getInstance()->addAnimation(animation, "animation");
    // As a hit test keeps the picture it tests against.
    RefPtr<Texture2D> ownHold(cache.addImage(ownPage));
    // Raw pointers serve as identities here: the same three objects must be found under the same
    // keys after the changes.
    const std::array<Texture2D*, 3> before{cache.getTextureForKey(framePage), cache.getTextureForKey(animationPage),
                                           ownHold.get()};

    // Neither scene has a sprite, so whatever survives both changes does so through its outside
    // holder.
    h.run(sceneOf({}));
    h.run(sceneOf({}));
    h.frames(1);
    EXPECT_EQ((std::array<Texture2D*, 3>{cache.getTextureForKey(framePage), cache.getTextureForKey(animationPage),
                                         cache.getTextureForKey(ownPage)}),
              before);

    Scene* scene = Scene::create();
    // Both sprites take their frames from the caches, so the right colours show that the kept
    // textures still have their contents.
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("frame");
    fromFrame->setPosition(100.0f, 100.0f);
    scene->addChild(fromFrame);
    Sprite* fromAnimation = Sprite::createWithSpriteFrame(
        AnimationCache::getInstance()->getAnimation("animation")->getFrames().front().get());
    fromAnimation->setPosition(300.0f, 100.0f);
    scene->addChild(fromAnimation);
    h.run(scene);
    EXPECT_EQ(screenAt(100, 100), kRed);
    EXPECT_EQ(screenAt(300, 100), kGreen);
}

TEST_F(SceneTextureReleaseTest, ASheetServesSpritesAskedForByFileAndGoesWithTheLastSceneUsingIt) {
    // The page: red on the left half, green on the right; the single file of the left frame's name is blue, so the
    // screen tells which one a sprite shows.
    Image page(80, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) {
            const Pixel& color = x < 40 ? kRed : kGreen;
            std::copy(color.begin(), color.end(), page.pixelAt(x, y));
        }
    }
    ASSERT_TRUE(ImageCodec::writePng(page, h.getWritablePath() + "sheet.png"));
    const std::string left = picture("left.png", kBlue);
    // No file is written under this path. It exists just as a frame name in the sheet, so a sprite
    // asking for it can be served by the sheet alone.
    const std::string right = h.getWritablePath() + "right.png";
    const std::string sheet = h.getWritablePath() + "sheet.plist";
    // The stream is a temporary, destroyed at the end of this statement, which closes the file
    // before the sheet is loaded. The frame keys are the full paths that sceneOf() asks for; the
    // left frame starts at x 0 and the right one at x 40.
    std::ofstream(sheet) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
  <key>)" << left << R"(</key><dict><key>frame</key><string>{{0,0},{40,40}}</string></dict>
  <key>)" << right << R"(</key><dict><key>frame</key><string>{{40,0},{40,40}}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)";
    SpriteFrameCache& frames = *SpriteFrameCache::getInstance();

    for (int round = 0; round < 2; ++round) {
        // Loaded inside the loop because the change at the end of a round drops the sheet, so the
        // second round also tests loading it again.
        frames.addSpriteFramesWithFile(sheet);
        Scene* scene = sceneOf({left, right});
        // Switches the second sprite by file name. Red then means the sheet's left frame; green
        // would mean that nothing changed, and blue that the single file was used.
        static_cast<Sprite*>(scene->getChildren()[1])->setTexture(left);
        h.run(scene);
        h.frames(1);
        EXPECT_EQ(screenAt(100, 100), kRed) << round;
        EXPECT_EQ(screenAt(300, 100), kRed) << round;
        // One draw call for two sprites, as both draw from the sheet's one texture.
        EXPECT_EQ(Renderer::getInstance()->getDrawCallsLastFrame(), 1u) << round;

        h.run(sceneOf({}));
        h.frames(1);
        EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded(sheet)) << round;
        EXPECT_EQ(frames.findSpriteFrame(left), nullptr) << round;
        EXPECT_FALSE(cached(h.getWritablePath() + "sheet.png")) << round;
    }
    // Without the sheet, the file itself.
    h.run(sceneOf({left}));
    h.frames(1);
    EXPECT_EQ(screenAt(100, 100), kBlue);
}

TEST_F(SceneTextureReleaseTest, APreloadedPictureIsTheOneTheNextSceneTakesAndOneItNeverTakesGoesAtTheChange) {
    const std::string taken = picture("taken.png", kRed);
    const std::string neverTaken = picture("never_taken.png", kGreen);
    TextureCache& cache = *TextureCache::getInstance();
    h.run(sceneOf({}));
    // The result follows the order of the paths, so held[0] belongs to the taken picture. These
    // references are all that keeps the two textures while no scene uses them.
    std::vector<RefPtr<Texture2D>> held = cache.preload({taken, neverTaken});
    ASSERT_EQ(held.size(), 2u);
    const Texture2D* preloaded = held[0].get();
    // Decoded and uploaded while the old scene shows, and kept across a frame that changes nothing.
    h.frames(1);
    EXPECT_EQ(cache.getDecodingCount(), 0u);
    EXPECT_FALSE(preloaded->isDecoding());

    // The order matters: the next scene is built while the references still exist, so its sprite
    // can take over the preloaded texture. Once they are cleared, that sprite alone keeps the
    // taken picture, and the other has no holder left when the scene changes.
    Scene* next = sceneOf({taken});
    // Still zero, so building the scene did not start another decode.
    EXPECT_EQ(cache.getDecodingCount(), 0u);
    held.clear();
    h.run(next);
    h.frames(1);
    EXPECT_EQ(cache.getTextureForKey(taken), preloaded);
    EXPECT_FALSE(cached(neverTaken));
    EXPECT_EQ(screenAt(100, 100), kRed);
}

}  // namespace
}  // namespace eng::test
