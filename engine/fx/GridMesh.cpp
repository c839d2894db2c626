/*
 * Builds the flat grid once: vertices and texture coordinates row by row, then the triangle
 * indices, which stay fixed while the vertices move.
 */
#include "engine/fx/GridMesh.h"

#include <algorithm>

namespace eng {
namespace {

// 16-bit indices: 255 x 255 cells keep every vertex addressable.
constexpr int kMaxCells = 255;

}  // namespace

// Counts outside 1..255 are clamped, so the getters may return other counts than were asked for.
GridMesh::GridMesh(int columns, int rows, const Rect& area)
    : m_columns(std::clamp(columns, 1, kMaxCells)), m_rows(std::clamp(rows, 1, kMaxCells)), m_area(area) {
    for (int row = 0; row <= m_rows; ++row) {
        for (int column = 0; column <= m_columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(m_columns);
            const float v = static_cast<float>(row) / static_cast<float>(m_rows);
            m_texCoords.push_back({u, v});
            m_original.push_back({area.origin.x + u * area.size.width, area.origin.y + v * area.size.height});
        }
    }
    m_vertices = m_original;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            // The casts lose nothing: at most 256 x 256 vertices end at index 65535.
            const auto bottomLeft = static_cast<std::uint16_t>(index(column, row));
            const auto bottomRight = static_cast<std::uint16_t>(index(column + 1, row));
            const auto topLeft = static_cast<std::uint16_t>(index(column, row + 1));
            const auto topRight = static_cast<std::uint16_t>(index(column + 1, row + 1));
            // The triangles share the diagonal from bottomRight to topLeft. With 2 columns, cell
            // (0, 0) gives 0, 1, 3 and 3, 1, 4.
            m_indices.insert(m_indices.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
        }
    }
}

}  // namespace eng
