#pragma once

#include "engine/storage/SettingValues.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The settings file: one header line, then a JSON body that groups the keys by type.
//
//   pony-settings 1 <CRC-32 of the body, 8 hex digits> <body length in bytes>
//   {"bool": {"isFirst": true}, "double": {}, "float": {"volume": 0.20000000298023224},
//    "int": {"Total_Coin": 120}, "string": {"firstDate": "2024-05-01"}}
//
// The length and checksum tell a whole file from a cut-off or damaged one. Floats are written as the exact double
// of the float, so they read back bit for bit; NaN and infinities are written as the strings "nan", "inf", "-inf".
// Strings that are not valid UTF-8 have their bad bytes replaced by U+FFFD.
class SettingsFormat final {
public:
    static std::string encode(const SettingValues& values);
    // Nothing, and a reason in `problem`, unless `bytes` is a whole, undamaged store.
    static std::optional<SettingValues> decode(std::string_view bytes, std::string& problem);
    // Whether the text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
    static bool isValidUtf8(std::string_view text);
};

}  // namespace eng
