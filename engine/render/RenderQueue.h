#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Mat4.h"
#include "engine/core/Types.h"
#include "engine/render/DrawState.h"
#include "engine/render/Quad.h"
#include "engine/render/Vertex.h"

namespace eng {

class RenderTexture;

// The draw commands collected for one render, kept in lists: list 0 is the top level, and each group (render
// target, clip, colour mask) has a list of its own that takes one place in the list around it.
// The Renderer fills it while nodes are visited and then draws it.
class RenderQueue final {
public:
    static constexpr size_t kMaxVerticesPerRun = 65536;

    enum class CommandKind : uint8_t { Triangles, Callback, Group };
    enum class GroupKind : uint8_t { Target, Clip, Mask };

    struct Command {
        CommandKind kind;
        float globalZOrder;
        uint32_t index;
    };
    struct TriangleRun {
        DrawState state;
        std::optional<Mat4> projection;
        uint32_t firstVertex;
        uint32_t vertexCount;
        uint32_t firstIndex;
        uint32_t indexCount;
        bool dimmer = false;  // one quad of flat black over its target: see Renderer::addDimmer
    };
    struct Group {
        GroupKind kind = GroupKind::Target;
        uint32_t list = 0;
        RenderTexture* target = nullptr;
        std::optional<Color4F> clearColor;
        std::optional<Rect> targetAreaPx;  // a target's clear and draws stay inside it
        Rect clip;
        std::array<bool, 4> mask{true, true, true, true};
    };

    RenderQueue();

    // Indices count from the first of the given vertices. False (nothing added) past kMaxVerticesPerRun.
    bool addTriangles(const DrawState& state, float globalZOrder, const Vertex* vertices, size_t vertexCount,
                      const uint16_t* indices, size_t indexCount, const Mat4* projection);
    // Quads that follow a run of the same state and z in the same list go on at its end, as one command.
    void addQuads(const DrawState& state, float globalZOrder, const Quad* quads, size_t count);
    // One quad as a run of its own, which nothing joins.
    void addDimmer(const DrawState& state, float globalZOrder, const Quad& quad);
    void addCallback(float globalZOrder, std::function<void()> callback);
    void openGroup(const Group& group, float globalZOrder);
    // False when the innermost open group is not of that kind (nothing is closed then).
    bool closeGroup(GroupKind kind);
    size_t getOpenGroupCount() const { return m_open.size(); }
    bool hasOpenGroup(GroupKind kind) const;
    GroupKind getInnermostOpenKind() const { return m_groups[m_open.back()].kind; }

    bool isEmpty() const;
    bool hasDimmer() const { return m_hasDimmer; }
    // Keeps the memory for the next render.
    void clear();

    std::vector<Command>& getList(size_t index) { return m_lists[index]; }
    const TriangleRun& getRun(uint32_t index) const { return m_runs[index]; }
    const Vertex* getVertices() const { return m_vertices.data(); }
    Vertex* getVertices() { return m_vertices.data(); }
    const uint16_t* getIndices() const { return m_indices.data(); }
    const Group& getGroup(uint32_t index) const { return m_groups[index]; }
    const std::function<void()>& getCallback(uint32_t index) const { return m_callbacks[index]; }

private:
    std::vector<Command>& currentList();
    // The run just added to the current list when quads of this state and z can go on at its end; null otherwise.
    TriangleRun* lastRunTaking(const DrawState& state, float globalZOrder);
    // Room for `count` more at the end; the storage only grows, so a frame like the last one writes each element once.
    // A quad's four corners and its two triangles' indices, counted from `base` within its run.
    static void writeQuad(const Quad& quad, uint32_t base, Vertex* vertices, uint16_t* indices);
    Vertex* growVertices(size_t count);
    uint16_t* growIndices(size_t count);

    std::vector<std::vector<Command>> m_lists;
    size_t m_listsInUse = 1;
    std::vector<uint32_t> m_open;
    std::vector<TriangleRun> m_runs;
    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
    size_t m_vertexCount = 0;
    size_t m_indexCount = 0;
    std::vector<std::function<void()>> m_callbacks;
    std::vector<Group> m_groups;
    bool m_hasDimmer = false;
};

}  // namespace eng
