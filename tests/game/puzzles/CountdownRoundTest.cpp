/*
 * Runs roundEnd over a table of lives at the round's start and lives now: a life left gives
 * NextRound, losing the last one gives PanelFails, and starting with none gives SceneFails.
 */
#include "game/puzzles/CountdownRound.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundEnd, AnyLifeLeftPlaysOnAndOnlyALifelessStartIsTheScenesToEnd) {
    struct Case {
        int atStart;
        int now;
        RoundEnd end;
    };
    for (const Case& c : {Case{4, 4, RoundEnd::NextRound},
                          {4, 3, RoundEnd::NextRound},
                          {2, 1, RoundEnd::NextRound},
                          {1, 1, RoundEnd::NextRound},
                          {1, 0, RoundEnd::PanelFails},
                          {0, 0, RoundEnd::SceneFails}}) {
        EXPECT_EQ(roundEnd(c.atStart, c.now), c.end) << c.atStart << " -> " << c.now;
    }
}

}  // namespace
