/*
 * Keeps an item's selected flag and callback, and reports changes of the flag through
 * onPressStateChanged so that subclasses can switch images.
 */
#include "engine/ui/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create(Callback callback) {
    return eng::create<MenuItem>(std::move(callback));
}

bool MenuItem::init() {
    return init(nullptr);
}

bool MenuItem::init(Callback callback) {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_callback = std::move(callback);
    return true;
}

void MenuItem::selected() {
    m_selected = true;
    onPressStateChanged();
}

void MenuItem::unselected() {
    m_selected = false;
    onPressStateChanged();
}

void MenuItem::activate() {
    if (!isEnabled() || !m_callback) return;
    // The callback may drop the last other reference to this item.
    const RefPtr<MenuItem> keepAlive(this);
    m_callback(this);
}

}  // namespace eng
