#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace eng {

// One entry of a Menu: the menu finds it under the finger, shows it selected while the finger stays on it and
// activates it when the finger lifts there. Placed in its menu's space; anchor (0.5, 0.5).
class MenuItem : public Widget {
public:
    // Receives the item; a handler taking Ref* fits as well.
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create(Callback callback = nullptr);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(m_callback); }

    virtual void selected();
    virtual void unselected();
    // Runs the callback when the item is enabled.
    virtual void activate();
    bool isSelected() const { return m_selected; }

    bool init() override;
    bool init(Callback callback);

private:
    Callback m_callback;
    bool m_selected = false;
};

}  // namespace eng
