/*
 * Checks the level table of spot the difference and the arithmetic around it without starting a
 * scene. The data test measures the real PNG files on disk and holds the table's points and radius
 * against them, so a moved point or a resized drawing shows up here. The helpers in the unnamed
 * namespace serve that test alone. The other tests feed the rules fixed numbers: offsets between
 * the pictures, the time bar with its stars and coins, the found state and the shuffled view
 * order.
 */
#include "game/puzzles/SpotDifferenceRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Width and height from a PNG's header; zero when the file is missing or is no PNG.
PixelSize pngSize(const std::string& file) {
    // Without PONY_ASSETS_DIR the path is relative to the working directory, so the test must then
    // start in the folder that holds assets.
    const char* root = std::getenv("PONY_ASSETS_DIR");
    std::ifstream in(std::string(root ? root : "assets") + "/spot_difference/" + file, std::ios::binary);
    unsigned char header[24] = {};
    // These 24 bytes reach just past width and height: signature 8, chunk length 4, chunk type 4,
    // then the two sizes. A shorter file fails the read.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N') {
        return {};
    }
    // PNG puts the high byte first, so the bytes are joined by shifts whatever the machine's own
    // order: 0, 0, 4, 0 gives 1024.
    auto word = [&](int at) {
        return static_cast<int>(static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
                                static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3]);
    };
    return {word(16), word(20)};
}

// The format may take fewer numbers than two, since surplus arguments are ignored; the background
// pattern uses only a and passes 0 for b.
std::string numbered(const char* format, int a, int b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Tests the square around the circle, which is enough against upright edges; touching an edge
// passes. With centre 260, width 500 and radius 30, x may run from 40 to 480.
bool circleInside(const SpotPoint& point, float radius, const SpotPoint& centre, const PixelSize& size) {
    return point.x - radius >= centre.x - size.width / 2.0f && point.x + radius <= centre.x + size.width / 2.0f &&
           point.y - radius >= centre.y - size.height / 2.0f && point.y + radius <= centre.y + size.height / 2.0f;
}

}  // namespace

// Every difference, with the whole reach of its drawing, lies inside the left picture and its copy inside the right
// one; no two differences of a level come within reach of each other, and each drawing fits its reach.
TEST(SpotDifferenceData, EveryDifferenceLiesInsideBothPictures) {
    for (int level = 1; level <= kSpotLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const PixelSize picture = pngSize(numbered("spot_use_bg_%d.png", level, 0));
        // A missing picture has size zero, and stopping here keeps it from being reported as ten
        // misplaced differences.
        ASSERT_GT(picture.width, 0);
        const SpotLevel& data = spotLevel(level);
        for (int k = 1; k <= kSpotDifferenceCount; ++k) {
            SCOPED_TRACE("difference " + std::to_string(k));
            EXPECT_TRUE(circleInside(spotLeftPoint(level, k), data.hitRadius, kSpotLeftPictureCentre, picture));
            EXPECT_TRUE(circleInside(spotRightPoint(level, k), data.hitRadius, kSpotRightPictureCentre, picture));
            const PixelSize drawing = pngSize(numbered("STD_Object_%d_%d.png", level, k));
            ASSERT_GT(drawing.width, 0);
            EXPECT_LE(std::max(drawing.width, drawing.height), 2.0f * data.hitRadius);
            for (int other = k + 1; other <= kSpotDifferenceCount; ++other) {
                const SpotPoint a = spotLeftPoint(level, k);
                const SpotPoint b = spotLeftPoint(level, other);
                // Centres two radii apart leave the circles touching at most, so one tap cannot
                // fall well inside two differences.
                EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 2.0f * data.hitRadius) << "and " << other;
            }
        }
        for (int layer = 0; layer < data.decorationCount; ++layer) {
            EXPECT_GT(pngSize(data.decorations[static_cast<size_t>(layer)].image).width, 0);
        }
    }
    // The loop above ends at the last difference, so these higher-numbered drawings of level 7
    // need their own check.
    for (int extra : {11, 12}) {
        EXPECT_GT(pngSize(numbered("STD_Object_%d_%d.png", 7, extra)).width, 0);
    }
}

