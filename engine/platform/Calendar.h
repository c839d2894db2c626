#pragma once

#include <cstdint>
#include <functional>

#include "engine/platform/LocalDate.h"

namespace eng {

// Wall-clock time and the local calendar date. Everything that asks "what day is it" or seeds from the time of day
// goes through here, so a test (or a replayed headless run) can say what the clock shows.
class Calendar final {
public:
    using Clock = std::function<std::int64_t()>;  // seconds since 1970-01-01 00:00 UTC

    // Seconds since 1970-01-01 00:00 UTC: the system clock, or the clock set below.
    static std::int64_t now();
    // The local calendar date of now().
    static LocalDate today();

    // Replaces the system clock; an empty function brings the system clock back.
    static void setClock(Clock clock);
    // Stops the clock at local noon of the given date (noon keeps the date whatever daylight saving does).
    static void setToday(LocalDate date);
    static void useSystemClock() { setClock({}); }

    // Local noon of a date, in seconds since the epoch; out-of-range days roll over as the calendar does
    // (day 32 of January is 1 February).
    static std::int64_t localNoon(LocalDate date);
    // The local date of a moment given in seconds since the epoch.
    static LocalDate localDateOf(std::int64_t secondsSinceEpoch);
};

}  // namespace eng
