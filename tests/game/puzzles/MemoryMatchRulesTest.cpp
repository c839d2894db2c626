// The memory match's rules without a scene: board layouts, the cover flight's corners and the preview's times, the
// mini-game's growing boards and countdowns, what follows a board, the shuffle, and the turn of two cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <vector>

#include "game/puzzles/MemoryBoard.h"
#include "game/puzzles/MemoryMatchRules.h"
#include "game/puzzles/MemoryShuffle.h"

namespace {

// Cards are 120 x 130 points; the dark plate is 830 x 620 at scale 1 and lies at (512, 384).
constexpr float kCardW = 120.0f;
constexpr float kCardH = 130.0f;
constexpr float kPlateW = 830.0f;
constexpr float kPlateH = 620.0f;

// The row count is the test's own expectation, from which the columns follow: 6 pairs are 12
// cards, so 3 rows need 4 columns, and 10 pairs in 4 rows need 5.
struct LayoutCase {
    int pairs;
    int rows;
};

TEST(MemoryLayout, EveryBoardSizeFillsItsRowsAndItsCardsLieApartOnTheDarkPlate) {
    for (const LayoutCase& c : {LayoutCase{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {8, 4}, {10, 4}}) {
        SCOPED_TRACE(c.pairs);
        // Must stop the test on failure: memoryLayout answers an unknown size with the ten-pair
        // row, so the checks below would measure the wrong board.
        ASSERT_TRUE(hasMemoryLayout(c.pairs));
        const MemoryLayout& layout = memoryLayout(c.pairs);
        const std::vector<MemoryPoint> points = memoryGridPoints(layout);
        ASSERT_EQ(points.size(), static_cast<size_t>(2 * c.pairs));
        EXPECT_EQ(layout.columns * c.rows, 2 * c.pairs) << "every row is full";

        // Plate edges are half its scaled size from the centre. At scale 1 they lie at 97 and 927
        // across and at 74 and 694 up. The points are card centres, so half a card is added or
        // taken off before comparing.
        const float plateLeft = 512 - kPlateW * layout.plateScale.x / 2;
        const float plateRight = 512 + kPlateW * layout.plateScale.x / 2;
        const float plateBottom = 384 - kPlateH * layout.plateScale.y / 2;
        const float plateTop = 384 + kPlateH * layout.plateScale.y / 2;
        for (const MemoryPoint& p : points) {
            EXPECT_GE(p.x - kCardW / 2, plateLeft);
            EXPECT_LE(p.x + kCardW / 2, plateRight);
            EXPECT_GE(p.y - kCardH / 2, plateBottom);
            EXPECT_LE(p.y + kCardH / 2, plateTop);
        }
        // A step is the distance between neighbouring centres, so it must exceed the card's size
        // to leave a gap. The ten-pair board steps 155 across and 145 up, leaving 35 and 15 points
        // between cards.
        EXPECT_GT(layout.step.x, kCardW);
        EXPECT_GT(layout.step.y, kCardH);
    }
}

TEST(MemoryLayout, SlotsRunLeftToRightFromTheTopRowDown) {
    const std::vector<MemoryPoint> points = memoryGridPoints(memoryLayout(10));
    // Index i holds slot i + 1, and y falls from row to row. Index 19 is the fifth column of the
    // fourth row: 210 + 4 * 155 = 830 and 602 - 3 * 145 = 167.
    EXPECT_EQ(points[0], (MemoryPoint{210, 602}));
    EXPECT_EQ(points[4], (MemoryPoint{830, 602}));
    EXPECT_EQ(points[5], (MemoryPoint{210, 457}));
    EXPECT_EQ(points[19], (MemoryPoint{830, 167}));

    // Six pairs have four columns, so index 3 ends the top row and index 4 starts the second.
    const std::vector<MemoryPoint> six = memoryGridPoints(memoryLayout(6));
    EXPECT_EQ(six[3], (MemoryPoint{745, 532}));
    EXPECT_EQ(six[4], (MemoryPoint{280, 377}));
    EXPECT_EQ(six[11], (MemoryPoint{745, 222}));
}

TEST(MemoryLayout, AnUnknownSizeGetsTheRowThatHoldsEveryCard) {
    // 7 and 9 lie between known sizes and show that the nearest one is not taken: 7 gives the row
    // for 10, not for 8.
    for (const int pairs : {0, 1, 7, 9, 11, -3}) {
        EXPECT_FALSE(hasMemoryLayout(pairs));
        EXPECT_EQ(memoryLayout(pairs).pairs, 10);
    }
}

// Cards run from 1 to 2N. A number up to N is its own pair and a higher one loses N, so with ten
// pairs card 10 is still pair 10 and card 11 is pair 1.
TEST(MemoryLayout, CardsCAndCPlusNArePairs) {
    EXPECT_EQ(memoryPairOf(1, 10), 1);
    EXPECT_EQ(memoryPairOf(10, 10), 10);
    EXPECT_EQ(memoryPairOf(11, 10), 1);
    EXPECT_EQ(memoryPairOf(20, 10), 10);
    EXPECT_EQ(memoryPairOf(3, 2), 1);
    EXPECT_EQ(memoryPairOf(4, 2), 2);
}

// Corners 1 to 4 are the first slot, the end of the top row, the start of the bottom row and the
// last slot. Corner 3 is therefore 2N - columns + 1: for 8 pairs in 4 columns, 16 - 4 + 1 = 13.
// Corner 0 falls back to slot 1.
TEST(MemoryLayout, CoversFlyInFromACornerOfTheGrid) {
    struct Case {
        int pairs;
        int corner;
        int slot;
    };
    for (const Case& c : {Case{10, 1, 1},
                          {10, 2, 5},
                          {10, 3, 16},
                          {10, 4, 20},
                          {2, 2, 2},
                          {2, 3, 3},
                          {6, 3, 9},
                          {6, 4, 12},
                          {8, 2, 4},
                          {8, 3, 13},
                          {10, 0, 1}}) {
        EXPECT_EQ(memoryEntrySlot(c.corner, memoryLayout(c.pairs)), c.slot) << c.pairs << " pairs, corner " << c.corner;
    }
}

TEST(MemoryTimes, ThePreviewOpensAsTheLastCoverLandsAndClosesAtTwoAndAHalfTimesThat) {
    // Entry takes 0.2 s for each card, so 20 cards take 4.0 s. The preview opens 0.3 s later, at
    // 4.3 s, and closes at 2.5 * 4.3 = 10.75 s. With 4 cards the same sums give 0.8, 1.1 and 2.75.
    EXPECT_FLOAT_EQ(memoryEntrySeconds(10), 4.0f);
    EXPECT_FLOAT_EQ(memoryPreviewOpenSeconds(10), 4.3f);
    EXPECT_FLOAT_EQ(memoryPreviewCloseSeconds(10), 10.75f);
    EXPECT_FLOAT_EQ(memoryPreviewOpenSeconds(2), 1.1f);
    EXPECT_FLOAT_EQ(memoryPreviewCloseSeconds(2), 2.75f);
    // Built from the flight's own constants, so changing the entry step or move time without the
    // preview's opening time fails here.
    const float lastCoverLands = 20 * kMemoryEntryStep + kMemoryEntryMoveSeconds;
    EXPECT_FLOAT_EQ(memoryPreviewOpenSeconds(10), lastCoverLands);
}

TEST(MemoryMiniGame, BoardsGrowFromTwoToTenPairsAndStayAtTen) {
    // The step counts from 1, with 0 for no board yet, hence the step - 1 when indexing. It stops
    // at 7, the last entry of the sequence, so later boards keep reading the same 10 and never run
    // past the end.
    int step = 0;
    std::vector<int> pairs;
    for (int board = 1; board <= 10; ++board) {
        step = memoryNextPairStep(step);
        pairs.push_back(kMemoryPairSequence[static_cast<size_t>(step - 1)]);
    }
    EXPECT_EQ(pairs, (std::vector<int>{2, 3, 4, 5, 6, 8, 10, 10, 10, 10}));
    EXPECT_EQ(step, 7);
}

TEST(MemoryMiniGame, EachBoardGetsTwentySecondsMoreUpToOneHundredAndSixty) {
    // The starting value is fed in but not recorded: the first countdown in the list, 40, is
    // already one increase on. The limit of 160 is reached at the seventh call and holds from
    // there.
    int seconds = kMemoryFirstBoardSeconds;
    std::vector<int> countdowns;
    for (int board = 1; board <= 9; ++board) {
        seconds = memoryNextBoardSeconds(seconds);
        countdowns.push_back(seconds);
    }
    EXPECT_EQ(countdowns, (std::vector<int>{40, 60, 80, 100, 120, 140, 160, 160, 160}));
}

TEST(MemoryMiniGame, OnlyAnOpenMiniGameRunAsAMiniGameIsMiniGamePlay) {
    EXPECT_TRUE(memoryMiniGamePlay(true, true));
    EXPECT_FALSE(memoryMiniGamePlay(true, false));
    EXPECT_FALSE(memoryMiniGamePlay(false, true));
    EXPECT_FALSE(memoryMiniGamePlay(false, false));
}

// The number is of boards finished before the one that has just ended, so 5 stands for the end of
// the sixth. In mini-game play it makes no difference: 0 and 5 give the same result.
TEST(MemoryBoardEnd, StoryBoardsFollowOneAnotherUntilTheSixthCompletesTheLevel) {
    for (int finished = 0; finished <= 4; ++finished) {
        EXPECT_EQ(memoryBoardEnd(false, finished), MemoryBoardEnd::NextBoard) << finished;
    }
    EXPECT_EQ(memoryBoardEnd(false, 5), MemoryBoardEnd::LevelComplete);
    EXPECT_EQ(memoryBoardEnd(true, 0), MemoryBoardEnd::PayAndCheck);
    EXPECT_EQ(memoryBoardEnd(true, 5), MemoryBoardEnd::PayAndCheck);
}

TEST(MemoryShuffle, GivesEveryNumberOnceAndTheSameOrderForTheSameSecond) {
    for (const int count : {2, 4, 20, 30}) {
        std::vector<int> list = memoryShuffle(count, 1717171717u);
        // Compared before the sort below, which destroys the order. Once sorted, equality with 1
        // to count shows that no number is missing or repeated.
        EXPECT_EQ(list, memoryShuffle(count, 1717171717u)) << "two shuffles in one second agree";
        std::sort(list.begin(), list.end());
        std::vector<int> expected(static_cast<size_t>(count));
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(list, expected);
    }
    EXPECT_NE(memoryShuffle(30, 1u), memoryShuffle(30, 2u));
    EXPECT_EQ(memoryShuffle(1, 5u), (std::vector<int>{1}));
    // A count of zero or less gives an empty list, so a caller must not take its front without
    // checking.
    EXPECT_TRUE(memoryShuffle(0, 5u).empty());
    EXPECT_TRUE(memoryShuffle(-4, 5u).empty());
}

TEST(MemoryShuffle, TheIndexIsTheGeneratorsDrawModuloN) {
    // Seeding twice with one value replays the same draws: a is the first and b the second. The
    // order of the calls below therefore matters, as myrandom1(7) uses up the first draw and
    // myrandom1(0) the second.
    std::srand(42);
    const int a = std::rand();
    const int b = std::rand();
    std::srand(42);
    EXPECT_EQ(myrandom1(7), a % 7);
    EXPECT_EQ(myrandom1(0), b) << "n = 0 gives the draw itself";
    // Any draw leaves remainder 0 when divided by -1 or 1, so these two results do not depend on
    // the seed.
    EXPECT_EQ(myrandom1(-1), 0);
    EXPECT_EQ(myrandom1(1), 0);
}

TEST(MemoryShuffle, EveryFirstPositionComesUpOverManySeconds) {
    std::set<int> firsts;
    // The seeds are fixed, so the outcome does not vary between runs. A number that could never
    // come first would leave the set short of 20.
    for (unsigned second = 0; second < 400; ++second) {
        firsts.insert(memoryShuffle(20, second).front());
    }
    EXPECT_EQ(firsts.size(), 20u);
}

// Every test starts from a board of two pairs: cards 1 and 3 are one pair, 2 and 4 the other. The
// rules are driven through turn(), and the board's public fields are read to see what each turn
// left behind.
class MemoryBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<int> slots(4);
        std::iota(slots.rbegin(), slots.rend(), 1);  // 4 3 2 1
        std::vector<int> pictures(30);
        std::iota(pictures.begin(), pictures.end(), 1);
        std::reverse(pictures.begin(), pictures.end());  // pair p shows picture 31 - p
        // Both lists run backwards so that a card's number never equals its slot or picture: card
        // 1 lies in slot 4 and shows picture 30. Only the first two of the 30 pictures are used,
        // one for each pair.
        board.reset(2, slots, pictures);
    }
    MemoryBoard board;
};

