#pragma once

#include <string>

// What the jigsaw keeps in the settings store and what follows a finished picture.
//
// "Jigsaw_Maintain_%d" (int) holds 1 once picture %d is open; the story opens pictures 2..5 one by one.
// "Minigame_Open_1" (bool) is the jigsaw mini-game's key, stored when story picture 5 is finished the first time.

inline constexpr const char* kJigsawMiniGameKey = "Minigame_Open_1";
inline constexpr int kJigsawPictureOpen = 1;

std::string jigsawMaintainKey(int picture);
bool isJigsawPictureOpen(int storedValue);

// Mini-game play needs both: the scene was opened as a mini-game and the mini-game key is stored. Everything else
// is story play.
bool isJigsawMiniGamePlay(bool yesOpenMiniGame, bool miniGameKey);

enum class JigsawOutcome {
    OpenNextPicture,      // store picture + 1 open, back to the picture screen
    UnlockMiniGame,       // store the mini-game key, level complete
    MiniGameComplete,     // the tenth mini-game picture: level complete
    NextMiniGamePicture,  // coins, then the next picture
    Nothing,              // e.g. story picture 5 once more
};

// The outcome of finishing `picture`, checked in this order: story play (not opened as a mini-game) below picture 5;
// picture 5 with the key not yet stored; mini-game play on its tenth picture; mini-game play earlier on.
JigsawOutcome jigsawOutcome(bool yesOpenMiniGame, bool miniGameKey, int picture, int pictureCount);
