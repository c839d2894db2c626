/*
 * Gives a node touch handling, an enabled state and clipping. While the widget is running with
 * touch enabled, a listener feeds the onTouch methods, which pass the event to parent widgets
 * through interceptTouchEvent before calling the touch callback. A parent such as a ScrollView can
 * answer with cancelTouch, after which the widget's callback stays silent but events still go up
 * until the touch ends.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

// Converting the point, not the rectangle, lets the same test serve rotated and scaled nodes.
bool containsInOwnSpace(const Node& node, const Vec2& worldPoint) {
    const Size& size = node.getContentSize();
    return Rect(Vec2::ZERO, size).containsPoint(node.convertToNodeSpace(worldPoint));
}

}  // namespace

Widget::Widget() = default;

Widget::~Widget() = default;

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    onPressStateChanged();
}

void Widget::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    updateListener();
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

// One hidden or disabled ancestor is enough to block the touch. So is a zero scale: such a
// transform has no inverse for hitTest to use, which is why callers ask this first.
bool Widget::isReachable() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible() || node->getScaleX() == 0.0f || node->getScaleY() == 0.0f) return false;
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget != nullptr && !widget->isEnabled()) return false;
    }
    return true;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    if (!containsInOwnSpace(*this, worldPoint)) return false;
    // A button scrolled out of its list still has its own area; the clipping ancestors are what
    // rule out touches there.
    for (const Node* node = getParent(); node != nullptr; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget != nullptr && widget->isClippingEnabled() && !containsInOwnSpace(*widget, worldPoint)) return false;
    }
    return true;
}

void Widget::onEnter() {
    Node::onEnter();
    // updateListener reads isRunning(), so it comes after the Node call, here and in onExit.
    updateListener();
}

void Widget::onExit() {
    // A control that leaves mid-touch forgets the touch quietly: its scene is going away.
    m_touchTaken = false;
    m_touchCancelled = false;
    setHighlighted(false);
    Node::onExit();
    updateListener();
}

void Widget::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!m_clippingEnabled || !isVisible()) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // From the transform this visit draws with, so that off-screen drawing of a subtree clips in its own place.
    const Mat4 toWorld = parentTransform * getNodeToParentTransform();
    renderer.pushClip(toWorld.transformRect(Rect(Vec2::ZERO, getContentSize())), getGlobalZOrder());
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.popClip();
}

bool Widget::onTouchBegan(Touch* touch, InputEvent*) {
    if (m_touchTaken || !isReachable() || !hitTest(touch->getLocation())) return false;
    // The callback may remove this widget while the method still runs.
    const RefPtr<Widget> keepAlive(this);
    m_touchTaken = true;
    m_touchCancelled = false;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::Began, touch);
    notifyTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, InputEvent*) {
    const RefPtr<Widget> keepAlive(this);
    propagateTouchEvent(TouchEventType::Moved, touch);
    // The parent has been told even so, which lets a list keep scrolling with a touch it took
    // over.
    if (m_touchCancelled) return;
    setHighlighted(hitTest(touch->getLocation()));
    notifyTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, InputEvent*) {
    const RefPtr<Widget> keepAlive(this);
    propagateTouchEvent(TouchEventType::Ended, touch);
    m_touchTaken = false;
    if (m_touchCancelled) return;
    // A widget disabled during the touch ends with Cancelled even with the finger on it.
    const bool inside = isEnabled() && hitTest(touch->getLocation());
    setHighlighted(false);
    notifyTouchEvent(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::onTouchCancelled(Touch* touch, InputEvent*) {
    const RefPtr<Widget> keepAlive(this);
    propagateTouchEvent(TouchEventType::Cancelled, touch);
    m_touchTaken = false;
    if (m_touchCancelled) return;
    setHighlighted(false);
    notifyTouchEvent(TouchEventType::Cancelled);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // The sender stays the touched widget on the way up, so the parent that steps in can cancel
    // it.
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(type, sender, touch);
}

// The callback hears Cancelled once, as the flag also silences the later Moved and Ended.
// m_touchTaken stays set, so a second finger is refused until the first touch ends or the widget
// exits.
void Widget::cancelTouch() {
    if (m_touchCancelled) return;
    m_touchCancelled = true;
    setHighlighted(false);
    notifyTouchEvent(TouchEventType::Cancelled);
}

void Widget::setHighlighted(bool highlighted) {
    if (m_highlighted == highlighted) return;
    m_highlighted = highlighted;
    onPressStateChanged();
}

void Widget::notifyTouchEvent(TouchEventType type) {
    if (m_touchCallback) m_touchCallback(this, type);
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(type, this, touch);
}

// Plain nodes are skipped: for a button in a list, the search passes the inner container and finds
// the ScrollView.
Widget* Widget::getParentWidget() const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

// Brings the listener in line with the two conditions; calling it again without a change does
// nothing. The handlers hold a bare this, so the listener must be removed when the widget leaves
// the scene.
void Widget::updateListener() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const bool wanted = m_touchEnabled && isRunning();
    if (wanted && !m_listener) {
        m_listener = EventListenerTouchOneByOne::create();
        m_listener->setSwallowTouches(m_swallowTouches);
        m_listener->onTouchBegan = [this](Touch* touch, InputEvent* event) { return onTouchBegan(touch, event); };
        m_listener->onTouchMoved = [this](Touch* touch, InputEvent* event) { onTouchMoved(touch, event); };
        m_listener->onTouchEnded = [this](Touch* touch, InputEvent* event) { onTouchEnded(touch, event); };
        m_listener->onTouchCancelled = [this](Touch* touch, InputEvent* event) { onTouchCancelled(touch, event); };
        dispatcher->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
    } else if (!wanted && m_listener) {
        dispatcher->removeEventListener(m_listener.get());
        m_listener = nullptr;
    }
}

}  // namespace eng
