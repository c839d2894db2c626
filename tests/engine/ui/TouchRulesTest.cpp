/*
 * Checks which control gets a touch when buttons, menus and scroll views are hidden, disabled,
 * scaled, nested or stacked, and what the winner shows and reports. Each test builds a small tree
 * on the fixture's layer, runs a frame and sends touches by screen position. Two records tell the
 * outcome: the letters or tags gathered by the controls' callbacks, and the count of a listener on
 * the layer, which rises only when no control swallowed the touch. The two table tests rebuild the
 * tree for each case but keep that one listener throughout.
 */
#include "tests/engine/ui/UiFixture.h"

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

namespace eng::test {
namespace {

class TouchRulesTest : public UiFixture {};

// A 100 x 100 button centred on (500, 400), inside a plain holder node, tapped at `tapAt` after `arrange`.
struct ButtonCase {
    const char* what;
    // Runs once the button is in the tree, just before the frame and the tap, so a case states
    // only how it differs from the plain set-up.
    std::function<void(Node& holder, Button& button)> arrange;
    Vec2 tapAt;
    bool taken;
};

TEST_F(TouchRulesTest, ButtonsTakeTouchesOnlyWhenReachableAndHit) {
    const Vec2 centre(500, 400);
    // The plain box covers 450..550 x 350..450, so (549, 351) is just inside a corner and (551,
    // 400) just past the right edge. At double scale it spans 400..600 across, which is why 590
    // then hits. A mirrored button keeps its box, although its width is multiplied by a negative
    // scale.
    const ButtonCase cases[] = {
        {"plain", [](Node&, Button&) {}, centre, true},
        {"near the edge", [](Node&, Button&) {}, Vec2(549, 351), true},
        {"outside", [](Node&, Button&) {}, Vec2(551, 400), false},
        {"hidden", [](Node&, Button& b) { b.setVisible(false); }, centre, false},
        {"hidden ancestor", [](Node& h, Button&) { h.setVisible(false); }, centre, false},
        {"zero scale", [](Node&, Button& b) { b.setScale(0.0f); }, centre, false},
        {"ancestor squeezed flat", [](Node& h, Button&) { h.setScaleY(0.0f); }, centre, false},
        {"disabled", [](Node&, Button& b) { b.setEnabled(false); }, centre, false},
        {"touch off", [](Node&, Button& b) { b.setTouchEnabled(false); }, centre, false},
        {"scaled up: the box grows", [](Node&, Button& b) { b.setScale(2.0f); }, Vec2(590, 400), true},
        {"mirrored", [](Node&, Button& b) { b.setScaleX(-1.0f); }, Vec2(540, 400), true},
        {"rotated ancestor",
         [](Node& h, Button&) {
             h.setPosition(100, 600);
             h.setRotation(90.0f);
         },
         // A quarter turn clockwise about the holder's origin takes the button's centre (500, 400) to (400, -500)
         // from the holder, so to (500, 100) on screen; its box turns with it.
         Vec2(500, 100), true},
    };
    // Registered once, before the loop: the listener belongs to the layer itself, so clearing the
    // layer's children leaves it in place. The reference reads the fixture's counter, so resetting
    // that counter in each pass resets what is seen here.
    const int& behind = listenBehind();
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_layer->removeAllChildren();
        m_behind = 0;
        Node* holder = Node::create();
        holder->setAnchorPoint(Vec2::ZERO);
        m_layer->addChild(holder);
        Button* button = Button::create("box100.png");
        button->setPosition(centre);
        // The callback writes into this string by reference, so it is good only for this pass; the
        // next pass removes the button before it sends any touch.
        std::string heard;
        button->addTouchEventListener(recordInto(heard));
        holder->addChild(button);
        c.arrange(*holder, *button);
        frames(1);

        tap(c.tapAt.x, c.tapAt.y);
        EXPECT_EQ(heard, c.taken ? "BE" : "");
        // A widget swallows what it takes; what it leaves reaches the scene below.
        EXPECT_EQ(behind, c.taken ? 0 : 1);
    }
}

TEST_F(TouchRulesTest, ButtonsInsideADisabledOrClippingControlFollowIt) {
    ScrollView* list = ScrollView::create();
    list->setContentSize(Size(200, 200));
    list->setInnerContainerSize(Size(200, 600));
    list->setPosition(100, 100);
    m_layer->addChild(list);
    // The list shows the top of its container: container y 400..600 is in view.
    Button* inView = Button::create("box50.png");
    // The container sits at y 200 - 600 = -400, so this button shows at (200, 200) on screen and
    // the one at container y 100 at (200, -200).
    inView->setPosition(100, 500);
    Button* below = Button::create("box50.png");
    below->setPosition(100, 100);
    list->addChild(inView);
    list->addChild(below);
    std::string heardInView, heardBelow;
    inView->addTouchEventListener(recordInto(heardInView));
    below->addTouchEventListener(recordInto(heardBelow));
    frames(1);

    tap(200, 200);
    EXPECT_EQ(heardInView, "BE");
    // Clipped out: the point is on the button's own box, but below the view, where the list shows nothing.
    tap(200, -200);
    EXPECT_EQ(heardBelow, "");

    // The button itself stays enabled; switching off the list around it is enough to silence it.
    list->setEnabled(false);
    heardInView.clear();
    tap(200, 200);
    EXPECT_EQ(heardInView, "");
}

TEST_F(TouchRulesTest, OneTapReachesOnlyTheTopmostOfNestedButtons) {
    Button* outer = Button::create("box200.png");
    outer->setPosition(500, 400);
    Button* inner = Button::create("box50.png");
    // Measured from the outer button's corner, so the inner one is centred on it and covers
    // 475..525 x 375..425 on screen.
    inner->setPosition(100, 100);
    outer->addChild(inner);
    m_layer->addChild(outer);
    std::string heardOuter, heardInner;
    outer->addTouchEventListener(recordInto(heardOuter));
    inner->addTouchEventListener(recordInto(heardInner));
    const int& behind = listenBehind();
    frames(1);

    tap(500, 400);
    EXPECT_EQ(heardInner, "BE");
    EXPECT_EQ(heardOuter, "");
    // Still on the outer button, which covers 400..600 x 300..500, but clear of the inner one,
    // whose record must stay as it was.
    tap(420, 320);
    EXPECT_EQ(heardInner, "BE");
    EXPECT_EQ(heardOuter, "BE");
    // Neither tap got past the buttons to the layer.
    EXPECT_EQ(behind, 0);
}

TEST_F(TouchRulesTest, ButtonPressLooksAndCallbackFollowTheFinger) {
    addImage("pressed.png", 100, 100);
    addImage("disabled.png", 100, 100);
    Button* button = Button::create("box100.png", "pressed.png", "disabled.png");
    button->setPosition(500, 400);
    button->setTag(7);
    m_layer->addChild(button);
    std::string heard;
    int senderTag = 0;
    button->addTouchEventListener([&](Ref* sender, Widget::TouchEventType type) {
        senderTag = static_cast<Button*>(sender)->getTag();
        // Wraps the usual recorder, so the letters are gathered as in the other tests while the
        // sender is checked too.
        recordInto(heard)(sender, type);
    });
    frames(1);

    press(500, 400);
    EXPECT_TRUE(button->getPressedRenderer()->isVisible());
    EXPECT_FALSE(button->getNormalRenderer()->isVisible());
    // Outside the box, which ends at x 550: the pressed look goes, but the button keeps the touch
    // and still hears the move. Coming back at 510 restores the look.
    move(600, 400);
    EXPECT_FALSE(button->getPressedRenderer()->isVisible());
    move(510, 400);
    EXPECT_TRUE(button->getPressedRenderer()->isVisible());
    // Lifting outside the box ends the touch as cancelled rather than ended, hence the final C.
    release(700, 400);
    EXPECT_EQ(heard, "BMMC");
    EXPECT_EQ(senderTag, 7);
    EXPECT_TRUE(button->getNormalRenderer()->isVisible());

    button->setEnabled(false);
    EXPECT_TRUE(button->getDisabledRenderer()->isVisible());
    EXPECT_FALSE(button->getNormalRenderer()->isVisible());
}

TEST_F(TouchRulesTest, PressZoomsTheImagesButNeverTheButton) {
    Button* bare = Button::create("box100.png");
    bare->setPosition(300, 400);
    bare->setScale(0.5f);
    addImage("pressed.png", 100, 100);
    Button* withPressed = Button::create("box100.png", "pressed.png");
    withPressed->setPosition(700, 400);
    m_layer->addChild(bare);
    m_layer->addChild(withPressed);
    frames(1);

    press(300, 400);
    // Without a pressed image the normal one grows instead, to 1.1. Only the image is scaled: the
    // button's own 0.5, set by its user, is left alone.
    EXPECT_FLOAT_EQ(bare->getNormalRenderer()->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(bare->getScale(), 0.5f);
    release(300, 400);
    EXPECT_FLOAT_EQ(bare->getNormalRenderer()->getScale(), 1.0f);

    press(700, 400);
    // With a pressed image of its own the button does not zoom until that is switched on; the
    // scale is then one plus the zoom, 1 + 0.2.
    EXPECT_FLOAT_EQ(withPressed->getPressedRenderer()->getScale(), 1.0f);
    release(700, 400);
    withPressed->setPressedActionEnabled(true);
    withPressed->setZoomScale(0.2f);
    press(700, 400);
    EXPECT_FLOAT_EQ(withPressed->getPressedRenderer()->getScale(), 1.2f);
    release(700, 400);
}

// A 100 x 100 item at (0, 0) of a menu at the screen centre, so on screen 462..562 x 334..434.
struct MenuCase {
    const char* what;
    std::function<void(Node& holder, Menu& menu, MenuItem& item)> arrange;
    // Kept apart from `taken` because an item without a callback still swallows the tap: nothing
    // is activated, yet the layer hears nothing.
    bool withCallback;
    bool taken;
};

TEST_F(TouchRulesTest, MenusTakeTouchesOnReachableItemsEvenWithoutACallback) {
    const MenuCase cases[] = {
        {"plain", [](Node&, Menu&, MenuItem&) {}, true, true},
        {"no callback", [](Node&, Menu&, MenuItem&) {}, false, true},
        {"item hidden", [](Node&, Menu&, MenuItem& i) { i.setVisible(false); }, true, false},
        {"item disabled", [](Node&, Menu&, MenuItem& i) { i.setEnabled(false); }, true, false},
        {"item zero scale", [](Node&, Menu&, MenuItem& i) { i.setScale(0.0f); }, true, false},
        {"menu hidden", [](Node&, Menu& m, MenuItem&) { m.setVisible(false); }, true, false},
        {"menu disabled", [](Node&, Menu& m, MenuItem&) { m.setEnabled(false); }, true, false},
        {"hidden ancestor", [](Node& h, Menu&, MenuItem&) { h.setVisible(false); }, true, false},
        {"ancestor at zero scale", [](Node& h, Menu&, MenuItem&) { h.setScale(0.0f); }, true, false},
        {"item moved away", [](Node&, Menu&, MenuItem& i) { i.setPosition(300, 0); }, true, false},
    };
    // As with the buttons, one listener on the layer serves every case, and its count is cleared
    // before each tap.
    const int& behind = listenBehind();
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_layer->removeAllChildren();
        Node* holder = Node::create();
        m_layer->addChild(holder);
        int activated = 0;
        MenuItemImage* item = MenuItemImage::create("box100.png", "box100.png");
        if (c.withCallback) item->setCallback([&](MenuItem*) { ++activated; });
        Menu* menu = Menu::create(item);
        holder->addChild(menu);
        c.arrange(*holder, *menu, *item);
        m_behind = 0;
        frames(1);

        tap(512, 384);
        EXPECT_EQ(activated, c.taken && c.withCallback ? 1 : 0);
        EXPECT_EQ(behind, c.taken ? 0 : 1);
    }
}

TEST_F(TouchRulesTest, TheTopmostOfOverlappingControlsIsAskedFirst) {
    std::string order;
    MenuItemImage* lowItem = MenuItemImage::create("box100.png", "", [&](MenuItem*) { order += "low "; });
    MenuItemImage* highItem = MenuItemImage::create("box100.png", "", [&](MenuItem*) { order += "high "; });
    // Both menus put their item at the screen centre, so only the z order given here, 1 against 2,
    // decides which is asked first.
    m_layer->addChild(Menu::create(lowItem), 1);
    m_layer->addChild(Menu::create(highItem), 2);
    frames(1);
    tap(512, 384);
    EXPECT_EQ(order, "high ");

    // A disabled item does not block the one beneath it, so the tap falls through to the lower
    // menu. The record is never cleared: each check expects the earlier entries plus one.
    highItem->setEnabled(false);
    tap(512, 384);
    EXPECT_EQ(order, "high low ");

    // A button above the menus takes the tap from both of them.
    Button* button = Button::create("box100.png");
    button->setPosition(512, 384);
    button->addTouchEventListener([&](Ref*, Widget::TouchEventType type) {
        // Only the end of the tap is recorded, so the button adds one entry per tap like the menu
        // items.
        if (type == Widget::TouchEventType::Ended) order += "button ";
    });
    m_layer->addChild(button, 3);
    frames(1);
    tap(512, 384);
    EXPECT_EQ(order, "high low button ");
}

TEST_F(TouchRulesTest, MenuItemsShowSelectionAndFireOnlyWhereTheFingerLifts) {
    addImage("selected.png", 100, 100);
    std::vector<int> fired;
    MenuItemImage* left = MenuItemImage::create("box100.png", "selected.png",
                                                [&](MenuItem* sender) { fired.push_back(sender->getTag()); });
    MenuItemImage* right = MenuItemImage::create("box100.png", "selected.png",
                                                 [&](MenuItem* sender) { fired.push_back(sender->getTag()); });
    left->setTag(1);
    right->setTag(2);
    // Positions count from the screen centre: the left item covers x 362..462 and the right one
    // 562..662, with a gap between them.
    left->setPosition(-100, 0);
    right->setPosition(100, 0);
    m_layer->addChild(Menu::create(left, right));
    frames(1);

    press(412, 384);
    EXPECT_TRUE(left->isSelected());
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    EXPECT_FALSE(left->getNormalImage()->isVisible());
    // Sliding from one item to the other within the same touch moves the selection along, and the
    // item under the finger at release is the one that fires.
    move(612, 384);
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    release(612, 384);
    EXPECT_EQ(fired, std::vector<int>{2});
    EXPECT_FALSE(right->isSelected());

    press(412, 384);
    // Above both items, so lifting here fires nothing and the list keeps its single entry from
    // before.
    move(512, 600);
    release(512, 600);
    EXPECT_EQ(fired, std::vector<int>{2});
}

}  // namespace
}  // namespace eng::test
