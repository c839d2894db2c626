#pragma once

#include "engine/core/Types.h"

namespace eng {

// One live particle. Positions are points relative to where the particle was born (`birthPlace`, in the space the
// emitter's owner chose), so an owner can let particles stay behind or follow the emitter.
struct Particle {
    Vec2 position;
    Vec2 birthPlace;
    Color4F color;  // 0..1
    Color4F colorPerSecond{0.0f, 0.0f, 0.0f, 0.0f};
    float size = 0.0f;  // points
    float sizePerSecond = 0.0f;
    float rotation = 0.0f;  // degrees clockwise
    float rotationPerSecond = 0.0f;
    float timeToLive = 0.0f;  // seconds

    // Gravity mode.
    Vec2 velocity;  // points per second
    float radialAcceleration = 0.0f;
    float tangentialAcceleration = 0.0f;

    // Radial mode.
    float angle = 0.0f;  // radians counter-clockwise
    float radiansPerSecond = 0.0f;
    float radius = 0.0f;
    float radiusPerSecond = 0.0f;
};

}  // namespace eng
