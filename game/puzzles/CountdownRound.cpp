/*
 * Picks what follows a round: current lives first, then starting lives.
 */
#include "game/puzzles/CountdownRound.h"

RoundEnd roundEnd(int livesAtStart, int livesNow) {
    if (livesNow >= 1) {
        return RoundEnd::NextRound;
    }
    return livesAtStart >= 1 ? RoundEnd::PanelFails : RoundEnd::SceneFails;
}
