/*
 * Reads the time from a replaceable clock and converts between epoch seconds and local dates, with
 * the clock shared by all threads behind a mutex.
 */
#include "engine/platform/Calendar.h"

#include <ctime>
#include <mutex>

namespace eng {

namespace {

std::mutex s_clockMutex;
Calendar::Clock s_clock;

}  // namespace

std::int64_t Calendar::now() {
    Clock clock;
    {
        // Copied under the lock but called outside it, so a clock may itself call setClock without
        // deadlock.
        std::lock_guard lock(s_clockMutex);
        clock = s_clock;
    }
    return clock ? clock() : static_cast<std::int64_t>(std::time(nullptr));
}

LocalDate Calendar::today() {
    return localDateOf(now());
}

void Calendar::setClock(Clock clock) {
    std::lock_guard lock(s_clockMutex);
    s_clock = std::move(clock);
}

void Calendar::setToday(LocalDate date) {
    const std::int64_t noon = localNoon(date);
    setClock([noon] { return noon; });
}

std::int64_t Calendar::localNoon(LocalDate date) {
    std::tm fields{};
    fields.tm_mday = date.day;
    // tm counts months from 0 and years from 1900: 5 March 2024 becomes 5, 2, 124.
    fields.tm_mon = date.month - 1;
    fields.tm_year = date.year - 1900;
    fields.tm_hour = 12;
    // Negative lets mktime work out whether daylight saving applies.
    fields.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&fields));
}

LocalDate Calendar::localDateOf(std::int64_t secondsSinceEpoch) {
    const auto moment = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm fields{};
    localtime_r(&moment, &fields);
    return {fields.tm_mday, fields.tm_mon + 1, fields.tm_year + 1900};
}

}  // namespace eng
