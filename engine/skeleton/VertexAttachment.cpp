/*
 * Turns stored vertices into skeleton-space positions, through the slot bone alone or as a
 * weighted blend of several bones, whose world transforms must already be up to date.
 */
#include "engine/skeleton/VertexAttachment.h"

#include "engine/skeleton/Bone.h"

namespace eng {

void VertexAttachment::computeWorldVertices(const std::vector<Bone>& skeletonBones, const Bone& slotBone,
                                            float* out) const {
    const std::vector<float>& v = m_vertices.vertices;
    if (m_vertices.bones.empty()) {
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            out[i] = slotBone.getA() * v[i] + slotBone.getB() * v[i + 1] + slotBone.getWorldX();
            out[i + 1] = slotBone.getC() * v[i] + slotBone.getD() * v[i + 1] + slotBone.getWorldY();
        }
        return;
    }
    // b walks the counts and bone indices, f the (x, y, weight) triples: bones {2, 0, 3} blends
    // bones 0 and 3, moving b by 3 and f by 6.
    size_t b = 0;
    size_t f = 0;
    for (int vertex = 0; vertex < m_vertices.vertexCount; ++vertex) {
        float x = 0;
        float y = 0;
        const int count = m_vertices.bones[b++];
        for (int k = 0; k < count; ++k, ++b, f += 3) {
            const Bone& bone = skeletonBones[size_t(m_vertices.bones[b])];
            const float weight = v[f + 2];
            // Nothing divides by the total weight, so a vertex's weights must add up to 1.
            x += (bone.getA() * v[f] + bone.getB() * v[f + 1] + bone.getWorldX()) * weight;
            y += (bone.getC() * v[f] + bone.getD() * v[f + 1] + bone.getWorldY()) * weight;
        }
        out[vertex * 2] = x;
        out[vertex * 2 + 1] = y;
    }
}

}  // namespace eng
