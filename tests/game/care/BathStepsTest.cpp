// The bath's step rules on a stand-in pony: which spots each tool changes and counts per drag event, how the bath
// lock spaces bursts and sounds, and what a finished step changes at once.
#include "game/care/BathSteps.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A pony with every bath spot, in its setup state (coat dirt shown, the rest hidden), whose spots under the dot the
// test chooses, with a lock whose time the test lets pass.
class StandInPony final : public BathStepHost {
public:
    // A key in alpha means that the pony has that slot, and its value is the slot's opacity.
    // Erasing a key therefore makes a pony that lacks the spot.
    StandInPony() {
        for (const Slot_Family& family : {kSoapFoam, kWaterDrops, kShampooFoam, kManeDirt}) {
            for (int i = 1; i <= family.variants; ++i) {
                alpha[slotName(family.format, i)] = 0.0f;
            }
        }
        for (int i = 1; i <= kCoatDirt.variants; ++i) {
            alpha[slotName(kCoatDirt.format, i)] = 1.0f;
        }
    }

    // Shown and hidden are not opposites: a missing slot is neither, and nor is a slot whose alpha
    // lies between 0 and 1. Step rules must ask for the state they need and not negate the other.
    bool isSpotShown(const Slot_Family& family, int index) const override {
        const auto it = alpha.find(slotName(family.format, index));
        return it != alpha.end() && it->second == 1.0f;
    }
    bool isSpotHidden(const Slot_Family& family, int index) const override {
        const auto it = alpha.find(slotName(family.format, index));
        return it != alpha.end() && it->second == 0.0f;
    }
    bool isSpotUnderDot(const Slot_Family& family, int index) override {
        const std::string name = slotName(family.format, index);
        // The slot must exist even when everythingUnderDot is set, so a spot the pony lacks can
        // never be touched.
        return alpha.count(name) != 0 && (everythingUnderDot || underDot.count(name) != 0);
    }
    void setSpotShown(const Slot_Family& family, int index, bool shown) override {
        const std::string name = slotName(family.format, index);
        // Without this check, the map's operator[] would create a slot that a test had erased.
        if (alpha.count(name) != 0) {
            alpha[name] = shown ? 1.0f : 0.0f;
        }
    }
    bool isBathLockFree() const override { return lockSeconds <= 0.0f; }
    // A new lock replaces what was left of the old one, and each is logged for the tests to
    // compare. The time runs only through pass(), so drag events with no pass() between them
    // happen at the same instant.
    void takeBathLock(float seconds) override {
        lockSeconds = seconds;
        locks.push_back(seconds);
    }
    bool dotOverlaps(const BathBox& area) const override {
        // Boxes that merely touch at an edge count as overlapping.
        return dot.x <= area.x + area.width && area.x <= dot.x + dot.width && dot.y <= area.y + area.height &&
               area.y <= dot.y + dot.height;
    }
    BathPoint ponyCentre() const override { return centre; }
    void playRubSound() override { events.push_back("rub"); }
    void restartTowelBurst(int step) override { events.push_back("towel " + std::to_string(step)); }
    void playShampooVoice() override { events.push_back("shampoo voice"); }
    void combBurst(int spot) override { events.push_back("comb " + std::to_string(spot)); }
    void restartShine() override { events.push_back("shine on"); }
    void stopShine() override { events.push_back("shine off"); }

    // Adds to the spots already under the dot. A test that moves the dot elsewhere clears underDot
    // first.
    void put(const Slot_Family& family, std::initializer_list<int> indices) {
        for (int i : indices) {
            underDot.insert(slotName(family.format, i));
        }
    }
    void putAll(const Slot_Family& family) {
        for (int i = 1; i <= family.variants; ++i) {
            underDot.insert(slotName(family.format, i));
        }
    }
    // Writes every slot of the family without looking whether it exists, so it would bring an
    // erased one back.
    void setAll(const Slot_Family& family, float value) {
        for (int i = 1; i <= family.variants; ++i) {
            alpha[slotName(family.format, i)] = value;
        }
    }
    int shownOf(const Slot_Family& family) const {
        int shown = 0;
        for (int i = 1; i <= family.variants; ++i) {
            shown += isSpotShown(family, i) ? 1 : 0;
        }
        return shown;
    }
    // The rest may fall below zero, which still counts as free. The next lock overwrites it, so
    // surplus time does not shorten that lock.
    void pass(float seconds) { lockSeconds -= seconds; }

