/*
 * Turns random draws into short lists of input steps, one gesture per call to nextGesture(). A
 * weighted roll picks the kind of gesture, helper methods choose points in, near or away from the
 * given targets, and a closing wait spaces it from the next one. All draws come from the one
 * generator member, so adding, removing or reordering a draw changes everything that follows for
 * the same seed. Points are clamped to the design size before they go into a step.
 */
#include "platform/desktop/MonkeyPlanner.h"

#include <algorithm>
#include <array>

namespace desktop {

namespace {

using Kind = MonkeyStep::Kind;
using Gesture = MonkeyPlanner::Gesture;

constexpr int kFramesPerSecond = 60;
// How far from a target a "near miss" lands, in points: about a child's fingertip.
constexpr float kNearMargin = 40.0f;
// One gesture in three is followed by a pause of 0..2 s; the rest follow on within a few frames.
constexpr double kPauseChance = 1.0 / 3.0;
// 120 frames, which is 2 s at 60 frames a second.
constexpr int kLongestPauseFrames = 2 * kFramesPerSecond;

struct Weight {
    Gesture gesture;
    int weight;
};

// Children mostly tap what they see; the rest is what they do anyway.
constexpr std::array<Weight, 8> kWeights = {{
    {Gesture::TapOnTarget, 34},
    {Gesture::TapNearTarget, 10},
    {Gesture::TapAnywhere, 8},
    {Gesture::Drag, 16},
    {Gesture::DoubleTap, 12},
    {Gesture::Back, 6},
    {Gesture::TwoFingers, 8},
    {Gesture::Cancel, 6},
}};

}  // namespace

MonkeyPlanner::MonkeyPlanner(unsigned seed, eng::Size designSize) : m_random(seed), m_designSize(designSize) {}

// Both ends are included, and low must not exceed high. Callers picking an index therefore pass
// size - 1 and must have at least one element.
int MonkeyPlanner::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

// Subtracts each weight from the roll until it falls inside one. The weights add up to 100, so a
// roll of 50 leaves 16 after the first entry and 6 after the second, which is below 8 and picks
// TapAnywhere. The total is computed, so weights can be changed without keeping that sum.
MonkeyPlanner::Gesture MonkeyPlanner::pickGesture(bool haveTargets) {
    int total = 0;
    for (const Weight& w : kWeights) {
        total += w.weight;
    }
    int roll = between(0, total - 1);
    Gesture picked = Gesture::TapAnywhere;
    for (const Weight& w : kWeights) {
        if (roll < w.weight) {
            picked = w.gesture;
            break;
        }
        roll -= w.weight;
    }
    // With nothing to aim at, both targeted taps become TapAnywhere, which then takes 52 of 100
    // rolls. nextGesture() relies on this, because its pickTarget must not run on an empty list.
    if (!haveTargets && (picked == Gesture::TapOnTarget || picked == Gesture::TapNearTarget)) {
        return Gesture::TapAnywhere;
    }
    return picked;
}

// The upper limit is one point less than the size: at a width of 800, an x of 830 becomes 799.
eng::Vec2 MonkeyPlanner::onScreen(eng::Vec2 point) const {
    return {std::clamp(point.x, 0.0f, m_designSize.width - 1.0f),
            std::clamp(point.y, 0.0f, m_designSize.height - 1.0f)};
}

// The box may reach beyond the screen; a point drawn outside is pulled to the nearest edge, not
// drawn again. Its width and height must not be negative, as the distributions need their lower
// bound first.
eng::Vec2 MonkeyPlanner::pointIn(const eng::Rect& box) {
    std::uniform_real_distribution<float> x(box.getMinX(), box.getMaxX());
    std::uniform_real_distribution<float> y(box.getMinY(), box.getMaxY());
    const float px = x(m_random);
    return onScreen({px, y(m_random)});
}

eng::Vec2 MonkeyPlanner::pointNear(const eng::Rect& box) {
    // The grown box still contains the target, so a near miss can also hit it. A 100 by 60 box
    // becomes 180 by 140.
    const eng::Rect grown(box.getMinX() - kNearMargin, box.getMinY() - kNearMargin, box.size.width + 2 * kNearMargin,
                          box.size.height + 2 * kNearMargin);
    return pointIn(grown);
}

eng::Vec2 MonkeyPlanner::anywhere() {
    return pointIn(eng::Rect(0.0f, 0.0f, m_designSize.width, m_designSize.height));
}

eng::Vec2 MonkeyPlanner::aimed(const std::vector<eng::Rect>& targets) {
    // One time in four the aim is dropped even when there are targets. The empty test comes first
    // and keeps the index range below valid.
    if (targets.empty() || between(0, 3) == 0) {
        return anywhere();
    }
    return pointIn(targets[static_cast<std::size_t>(between(0, static_cast<int>(targets.size()) - 1))]);
}

// Adds evenly spaced moves, leaving out the start and including the end: from (0, 0) to (100, 50)
// in 4 moves gives (25, 12.5) first and (100, 50) last. With 0 moves nothing is added and the
// division is not reached.
void MonkeyPlanner::addStroke(std::vector<MonkeyStep>& steps, int touchId, eng::Vec2 from, eng::Vec2 to, int moves) {
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        steps.push_back({Kind::Move, touchId, onScreen(from + (to - from) * t), 1});
    }
}

