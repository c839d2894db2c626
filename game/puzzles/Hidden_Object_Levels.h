#pragma once

#include <string>
#include <vector>

// The four levels of the hidden-object game as data: which objects each picture hides and where, how they are
// drawn, the fixed foreground pieces and ponies, and the rules of the mini-game's turns and the stored unlocks.
// Positions are design points in the scene layer (1024 x 768, origin bottom left); rotations degrees clockwise.

inline constexpr int kHiddenObjectLevels = 4;
// Most objects a level creates (level 3), the size of the scene's object and icon arrays less index 0.
inline constexpr int kMaxHiddenObjects = 44;
// Panel slots that show the listed objects.
inline constexpr int kHiddenObjectSlots = 5;

struct HiddenPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// How object k of a level is drawn in the picture.
struct HiddenObjectLook {
    HiddenPoint position;
    int z = 0;
    float scale = 1.0f;
    float rotation = 0.0f;
    std::string picture;      // what the scene shows
    std::string iconPicture;  // what its panel icon shows
};

struct HiddenPony {
    float scaleX = 1.0f;  // negative mirrors the pony
    float scaleY = 1.0f;
    HiddenPoint position;
};

// Level 1..4; anything else is answered for level 1 (and logged by the scene).
bool isHiddenObjectLevel(int level);
int hiddenObjectLevelOrFirst(int level);

// Objects the level creates (41, 24, 44, 32) and how many of them are listed and must be found (40, 24, 44, 32).
int hiddenObjectCount(int level);
int hiddenObjectFindable(int level);

// "HO_BG_%d_PANEL_OBJECT_%d.png": the file object k is created from.
std::string hiddenObjectFile(int level, int k);
// Object k = 1..hiddenObjectCount(level); others give a default look at the centre.
HiddenObjectLook hiddenObjectLook(int level, int k);

// The level's fixed foreground pieces: count, z, "HO_BG_%d_STATICITEM_%d.png" and their top-centre points, with
// sideOffset (the wide-screen shift i5Width) added where a piece sits beside the design edge.
int staticItemCount(int level);
int staticItemZ(int level);
std::string staticItemFile(int level, int i);
HiddenPoint staticItemPoint(int level, int i, float sideOffset);

// The decoration ponies (levels 2 and 4), pony i at index i - 1.
std::vector<HiddenPony> levelPonies(int level);

// The level of the next mini-game turn after `previous` (0 at the start of a play): 1, 2, 3, 4, 1, ...
int nextMinigameLevel(int previous);
// Seconds of the next turn from the last turn's: 120 -> 90 -> 60 -> 30 -> 30 ...; never below 30.
int nextHiddenObjectTurnSeconds(int previous);

// "Hidden_Object_Maintain_%d": level n is open on the level screen.
std::string hiddenObjectMaintainKey(int level);
// The mini-game's own unlock, "Minigame_Open_4".
std::string hiddenObjectMinigameKey();

// The random index of the panel's shuffle: eng::libcRandom() mod n; the draw itself for n = 0, 0 for n = -1.
int myrandom_use(int n);
// 1..n in the panel's order: the C library generator is seeded with `seed`, then each position but the last is
// swapped with the entry myrandom_use(entries from it to the end) places further on (no swap for 0).
std::vector<int> hiddenObjectSlotOrder(int n, unsigned seed);