    std::map<std::string, float> alpha;
    std::set<std::string> underDot;
    bool everythingUnderDot = false;
    float lockSeconds = 0.0f;
    std::vector<float> locks;
    std::vector<std::string> events;
    // In its default place the dot is far from both the rub area and the spray area of a pony
    // centred at (500, 400), so a test has to move it to reach either.
    BathBox dot{0, 0, 10, 10};
    BathPoint centre{500, 400};
};

// Drag events until the step ends (each with the lock free again), returning how many it took.
int dragUntilDone(int step, int& count, StandInPony& pony) {
    // The limit keeps a step that can't end from looping forever, and -1 reports that case. The
    // longest step has 18 spots, so 200 events are plenty.
    for (int events = 1; events <= 200; ++events) {
        const bool done = dragBathStep(step, count, pony);
        pony.pass(10.0f);
        if (done) {
            return events;
        }
    }
    return -1;
}

TEST(BathSteps, EachStepEndsWhenAllItsSpotsAreDone) {
    int previous = 0;
    // Added up in turn these give the end counts 16, 34, 52, 64, 82, 100, 103 and 110, so changing
    // one step moves the end of every later one.
    const int spots[] = {16, 18, 18, 12, 18, 18, 3, 7};
    for (int step = 1; step <= kBathToolCount; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(bathStep(step).adds, spots[step - 1]);
        EXPECT_EQ(bathStep(step).endCount, previous + bathStep(step).adds);
        previous = bathStep(step).endCount;
    }
    EXPECT_EQ(previous, kBathFinalCount);
}

TEST(BathSteps, TheWholeBathEndsEachStepAtItsCountInTurn) {
    StandInPony pony;
    pony.everythingUnderDot = true;
    // The box from (700, 300) to (750, 350) lies inside both areas: the rub area covers x 700 to
    // 1050 and y 250 to 550, the spray area x 550 to 900 and y 100 to 400.
    pony.dot = {700, 300, 50, 50};  // over the rub and spray areas of a pony centred at (500, 400)
    int count = 0;
    // Events per step: one spot at a time for the soap and the shampoo, all at once for the showers and towels,
    // one per free lock for the comb and the spray.
    const int events[] = {16, 1, 1, 12, 1, 1, 3, 7};
    for (int step = 1; step <= kBathToolCount; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(dragUntilDone(step, count, pony), events[step - 1]);
        EXPECT_EQ(count, bathStep(step).endCount);
        // dragBathStep only reports that the step is over. The changes that come with the end,
        // such as removing coat dirt, need this separate call before the next step begins.
        finishBathStep(step, pony);
    }
    // The pony is clean: no foam, drops, shampoo or dirt left.
    for (const Slot_Family& family : {kSoapFoam, kWaterDrops, kShampooFoam, kCoatDirt, kManeDirt}) {
        SCOPED_TRACE(family.format);
        EXPECT_EQ(pony.shownOf(family), 0);
    }
}

TEST(BathSteps, SoapAndShampooDoOneSpotPerEventAndDoneSpotsDoNotCountAgain) {
    struct Case {
        int step;
        Slot_Family family;
        int before;
    };
    // The shampoo case starts at 52 because that is where step 3 ends.
    for (const Case& c : {Case{1, kSoapFoam, 0}, Case{4, kShampooFoam, 52}}) {
        SCOPED_TRACE(c.step);
        StandInPony pony;
        pony.put(c.family, {2, 5, 7});
        int count = c.before;
        dragBathStep(c.step, count, pony);
        EXPECT_EQ(count, c.before + 1);
        // Of the three spots under the dot, the one with the lowest index is done first, and the
        // others wait for later events.
        EXPECT_TRUE(pony.isSpotShown(c.family, 2));
        EXPECT_FALSE(pony.isSpotShown(c.family, 5));
        dragBathStep(c.step, count, pony);
        dragBathStep(c.step, count, pony);
        EXPECT_EQ(count, c.before + 3);
        // Back and forth over done spots changes nothing.
        for (int i = 0; i < 5; ++i) {
            // No time passes between these events, yet the earlier ones each did a spot, so it is
            // the finished spots and not a lock that stop the count.
            EXPECT_FALSE(dragBathStep(c.step, count, pony));
        }
        EXPECT_EQ(count, c.before + 3);
        EXPECT_EQ(pony.shownOf(c.family), 3);
    }
}

