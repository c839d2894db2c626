/*
 * Scrolls a container by moving its y between topY (zero or below) and bottomY (0). Touches arrive
 * directly or through a child widget's interceptTouchEvent, and both ways lead to dragBegan,
 * dragMoved and dragEnded. A released drag can become a glide or a spring back, which update
 * carries on frame by frame, as it does timed scrolls. Position changes go through setInnerY, so
 * the scroll bar stays in step.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

constexpr float SCROLL_BAR_WIDTH = 4.0f;       // points
// Keeps the bar visible on long lists: a 300-point view of a 30000-point container would give a
// bar of 3 points.
constexpr float SCROLL_BAR_MIN_HEIGHT = 8.0f;  // points
// The speed of a released drag is measured over its last tenth of a second.
constexpr float SPEED_WINDOW = 0.1f;  // seconds
// Slower releases just stop; a glide loses half its speed every quarter second, and ends below the stop speed.
constexpr float GLIDE_START_SPEED = 50.0f;  // points per second
// Falling from 50 to 10 takes about 2.3 half-lives, near 0.6 seconds.
constexpr float GLIDE_STOP_SPEED = 10.0f;   // points per second
constexpr float GLIDE_HALF_LIFE = 0.25f;    // seconds
constexpr float BOUNCE_BACK_TIME = 0.3f;    // seconds
// Pulled past an end, the container follows the finger at half speed.
constexpr float OVERPULL_RESISTANCE = 0.5f;

const char* const SCROLL_BAR_TEXTURE_KEY = "eng::ScrollView bar";

// A tiny white texture shared by every scroll bar; null when no GL context is current (nothing is drawn then).
Texture2D* scrollBarTexture() {
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* texture = cache->getTextureForKey(SCROLL_BAR_TEXTURE_KEY)) return texture;
    Texture2D* texture = Texture2D::createWithImage(Image(2, 2, std::vector<uint8_t>(2 * 2 * 4, 255), true));
    if (texture != nullptr) cache->addTexture(texture, SCROLL_BAR_TEXTURE_KEY);
    return texture;
}

}  // namespace

ScrollView* ScrollView::create() {
    return eng::create<ScrollView>();
}

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    setClippingEnabled(true);
    m_inner = Node::create();
    m_inner->setAnchorPoint(Vec2::ZERO);
    // ScrollView's own addChild would put the container inside itself, so Node's is called here
    // and for the bar.
    Node::addChild(m_inner);
    m_scrollBar = Sprite::create();
    if (Texture2D* texture = scrollBarTexture()) m_scrollBar->setTexture(texture);
    m_scrollBar->setAnchorPoint(Vec2::ZERO);
    Node::addChild(m_scrollBar, 1);
    setTouchEnabled(true);
    updateScrollBar();
    return true;
}

void ScrollView::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
}

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (m_inner == nullptr) return;
    setInnerContainerSize(m_inner->getContentSize());
}

// Positions count from the bottom, so growth moves the container down by the same amount to hold
// its top edge still. With a 300-point view, going from 500 to 800 at y -200 gives -500, again the
// top. The clamp matters on shrinking: 800 to 400 at y 0 would give 400 and is brought back to 0.
void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    const float growth = fitted.height - m_inner->getContentSize().height;
    m_inner->setContentSize(fitted);
    setInnerY(clampedY(m_inner->getPositionY() - growth));
}

const Size& ScrollView::getInnerContainerSize() const {
    return m_inner->getContentSize();
}

void ScrollView::setScrollBarOpacity(uint8_t opacity) {
    m_scrollBarOpacity = opacity;
    updateScrollBar();
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll(topY(), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll(bottomY(), seconds, attenuated);
}

void ScrollView::jumpToTop() {
    startAutoScroll(topY(), 0.0f, false);
}

void ScrollView::jumpToBottom() {
    startAutoScroll(bottomY(), 0.0f, false);
}

// This and the child methods below work on the container, so the scroll bar and the container
// itself are neither listed nor removed by them.
void ScrollView::addChild(Node* child) {
    m_inner->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder) {
    m_inner->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    m_inner->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    m_inner->addChild(child, localZOrder, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
    m_inner->removeChild(child, cleanup);
}
void ScrollView::removeAllChildren() {
    m_inner->removeAllChildren();
}
Node* ScrollView::getChildByTag(int tag) const {
    return m_inner->getChildByTag(tag);
}
Node* ScrollView::getChildByName(const std::string& name) const {
    return m_inner->getChildByName(name);
}
const std::vector<Node*>& ScrollView::getChildren() const {
    return m_inner->getChildren();
}
size_t ScrollView::getChildrenCount() const {
    return m_inner->getChildrenCount();
}

void ScrollView::update(float dt) {
    m_clock += dt;
    if (m_autoScrolling) {
        m_autoElapsed += dt;
        const float t = std::min(m_autoElapsed / m_autoDuration, 1.0f);
        // Cubic ease-out: halfway through the time, 1 - 0.5^3 = 0.875 of the way is done.
        const float eased = m_autoAttenuated ? 1.0f - std::pow(1.0f - t, 3.0f) : t;
        setInnerY(m_autoStartY + (m_autoTargetY - m_autoStartY) * eased);
        if (t >= 1.0f) m_autoScrolling = false;
    }
    if (m_gliding) {
        const float y = m_inner->getPositionY() + m_glideSpeed * dt;
        m_glideSpeed *= std::pow(0.5f, dt / GLIDE_HALF_LIFE);
        // clampedY returns an in-range value unchanged, so a difference means the glide has passed
        // an end. With bounce on, this step's overshoot is shown and then undone over
        // BOUNCE_BACK_TIME.
        if (y != clampedY(y)) {
            m_gliding = false;
            if (m_bounceEnabled) {
                setInnerY(y);
                startAutoScroll(clampedY(y), BOUNCE_BACK_TIME, true);
            } else {
                setInnerY(clampedY(y));
            }
        } else {
            setInnerY(y);
            if (std::fabs(m_glideSpeed) < GLIDE_STOP_SPEED) m_gliding = false;
        }
    }
}

bool ScrollView::onTouchBegan(Touch* touch, InputEvent*) {
    if (m_touchDown || !isReachable() || !hitTest(touch->getLocation())) return false;
    dragBegan(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, InputEvent*) {
    dragMoved(touch);
}

void ScrollView::onTouchEnded(Touch*, InputEvent*) {
    dragEnded();
}

void ScrollView::onTouchCancelled(Touch*, InputEvent*) {
    dragEnded();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::Began:
            if (!m_touchDown) dragBegan(touch);
            break;
        case TouchEventType::Moved:
            // Once the list scrolls, the child gets Cancelled; cancelTouch ignores the repeats
            // from later moves. The child goes on reporting its touch, which keeps the drag fed.
            if (dragMoved(touch)) sender->cancelTouch();
            break;
        case TouchEventType::Ended:
        case TouchEventType::Cancelled:
            dragEnded();
            break;
    }
}

void ScrollView::dragBegan(Touch* touch) {
    stopMotion();
    m_touchDown = true;
    m_dragging = false;
    m_touchStartY = touch->getLocation().y;
    m_samples.clear();
}

bool ScrollView::dragMoved(Touch* touch) {
    if (!m_touchDown) return false;
    if (!m_dragging) {
        if (std::fabs(touch->getLocation().y - m_touchStartY) <= DRAG_THRESHOLD) return false;
        m_dragging = true;
    }
    // Measured in the view's own space so the container keeps up with the finger when the view is
    // scaled: at scale 2, 20 points on screen move it by 10. Movement before the threshold was
    // passed is not made up.
    float delta = convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getPreviousLocation()).y;
    const float y = m_inner->getPositionY();
    if (m_bounceEnabled) {
        if (y + delta != clampedY(y + delta)) delta *= OVERPULL_RESISTANCE;
        setInnerY(y + delta);
    } else {
        setInnerY(clampedY(y + delta));
    }
    m_samples.push_back({m_clock, delta});
    return true;
}

void ScrollView::dragEnded() {
    if (!m_touchDown) return;
    m_touchDown = false;
    if (!m_dragging) return;
    m_dragging = false;
    const float y = m_inner->getPositionY();
    if (y != clampedY(y)) {
        startAutoScroll(clampedY(y), BOUNCE_BACK_TIME, true);
        return;
    }
    // Speed is distance over time for the samples inside SPEED_WINDOW: two moves of 10 points,
    // 0.05 and 0.02 seconds before release, give 20 / 0.05 = 400 points per second and start a
    // glide. A finger that rested longer than the window leaves no samples to count, so the speed
    // is 0.
    float moved = 0.0f;
    float since = m_clock;
    for (const DragSample& sample : m_samples) {
        if (sample.time >= m_clock - SPEED_WINDOW) {
            moved += sample.deltaY;
            since = std::min(since, sample.time);
        }
    }
    // Moves within one frame share a time stamp, so the span is at least one frame.
    const float speed = moved / std::max(m_clock - since, 1.0f / 60.0f);
    if (std::fabs(speed) >= GLIDE_START_SPEED) {
        m_gliding = true;
        m_glideSpeed = speed;
    }
}

// The y at which the container's top edge meets the view's: a 300-point view and a 1000-point
// container give -700.
float ScrollView::topY() const {
    return getContentSize().height - m_inner->getContentSize().height;
}

float ScrollView::clampedY(float y) const {
    // std::clamp needs a low bound no higher than the high one; a container shorter than the view
    // would break that without the min.
    return std::clamp(y, std::min(topY(), bottomY()), bottomY());
}

void ScrollView::setInnerY(float y) {
    m_inner->setPositionY(y);
    updateScrollBar();
}

void ScrollView::startAutoScroll(float targetY, float seconds, bool attenuated) {
    stopMotion();
    // Jumping at once also keeps a zero duration out of the division in update.
    if (seconds <= 0.0f) {
        setInnerY(targetY);
        return;
    }
    m_autoScrolling = true;
    m_autoStartY = m_inner->getPositionY();
    m_autoTargetY = targetY;
    m_autoDuration = seconds;
    m_autoElapsed = 0.0f;
    m_autoAttenuated = attenuated;
}

void ScrollView::stopMotion() {
    m_autoScrolling = false;
    m_gliding = false;
}

void ScrollView::updateScrollBar() {
    if (m_scrollBar == nullptr || m_inner == nullptr) return;
    const Size& view = getContentSize();
    const float innerHeight = m_inner->getContentSize().height;
    const Size texture = m_scrollBar->getContentSize();
    // A container taller than the view also makes bottomY() - topY() positive for the division
    // below.
    const bool shown = m_scrollBarOpacity > 0 && innerHeight > view.height && texture.width > 0.0f;
    m_scrollBar->setVisible(shown);
    if (!shown) return;
    // The bar takes the same share of the view as the view takes of the container: 300 and 1200
    // points give 75. Its y then runs from 225 with the top showing to 0 with the bottom showing,
    // and the clamp holds it there while the container is pulled past an end.
    const float height = std::max(view.height * view.height / innerHeight, SCROLL_BAR_MIN_HEIGHT);
    // 0 with the top showing, 1 with the bottom showing; beyond while pulled past an end.
    const float travelled = std::clamp((m_inner->getPositionY() - topY()) / (bottomY() - topY()), 0.0f, 1.0f);
    m_scrollBar->setOpacity(m_scrollBarOpacity);
    m_scrollBar->setScale(SCROLL_BAR_WIDTH / texture.width, height / texture.height);
    m_scrollBar->setPosition(view.width - SCROLL_BAR_WIDTH, (view.height - height) * (1.0f - travelled));
}

}  // namespace eng
