#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace eng {

class Sprite;

// A vertical list: a view (the content size, in points) through which a taller inner container is dragged up and
// down; children go into the inner container, placed from its bottom-left corner, and are clipped to the view.
// A new list shows the top of its container.
//
// A drag of more than DRAG_THRESHOLD points (on screen, up or down) scrolls it, and a button under the finger is told
// Cancelled instead of Ended. With bounce on, the container can be pulled past its ends and springs back; with it
// off, it stops at them. A released drag glides on and slows down.
class ScrollView final : public Widget {
public:
    // Design points a finger may wander before a touch counts as a drag: a child's tap wobbles a few points.
    static constexpr float DRAG_THRESHOLD = 10.0f;

    static ScrollView* create();

    // Never smaller than the view; grows or shrinks at the bottom, keeping what shows at the top.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return m_inner; }
    // The view size.
    void setContentSize(const Size& size) override;

    void setBounceEnabled(bool enabled) { m_bounceEnabled = enabled; }
    bool isBounceEnabled() const { return m_bounceEnabled; }
    // 0..255; the bar on the right edge shows where the view is when the container is taller than the view.
    void setScrollBarOpacity(uint8_t opacity);
    uint8_t getScrollBarOpacity() const { return m_scrollBarOpacity; }

    // Over `seconds`; attenuated starts fast and slows into the end, otherwise the speed is even. 0 s jumps.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    bool isScrolling() const { return m_autoScrolling || m_dragging || m_gliding; }

    // Children live in the inner container.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren();
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

protected:
    bool onTouchBegan(Touch* touch, InputEvent* event) override;
    void onTouchMoved(Touch* touch, InputEvent* event) override;
    void onTouchEnded(Touch* touch, InputEvent* event) override;
    void onTouchCancelled(Touch* touch, InputEvent* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

private:
    struct DragSample {
        float time;
        float deltaY;
    };

    void dragBegan(Touch* touch);
    // True once the finger has gone past the threshold.
    bool dragMoved(Touch* touch);
    void dragEnded();
    float topY() const;
    float bottomY() const { return 0.0f; }
    float clampedY(float y) const;
    void setInnerY(float y);
    void startAutoScroll(float targetY, float seconds, bool attenuated);
    void stopMotion();
    void updateScrollBar();

    Node* m_inner = nullptr;
    Sprite* m_scrollBar = nullptr;
    bool m_bounceEnabled = false;
    uint8_t m_scrollBarOpacity = 100;

    float m_clock = 0.0f;
    bool m_touchDown = false;
    bool m_dragging = false;
    float m_touchStartY = 0.0f;  // design points
    std::vector<DragSample> m_samples;

    bool m_gliding = false;
    float m_glideSpeed = 0.0f;  // points per second

    bool m_autoScrolling = false;
    float m_autoStartY = 0.0f;
    float m_autoTargetY = 0.0f;
    float m_autoDuration = 0.0f;
    float m_autoElapsed = 0.0f;
    bool m_autoAttenuated = false;
};

}  // namespace eng
