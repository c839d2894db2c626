#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace eng {

// One stored value keeps the type it was set with.
using SettingValue = std::variant<bool, int, float, double, std::string>;

// Lets a lookup by std::string_view or a C string skip building a std::string.
struct SettingKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using SettingValues = std::unordered_map<std::string, SettingValue, SettingKeyHash, std::equal_to<>>;

}  // namespace eng
