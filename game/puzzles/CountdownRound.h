#pragma once

// What follows a round of a timed puzzle mini-game (a memory board, a jigsaw picture, a hidden-object turn) once it
// is over, won or timed out. The popup panel takes a life at each timeout and opens its level-failed popup itself
// when that was the last one; a play that has no life left by any other way must be ended by the scene.
enum class RoundEnd {
    NextRound,   // a life is left: the next round follows
    PanelFails,  // the round's timeout took the last life: the panel's level-failed popup is on its way
    SceneFails,  // the round started with no life: nothing else ends the play, the scene opens the failed popup
};

// livesAtStart: total_life when the round's countdown started; livesNow: total_life now.
RoundEnd roundEnd(int livesAtStart, int livesNow);
