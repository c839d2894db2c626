/*
 * Holds the rules of cake serving as plain functions and tables, so the numbers and picture names
 * can be worked out without a scene. A wish is drawn as five numbers in 1..5, and orderLayerFile
 * turns it into the same file names that cakeLayerFile and toppingFile build for the cake, which
 * lets a match be a plain string comparison. The remaining functions place pictures and choose the
 * mini-game's turn length and the result of a hand-over. Nothing is remembered between calls.
 */
#include "game/care/CakeRules.h"

#include <cmath>
#include <cstdio>

namespace {

// The remainder is taken unsigned, because a large draw cast to int first could turn negative. A
// draw of 12 gives 12 % 5 + 1 = 3.
int choice(const std::function<uint32_t()>& draw) {
    return static_cast<int>(draw() % static_cast<uint32_t>(kCakeChoices)) + 1;
}

// Fitted to the cake pictures: each shape's cream and front decoration cover the base, the topping stands on top.
const std::array<std::array<CakePoint, 3>, kCakeChoices> kLayerPoints{{
    {{{212, 141}, {212, 135}, {205, 250}}},
    {{{216, 128}, {213, 131}, {230, 248}}},
    {{{225, 133}, {225, 141}, {231, 235}}},
    {{{200, 126}, {200, 126}, {215, 247}}},
    {{{190, 131}, {187, 136}, {197, 245}}},
}};

// Lists 2 and 5 hold whole layer pictures shrunk to thumbnails, so they overlap and shift to fit the view.
const std::array<ItemListLayout, kItemLists> kListLayouts{{
    {8.0f, 15.0f, 0.0f, 30.0f},
    {3.5f, -135.0f, 100.0f, -100.0f},
    {8.0f, 15.0f, 0.0f, 50.0f},
    {6.0f, 15.0f, 0.0f, 30.0f},
    {3.5f, -110.0f, 100.0f, -100.0f},
}};

constexpr float kFirstButtonDrop = 50.0f;

}  // namespace

// Separate statements fix the order of the draws, so a scripted `draw` gives a predictable wish.
CakeOrder drawCakeOrder(const std::function<uint32_t()>& draw) {
    CakeOrder order;
    order.shape = choice(draw);
    order.cream = choice(draw);
    order.front = choice(draw);
    order.topping = choice(draw);
    order.colour = choice(draw);
    return order;
}

std::string cakeLayerFile(int layer, int shape, int variant) {
    // Three ints of 11 characters still fit: 12 + 33 + 2 + 4 and the terminator take 52 bytes.
    char name[64];
    std::snprintf(name, sizeof name, "CV_USE_CAKE_%d_%d_%d.png", layer, shape, variant);
    return name;
}

std::string toppingFile(int variant) {
    char name[64];
    std::snprintf(name, sizeof name, "CV_TOPPING_4_%d.png", variant);
    return name;
}

std::string orderLayerFile(const CakeOrder& order, int layer) {
    switch (layer) {
        case 1:
            return cakeLayerFile(1, order.shape, order.colour);
        case 2:
            return cakeLayerFile(2, order.shape, order.cream);
        case 3:
            return cakeLayerFile(3, order.shape, order.front);
        default:
            return toppingFile(order.topping);
    }
}

std::string thumbnailFile(const std::string& prefix, int a, int b) {
    return prefix + "_" + std::to_string(a) + "_" + std::to_string(b) + ".png";
}

std::optional<std::array<CakePoint, 3>> cakeLayerPoints(int shape) {
    if (shape < 1 || shape > kCakeChoices) {
        return std::nullopt;
    }
    return kLayerPoints[static_cast<size_t>(shape - 1)];
}

CakePoint cakeBasePoint(int shape) {
    return shape == 3 ? CakePoint{619.0f, 250.0f} : CakePoint{619.0f, 281.0f};
}

const ItemListLayout& itemListLayout(int list) {
    const int index = list < 1 || list > kItemLists ? 0 : list - 1;
    return kListLayouts[static_cast<size_t>(index)];
}

// With list 1, 100 x 100 pictures and an inner height of 800, item 1 stands at (65, 700) and item
// 2, 130 lower, at (65, 570).
CakePoint itemButtonPoint(int list, float innerHeight, float buttonWidth, float buttonHeight, int item) {
    const ItemListLayout& layout = itemListLayout(list);
    float y = innerHeight - buttonHeight / 2.0f - kFirstButtonDrop;
    for (int i = 1; i < item; ++i) {
        y = std::trunc(y - (buttonHeight + layout.gap));
    }
    return {buttonWidth / 2.0f + layout.dx, y + layout.dy};
}

// kShortestTurn is both the step and the floor, which suits turns in multiples of 30: 60 gives 30,
// and 30 stays 30.
int nextCakeTurnSeconds(int turnSeconds) {
    return turnSeconds <= kShortestTurn ? kShortestTurn : turnSeconds - kShortestTurn;
}

// servedCount leaves out the cake just handed over: 4 brings another customer, 5 completes the
// level.
CakeServedOutcome cakeServedOutcome(bool miniGameMode, bool miniGameOpen, int servedCount) {
    if (miniGameMode && miniGameOpen) {
        return CakeServedOutcome::PayAndEndTurn;
    }
    if (!miniGameMode && servedCount >= kStoryCakesBeforeLast) {
        return CakeServedOutcome::LevelComplete;
    }
    return CakeServedOutcome::NextCustomer;
}
