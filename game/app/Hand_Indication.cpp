/*
 * Runs the hint animations on a few sprites that are built once and then reused. A request places
 * its sprite, waits for the delay and then, from a callback, starts the repeating part as a
 * separate action on the same sprite. Stopping all actions of the sprite therefore ends a hint in
 * either phase, waiting or repeating. The tap and the glide share the one hand, so only one of
 * them can sensibly run at a time, while the arrow is independent. Bursts work differently: each
 * request adds a new particle node, and its timer runs on the overlay itself.
 */
#include "game/app/Hand_Indication.h"

#include <functional>

#include "engine/audio/AudioEngine.h"
#include "engine/core/CallFunc.h"
#include "engine/core/DelayTime.h"
#include "engine/core/FadeTo.h"
#include "engine/core/JumpBy.h"
#include "engine/core/MoveBy.h"
#include "engine/core/MoveTo.h"
#include "engine/core/Place.h"
#include "engine/core/Repeat.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/Sequence.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"

namespace {

constexpr float kTapStepSeconds = 0.1f;
constexpr float kTapPauseSeconds = 0.5f;
constexpr float kGlideSeconds = 1.0f;
constexpr float kGlideFadeSeconds = 0.5f;
constexpr float kArrowFadeInSeconds = 0.1f;
constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 5.0f;
constexpr int kHopsPerCycle = 2;

// Switches off the template's squeeze, view scale and top-centre anchor, which would shift or
// resize the overlay against its holder and make hint positions miss their spots.
Screen_Template::Options overlayOptions() {
    Screen_Template::Options options;
    options.squeeze = Screen_Template::Squeeze::None;
    options.keyBackAfterTwoSeconds = false;
    options.topCentreAnchor = false;
    options.viewScale = Screen_Template::ViewScale::None;
    return options;
}

// Both opacity 0 and the far position keep the sprite out of sight. A scale of 0 is only a
// placeholder: the hint calls set the real scale of the hand and the arrow each time.
eng::Sprite* parkedSprite(eng::Node* parent, const char* file, const char* name, float scale) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setName(name);
    sprite->setOpacity(0);
    sprite->setPosition(Park_Position);
    sprite->setScale(scale);
    parent->addChild(sprite, 0);
    return sprite;
}

void park(eng::Node* node) {
    node->setOpacity(0);
    node->setPosition(Park_Position);
}

// `times` runs of the cycle, then the tail; a negative count runs for ever and never reaches the tail. An endless
// repeat cannot sit inside a sequence, so it is started on its own.
void runTimes(eng::Node* node, const std::function<eng::ActionInterval*()>& makeCycle, int times,
              eng::FiniteTimeAction* tail) {
    // makeCycle is called once, and the repeat replays that one action, so a cycle must end where
    // it began or the sprite drifts a little further with each round.
    if (times < 0) {
        node->runAction(eng::RepeatForever::create(makeCycle()));
        return;
    }
    node->runAction(eng::Sequence::create(eng::Repeat::create(makeCycle(), times), tail));
}

}  // namespace

Hand_Indication* Hand_Indication::create() {
    return eng::create<Hand_Indication>();
}

Hand_Indication::Hand_Indication() : Screen_Template(overlayOptions()) {}

void Hand_Indication::buildContent() {
    m_hand = parkedSprite(this, "Hand_Indication.png", "Hint_Hand", 0.0f);
    // Positions refer to a point on the hand's top edge, 30 % in from the left, so the picture
    // hangs below the spot it marks. Rotation turns about the same point.
    m_hand->setAnchorPoint(eng::Vec2(0.3f, 1.0f));
    m_ring1 = parkedSprite(this, "Round_indication.png", "Hint_Ring_1", 1.0f);
    m_ring2 = parkedSprite(this, "Round_indication.png", "Hint_Ring_2", 0.0f);
    m_arrow = parkedSprite(this, "arrow.png", "Hint_Arrow", 0.0f);
    // The middle of the bottom edge sits on the position, so an unrotated arrow stands above its
    // spot.
    m_arrow->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
}

