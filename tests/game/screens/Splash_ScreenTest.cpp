// The splash: its logo timeline, its squeeze, and the hand-over to the home screen at 6.2 s that no tap or back key
// changes.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "game/app/Globals.h"
#include "game/screens/Main_Screen.h"
#include "game/screens/Splash_Screen.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using eng::test::mainLayer;

class Splash_ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        h.run(Splash_Screen::createScene());
        splash = mainLayer<Splash_Screen>(h.getScene());
        ASSERT_NE(splash, nullptr);
        splashScene = h.getScene();
    }
    // Frames until the splash is gone (at most 8 s); the seconds that took.
    double runUntilHandOver() {
        const double start = h.getTime();
        while (h.getScene() == splashScene && h.getTime() - start < 8.0) {
            h.frames(1);
        }
        return h.getTime() - start;
    }

    eng::test::Harness h;
    Splash_Screen* splash = nullptr;
    eng::Scene* splashScene = nullptr;
};

TEST_F(Splash_ScreenTest, BackgroundAndLogoAreCentredAndTheLayerSqueezed) {
    EXPECT_EQ(splash->getBackground()->getPosition(), eng::Vec2(512, 384));
    EXPECT_EQ(splash->getLogo()->getPosition(), eng::Vec2(512, 384));
    const auto& children = splash->getChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], splash->getBackground());
    EXPECT_EQ(children[1], splash->getLogo());
    EXPECT_FLOAT_EQ(splash->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(splash->getBackground()->getScaleX(), 1.3f);
    EXPECT_EQ(splash->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
    EXPECT_FALSE(splash->isScheduled("KeyBackOn"));
}

TEST_F(Splash_ScreenTest, TheLogoFadesInHoldsAndFadesOut) {
    struct Sample {
        float at;  // seconds after the splash entered
        int opacity;
        int tolerance;
    };
    const Sample samples[] = {
        {0.0f, 0, 0},   {1.0f, 128, 3}, {2.0f, 255, 0}, {3.0f, 255, 0},
        {4.0f, 255, 0}, {5.0f, 128, 3}, {6.0f, 0, 0},   {6.1f, 0, 0},
    };
    float now = 0.0f;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.at);
        h.advance(sample.at - now);
        now = sample.at;
        EXPECT_NEAR(splash->getLogo()->getOpacity(), sample.opacity, sample.tolerance);
        EXPECT_EQ(h.getScene(), splashScene);
    }
}

TEST_F(Splash_ScreenTest, TheHomeScreenReplacesTheSplashAt6Point2SecondsWithoutAFade) {
    const double took = runUntilHandOver();
    EXPECT_NEAR(took, 6.2, 1.5 / 60.0);
    EXPECT_FALSE(h.getScene()->isTransition());
    EXPECT_NE(mainLayer<Main_Screen>(h.getScene()), nullptr);
}

TEST_F(Splash_ScreenTest, TapsAndTheBackKeyChangeNothing) {
    const double start = h.getTime();
    while (h.getTime() - start < 5.5) {
        h.tap(512, 384);
        h.back();
        h.tap(100, 700);
        h.advance(0.5f);
    }
    EXPECT_EQ(h.getScene(), splashScene);
    runUntilHandOver();
    EXPECT_NEAR(h.getTime() - start, 6.2, 1.5 / 60.0);
    EXPECT_NE(mainLayer<Main_Screen>(h.getScene()), nullptr);
}

// Home made after the splash's first frames decodes nothing new, and every picture the splash decoded for it is one
// home keeps once the splash and its hold are gone (the release after the change drops any other).
TEST_F(Splash_ScreenTest, HomesPicturesAreDecodedWhileItShowsAndHomeTakesEveryOne) {
    eng::TextureCache& cache = *eng::TextureCache::getInstance();
    std::vector<std::string> files = Main_Screen::getPictureFiles();
    files.insert(files.end(), Main_Screen::getPremultipliedPictureFiles().begin(),
                 Main_Screen::getPremultipliedPictureFiles().end());
    h.frames(2);
    ASSERT_EQ(splash->getHomePictures().size(), files.size());
    EXPECT_EQ(cache.getDecodingCount(), 0u);
    std::vector<const eng::Texture2D*> preloaded;
    for (const auto& texture : splash->getHomePictures()) {
        preloaded.push_back(texture.get());
    }

    eng::Scene* home = Main_Screen::createScene();
    EXPECT_EQ(cache.getDecodingCount(), 0u) << "home decoded a picture the splash did not";
    h.run(home);
    h.frames(1);
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(cache.getTextureForKey(files[i]), preloaded[i]) << files[i] << " is not one home uses";
    }
}

}  // namespace
