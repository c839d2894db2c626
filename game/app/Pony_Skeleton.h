#pragma once

#include <string>
#include <vector>

#include "game/app/Hide_Profile.h"
#include "game/app/Pony_Look.h"
#include "game/app/SlotAlpha.h"
#include "game/app/Slot_Family.h"

namespace eng {
class Node;
class SkeletonAnimation;
}  // namespace eng

// The one skeletal pony every scene shows: "Character_Anim_%d.json" with "Character_Anim_%d.atlas" (1..4, four
// colourings sharing slot and animation names), at loader scale 1. It faces left, with the midpoint of its hooves
// at the node's position, and stands about 700 points tall at scale 1. Missing files give an empty skeleton (the
// loader logs them): it draws nothing, has no slots or animations, and every call below skips it.
eng::SkeletonAnimation* Pony_Skeleton(int number);
// Pony dataNumber's skeleton in pony atlasNumber's pictures (the home screen's second pony).
eng::SkeletonAnimation* Pony_Skeleton(int dataNumber, int atlasNumber);
// The same rig drawn smaller about a fixed point, for the scenes that show the pony large: "Character_Anim_<fit>.json"
// in pony atlasNumber's pictures. Customer and Stable keep the hooves at the node's position; Face keeps the middle
// of the face where the full-size pony has it, so the make-up close-up stays in its mirror.
enum class PonyFit { Customer, Stable, Face };
eng::SkeletonAnimation* FittedPonySkeleton(PonyFit fit, int atlasNumber);
// The ground shadow ("Character_Anim_1_Shadow"): the pony's bones and animations with one soft white oval that the
// scene tints with the node's colour. Added to the pony at z -1 and given the same animations.
eng::SkeletonAnimation* Pony_Shadow();

// Slots are shown and hidden through their colour alpha alone (attachment and red, green, blue untouched). A name
// the skeleton lacks is skipped: the result is false and nothing changes.
bool setSlotAlpha(eng::SkeletonAnimation* pony, const std::string& slot, float alpha);
bool showSlot(eng::SkeletonAnimation* pony, const std::string& slot);
bool hideSlot(eng::SkeletonAnimation* pony, const std::string& slot);
void applySlotAlphas(eng::SkeletonAnimation* pony, const std::vector<SlotAlpha>& steps);

// A scene's Hide_Character_Slot: the profile's hides and shows on a freshly created pony.
void Hide_Character_Slot(eng::SkeletonAnimation* pony, Hide_Profile profile);

// The make-up and dress-up scenes' pony: Look_Profile, then the current look (Tool_Selected_Maintain and
// Tool_Selected_Maintain_DV).
void Maintain_MakeUp_DressUp(eng::SkeletonAnimation* pony);

// The endless idle loop: each pass queues "Animation_k" (k = 1..5, at random) on track 0 of the pony, not
// looped, after whatever the track plays, and on the shadow when there is one; the next pass comes once the
// pony's "Animation_k" has had time to play, so the track's queue stays one or two animations long.
//
// Skeleton form: the wait is a sequence of actions on the pony itself; it ends when the pony's actions are
// stopped or the pony is removed.
void Animation_Play(eng::SkeletonAnimation* pony);
// Scene form: the wait is a one-shot timer of `scene` under kIdleLoopKey; it ends when the scene is left or with
// stopAnimationPlay. Calling it again while the loop runs replaces the pending pass.
void Animation_Play(eng::Node* scene, eng::SkeletonAnimation* pony, eng::SkeletonAnimation* shadow = nullptr);
void stopAnimationPlay(eng::Node* scene);
inline constexpr const char* kIdleLoopKey = "Animation_Play";

// Seconds the loop waits after queueing "Animation_k": that animation's duration. A pony without it (k skipped)
// waits kMissingIdleWait before the next pass, so a pony whose files failed does not loop every frame.
inline constexpr float kMissingIdleWait = 1.0f;
float idleAnimationWait(const eng::SkeletonAnimation& pony, int k);
// "Animation_k" for k = 1..5.
std::string idleAnimationName(int k);
