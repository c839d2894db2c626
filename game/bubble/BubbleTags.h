#pragma once

// The tags and counts the bubble scene and its parts share: sprite tags are those of direct children of the layer.
struct BubbleTags {
    static constexpr int kBallTagBase = 1000;  // + cell
    static constexpr int kShotTag = 2000;      // the ball in flight
    static constexpr int kCurrentBallTag = 2001;
    static constexpr int kNextBallTag = 2002;
    static constexpr int kBossAlarmTag = 2006;
    static constexpr int kHammerCursorTag = 2007;
    static constexpr int kBrushCursorTag = 2008;
    static constexpr int kRemoverCursorTag = 2009;
    static constexpr int kFallingCatTagBase = 2100;  // + cat slot
    static constexpr int kCellMarkTagFirst = 2200;   // item marks 2200..2299 sink with the board
    static constexpr int kCellMarkTagLast = 2299;
    static constexpr int kSuccessBallTagBase = 2500;
    static constexpr int kAimDotTagBase = 3000;  // + dot 0..49
    static constexpr int kAimDotTagLast = 3199;
    static constexpr int kAimDots = 50;
    // Menu tags of the item buttons are item + 1; the pause button's is 8.
    static constexpr int kPauseTag = 8;
    static constexpr int kItemCount = 7;
    static constexpr int kCatSlots = 13;
    static constexpr int kScoreCap = 9999999;
    static constexpr int kCoinCap = 99999;
    // The item icons stand above their pads (z 9), or under them while the item has no count.
    static constexpr int kIconZ = 10;
    static constexpr int kSleepingIconZ = 8;
};
