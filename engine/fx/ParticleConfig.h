#pragma once

#include "engine/core/Types.h"
#include "engine/render/BlendFunc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// How particles move once born: pushed by gravity and accelerations, or circling the emitter at a changing radius.
enum class EmitterMode { Gravity = 0, Radial = 1 };

// One particle description, as the common particle .plist format states it. Every "...Variance" member spreads its
// base value evenly over [base - variance, base + variance] for each particle.
struct ParticleConfig {
    static constexpr float kEndless = -1.0f;
    // An end size of -1 keeps each particle at its start size.
    static constexpr float kSameAsStart = -1.0f;

    EmitterMode emitterMode = EmitterMode::Gravity;
    int maxParticles = 0;
    float duration = kEndless;  // seconds of emission; kEndless emits until stopped
    float emissionRate = 0.0f;  // particles per second

    float life = 0.0f;  // seconds
    float lifeVariance = 0.0f;
    // Direction of launch (gravity) or start angle (radial), degrees counter-clockwise from +x, as the files give it.
    float angle = 0.0f;
    float angleVariance = 0.0f;

    Vec2 sourcePosition;          // points; where the emitter sits when nobody places it
    Vec2 sourcePositionVariance;  // points, per axis

    float startSize = 0.0f;  // points
    float startSizeVariance = 0.0f;
    float finishSize = kSameAsStart;  // points
    float finishSizeVariance = 0.0f;

    Color4F startColor;  // 0..1 per channel
    Color4F startColorVariance{0.0f, 0.0f, 0.0f, 0.0f};
    Color4F finishColor;
    Color4F finishColorVariance{0.0f, 0.0f, 0.0f, 0.0f};

    // Spin of each particle, degrees clockwise on screen.
    float startSpin = 0.0f;
    float startSpinVariance = 0.0f;
    float endSpin = 0.0f;
    float endSpinVariance = 0.0f;

    // Gravity mode.
    Vec2 gravity;        // points per second squared
    float speed = 0.0f;  // points per second
    float speedVariance = 0.0f;
    float radialAcceleration = 0.0f;  // points per second squared, away from the emitter
    float radialAccelerationVariance = 0.0f;
    float tangentialAcceleration = 0.0f;  // points per second squared, counter-clockwise around the emitter
    float tangentialAccelerationVariance = 0.0f;

    // Radial mode.
    float startRadius = 0.0f;  // points ("maxRadius" in the files)
    float startRadiusVariance = 0.0f;
    float endRadius = 0.0f;  // points ("minRadius" in the files)
    float endRadiusVariance = 0.0f;
    float rotatePerSecond = 0.0f;  // degrees counter-clockwise per second
    float rotatePerSecondVariance = 0.0f;

    // As the file states it, for straight (not premultiplied) colours; the drawing node adapts it to its texture.
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;

    std::string textureFileName;
    // The decoded image file (PNG) that the description carries itself; empty when it names a file only.
    std::vector<std::uint8_t> textureImageData;
};

}  // namespace eng
