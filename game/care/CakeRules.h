#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The cake serving's rules, apart from the scene: the wished cake, the picture names the match compares, the
// layout tables of the cake and the item lists, the mini-game's turn lengths and what a served cake leads to.
// Points are design points in the space of the node named; times are seconds.

inline constexpr int kCakeChoices = 5;  // shapes, colours, creams, front decorations and toppings: 1..5 each
inline constexpr int kCakeLayers = 4;   // 1 base, 2 cream, 3 front decoration, 4 topping
inline constexpr int kItemLists = 5;    // 1 shapes, 2 creams, 3 front decorations, 4 toppings, 5 base colours

struct CakeOrder {
    int shape = 1;
    int colour = 1;
    int cream = 1;
    int front = 1;
    int topping = 1;
};

// A new wish: `draw` gives a fresh uniform 32-bit number on each call, taken for shape, cream, front decoration,
// topping and base colour in that order, each mapped to 1..5.
CakeOrder drawCakeOrder(const std::function<uint32_t()>& draw);

// "CV_USE_CAKE_<layer>_<shape>_<variant>.png" for layers 1..3; the topping's "CV_TOPPING_4_<variant>.png".
std::string cakeLayerFile(int layer, int shape, int variant);
std::string toppingFile(int variant);
// The picture of layer 1..4 of the wished cake: the same names as the cake's, so equal names mean a match, and
// the base, cream and front decoration match only on the wished shape.
std::string orderLayerFile(const CakeOrder& order, int layer);
// An item thumbnail: "<prefix>_<a>_<b>.png".
std::string thumbnailFile(const std::string& prefix, int a, int b);

// Where the cream, front decoration and topping (layers 2, 3, 4) sit inside the base, in the base's own space
// (origin its lower left corner); nothing for a shape outside 1..5.
struct CakePoint {
    float x = 0.0f;
    float y = 0.0f;
};
std::optional<std::array<CakePoint, 3>> cakeLayerPoints(int shape);

// The base on the plate: shape 3 sits lower, being taller.
CakePoint cakeBasePoint(int shape);

// How an item list stacks its five buttons: its inner container is `heightFactor` first-button heights high; the
// first button stands 50 below the top; each next one (height + gap) lower, cut to a whole number; a button stands
// at (half its width + dx, y + dy). Sizes are the pictures' unscaled sizes; the lists of creams and colours show
// their buttons at kShapedThumbnailScale.
struct ItemListLayout {
    float heightFactor;
    float dx;
    float dy;
    float gap;
};
const ItemListLayout& itemListLayout(int list);
inline constexpr float kShapedThumbnailScale = 0.31f;
// Centre of button `item` (1..5) of a list, in its inner container, given the container's height and the button
// pictures' size.
CakePoint itemButtonPoint(int list, float innerHeight, float buttonWidth, float buttonHeight, int item);

// Button tags: category buttons 1..4; item buttons 10 x list + item.
inline constexpr int cakeItemTag(int list, int item) {
    return 10 * list + item;
}

// A mini-game turn after one of `turnSeconds`: 30 s shorter, but never shorter than 30 s. The scene starts from
// kFirstTurnSeed, so the turns last 180, 150, 120, 90, 60, 30, 30, ... s.
inline constexpr int kFirstTurnSeed = 210;
inline constexpr int kShortestTurn = 30;
int nextCakeTurnSeconds(int turnSeconds);

// What a handed-over cake leads to.
enum class CakeServedOutcome {
    PayAndEndTurn,  // mini-game: 10 coins, the turn ends
    LevelComplete,  // story: the sixth cake
    NextCustomer,   // story: the customer walks off, the next one comes
};
inline constexpr int kStoryCakesBeforeLast = 5;
inline constexpr int kCoinsPerCake = 10;
CakeServedOutcome cakeServedOutcome(bool miniGameMode, bool miniGameOpen, int servedCount);
