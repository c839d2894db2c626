/*
 * Ripples the mesh of a grid node for the length of an interval action. Starting sizes the mesh,
 * and each update places every vertex afresh from its original position, so displacements do not
 * add up from frame to frame. On a target that is not a GridNode the action runs its time without
 * effect.
 */
#include "engine/fx/Waves.h"

#include "engine/fx/GridNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// How fast the phase turns along the mesh: one radian per 100 points, so neighbouring cells rise in turn.
constexpr float kPhasePerPoint = 0.01f;

}  // namespace

Waves* Waves::create(float durationSeconds, const Size& gridSize, unsigned waves, float amplitude, bool horizontal,
                     bool vertical) {
    return eng::create<Waves>(durationSeconds, gridSize, waves, amplitude, horizontal, vertical);
}

bool Waves::init(float durationSeconds, const Size& gridSize, unsigned waves, float amplitude, bool horizontal,
                 bool vertical) {
    if (!ActionInterval::init(durationSeconds)) {
        return false;
    }
    // Rounded to whole cells, with at least one each way.
    m_columns = std::max(1, static_cast<int>(std::lround(gridSize.width)));
    m_rows = std::max(1, static_cast<int>(std::lround(gridSize.height)));
    m_waves = waves;
    m_amplitude = amplitude;
    m_horizontal = horizontal;
    m_vertical = vertical;
    return true;
}

void Waves::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_grid = dynamic_cast<GridNode*>(target);
    if (m_grid != nullptr) {
        m_grid->prepareGrid(m_columns, m_rows);
    }
}

void Waves::update(float t) {
    if (m_grid == nullptr || m_grid->getGrid() == nullptr) {
        return;
    }
    GridMesh& mesh = *m_grid->getGrid();
    // As t goes from 0 to 1 the phase makes m_waves full turns, so the mesh ends in the shape it
    // started with.
    const float phase = t * 2.0f * std::numbers::pi_v<float> * static_cast<float>(m_waves);
    // The bounds are inclusive because n cells have n + 1 lines of vertices.
    for (int row = 0; row <= mesh.getRows(); ++row) {
        for (int column = 0; column <= mesh.getColumns(); ++column) {
            const Vec2 original = mesh.getOriginalVertex(column, row);
            Vec2 moved = original;
            if (m_vertical) {
                // Each shift depends on the other axis, which bends the lines instead of
                // stretching them. At phase 0 a vertex at y = 100 moves by sin(1), about 0.84 of
                // the amplitude.
                moved.x += std::sin(phase + original.y * kPhasePerPoint) * m_amplitude;
            }
            if (m_horizontal) {
                moved.y += std::sin(phase + original.x * kPhasePerPoint) * m_amplitude;
            }
            mesh.setVertex(column, row, moved);
        }
    }
}

void Waves::stop() {
    // With the grid forgotten, a later update returns at once.
    m_grid = nullptr;
    ActionInterval::stop();
}

}  // namespace eng
