#pragma once

#include "game/app/Slot_Family.h"
#include "game/care/BathTools.h"

// A box of the bath scene: lower-left corner and size, points.
struct BathBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const BathBox&, const BathBox&) = default;
};

// What the bath's step rules act on: the pony's spots under the held tool, the bath lock that spaces out bursts and
// sounds, and the effects a step sets off. The bath scene is the one real host; tests use a stand-in.
class BathStepHost {
public:
    virtual ~BathStepHost() = default;

    // Spot `index` of a family is the pony's slot of that variant. Shown means its colour alpha is exactly 1, hidden
    // exactly 0. A spot the pony lacks is neither, and is never under the dot.
    virtual bool isSpotShown(const Slot_Family& family, int index) const = 0;
    virtual bool isSpotHidden(const Slot_Family& family, int index) const = 0;
    virtual bool isSpotUnderDot(const Slot_Family& family, int index) = 0;
    virtual void setSpotShown(const Slot_Family& family, int index, bool shown) = 0;

    // Bath_Lock: free, or taken for some seconds.
    virtual bool isBathLockFree() const = 0;
    virtual void takeBathLock(float seconds) = 0;

    // Whether the tool's working area overlaps the box, and the centre of the pony's box in its parent's space.
    virtual bool dotOverlaps(const BathBox& area) const = 0;
    virtual BathPoint ponyCentre() const = 0;

    // "towelRUB.mp3" once.
    virtual void playRubSound() = 0;
    // The drops falling from the towel of step 3 or 6.
    virtual void restartTowelBurst(int step) = 0;
    // "shampoo.mp3" once.
    virtual void playShampooVoice() = 0;
    // The comb's burst at the fixed place of mane-dirt spot 1..3, with "brush_comb.mp3".
    virtual void combBurst(int spot) = 0;
    // The spray's shine where it hits the pony.
    virtual void restartShine() = 0;
    virtual void stopShine() = 0;
};
