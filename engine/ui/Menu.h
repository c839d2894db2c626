#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"

namespace eng {

// Holds menu items and routes touches to them. A new menu covers the design size with its bottom-left corner at the
// screen centre, so an item at (0, 0) shows at the centre; moved to (0, 0), items are placed in screen points.
// It takes a touch that lands on one of its enabled, visible items (even one without a callback), swallows it, and
// follows one touch at a time; the item under the finger at the end is activated.
class Menu final : public Widget {
public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <class... Items>
    static Menu* create(MenuItem* item, Items*... items) {
        return createWithArray({item, items...});
    }

    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    void onExit() override;

protected:
    bool onTouchBegan(Touch* touch, InputEvent* event) override;
    void onTouchMoved(Touch* touch, InputEvent* event) override;
    void onTouchEnded(Touch* touch, InputEvent* event) override;
    void onTouchCancelled(Touch* touch, InputEvent* event) override;

private:
    // The topmost item that would take a touch at this point, or nullptr.
    MenuItem* itemAt(const Vec2& worldPoint) const;
    void select(MenuItem* item);

    // Kept alive while selected: a callback may remove items.
    RefPtr<MenuItem> m_selectedItem;
    bool m_tracking = false;
};

}  // namespace eng