void Hand_Indication::Tap_Effect(const eng::Vec2& pos, int rotation, float delay, float scale, int times, int dx,
                                 int dy) {
    // Also cancels a wait that has not ended yet; otherwise its callback would start a second tap
    // on top of the new one.
    m_hand->stopAllActions();
    m_hand->setPosition(pos);
    m_hand->setOpacity(0);
    m_hand->setRotation(static_cast<float>(rotation));
    m_hand->setScale(Design_Scale * scale);
    eng::Sprite* hand = m_hand;
    const eng::Vec2 nudge(static_cast<float>(dx), static_cast<float>(dy));
    hand->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([hand, nudge, times] {
                                              hand->setOpacity(255);
                                              // Started from the callback because the count may be
                                              // negative, and an endless repeat cannot be a step
                                              // of the outer sequence.
                                              runTimes(
                                                  hand,
                                                  [nudge]() -> eng::ActionInterval* {
                                                      // The four moves cancel out: with a nudge of (10, 0)
                                                      // the hand goes to +10, 0, +10 and back to 0. That
                                                      // takes 4 x 0.1 s, and the 0.5 s pause makes the 0.9
                                                      // s cycle. The tail is null, so after a finite count
                                                      // the hand stays visible at pos.
                                                      return eng::Sequence::create(
                                                          eng::MoveBy::create(kTapStepSeconds, nudge),
                                                          eng::MoveBy::create(kTapStepSeconds, nudge * -1.0f),
                                                          eng::MoveBy::create(kTapStepSeconds, nudge),
                                                          eng::MoveBy::create(kTapStepSeconds, nudge * -1.0f),
                                                          eng::DelayTime::create(kTapPauseSeconds));
                                                  },
                                                  times, nullptr);
                                          })));
}

void Hand_Indication::OneWayMove(const eng::Vec2& from, const eng::Vec2& to, int rotation, float delay, float scale,
                                 int times) {
    // Opacity is not touched here: a parked hand is already at 0 and so stays unseen during the
    // delay. A tap or glide still running would fight this one over the position.
    m_hand->setPosition(from);
    m_hand->setRotation(static_cast<float>(rotation));
    m_hand->setScale(Design_Scale * scale);
    eng::Sprite* hand = m_hand;
    hand->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::CallFunc::create([hand, from, to, times] {
            runTimes(
                hand,
                [hand, from, to]() -> eng::ActionInterval* {
                    // Opacity has to be set again in every round because the fade leaves it at 0.
                    // Place comes after the fade, so the jump back to the start is not seen. One
                    // round takes 1.5 s, so times 2 parks the hand 3 s after the delay.
                    return eng::Sequence::create(eng::CallFunc::create([hand] { hand->setOpacity(255); }),
                                                 eng::MoveTo::create(kGlideSeconds, to),
                                                 eng::FadeTo::create(kGlideFadeSeconds, 0), eng::Place::create(from));
                },
                times, eng::CallFunc::create([hand] { park(hand); }));
        })));
}

void Hand_Indication::HideHand() {
    // Stops before parking; an action left running could move the hand back into view or make it
    // opaque again.
    m_hand->stopAllActions();
    park(m_hand);
}

void Hand_Indication::ArrowHint(const eng::Vec2& pos, int rotation, float delay, float scale, int times) {
    m_arrow->stopAllActions();
    m_arrow->setPosition(pos);
    m_arrow->setRotation(static_cast<float>(rotation));
    m_arrow->setScale(Design_Scale * scale);
    eng::Sprite* arrow = m_arrow;
    // The fade starts from the arrow's current opacity, which is 0 when it was parked. The hops
    // begin only after the fade has ended.
    arrow->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeTo::create(kArrowFadeInSeconds, 255),
                                           eng::CallFunc::create([arrow, times] {
                                               runTimes(
                                                   arrow,
                                                   []() -> eng::ActionInterval* {
                                                       // The jump has no displacement, so each cycle lands
                                                       // on the starting point. Two hops of 5 points share
                                                       // the 0.5 s, 0.25 s each.
                                                       return eng::JumpBy::create(kHopSeconds, eng::Vec2::ZERO,
                                                                                  kHopHeight, kHopsPerCycle);
                                                   },
                                                   times, eng::CallFunc::create([arrow] { park(arrow); }));
                                           })));
}

void Hand_Indication::HideArrow() {
    m_arrow->stopAllActions();
    park(m_arrow);
}

void Hand_Indication::Particle(const eng::Vec2& pos, float delay, bool falling) {
    eng::ParticleSystemQuad* burst =
        eng::ParticleSystemQuad::create(falling ? "fallingstar.plist" : "Tool_Complete_Particle.plist");
    burst->setScale(Design_Scale);
    burst->setPosition(pos);
    // Keeps the new system from emitting during the delay; resetSystem in the callback below
    // starts it.
    burst->stopSystem();
    addChild(burst, 0);
    (falling ? m_starBurst : m_toolBurst) = burst;
    // Runs on the overlay and not on a sprite, so HideHand and HideArrow do not cancel a waiting
    // burst. The callback looks up the member when the delay ends, not when the call is made.
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([this, falling] {
                                        (falling ? m_starBurst : m_toolBurst)->resetSystem();
                                        eng::AudioEngine::getInstance().playEffect(
                                            falling ? "completion.mp3" : "tool_particle.mp3", false, 1.0f, 0.0f, 1.0f);
                                    })));
}
