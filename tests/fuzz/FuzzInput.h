#pragma once

// What every fuzz target shares: the input as text, and a log that stays quiet (the readers log every fault they
// meet, and a finding is a crash or a sanitizer report, not a log line).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace eng::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void silenceLog() {
    static const bool s_silenced = [] {
        setLogSink([](const std::string&) {});
        return true;
    }();
    (void)s_silenced;
}

}  // namespace eng::fuzz