TEST(BathSteps, ShowersAndTowelsDoEverySpotUnderTheDotInOneEvent) {
    StandInPony pony;
    // Four hidden drops appear in one event, taking the count from 16 to 20. The second event
    // finds them already shown and adds nothing.
    pony.put(kWaterDrops, {1, 4, 9, 18});
    int count = 16;
    EXPECT_FALSE(dragBathStep(2, count, pony));
    EXPECT_EQ(count, 20);
    EXPECT_EQ(pony.shownOf(kWaterDrops), 4);
    EXPECT_FALSE(dragBathStep(2, count, pony));
    EXPECT_EQ(count, 20);

    // The towel works the other way round from the shower and counts shown drops that it hides: 34
    // + 4 = 38, with 18 - 4 = 14 left.
    pony.setAll(kWaterDrops, 1.0f);
    count = 34;
    EXPECT_FALSE(dragBathStep(3, count, pony));
    EXPECT_EQ(count, 38);
    EXPECT_EQ(pony.shownOf(kWaterDrops), 14);
}

TEST(BathSteps, TheFirstShowerWashesFoamOffAndBringsManeDirtOutWithoutCountingThem) {
    StandInPony pony;
    pony.setAll(kSoapFoam, 1.0f);
    // No water drop lies under the dot here, so any rise in the count could only come from the
    // foam or the mane dirt.
    pony.put(kSoapFoam, {3, 16});
    pony.put(kManeDirt, {2});
    int count = 16;
    dragBathStep(2, count, pony);
    EXPECT_EQ(count, 16);
    EXPECT_TRUE(pony.isSpotHidden(kSoapFoam, 3));
    EXPECT_TRUE(pony.isSpotHidden(kSoapFoam, 16));
    EXPECT_EQ(pony.shownOf(kSoapFoam), 14);
    EXPECT_TRUE(pony.isSpotShown(kManeDirt, 2));
    EXPECT_EQ(pony.shownOf(kManeDirt), 1);

    // The end of the step does what the dot missed: the 14 foam spots left are hidden and the
    // other mane dirt spots are shown.
    finishBathStep(2, pony);
    EXPECT_EQ(pony.shownOf(kSoapFoam), 0);
    EXPECT_EQ(pony.shownOf(kManeDirt), 3);
}

TEST(BathSteps, TheSecondShowerRinsesShampooWithoutCountingAndAllOfItAtItsEnd) {
    StandInPony pony;
    pony.setAll(kShampooFoam, 1.0f);
    pony.put(kShampooFoam, {1, 12});
    pony.put(kSoapFoam, {1});
    // The mane dirt is hidden and under the dot, just the state in which step 2 would bring it
    // out, so a total of 0 below shows that step 5 leaves it alone.
    pony.put(kManeDirt, {1});
    int count = 64;
    dragBathStep(5, count, pony);
    EXPECT_EQ(count, 64);
    EXPECT_EQ(pony.shownOf(kShampooFoam), 10);
    // Foam and mane dirt are the first shower's business only.
    EXPECT_EQ(pony.shownOf(kSoapFoam), 0);
    EXPECT_EQ(pony.shownOf(kManeDirt), 0);

    finishBathStep(5, pony);
    EXPECT_EQ(pony.shownOf(kShampooFoam), 0);
}

TEST(BathSteps, FinishedStepsTakeTheCoatDirtAwayInTwoGoes) {
    StandInPony pony;
    // The first step removes coat dirt from index 3 upwards, and spots 1 and 2 stay until the
    // shampoo is finished.
    finishBathStep(1, pony);
    for (int i = 1; i <= kCoatDirt.variants; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pony.isSpotShown(kCoatDirt, i), i <= 2);
    }
    // These steps are finished ahead of step 4 on purpose, to show that none of them removes the
    // last two dirt spots.
    for (int step : {3, 6, 7, 8}) {
        finishBathStep(step, pony);
    }
    EXPECT_EQ(pony.shownOf(kCoatDirt), 2);
    finishBathStep(4, pony);
    EXPECT_EQ(pony.shownOf(kCoatDirt), 0);
}

