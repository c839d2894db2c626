/*
 * Builds the scenes' shared effects by composing engine actions and running them on the nodes, so
 * they play on after the call returns; a hit test and a sprite helper stand beside them. The pulse
 * and swing functions read the node's scale or rotation at the call and pass runPulse a factory
 * for one cycle, to which it adds the delay and the repeats. The pulses, the swing and the tint
 * ignore a null node, whereas addRainbowSweep needs a real parent.
 */
#include "game/app/Effects.h"

#include <functional>

#include "engine/audio/AudioEngine.h"
#include "engine/core/CallFunc.h"
#include "engine/core/DelayTime.h"
#include "engine/core/FadeTo.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Repeat.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/RotateTo.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"
#include "engine/core/TintTo.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kPulseSeconds = 0.09f;
// An absolute step, not a share of the scale: a node at 1.0 shrinks to 0.9, one at 0.5 to 0.4,
// which looks twice as strong.
constexpr float kPulseStep = 0.1f;
constexpr float kSwingSeconds = 1.0f;
constexpr float kSwingDegrees = 10.0f;

// Delay, then `times` runs of there-and-back. An endless repeat cannot sit inside a sequence (a sequence runs each
// step for its one length), so for ever starts its repeat when the delay is over.
void runPulse(eng::Node* node, float delay, int times, const std::function<eng::ActionInterval*()>& makeCycle) {
    // Any negative count means for ever. The callback keeps its own copy of makeCycle, since the
    // caller's function object is gone by the time the delay ends.
    if (times < 0) {
        node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([node, makeCycle] {
                                                  node->runAction(eng::RepeatForever::create(makeCycle()));
                                              })));
        return;
    }
    // The count covers whole cycles: three pulses of 0.18 s after a delay of 1 s end at 1.54 s.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::Repeat::create(makeCycle(), times)));
}

// Returns a string literal or null, so the pointer can be held until the delayed burst without
// copying the text.
const char* particleSound(int sound) {
    switch (sound) {
        case kToolCompleteSound:
            return "Tool Complete.mp3";
        case kCompletionSound:
            return "completion.mp3";
        default:
            return nullptr;
    }
}

}  // namespace

eng::ParticleSystemQuad* Particle_Use(eng::Node* parent, const std::string& plist, float delay,
                                      const eng::Vec2& position, int z, int sound) {
    eng::ParticleSystemQuad* particles = eng::ParticleSystemQuad::create(plist);
    particles->setPositionType(eng::ParticlePositionType::Grouped);
    // Stopped before it joins the scene, so that nothing is emitted until the delayed resetSystem
    // starts the burst.
    particles->stopSystem();
    particles->setPosition(position);
    // Leaves before the action is set up, so without a parent there is neither a burst nor a
    // sound.
    if (parent == nullptr) {
        eng::log("Particle_Use: no parent for %s; nothing shown", plist.c_str());
        return particles;
    }
    parent->addChild(particles, z);
    const char* file = particleSound(sound);
    // Runs as the system's own action, with the sound in the same step as the reset so that both
    // start together.
    particles->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([particles, file] {
                                                   particles->resetSystem();
                                                   if (file != nullptr) {
                                                       eng::AudioEngine::getInstance().playEffect(file, false, 1.0f,
                                                                                                  0.0f, 1.0f);
                                                   }
                                               })));
    return particles;
}

void Scale_In_out(eng::Node* node, float delay, int times) {
    if (node == nullptr) {
        return;
    }
    // Call this with the node at rest: the scale read here is the one each cycle returns to, so a
    // value caught in mid-pulse, say 0.95 instead of 1.0, would become the new resting scale.
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    runPulse(node, delay, times, [sx, sy] {
        return eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, sx - kPulseStep, sy - kPulseStep),
                                     eng::ScaleTo::create(kPulseSeconds, sx, sy));
    });
}

void Jelly_effect(eng::Node* node, float delay, int times) {
    if (node == nullptr) {
        return;
    }
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    runPulse(node, delay, times, [sx, sy] {
        // From a scale of 1.0 the node goes to 1.1 by 0.9 and back. As in Scale_In_out, the second
        // step targets the stored scale, so repeats do not drift.
        return eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, sx + kPulseStep, sy - kPulseStep),
                                     eng::ScaleTo::create(kPulseSeconds, sx, sy));
    });
}

void Rotation_of_Sprite(eng::Node* node, float delay, int times) {
    if (node == nullptr) {
        return;
    }
    // The swing is centred on this angle but does not end there. From 0 it turns to 10, then to
    // -10, and a finite run stops at -10; after the first leg each one covers 20 degrees in its
    // second.
    const float r0 = node->getRotation();
    runPulse(node, delay, times, [r0] {
        return eng::Sequence::create(eng::RotateTo::create(kSwingSeconds, r0 + kSwingDegrees),
                                     eng::RotateTo::create(kSwingSeconds, r0 - kSwingDegrees));
    });
}

bool Object_Touch(const eng::Node* container, const eng::Node* node, const eng::Vec2& point) {
    if (container == nullptr || node == nullptr || node->getParent() == nullptr) {
        return false;
    }
    // A direct child's bounding box is already in the container's space, so the point needs no
    // conversion.
    if (node->getParent() == container) {
        return node->getBoundingBox().containsPoint(point);
    }
    // The position is relative to the node's own parent, so it goes through world space to reach
    // the container's.
    const eng::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    const eng::Vec2 centre = container->convertToNodeSpace(world);
    const eng::Size size = node->getContentSize();
    // Takes the position as the middle of the node and ignores its scale and rotation: centre
    // (100, 50) with size 40 x 20 covers (80, 40) to (120, 60).
    const eng::Rect area(centre.x - size.width / 2.0f, centre.y - size.height / 2.0f, size.width, size.height);
    return area.containsPoint(point);
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, const eng::Vec2& position, float scaleX,
                          float scaleY, int z) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    if (parent != nullptr) {
        parent->addChild(sprite, z);
    } else {
        eng::log("createSprite: no parent for %s; nothing shown", file.c_str());
    }
    return sprite;
}

void Tint_Effect(eng::Node* node, float delay) {
    if (node == nullptr) {
        return;
    }
    // Takes 0.5 s after the delay and ends on white whatever the colour was before, so a node with
    // a tint of its own loses it.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::TintTo::create(0.2f, 150, 150, 150),
                                          eng::DelayTime::create(0.1f), eng::TintTo::create(0.2f, 255, 255, 255)));
}

eng::ProgressTimer* addRainbowSweep(eng::Node* parent, const std::string& file, const eng::Vec2& position,
                                    float rotation, float holdSeconds, int z) {
    constexpr float kSweepSeconds = 5.0f;
    constexpr float kFadeSeconds = 2.0f;
    eng::ProgressTimer* rainbow = eng::ProgressTimer::create(eng::Sprite::create(file));
    rainbow->setType(eng::ProgressTimer::Type::Radial);
    rainbow->setPosition(position);
    rainbow->setRotation(rotation);
    rainbow->setPercentage(0.0f);
    parent->addChild(rainbow, z);
    // One round lasts 5 s, the hold and 2 s, so 10 s for a hold of 3. The zero-length steps reset
    // it: the sweep closes while the rainbow is faded out, and the next round first restores the
    // opacity, without which every later sweep would be invisible.
    rainbow->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.0f, 255), eng::ProgressTo::create(kSweepSeconds, 100.0f),
                              eng::DelayTime::create(holdSeconds), eng::FadeTo::create(kFadeSeconds, 0),
                              eng::ProgressTo::create(0.0f, 0.0f))));
    return rainbow;
}
