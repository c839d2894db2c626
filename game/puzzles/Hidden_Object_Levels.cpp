/*
 * Answers questions about a level's objects, foreground pieces and ponies from constant tables and
 * a few per-object exceptions. The table lookups map a level outside 1..4 to level 1 before
 * indexing at level - 1, while levelPonies answers such a level with an empty list. Object and
 * piece numbers start at 1 and are checked against the level's count before their points are read.
 * The remaining functions step a mini-game play to its next level and time, build storage keys and
 * shuffle the panel order. The shuffle is the one part that changes shared state, because it
 * reseeds the engine's random generator.
 */
#include "game/puzzles/Hidden_Object_Levels.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/Random.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/StoredKeys.h"

namespace {

// Where each object sits on its picture, object 1 first: clear of the side panel, the hint button, the ponies and
// the foreground pieces that draw over objects, and apart enough that a tap on one finds no other.
const std::vector<HiddenPoint> kLevel1Points{
    {856, 393}, {580, 55},  {957, 95},  {427, 265},  {316, 535}, {401, 619},  {772, 278}, {903, 295}, {855, 505},
    {470, 423}, {736, 382}, {698, 74},  {118, 433},  {406, 108}, {1028, 494}, {276, 374}, {573, 510}, {737, 559},
    {326, 170}, {612, 293}, {871, 174}, {1043, 354}, {1052, 50}, {1010, 222}, {687, 464}, {225, 504}, {617, 400},
    {506, 334}, {257, 64},  {950, 442}, {644, 639},  {102, 332}, {115, 57},   {766, 186}, {386, 376}, {791, 635},
    {802, 86},  {431, 508}, {949, 548}, {243, 278},  {236, 268},
};
const std::vector<HiddenPoint> kLevel2Points{
    {313, 635}, {480, 239}, {543, 540},  {625, 638}, {431, 513}, {698, 499}, {1034, 290}, {588, 193},
    {102, 208}, {138, 557}, {1032, 488}, {514, 79},  {563, 374}, {710, 87},  {865, 61},   {669, 293},
    {791, 612}, {382, 68},  {121, 400},  {891, 536}, {274, 482}, {476, 638}, {408, 339},  {872, 393},
};
const std::vector<HiddenPoint> kLevel3Points{
    {436, 379}, {238, 614}, {652, 382},  {526, 58},  {661, 583}, {851, 98},  {744, 192}, {824, 371}, {995, 143},
    {912, 542}, {980, 235}, {1040, 499}, {554, 620}, {989, 331}, {435, 512}, {204, 104}, {644, 93},  {262, 192},
    {121, 260}, {100, 444}, {886, 242},  {768, 579}, {531, 509}, {102, 106}, {725, 471}, {362, 615}, {561, 273},
    {764, 63},  {342, 58},  {948, 428},  {559, 386}, {623, 475}, {940, 55},  {660, 234}, {90, 593},  {827, 470},
    {460, 622}, {442, 280}, {738, 305},  {581, 184}, {1049, 71}, {432, 58},  {347, 273}, {845, 634},
};
const std::vector<HiddenPoint> kLevel4Points{
    {877, 479}, {1003, 444}, {371, 568}, {596, 429}, {1048, 83}, {409, 85},  {591, 65},   {990, 278},
    {111, 430}, {971, 559},  {469, 461}, {344, 221}, {592, 315}, {223, 480}, {484, 164},  {732, 491},
    {573, 588}, {758, 209},  {96, 80},   {708, 301}, {452, 280}, {742, 609}, {311, 62},   {643, 183},
    {447, 631}, {246, 175},  {201, 70},  {942, 61},  {848, 574}, {690, 399}, {1050, 198}, {883, 350},
};

// Level 4 reads index 3, and a level such as 0 or 7 reads index 0. The table holds pointers to the
// namespace-level lists, so the returned reference stays valid and no list is copied.
const std::vector<HiddenPoint>& pointsOf(int level) {
    static const std::array<const std::vector<HiddenPoint>*, 4> table{&kLevel1Points, &kLevel2Points, &kLevel3Points,
                                                                      &kLevel4Points};
    return *table[static_cast<size_t>(hiddenObjectLevelOrFirst(level) - 1)];
}

// The pattern must take exactly two ints, in the order a, b. snprintf cuts anything beyond 63
// characters; the object and foreground file names stay well below that.
std::string format(const char* pattern, int a, int b) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

bool contains(std::initializer_list<int> list, int k) {
    return std::find(list.begin(), list.end(), k) != list.end();
}

}  // namespace

