/*
 * Makes a run depend on its seed and start date alone for randomness and calendar time.
 */
#include "engine/platform/SeededReplay.h"

#include <cstdint>

#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/platform/Calendar.h"

namespace eng {

void startSeededReplay(unsigned seed, LocalDate startDate) {
    seedRandom(seed);
    seedLibcRandom(seed);
    seedSystemRandom(seed);
    const std::int64_t start = Calendar::localNoon(startDate);
    // Whole seconds only: at game time 90.7 this reads start + 90.
    Calendar::setClock([start] { return start + static_cast<std::int64_t>(Director::getInstance()->getTime()); });
}

}  // namespace eng
