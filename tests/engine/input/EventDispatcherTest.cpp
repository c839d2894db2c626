/*
 * Feeds touches and keys straight into the shared Director's event dispatcher and compares the
 * order of the resulting callbacks with an expected log. The fixture puts a scene with one layer
 * on stage, and its helper hangs listeners on new nodes under that layer, each writing its name
 * and phase to the log. Draw order, claims, swallowing and fixed priorities therefore show up as
 * the order of log lines, or as missing ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace eng::test {
namespace {

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        Scene* scene = Scene::create();
        m_layer = Layer::create();
        scene->addChild(m_layer);
        Director::getInstance()->runWithScene(scene);
        // One frame puts the scene on stage. Listeners bound to nodes that are not running are
        // skipped, so without it the logs could stay empty.
        Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

    // A listener on a new node under `parent` that logs "<name> <phase>" and claims when asked to.
    EventListenerTouchOneByOne* listen(const std::string& name, bool claims, bool swallows, Node* parent = nullptr,
                                       int z = 0) {
        // The scene graph owns the node and callers get just the listener back, which they can use
        // to replace callbacks or disable it.
        Node* node = Node::create();
        node->setName(name);
        (parent != nullptr ? parent : m_layer)->addChild(node, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims, node](Touch*, InputEvent* event) {
            // The return value is the claim: a listener that returns false hears nothing more of
            // that touch. A wrong current target changes the log line, so every test that compares
            // the log checks the target too.
            m_log.push_back(name + " began" + (event->getCurrentTarget() == node ? "" : " (wrong target)"));
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch* touch, InputEvent*) {
            m_log.push_back(name + " moved " + std::to_string(static_cast<int>(touch->getDelta().x)));
        };
        // onTouchCancelled is left unset on purpose of the log: a cancelled touch then appears as
        // "ended".
        listener->onTouchEnded = [this, name](Touch*, InputEvent*) { m_log.push_back(name + " ended"); };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    Layer* m_layer = nullptr;
    std::vector<std::string> m_log;
};

using Log = std::vector<std::string>;

TEST_F(Dispatch, TheTopmostNodeIsAskedFirstAndASwallowingClaimStopsTheRest) {
    listen("bottom", true, false);
    Node* group = Node::create();
    m_layer->addChild(group, 5);
    listen("behindGroup", false, false, group, -1);
    listen("top", false, false, group, 1);
    listen("middle", true, true);
    // Added last at the same z, this node lies above "middle" in spite of its name. Going down
    // from the top, the order is "top" (1 inside the group at 5), "behindGroup" (-1 inside the
    // group), "hidden below", "middle". The claim of "hidden below" does not swallow, so the touch
    // goes on; "middle" claims and swallows, so "bottom" is not asked.
    listen("hidden below", true, false);

    EXPECT_TRUE(dispatcher().dispatchTouchBegan(0, {10, 10}));
    EXPECT_EQ(m_log, (Log{"top began", "behindGroup began", "hidden below began", "middle began"}));
}

TEST_F(Dispatch, OnlyClaimersHearMovedAndEndedAndACancelArrivesAsAnEnd) {
    listen("a", true, false);
    listen("b", false, false);
    EventListenerTouchOneByOne* c = listen("c", true, false);
    // Only c gets a cancel callback, so the second half shows both cases side by side: c hears the
    // cancel, while a hears an end.
    c->onTouchCancelled = [this](Touch*, InputEvent*) { m_log.push_back("c cancelled"); };

    dispatcher().dispatchTouchBegan(3, {10, 10});
    dispatcher().dispatchTouchMoved(3, {15, 10});
    dispatcher().dispatchTouchEnded(3, {15, 10});
    // Touch 3 has ended, so this move reaches nobody. The earlier one went from x = 10 to x = 15,
    // which gives the logged delta of 5.
    dispatcher().dispatchTouchMoved(3, {20, 10});
    EXPECT_EQ(m_log, (Log{"c began", "b began", "a began", "c moved 5", "a moved 5", "c ended", "a ended"}));

    m_log.clear();
    dispatcher().dispatchTouchBegan(4, {10, 10});
    dispatcher().dispatchTouchCancelled(4, {10, 10});
    EXPECT_EQ(m_log, (Log{"c began", "b began", "a began", "c cancelled", "a ended"}));
}

TEST_F(Dispatch, TouchesCarryTheirStartPreviousAndCurrentLocations) {
    auto* listener = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    listener->onTouchBegan = [](Touch*, InputEvent*) { return true; };
    listener->onTouchMoved = [&](Touch* t, InputEvent*) {
        // Overwritten on each move, so the values compared are those of the second one: start {1,
        // 2}, previous {3, 4}, current {5, 6}. If no move arrived, the empty list would fail the
        // comparison.
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation()};
        EXPECT_EQ(t->getID(), 9);
    };
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    dispatcher().dispatchTouchBegan(9, {1, 2});
    dispatcher().dispatchTouchMoved(9, {3, 4});
    dispatcher().dispatchTouchMoved(9, {5, 6});
    EXPECT_EQ(seen, (std::vector<Vec2>{{1, 2}, {3, 4}, {5, 6}}));
}

TEST_F(Dispatch, TheGlobalSwitchDropsTouchesAndKeys) {
    listen("a", true, false);
    int keys = 0;
    auto* keyListener = EventListenerKeyboard::create();
    // A key other than Back adds 100, so a wrong key cannot pass for the single expected release.
    keyListener->onKeyReleased = [&](KeyCode key, InputEvent*) { keys += key == KeyCode::Back ? 1 : 100; };
    dispatcher().addEventListenerWithSceneGraphPriority(keyListener, m_layer);

    dispatcher().setEnabled(false);
    EXPECT_FALSE(dispatcher().dispatchTouchBegan(0, {1, 1}));
    dispatcher().dispatchKeyReleased(KeyCode::Back);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(keys, 0);

    dispatcher().setEnabled(true);
    dispatcher().dispatchTouchBegan(0, {1, 1});
    dispatcher().dispatchKeyReleased(KeyCode::Back);
    EXPECT_EQ(m_log, (Log{"a began"}));
    EXPECT_EQ(keys, 1);
    // Pins the number itself, so a change to the order of the enum fails here.
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
}

TEST_F(Dispatch, FixedPrioritiesSurroundTheSceneGraphAndNodesNotRunningAreSkipped) {
    auto fixed = [this](const std::string& name, int priority) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, InputEvent* event) {
            m_log.push_back(name + (event->getCurrentTarget() == nullptr ? "" : " (target?)"));
            return false;
        };
        dispatcher().addEventListenerWithFixedPriority(listener, priority);
    };
    // Registered out of order on purpose of the check: negative priorities run before the scene
    // graph, zero and positive ones after it, both in ascending order. All return false, so no
    // claim cuts the round short.
    fixed("after 2", 2);
    fixed("before -1", -1);
    listen("node", false, false);
    fixed("before -5", -5);
    fixed("after 0", 0);
    RefPtr<Node> offstage(Node::create());
    auto* orphan = EventListenerTouchOneByOne::create();
    orphan->onTouchBegan = [this](Touch*, InputEvent*) {
        m_log.push_back("offstage");
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(orphan, offstage.get());
    // This listener lies above "node" and would claim and swallow the touch. If disabling it had
    // no effect, "node" and the priorities after it would be missing from the log.
    auto* disabled = listen("disabled", true, true);
    disabled->setEnabled(false);

    dispatcher().dispatchTouchBegan(0, {0, 0});
    EXPECT_EQ(m_log, (Log{"before -5", "before -1", "node began", "after 0", "after 2"}));
}

TEST_F(Dispatch, ListenersAndTheirNodesMayBeRemovedDuringDispatch) {
    EventListenerTouchOneByOne* later = listen("later", true, false);
    EventListenerTouchOneByOne* first = listen("first", true, false);
    // "first" is on top, so it runs while "later" is still waiting in the same round. It removes
    // that listener and then its own node, and the dispatcher has to cope with both before the
    // callback returns.
    first->onTouchBegan = [this, later](Touch*, InputEvent* event) {
        m_log.push_back("first began");
        dispatcher().removeEventListener(later);
        event->getCurrentTarget()->removeFromParent();
        return true;
    };
    first->onTouchEnded = [this](Touch*, InputEvent*) { m_log.push_back("first ended"); };
    EXPECT_TRUE(dispatcher().dispatchTouchBegan(0, {0, 0}));
    dispatcher().dispatchTouchEnded(0, {0, 0});
    EXPECT_EQ(m_log, (Log{"first began"})) << "the end is not delivered to a node that left the scene";
    // The frame lets the node removed above be destroyed. A count of zero then covers both
    // listeners: one removed by hand, the other gone with its node.
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(dispatcher().getListenerCount(), 0u) << "a destroyed node takes its listeners along";
}

TEST_F(Dispatch, ABeganForATouchStillDownCancelsTheOldOneFirst) {
    listen("a", true, false);
    dispatcher().dispatchTouchBegan(0, {0, 0});
    // The id is the same and no end came in between. The claim on the old touch is cancelled
    // first, logged as "ended" for want of a cancel callback, and then the new touch is offered
    // afresh.
    dispatcher().dispatchTouchBegan(0, {5, 5});
    EXPECT_EQ(m_log, (Log{"a began", "a ended", "a began"}));
}

}  // namespace
}  // namespace eng::test
