#pragma once

#include <cstdint>
#include <vector>

// The bath's eight tools in their fixed order of use (a tool's number is the number of its step), where each one
// sits in the three-page side panel, what it looks like at rest and in the child's hand, and where its working area
// sits from the finger. Points are design points of the panel layer or, for offsets, unscaled points.

struct BathPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const BathPoint&, const BathPoint&) = default;
};

enum class BathToolKind { Soap, Shower, Towel, Shampoo, Comb, Spray };

struct BathTool {
    BathToolKind kind;
    int page;               // 0..2
    int place;              // 1..3 from the top of its page
    const char* thumbnail;  // at rest on its plate
    const char* inHand;     // while the child holds it
    BathPoint dotOffset;    // the working area's centre from the finger
};

inline constexpr int kBathToolCount = 8;
inline constexpr int kBathPageCount = 3;

// Tool opacities, and the page arrows' too: the one usable tool (or arrow) and the rest.
inline constexpr uint8_t kBathUsable = 255;
inline constexpr uint8_t kBathDimmed = 150;

bool isBathTool(int tool);
// Tools 1..8; any other number gets tool 1's entry.
const BathTool& bathTool(int tool);
// Where tool k's plate stands in the panel layer: x 75, y 780 - 180 x place, so the places of a page are at y 600,
// 420 and 240.
BathPoint bathPlatePoint(int tool);
// The tools of page 0..2 in place order (the last page holds two); none for another page.
std::vector<int> bathToolsOnPage(int page);

struct BathArrowOpacity {
    uint8_t next;
    uint8_t previous;
};
// The first page can only go on, the last only back; outside 0..2 neither arrow is usable.
BathArrowOpacity bathArrowOpacity(int page);
