// The bath's tool table: order, pages and places, pictures, the working areas' offsets, and the page arrows.
#include "game/care/BathTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BathTools, EightToolsInTheirOrderOnThreePages) {
    struct Row {
        BathToolKind kind;
        int page;
        int place;
        const char* name;
        BathPoint offset;
    };
    // The rows stand in tool order, so tool n is checked against rows[n - 1]. Shower and towel
    // each appear twice with the same pictures and offset, differing only in their page.
    const Row rows[] = {
        {BathToolKind::Soap, 0, 1, "Soap", {0, 0}},        {BathToolKind::Shower, 0, 2, "Shower", {-25, 40}},
        {BathToolKind::Towel, 0, 3, "Towel", {0, 0}},      {BathToolKind::Shampoo, 1, 1, "Shampoo", {-50, 55}},
        {BathToolKind::Shower, 1, 2, "Shower", {-25, 40}}, {BathToolKind::Towel, 1, 3, "Towel", {0, 0}},
        {BathToolKind::Comb, 2, 1, "Comb", {0, 0}},        {BathToolKind::Spray, 2, 2, "Spray", {0, 0}},
    };
    for (int tool = 1; tool <= kBathToolCount; ++tool) {
        SCOPED_TRACE(tool);
        const Row& row = rows[tool - 1];
        const BathTool& entry = bathTool(tool);
        EXPECT_EQ(entry.kind, row.kind);
        EXPECT_EQ(entry.page, row.page);
        EXPECT_EQ(entry.place, row.place);
        // The picture names are built from the row's name, so tool 2 must give BV_Shower_Thumb.png
        // on its plate and BV_Shower_Use.png in the hand.
        EXPECT_EQ(std::string(entry.thumbnail), std::string("BV_") + row.name + "_Thumb.png");
        EXPECT_EQ(std::string(entry.inHand), std::string("BV_") + row.name + "_Use.png");
        EXPECT_EQ(entry.dotOffset, row.offset);
    }
}

TEST(BathTools, PlatesStandAtThreePlacesAndTheLastPageHasTwo) {
    EXPECT_EQ(bathPlatePoint(1), (BathPoint{75, 600}));
    // The plates stand 180 apart going down from 600. Tool 5 has place 2 on its page, which gives
    // 600 - 180 = 420, and tool 8 shares that point on the last page.
    EXPECT_EQ(bathPlatePoint(5), (BathPoint{75, 420}));
    EXPECT_EQ(bathPlatePoint(6), (BathPoint{75, 240}));
    EXPECT_EQ(bathPlatePoint(8), (BathPoint{75, 420}));
    EXPECT_EQ(bathToolsOnPage(0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bathToolsOnPage(1), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(bathToolsOnPage(2), (std::vector<int>{7, 8}));
    EXPECT_TRUE(bathToolsOnPage(3).empty());
    EXPECT_TRUE(bathToolsOnPage(-1).empty());
}

TEST(BathTools, TheFirstPageOnlyGoesOnAndTheLastOnlyBack) {
    struct Case {
        int page;
        uint8_t next;
        uint8_t previous;
    };
    // Pages that do not exist, on either side of the range, dim both arrows, so neither can lead
    // further away.
    const Case cases[] = {
        {0, kBathUsable, kBathDimmed}, {1, kBathUsable, kBathUsable},  {2, kBathDimmed, kBathUsable},
        {3, kBathDimmed, kBathDimmed}, {-1, kBathDimmed, kBathDimmed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(bathArrowOpacity(c.page).next, c.next);
        EXPECT_EQ(bathArrowOpacity(c.page).previous, c.previous);
    }
}

TEST(BathTools, ANumberOutsideTheToolsGetsTheFirstTool) {
    EXPECT_FALSE(isBathTool(0));
    EXPECT_FALSE(isBathTool(9));
    // Comparing addresses shows that the first tool's own entry comes back, not an equal one. A
    // caller can't recognise a wrong number from the result and has to ask isBathTool first.
    EXPECT_EQ(&bathTool(0), &bathTool(1));
    EXPECT_EQ(&bathTool(9), &bathTool(1));
}

}  // namespace
