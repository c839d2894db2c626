/*
 * Feeds a scroll view synthetic touches and whole frames, then checks where its inner container
 * lies and what a button inside it hears. The set-up builds the same list and button for each
 * test. A drag moves the container at once, while springing back, gliding and timed scrolls need
 * frames to run. The container's y is the main measure: -800 shows the top, 0 the bottom.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace eng::test {
namespace {

// A 200 x 200 view at (100, 100) on a container 1000 high: showing its top, the container sits at y -800.
class ScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        // Must come first: it makes the layer and the box images used below.
        UiFixture::SetUp();
        m_list = ScrollView::create();
        m_list->setContentSize(Size(200, 200));
        m_list->setInnerContainerSize(Size(200, 1000));
        m_list->setPosition(100, 100);
        m_layer->addChild(m_list);
        m_button = Button::create("box50.png");
        // Container coordinates: with the container at y -800 and the list at (100, 100), the
        // button shows at (200, 200) on screen.
        m_button->setPosition(100, 900);
        m_button->addTouchEventListener(recordInto(m_heard));
        m_list->addChild(m_button);
        frames(1);
    }

    float innerY() const { return m_list->getInnerContainer()->getPositionY(); }

    ScrollView* m_list = nullptr;
    Button* m_button = nullptr;
    std::string m_heard;
};

TEST_F(ScrollViewTest, ANewListShowsTheTopAndChildrenLiveInTheContainer) {
    EXPECT_FLOAT_EQ(innerY(), -800.0f);
    EXPECT_EQ(m_button->getParent(), m_list->getInnerContainer());
    EXPECT_EQ(m_list->getChildrenCount(), 1u);
    // A container smaller than the view grows to the view's size, which leaves nothing to scroll,
    // so the top is at y 0.
    m_list->setInnerContainerSize(Size(50, 50));
    EXPECT_EQ(m_list->getInnerContainerSize(), Size(200, 200));
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
}

TEST_F(ScrollViewTest, ADragPastTheThresholdScrollsAndCancelsTheButtonsTap) {
    press(200, 200);
    move(200, 205);
    EXPECT_FLOAT_EQ(innerY(), -800.0f);
    move(200, 230);
    // The list follows the step since the last move, 230 - 205 = 25, not the 30 since the press,
    // so it does not jump when the threshold is crossed.
    EXPECT_FLOAT_EQ(innerY(), -775.0f);
    move(200, 260);
    release(200, 260);
    // The button hears the small first move; the move that starts the scroll cancels it, and
    // nothing after that reaches it.
    EXPECT_EQ(m_heard, "BMC");
    EXPECT_FLOAT_EQ(innerY(), -745.0f);
    EXPECT_FALSE(m_button->isHighlighted());
}

TEST_F(ScrollViewTest, AWobbleWithinTheThresholdIsStillATap) {
    press(200, 200);
    move(203, 207);
    // Almost 15 points from the previous move, but only about 7 from the press.
    move(198, 193);
    release(198, 193);
    EXPECT_EQ(m_heard, "BMME");
    EXPECT_FLOAT_EQ(innerY(), -800.0f);
}

TEST_F(ScrollViewTest, AScaledListMeasuresTheThresholdOnScreenAndFollowsTheFinger) {
    // At half size the button shows at (150, 150) and every screen point is two points of the list.
    m_list->setScale(0.5f);
    press(150, 150);
    move(150, 158);
    EXPECT_FLOAT_EQ(innerY(), -800.0f);
    move(150, 170);
    // The last step is 12 points on screen, so 24 in the list.
    EXPECT_FLOAT_EQ(innerY(), -776.0f);
    release(150, 170);
    EXPECT_EQ(m_heard, "BMC");
}

TEST_F(ScrollViewTest, WithoutBounceTheContainerStopsAtItsEnds) {
    press(150, 150);
    move(150, 130);
    move(150, 100);
    EXPECT_FLOAT_EQ(innerY(), -800.0f);
    release(150, 100);
    frames(30);
    EXPECT_FLOAT_EQ(innerY(), -800.0f);
}

TEST_F(ScrollViewTest, WithBounceItIsPulledPastAnEndAndSpringsBack) {
    m_list->setBounceEnabled(true);
    press(150, 150);
    move(150, 130);
    // Past an end the container follows at half the finger's pace: 20 points down move it 10.
    EXPECT_FLOAT_EQ(innerY(), -810.0f);
    release(150, 130);
    EXPECT_TRUE(m_list->isScrolling());
    frames(30);
    EXPECT_FLOAT_EQ(innerY(), -800.0f);
    EXPECT_FALSE(m_list->isScrolling());
}

TEST_F(ScrollViewTest, AFlungListGlidesOnAndComesToRestWithinItsEnds) {
    press(150, 120);
    move(150, 140);
    move(150, 190);
    release(150, 190);
    const float released = innerY();
    frames(10);
    EXPECT_GT(innerY(), released);
    frames(240);
    EXPECT_FALSE(m_list->isScrolling());
    EXPECT_LE(innerY(), 0.0f);
}

TEST_F(ScrollViewTest, ScrollingToAnEndTakesTheGivenTimeEvenlyOrSlowingDown) {
    m_list->jumpToBottom();
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
    m_list->scrollToTop(1.0f, false);
    frames(30);
    // One frame covers about 13 of the 800 points, so the tolerance forgives being one frame off.
    EXPECT_NEAR(innerY(), -400.0f, 15.0f);
    frames(40);
    EXPECT_FLOAT_EQ(innerY(), -800.0f);
    EXPECT_FALSE(m_list->isScrolling());

    m_list->jumpToBottom();
    m_list->scrollToTop(1.0f, true);
    frames(30);
    // Slowing into the end: seven eighths of the way at half time.
    EXPECT_NEAR(innerY(), -700.0f, 15.0f);
    frames(40);
    EXPECT_FLOAT_EQ(innerY(), -800.0f);

    // With no time given the jump is immediate, without a frame in between.
    m_list->scrollToBottom(0.0f, true);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsNotDrawn) {
    m_list->setScrollBarOpacity(0);
    Sprite* block = Sprite::create("box200.png");
    block->setAnchorPoint(Vec2::ZERO);
    // Container 100..300 x 700..900: on screen 200..400 x 0..200, so its right half lies beside the view and its
    // lower half below it.
    block->setPosition(100, 700);
    m_list->addChild(block);

    RefPtr<RenderTexture> target = RenderTexture::create(1024, 768);
    ASSERT_TRUE(target);
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    Director::getInstance()->getRunningScene()->visit(*Renderer::getInstance(), Mat4::IDENTITY,
                                                      Node::kFlagTransformDirty);
    target->end();
    auto alphaAt = [&](int x, int y) { return target->readPixels(x, y, 1, 1)[3]; };
    // All three points lie on the opaque block, so a zero alpha means that the view clipped it.
    EXPECT_EQ(alphaAt(250, 150), 255);
    EXPECT_EQ(alphaAt(250, 50), 0);
    EXPECT_EQ(alphaAt(350, 150), 0);
}

}  // namespace
}  // namespace eng::test
