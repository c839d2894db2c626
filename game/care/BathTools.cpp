/*
 * Holds the fixed table of the bath's tools and answers from it which page and plate a tool has
 * and which tools a page shows; the arrows' brightness follows from the page alone. The tool
 * lookups go through one accessor that turns a bad number into the first entry, so none of them
 * reads outside the table.
 */
#include "game/care/BathTools.h"

#include <array>
#include <cstddef>

namespace {

// The shower and the shampoo work a little up and to the left of the finger, where their water and foam land.
constexpr BathPoint kAtFinger{0.0f, 0.0f};
constexpr BathPoint kShowerOffset{-25.0f, 40.0f};
constexpr BathPoint kShampooOffset{-50.0f, 55.0f};

// Row i is tool i + 1, so the order of the rows is the order of washing and must match the steps'
// order.
constexpr std::array<BathTool, kBathToolCount> kTools = {{
    {BathToolKind::Soap, 0, 1, "BV_Soap_Thumb.png", "BV_Soap_Use.png", kAtFinger},
    {BathToolKind::Shower, 0, 2, "BV_Shower_Thumb.png", "BV_Shower_Use.png", kShowerOffset},
    {BathToolKind::Towel, 0, 3, "BV_Towel_Thumb.png", "BV_Towel_Use.png", kAtFinger},
    {BathToolKind::Shampoo, 1, 1, "BV_Shampoo_Thumb.png", "BV_Shampoo_Use.png", kShampooOffset},
    {BathToolKind::Shower, 1, 2, "BV_Shower_Thumb.png", "BV_Shower_Use.png", kShowerOffset},
    {BathToolKind::Towel, 1, 3, "BV_Towel_Thumb.png", "BV_Towel_Use.png", kAtFinger},
    {BathToolKind::Comb, 2, 1, "BV_Comb_Thumb.png", "BV_Comb_Use.png", kAtFinger},
    {BathToolKind::Spray, 2, 2, "BV_Spray_Thumb.png", "BV_Spray_Use.png", kAtFinger},
}};

constexpr float kPlateX = 75.0f;
constexpr float kPlateTop = 780.0f;
constexpr float kPlateSpacing = 180.0f;

}  // namespace

bool isBathTool(int tool) {
    return tool >= 1 && tool <= kBathToolCount;
}

const BathTool& bathTool(int tool) {
    return kTools[static_cast<size_t>(isBathTool(tool) ? tool - 1 : 0)];
}

BathPoint bathPlatePoint(int tool) {
    return {kPlateX, kPlateTop - kPlateSpacing * static_cast<float>(bathTool(tool).place)};
}

// Walking the numbers upwards gives place order because the table lists each page's tools from the
// top down: page 2 yields 7, then 8.
std::vector<int> bathToolsOnPage(int page) {
    std::vector<int> tools;
    for (int tool = 1; tool <= kBathToolCount; ++tool) {
        if (bathTool(tool).page == page) {
            tools.push_back(tool);
        }
    }
    return tools;
}

BathArrowOpacity bathArrowOpacity(int page) {
    switch (page) {
        case 0:
            return {kBathUsable, kBathDimmed};
        case 1:
            return {kBathUsable, kBathUsable};
        case 2:
            return {kBathDimmed, kBathUsable};
        default:
            return {kBathDimmed, kBathDimmed};
    }
}
