/*
 * Turns each drag of the held bath tool into changes of the pony's spots and a running count that
 * tells when the step is over. dragBathStep picks the rule by the step's tool kind; the rule asks
 * the host what lies under the tool, shows or hides spots, and raises bathCount. The caller owns
 * that count and carries it from step to step, since the end counts in the table are totals, not
 * per-step figures. finishBathStep then puts the spots into the state the following steps rely on,
 * and bathStepFollowUp names what the scene does next. No state is kept here; the spots and the
 * lock belong to the host.
 */
#include "game/care/BathSteps.h"

#include <array>
#include <cstddef>

namespace {

// Row n - 1 is step n, and the last figure is the bathCount at which it ends. Step 2 runs from 16
// to 34, so it needs 18 counts; changing one step's share means shifting the end of every later
// step.
constexpr std::array<BathStep, kBathToolCount> kSteps = {{
    {BathToolKind::Soap, kSoapFoam.variants, 16},
    {BathToolKind::Shower, kWaterDrops.variants, 34},
    {BathToolKind::Towel, kWaterDrops.variants, 52},
    {BathToolKind::Shampoo, kShampooFoam.variants, 64},
    {BathToolKind::Shower, kWaterDrops.variants, 82},
    {BathToolKind::Towel, kWaterDrops.variants, 100},
    {BathToolKind::Comb, kManeDirt.variants, 103},
    {BathToolKind::Spray, kBathSprayHits, kBathFinalCount},
}};

constexpr int kFirstShower = 2;

constexpr std::array<BathPoint, 3> kCombPlaces = {{{310.0f, 592.0f}, {491.0f, 546.0f}, {677.0f, 400.0f}}};

// The first spot of the family under the dot that is not yet shown is shown: one per event.
bool showOne(const Slot_Family& family, BathStepHost& host) {
    // Spots count from 1, and the lowest-numbered match wins. False means nothing new was covered,
    // so the callers leave the count alone.
    for (int i = 1; i <= family.variants; ++i) {
        if (host.isSpotUnderDot(family, i) && !host.isSpotShown(family, i)) {
            host.setSpotShown(family, i, true);
            return true;
        }
    }
    return false;
}

void soap(int& bathCount, BathStepHost& host) {
    if (showOne(kSoapFoam, host)) {
        ++bathCount;
    }
}

// The water washes the foam (first shower) or the shampoo (second) off where it lands, without counting it, and the
// first shower brings the dirt in the mane to light; each drop it leaves counts.
void shower(int step, int& bathCount, BathStepHost& host) {
    const bool first = step == kFirstShower;
    // One loop serves all the families; the `i <= variants` tests keep the index inside the
    // shorter ones. Unlike soap, one event may leave several drops and count each of them.
    for (int i = 1; i <= kWaterDrops.variants; ++i) {
        // Testing for "not hidden" rather than "shown" also catches foam that is only partly
        // faded, which is neither.
        if (first && i <= kSoapFoam.variants && host.isSpotUnderDot(kSoapFoam, i) && !host.isSpotHidden(kSoapFoam, i)) {
            host.setSpotShown(kSoapFoam, i, false);
        }
        if (first && i <= kManeDirt.variants && host.isSpotUnderDot(kManeDirt, i) && !host.isSpotShown(kManeDirt, i)) {
            host.setSpotShown(kManeDirt, i, true);
        }
        if (!first && i <= kShampooFoam.variants && host.isSpotUnderDot(kShampooFoam, i) &&
            !host.isSpotHidden(kShampooFoam, i)) {
            host.setSpotShown(kShampooFoam, i, false);
        }
        if (host.isSpotUnderDot(kWaterDrops, i) && !host.isSpotShown(kWaterDrops, i)) {
            host.setSpotShown(kWaterDrops, i, true);
            ++bathCount;
        }
    }
}

// The rub sound and the falling drops share the lock, so a rub that has just sounded holds the drops' burst back.
void towel(int step, int& bathCount, BathStepHost& host) {
    if (host.dotOverlaps(bathRubArea(host.ponyCentre())) && host.isBathLockFree()) {
        host.takeBathLock(kRubLockSeconds);
        host.playRubSound();
    }
    for (int i = 1; i <= kWaterDrops.variants; ++i) {
        if (!host.isSpotUnderDot(kWaterDrops, i) || host.isSpotHidden(kWaterDrops, i)) {
            continue;
        }
        // The lock limits only the burst. Further drops wiped in the same event find it taken, yet
        // are still hidden and counted.
        if (host.isBathLockFree()) {
            host.restartTowelBurst(step);
            host.takeBathLock(kTowelBurstLockSeconds);
        }
        host.setSpotShown(kWaterDrops, i, false);
        ++bathCount;
    }
}

void shampoo(int& bathCount, BathStepHost& host) {
    if (!showOne(kShampooFoam, host)) {
        return;
    }
    // A taken lock silences the voice only; the new foam spot counts either way.
    if (host.isBathLockFree()) {
        host.takeBathLock(kShampooLockSeconds);
        host.playShampooVoice();
    }
    ++bathCount;
}

void comb(int& bathCount, BathStepHost& host) {
    for (int i = 1; i <= kManeDirt.variants; ++i) {
        // Here the lock gates the progress itself: with two dirt spots under the comb, the first
        // takes the lock and the second has to wait for a later event after it frees.
        if (host.isSpotUnderDot(kManeDirt, i) && !host.isSpotHidden(kManeDirt, i) && host.isBathLockFree()) {
            host.takeBathLock(kCombLockSeconds);
            host.combBurst(i);
            host.setSpotShown(kManeDirt, i, false);
            ++bathCount;
        }
    }
}

// No spots are involved: holding the spray over its area earns one count each time the lock is
// free again, so kSprayLockSeconds sets the pace. Leaving the area stops the shine even while the
// lock is taken.
void spray(int& bathCount, BathStepHost& host) {
    if (!host.dotOverlaps(bathSprayArea(host.ponyCentre()))) {
        host.stopShine();
        return;
    }
    if (!host.isBathLockFree()) {
        return;
    }
    host.takeBathLock(kSprayLockSeconds);
    host.restartShine();
    ++bathCount;
}

void setAll(const Slot_Family& family, bool shown, BathStepHost& host) {
    for (int i = 1; i <= family.variants; ++i) {
        host.setSpotShown(family, i, shown);
    }
}

void hideCoatDirt(int first, int last, BathStepHost& host) {
    for (int i = first; i <= last; ++i) {
        host.setSpotShown(kCoatDirt, i, false);
    }
}

}  // namespace

