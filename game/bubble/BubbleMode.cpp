/*
 * Holds the two rule sets the bubble scene plays by, one constant BubbleMode for the map levels
 * and one for the challenge. Callers get them by reference through the two functions at the end,
 * so both games share one code path and differ just in these values. The descent steps are
 * functions instead of numbers because they depend on the level and on scale globals read at each
 * call.
 */
#include "game/bubble/BubbleMode.h"

#include "game/app/Globals.h"

namespace {

// Level bands of the descent step, in fScaleX units.
float levelDescentStep(int level) {
    // The first matching band wins, so the limits must stay in ascending order: level 20 gives
    // 0.4, level 21 gives 0.6, and levels above 120 give 1.1.
    if (level <= 20) return 0.4f * fScaleX;
    if (level <= 40) return 0.6f * fScaleX;
    if (level <= 60) return 0.7f * fScaleX;
    if (level <= 80) return 0.9f * fScaleX;
    if (level <= 100) return 1.0f * fScaleX;
    if (level <= 120) return 1.05f * fScaleX;
    return 1.1f * fScaleX;
}

float challengeDescentStep(int) {
    return 0.4f * fScaleY;
}

// Designated initialisers must follow the declaration order in BubbleMode, so a new field goes at
// the same place here and there. The two globals are stored by address, so a panel assigned later
// is still reached.
const BubbleMode kLevelMode{
    .playsMapLevel = true,
    .shotLimit = 0,
    .hasCats = true,
    .refillsBoard = false,
    .countsDailyMissions = true,
    .descentStep = levelDescentStep,
    .bandAboveScreen = 200.0f,
    .backgroundOnDesignCentre = true,
    .emptyItemsDisabled = false,
    .showsLightningLine = true,
    .removerHitBurst = false,
    .shopDimmedOnLoss = true,
    .readyBallRise = 50.0f,
    .reloadSeconds = 0.1f,
    .panelGlobal = &BS_Setting,
    .shopGlobal = &Power_Popup,
    .hideBanner = true,
    .readyDelay = 0.0f,
    .readyOvershootBalls = 1,
    .scoreBarX = 443.0f,
    .scoreBarFactor = 0.55f,
    .starFactor = 0.8f,
    .shopButtonDesign = {492.0f, 858.0f},
    .powerButtonDesign = {545.0f, 858.0f},
    .celebrationDelay = 0.5f,
    .celebrationPopInterval = 0.03f,
    .firstShowerBalls = 6,
    .shower = BubbleMode::Shower::Thrown,
};

const BubbleMode kChallengeMode{
    .playsMapLevel = false,
    .shotLimit = 100,
    .hasCats = false,
    .refillsBoard = true,
    .countsDailyMissions = false,
    .descentStep = challengeDescentStep,
    .bandAboveScreen = 0.0f,
    .backgroundOnDesignCentre = false,
    .emptyItemsDisabled = true,
    .showsLightningLine = false,
    .removerHitBurst = true,
    .shopDimmedOnLoss = false,
    .readyBallRise = 0.0f,
    .reloadSeconds = 0.15f,
    .panelGlobal = &BSM_Setting,
    .shopGlobal = &Power_Popup_Mini,
    .hideBanner = false,
    .readyDelay = 1.0f,
    .readyOvershootBalls = 3,
    .scoreBarX = 450.0f,
    .scoreBarFactor = 0.5f,
    .starFactor = 0.7f,
    .shopButtonDesign = {520.0f, 858.0f},
    .powerButtonDesign = {575.0f, 858.0f},
    .celebrationDelay = 1.5f,
    .celebrationPopInterval = 0.04f,
    .firstShowerBalls = 3,
    .shower = BubbleMode::Shower::Arcs,
};

}  // namespace

const BubbleMode& bubbleLevelMode() {
    return kLevelMode;
}

const BubbleMode& bubbleChallengeMode() {
    return kChallengeMode;
}
