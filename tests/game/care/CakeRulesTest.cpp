// The cake serving's rules without the engine: the wish's draw order, the picture names the match compares, the
// layout tables, the mini-game's turn lengths and what a served cake leads to.
#include "game/care/CakeRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CakeRulesTest, OrderIsDrawnShapeCreamFrontToppingThenColour) {
    // The last draw is 9 rather than 4, so a mapping that merely adds one would give 10 and fail;
    // wrapped by five it gives 9 % 5 + 1 = 5.
    std::vector<uint32_t> draws{0, 1, 2, 3, 9};  // 1, 2, 3, 4, 5 once mapped to 1..5
    size_t next = 0;
    const CakeOrder order = drawCakeOrder([&] { return draws[next++]; });
    // One draw per field. The lambda indexes the vector unchecked, so a rule that draws more often
    // needs more values above.
    EXPECT_EQ(next, 5u);
    EXPECT_EQ(order.shape, 1);
    EXPECT_EQ(order.cream, 2);
    EXPECT_EQ(order.front, 3);
    EXPECT_EQ(order.topping, 4);
    EXPECT_EQ(order.colour, 5);
}

TEST(CakeRulesTest, EveryDrawLandsInOneToFive) {
    // Starts 16 below the 32-bit wrap, so the draws cover the largest values and then 0 upwards. A
    // signed remainder would show here: 0xFFFFFFF0 read as -16 gives -16 % 5 + 1 = 0, below the
    // range.
    uint32_t n = 0xFFFFFFF0u;
    for (int i = 0; i < 40; ++i) {
        const CakeOrder order = drawCakeOrder([&] { return n++; });
        for (int v : {order.shape, order.colour, order.cream, order.front, order.topping}) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 5);
        }
    }
}

TEST(CakeRulesTest, WishPicturesNameShapeAndVariant) {
    // The fields initialise as shape, colour, cream, front, topping, which is not the draw order.
    // All five values differ, so a swapped field changes a name below.
    const CakeOrder order{3, 4, 2, 5, 1};
    struct Row {
        int layer;
        const char* file;
    };
    for (const Row& row : {Row{1, "CV_USE_CAKE_1_3_4.png"}, Row{2, "CV_USE_CAKE_2_3_2.png"},
                           Row{3, "CV_USE_CAKE_3_3_5.png"}, Row{4, "CV_TOPPING_4_1.png"}}) {
        EXPECT_EQ(orderLayerFile(order, row.layer), row.file) << "layer " << row.layer;
    }
    EXPECT_EQ(thumbnailFile("CV_CAKE", 1, 4), "CV_CAKE_1_4.png");
    // The panel picture and the cake layer must produce the same string, because the match
    // compares names; here both are CV_USE_CAKE_2_3_2.png.
    EXPECT_EQ(thumbnailFile("CV_USE_CAKE_2", 3, 2), cakeLayerFile(2, 3, 2));
    EXPECT_EQ(thumbnailFile("CV_TOPPING", 4, 1), toppingFile(1));
}

TEST(CakeRulesTest, AWrongShapeNeverMatchesButTheToppingMatchesOnItsVariant) {
    const CakeOrder order{2, 1, 1, 1, 3};
    for (int layer = 1; layer <= 3; ++layer) {
        // The variant is 1 on both sides, so the shape alone makes the difference:
        // CV_USE_CAKE_1_4_1.png against CV_USE_CAKE_1_2_1.png for layer 1.
        EXPECT_NE(cakeLayerFile(layer, 4, 1), orderLayerFile(order, layer)) << "layer " << layer;
        EXPECT_EQ(cakeLayerFile(layer, 2, 1), orderLayerFile(order, layer)) << "layer " << layer;
    }
    EXPECT_EQ(toppingFile(3), orderLayerFile(order, 4));
}