bool isHiddenObjectLevel(int level) {
    return level >= 1 && level <= kHiddenObjectLevels;
}

int hiddenObjectLevelOrFirst(int level) {
    return isHiddenObjectLevel(level) ? level : 1;
}

// The length of the point list decides how many objects a level has, so adding a point adds an
// object. Keep every list within kMaxHiddenObjects, which sizes the scene's arrays.
int hiddenObjectCount(int level) {
    return static_cast<int>(pointsOf(level).size());
}

// Kept apart from the point lists because level 1 has 41 points but only 40 objects to find. An
// entry must not exceed its level's count, or a listed object would have no point.
int hiddenObjectFindable(int level) {
    static const std::array<int, 4> findable{40, 24, 44, 32};
    return findable[static_cast<size_t>(hiddenObjectLevelOrFirst(level) - 1)];
}

std::string hiddenObjectFile(int level, int k) {
    return format("HO_BG_%d_PANEL_OBJECT_%d.png", hiddenObjectLevelOrFirst(level), k);
}

HiddenObjectLook hiddenObjectLook(int level, int k) {
    level = hiddenObjectLevelOrFirst(level);
    HiddenObjectLook look;
    const std::vector<HiddenPoint>& points = pointsOf(level);
    // The picture names stay empty here, so a caller must not load a texture from this look.
    if (k < 1 || k > static_cast<int>(points.size())) {
        look.position = {512.0f, 384.0f};
        return look;
    }
    look.position = points[static_cast<size_t>(k - 1)];
    look.picture = hiddenObjectFile(level, k);
    switch (level) {
        case 1:
            // Object 41, the one that is not listed, stays at z 0, beneath the 40 that can be
            // found.
            look.z = k <= 40 ? 2 : 0;
            look.scale = k == 40 ? 0.5f : 1.0f;
            look.rotation = k == 16 ? -90.0f : 0.0f;
            if (k == 41) {
                look.picture = "HO_BG_1_PANEL_OBJECT_Texture_41.png";
            }
            break;
        case 2:
            // No z is set in this case, so all of level 2's objects keep the default 0.
            look.rotation = k == 13 ? 90.0f : 0.0f;
            if (k == 5) {
                look.picture = "HO_BG_2_PANEL_OBJECT_Texture_5.png";
            }
            break;
        case 3:
            look.z = k == 40 ? 1 : 2;
            if (k == 1) {
                look.scale = 0.5f;
            } else if (contains({7, 10, 11, 12, 17, 28, 29, 30}, k)) {
                look.scale = 0.55f;
            } else if (k == 44) {
                look.scale = 0.8f;
            }
            look.rotation = k == 15 ? 90.0f : (k == 17 ? 45.0f : 0.0f);
            break;
        default:
            // The level was normalised above, so this branch is level 4 alone. Objects 1 to 31 get
            // z 2 and object 32 gets 0.
            look.z = k <= 31 ? 2 : 0;
            if (k == 23) {
                // Object 23 borrows level 2's picture, so replacing that file changes both levels.
                look.picture = "HO_BG_2_PANEL_OBJECT_Texture_5.png";
            }
            break;
    }
    // Icons copy the scene's picture, except the two whose panel shows the plain object.
    look.iconPicture = (level == 2 && k == 5) || (level == 4 && k == 23) ? hiddenObjectFile(level, k) : look.picture;
    return look;
}

