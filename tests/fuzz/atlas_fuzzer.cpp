// Any bytes as a text atlas; every region's texture coordinates are computed on the way.
#include "engine/skeleton/Atlas.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::silenceLog();
    (void)eng::Atlas::parse(std::string(eng::fuzz::asText(data, size)), "fuzz.atlas");
    return 0;
}
