// The hidden-object levels as data: the tables of the four pictures, the data check that every object shows whole
// inside its picture and can be found by a tap on its centre, the mini-game's level and time rotation, the stored
// unlock keys and the panel's shuffle.
#include "game/puzzles/Hidden_Object_Levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

namespace {

// Zero in both fields doubles as the sign of failure, so a caller checks that the width is above 0
// before it builds a box from the size.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size a PNG states in its header; 0 x 0 when the file is missing or no PNG.
PictureSize pngSize(const std::string& name) {
    // Without the environment variable the path is relative, so the tests then have to run from
    // the directory that holds the assets folder.
    const char* root = std::getenv("PONY_ASSETS_DIR");
    std::ifstream file(std::string(root != nullptr ? root : "assets") + "/hidden_object/" + name, std::ios::binary);
    // A PNG starts with an 8-byte signature and the length and type of its first chunk, 4 bytes
    // each, so the width begins at byte 16 and the height at byte 20. A file that did not open
    // fails the same read as one shorter than 24 bytes.
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N') {
        return {};
    }
    // PNG numbers are big-endian: the bytes 00 00 05 00 give 5 * 256 = 1280. The casts come before
    // the shifts because a byte of 128 or more moved up 24 places would not fit a signed int.
    const auto word = [&header](int at) {
        return static_cast<int>(static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
                                static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3]);
    };
    return {word(16), word(20)};
}

// The edges belong to the box, so a point exactly on a border counts as inside.
struct Box {
    float minX, minY, maxX, maxY;
    bool contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

// The object's box in the layer after its scale and rotation, as the scene tests taps against it.
Box boxOf(const HiddenObjectLook& look, const PictureSize& size) {
    const double radians = look.rotation * M_PI / 180.0;
    const float w = static_cast<float>(size.width) * look.scale;
    const float h = static_cast<float>(size.height) * look.scale;
    // Half the extent of the upright rectangle around the turned picture. A 100 x 40 picture
    // turned by 90 degrees gives halfW 20 and halfH 50; at 45 degrees both come to about 49.5. The
    // absolute values keep the extents positive for negative sines and cosines, so -90 and 90 give
    // the same box.
    const float halfW = static_cast<float>(0.5 * (std::fabs(w * std::cos(radians)) + std::fabs(h * std::sin(radians))));
    const float halfH = static_cast<float>(0.5 * (std::fabs(w * std::sin(radians)) + std::fabs(h * std::cos(radians))));
    // The position is the picture's centre, so the half extents go off it to both sides.
    return {look.position.x - halfW, look.position.y - halfH, look.position.x + halfW, look.position.y + halfH};
}

TEST(Hidden_Object_Levels, CountsAndTellingPositions) {
    // Both tables are indexed by level - 1. They differ in level 1 alone, where object 41 is
    // created but is not among the 40 a player can be asked for.
    const int created[] = {41, 24, 44, 32};
    const int listed[] = {40, 24, 44, 32};
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(hiddenObjectCount(level), created[level - 1]) << level;
        EXPECT_EQ(hiddenObjectFindable(level), listed[level - 1]) << level;
    }
    // The rows take the first and the last object of each level, plus the last listed one of level
    // 1, so a table shifted by one entry shows at one of its ends.
    const struct {
        int level, k;
        float x, y;
    } rows[] = {{1, 1, 856, 393}, {1, 40, 243, 278}, {1, 41, 236, 268}, {2, 1, 313, 635}, {2, 24, 872, 393},
                {3, 1, 436, 379}, {3, 44, 845, 634}, {4, 1, 877, 479},  {4, 32, 883, 350}};
    for (const auto& row : rows) {
        const HiddenObjectLook look = hiddenObjectLook(row.level, row.k);
        EXPECT_EQ(look.position.x, row.x) << row.level << "/" << row.k;
        EXPECT_EQ(look.position.y, row.y) << row.level << "/" << row.k;
    }
    EXPECT_EQ(hiddenObjectCount(0), 41) << "a level outside 1..4 is played as level 1";
}

