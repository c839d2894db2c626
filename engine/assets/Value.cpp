/*
 * Holds one property-list node in a variant and converts it when it is read. Arrays and maps sit
 * behind unique_ptr, so copying clones what they point to and equality compares their contents.
 * The scalar readers take the stored kind directly or go through toNumber, and return the caller's
 * fallback when neither gives a result. Storage of kind Vector or Map must never hold a null
 * pointer, because the readers dereference it unchecked.
 */
#include "engine/assets/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace eng {

namespace {

// Returned by reference when a value is of another kind, so they have to outlive the call.
const ValueVector s_emptyVector;
const ValueMap s_emptyMap;

// The whole text must be one number, fraction allowed: "3.7" passes, while "12px", " 12" and ""
// fail. After "12px" number already holds 12, so callers must test the result before using it.
// "inf" and "nan" are accepted too.
bool parseWholeNumber(const std::string& text, double& number) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last && first != last;
}

// Gives the fewest digits that read back as the same double, at most 24 characters, so the buffer
// suffices.
std::string shortestText(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A separate overload because widening adds digits: 0.1f prints as "0.1" here, but as
// "0.10000000149011612" once it is a double.
std::string shortestText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

Value::Value(bool value) : m_storage(value) {}
Value::Value(int value) : m_storage(value) {}
Value::Value(float value) : m_storage(value) {}
Value::Value(double value) : m_storage(value) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Value::Value(const char* value) : m_storage(std::string(value)) {}
Value::Value(std::string value) : m_storage(std::move(value)) {}
Value::Value(ValueVector value) : m_storage(std::make_unique<ValueVector>(std::move(value))) {}
Value::Value(ValueMap value) : m_storage(std::make_unique<ValueMap>(std::move(value))) {}

Value::Value(const Value& other) {
    *this = other;
}

Value::Value(Value&& other) noexcept : m_storage(std::move(other.m_storage)) {
    // A moved-from variant keeps its kind and would hold a null unique_ptr, which asValueVector
    // and asValueMap would dereference. Resetting it makes the source a plain Null.
    other.m_storage = std::monostate();
}

// Makes a deep copy: the nested values are copied through this same operator, so the two trees
// share nothing.
Value& Value::operator=(const Value& other) {
    if (this == &other) return *this;
    std::visit(
        [this](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::unique_ptr<ValueVector>>) {
                m_storage = std::make_unique<ValueVector>(*held);
            } else if constexpr (std::is_same_v<Held, std::unique_ptr<ValueMap>>) {
                m_storage = std::make_unique<ValueMap>(*held);
            } else {
                m_storage = held;
            }
        },
        other.m_storage);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    // Without the check, moving a value onto itself would end with the reset below and lose it.
    if (this != &other) {
        m_storage = std::move(other.m_storage);
        other.m_storage = std::monostate();
    }
    return *this;
}

Value::~Value() = default;

Value::Type Value::getType() const {
    // Relies on Type listing its kinds in the same order as the alternatives of Storage; a new
    // kind must go into both at the same place.
    return static_cast<Type>(m_storage.index());
}

bool Value::toNumber(double& number) const {
    switch (getType()) {
        case Type::Bool:
            number = std::get<bool>(m_storage) ? 1.0 : 0.0;
            return true;
        case Type::Int:
            number = std::get<int>(m_storage);
            return true;
        case Type::Float:
            number = std::get<float>(m_storage);
            return true;
        case Type::Double:
            number = std::get<double>(m_storage);
            return true;
        case Type::String:
            return parseWholeNumber(std::get<std::string>(m_storage), number);
        default:
            return false;
    }
}

// Only the exact words "true" and "false" are recognised; other text is read as a number, so "0"
// is false, "0.5" is true and "yes" gives the fallback.
bool Value::asBool(bool fallback) const {
    if (getType() == Type::Bool) return std::get<bool>(m_storage);
    if (getType() == Type::String) {
        const std::string& text = std::get<std::string>(m_storage);
        if (text == "true") return true;
        if (text == "false") return false;
    }
    double number = 0.0;
    // NaN differs from 0.0 and would otherwise read as true.
    if (!toNumber(number) || std::isnan(number)) return fallback;
    return number != 0.0;
}

int Value::asInt(int fallback) const {
    if (getType() == Type::Int) return std::get<int>(m_storage);
    if (getType() == Type::String) {
        const std::string& text = std::get<std::string>(m_storage);
        const char* first = text.data();
        const char* last = first + text.size();
        if (first != last && *first == '+') ++first;
        int whole = 0;
        auto [end, error] = std::from_chars(first, last, whole);
        // Text such as "3.7" stops at the '.' and falls through to the double reading, which
        // truncates it to 3.
        if (error == std::errc() && end == last) return whole;
    }
    double number = 0.0;
    if (!toNumber(number) || !std::isfinite(number)) return fallback;
    number = std::trunc(number);
    // Converting a double outside int's range is undefined, so it is tested first. Truncation
    // comes before the test, so 2147483647.5 still fits, while "3000000000" gives the fallback.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(number);
}

float Value::asFloat(float fallback) const {
    if (getType() == Type::Float) return std::get<float>(m_storage);
    double number = 0.0;
    return toNumber(number) ? static_cast<float>(number) : fallback;
}

double Value::asDouble(double fallback) const {
    double number = 0.0;
    return toNumber(number) ? number : fallback;
}

std::string Value::asString(const std::string& fallback) const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(m_storage) ? "true" : "false";
        case Type::Int:
            return std::to_string(std::get<int>(m_storage));
        case Type::Float:
            return shortestText(std::get<float>(m_storage));
        case Type::Double:
            return shortestText(std::get<double>(m_storage));
        case Type::String:
            return std::get<std::string>(m_storage);
        default:
            return fallback;
    }
}

// The reference stays valid only until this value is assigned to, moved from or destroyed.
const ValueVector& Value::asValueVector() const {
    if (getType() != Type::Vector) return s_emptyVector;
    return *std::get<std::unique_ptr<ValueVector>>(m_storage);
}

const ValueMap& Value::asValueMap() const {
    if (getType() != Type::Map) return s_emptyMap;
    return *std::get<std::unique_ptr<ValueMap>>(m_storage);
}

// Kinds must match, so int 1 and double 1.0 are unequal although both read as 1. Arrays and maps
// need their own cases because comparing the variants would compare pointers.
bool Value::operator==(const Value& other) const {
    if (getType() != other.getType()) return false;
    switch (getType()) {
        case Type::Vector:
            return asValueVector() == other.asValueVector();
        case Type::Map:
            return asValueMap() == other.asValueMap();
        default:
            return m_storage == other.m_storage;
    }
}

}  // namespace eng
