// The loading overlay's two phases on the virtual clock: "Loading" with an empty bar, then "Open_map" while the bar
// fills and the marker rides along it, and the bar group gone at 2.3333 s.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/app/Globals.h"
#include "game/screens/Loading_Screen.h"
#include "tests/support/Harness.h"

namespace {

// Puts the overlay in a scene run by the harness. The harness member is built before SetUp runs,
// so it is ready when the scene is handed over.
class Loading_ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        eng::Scene* scene = eng::Scene::create();
        overlay = eng::create<Loading_Screen>();
        scene->addChild(overlay, 5);
        h.run(scene);
    }
    // Gives an empty string when track 0 has no entry, so a missing animation shows up as a failed
    // comparison instead of a null access.
    std::string playing() const {
        const eng::TrackEntry* entry = overlay->getSkeleton()->getCurrent(0);
        return entry == nullptr ? std::string() : entry->getAnimation().getName();
    }

    eng::test::Harness h;
    Loading_Screen* overlay = nullptr;
};

TEST_F(Loading_ScreenTest, LoadsWithAnEmptyBarThenOpensAndFillsIt) {
    ASSERT_NE(overlay->getSkeleton()->getSkeletonData(), nullptr);
    EXPECT_EQ(overlay->getSkeleton()->getPosition(), eng::Vec2(-120, -100));
    EXPECT_FLOAT_EQ(overlay->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(overlay->getScaleY(), 1.0f);
    EXPECT_EQ(playing(), "Loading");
    EXPECT_TRUE(overlay->getSkeleton()->getCurrent(0)->getLoop());
    EXPECT_FLOAT_EQ(overlay->getBar()->getPercentage(), 0.0f);
    EXPECT_EQ(overlay->getBar()->getMidpoint(), eng::Vec2(0, 1));
    EXPECT_EQ(overlay->getBar()->getBarChangeRate(), eng::Vec2(1, 0));
    // Kept before the clock moves, because the last check measures how far the marker travelled
    // and not where it stands.
    const eng::Vec2 markerStart = overlay->getMarker()->getPosition();

    // The change of phase is bracketed: at 0.9 s the bar must still be empty, at 1.1 s it must
    // already have begun to fill.
    h.advance(0.9f);
    EXPECT_EQ(playing(), "Loading");
    EXPECT_FLOAT_EQ(overlay->getBar()->getPercentage(), 0.0f);

    h.advance(0.2f);  // 1.1 s
    EXPECT_EQ(playing(), "Open_map");
    EXPECT_FALSE(overlay->getSkeleton()->getCurrent(0)->getLoop());
    EXPECT_GT(overlay->getBar()->getPercentage(), 0.0f);
    EXPECT_TRUE(overlay->getBarBack()->isVisible());

    // 2.25 s and 2.4 s lie on either side of the moment the bar group goes, so a shift of a tenth
    // of a second either way fails the test.
    h.advance(1.15f);  // 2.25 s
    EXPECT_TRUE(overlay->getBarBack()->isVisible());
    h.advance(0.15f);  // 2.4 s
    EXPECT_FALSE(overlay->getBarBack()->isVisible());
    EXPECT_FLOAT_EQ(overlay->getBar()->getPercentage(), 100.0f);
    EXPECT_NEAR(overlay->getMarker()->getPositionX() - markerStart.x, 362.0f, 1e-3);
}

// The input comes at 2.1 s, while the bar is filling. At 3.1 s the bar group has gone as usual and
// the overlay is still the scene's first child.
TEST_F(Loading_ScreenTest, TouchesAndTheBackKeyChangeNothing) {
    h.advance(2.1f);
    h.tap(500, 200);
    h.back();
    h.advance(1.0f);
    EXPECT_EQ(h.getScene()->getChildren().front(), overlay);
    EXPECT_FALSE(overlay->getBarBack()->isVisible());
}

}  // namespace
