// Any bytes as a particle description, then an emitter built from it and run for a second.
#include "engine/assets/PlistReader.h"
#include "engine/fx/ParticleConfigReader.h"
#include "engine/fx/ParticleEmitter.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::silenceLog();
    const eng::Value root = eng::PlistReader::parse(eng::fuzz::asText(data, size), "fuzz.plist");
    eng::ParticleEmitter emitter(eng::ParticleConfigReader::read(root.asValueMap(), "fuzz.plist"));
    for (int frame = 0; frame < 60; ++frame) {
        emitter.update(1.0f / 60.0f, eng::Vec2{});
    }
    return 0;
}
