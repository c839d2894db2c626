/*
 * Draws a white image through a ProgressTimer and counts lit pixels to check which part of it a
 * percentage uncovers, for bars and for radial sweeps. Since the image covers 250 to 349 on both
 * axes, filled areas can be worked out as exact pixel counts. The last test also lets the
 * director's main loop run the progress actions with fixed steps of 1/60 second and reads the
 * percentage back.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/ProgressFromTo.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

class ProgressTimerRenderTest : public RenderFixture {
protected:
    // A 100 x 100 white image centred on (300, 300).
    ProgressTimer* addTimer(ProgressTimer::Type type) {
        Sprite* image =
            Sprite::createWithTexture(Texture2D::createWithImage(solidImage(100, 100, {255, 255, 255, 255})));
        ProgressTimer* timer = ProgressTimer::create(image);
        timer->setType(type);
        timer->setPosition(Vec2(300.0f, 300.0f));
        scene().addChild(timer);
        return timer;
    }
};

TEST_F(ProgressTimerRenderTest, ABarAtFiftyPercentFillsHalfFromItsMidpoint) {
    ProgressTimer* bar = addTimer(ProgressTimer::Type::Bar);
    bar->setMidpoint(Vec2(0.0f, 0.5f));
    bar->setBarChangeRate(Vec2(1.0f, 0.0f));
    bar->setPercentage(50.0f);
    drawFrame();
    // With the midpoint on the left edge, 50 percent of 100 points lights x = 250 to 299, and the
    // half from x = 300 stays dark.
    EXPECT_EQ(countLit(250, 250, 50, 100), 50 * 100);
    EXPECT_EQ(countLit(300, 250, 50, 100), 0);

    // Growing up from the top edge instead.
    bar->setMidpoint(Vec2(0.5f, 1.0f));
    bar->setBarChangeRate(Vec2(0.0f, 1.0f));
    bar->setPercentage(30.0f);
    drawFrame();
    // Measured from the top edge, 30 percent covers y = 320 to 349.
    EXPECT_EQ(countLit(250, 320, 100, 30), 100 * 30);
    EXPECT_EQ(countLit(250, 250, 100, 70), 0);
}

TEST_F(ProgressTimerRenderTest, ARadialAtTwentyFivePercentFillsTheQuarterClockwiseFromTwelve) {
    ProgressTimer* radial = addTimer(ProgressTimer::Type::Radial);
    radial->setPercentage(25.0f);
    drawFrame();
    EXPECT_EQ(countLit(300, 300, 50, 50), 50 * 50);
    // The whole image holds no more lit pixels than its top-right quarter, so the other three
    // quarters are dark.
    EXPECT_EQ(countLit(250, 250, 100, 100), 50 * 50);

    // Three eighths: the top-right quarter and the upper half of the bottom-right one.
    radial->setPercentage(37.5f);
    drawFrame();
    const int lit = countLit(250, 250, 100, 100);
    // 37.5 percent is 135 degrees: 2500 pixels plus half of the next 2500 make 3750. The diagonal
    // edge cuts through pixels, hence the margin of 60.
    EXPECT_NEAR(lit, 50 * 50 + 50 * 50 / 2, 60);
    EXPECT_EQ(countLit(250, 250, 50, 100), 0);

    radial->setPercentage(100.0f);
    drawFrame();
    EXPECT_EQ(countLit(250, 250, 100, 100), 100 * 100);
}

TEST_F(ProgressTimerRenderTest, PercentagesClampAndTheActionsEndOnTheirTarget) {
    ProgressTimer* timer = addTimer(ProgressTimer::Type::Radial);
    timer->setPercentage(150.0f);
    EXPECT_EQ(timer->getPercentage(), 100.0f);
    timer->setPercentage(-5.0f);
    EXPECT_EQ(timer->getPercentage(), 0.0f);
    drawFrame();
    EXPECT_EQ(countLit(250, 250, 100, 100), 0);

    Director& director = *Director::getInstance();
    director.runWithScene(&scene());
    director.mainLoop(1.0f / 60.0f);
    // The action starts from the current 0 percent. Thirty frames are half of its second, so about
    // 40 is expected; the margin of 2 is more than the 1.33 points a frame adds.
    timer->runAction(ProgressTo::create(1.0f, 80.0f));
    for (int i = 0; i < 30; ++i) {
        director.mainLoop(1.0f / 60.0f);
    }
    EXPECT_NEAR(timer->getPercentage(), 40.0f, 2.0f);
    // These frames run about ten past the end of the action, so the exact comparison shows that it
    // does not overshoot.
    for (int i = 0; i < 40; ++i) {
        director.mainLoop(1.0f / 60.0f);
    }
    EXPECT_EQ(timer->getPercentage(), 80.0f);

    // This starts at 100 although the timer stands at 80. A frame takes off 80 / 30 = 2.67 points,
    // so the value is still above 90 after the first one.
    timer->runAction(ProgressFromTo::create(0.5f, 100.0f, 20.0f));
    director.mainLoop(1.0f / 60.0f);
    EXPECT_GT(timer->getPercentage(), 90.0f);
    for (int i = 0; i < 40; ++i) {
        director.mainLoop(1.0f / 60.0f);
    }
    EXPECT_EQ(timer->getPercentage(), 20.0f);
}

}  // namespace
}  // namespace eng::test
