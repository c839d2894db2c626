/*
 * Looks up the unlock message for a level kind. The texts are string literals, so a caller may
 * keep the pointer and must not free it, but has to test for null before showing it.
 */
#include "game/app/UnlockBannerText.h"

const char* unlockBannerText(int levelKind) {
    switch (levelKind) {
        case 2:
            return "your jigsaw puzzle mini game is unlocked..";
        case 4:
            return "your memory match mini game is unlocked..";
        case 6:
            return "your hidden object mini game is unlocked..";
        case 8:
            return "your flappy pony mini game is unlocked..";
        case 9:
            return "your cake making mini game is unlocked..";
        case 10:
            return "your jump view mini game is unlocked..";
        case 12:
            return "your block puzzle mini game is unlocked..";
        case 13:
            return "your race mini game is unlocked..";
        default:
            return nullptr;
    }
}