TEST_F(MemoryBoardTest, CardsOfAPairShowOnePictureAndEveryPairItsOwn) {
    EXPECT_EQ(board.cards(), 4);
    EXPECT_EQ(board.slotOf(1), 4);
    EXPECT_EQ(board.slotOf(4), 1);
    EXPECT_EQ(board.pictureOf(1), board.pictureOf(3));
    EXPECT_EQ(board.pictureOf(2), board.pictureOf(4));
    EXPECT_NE(board.pictureOf(1), board.pictureOf(2));
    EXPECT_EQ(board.pictureOf(1), 30);
}

TEST_F(MemoryBoardTest, AFirstCardWaitsAndTheSecondOfItsPairMatches) {
    // Starts with the higher card of the pair, showing that a match does not depend on which of
    // the two is turned first.
    EXPECT_EQ(board.turn(3), MemoryTurn::First);
    EXPECT_TRUE(board.Card_Waiting);
    EXPECT_EQ(board.First_Card, 3);
    EXPECT_EQ(board.Card_Open[3], 1);
    EXPECT_EQ(board.turn(3), MemoryTurn::Ignored) << "the waiting card again";
    EXPECT_EQ(board.turn(1), MemoryTurn::Match);
    EXPECT_FALSE(board.Card_Waiting);
    EXPECT_EQ(board.Second_Card, 1);
    EXPECT_EQ(board.Matched_Pairs, 1);
    // One of two pairs is matched; the board is finished only once the second is.
    EXPECT_FALSE(board.finished());
    EXPECT_EQ(board.turn(1), MemoryTurn::Ignored) << "a matched card";
    EXPECT_EQ(board.turn(3), MemoryTurn::Ignored) << "a matched card";
    EXPECT_EQ(board.turn(2), MemoryTurn::First);
    EXPECT_EQ(board.turn(4), MemoryTurn::Match);
    EXPECT_TRUE(board.finished());
}

