/*
 * Keeps a bone's local pose and turns it into the matrix and position that map bone space to
 * skeleton space. updateWorldTransform reads the parent's world values as they stand, so the
 * parent must be updated first. The world getters and localToWorld reflect the last update, not
 * local values set since.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

}  // namespace

// The data and the parent are referred to, not copied, so both must stay alive and in place as
// long as the bone.
Bone::Bone(const BoneData& data, const Bone* parent) : m_data(data), m_parent(parent) {
    setToSetupPose();
}

void Bone::setToSetupPose() {
    m_x = m_data.x;
    m_y = m_data.y;
    m_rotation = m_data.rotation;
    m_scaleX = m_data.scaleX;
    m_scaleY = m_data.scaleY;
    m_shearX = m_data.shearX;
    m_shearY = m_data.shearY;
}

void Bone::updateWorldTransform() {
    // The bone's x axis turns by rotation + shearX, its y axis by rotation + 90 + shearY; each is scaled.
    const float xAxis = (m_rotation + m_shearX) * kRadians;
    const float yAxis = (m_rotation + 90.0f + m_shearY) * kRadians;
    const float la = std::cos(xAxis) * m_scaleX;
    const float lc = std::sin(xAxis) * m_scaleX;
    const float lb = std::cos(yAxis) * m_scaleY;
    const float ld = std::sin(yAxis) * m_scaleY;

    if (m_parent == nullptr) {
        m_a = la;
        m_b = lb;
        m_c = lc;
        m_d = ld;
        m_worldX = m_x;
        m_worldY = m_y;
        return;
    }

    const Bone& parent = *m_parent;
    // The position goes through the parent's full matrix in every transform mode; the mode below
    // changes only how the axes are inherited.
    m_worldX = parent.m_a * m_x + parent.m_b * m_y + parent.m_worldX;
    m_worldY = parent.m_c * m_x + parent.m_d * m_y + parent.m_worldY;

    // The part of the parent's transform this bone inherits.
    float pa = parent.m_a;
    float pb = parent.m_b;
    float pc = parent.m_c;
    float pd = parent.m_d;
    switch (m_data.transformMode) {
        case TransformMode::Normal:
            break;
        case TransformMode::OnlyTranslation:
            pa = 1;
            pb = 0;
            pc = 0;
            pd = 1;
            break;
        case TransformMode::NoRotationOrReflection: {
            // Turn the parent's x axis back onto the skeleton's x axis; what is left is its scale and shear.
            const float angle = std::atan2(pc, pa);
            const float cosine = std::cos(angle);
            const float sine = std::sin(angle);
            // A parent turned 90 degrees with scale 2 has a 0, b -2, c 2, d 0; this gives a 2, b
            // 0, d 2, so the scale stays and the turn is gone.
            const float a = cosine * pa + sine * pc;
            const float b = cosine * pb + sine * pd;
            const float d = -sine * pb + cosine * pd;
            pa = a;
            pb = b;
            pc = 0;
            // A negative d here means the parent mirrors; the absolute value drops that.
            pd = std::fabs(d);
            break;
        }
        case TransformMode::NoScale:
        case TransformMode::NoScaleOrReflection: {
            const float angle = std::atan2(pc, pa);
            // A negative determinant means the parent mirrors. Its axes are then rebuilt with
            // length 1 and at right angles, and NoScale alone puts the mirroring back by flipping
            // the y axis.
            const bool mirrored = pa * pd - pb * pc < 0;
            pa = std::cos(angle);
            pc = std::sin(angle);
            pb = -pc;
            pd = pa;
            if (mirrored && m_data.transformMode == TransformMode::NoScale) {
                pb = -pb;
                pd = -pd;
            }
            break;
        }
    }
    m_a = pa * la + pb * lc;
    m_b = pa * lb + pb * ld;
    m_c = pc * la + pd * lc;
    m_d = pc * lb + pd * ld;
}

float Bone::getWorldRotationX() const {
    return std::atan2(m_c, m_a) / kRadians;
}

// A length, so it is never negative, even for a mirrored bone.
float Bone::getWorldScaleX() const {
    return std::sqrt(m_a * m_a + m_c * m_c);
}

float Bone::getWorldScaleY() const {
    return std::sqrt(m_b * m_b + m_d * m_d);
}

Vec2 Bone::localToWorld(Vec2 local) const {
    return Vec2{m_a * local.x + m_b * local.y + m_worldX, m_c * local.x + m_d * local.y + m_worldY};
}

}  // namespace eng
