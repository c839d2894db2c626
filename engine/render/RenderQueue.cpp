/*
 * Collects draw commands as small records that point by index into shared arrays of runs,
 * callbacks and groups, while vertices and indices go into two growing buffers. New commands land
 * in the list of the innermost open group, or in list 0 when none is open, so openGroup() and
 * closeGroup() decide where later calls go. Quads are merged into the preceding run where possible
 * to save commands. clear() resets the counters but keeps the buffers, and makes indices handed
 * out earlier meaningless.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace eng {

// List 0 has to exist from the start, since currentList() and isEmpty() use it without a check.
RenderQueue::RenderQueue() : m_lists(1) {}

std::vector<RenderQueue::Command>& RenderQueue::currentList() {
    return m_open.empty() ? m_lists[0] : m_lists[m_groups[m_open.back()].list];
}

bool RenderQueue::addTriangles(const DrawState& state, float globalZOrder, const Vertex* vertices, size_t vertexCount,
                               const uint16_t* indices, size_t indexCount, const Mat4* projection) {
    // Indices are 16 bits wide and count from the run's first vertex, so they reach 65536
    // vertices, 0 to 65535.
    if (vertexCount > kMaxVerticesPerRun) {
        return false;
    }
    if (vertexCount == 0 || indexCount == 0) {
        return true;
    }
    // The start positions must be read before growVertices() and growIndices() advance the
    // counters.
    TriangleRun run{state,
                    std::nullopt,
                    static_cast<uint32_t>(m_vertexCount),
                    static_cast<uint32_t>(vertexCount),
                    static_cast<uint32_t>(m_indexCount),
                    static_cast<uint32_t>(indexCount)};
    if (projection != nullptr) {
        run.projection = *projection;
    }
    std::copy_n(vertices, vertexCount, growVertices(vertexCount));
    std::copy_n(indices, indexCount, growIndices(indexCount));
    currentList().push_back({CommandKind::Triangles, globalZOrder, static_cast<uint32_t>(m_runs.size())});
    m_runs.push_back(run);
    return true;
}

void RenderQueue::addQuads(const DrawState& state, float globalZOrder, const Quad* quads, size_t count) {
    while (count > 0) {
        TriangleRun* run = lastRunTaking(state, globalZOrder);
        if (run == nullptr || run->vertexCount + 4 > kMaxVerticesPerRun) {
            currentList().push_back({CommandKind::Triangles, globalZOrder, static_cast<uint32_t>(m_runs.size())});
            m_runs.push_back(
                {state, std::nullopt, static_cast<uint32_t>(m_vertexCount), 0, static_cast<uint32_t>(m_indexCount), 0});
            run = &m_runs.back();
        }
        // The check above leaves room for at least one quad, so the loop always advances. 20000
        // quads with no run to join are split into 16384 and 3616.
        const size_t take = std::min(count, (kMaxVerticesPerRun - run->vertexCount) / 4);
        Vertex* vertices = growVertices(take * 4);
        uint16_t* indices = growIndices(take * 6);
        // Indices of the new quads continue after the vertices the run already has.
        uint32_t base = run->vertexCount;
        for (size_t i = 0; i < take; ++i) {
            writeQuad(quads[i], base, vertices, indices);
            vertices += 4;
            indices += 6;
            base += 4;
        }
        run->vertexCount += static_cast<uint32_t>(take * 4);
        run->indexCount += static_cast<uint32_t>(take * 6);
        quads += take;
        count -= take;
    }
}

RenderQueue::TriangleRun* RenderQueue::lastRunTaking(const DrawState& state, float globalZOrder) {
    const std::vector<Command>& list = currentList();
    if (list.empty() || list.back().kind != CommandKind::Triangles || list.back().globalZOrder != globalZOrder) {
        return nullptr;
    }
    TriangleRun& run = m_runs[list.back().index];
    // A run is one unbroken range, so it can only be extended while it ends both buffers. After a
    // group closes, the last run of the outer list may be followed by vertices of the group's own
    // list.
    const bool atTheEnd = run.firstVertex + run.vertexCount == m_vertexCount &&
                          run.firstIndex + run.indexCount == m_indexCount;
    return atTheEnd && !run.projection && !run.dimmer && run.state == state ? &run : nullptr;
}

void RenderQueue::addDimmer(const DrawState& state, float globalZOrder, const Quad& quad) {
    const auto firstVertex = static_cast<uint32_t>(m_vertexCount);
    currentList().push_back({CommandKind::Triangles, globalZOrder, static_cast<uint32_t>(m_runs.size())});
    m_runs.push_back({state, std::nullopt, firstVertex, 4, static_cast<uint32_t>(m_indexCount), 6, true});
    m_hasDimmer = true;
    writeQuad(quad, 0, growVertices(4), growIndices(6));
}

void RenderQueue::writeQuad(const Quad& quad, uint32_t base, Vertex* vertices, uint16_t* indices) {
    vertices[0] = quad.topLeft;
    vertices[1] = quad.bottomLeft;
    vertices[2] = quad.topRight;
    vertices[3] = quad.bottomRight;
    // With a base of 4 the indices are 4, 5, 6 and 6, 5, 7.
    for (uint16_t corner : {0, 1, 2, 2, 1, 3}) {
        *indices++ = static_cast<uint16_t>(base + corner);
    }
}

// The vector's size is the room available and m_vertexCount the part in use. Growing at least
// doubles it: 98 used of 100 plus 4 more gives 200. The returned pointer holds only until the next
// growth, which may move the storage.
Vertex* RenderQueue::growVertices(size_t count) {
    if (m_vertexCount + count > m_vertices.size()) {
        m_vertices.resize(std::max(m_vertexCount + count, 2 * m_vertices.size()));
    }
    Vertex* added = m_vertices.data() + m_vertexCount;
    m_vertexCount += count;
    return added;
}

uint16_t* RenderQueue::growIndices(size_t count) {
    if (m_indexCount + count > m_indices.size()) {
        m_indices.resize(std::max(m_indexCount + count, 2 * m_indices.size()));
    }
    uint16_t* added = m_indices.data() + m_indexCount;
    m_indexCount += count;
    return added;
}

void RenderQueue::addCallback(float globalZOrder, std::function<void()> callback) {
    currentList().push_back({CommandKind::Callback, globalZOrder, static_cast<uint32_t>(m_callbacks.size())});
    m_callbacks.push_back(std::move(callback));
}

void RenderQueue::openGroup(const Group& group, float globalZOrder) {
    const auto index = static_cast<uint32_t>(m_groups.size());
    // Must come before m_open changes, so that the group takes its place in the list around it and
    // not in its own.
    currentList().push_back({CommandKind::Group, globalZOrder, index});
    // Lists left from earlier renders are used again, and a new one is made only when they run
    // out.
    if (m_listsInUse == m_lists.size()) {
        m_lists.emplace_back();
    }
    m_groups.push_back(group);
    m_groups.back().list = static_cast<uint32_t>(m_listsInUse++);
    m_open.push_back(index);
}

bool RenderQueue::closeGroup(GroupKind kind) {
    if (m_open.empty() || m_groups[m_open.back()].kind != kind) {
        return false;
    }
    // Only the nesting ends here; the group and its list stay for drawing.
    m_open.pop_back();
    return true;
}

bool RenderQueue::hasOpenGroup(GroupKind kind) const {
    for (uint32_t index : m_open) {
        if (m_groups[index].kind == kind) return true;
    }
    return false;
}

bool RenderQueue::isEmpty() const {
    // Looking at the top level is enough, because anything inside a group implies a group command
    // there.
    return m_lists[0].empty();
}

void RenderQueue::clear() {
    // Emptying each list in place, instead of the outer vector, keeps the memory of the inner
    // ones.
    for (size_t i = 0; i < m_listsInUse; ++i) {
        m_lists[i].clear();
    }
    m_listsInUse = 1;
    m_open.clear();
    m_runs.clear();
    m_vertexCount = 0;
    m_indexCount = 0;
    m_callbacks.clear();
    m_groups.clear();
    m_hasDimmer = false;
}

}  // namespace eng
