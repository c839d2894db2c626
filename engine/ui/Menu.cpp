/*
 * Turns one touch at a time into a selection among the menu's child items. A touch is taken when
 * itemAt finds an item under it; moves shift the selection to the item then under the finger, or
 * to none. Lifting the finger clears the selection first and then activates the item, if the
 * finger is still on it.
 */
#include "engine/ui/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"

namespace eng {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return eng::create<Menu>(items);
}

bool Menu::init() {
    return init({});
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Widget::init()) return false;
    const Size design = Director::getInstance()->getWinSize();
    setContentSize(design);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
    setPosition(design.width * 0.5f, design.height * 0.5f);
    for (MenuItem* item : items) {
        if (item != nullptr) addChild(item);
    }
    setTouchEnabled(true);
    return true;
}

void Menu::onExit() {
    // Dropping the selection here keeps an item from coming back looking pressed, and clearing
    // m_tracking lets the next touch in.
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
    m_tracking = false;
    Widget::onExit();
}

bool Menu::onTouchBegan(Touch* touch, InputEvent*) {
    if (m_tracking || !isReachable()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (item == nullptr) return false;
    m_tracking = true;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, InputEvent*) {
    MenuItem* item = itemAt(touch->getLocation());
    // Skipping an unchanged item avoids a needless unselected() and selected() pair.
    if (item != m_selectedItem.get()) select(item);
}

void Menu::onTouchEnded(Touch* touch, InputEvent*) {
    m_tracking = false;
    // The callback may remove this menu or the item, so both are held locally; select(nullptr)
    // gives up the menu's own reference to the item.
    const RefPtr<Menu> keepAlive(this);
    RefPtr<MenuItem> item = m_selectedItem;
    select(nullptr);
    // The finger may have slid onto another item; only the one under it at the end counts.
    if (item && itemAt(touch->getLocation()) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch*, InputEvent*) {
    m_tracking = false;
    select(nullptr);
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const std::vector<Node*>& children = getChildren();
    // Back to front: of two overlapping items, the later child gets the touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item != nullptr && item->isReachable() && item->hitTest(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (m_selectedItem) m_selectedItem->selected();
}

}  // namespace eng