TEST(Hidden_Object_Levels, ChangedLooks) {
    // Exact comparison of floats works here because the tables are expected to hold the same
    // literals, with no arithmetic in between.
    EXPECT_EQ(hiddenObjectLook(1, 40).scale, 0.5f);
    EXPECT_EQ(hiddenObjectLook(1, 16).rotation, -90.0f);
    EXPECT_EQ(hiddenObjectLook(1, 41).z, 0);
    EXPECT_EQ(hiddenObjectLook(1, 39).z, 2);
    EXPECT_EQ(hiddenObjectLook(1, 41).picture, "HO_BG_1_PANEL_OBJECT_Texture_41.png");
    EXPECT_EQ(hiddenObjectLook(1, 41).iconPicture, "HO_BG_1_PANEL_OBJECT_Texture_41.png");
    EXPECT_EQ(hiddenObjectLook(2, 13).rotation, 90.0f);
    // The picture in the scene and the icon may come from different files: object 5 of level 2 is
    // drawn from the Texture file but listed with its ordinary one, while object 41 of level 1
    // uses the Texture file for both.
    EXPECT_EQ(hiddenObjectLook(2, 5).picture, "HO_BG_2_PANEL_OBJECT_Texture_5.png");
    EXPECT_EQ(hiddenObjectLook(2, 5).iconPicture, "HO_BG_2_PANEL_OBJECT_5.png");
    EXPECT_EQ(hiddenObjectLook(2, 7).z, 0);
    EXPECT_EQ(hiddenObjectLook(3, 40).z, 1);
    EXPECT_EQ(hiddenObjectLook(3, 39).z, 2);
    EXPECT_EQ(hiddenObjectLook(3, 1).scale, 0.5f);
    for (int k : {7, 10, 11, 12, 17, 28, 29, 30}) {
        EXPECT_EQ(hiddenObjectLook(3, k).scale, 0.55f) << k;
    }
    EXPECT_EQ(hiddenObjectLook(3, 44).scale, 0.8f);
    EXPECT_EQ(hiddenObjectLook(3, 15).rotation, 90.0f);
    EXPECT_EQ(hiddenObjectLook(3, 17).rotation, 45.0f);
    EXPECT_EQ(hiddenObjectLook(4, 32).z, 0);
    EXPECT_EQ(hiddenObjectLook(4, 31).z, 2);
    // This object borrows its scene picture from level 2 and keeps an icon of its own level.
    EXPECT_EQ(hiddenObjectLook(4, 23).picture, "HO_BG_2_PANEL_OBJECT_Texture_5.png");
    EXPECT_EQ(hiddenObjectLook(4, 23).iconPicture, "HO_BG_4_PANEL_OBJECT_23.png");
}

TEST(Hidden_Object_Levels, StaticItemsAndPonies) {
    EXPECT_EQ(staticItemCount(1), 4);
    EXPECT_EQ(staticItemZ(1), 1);
    EXPECT_EQ(staticItemCount(2), 1);
    EXPECT_EQ(staticItemZ(2), 0);
    EXPECT_EQ(staticItemCount(3), 2);
    EXPECT_EQ(staticItemZ(3), 1);
    EXPECT_EQ(staticItemCount(4), 3);
    EXPECT_EQ(staticItemZ(4), 0);
    EXPECT_EQ(staticItemFile(3, 2), "HO_BG_3_STATICITEM_2.png");
    EXPECT_EQ(staticItemPoint(1, 3, 130).x, 522);
    EXPECT_EQ(staticItemPoint(1, 3, 130).y, 768);
    EXPECT_EQ(staticItemPoint(4, 2, 130).x, 814) << "the second piece of level 4 sits beside the design edge";
    EXPECT_EQ(staticItemPoint(4, 3, 130).y, 770);
    EXPECT_TRUE(levelPonies(1).empty());
    EXPECT_TRUE(levelPonies(3).empty());
    // ASSERT ends the test when the list has another length, so the index accesses below never
    // read past its end.
    ASSERT_EQ(levelPonies(2).size(), 2u);
    // A negative horizontal scale mirrors the pony.
    EXPECT_EQ(levelPonies(2)[0].scaleX, -0.17f);
    EXPECT_EQ(levelPonies(2)[1].position.x, 832);
    ASSERT_EQ(levelPonies(4).size(), 3u);
    EXPECT_EQ(levelPonies(4)[1].scaleX, -0.3f);
    EXPECT_EQ(levelPonies(4)[2].position.y, 333);
}

