/*
 * Turns a set of settings into the bytes of a store file and back. encode sorts the values into
 * one JSON object per type, then puts a header with checksum and length before that text. decode
 * checks from the outside in, header, version, length, checksum, JSON and then each value, and
 * stops at the first failure with a reason in problem. It is all or nothing: one unfit entry
 * rejects the whole file, and Settings::load then turns to its backup. Both directions share
 * GROUPS' type names, checksum and the spelling of non-finite numbers.
 */
#include "engine/storage/SettingsFormat.h"

#include <zlib.h>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

using Json = nlohmann::json;

// decode reads this word with %15s into 16 bytes, so it must stay within 15 characters and hold no
// spaces.
const char* const MAGIC = "pony-settings";
// decode accepts exactly this number; raising it makes existing files unreadable unless decode
// learns to convert them.
constexpr unsigned VERSION = 1;
// By the index of the type in SettingValue.
const char* const GROUPS[] = {"bool", "int", "float", "double", "string"};

uint32_t checksum(std::string_view bytes) {
    return static_cast<uint32_t>(
        crc32_z(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<z_size_t>(bytes.size())));
}

// JSON has no NaN or infinity, and the library would write them as null, which realFromJson
// refuses. Widening a float to double is exact.
template <class Real>
Json realToJson(Real value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);
}

bool realFromJson(const Json& json, double& value) {
    if (json.is_number()) {
        value = json.get<double>();
        return true;
    }
    const std::string text = json.is_string() ? json.get<std::string>() : std::string();
    const double infinity = std::numeric_limits<double>::infinity();
    if (text == "nan") {
        value = std::numeric_limits<double>::quiet_NaN();
    } else if (text == "inf" || text == "-inf") {
        value = text == "inf" ? infinity : -infinity;
    } else {
        return false;
    }
    return true;
}

// The stored value of one key of the given group, or nothing when the JSON value does not fit the group.
std::optional<SettingValue> valueOf(const std::string& group, const Json& json) {
    double real = 0.0;
    if (group == "bool" && json.is_boolean()) return SettingValue(json.get<bool>());
    if (group == "int" && json.is_number_integer()) {
        // Checked while still unsigned: 18446744073709551615 read as int64_t would become -1 and
        // pass the range check below.
        if (json.is_number_unsigned() && json.get<uint64_t>() > INT_MAX) return std::nullopt;
        int64_t whole = json.get<int64_t>();
        if (whole < INT_MIN || whole > INT_MAX) return std::nullopt;
        return SettingValue(static_cast<int>(whole));
    }
    if (group == "float" && realFromJson(json, real)) return SettingValue(static_cast<float>(real));
    if (group == "double" && realFromJson(json, real)) return SettingValue(real);
    if (group == "string" && json.is_string()) return SettingValue(json.get<std::string>());
    // A group name not listed above ends here too, so a file with a key in an unknown group is
    // rejected, while an empty unknown group passes.
    return std::nullopt;
}

}  // namespace

std::string SettingsFormat::encode(const SettingValues& values) {
    Json body = Json::object();
    // Every group is created up front, so a type without keys still appears as an empty object.
    for (const char* group : GROUPS) body[group] = Json::object();
    for (const auto& [key, value] : values) {
        Json& group = body[GROUPS[value.index()]];
        std::visit(
            [&group, &key = key](const auto& held) {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (std::is_floating_point_v<Held>) {
                    group[key] = realToJson(held);
                } else {
                    group[key] = held;
                }
            },
            value);
    }
    // The default error handler would throw on a string that is not valid UTF-8. The final newline
    // belongs to the text and is counted in both checksum and length.
    std::string text = body.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";

    // The longest header takes 46 characters: 13 for the word, 1 for the version, 8 for the
    // checksum, up to 20 for the length, 3 spaces and the newline. decode looks for its end within
    // the first 64 bytes.
    char header[64];
    std::snprintf(header, sizeof header, "%s %u %08" PRIx32 " %zu\n", MAGIC, VERSION, checksum(text), text.size());
    return header + text;
}

std::optional<SettingValues> SettingsFormat::decode(std::string_view bytes, std::string& problem) {
    const size_t headerEnd = bytes.find('\n');
    if (bytes.empty()) {
        problem = "the file is empty";
        return std::nullopt;
    }
    // No newline at all (npos) is past the limit too.
    if (headerEnd > 63) {
        problem = "the header line is missing";
        return std::nullopt;
    }
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string header(bytes.substr(0, headerEnd));
    char magic[16] = {};
    unsigned version = 0;
    uint32_t expectedChecksum = 0;
    size_t expectedLength = 0;
    int consumed = 0;
    // %n is not counted in the result, hence 4 for five targets. Comparing consumed with the
    // header's size rejects anything after the length, such as a carriage return.
    if (std::sscanf(header.c_str(), "%15s %u %8" SCNx32 " %zu%n", magic, &version, &expectedChecksum, &expectedLength,
                    &consumed) != 4 ||
        static_cast<size_t>(consumed) != header.size() || std::string_view(magic) != MAGIC) {
        problem = "the header line \"" + header + "\" is not a settings header";
        return std::nullopt;
    }
    if (version != VERSION) {
        problem = "it is of version " + std::to_string(version) + ", not " + std::to_string(VERSION);
        return std::nullopt;
    }
    const std::string_view text = bytes.substr(headerEnd + 1);
    if (text.size() != expectedLength) {
        problem = "it holds " + std::to_string(text.size()) + " bytes of data where the header promises " +
                  std::to_string(expectedLength);
        return std::nullopt;
    }
    if (checksum(text) != expectedChecksum) {
        problem = "its checksum does not match its data";
        return std::nullopt;
    }

    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // and so fails the next check.
    const Json body = Json::parse(text, nullptr, false);
    if (!body.is_object()) {
        problem = "its data is not a JSON object";
        return std::nullopt;
    }
    SettingValues values;
    for (const auto& [group, entries] : body.items()) {
        if (!entries.is_object()) {
            problem = "group \"" + group + "\" is not an object";
            return std::nullopt;
        }
        for (const auto& [key, json] : entries.items()) {
            std::optional<SettingValue> value = valueOf(group, json);
            if (!value) {
                problem = "key \"" + key + "\" holds " + json.dump(-1, ' ', false, Json::error_handler_t::replace) +
                          ", which is no " + group;
                return std::nullopt;
            }
            // The same key may stand in two groups, say under int and string; a key has one type,
            // so neither is preferred.
            if (!values.emplace(key, std::move(*value)).second) {
                problem = "key \"" + key + "\" is stored twice";
                return std::nullopt;
            }
        }
    }
    return values;
}

// Steps from one lead byte to the next, checking the continuation bytes between them. Empty text
// is valid.
bool SettingsFormat::isValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        // The first continuation byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // The smallest three-byte form is E0 A0 80, U+0800; anything lower fits in two bytes.
            // ED 9F BF is U+D7FF, the last code point before the surrogates.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 90 80 80 is U+10000, the first code point that needs four bytes, and F4 8F BF BF
            // is U+10FFFF, the last one there is.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // Left over are stray continuation bytes 80 to BF, the leads C0 and C1, which could
            // start only overlong forms, and F5 upwards.
            return false;
        }
        // Keeps the loop below from reading past the end when the text stops inside a character.
        if (text.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace eng
