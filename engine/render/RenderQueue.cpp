#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace eng {

namespace {

constexpr size_t kMaxQuadsPerRun = RenderQueue::kMaxVerticesPerRun / 4;

}  // namespace

RenderQueue::RenderQueue() : m_lists(1) {}

std::vector<RenderQueue::Command>& RenderQueue::currentList() {
    return m_open.empty() ? m_lists[0] : m_lists[m_groups[m_open.back()].list];
}

bool RenderQueue::addTriangles(const DrawState& state, float globalZOrder, const Vertex* vertices,
                               size_t vertexCount, const uint16_t* indices, size_t indexCount,
                               const Mat4* projection) {
    if (vertexCount > kMaxVerticesPerRun) {
        return false;
    }
    if (vertexCount == 0 || indexCount == 0) {
        return true;
    }
    TriangleRun run{state, std::nullopt, static_cast<uint32_t>(m_vertices.size()),
                    static_cast<uint32_t>(vertexCount), static_cast<uint32_t>(m_indices.size()),
                    static_cast<uint32_t>(indexCount)};
    if (projection != nullptr) {
        run.projection = *projection;
    }
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    m_indices.insert(m_indices.end(), indices, indices + indexCount);
    currentList().push_back({CommandKind::Triangles, globalZOrder, static_cast<uint32_t>(m_runs.size())});
    m_runs.push_back(run);
    return true;
}

void RenderQueue::addQuads(const DrawState& state, float globalZOrder, const Quad* quads, size_t count) {
    while (count > 0) {
        const size_t take = std::min(count, kMaxQuadsPerRun);
        TriangleRun run{state, std::nullopt, static_cast<uint32_t>(m_vertices.size()),
                        static_cast<uint32_t>(take * 4), static_cast<uint32_t>(m_indices.size()),
                        static_cast<uint32_t>(take * 6)};
        for (size_t i = 0; i < take; ++i) {
            const Quad& quad = quads[i];
            m_vertices.push_back(quad.topLeft);
            m_vertices.push_back(quad.bottomLeft);
            m_vertices.push_back(quad.topRight);
            m_vertices.push_back(quad.bottomRight);
            const auto base = static_cast<uint16_t>(i * 4);
            for (uint16_t corner : {0, 1, 2, 2, 1, 3}) {
                m_indices.push_back(static_cast<uint16_t>(base + corner));
            }
        }
        currentList().push_back({CommandKind::Triangles, globalZOrder, static_cast<uint32_t>(m_runs.size())});
        m_runs.push_back(run);
        quads += take;
        count -= take;
    }
}

void RenderQueue::addCallback(float globalZOrder, std::function<void()> callback) {
    currentList().push_back({CommandKind::Callback, globalZOrder, static_cast<uint32_t>(m_callbacks.size())});
    m_callbacks.push_back(std::move(callback));
}

void RenderQueue::openGroup(const Group& group, float globalZOrder) {
    const auto index = static_cast<uint32_t>(m_groups.size());
    currentList().push_back({CommandKind::Group, globalZOrder, index});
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
    return m_lists[0].empty();
}

void RenderQueue::clear() {
    for (size_t i = 0; i < m_listsInUse; ++i) {
        m_lists[i].clear();
    }
    m_listsInUse = 1;
    m_open.clear();
    m_runs.clear();
    m_vertices.clear();
    m_indices.clear();
    m_callbacks.clear();
    m_groups.clear();
}

}  // namespace eng
