#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// One node of property-list data: null, bool, int, float, double, string, array or dictionary.
// The typed readers convert between the scalar kinds where that makes sense ("12" reads as 12, 3.7 as int 3,
// 0 as false) and give the fallback when it does not; they never throw.
class Value final {
public:
    enum class Type { Null, Bool, Int, Float, Double, String, Vector, Map };

    Value() = default;
    Value(bool value);
    Value(int value);
    Value(float value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(ValueVector value);
    Value(ValueMap value);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const;
    bool isNull() const { return getType() == Type::Null; }

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.0f) const;
    double asDouble(double fallback = 0.0) const;
    // Numbers are written in their shortest exact form, booleans as "true" / "false".
    std::string asString(const std::string& fallback = {}) const;
    // An empty collection when the value is not one.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& other) const;

private:
    using Storage = std::variant<std::monostate, bool, int, float, double, std::string, std::unique_ptr<ValueVector>,
                                 std::unique_ptr<ValueMap>>;

    // The numeric reading of a scalar, when it has one.
    bool toNumber(double& number) const;

    Storage m_storage;
};

}  // namespace eng
