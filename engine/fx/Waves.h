#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/Types.h"

namespace eng {

class GridNode;

// Rolls a GridNode's mesh in sine waves: `waves` full periods over the duration, `amplitude` points at the most.
// Horizontal waves run along x and lift the mesh up and down; vertical waves run along y and push it sideways.
// A whole number of waves ends where it began, so RepeatForever rolls on without a jump.
// Run it on a GridNode; on any other node it does nothing.
class Waves final : public ActionInterval {
public:
    // `gridSize`: cells across and up (whole numbers, at least 1 each).
    static Waves* create(float durationSeconds, const Size& gridSize, unsigned waves, float amplitude, bool horizontal,
                         bool vertical);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    bool init(float durationSeconds, const Size& gridSize, unsigned waves, float amplitude, bool horizontal,
              bool vertical);

private:
    GridNode* m_grid = nullptr;
    int m_columns = 1;
    int m_rows = 1;
    unsigned m_waves = 0;
    float m_amplitude = 0.0f;
    bool m_horizontal = false;
    bool m_vertical = false;
};

}  // namespace eng
