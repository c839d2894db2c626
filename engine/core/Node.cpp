/*
 * Keeps a tree of nodes with their transforms, look and life cycle, and draws it depth first. A
 * parent holds a reference to each child and keeps the list in ascending z order, which visit
 * relies on. Geometry setters only store values and mark transforms dirty; the matrices are
 * recomputed when next asked for. Enter, exit and cleanup calls walk down over snapshots, as a
 * hook may edit the list. Actions and scheduled callbacks are held by the Director's managers,
 * which are told when a node is destroyed.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace eng {

namespace {

ActionManager& actions() {
    return *Director::getInstance()->getActionManager();
}

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}

// Children kept alive while a callback of one of them may change the list.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

uint8_t multiply(uint8_t a, uint8_t b) {
    // Multiplies two values as fractions of 255, rounding to nearest: 128 and 128 give (16384 +
    // 127) / 255 = 64, and 255 leaves the other value unchanged.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

Node* Node::create() {
    return eng::create<Node>();
}

Node::Node() = default;

Node::~Node() {
    for (Node* child : m_children) {
        // A child that is also held elsewhere outlives this node and must not keep a dangling
        // parent pointer.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    Director* director = Director::getInstance();
    director->getActionManager()->forgetTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->notifyNodeDestroyed(this);
}

bool Node::init() {
    return true;
}

// ---- tree

void Node::addChild(Node* child) {
    addChild(child, child != nullptr ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child == nullptr) {
        log("Node::addChild: null child ignored");
        return;
    }
    // A child must leave its old parent first; adding a node to itself ends here too.
    if (child->m_parent != nullptr || child == this) {
        log("Node::addChild: the child already has a parent; ignored");
        return;
    }
    // This reference is given back by detachChild or by the destructor.
    child->retain();
    child->m_parent = this;
    insertChild(child, localZOrder);
    // The new parent's version number may happen to equal the one seen under an old parent, so the
    // kept visit transform must not be reused.
    child->markTransformDirty();
    // Under a parent that is not running, the child enters later, through the parent's onEnter.
    if (m_running) {
        child->onEnter();
        // A parent still in its transition passes this call on later, from its own
        // onEnterTransitionDidFinish.
        if (m_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set first so that onEnter already sees the tag; it stays set even if the add is refused.
    if (child != nullptr) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child != nullptr) child->setName(name);
    addChild(child, localZOrder);
}

// Keeps the list sorted by z, with equals in order of arrival. The parent pointer and the
// reference are the caller's business.
void Node::insertChild(Node* child, int localZOrder) {
    child->m_localZOrder = localZOrder;
    // After every child of equal z: the newest arrival of its z.
    if (m_children.empty() || m_children.back()->m_localZOrder <= localZOrder) {
        m_children.push_back(child);
        return;
    }
    // Finds the first child with a greater z: a new z of 1 among 0, 1, 1, 2 goes in before the 2.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                               [](int z, const Node* other) { return z < other->m_localZOrder; });
    m_children.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // A null pointer or another node's child is not found, and the call does nothing.
    if (it == m_children.end()) return;
    detachChild(static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = m_children[index];
    // Exit hooks and cleanup run while the child is still attached, so they can reach its parent
    // and scene.
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit hooks may have changed the list.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // A hook that removed the child has already given back the reference; going on would drop it
    // twice.
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_parent = nullptr;
    // Pooled rather than released at once: the child survives until the end of the frame, so a caller can still
    // use it (or add it elsewhere) right after removing it.
    child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

// Works from the back, where an erase normally shifts nothing, and rereads the size each round, so
// children added by an exit hook go too.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.size() - 1, cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent != nullptr) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // The parent's reference carries over to the new place. Even with an unchanged z, the child
    // ends up after its equals and is drawn later than they are.
    m_children.erase(it);
    insertChild(child, localZOrder);
}

Node* Node::getChildByTag(int tag) const {
    // Searches direct children in z order and stops at the first match, so later duplicates of a
    // tag stay hidden.
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) return child;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->m_parent != nullptr) root = root->m_parent;
    // Null when the topmost node is not a Scene, as in a detached subtree.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int localZOrder) {
    if (m_parent != nullptr) {
        // The parent has to move the node in its list; writing the field alone would break the
        // sort order.
        m_parent->reorderChild(this, localZOrder);
    } else {
        m_localZOrder = localZOrder;
    }
}

// ---- geometry

void Node::markTransformDirty() {
    // Three marks, because getNodeToParentTransform, processParentFlags and updateVisitTransform
    // each clear their own at different times. With a shared one, the first reader would hide the
    // change from the others.
    m_transformDirty = true;
    m_visitTransformDirty = true;
    m_visitTransformStale = true;
}

void Node::setPosition(const Vec2& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degreesClockwise) {
    m_rotation = degreesClockwise;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    // Tells draw about the new size through the flags of the next visible visit.
    m_visitContentSizeDirty = true;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

const Mat4& Node::getNodeToParentTransform() const {
    if (!m_transformDirty) return m_transform;
    // Translate to the pivot, rotate, scale, translate back by the anchor, multiplied out.
    const Vec2 anchor = getAnchorPointInPoints();
    // With the anchor ignored, the position names the bottom-left corner, so the pivot lies
    // further in: position (0, 0) and an anchor offset of (50, 50) turn about (50, 50).
    const Vec2 pivot = m_ignoreAnchorPointForPosition ? m_position + anchor : m_position;
    float c = 1.0f;
    float s = 0.0f;
    if (m_rotation != 0.0f) {
        Mat4::turnSinCos(m_rotation, s, c);
    }
    // Only these six entries ever differ from the identity.
    float* t = m_transform.m;
    t[0] = c * m_scaleX;
    t[1] = s * m_scaleX;
    t[4] = -s * m_scaleY;
    t[5] = c * m_scaleY;
    // Needs the four entries written above. At scale 2 without rotation, an anchor offset of 50
    // and a pivot at 100 give -100 + 100 = 0.
    t[12] = t[0] * -anchor.x + t[4] * -anchor.y + pivot.x;
    t[13] = t[1] * -anchor.x + t[5] * -anchor.y + pivot.y;
    m_transformDirty = false;
    return m_transform;
}

Mat4 Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().getInversed();
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    // Each ancestor goes on the left, since its transform applies after those below it.
    for (const Node* p = m_parent; p != nullptr; p = p->m_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Mat4 Node::getWorldToNodeTransform() const {
    // If this node's own scale is zero on an axis, the inverse is the identity and
    // convertToNodeSpace returns the world point unchanged.
    return getNodeToWorldTransform().getInversed();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    // In the parent's space, and from this node's content size alone; children that stick out are
    // not counted.
    return getNodeToParentTransform().transformRect(Rect(Vec2::ZERO, m_contentSize));
}

// ---- look

void Node::setVisible(bool visible) {
    m_visible = visible;
}

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
}

uint8_t Node::getDisplayedOpacity() const {
    // Worked out on each call by climbing until a parent does not cascade, so setOpacity has no
    // children to update.
    if (m_parent == nullptr || !m_parent->m_cascadeOpacity) return m_opacity;
    return multiply(m_opacity, m_parent->getDisplayedOpacity());
}

void Node::setColor(const Color3B& color) {
    m_color = color;
}

Color3B Node::getDisplayedColor() const {
    if (m_parent == nullptr || !m_parent->m_cascadeColor) return m_color;
    const Color3B parent = m_parent->getDisplayedColor();
    return {multiply(m_color.r, parent.r), multiply(m_color.g, parent.g), multiply(m_color.b, parent.b)};
}

// ---- actions

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        log("Node::runAction: null action ignored");
        return nullptr;
    }
    actions().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actions().getNumberOfRunningActionsInTarget(this);
}

// ---- scheduling

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(this, std::move(callback), interval, repeat, delay, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, kRepeatForever, 0.0f, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // The delay carries the whole wait, and a repeat count of 0 replaces kRepeatForever.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

// ---- life

void Node::onEnter() {
    // Set before the walk, so that addChild enters a child which a hook adds meanwhile; the
    // snapshot does not contain it.
    m_running = true;
    m_transitionFinished = false;
    for (const RefPtr<Node>& child : snapshot(m_children)) {
        // Skips a child that a sibling's hook has removed or that has already entered.
        if (child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk for the same reason: addChild then makes this call for a child added by
    // a hook.
    m_transitionFinished = true;
    for (const RefPtr<Node>& child : snapshot(m_children)) {
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : snapshot(m_children)) {
        if (child->m_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Cleared before the walk, so a child added by an exit hook is not entered.
    m_running = false;
    m_transitionFinished = false;
    for (const RefPtr<Node>& child : snapshot(m_children)) {
        if (child->m_parent == this && child->m_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // There is no parent check here, so a child removed during the walk is still cleaned up.
    for (const RefPtr<Node>& child : snapshot(m_children)) child->cleanup();
}

// ---- drawing

uint32_t Node::processParentFlags(uint32_t parentFlags) {
    uint32_t flags = parentFlags;
    if (m_visitTransformDirty) flags |= kFlagTransformDirty;
    if (m_visitContentSizeDirty) flags |= kFlagContentSizeDirty;
    // Cleared once read, so a change is reported in one visit only.
    m_visitTransformDirty = false;
    m_visitContentSizeDirty = false;
    return flags;
}

const Mat4& Node::updateVisitTransform(const Mat4& parentTransform, uint32_t& flags) {
    // Inside the tree a child is visited with its parent's kept transform; anything else (a visit that starts
    // here, a parent that draws its children elsewhere) may have changed without a mark.
    const bool fromParent = m_parent != nullptr && m_parent->isVisitTransform(parentTransform);
    // Reuse needs the same parent source now and last time, no change of this node's own, and a
    // parent matrix of the version last seen.
    if (fromParent && m_visitTransformFromParent && !m_visitTransformStale &&
        m_parentVersionSeen == m_parent->m_visitTransformVersion) {
        return m_visitTransform;
    }
    Mat4 transform;
    Mat4::multiplyAffine2D(parentTransform, getNodeToParentTransform(), transform);
    // Compared by value, so setting a position to what it already was leaves the version alone,
    // and the children can keep their matrices.
    if (!(transform == m_visitTransform)) {
        m_visitTransform = transform;
        ++m_visitTransformVersion;
        flags |= kFlagTransformDirty;
    }
    m_visitTransformStale = false;
    m_visitTransformFromParent = fromParent;
    // The 0 is never compared, as m_visitTransformFromParent is then false and already rules out
    // reuse.
    m_parentVersionSeen = fromParent ? m_parent->m_visitTransformVersion : 0;
    return m_visitTransform;
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Skips the whole subtree before the marks are read, so changes made while hidden are reported
    // when the node shows again.
    if (!m_visible) return;
    uint32_t flags = processParentFlags(parentFlags);
    // A reference to the kept matrix, not a copy, is handed on, for the children to check with
    // isVisitTransform.
    const Mat4& transform = updateVisitTransform(parentTransform, flags);
    // A new content size concerns this node's draw alone, so that flag is not passed down.
    const uint32_t childFlags = flags & kFlagTransformDirty;
    size_t i = 0;
    // Relies on the sorted list: with children at z -1, 0 and 2, the order is -1, this node, 0, 2.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        m_children[i]->visit(renderer, transform, childFlags);
    }
    draw(renderer, transform, flags);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, transform, childFlags);
}

// A plain node draws nothing and serves to group its children.
void Node::draw(Renderer&, const Mat4&, uint32_t) {}

}  // namespace eng
