#pragma once

// The spin wheel's eight sectors: which one a stop angle lands on, what it pays and where the wheel snaps to.
// The wheel art ("SpinLadu.png") is drawn so that the sector under the pointer is the one this table pays.

struct SpinSector {
    int firstDifference;  // 0..359, both ends included
    int lastDifference;
    int coins;
    const char* label;
    float snapAngle;  // degrees clockwise
    const char* rangeLog;
    const char* coinsLog;
};

// (stop angle - 140) truncated, folded into 0..359.
int spinDifference(float spinAngle);

const SpinSector& spinSectorFor(int difference);