TEST(BathSteps, TheTowelBurstsOnlyWhenTheLockIsFreeAndTheRubTakesTheSameLock) {
    StandInPony pony;
    pony.setAll(kWaterDrops, 1.0f);
    pony.put(kWaterDrops, {1, 2});
    pony.dot = {0, 0, 10, 10};  // far from the rub area
    int count = 34;
    dragBathStep(3, count, pony);
    EXPECT_EQ(pony.events, (std::vector<std::string>{"towel 3"}));
    EXPECT_EQ(pony.locks, (std::vector<float>{kTowelBurstLockSeconds}));
    // Both drops are wiped in the event that bursts, so one burst covers several spots while each
    // spot still counts.
    EXPECT_EQ(count, 36);

    // Lock still taken: drops go and count, but no burst.
    pony.underDot.clear();
    pony.put(kWaterDrops, {3});
    // This wait must stay shorter than kTowelBurstLockSeconds, or the event below would burst
    // again.
    pony.pass(0.3f);
    dragBathStep(3, count, pony);
    EXPECT_EQ(pony.events.size(), 1u);
    EXPECT_EQ(count, 37);

    // Over the rub area with the lock free: the rub sounds and holds the burst back.
    pony.pass(1.0f);
    pony.underDot.clear();
    pony.put(kWaterDrops, {4});
    // The dot starts at the corner of the rub area itself, so the test follows the area if its
    // offsets from the centre change.
    pony.dot = {bathRubArea(pony.centre).x, bathRubArea(pony.centre).y, 10, 10};
    // Step 6 runs at count 37, far below its own range from 82 to 100. A wiped drop still adds
    // one, since the count is not tied to where the step starts.
    dragBathStep(6, count, pony);
    // The rub has to be tried before the burst. It takes the free lock, so the burst in the same
    // event finds it taken.
    EXPECT_EQ(pony.events, (std::vector<std::string>{"towel 3", "rub"}));
    EXPECT_EQ(pony.locks.back(), kRubLockSeconds);
    EXPECT_EQ(count, 38);
    // The second towel bursts its own drops.
    pony.pass(1.0f);
    pony.underDot.clear();
    pony.put(kWaterDrops, {5});
    pony.dot = {0, 0, 10, 10};
    dragBathStep(6, count, pony);
    EXPECT_EQ(pony.events.back(), "towel 6");
}

TEST(BathSteps, TheShampooVoiceWaitsForTheLockButTheFoamDoesNot) {
    StandInPony pony;
    pony.putAll(kShampooFoam);
    int count = 52;
    dragBathStep(4, count, pony);
    // No time has passed, so the lock from the first event still holds. The foam goes on from 53
    // to 54 while the voice stays silent.
    dragBathStep(4, count, pony);
    EXPECT_EQ(count, 54);
    EXPECT_EQ(pony.events, (std::vector<std::string>{"shampoo voice"}));
    EXPECT_EQ(pony.locks, (std::vector<float>{kShampooLockSeconds}));
    // Passing exactly the lock's length leaves zero, which already counts as free.
    pony.pass(kShampooLockSeconds);
    dragBathStep(4, count, pony);
    EXPECT_EQ(pony.events.size(), 2u);
}

TEST(BathSteps, TheCombCleansOneSpotPerFreeLockAndBurstsAtTheSpotsFixedPlace) {
    StandInPony pony;
    pony.setAll(kManeDirt, 1.0f);
    pony.putAll(kManeDirt);
    int count = 100;
    dragBathStep(7, count, pony);
    EXPECT_EQ(count, 101);
    EXPECT_EQ(pony.events, (std::vector<std::string>{"comb 1"}));
    // All the mane dirt is under the dot, but the lock is taken. Unlike the foam, the comb then
    // cleans nothing at all.
    dragBathStep(7, count, pony);
    EXPECT_EQ(count, 101);
    pony.pass(kCombLockSeconds);
    dragBathStep(7, count, pony);
    pony.pass(kCombLockSeconds);
    // The third spot brings the count to 103, the end of step 7, so this event returns true.
    EXPECT_TRUE(dragBathStep(7, count, pony));
    EXPECT_EQ(count, 103);
    EXPECT_EQ(pony.events, (std::vector<std::string>{"comb 1", "comb 2", "comb 3"}));

    EXPECT_EQ(bathCombPlace(1), (BathPoint{310, 592}));
    EXPECT_EQ(bathCombPlace(2), (BathPoint{491, 546}));
    EXPECT_EQ(bathCombPlace(3), (BathPoint{677, 400}));
    // A spot number beyond the three places gives an empty point instead of reading outside them.
    EXPECT_EQ(bathCombPlace(4), (BathPoint{}));
}

