#pragma once

#include <array>
#include <string>

// The spot-the-difference game's rules and level tables, apart from the scene so that they can be checked alone.
// Points are design points (1024 x 768, y up) in the scene layer; percentages are 0..100.

inline constexpr int kSpotLevelCount = 10;
inline constexpr int kSpotDifferenceCount = 10;
// Differences 1..5 of the view order are drawn on the left picture, 6..10 on the right one.
inline constexpr int kSpotLeftSideCount = 5;

struct SpotPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A picture laid on both halves of the scene: one on the left, the same at x + its offset on the right.
struct SpotDecoration {
    const char* image = nullptr;
    SpotPoint left;
    int z = 0;
    float rightOffset = 516.0f;
};

struct SpotLevel {
    // Where difference k (index k - 1) sits on the left picture.
    std::array<SpotPoint, kSpotDifferenceCount> differences{};
    // The right copies stand this far right of the left ones.
    float rightOffset = 520.0f;
    // How far (points) a difference's drawing reaches from its point; no two differences of a level come closer
    // than twice this, so a tap on one never lands on another.
    float hitRadius = 28.0f;
    std::array<SpotDecoration, 2> decorations{};
    int decorationCount = 1;
};

// Where the two pictures stand and how big they are, in design points.
inline constexpr SpotPoint kSpotLeftPictureCentre{253.0f, 392.0f};
inline constexpr SpotPoint kSpotRightPictureCentre{773.0f, 392.0f};
// The found ring's mirror point on the other picture is always this far off, whatever the level's own offset.
inline constexpr float kSpotMirrorOffset = 520.0f;

// Levels outside 1..10 are read as level 1, so a bad hand-over still gives a playable game.
bool isSpotLevel(int level);
const SpotLevel& spotLevel(int level);
SpotPoint spotLeftPoint(int level, int difference);
SpotPoint spotRightPoint(int level, int difference);

// Stored keys: level open (int 1) and the stars won on it (int 2 or 3).
std::string spotOpenKey(int level);
std::string spotStarKey(int level);

// The time bar fills from 10 % by 0.89 % a second; it is full at 96 %. Past 60 % a win earns two stars (and five
// coins) instead of three (and ten).
inline constexpr float kSpotBarStartPercent = 10.0f;
inline constexpr double kSpotBarStepPercent = 0.89;
inline constexpr float kSpotBarFullPercent = 96.0f;
inline constexpr float kSpotTwoStarPercent = 60.0f;
// The bar's marker steps down this many points with each tick.
inline constexpr float kSpotMarkerStep = 3.95f;

bool isSpotBarFull(float percent);
// The sum is taken in double precision and kept as a float, as the bar stores it.
float nextSpotBarPercent(float percent);
int spotStarsForBar(float percent);
int spotCoinsForBar(float percent);

// The second found ring: on the other picture, kSpotMirrorOffset away from the tap. A tap left of the time bar is on
// the left picture.
SpotPoint spotMirrorPoint(const SpotPoint& tap, float barX);

// Which differences are found so far.
class SpotFoundState final {
public:
    // False for a number outside 1..10 or one already found: a difference counts once.
    bool markFound(int difference);
    bool isFound(int difference) const;
    int getFoundCount() const { return m_count; }
    bool allFound() const { return m_count == kSpotDifferenceCount; }
    // The lowest-numbered difference still to find, 0 when all are found.
    int firstUnfound() const;

private:
    std::array<bool, kSpotDifferenceCount> m_found{};
    int m_count = 0;
};

// The differences 1..10 in the game's shuffle order: the engine's C-library generator is seeded with `seed`, then
// one forward pass swaps each entry but the last with the one eng::libcRandom() % (entries left) places further on.
std::array<int, kSpotDifferenceCount> spotViewOrder(unsigned seed);
// The index function of that pass.
int myrandom2(int n);
