// Any bytes as the block puzzle's level file; every level number the game asks for is read from it.
#include <cstdlib>

#include "engine/assets/PlistReader.h"
#include "game/arcade/CarParkingLevel.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::silenceLog();
    const eng::Value root = eng::PlistReader::parse(eng::fuzz::asText(data, size), "CarParkingData.plist");
    std::vector<std::string> problems;
    for (int number = 1; number <= 25; ++number) {
        const CarParkingLevel level = readCarParkingLevel(root.asValueMap(), number, problems);
        if (level.vertical.size() > kCarParkingMaxCarsPerAxis || level.horizontal.size() > kCarParkingMaxCarsPerAxis) {
            std::abort();
        }
    }
    return 0;
}