TEST(BathSteps, TheSprayHitsOncePerLockOnlyOverItsAreaAndLeavingItStopsTheShine) {
    StandInPony pony;
    const BathBox area = bathSprayArea(pony.centre);
    // From the centre (500, 400) the spray area starts 50 to the right and 300 down, and the rub
    // area 200 to the right and 150 down.
    EXPECT_EQ(area, (BathBox{550, 100, 350, 300}));
    EXPECT_EQ(bathRubArea(pony.centre), (BathBox{700, 250, 350, 300}));
    int count = 103;

    // The dot ends at (540, 90), 10 short of the area's corner at (550, 100), so the spray misses
    // and the shine is stopped.
    pony.dot = {area.x - 20, area.y - 20, 10, 10};
    dragBathStep(8, count, pony);
    EXPECT_EQ(count, 103);
    EXPECT_EQ(pony.events, (std::vector<std::string>{"shine off"}));

    // Now the dot reaches (555, 105) and overlaps the corner by 5. Of the two events that follow,
    // only the first hits, because it takes the lock.
    pony.dot = {area.x - 5, area.y - 5, 10, 10};
    dragBathStep(8, count, pony);
    dragBathStep(8, count, pony);
    EXPECT_EQ(count, 104);
    EXPECT_EQ(pony.events, (std::vector<std::string>{"shine off", "shine on"}));

    // Starts at 1 for the hit already counted above. Six more bring the count from 104 to 110, and
    // the limit of 20 keeps a failing step from looping forever.
    int hits = 1;
    bool done = false;
    while (!done && hits < 20) {
        pony.pass(kSprayLockSeconds);
        done = dragBathStep(8, count, pony);
        ++hits;
    }
    EXPECT_EQ(count, kBathFinalCount);
    EXPECT_EQ(hits, kBathSprayHits);
}

TEST(BathSteps, ASpotThePonyLacksNeverCountsSoItsStepCannotEnd) {
    StandInPony pony;
    pony.everythingUnderDot = true;
    // This is one of the 16 soap foam slots. The other 15 can be done, so the count stops one
    // short of the step's end.
    pony.alpha.erase("Shop_9");
    int count = 0;
    EXPECT_EQ(dragUntilDone(1, count, pony), -1);
    EXPECT_EQ(count, 15);
}

TEST(BathSteps, AnEventThatEndsAStepSaysSoOnlyOnce) {
    StandInPony pony;
    pony.everythingUnderDot = true;
    int count = 16;
    EXPECT_TRUE(dragBathStep(2, count, pony));
    // The count still stands at the step's end, but this event changed no spot. Returning true
    // again would let a caller finish the same step twice.
    EXPECT_FALSE(dragBathStep(2, count, pony));
    EXPECT_EQ(count, 34);
    // Step numbers outside 1 to 8 are ignored and leave the count as it was.
    EXPECT_FALSE(dragBathStep(9, count, pony));
    EXPECT_FALSE(dragBathStep(0, count, pony));
    EXPECT_EQ(count, 34);
}

TEST(BathSteps, TheTowelsTurnThePageAndTheSecondTakesThePonyOutOfTheTub) {
    for (int step = 1; step <= kBathToolCount; ++step) {
        SCOPED_TRACE(step);
        const BathStepFollowUp expected = step == 3   ? BathStepFollowUp::ShowPage1
                                          : step == 6 ? BathStepFollowUp::LeaveTubShowPage2
                                                      : BathStepFollowUp::None;
        EXPECT_EQ(bathStepFollowUp(step), expected);
    }
}

}  // namespace