TEST(SpotDifferenceRules, LevelsAndOffsets) {
    EXPECT_FLOAT_EQ(spotRightPoint(1, 1).x - spotLeftPoint(1, 1).x, 516.0f);
    EXPECT_FLOAT_EQ(spotRightPoint(2, 1).x - spotLeftPoint(2, 1).x, 520.0f);
    EXPECT_FLOAT_EQ(spotLeftPoint(1, 10).x, 134.0f);
    EXPECT_FLOAT_EQ(spotLeftPoint(1, 10).y, 175.0f);
    // A bad hand-over plays level 1 rather than reading past the table.
    for (int bad : {0, -3, 11}) {
        // Comparing addresses proves that the fallback is the level 1 entry itself; 11 is the
        // first number past the end.
        EXPECT_FALSE(isSpotLevel(bad));
        EXPECT_EQ(&spotLevel(bad), &spotLevel(1));
    }
    EXPECT_EQ(spotLevel(7).decorationCount, 2);
    EXPECT_FLOAT_EQ(spotLevel(7).decorations[1].rightOffset, 520.0f);
    EXPECT_FLOAT_EQ(spotLevel(5).decorations[0].rightOffset, 516.0f);
    EXPECT_EQ(spotOpenKey(11), "Spot_the_difference_11");
    EXPECT_EQ(spotStarKey(3), "Spot_the_difference_Star_3");
}

// The bar starts at 10 and gains 0.89 a tick. After 56 ticks it stands at 59.84, still worth three
// stars; the 57th brings 60.73 and two stars. The tolerance absorbs the float error of repeated
// addition.
TEST(SpotDifferenceRules, TimeBarTicksAndStars) {
    float percent = kSpotBarStartPercent;
    int ticks = 0;
    while (!isSpotBarFull(percent)) {
        percent = nextSpotBarPercent(percent);
        ++ticks;
        if (ticks == 57) {
            EXPECT_NEAR(percent, 60.73f, 0.01f);
        }
    }
    // The 98th tick finds the bar full, after 97 steps.
    EXPECT_EQ(ticks, 97);
    EXPECT_NEAR(percent, 96.33f, 0.01f);

    const struct {
        float percent;
        int stars;
        int coins;
    } cases[] = {{10.0f, 3, 10}, {59.99f, 3, 10}, {60.0f, 2, 5}, {95.0f, 2, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(spotStarsForBar(c.percent), c.stars) << c.percent;
        EXPECT_EQ(spotCoinsForBar(c.percent), c.coins) << c.percent;
    }
}

// The second argument is the dividing x: 293 lies left of 514 and moves right by 520, while 809
// lies right of it and moves back by 520.
TEST(SpotDifferenceRules, MirrorPointGoesToTheOtherPicture) {
    const SpotPoint left = spotMirrorPoint({293, 584}, 514.0f);
    EXPECT_FLOAT_EQ(left.x, 813.0f);
    EXPECT_FLOAT_EQ(left.y, 584.0f);
    EXPECT_FLOAT_EQ(spotMirrorPoint({809, 584}, 514.0f).x, 289.0f);
}

// markFound is true only for a first find within 1 to 10, so callers can tell a new find from a
// repeat. firstUnfound uses 0 for nothing left.
TEST(SpotDifferenceRules, ADifferenceCountsOnce) {
    SpotFoundState state;
    EXPECT_EQ(state.firstUnfound(), 1);
    EXPECT_TRUE(state.markFound(1));
    EXPECT_FALSE(state.markFound(1));
    EXPECT_FALSE(state.markFound(0));
    EXPECT_FALSE(state.markFound(11));
    EXPECT_EQ(state.getFoundCount(), 1);
    EXPECT_EQ(state.firstUnfound(), 2);
    for (int k = 2; k <= kSpotDifferenceCount; ++k) {
        EXPECT_TRUE(state.markFound(k));
    }
    EXPECT_TRUE(state.allFound());
    EXPECT_EQ(state.firstUnfound(), 0);
}

TEST(SpotDifferenceRules, ViewOrderIsAShuffleOfOneToTen) {
    const auto order = spotViewOrder(1234u);
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kSpotDifferenceCount; ++i) {
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i + 1);
    }
    // The same second gives the same order.
    EXPECT_EQ(spotViewOrder(1234u), order);

    // The pass itself, replayed by hand on the same draws.
    std::srand(1234u);
    std::array<int, kSpotDifferenceCount> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Each place draws from itself and the places after it; the last has no choice left, so nine
    // draws are made. Changing their number or order changes the result for a given seed.
    for (int i = 0; i + 1 < kSpotDifferenceCount; ++i) {
        const int j = std::rand() % (kSpotDifferenceCount - i);
        std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(i + j)]);
    }
    EXPECT_EQ(order, expected);
}