TEST(CakeRulesTest, LayerPointsPerShapeAndNothingOutsideTheTable) {
    const auto one = cakeLayerPoints(1);
    ASSERT_TRUE(one.has_value());
    EXPECT_FLOAT_EQ((*one)[0].x, 212.0f);
    EXPECT_FLOAT_EQ((*one)[2].y, 250.0f);
    const auto five = cakeLayerPoints(5);
    ASSERT_TRUE(five.has_value());
    EXPECT_FLOAT_EQ((*five)[1].x, 187.0f);
    // Shapes run from 1 to 5; a neighbour on either side yields an empty optional, so callers
    // check before dereferencing.
    EXPECT_FALSE(cakeLayerPoints(0).has_value());
    EXPECT_FALSE(cakeLayerPoints(6).has_value());
    EXPECT_FLOAT_EQ(cakeBasePoint(3).y, 250.0f);
    EXPECT_FLOAT_EQ(cakeBasePoint(1).y, 281.0f);
}

TEST(CakeRulesTest, ItemButtonsStackFromTheTopWithTheListsGapsAndShifts) {
    // Shapes: 125 x 110 pictures in an 880 high container.
    EXPECT_FLOAT_EQ(itemButtonPoint(1, 880.0f, 125.0f, 110.0f, 1).y, 775.0f);
    // Centres lie one picture height plus the gap apart: 110 + 30 = 140, hence 775, 635 and, four
    // steps down, 215.
    EXPECT_FLOAT_EQ(itemButtonPoint(1, 880.0f, 125.0f, 110.0f, 2).y, 635.0f);
    EXPECT_FLOAT_EQ(itemButtonPoint(1, 880.0f, 125.0f, 110.0f, 5).y, 215.0f);
    EXPECT_FLOAT_EQ(itemButtonPoint(1, 880.0f, 125.0f, 110.0f, 3).x, 77.5f);
    // Creams overlap (gap -100) and shift by (-135, 100); whole numbers are kept after each step.
    const CakePoint cream = itemButtonPoint(2, 987.0f, 424.0f, 282.0f, 2);
    EXPECT_FLOAT_EQ(cream.x, 77.0f);
    // The step is 282 - 100 = 182. The first centre before the shift is 987 - 141 - 50 = 796, so
    // the second is 796 - 182 + 100 = 714.
    EXPECT_FLOAT_EQ(cream.y, 714.0f);
    EXPECT_FLOAT_EQ(itemButtonPoint(5, 987.0f, 424.0f, 282.0f, 1).x, 102.0f);
    EXPECT_FLOAT_EQ(itemListLayout(3).gap, 50.0f);
    EXPECT_FLOAT_EQ(itemListLayout(4).heightFactor, 6.0f);
}

TEST(CakeRulesTest, TurnsShrinkByThirtyDownToThirty) {
    std::vector<int> turns;
    // The seed is not a turn itself: the first call turns it into 180, and each result feeds the
    // next call.
    int seconds = kFirstTurnSeed;
    for (int i = 0; i < 8; ++i) {
        seconds = nextCakeTurnSeconds(seconds);
        turns.push_back(seconds);
    }
    EXPECT_EQ(turns, (std::vector<int>{180, 150, 120, 90, 60, 30, 30, 30}));
}

TEST(CakeRulesTest, WhatAServedCakeLeadsTo) {
    struct Row {
        bool miniGame;
        bool open;
        int served;
        CakeServedOutcome outcome;
    };
    // The count excludes the cake just served, so 5 means the sixth completes the level. The last
    // row shows that the mini-game without the open flag neither pays nor completes, even at 5.
    for (const Row& row : {
             Row{true, true, 0, CakeServedOutcome::PayAndEndTurn},
             Row{true, true, 9, CakeServedOutcome::PayAndEndTurn},
             Row{false, false, 0, CakeServedOutcome::NextCustomer},
             Row{false, false, 4, CakeServedOutcome::NextCustomer},
             Row{false, false, 5, CakeServedOutcome::LevelComplete},
             Row{false, true, 5, CakeServedOutcome::LevelComplete},
             Row{true, false, 5, CakeServedOutcome::NextCustomer},
         }) {
        EXPECT_EQ(cakeServedOutcome(row.miniGame, row.open, row.served), row.outcome)
            << row.miniGame << row.open << row.served;
    }
}

}  // namespace
