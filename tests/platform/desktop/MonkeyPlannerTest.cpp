/*
 * Checks the planner of random input by asking it for gesture after gesture and examining the
 * steps it returns, with no game or window running. Each planner is built from a fixed seed, so a
 * failure repeats. getLastGesture() tells the kind of the latest nextGesture() call, so it has to
 * be read before the next one.
 */
#include "platform/desktop/MonkeyPlanner.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using desktop::MonkeyPlanner;
using desktop::MonkeyStep;
using Kind = MonkeyStep::Kind;

const eng::Size kDesign(1024.0f, 768.0f);
// The second box runs from 900 to 1100 and from 700 to 900, past the 1024 x 768 screen, so a tap
// aimed at it must also be kept on the screen.
const std::vector<eng::Rect> kTargets = {eng::Rect(100, 100, 50, 40), eng::Rect(900, 700, 200, 200)};

bool inside(const eng::Rect& box, eng::Vec2 p) {
    return p.x >= box.getMinX() && p.x <= box.getMaxX() && p.y >= box.getMinY() && p.y <= box.getMaxY();
}

bool sameSteps(const std::vector<MonkeyStep>& a, const std::vector<MonkeyStep>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Points are compared exactly: the same seed must give the same numbers, not merely close
        // ones.
        if (a[i].kind != b[i].kind || a[i].touchId != b[i].touchId || !(a[i].point == b[i].point) ||
            a[i].framesAfter != b[i].framesAfter) {
            return false;
        }
    }
    return true;
}

TEST(MonkeyPlanner, OneSeedReplaysOneRunAndAnotherSeedDiffers) {
    MonkeyPlanner first(7, kDesign);
    MonkeyPlanner again(7, kDesign);
    MonkeyPlanner other(8, kDesign);
    int differences = 0;
    for (int i = 0; i < 200; ++i) {
        const auto steps = first.nextGesture(kTargets);
        EXPECT_TRUE(sameSteps(steps, again.nextGesture(kTargets))) << "gesture " << i;
        // Both planners advance on every pass, so gestures of the same index are compared. Some
        // may match by chance, hence more than 100 of 200 instead of all.
        differences += sameSteps(steps, other.nextGesture(kTargets)) ? 0 : 1;
    }
    EXPECT_GT(differences, 100);
}

TEST(MonkeyPlanner, GesturesStayOnScreenLiftEveryFingerAndPauseUpToTwoSeconds) {
    MonkeyPlanner planner(42, kDesign);
    std::set<MonkeyPlanner::Gesture> seen;
    int longestWait = 0;
    for (int i = 0; i < 5000; ++i) {
        // A fresh set for each gesture, so every finger must be lifted within the gesture that
        // pressed it.
        std::set<int> down;
        for (const MonkeyStep& step : planner.nextGesture(kTargets)) {
            EXPECT_GE(step.point.x, 0.0f);
            // The upper edges are excluded: x = 1024 is already off the screen.
            EXPECT_LT(step.point.x, kDesign.width);
            EXPECT_GE(step.point.y, 0.0f);
            EXPECT_LT(step.point.y, kDesign.height);
            EXPECT_GE(step.framesAfter, 0);
            switch (step.kind) {
                case Kind::Press:
                    EXPECT_TRUE(down.insert(step.touchId).second) << "finger pressed twice";
                    break;
                case Kind::Move:
                    EXPECT_TRUE(down.count(step.touchId)) << "moved a finger that is not down";
                    break;
                case Kind::Release:
                case Kind::Cancel:
                    EXPECT_EQ(down.erase(step.touchId), 1u) << "lifted a finger that is not down";
                    break;
                case Kind::Wait:
                    longestWait = std::max(longestWait, step.framesAfter);
                    break;
                case Kind::Back:
                    break;
            }
        }
        EXPECT_TRUE(down.empty()) << "a finger stayed down after gesture " << i;
        seen.insert(planner.getLastGesture());
    }
    EXPECT_EQ(seen.size(), 8u) << "every kind of gesture turns up";
    // 120 frames are 2 s at 60 frames a second; the lower bound shows that long pauses do occur.
    EXPECT_LE(longestWait, 120);
    EXPECT_GT(longestWait, 100);
}

TEST(MonkeyPlanner, TapsOnTargetsLandInsideThemAndWithoutTargetsNoneAreAimed) {
    MonkeyPlanner planner(3, kDesign);
    int onTarget = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto steps = planner.nextGesture(kTargets);
        if (planner.getLastGesture() == MonkeyPlanner::Gesture::TapOnTarget) {
            ++onTarget;
            // The first step carries the aimed point.
            EXPECT_TRUE(inside(kTargets[0], steps[0].point) || inside(kTargets[1], steps[0].point));
        }
    }
    // More than a fifth of the 2000 gestures must be aimed, so the check above cannot pass for
    // want of cases.
    EXPECT_GT(onTarget, 400);

    MonkeyPlanner blind(3, kDesign);
    for (int i = 0; i < 500; ++i) {
        // With no boxes to aim at, both target gestures must drop out of the choice.
        blind.nextGesture({});
        EXPECT_NE(blind.getLastGesture(), MonkeyPlanner::Gesture::TapOnTarget);
        EXPECT_NE(blind.getLastGesture(), MonkeyPlanner::Gesture::TapNearTarget);
    }
}

}  // namespace
