#pragma once

#include <vector>

#include "engine/skeleton/Attachment.h"

namespace eng {

class Bone;

// An attachment made of vertices. Unweighted vertices are (x, y) pairs in the slot bone's space; weighted ones
// follow several bones: per vertex, bone count n, then n entries of bone index in `bones` and (x, y, weight) in
// `vertices`. Positions in points, load scale applied.
class VertexAttachment : public Attachment {
public:
    struct Vertices {
        std::vector<int> bones;  // empty when unweighted
        std::vector<float> vertices;
        int vertexCount = 0;
    };

    const Vertices& getVertices() const { return m_vertices; }
    int getVertexCount() const { return m_vertices.vertexCount; }
    // 2 * vertex count floats, in skeleton space for the current pose.
    void computeWorldVertices(const std::vector<Bone>& skeletonBones, const Bone& slotBone, float* out) const;

protected:
    VertexAttachment(std::string name, AttachmentType type, Vertices vertices)
        : Attachment(std::move(name), type), m_vertices(std::move(vertices)) {}

private:
    Vertices m_vertices;
};

}  // namespace eng
