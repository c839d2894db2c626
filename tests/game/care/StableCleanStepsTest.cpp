/*
 * Checks the rules behind the stable level, where one running count decides which object may be
 * used, what leaves and arrives when a step ends, and which hint is due. A step covers the counts
 * from firstCount up to but not including endCount, so the end of one is the start of the next and
 * the last one ends at the finale count. Tool rests, tap hints and the fading of dirt are checked
 * as plain values. The fly path tests pass in their own number source, so that ranges and the
 * order of draws can be checked without chance.
 */
#include "game/care/StableCleanSteps.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/care/StableFlyPath.h"

namespace {

// Walks the steps in table order and carries each end over as the next expected start. A gap would
// leave a count at which nothing can be used, and an overlap would allow two objects at once.
TEST(StableCleanSteps, StepsFollowEachOtherWithoutGapsFromNothingToTheFinale) {
    int expectedFirst = 0;
    for (const StableStep& step : stableSteps()) {
        EXPECT_EQ(step.firstCount, expectedFirst);
        EXPECT_GT(step.endCount, step.firstCount);
        expectedFirst = step.endCount;
    }
    EXPECT_EQ(expectedFirst, kStableFinaleCount);
    EXPECT_EQ(stableStepOf(StableObject::ForkShovel).endCount, kStableSweepDoneCount);
}

TEST(StableCleanSteps, AnObjectIsUsableOnlyDuringItsOwnStep) {
    struct Case {
        StableObject object;
        int first;
        int end;
    };
    const Case cases[] = {
        {StableObject::Garbage, 0, 6},     {StableObject::DirtyHay, 6, 13},     {StableObject::Spray, 13, 16},
        {StableObject::WebDuster, 16, 19}, {StableObject::DustCleaner, 19, 27}, {StableObject::Brush, 27, 36},
        {StableObject::Broom, 36, 39},     {StableObject::ForkShovel, 39, 40},  {StableObject::HayBundle, 40, 41},
        {StableObject::Net, 41, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // For the garbage this is count -1, which must be refused as well.
        EXPECT_FALSE(stableObjectUsable(c.object, c.first - 1));
        EXPECT_TRUE(stableObjectUsable(c.object, c.first));
        EXPECT_TRUE(stableObjectUsable(c.object, c.end - 1));
        // A used tool parked just off the edge stays out of reach for the rest of the level.
        EXPECT_FALSE(stableObjectUsable(c.object, c.end));
        EXPECT_FALSE(stableObjectUsable(c.object, kStableFinaleCount));
    }
}

TEST(StableCleanSteps, AtEveryCountExactlyOneKindOfObjectCanBeLifted) {
    // A new kind of object has to be added to this list too, otherwise the counts of its step
    // would find nothing usable.
    const StableObject all[] = {StableObject::Garbage,   StableObject::DirtyHay,    StableObject::Spray,
                                StableObject::WebDuster, StableObject::DustCleaner, StableObject::Brush,
                                StableObject::Broom,     StableObject::ForkShovel,  StableObject::HayBundle,
                                StableObject::Net};
    for (int count = 0; count < kStableFinaleCount; ++count) {
        int usable = 0;
        for (StableObject object : all) {
            usable += stableObjectUsable(object, count) ? 1 : 0;
        }
        EXPECT_EQ(usable, 1) << "count " << count;
    }
}

TEST(StableCleanSteps, EachStepEndSendsTheOldThingOffAndTheNextOneOn) {
    struct Case {
        int count;
        StableMover leaving;
        float leaveX, leaveY, leaveDelay;
        StableMover arriving;
        float arriveX, arriveY, arriveDelay;
        int hint;
    };
    // In no row does the new thing come before the old one goes: the delays are mostly 1 and 2
    // seconds, and equal at 19 and 39. The trolley comes twice, for the dirty hay at 6 and for the
    // hay bundle at 40, and the second time it leaves to the right, at 1500.
    const Case cases[] = {
        {6, StableMover::Dustbin, -150, 151, 1, StableMover::Trolley, 250, 158, 2, kHintDirtyHay},
        {13, StableMover::Trolley, -150, 158, 1, StableMover::Spray, 250, 188, 2, kHintSpray},
        {16, StableMover::Spray, -250, 158, 1, StableMover::WebDuster, 120, 135, 2, kHintWebDuster},
        {19, StableMover::WebDuster, -100, 135, 2, StableMover::DustCleaner, 180, 155, 2, kHintDustCleaner},
        {27, StableMover::DustCleaner, -100, 135, 1, StableMover::Brush, 120, 165, 2, kHintBrush},
        {36, StableMover::Brush, -100, 135, 1, StableMover::Broom, 130, 500, 2, kHintBroom},
        {39, StableMover::Broom, -100, 400, 1, StableMover::ForkShovel, 0, 430, 1, kHintForkShovel},
        {40, StableMover::ForkShovel, -250, 400, 1, StableMover::Trolley, 550, 158, 2, kHintHayBundle},
        {41, StableMover::Trolley, 1500, 158, 1, StableMover::Net, 80, 150, 2, kHintNet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const StableStepChange* change = stableStepChangeAt(c.count);
        // Counts without a change give null, so a caller must test the pointer before reading it.
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->leaving.mover, c.leaving);
        EXPECT_FLOAT_EQ(change->leaving.target.x, c.leaveX);
        EXPECT_FLOAT_EQ(change->leaving.target.y, c.leaveY);
        EXPECT_FLOAT_EQ(change->leaving.delaySeconds, c.leaveDelay);
        // The hint belongs to the arriving thing, so the leaving one carries none.
        EXPECT_EQ(change->leaving.hint, kHintNone);
        EXPECT_EQ(change->arriving.mover, c.arriving);
        EXPECT_FLOAT_EQ(change->arriving.target.x, c.arriveX);
        EXPECT_FLOAT_EQ(change->arriving.target.y, c.arriveY);
        EXPECT_FLOAT_EQ(change->arriving.delaySeconds, c.arriveDelay);
        EXPECT_EQ(change->arriving.hint, c.hint);
    }
    // Counts inside a step, the start, the finale and a count beyond it change nothing.
    for (int count : {0, 1, 5, 7, 12, 14, 18, 38, 42, 45, kStableFinaleCount, 47}) {
        EXPECT_EQ(stableStepChangeAt(count), nullptr) << "count " << count;
    }
    // The net is the last tool and nothing follows it, so its exit is a constant of its own and
    // not a row of the step changes.
    EXPECT_FLOAT_EQ(kStableNetExit.target.x, -220.0f);
    EXPECT_FLOAT_EQ(kStableNetExit.delaySeconds, 2.0f);
}

TEST(StableCleanSteps, ToolRestsAndTheirTapHints) {
    // Entry 6 is the fork shovel, and its rest (0, 430) is the point it arrives at on count 39;
    // entry 7 is the net, with the x of 80 from count 41.
    EXPECT_FLOAT_EQ(stableToolRest(6).x, 0.0f);
    EXPECT_FLOAT_EQ(stableToolRest(6).y, 430.0f);
    EXPECT_FLOAT_EQ(stableToolRest(7).x, 80.0f);
    EXPECT_FLOAT_EQ(stableToolRest(0).x, 0.0f);
    // Entry 8 is one past the net and gives 0.
    EXPECT_FLOAT_EQ(stableToolRest(8).y, 0.0f);

    struct Case {
        int hint;
        int entry;
        float dx, dy;
        int rotation, tapDx, tapDy;
    };
    // The entry is the number to pass to stableToolRest(), which ties a hint to its tool. The hay
    // bundle is no tool with a rest and uses entry 0.
    const Case cases[] = {
        {kHintSpray, 1, 0, 70, 180, 0, -15},        {kHintWebDuster, 2, 15, 50, 270, -15, 0},
        {kHintDustCleaner, 3, 15, 50, 270, -15, 0}, {kHintBrush, 4, 50, 0, 270, -15, 0},
        {kHintBroom, 5, 5, -30, 90, -15, 0},        {kHintForkShovel, 6, 80, -90, 90, -15, 0},
        {kHintNet, 7, 15, 50, 90, -15, 0},          {kHintHayBundle, 0, 0, 30, 90, -15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const StableTapHint* tap = stableTapHint(c.hint);
        ASSERT_NE(tap, nullptr);
        EXPECT_EQ(tap->restEntry, c.entry);
        EXPECT_FLOAT_EQ(tap->offset.x, c.dx);
        EXPECT_FLOAT_EQ(tap->offset.y, c.dy);
        EXPECT_EQ(tap->rotation, c.rotation);
        EXPECT_EQ(tap->tapDx, c.tapDx);
        EXPECT_EQ(tap->tapDy, c.tapDy);
    }
    // Garbage and dirty hay have hints but no tap hint, so they give null just like numbers
    // outside the range.
    for (int hint : {kHintNone, kHintGarbage, kHintDirtyHay, 11, -1}) {
        EXPECT_EQ(stableTapHint(hint), nullptr) << "hint " << hint;
    }
}

TEST(StableCleanSteps, DirtIsGoneAfterExactlySeventeenStrokes) {
    int opacity = 255;
    // A stroke takes 15 off: 255 - 16 * 15 = 15, and the seventeenth reaches 0. An opacity of 10
    // stops at 0 instead of turning negative.
    for (int stroke = 1; stroke <= 16; ++stroke) {
        opacity = dirtOpacityAfterStroke(opacity);
    }
    EXPECT_EQ(opacity, 15);
    EXPECT_EQ(dirtOpacityAfterStroke(opacity), 0);
    EXPECT_EQ(dirtOpacityAfterStroke(0), 0);
    EXPECT_EQ(dirtOpacityAfterStroke(10), 0);
}

TEST(StableFlyPath, EachDrawLandsInItsRange) {
    const float shift = 130.0f;
    // All six draws return the same value here. The start height from 250 to 757 has 508 whole
    // numbers, so 507 and 508 lie on both sides of its limit; 420 and 421 do the same for the 421
    // heights from 330 to 750. The largest value catches a draw that turns negative or overflows.
    for (uint32_t value : {0u, 1u, 507u, 508u, 420u, 421u, 0xffffffffu}) {
        for (int j = 1; j <= 5; ++j) {
            const StableFlyPath path = stableFlyPath(
                j, [value] { return value; }, shift);
            SCOPED_TRACE(value);
            EXPECT_GE(path.start.x, -280.0f);
            EXPECT_LE(path.start.x, -180.0f);
            EXPECT_GE(path.start.y, 250.0f);
            EXPECT_LE(path.start.y, 757.0f);
            // The flies set off three seconds apart, the first after 3 and the fifth after 15.
            EXPECT_FLOAT_EQ(path.startDelaySeconds, 3.0f * static_cast<float>(j));
            EXPECT_GE(path.outwardSeconds, 5.0f);
            EXPECT_LE(path.outwardSeconds, 10.0f);
            EXPECT_FLOAT_EQ(path.outward.x, 1130.0f);
            EXPECT_GE(path.outward.y, 330.0f);
            EXPECT_LE(path.outward.y, 750.0f);
            // The shortest way back grows by two seconds per fly: 7 for the first, 15 for the
            // fifth, with up to five more from the draw.
            const float slowest = 7.0f + 2.0f * static_cast<float>(j - 1);
            EXPECT_GE(path.backSeconds, slowest);
            EXPECT_LE(path.backSeconds, slowest + 5.0f);
            EXPECT_FLOAT_EQ(path.back.x, -80.0f);
            EXPECT_GE(path.back.y, 330.0f);
            EXPECT_LE(path.back.y, 750.0f);
        }
    }
}

TEST(StableFlyPath, TakesItsSixDrawsInOrder) {
    // Different numbers, so that two swapped draws would show. In order they set the start x (half
    // of the full range, so -280 + 50 = -230), the start y (250 + 10), the seconds out (5 + 3),
    // the height out (330 + 20), the seconds back (9 + 4 for fly 2) and the height back (330 +
    // 30).
    std::vector<uint32_t> draws = {2147483648u, 10u, 3u, 20u, 4u, 30u};
    size_t next = 0;
    const StableFlyPath path = stableFlyPath(
        2, [&] { return draws[next++]; }, 130.0f);
    // The list holds exactly six numbers, so a seventh draw would read past its end.
    EXPECT_EQ(next, 6u);
    EXPECT_FLOAT_EQ(path.start.x, -230.0f);
    EXPECT_FLOAT_EQ(path.start.y, 260.0f);
    EXPECT_FLOAT_EQ(path.outwardSeconds, 8.0f);
    EXPECT_FLOAT_EQ(path.outward.y, 350.0f);
    EXPECT_FLOAT_EQ(path.backSeconds, 13.0f);
    EXPECT_FLOAT_EQ(path.back.y, 360.0f);
}

}  // namespace
