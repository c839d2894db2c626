#pragma once

#include <string>

#include "engine/core/Types.h"

namespace eng {
class Node;
class ParticleSystemQuad;
class ProgressTimer;
class Sprite;
}  // namespace eng

// The effect and hit-test functions every scene shares. Positions are in points of the parent's (or container's)
// space, delays and durations in seconds, rotations in degrees clockwise.

// Particle_Use's sound choices; any other value (callers use 5) bursts in silence.
inline constexpr int kToolCompleteSound = 1;  // "Tool Complete.mp3"
inline constexpr int kCompletionSound = 2;    // "completion.mp3"

// Adds a quiet particle system from `plist` to `parent` at `position` and z-order `z`; after `delay` it bursts
// and plays its sound. The system stays a child of the parent. A null parent is logged and gets nothing added: the
// system is returned unattached, alive until the end of the frame.
eng::ParticleSystemQuad* Particle_Use(eng::Node* parent, const std::string& plist, float delay,
                                      const eng::Vec2& position, int z, int sound);

// After `delay`, `times` pulses (-1 for ever) of 0.09 s in and 0.09 s back from the scale the node has now:
// Scale_In_out shrinks both axes by 0.1, Jelly_effect widens x and flattens y by 0.1.
void Scale_In_out(eng::Node* node, float delay, int times);
void Jelly_effect(eng::Node* node, float delay, int times);
// After `delay`, `times` swings (-1 for ever) of 1 s to 10 degrees past the node's rotation now and 1 s to 10 short.
void Rotation_of_Sprite(eng::Node* node, float delay, int times);

// Whether `point`, in the container's space, lies on the node (edges included). A child of the container is hit in
// its bounding box; a node deeper down (or elsewhere) in its unscaled content size centred on its position. A node
// without a parent, or a missing node or container, is never hit.
bool Object_Touch(const eng::Node* container, const eng::Node* node, const eng::Vec2& point);

// A sprite of the file, placed, scaled and added to the parent at z.
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, const eng::Vec2& position, float scaleX,
                          float scaleY, int z);

// After `delay`, tints the node grey (150, 150, 150) in 0.2 s, waits 0.1 s and tints it back to white in 0.2 s.
void Tint_Effect(eng::Node* node, float delay);

// A radial rainbow of the file added to the parent at `position`, turned `rotation` degrees clockwise, at z. For
// ever it shows at full opacity, sweeps open in 5 s, stays `holdSeconds`, fades out in 2 s and closes again.
eng::ProgressTimer* addRainbowSweep(eng::Node* parent, const std::string& file, const eng::Vec2& position,
                                    float rotation, float holdSeconds, int z);
