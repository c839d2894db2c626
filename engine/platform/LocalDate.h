#pragma once

namespace eng {

// A calendar date in the device's local time zone.
struct LocalDate {
    int day = 1;      // 1..31
    int month = 1;    // 1..12
    int year = 1970;  // four digits
    bool operator==(const LocalDate&) const = default;
};

}  // namespace eng
