#pragma once

namespace eng {

// What particles already in flight do when the emitter or its parent moves.
enum class ParticlePositionType {
    // They stay where they were born in the world.
    Free,
    // They move with the emitter's parent but stay behind when the emitter itself moves.
    Relative,
    // They move with the emitter.
    Grouped,
};

}  // namespace eng
