/*
 * Checks how a node tree orders, finds, draws and releases its children, and what happens to
 * actions and timers when nodes leave or move. Small recording nodes write their draws, enters,
 * exits and destruction into variables of the test, which then compares them with exact values.
 * Lifetime is the recurring theme: a node taken out of its parent lives on until the end of the
 * frame, so it can be given a new parent within that frame but is gone afterwards unless something
 * owns it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

// Core tests draw without a renderer: visit() only passes the reference through.
namespace eng {
// Has to be a complete type, because a test creates one; it can stay empty since
// DrawRecorder::draw ignores it.
class Renderer {};
}  // namespace eng

namespace eng::test {
namespace {

// Records the order in which nodes draw.
class DrawRecorder final : public Node {
public:
    // Sets the log before handing the node out, because draw writes through it without a check.
    static DrawRecorder* create(std::vector<std::string>* log, const std::string& name) {
        DrawRecorder* node = eng::create<DrawRecorder>();
        node->m_log = log;
        node->setName(name);
        return node;
    }
    void draw(Renderer&, const Mat4&, uint32_t) override { m_log->push_back(getName()); }

private:
    std::vector<std::string>* m_log = nullptr;
};

// Counts enters and exits after the base class has handled them. The flag behind destroyed is
// written from the destructor, so it must outlive the node or be detached first.
class LifeRecorder final : public Node {
public:
    void onEnter() override {
        Node::onEnter();
        ++entered;
    }
    void onExit() override {
        Node::onExit();
        ++exited;
    }
    ~LifeRecorder() override {
        if (destroyed != nullptr) *destroyed = true;
    }

    int entered = 0;
    int exited = 0;
    bool* destroyed = nullptr;
};

// Lists the children in their stored order, which is what the ordering tests compare.
std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> out;
    for (const Node* child : parent.getChildren()) out.push_back(child->getName());
    return out;
}

using NodeTree = CoreFixture;

TEST_F(NodeTree, ChildrenAreOrderedByZThenArrivalAndReorderingIsANewArrival) {
    RefPtr<Node> parent(Node::create());
    const std::vector<std::pair<std::string, int>> added = {{"a", 0}, {"b", 2}, {"c", -1},
                                                            {"d", 0}, {"e", 2}, {"f", -1}};
    for (const auto& [name, z] : added) {
        Node* child = Node::create();
        parent->addChild(child, z, name);
    }
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"c", "f", "a", "d", "b", "e"}));

    // Asking for the z it already has still counts as a new arrival, so "a" goes behind "d", the
    // other child at 0.
    parent->reorderChild(parent->getChildByName("a"), 0);
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"c", "f", "d", "a", "b", "e"}));

    // setLocalZOrder follows the same rule: "c" keeps -1 but now comes after "f".
    parent->getChildByName("c")->setLocalZOrder(-1);
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"f", "c", "d", "a", "b", "e"}));

    // At z 1, "e" fits after the children at 0 and before "b" at 2.
    parent->getChildByName("e")->setLocalZOrder(1);
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"f", "c", "d", "a", "e", "b"}));
}

TEST_F(NodeTree, NegativeZDrawsBehindTheParentAndInvisibleHidesTheSubtree) {
    std::vector<std::string> drawn;
    RefPtr<Node> root(DrawRecorder::create(&drawn, "root"));
    root->addChild(DrawRecorder::create(&drawn, "front"), 1);
    root->addChild(DrawRecorder::create(&drawn, "zero"), 0);
    root->addChild(DrawRecorder::create(&drawn, "back"), -1);
    // Its z of -2 would make it the first to draw; neither it nor its child may appear, whatever z
    // the child has.
    Node* hidden = DrawRecorder::create(&drawn, "hidden");
    hidden->addChild(DrawRecorder::create(&drawn, "hiddenChild"), -5);
    hidden->setVisible(false);
    root->addChild(hidden, -2);

    Renderer renderer;
    root->visit(renderer, Mat4::IDENTITY, 0);
    // Negative children come before the parent's own draw, and zero already counts as in front of
    // it.
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "root", "zero", "front"}));
}

TEST_F(NodeTree, TagsAndNamesAreFoundAmongDirectChildrenOnly) {
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    Node* grandChild = Node::create();
    EXPECT_EQ(child->getTag(), -1);
    parent->addChild(child, 0, 7);
    child->addChild(grandChild, 0, "deep");
    // The grandchild now has both a tag and a name, and the parent must find it by neither.
    grandChild->setTag(8);

    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    EXPECT_EQ(child->getChildByName("deep"), grandChild);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTree, OpacityAndColourAreStoredExactlyAndCascadeOnlyWhenTurnedOn) {
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    // Values close to the maximum would reveal a lossy conversion on the way in or out.
    for (uint8_t value : {uint8_t{255}, uint8_t{254}, uint8_t{253}, uint8_t{150}, uint8_t{0}}) {
        child->setOpacity(value);
        EXPECT_EQ(child->getOpacity(), value);
    }
    child->setOpacity(200);
    child->setColor({10, 20, 30});
    parent->setOpacity(128);
    parent->setColor({0, 255, 128});
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(10, 20, 30));

    // Switching the cascade on has to update the children at once, as nothing else is set
    // afterwards. Opacity becomes 200 * 128 / 255 = 100 rounded down, and the colour (10 * 0, 20 *
    // 255, 30 * 128) / 255 = (0, 20, 15).
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(0, 20, 15));
    // Only the displayed values are scaled; the child's own settings remain, so they are not lost
    // to repeated multiplication.
    EXPECT_EQ(child->getOpacity(), 200);
    EXPECT_EQ(child->getColor(), Color3B(10, 20, 30));
}

TEST_F(NodeTree, RemovingWithCleanupStopsActionsAndTimersOfTheSubtree) {
    Layer* layer = runScene();
    Node* child = Node::create();
    Node* grandChild = Node::create();
    child->addChild(grandChild);
    layer->addChild(child);
    int fired = 0;
    grandChild->runAction(MoveBy::create(1.0f, {100, 0}));
    // An interval of zero fires in each frame, so two frames give two firings.
    grandChild->schedule([&](float) { ++fired; }, 0.0f, "tick");
    frames(2);
    EXPECT_EQ(fired, 2);

    child->removeFromParentAndCleanup(true);
    // No frame has ended since the removal, so grandChild can still be read here.
    EXPECT_EQ(grandChild->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(grandChild->isScheduled("tick"));
    EXPECT_FALSE(grandChild->isRunning());
}

TEST_F(NodeTree, MovingANodeToAnotherParentKeepsItAliveAndItsActions) {
    Layer* layer = runScene();
    Node* first = Node::create();
    Node* second = Node::create();
    layer->addChild(first);
    layer->addChild(second);
    bool destroyed = false;
    auto* moving = eng::create<LifeRecorder>();
    moving->destroyed = &destroyed;
    first->addChild(moving);
    moving->runAction(MoveBy::create(1.0f, {60, 0}));

    // Without cleanup the action stays attached, but that must not keep the node alive.
    moving->removeFromParentAndCleanup(false);
    frames(1);
    EXPECT_TRUE(destroyed) << "a removed node without an owner is dropped at the end of the frame";

    destroyed = false;
    auto* kept = eng::create<LifeRecorder>();
    kept->destroyed = &destroyed;
    first->addChild(kept);
    kept->runAction(MoveBy::create(1.0f, {60, 0}));
    frames(1);
    // Removal and adding happen between two frames, so the new parent owns the node before the
    // pool lets go of it.
    kept->removeFromParentAndCleanup(false);
    second->addChild(kept);
    frames(1);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(kept->getParent(), second);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    // Leaving the first parent is the one exit, and joining the second is the second enter, since
    // both parents are running.
    EXPECT_EQ(kept->entered, 2);
    EXPECT_EQ(kept->exited, 1);
    // One point per frame: the move ran for a frame under each parent and carried on where it was.
    EXPECT_FLOAT_EQ(kept->getPositionX(), 2.0f);
    // The fixture drops `kept` after this body has returned, when `destroyed` is gone.
    kept->destroyed = nullptr;
}

TEST_F(NodeTree, ReplacingTheSceneDropsTheOldTreeWithItsActionsAndTimers) {
    Layer* layer = runScene();
    bool destroyed = false;
    auto* node = eng::create<LifeRecorder>();
    node->destroyed = &destroyed;
    layer->addChild(node);
    int fired = 0;
    node->runAction(RepeatForever::create(MoveBy::create(1.0f, {1, 0})));
    node->schedule([&](float) { ++fired; }, 0.0f, "tick");
    frames(1);

    director().replaceScene(Scene::create());
    frames(1);
    EXPECT_TRUE(destroyed);
    // The swap comes after the timers, so the old tree still fires once in its last frame and then
    // no more.
    EXPECT_EQ(fired, 2);
    frames(1);
    EXPECT_EQ(fired, 2);
}

TEST_F(NodeTree, AChildCanRemoveItsSiblingFromItsOnEnter) {
    class Remover final : public Node {
    public:
        void onEnter() override {
            // The base class runs first, so the remover itself is already running when it changes
            // the parent's list.
            Node::onEnter();
            getParent()->removeChildByName("victim");
        }
    };
    RefPtr<Node> parent(Node::create());
    parent->addChild(eng::create<Remover>(), 0, "remover");
    parent->addChild(Node::create(), 0, "victim");
    // The parent belongs to no scene, so the test enters it by hand. The victim comes later in the
    // list, so it is removed while the parent is still going through its children.
    parent->onEnter();
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"remover"}));
    parent->onExit();
}

}  // namespace
}  // namespace eng::test
