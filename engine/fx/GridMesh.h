#pragma once

#include "engine/core/Types.h"

#include <cstdint>
#include <vector>

namespace eng {

// A grid of (columns + 1) x (rows + 1) vertices laid over a rectangle: the mesh a grid effect bends. Vertices are
// points in the space of the rectangle's owner; column 0 is the left edge, row 0 the bottom edge.
class GridMesh final {
public:
    // At least one column and one row.
    GridMesh(int columns, int rows, const Rect& area);

    int getColumns() const { return m_columns; }
    int getRows() const { return m_rows; }
    const Rect& getArea() const { return m_area; }

    Vec2 getOriginalVertex(int column, int row) const { return m_original[index(column, row)]; }
    Vec2 getVertex(int column, int row) const { return m_vertices[index(column, row)]; }
    void setVertex(int column, int row, const Vec2& point) { m_vertices[index(column, row)] = point; }
    // Every vertex back where it started.
    void restore() { m_vertices = m_original; }

    // Row by row from the bottom, left to right.
    const std::vector<Vec2>& getVertices() const { return m_vertices; }
    const std::vector<Vec2>& getOriginalVertices() const { return m_original; }
    // Where each vertex samples the picture of the area: 0..1, u to the right, v upwards.
    const std::vector<Vec2>& getTextureCoordinates() const { return m_texCoords; }
    // Two triangles per cell.
    const std::vector<std::uint16_t>& getIndices() const { return m_indices; }

private:
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns + 1) +
               static_cast<std::size_t>(column);
    }

    int m_columns;
    int m_rows;
    Rect m_area;
    std::vector<Vec2> m_original;
    std::vector<Vec2> m_vertices;
    std::vector<Vec2> m_texCoords;
    std::vector<std::uint16_t> m_indices;
};

}  // namespace eng
