/*
 * Derives small acting zones from the bounding boxes of tools and containers, and tests boxes for
 * overlap. Each zone is worked out from the box passed in, so a moving tool needs its current box
 * every time. The spray and the fork sweep compare coordinates directly instead.
 */
#include "game/care/StableCleanZones.h"

bool stableBoxesOverlap(const StableBox& a, const StableBox& b) {
    return a.minX() <= b.maxX() && b.minX() <= a.maxX() && a.minY() <= b.maxY() && b.minY() <= a.maxY();
}

StableBox garbageDropZone(const StableBox& dustbin) {
    return {dustbin.minX(), dustbin.maxY() - 25.0f, 70.0f, 50.0f};
}

StableBox hayDropZone(const StableBox& trolley) {
    return {trolley.minX(), trolley.maxY(), 70.0f, 25.0f};
}

bool sprayReachesSpider(const StableBox& spray, const StableBox& spider) {
    const float bandLeft = spray.minX() - 50.0f;
    const float bandRight = spray.minX();
    const float bandBottom = spray.maxY();
    const float bandTop = spray.maxY() + 5.0f;
    // With the spray's left edge at 300, the spider must span 250 to 300 in x, while in y touching
    // the band is enough.
    return spider.minX() <= bandLeft && spider.maxX() >= bandRight && spider.minY() <= bandTop &&
           spider.maxY() >= bandBottom;
}

StableBox webDusterZone(const StableBox& duster) {
    return {duster.minX(), duster.midY() + 25.0f, 10.0f, 10.0f};
}

StableBox dustCleanerZone(const StableBox& cleaner) {
    return {cleaner.minX(), cleaner.midY(), 10.0f, 10.0f};
}

StableBox brushZone(const StableBox& brush) {
    return {brush.minX() + 10.0f, brush.minY(), 10.0f, 10.0f};
}

StableBox broomZone(const StableBox& broom) {
    return {broom.minX(), broom.minY(), 25.0f, 50.0f};
}

StableBox netZone(const StableBox& net) {
    return {net.minX() - 25.0f, net.midY() + 25.0f, 25.0f, 25.0f};
}

StableBox broomTarget(const StableBox& dirt) {
    // The spot is not centred: it reaches 50 left of the middle but only 30 right.
    return {dirt.midX() - 50.0f, dirt.midY() - 25.0f, 80.0f, 50.0f};
}

StableBox forkLoadZone(const StableBox& fork) {
    return {fork.midX(), fork.minY(), 25.0f, 25.0f};
}

StableBox forkFrontZone(const StableBox& fork) {
    return {fork.maxX(), fork.minY(), 15.0f, 15.0f};
}

ForkSweep forkSweepMove(float touchX, float grabX, float forkX) {
    // Grabbed at 400, a finger at 390 does nothing and one at 389 steps; a fork at exactly 120
    // still steps.
    if (touchX - grabX < kForkSweepStart && forkX >= kForkSweepEndX) {
        return ForkSweep::Step;
    }
    if (forkX < kForkSweepEndX) {
        return ForkSweep::End;
    }
    return ForkSweep::Nothing;
}
