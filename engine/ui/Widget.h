#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace eng {

class InputEvent;
class EventListenerTouchOneByOne;
class Touch;

// Base of the touch controls: buttons, scroll views, menus and their items.
//
// A control takes a touch only when it and all its ancestors are visible and of non-zero scale, every control among
// them is enabled, and the touch lies inside its content rectangle and inside the view of every clipping ancestor.
// A control with touch enabled listens while it is in the running scene, asked in front-to-back draw order, and
// swallows what it takes (unless told otherwise), so one touch reaches one control.
class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Cancelled };
    // sender: the control; Ended means the touch was lifted inside it, Cancelled lifted outside it or taken away.
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    Widget();
    ~Widget() override;

    // A disabled control takes no touch, nor does anything inside it.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }
    // Clips drawing and touches of the subtree to the content rectangle.
    void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }
    bool isClippingEnabled() const { return m_clippingEnabled; }

    void addTouchEventListener(TouchCallback callback) { m_touchCallback = std::move(callback); }

    // This node and every ancestor visible and of non-zero scale, and every control among them enabled.
    bool isReachable() const;
    // The point (design space) inside the content rectangle and inside every clipping ancestor's.
    bool hitTest(const Vec2& worldPoint) const;
    // True while a touch this control took is down on it.
    bool isHighlighted() const { return m_highlighted; }
    // Called by an enclosing control that takes the touch over (a scroll view that starts to scroll): the pressed
    // look goes, the callback hears Cancelled, and the rest of the touch is only passed on.
    void cancelTouch();

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    // The touch phases of this control's own listener. The defaults make a plain pressable control: claim a touch
    // that lands on it, follow it, report every phase to the callback and to the enclosing controls.
    virtual bool onTouchBegan(Touch* touch, InputEvent* event);
    virtual void onTouchMoved(Touch* touch, InputEvent* event);
    virtual void onTouchEnded(Touch* touch, InputEvent* event);
    virtual void onTouchCancelled(Touch* touch, InputEvent* event);
    // Shows the pressed look, or the normal one.
    virtual void onPressStateChanged() {}

    // A control inside this one took a touch and reports its phases; a scroll view takes over drags this way.
    // The default passes the report on to the next enclosing control.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    void setHighlighted(bool highlighted);
    void notifyTouchEvent(TouchEventType type);
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    Widget* getParentWidget() const;

private:
    void updateListener();

    bool m_enabled = true;
    bool m_touchEnabled = false;
    bool m_swallowTouches = true;
    bool m_clippingEnabled = false;
    bool m_highlighted = false;
    bool m_touchTaken = false;
    bool m_touchCancelled = false;
    TouchCallback m_touchCallback;
    RefPtr<EventListenerTouchOneByOne> m_listener;
};

}  // namespace eng