void MonkeyPlanner::addPause(std::vector<MonkeyStep>& steps) {
    if (std::bernoulli_distribution(kPauseChance)(m_random)) {
        steps.push_back({Kind::Wait, 0, {}, between(0, kLongestPauseFrames)});
    } else {
        steps.push_back({Kind::Wait, 0, {}, between(1, 6)});
    }
}

std::vector<MonkeyStep> MonkeyPlanner::nextGesture(const std::vector<eng::Rect>& targets) {
    std::vector<MonkeyStep> steps;
    m_lastGesture = pickGesture(!targets.empty());
    const auto pickTarget = [&]() -> const eng::Rect& {
        return targets[static_cast<std::size_t>(between(0, static_cast<int>(targets.size()) - 1))];
    };
    switch (m_lastGesture) {
        case Gesture::TapOnTarget:
        case Gesture::TapNearTarget:
        case Gesture::TapAnywhere: {
            eng::Vec2 point;
            if (m_lastGesture == Gesture::TapOnTarget) {
                point = pointIn(pickTarget());
            } else if (m_lastGesture == Gesture::TapNearTarget) {
                point = pointNear(pickTarget());
            } else {
                point = anywhere();
            }
            steps.push_back({Kind::Press, 0, point, between(1, 8)});
            steps.push_back({Kind::Release, 0, point, 1});
            break;
        }
        case Gesture::Drag: {
            const eng::Vec2 from = aimed(targets);
            // Half of the drags aim their end as well. As aimed() itself strays one time in four,
            // a drag is deliberately ended on a target in 3 of 8 cases when there are any.
            const eng::Vec2 to = between(0, 1) == 0 ? aimed(targets) : anywhere();
            steps.push_back({Kind::Press, 0, from, 1});
            addStroke(steps, 0, from, to, between(2, 20));
            steps.push_back({Kind::Release, 0, to, 1});
            break;
        }
        case Gesture::DoubleTap: {
            const eng::Vec2 point = aimed(targets);
            for (int tap = 0; tap < 2; ++tap) {
                steps.push_back({Kind::Press, 0, point, 1});
                steps.push_back({Kind::Release, 0, point, between(1, 4)});
            }
            break;
        }
        case Gesture::Back:
            steps.push_back({Kind::Back, 0, {}, 1});
            break;
        case Gesture::TwoFingers: {
            const eng::Vec2 first = aimed(targets);
            const eng::Vec2 second = aimed(targets);
            // A wait of 0 frames puts both fingers down before the same frame; up to 3 frames let
            // the first one act alone.
            steps.push_back({Kind::Press, 0, first, between(0, 3)});
            steps.push_back({Kind::Press, 1, second, 1});
            addStroke(steps, 1, second, anywhere(), between(0, 6));
            // The last step is the final move or, for a stroke of 0 moves, the second finger's
            // press. Either way its point is where that finger now is, so it lifts there without a
            // jump.
            const eng::Vec2 lifted = steps.back().point;
            if (between(0, 1) == 0) {
                steps.push_back({Kind::Release, 0, first, 1});
                steps.push_back({Kind::Release, 1, lifted, 1});
            } else {
                steps.push_back({Kind::Release, 1, lifted, 1});
                steps.push_back({Kind::Release, 0, first, 1});
            }
            break;
        }
        case Gesture::Cancel: {
            const eng::Vec2 from = aimed(targets);
            steps.push_back({Kind::Press, 0, from, 1});
            // The finger drifts up to 80 points along each axis, and the end is clamped here too
            // so that the cancel below lies on the screen.
            const eng::Vec2 to =
                onScreen(from + eng::Vec2(static_cast<float>(between(-80, 80)), static_cast<float>(between(-80, 80))));
            addStroke(steps, 0, from, to, between(0, 5));
            steps.push_back({Kind::Cancel, 0, to, 1});
            break;
        }
    }
    addPause(steps);
    return steps;
}

}  // namespace desktop
