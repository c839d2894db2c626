// The jigsaw's rules without a scene: the shuffles, the board's places and side-panel slots, the snap distance,
// the queue moving up after a placement, the countdown of each mini-game picture, the stored keys and what follows
// a finished picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "game/puzzles/JigsawBoard.h"
#include "game/puzzles/JigsawProgress.h"
#include "game/puzzles/JigsawShuffle.h"

namespace {

// Gives the unshuffled list, which is also what a shuffled one must sort back to. A count of 0
// gives an empty list; a negative count is not allowed, as the cast would turn it into a huge
// size.
std::vector<int> oneTo(int count) {
    std::vector<int> list(static_cast<size_t>(count));
    std::iota(list.begin(), list.end(), 1);
    return list;
}

TEST(JigsawShuffle, TheForwardPassSwapsEachPlaceWithTheEntryItsIndexNames) {
    struct Case {
        std::vector<int> draws;  // one index per position but the last
        std::vector<int> expected;
    };
    // A draw is an offset from the current place, not an absolute index. For {3, 0, 1} the list
    // goes from 1 2 3 4 to 4 2 3 1, stays so at the second place, and ends as 4 2 1 3. In the last
    // case the second place plus 3 points past the end, so nothing moves.
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3, 4}},  // 0 never swaps
        {{1, 1, 1}, {2, 3, 4, 1}},  // each place with its neighbour: the first entry walks to the end
        {{3, 0, 1}, {4, 2, 1, 3}},  // the first with the last, the third with the fourth
        {{2, 2, 0}, {3, 4, 1, 2}}, {{0, 3, 0}, {1, 2, 3, 4}},  // a draw that would leave the list: no swap
    };
    for (const Case& c : cases) {
        std::vector<int> list = oneTo(4);
        std::vector<int> asked;
        size_t next = 0;
        shuffleForward(list, [&](int remaining) {
            asked.push_back(remaining);
            return c.draws[next++];
        });
        EXPECT_EQ(list, c.expected);
        EXPECT_EQ(asked, (std::vector<int>{4, 3, 2})) << "the index is asked for the entries left from each place";
    }
}

TEST(JigsawShuffle, TheIndexFunctionIsRandModItsArgument) {
    // The expected values are drawn first, then the same seed restarts the sequence. The calls
    // below must keep their order: the first uses up the first number, the second the next one.
    std::srand(7);
    const int first = std::rand();
    const int second = std::rand();
    std::srand(7);
    EXPECT_EQ(myrandom(16), first % 16);
    EXPECT_EQ(myrandom(0), second) << "rand() itself for 0";
    EXPECT_EQ(myrandom(-1), 0);
}

TEST(JigsawShuffle, EveryShuffleIsAnOrderOfAllNumbersAndTheSameSecondGivesTheSameOrder) {
    for (const int count : {10, 16}) {
        std::vector<int> seen;
        // The seeds are forty consecutive numbers, like the clock read in successive seconds.
        for (unsigned second = 1700000000u; second < 1700000040u; ++second) {
            std::vector<int> order = jigsawShuffle(count, second);
            EXPECT_EQ(jigsawShuffle(count, second), order) << "two shuffles in one second";
            if (seen.empty()) {
                seen = order;
            }
            // The comparison with a second shuffle needs the order intact, so sorting comes after
            // it.
            std::sort(order.begin(), order.end());
            EXPECT_EQ(order, oneTo(count));
        }
    }
    EXPECT_NE(jigsawShuffle(16, 1700000000u), jigsawShuffle(16, 1700000001u)) << "another second, another order";
    // An empty list and a single entry have nothing to swap and come back as they are.
    EXPECT_TRUE(jigsawShuffle(0, 1).empty());
    EXPECT_EQ(jigsawShuffle(1, 1), (std::vector<int>{1}));
}

TEST(JigsawBoard, PiecesHaveTheirPlacesAndTheSidePanelFourSlots) {
    EXPECT_EQ(jigsawTargetPoint(1), (JigsawPoint{153, 570}));
    EXPECT_EQ(jigsawTargetPoint(4), (JigsawPoint{682, 593}));
    EXPECT_EQ(jigsawTargetPoint(8), (JigsawPoint{709, 455}));
    EXPECT_EQ(jigsawTargetPoint(11), (JigsawPoint{524, 315}));
    EXPECT_EQ(jigsawTargetPoint(16), (JigsawPoint{710, 203}));
    // Pieces are numbered 1 to 16; the numbers on either side give a default point instead of
    // reading outside the table.
    EXPECT_EQ(jigsawTargetPoint(0), (JigsawPoint{}));
    EXPECT_EQ(jigsawTargetPoint(17), (JigsawPoint{}));
    const std::array<float, 4> slotY{603, 458, 316, 177};
    for (int slot = 1; slot <= kJigsawQueueSlots; ++slot) {
        // The width passed in is added to x alone: 932 + 130 = 1062. With a width of 0 the same
        // slot stays at 932.
        EXPECT_EQ(jigsawQueuePoint(slot, 130.0f), (JigsawPoint{1062.0f, slotY[static_cast<size_t>(slot - 1)]}));
    }
    EXPECT_EQ(jigsawQueuePoint(1, 0.0f), (JigsawPoint{932, 603}));
    EXPECT_EQ(jigsawQueuePoint(5, 130.0f), (JigsawPoint{}));
}

