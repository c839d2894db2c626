/*
 * Loads the pony and its shadow, dresses the pony by setting slot alphas, and keeps it moving with
 * random idle animations. Every slot change goes through setSlotAlpha, which skips a null pony and
 * an unknown slot. The idle loop has two forms that share queueIdleAnimation: each queues one
 * animation, takes the seconds to wait from it, and then calls itself again through an action on
 * the pony or a timer on the scene.
 */
#include "game/app/Pony_Skeleton.h"

#include <cstdint>

#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/RefPtr.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Globals.h"

namespace {

constexpr int kIdleAnimations = 5;

std::string fileName(int number, const char* extension) {
    return "Character_Anim_" + std::to_string(number) + extension;
}

// One pass of the idle loop: queues a random "Animation_k" on the pony (and its shadow) and gives the seconds to
// wait before the next pass.
float queueIdleAnimation(eng::SkeletonAnimation* pony, eng::SkeletonAnimation* shadow) {
    if (pony == nullptr) {
        return kMissingIdleWait;
    }
    // The cast to unsigned comes before the remainder, so the remainder stays within 0..4 and k
    // within 1..5: a draw of 7 leaves 2 and gives "Animation_3".
    const int k = static_cast<int>(static_cast<uint32_t>(eng::randomEngine()()) % kIdleAnimations) + 1;
    const std::string name = idleAnimationName(k);
    if (pony->findAnimation(name) == nullptr) {
        return kMissingIdleWait;
    }
    pony->addAnimation(0, name, false, 0.0f);
    // The shadow follows only when it has the same animation. The wait below is taken from the
    // pony alone, so a shadow that lacks the animation does not change the rhythm of the loop.
    if (shadow != nullptr && shadow->findAnimation(name) != nullptr) {
        shadow->addAnimation(0, name, false, 0.0f);
    }
    return idleAnimationWait(*pony, k);
}

}  // namespace

eng::SkeletonAnimation* Pony_Skeleton(int number) {
    return Pony_Skeleton(number, number);
}

eng::SkeletonAnimation* Pony_Skeleton(int dataNumber, int atlasNumber) {
    return eng::SkeletonAnimation::create(fileName(dataNumber, ".json"), fileName(atlasNumber, ".atlas"), 1.0f);
}

eng::SkeletonAnimation* FittedPonySkeleton(PonyFit fit, int atlasNumber) {
    // Any fit other than Customer and Stable takes the face data, so a new PonyFit value needs its
    // own case here.
    const char* data = fit == PonyFit::Customer ? "Character_Anim_Customer.json"
                       : fit == PonyFit::Stable ? "Character_Anim_Stable.json"
                                                : "Character_Anim_Face.json";
    return eng::SkeletonAnimation::create(data, fileName(atlasNumber, ".atlas"), 1.0f);
}

eng::SkeletonAnimation* Pony_Shadow() {
    return eng::SkeletonAnimation::create("Character_Anim_1_Shadow.json", "Character_Anim_1_Shadow.atlas", 1.0f);
}

bool setSlotAlpha(eng::SkeletonAnimation* pony, const std::string& slot, float alpha) {
    eng::Slot* found = pony != nullptr ? pony->findSlot(slot) : nullptr;
    if (found == nullptr) {
        return false;
    }
    found->setAlpha(alpha);
    return true;
}

bool showSlot(eng::SkeletonAnimation* pony, const std::string& slot) {
    return setSlotAlpha(pony, slot, 1.0f);
}

bool hideSlot(eng::SkeletonAnimation* pony, const std::string& slot) {
    return setSlotAlpha(pony, slot, 0.0f);
}

void applySlotAlphas(eng::SkeletonAnimation* pony, const std::vector<SlotAlpha>& steps) {
    for (const SlotAlpha& step : steps) {
        setSlotAlpha(pony, step.slot, step.alpha);
    }
}

void Hide_Character_Slot(eng::SkeletonAnimation* pony, Hide_Profile profile) {
    applySlotAlphas(pony, hideCharacterSlotSteps(profile));
}

void Maintain_MakeUp_DressUp(eng::SkeletonAnimation* pony) {
    // The profile has to come first: lookSteps only ever sets alpha 1 and cannot hide a variant,
    // and a hide that ran after it could blank a slot of the chosen look.
    Hide_Character_Slot(pony, Hide_Profile::Look_Profile);
    applySlotAlphas(pony, lookSteps(Tool_Selected_Maintain, Tool_Selected_Maintain_DV));
}

void Animation_Play(eng::SkeletonAnimation* pony) {
    if (pony == nullptr) {
        return;
    }
    const float wait = queueIdleAnimation(pony, nullptr);
    // The lambda holds a plain pointer because the action runs on that same pony and ends with it.
    pony->runAction(
        eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([pony] { Animation_Play(pony); })));
}

void Animation_Play(eng::Node* scene, eng::SkeletonAnimation* pony, eng::SkeletonAnimation* shadow) {
    if (scene == nullptr) {
        return;
    }
    // A null pony does not end this form: the pass queues nothing, waits kMissingIdleWait and
    // tries again until the timer is stopped.
    const float wait = queueIdleAnimation(pony, shadow);
    // The timer keeps the ponies alive, so a pony the scene drops while a pass is pending is never touched freed.
    eng::RefPtr<eng::SkeletonAnimation> keptPony(pony);
    eng::RefPtr<eng::SkeletonAnimation> keptShadow(shadow);
    scene->scheduleOnce(
        [scene, keptPony, keptShadow](float) { Animation_Play(scene, keptPony.get(), keptShadow.get()); }, wait,
        kIdleLoopKey);
}

void stopAnimationPlay(eng::Node* scene) {
    if (scene != nullptr) {
        scene->unschedule(kIdleLoopKey);
    }
}

float idleAnimationWait(const eng::SkeletonAnimation& pony, int k) {
    const eng::SkeletonClip* animation = pony.findAnimation(idleAnimationName(k));
    return animation != nullptr ? animation->getDuration() : kMissingIdleWait;
}

std::string idleAnimationName(int k) {
    return "Animation_" + std::to_string(k);
}
