#pragma once

#include <array>

#include "game/app/Screen_Template.h"

namespace eng {
class Layer;
class Sprite;
}  // namespace eng

// The bubble shooter's power-up shop: a popup in which the child spends the stored coins (`Total_Coin`) on items 1..6
// (`Bubble_Shooter_Item_%d`), one piece per tap. Each bubble game builds one with eng::create, adds it to its own
// layer at z 100 and keeps it in its global (Power_Popup, Power_Popup_Mini); it waits there closed (its root parked
// at scale 0) until Entry_Exit_Effect(0) opens it. While it is open Resume_Value is set, so the game stands still.
// The shop updates no label: the games show the stored coins and counts again every frame.
class Power_Purchase_Screen final : public Screen_Template {
public:
    static constexpr int kFirstItem = 1;
    static constexpr int kLastItem = 6;
    static constexpr int kRows = kLastItem - kFirstItem + 1;

    // Coins.
    static constexpr int priceOf(int item) { return 400 + 100 * item; }

    // Seconds.
    static constexpr float kPopSeconds = 0.15f;
    static constexpr float kPressSeconds = 0.1f;
    // How long a pressed button stays busy after its press, so that it does not take another tap.
    static constexpr float kBusySeconds = 3.0f;
    static constexpr float kCoinFlightSeconds = 0.5f;

    // Where the root stands while open, in the shop layer's points (its bottom-left corner: it is a layer).
    static constexpr eng::Vec2 kOpenPosition{384.0f, -300.0f};

    Power_Purchase_Screen();

    // 0 opens the shop (at once: Resume_Value is set, the root pops in); any other value closes it (the root pops
    // out, parks, and only then Resume_Value is cleared).
    void Entry_Exit_Effect(int mode);
    // Buys one piece of the item (1..6) when the stored coins reach its price, else says so in a message box and
    // changes nothing. A coin trail then flies from the item's buy button towards the game's coin counter.
    void Purchased_Item(int item);

    eng::Layer* getRoot() const { return m_root; }
    eng::Sprite* getBuyButton(int item) const { return m_buyButtons[static_cast<size_t>(item - kFirstItem)]; }
    eng::Sprite* getCloseButton() const { return m_closeButton; }

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void addRow(int row);
    bool isBusy(const eng::Node* node) const;

    eng::Layer* m_root = nullptr;
    std::array<eng::Sprite*, kRows> m_buyButtons{};
    eng::Sprite* m_closeButton = nullptr;
};