// Every object's picture exists, its box lies inside the part of its picture the squeezed layer shows and clear of
// the side panel, the hint button and the top bar, and a tap on its centre finds it and no other listed object with
// a lower number (which would be found first).
TEST(Hidden_Object_Levels, EveryObjectLiesInsideItsPictureAndCanBeTapped) {
    for (int level = 1; level <= 4; ++level) {
        const PictureSize background = pngSize("HO_BG_" + std::to_string(level) + ".png");
        // The box below is written for a 1280 x 768 picture, so another size has to end the test
        // before anything is measured against it.
        ASSERT_EQ(background.width, 1280) << level;
        ASSERT_EQ(background.height, 768) << level;
        // The picture is centred on x = 512 and 1280 wide, so it reaches from -128 to 1152, past
        // both sides of a 1024-wide screen.
        const Box picture{512.0f - 640.0f, 0.0f, 512.0f + 640.0f, 768.0f};
        // Object k sits at index k - 1. The list holds the created objects, including those that
        // are not listed for finding.
        std::vector<Box> boxes;
        for (int k = 1; k <= hiddenObjectCount(level); ++k) {
            const HiddenObjectLook look = hiddenObjectLook(level, k);
            const PictureSize size = pngSize(look.picture);
            // A missing picture would give a 0 x 0 box, which shrinks to the object's centre and
            // could pass the checks below unnoticed.
            ASSERT_GT(size.width, 0) << look.picture;
            ASSERT_GT(pngSize(look.iconPicture).width, 0) << look.iconPicture;
            const Box box = boxOf(look, size);
            boxes.push_back(box);
            const std::string what = "level " + std::to_string(level) + " object " + std::to_string(k);
            // Two opposite corners are enough, since both boxes are upright.
            EXPECT_TRUE(picture.contains(box.minX, box.minY) && picture.contains(box.maxX, box.maxY)) << what;
            // This limit is tighter than the picture's own left edge at -128.
            EXPECT_GE(box.minX, 0.0f) << what << " hides under the side panel";
            EXPECT_LE(box.maxY, 700.0f) << what << " reaches into the top bar";
            // An object fails only when it passes both limits: a box ending at (950, 500) is fine,
            // one ending at (950, 650) is not.
            EXPECT_FALSE(box.maxX > 900.0f && box.maxY > 640.0f) << what << " lies under the hint button";
        }
        // Listed objects alone are tapped here, so object 41 of level 1, centred just 7 and 10
        // points from object 40, is left out. A higher-numbered object may cover the centre,
        // because the lower number wins.
        for (int k = 1; k <= hiddenObjectFindable(level); ++k) {
            const HiddenPoint centre = hiddenObjectLook(level, k).position;
            for (int j = 1; j < k; ++j) {
                EXPECT_FALSE(boxes[static_cast<size_t>(j - 1)].contains(centre.x, centre.y))
                    << "level " << level << ": a tap on object " << k << " finds object " << j;
            }
        }
    }
}

TEST(Hidden_Object_Levels, MinigameTurnsCycleThroughTheLevelsWithShorterTimes) {
    // 0 stands for no level played yet. Level 4 wraps to 1, and numbers outside the range, such as
    // 5, 8 or -1, also start over at 1.
    const std::pair<int, int> levels[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {8, 1}, {5, 1}, {-1, 1}};
    for (const auto& [previous, next] : levels) {
        EXPECT_EQ(nextMinigameLevel(previous), next) << previous;
    }
    // Each result is fed into the next call, as in successive turns: 120 becomes 90, 60 and 30 and
    // then stays at 30, while the levels wrap independently on the fifth turn.
    int level = 0;
    int seconds = 120;
    const int expectedLevels[] = {1, 2, 3, 4, 1, 2};
    const int expectedSeconds[] = {90, 60, 30, 30, 30, 30};
    for (int turn = 0; turn < 6; ++turn) {
        level = nextMinigameLevel(level);
        seconds = nextHiddenObjectTurnSeconds(seconds);
        EXPECT_EQ(level, expectedLevels[turn]) << turn;
        EXPECT_EQ(seconds, expectedSeconds[turn]) << turn;
    }
    EXPECT_EQ(nextHiddenObjectTurnSeconds(0), 30) << "a broken time still gives a turn that can run out";
}

TEST(Hidden_Object_Levels, StoredKeys) {
    // Progress is looked up under these exact texts, so a changed key would leave values saved
    // earlier unread.
    EXPECT_EQ(hiddenObjectMaintainKey(2), "Hidden_Object_Maintain_2");
    EXPECT_EQ(hiddenObjectMinigameKey(), "Minigame_Open_4");
    EXPECT_EQ(hiddenObjectFile(3, 17), "HO_BG_3_PANEL_OBJECT_17.png");
}

TEST(Hidden_Object_Levels, SlotOrderIsAShuffleOfTheFiveSlots) {
    // A single seed may give the untouched order, so the test asks only that at least one of the
    // 39 seeds moves something.
    bool moved = false;
    for (unsigned seed = 1; seed < 40; ++seed) {
        std::vector<int> order = hiddenObjectSlotOrder(5, seed);
        EXPECT_EQ(order, hiddenObjectSlotOrder(5, seed)) << "the same seed gives the same order";
        moved = moved || order != std::vector<int>{1, 2, 3, 4, 5};
        // Sorting destroys the order, so it has to follow both comparisons above. A sorted 1 to 5
        // shows that no slot is lost or doubled.
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(myrandom_use(-1), 0);
    // Seeding twice with the same number restarts the sequence, so the raw value taken first is
    // the one the function must draw. An argument of 0 returns it unreduced instead of dividing by
    // zero.
    std::srand(3);
    const int raw = std::rand();
    std::srand(3);
    EXPECT_EQ(myrandom_use(0), raw);
    EXPECT_TRUE(hiddenObjectSlotOrder(0, 1).empty());
}

}  // namespace