// A number that is no bath step gets the row of step 1, so the table is never read out of range.
const BathStep& bathStep(int step) {
    return kSteps[static_cast<size_t>(isBathTool(step) ? step - 1 : 0)];
}

// The box lies to the right of the centre and is halved by its height: a centre of (300, 400)
// gives x 500..850 and y 250..550.
BathBox bathRubArea(BathPoint ponyCentre) {
    return {ponyCentre.x + 200.0f, ponyCentre.y - 150.0f, 350.0f, 300.0f};
}

// This box hangs below the centre: (300, 400) gives x 350..700 and y 100..400.
BathBox bathSprayArea(BathPoint ponyCentre) {
    return {ponyCentre.x + 50.0f, ponyCentre.y - 300.0f, 350.0f, 300.0f};
}

BathPoint bathCombPlace(int spot) {
    if (spot < 1 || spot > static_cast<int>(kCombPlaces.size())) {
        return {};
    }
    return kCombPlaces[static_cast<size_t>(spot - 1)];
}

// True comes only from the event that carries the count across the step's end: in step 1, going
// from 15 to 16 returns true, and a later drag starting at 16 returns false. The caller can
// therefore finish the step on true without doing it twice.
bool dragBathStep(int step, int& bathCount, BathStepHost& host) {
    if (!isBathTool(step)) {
        return false;
    }
    const int before = bathCount;
    switch (bathStep(step).kind) {
        case BathToolKind::Soap:
            soap(bathCount, host);
            break;
        case BathToolKind::Shower:
            shower(step, bathCount, host);
            break;
        case BathToolKind::Towel:
            towel(step, bathCount, host);
            break;
        case BathToolKind::Shampoo:
            shampoo(bathCount, host);
            break;
        case BathToolKind::Comb:
            comb(bathCount, host);
            break;
        case BathToolKind::Spray:
            spray(bathCount, host);
            break;
    }
    const int end = bathStep(step).endCount;
    return before < end && bathCount >= end;
}

// Spots the tool missed are settled here. After step 2 all the mane dirt must be showing, because
// comb() skips hidden spots and could not count them; foam left over from steps 2 and 5 is cleared
// the same way.
void finishBathStep(int step, BathStepHost& host) {
    switch (step) {
        case 1:
            hideCoatDirt(3, 6, host);
            break;
        case 2:
            setAll(kSoapFoam, false, host);
            setAll(kManeDirt, true, host);
            break;
        case 4:
            hideCoatDirt(1, 2, host);
            break;
        case 5:
            setAll(kShampooFoam, false, host);
            break;
        default:
            break;
    }
}

BathStepFollowUp bathStepFollowUp(int step) {
    switch (step) {
        case 3:
            return BathStepFollowUp::ShowPage1;
        case 6:
            return BathStepFollowUp::LeaveTubShowPage2;
        default:
            return BathStepFollowUp::None;
    }
}
