/*
 * Decides what follows a finished jigsaw picture from the play mode, the mini-game key and the
 * picture numbers passed in.
 */
#include "game/puzzles/JigsawProgress.h"

#include "game/app/StoredKeys.h"
#include "game/puzzles/JigsawBoard.h"

std::string jigsawMaintainKey(int picture) {
    return storedKey(kJigsawMaintainKey, picture);
}

bool isJigsawPictureOpen(int storedValue) {
    return storedValue == kJigsawPictureOpen;
}

bool isJigsawMiniGamePlay(bool yesOpenMiniGame, bool miniGameKey) {
    return yesOpenMiniGame && miniGameKey;
}

// The order of the tests matters: picture 5 without the key unlocks the mini-game before mini-game
// play is considered. Story play of picture 5 with the key already set matches no case and gives
// Nothing.
JigsawOutcome jigsawOutcome(bool yesOpenMiniGame, bool miniGameKey, int picture, int pictureCount) {
    if (!yesOpenMiniGame && picture < kJigsawStoryPictures) {
        return JigsawOutcome::OpenNextPicture;
    }
    if (picture == kJigsawStoryPictures && !miniGameKey) {
        return JigsawOutcome::UnlockMiniGame;
    }
    if (isJigsawMiniGamePlay(yesOpenMiniGame, miniGameKey)) {
        return pictureCount == kJigsawPictureCount ? JigsawOutcome::MiniGameComplete
                                                   : JigsawOutcome::NextMiniGamePicture;
    }
    return JigsawOutcome::Nothing;
}
