#pragma once

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"

namespace eng {
class ParticleSystemQuad;
class Sprite;
}  // namespace eng

// The hint overlay an activity adds above its content: a hand that taps a spot or glides from a tool to its target,
// an arrow that hops over a spot, and celebration bursts with a sound. It has no logic of its own: it runs what the
// activity asks for and parks each sprite out of sight (opacity 0 at Park_Position) when told to stop.
//
// The overlay sits at the origin of its holder, unscaled, so positions are in the holder's space (points). Scales
// are multiplied by Design_Scale; rotations are degrees clockwise; delays are seconds; `times` is a repeat count,
// negative for ever (every caller passes -1).
//
//     SC_Hand_Indication = Hand_Indication::create();
//     addChild(SC_Hand_Indication, 50);
//     SC_Hand_Indication->HideHand();
//     SC_Hand_Indication->OneWayMove(toolPoint, dirtPoint, 0, 1.0f, 1.0f, -1);
class Hand_Indication final : public Screen_Template {
public:
    static Hand_Indication* create();

    Hand_Indication();

    // The hand double-taps at pos every 0.9 s, nudged by (dx, dy) points; a tap already running stops and the hand
    // starts over, invisible until `delay` has passed. With times 0 it shows at pos after `delay` and stays still.
    void Tap_Effect(const eng::Vec2& pos, int rotation, float delay, float scale, int times, int dx, int dy);
    // After `delay`, the hand glides from `from` to `to` in 1 s, fades out in 0.5 s and jumps back, `times` times,
    // and is then parked. It does not stop what the hand was doing: call HideHand first.
    void OneWayMove(const eng::Vec2& from, const eng::Vec2& to, int rotation, float delay, float scale, int times);
    void HideHand();
    // After `delay`, the arrow fades in over 0.1 s and hops twice every 0.5 s, `times` times, then is parked. A hop
    // already running stops first.
    void ArrowHint(const eng::Vec2& pos, int rotation, float delay, float scale, int times);
    void HideArrow();
    // A new burst at pos after `delay`, with its sound: falling stars ("fallingstar.plist", "completion.mp3") or the
    // tool burst ("Tool_Complete_Particle.plist", "tool_particle.mp3"). When the wait ends the newest burst of that
    // kind bursts; bursts stay in the overlay until its scene goes.
    void Particle(const eng::Vec2& pos, float delay, bool falling);

private:
    void buildContent() override;

    eng::Sprite* m_hand = nullptr;
    eng::Sprite* m_ring1 = nullptr;
    eng::Sprite* m_ring2 = nullptr;
    eng::Sprite* m_arrow = nullptr;
    eng::ParticleSystemQuad* m_toolBurst = nullptr;
    eng::ParticleSystemQuad* m_starBurst = nullptr;
};