// Each count must match the points filled in for that level in staticItemPoint, where shorter rows
// are padded with (0, 0).
int staticItemCount(int level) {
    static const std::array<int, 4> counts{4, 1, 2, 3};
    return counts[static_cast<size_t>(hiddenObjectLevelOrFirst(level) - 1)];
}

int staticItemZ(int level) {
    level = hiddenObjectLevelOrFirst(level);
    return level == 1 || level == 3 ? 1 : 0;
}

std::string staticItemFile(int level, int i) {
    return format("HO_BG_%d_STATICITEM_%d.png", hiddenObjectLevelOrFirst(level), i);
}

HiddenPoint staticItemPoint(int level, int i, float sideOffset) {
    static const std::array<std::array<HiddenPoint, 4>, 4> points{{
        {{{177, 285}, {155, 661}, {522, 768}, {623, 232}}},
        {{{211, 152}}},
        {{{443, 227}, {397, 433}}},
        {{{914, 228}, {684, 162}, {176, 770}}},
    }};
    level = hiddenObjectLevelOrFirst(level);
    // Checking against the level's own count, not the row length of 4, keeps the padding from
    // being returned: level 2 has one piece, so i = 2 gives the centre.
    if (i < 1 || i > staticItemCount(level)) {
        return {512.0f, 384.0f};
    }
    HiddenPoint point = points[static_cast<size_t>(level - 1)][static_cast<size_t>(i - 1)];
    // Only this piece follows the wider screen: with a sideOffset of 40 its x becomes 684 + 40 =
    // 724.
    if (level == 4 && i == 2) {
        point.x += sideOffset;
    }
    return point;
}

std::vector<HiddenPony> levelPonies(int level) {
    switch (level) {
        case 2:
            return {{-0.17f, 0.17f, {241, 288}}, {0.3f, 0.3f, {832, 169}}};
        case 4:
            return {{0.17f, 0.17f, {803, 293}}, {-0.3f, 0.3f, {119, 174}}, {-0.17f, 0.17f, {338, 333}}};
        default:
            return {};
    }
}

int nextMinigameLevel(int previous) {
    // A value from outside the cycle (never written by the game) starts it again rather than asking for level 5.
    return previous >= 1 && previous < kHiddenObjectLevels ? previous + 1 : 1;
}

int nextHiddenObjectTurnSeconds(int previous) {
    // The floor also catches values between the usual steps: 50 gives 30, not 20.
    return std::max(previous - 30, 30);
}

std::string hiddenObjectMaintainKey(int level) {
    return storedKey(kHiddenObjectMaintainKey, level);
}

std::string hiddenObjectMinigameKey() {
    return miniGameOpenKey(4);
}

// Zero is split off because a remainder by zero is undefined. For a positive n and a non-negative
// draw the result lies in 0..n - 1.
int myrandom_use(int n) {
    if (n == -1) {
        return 0;
    }
    const int value = eng::libcRandom();
    return n == 0 ? value : value % n;
}

std::vector<int> hiddenObjectSlotOrder(int n, unsigned seed) {
    std::vector<int> order;
    for (int i = 1; i <= n; ++i) {
        order.push_back(i);
    }
    // Seeding on every call makes the order repeatable for the same n and seed. It also restarts
    // the sequence for whatever draws from this generator next.
    eng::seedLibcRandom(seed);
    // Writing the bound as i + 1 < size keeps an empty list from wrapping around, as size - 1
    // would. With five entries and i = 1, the draw is taken modulo 4, so i + j stays within 1..4
    // and settled positions are not touched again.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        const int j = myrandom_use(static_cast<int>(order.size() - i));
        if (j != 0) {
            std::swap(order[i], order[i + static_cast<size_t>(j)]);
        }
    }
    return order;
}
