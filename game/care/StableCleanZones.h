#pragma once

// Where the stable's tools and containers act: the drop zones of the dustbin and the trolley, each tool's small
// working zone beside its box, the spray's band and the fork shovel's sweep. Boxes are bounding boxes in the
// scene layer's space (points, y up); sizes and offsets are the tuned values the stable's art is drawn for.

struct StableBox {
    float x = 0.0f;  // lower-left corner
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float minX() const { return x; }
    float maxX() const { return x + width; }
    float midX() const { return x + width / 2.0f; }
    float minY() const { return y; }
    float maxY() const { return y + height; }
    float midY() const { return y + height / 2.0f; }
};

// Overlap with touching edges counted as overlap: a piece whose box just touches a drop zone goes in.
bool stableBoxesOverlap(const StableBox& a, const StableBox& b);

// 70 x 50 over the dustbin's opening: from its left edge, 25 below its top.
StableBox garbageDropZone(const StableBox& dustbin);
// 70 x 25 on top of the trolley's left end; the dirty hay and the hay bundle go in there.
StableBox hayDropZone(const StableBox& trolley);

// The spray reaches a spider when the spider's box covers the whole 50 x 5 band whose right end is the spray's
// top-left corner and overlaps it vertically: the corner has to be at least 50 inside the spider's left edge.
bool sprayReachesSpider(const StableBox& spray, const StableBox& spider);

// The small zones each tool cleans with, from the tool's box.
StableBox webDusterZone(const StableBox& duster);     // 10 x 10 at the left edge, 25 above the middle
StableBox dustCleanerZone(const StableBox& cleaner);  // 10 x 10 at the left edge, at the middle
StableBox brushZone(const StableBox& brush);          // 10 x 10 on the bottom edge, 10 in from the left
StableBox broomZone(const StableBox& broom);          // 25 x 50 at the bottom-left corner
StableBox netZone(const StableBox& net);              // 25 x 25 just left of the box, 25 above the middle
// The broom sweeps a dirt patch through an 80 x 50 spot about its middle, whatever the patch's size.
StableBox broomTarget(const StableBox& dirt);
// The fork shovel loads with a 25 x 25 zone on its bottom edge from its middle, and gathers with a 15 x 15 zone
// past its right edge at the bottom.
StableBox forkLoadZone(const StableBox& fork);
StableBox forkFrontZone(const StableBox& fork);

// A loaded fork shovel on a moved event.
enum class ForkSweep {
    Step,     // it follows the finger left
    End,      // the sweep is over
    Nothing,  // the finger is not yet 10 left of where it took the fork
};
// touchX: the finger; grabX: the fork's x when it was taken; forkX: its x now (its top-left corner).
ForkSweep forkSweepMove(float touchX, float grabX, float forkX);

inline constexpr float kForkSweepStart = -10.0f;  // points left of the grab point before the sweep moves
inline constexpr float kForkSweepEndX = 120.0f;   // the sweep is over once the fork's x is below this
inline constexpr float kForkCreep = 0.5f;         // the fork creeps up this much per sweep step
inline constexpr float kBundleCreep = 0.2f;       // and the bundle this much
inline constexpr float kBundleLead = 100.0f;      // the bundle rides this far right of the finger
