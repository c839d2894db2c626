#pragma once

#include "engine/core/Types.h"
#include "engine/skeleton/BoneData.h"

namespace eng {

// A bone's current pose. The local values (points, degrees counter-clockwise, factors) are what animations set;
// the world transform maps the bone's space into skeleton space (points, y up, origin at the skeleton node's
// anchor) and is refreshed by Skeleton::updateWorldTransform, parents first.
class Bone final {
public:
    Bone(const BoneData& data, const Bone* parent);

    const BoneData& getData() const { return m_data; }
    const Bone* getParent() const { return m_parent; }

    float getX() const { return m_x; }
    void setX(float x) { m_x = x; }
    float getY() const { return m_y; }
    void setY(float y) { m_y = y; }
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    float getScaleX() const { return m_scaleX; }
    void setScaleX(float scale) { m_scaleX = scale; }
    float getScaleY() const { return m_scaleY; }
    void setScaleY(float scale) { m_scaleY = scale; }
    float getShearX() const { return m_shearX; }
    void setShearX(float degrees) { m_shearX = degrees; }
    float getShearY() const { return m_shearY; }
    void setShearY(float degrees) { m_shearY = degrees; }
    void setToSetupPose();

    void updateWorldTransform();

    // World transform: x' = a x + b y + worldX, y' = c x + d y + worldY.
    float getA() const { return m_a; }
    float getB() const { return m_b; }
    float getC() const { return m_c; }
    float getD() const { return m_d; }
    float getWorldX() const { return m_worldX; }
    float getWorldY() const { return m_worldY; }
    Vec2 getWorldPosition() const { return Vec2{m_worldX, m_worldY}; }
    // Direction of the bone's x axis in skeleton space, degrees counter-clockwise.
    float getWorldRotationX() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    // A point of the bone's space (points along its x axis and across it) in skeleton space.
    Vec2 localToWorld(Vec2 local) const;

private:
    const BoneData& m_data;
    const Bone* m_parent;
    float m_x = 0;
    float m_y = 0;
    float m_rotation = 0;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_shearX = 0;
    float m_shearY = 0;
    float m_a = 1;
    float m_b = 0;
    float m_c = 0;
    float m_d = 1;
    float m_worldX = 0;
    float m_worldY = 0;
};

}  // namespace eng