TEST_F(MemoryBoardTest, AMismatchPutsBothCardsBackInPlay) {
    EXPECT_EQ(board.turn(1), MemoryTurn::First);
    EXPECT_EQ(board.turn(2), MemoryTurn::Mismatch);
    // Both card numbers outlast the turn although the cards are already marked closed, so the
    // caller can still tell which two to turn back.
    EXPECT_EQ(board.First_Card, 1);
    EXPECT_EQ(board.Second_Card, 2);
    EXPECT_FALSE(board.Card_Waiting);
    EXPECT_EQ(board.Card_Open[1], 0);
    EXPECT_EQ(board.Card_Open[2], 0);
    EXPECT_EQ(board.Matched_Pairs, 0);
    // Card 2 can be turned again at once and counts as a first card, so nothing of the mismatch
    // lingers.
    EXPECT_EQ(board.turn(2), MemoryTurn::First);
    EXPECT_EQ(board.turn(4), MemoryTurn::Match);
}

TEST_F(MemoryBoardTest, CardsOffTheBoardAreNotInPlay) {
    // This board has cards 1 to 4 only. 5 and 20 would be valid on a ten-pair board, so the limit
    // must follow the current size and not the largest one.
    for (const int card : {0, 5, 20, -1, 21}) {
        EXPECT_EQ(board.turn(card), MemoryTurn::Ignored) << card;
    }
    EXPECT_FALSE(board.Card_Waiting);
}

TEST_F(MemoryBoardTest, AFreshBoardForgetsTheLastOne) {
    // Leaves both kinds of remains for reset to clear: a matched pair from cards 1 and 3, and card
    // 2 open and waiting.
    board.turn(1);
    board.turn(3);
    board.turn(2);
    // Ten pairs need 20 slots, one for each card, while the pictures are drawn from a longer list
    // of 30.
    board.reset(10, memoryShuffle(20, 7u), memoryShuffle(30, 7u));
    EXPECT_EQ(board.Matched_Pairs, 0);
    EXPECT_FALSE(board.Card_Waiting);
    EXPECT_EQ(board.First_Card, 0);
    EXPECT_EQ(board.Card_Open[2], 0);
    EXPECT_FALSE(board.isMatched(1));
    // Exactly ten different pictures over 20 cards: more would mean a pair showing two, fewer
    // would mean two pairs sharing one.
    std::set<int> pictures;
    for (int card = 1; card <= 20; ++card) {
        pictures.insert(board.pictureOf(card));
    }
    EXPECT_EQ(pictures.size(), 10u) << "ten pairs, ten pictures";
}

}  // namespace
