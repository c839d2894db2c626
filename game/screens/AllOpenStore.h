#pragma once

namespace eng {
class Settings;
}

// The progress of a player who has opened everything: the first-run progress (written first when the store has
// none yet, so the launch keeps what follows) with every house of the level map and every tile of the mini-game
// menu open. The desktop runner starts its monkey from it to reach the scenes a fresh installation keeps locked.
void openEveryHouseAndMiniGame(eng::Settings& store);
