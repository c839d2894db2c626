// Any bytes as skeleton JSON over a small atlas, then the skeleton posed and every animation played through.
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// Two regions for the input's attachments to name, one stored upright and one rotated, so that
// both layouts can be reached.
const char* const ATLAS = R"(fuzz.png
size: 64, 64
format: RGBA8888
filter: Linear, Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 32, 32
  orig: 32, 32
  offset: 0, 0
  index: -1
head
  rotate: true
  xy: 32, 0
  size: 16, 32
  orig: 16, 32
  offset: 0, 0
  index: -1
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::silenceLog();
    // Parsed once and shared by every input, since only the skeleton varies.
    static const std::shared_ptr<const eng::Atlas> s_atlas = eng::Atlas::parse(ATLAS, "fuzz.atlas");
    const auto skeletonData =
        eng::SkeletonJson::read(std::string(eng::fuzz::asText(data, size)), s_atlas, 1.0f, "fuzz.json");
    if (skeletonData == nullptr) return 0;
    eng::Skeleton skeleton(skeletonData);
    eng::AnimationState state(skeletonData);
    for (const auto& clip : skeletonData->getAnimations()) {
        state.setAnimation(0, clip->getName(), false);
        // Four quarter-second steps play one second of each animation. The order matters: advance
        // the time, pose the bones, then derive the world transforms from that pose.
        for (int step = 0; step < 4; ++step) {
            state.update(0.25f);
            state.apply(skeleton);
            skeleton.updateWorldTransform();
        }
    }
    eng::Rect box;
    // Also reached by a skeleton without animations, which is then measured as built.
    skeleton.computeBounds(box);
    return 0;
}
