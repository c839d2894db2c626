/*
 * Poses one property of one bone by blending the two keys around the given time and combining the
 * result with the setup pose. Each call starts from the setup values, not the current pose, so
 * repeated calls do not add up. Before the first key the setup pose is used, and after the last
 * key its value holds.
 */
#include "engine/skeleton/BoneTimeline.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace eng {

BoneTimeline::BoneTimeline(Property property, int boneIndex) : m_property(property), m_boneIndex(boneIndex) {}

// Adds one time and two values, so key i has its values at 2i and 2i + 1. Keys must come in rising
// time, because keyAt searches by halving.
void BoneTimeline::addKey(float time, float x, float y, const Curve& curve) {
    addKeyTime(time, curve);
    m_values.push_back(x);
    m_values.push_back(y);
}

void BoneTimeline::apply(Skeleton& skeleton, float time) const {
    const int key = keyAt(time);
    if (key < 0) {
        setToSetupPose(skeleton);
        return;
    }
    const size_t k = size_t(key) * 2;
    float x = m_values[k];
    float y = m_values[k + 1];
    if (k + 2 < m_values.size()) {
        const float t = progress(key, time);
        float dx = m_values[k + 2] - x;
        if (m_property == Property::Rotate) {
            // Takes off whole turns: from 170 to -170 the difference is -340, which rounds to -1
            // turn and becomes 20. The bone therefore never turns more than 180 degrees between
            // two keys.
            dx -= 360.0f * std::round(dx / 360.0f);
        }
        x += dx * t;
        y += (m_values[k + 3] - y) * t;
    }

    Bone& bone = skeleton.getBones()[size_t(m_boneIndex)];
    const BoneData& setup = bone.getData();
    switch (m_property) {
        case Property::Rotate:
            bone.setRotation(setup.rotation + x);
            break;
        case Property::Translate:
            bone.setX(setup.x + x);
            bone.setY(setup.y + y);
            break;
        case Property::Scale:
            bone.setScaleX(setup.scaleX * x);
            bone.setScaleY(setup.scaleY * y);
            break;
        case Property::Shear:
            bone.setShearX(setup.shearX + x);
            bone.setShearY(setup.shearY + y);
            break;
        default:
            break;
    }
}

// Resets only the fields this timeline animates, leaving the bone's other properties alone.
void BoneTimeline::setToSetupPose(Skeleton& skeleton) const {
    Bone& bone = skeleton.getBones()[size_t(m_boneIndex)];
    const BoneData& setup = bone.getData();
    switch (m_property) {
        case Property::Rotate:
            bone.setRotation(setup.rotation);
            break;
        case Property::Translate:
            bone.setX(setup.x);
            bone.setY(setup.y);
            break;
        case Property::Scale:
            bone.setScaleX(setup.scaleX);
            bone.setScaleY(setup.scaleY);
            break;
        case Property::Shear:
            bone.setShearX(setup.shearX);
            bone.setShearY(setup.shearY);
            break;
        default:
            break;
    }
}

}  // namespace eng
