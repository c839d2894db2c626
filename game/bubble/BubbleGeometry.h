#pragma once

// A point in the bubble scene's layer units.
struct BubblePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// Where the board's cells are drawn, in layer units (the layer is as large as the window).
struct BubbleGeometry {
    float ballSize = 0.0f;   // ball diameter and column pitch
    float rowHeight = 0.0f;  // distance between row centres: ballSize * sin 60 degrees
    float gridLeftX = 0.0f;  // x of column 0's centre in an even row; the 10.5-ball board is centred
    float gridTopY = 0.0f;   // y of row 0's centre; moves during play

    // The board of a window `winWidth` x `winHeight` with the width factor fScaleX (window width / 650): balls of
    // 45 * fScaleX, row 0 at the top edge.
    static BubbleGeometry forWindow(float winWidth, float winHeight, float fScaleX);

    // Centre of the cell (row, column): odd rows sit half a ball to the right.
    BubblePoint getBallPosition(int row, int column) const;
    BubblePoint cellPosition(int cell) const;
    // y of the centre of `row`.
    float rowCenterY(int row) const;
};