TEST(JigsawBoard, AThumbnailSnapsWithinFiftyPointsInBothAxes) {
    const JigsawPoint place{339, 317};
    struct Case {
        JigsawPoint drop;
        bool snaps;
    };
    // The range is a square with its border included: 339 + 50 = 389 snaps and 389.5 does not. The
    // corner (389, 367) snaps although it is about 71 points away in a straight line, because each
    // axis is judged on its own.
    const Case cases[] = {
        {{339, 317}, true},     {{389, 367}, true},    {{289, 267}, true},     {{389, 267}, true},
        {{389.5f, 317}, false}, {{339, 366.5f}, true}, {{339, 367.5f}, false}, {{280, 317}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCloseEnoughToPlace(c.drop, place), c.snaps) << c.drop.x << ", " << c.drop.y;
    }
}

TEST(JigsawBoard, AfterAPlacementTheQueueMovesUpOnePlace) {
    // Four slots: thumbnails 1..4 show, 5..16 wait. Placing the second moves the third and fourth up and brings the
    // fifth into slot 4; the placed one keeps its tag (it stays invisible).
    std::array<int, 17> tags{};
    // Index 0 stays unused so that a thumbnail's number is its index. At the start the tag equals
    // the number.
    for (int t = 1; t <= 16; ++t) {
        tags[static_cast<size_t>(t)] = t;
    }
    auto place = [&tags](int placed) {
        for (int t = 1; t <= 16; ++t) {
            tags[static_cast<size_t>(t)] = queueTagAfterPlacing(t, tags[static_cast<size_t>(t)], placed);
        }
    };
    // The placed thumbnails have to be named, because their tags alone do not tell them apart:
    // after the second is placed, thumbnails 2 and 3 both carry tag 2.
    auto shown = [&tags](std::vector<int> placed) {
        std::vector<int> inSlots;
        for (int slot = 1; slot <= 4; ++slot) {
            for (int t = 1; t <= 16; ++t) {
                const bool isPlaced = std::find(placed.begin(), placed.end(), t) != placed.end();
                if (!isPlaced && isQueueSlot(tags[static_cast<size_t>(t)]) && tags[static_cast<size_t>(t)] == slot) {
                    inSlots.push_back(t);
                }
            }
        }
        return inSlots;
    };
    // The placements build on each other. After 2 and then 1 are gone, thumbnail 3 has moved from
    // slot 3 to 1; placing 5 then leaves 3 and 4 where they are and moves up only those behind it.
    place(2);
    EXPECT_EQ(shown({2}), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(tags[2], 2);
    place(1);
    EXPECT_EQ(shown({1, 2}), (std::vector<int>{3, 4, 5, 6}));
    place(5);
    EXPECT_EQ(shown({1, 2, 5}), (std::vector<int>{3, 4, 6, 7}));
    EXPECT_EQ(tags[1], 1);
    // Three placements ahead of it have each taken one off: 16 - 3 = 13.
    EXPECT_EQ(tags[16], 13);
    EXPECT_FALSE(isQueueSlot(0));
    EXPECT_FALSE(isQueueSlot(5));
}

TEST(JigsawBoard, EachMiniGamePictureHasTenSecondsLessDownToNinety) {
    std::vector<int> seconds;
    // The step is applied before the first picture as well, so the list opens with the result of
    // one step, 180. The tenth picture reaches the floor of 90 and the eleventh stays there.
    int s = kJigsawFirstSeconds;
    for (int picture = 1; picture <= 11; ++picture) {
        s = nextPuzzleSeconds(s);
        seconds.push_back(s);
    }
    EXPECT_EQ(seconds, (std::vector<int>{180, 170, 160, 150, 140, 130, 120, 110, 100, 90, 90}));
}

TEST(JigsawProgress, KeysAndOpenPictures) {
    EXPECT_EQ(jigsawMaintainKey(4), "Jigsaw_Maintain_4");
    EXPECT_EQ(std::string(kJigsawMiniGameKey), "Minigame_Open_1");
    EXPECT_TRUE(isJigsawPictureOpen(1));
    EXPECT_FALSE(isJigsawPictureOpen(0));
    EXPECT_FALSE(isJigsawPictureOpen(2)) << "only 1 opens a picture";
    EXPECT_TRUE(isJigsawMiniGamePlay(true, true));
    EXPECT_FALSE(isJigsawMiniGamePlay(true, false)) << "the mini-game menu cannot start it before the story did";
    EXPECT_FALSE(isJigsawMiniGamePlay(false, true));
}

TEST(JigsawProgress, WhatFollowsAFinishedPicture) {
    struct Case {
        bool miniGame;
        bool key;
        int picture;
        int pictureCount;
        JigsawOutcome outcome;
    };
    // In story play pictures before the fifth open the next one whatever the key says, and the key
    // matters at picture 5 alone. In the mini-game with its key stored, the count of pictures
    // played decides and the picture's number does not: picture 5 as the ninth goes on, picture 2
    // as the tenth ends the game.
    const Case cases[] = {
        {false, false, 1, 0, JigsawOutcome::OpenNextPicture},
        {false, true, 4, 0, JigsawOutcome::OpenNextPicture},
        {false, false, 5, 0, JigsawOutcome::UnlockMiniGame},
        {false, true, 5, 0, JigsawOutcome::Nothing},  // the story's last picture once more
        {true, false, 5, 0, JigsawOutcome::UnlockMiniGame},
        {true, false, 3, 0, JigsawOutcome::Nothing},
        {true, true, 7, 1, JigsawOutcome::NextMiniGamePicture},
        {true, true, 5, 9, JigsawOutcome::NextMiniGamePicture},
        {true, true, 2, 10, JigsawOutcome::MiniGameComplete},
        {true, true, 5, 10, JigsawOutcome::MiniGameComplete},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jigsawOutcome(c.miniGame, c.key, c.picture, c.pictureCount), c.outcome)
            << c.miniGame << c.key << " picture " << c.picture << " count " << c.pictureCount;
    }
}

}  // namespace
