// Any bytes as a property list: parsed, then every value read as each scalar kind.
#include "engine/assets/PlistReader.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

void readAll(const eng::Value& value, int depth) {
    (void)value.asBool();
    (void)value.asInt();
    (void)value.asFloat();
    (void)value.asDouble();
    (void)value.asString();
    for (const eng::Value& item : value.asValueVector()) readAll(item, depth + 1);
    for (const auto& [key, item] : value.asValueMap()) readAll(item, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::silenceLog();
    readAll(eng::PlistReader::parse(eng::fuzz::asText(data, size), "fuzz.plist"), 0);
    return 0;
}
