/*
 * Pins down how Value converts between types and how its collections copy, move and compare. A
 * conversion that makes no sense gives back the caller's fallback instead of failing. Copies are
 * deep, a moved-from Value is null, and equality takes the type into account as well as the
 * content.
 */
#include "engine/assets/Value.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace eng {
namespace {

TEST(ValueTest, ScalarsConvertWhereTheyCanAndGiveTheFallbackElsewhere) {
    struct Case {
        Value value;
        bool asBool;
        int asInt;
        double asDouble;
        std::string asString;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The fallbacks are 7, 9.5 and "fb", values that no real conversion here produces. Doubles are
    // cut toward zero, so -3.7 becomes -3, while 1e12 and NaN do not fit an int and give 7. Text
    // is parsed as a number where possible: "+2.5" gives 2 and 2.5.
    const Case cases[] = {
        {Value(), true, 7, 9.5, "fb"},
        {Value(true), true, 1, 1.0, "true"},
        {Value(false), false, 0, 0.0, "false"},
        {Value(-3), true, -3, -3.0, "-3"},
        {Value(0.2f), true, 0, static_cast<double>(0.2f), "0.2"},
        {Value(-3.7), true, -3, -3.7, "-3.7"},
        {Value(1e12), true, 7, 1e12, "1e+12"},
        {Value(nan), true, 7, nan, "nan"},
        {Value("12"), true, 12, 12.0, "12"},
        {Value("+2.5"), true, 2, 2.5, "+2.5"},
        {Value("true"), true, 7, 9.5, "true"},
        {Value("false"), false, 7, 9.5, "false"},
        {Value("pony"), true, 7, 9.5, "pony"},
        {Value(ValueVector{1}), true, 7, 9.5, "fb"},
        {Value(ValueMap{{"a", 1}}), true, 7, 9.5, "fb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asBool(true), c.asBool);
        EXPECT_EQ(c.value.asInt(7), c.asInt);
        // NaN is not equal to itself, so it needs its own check.
        if (std::isnan(c.asDouble)) {
            EXPECT_TRUE(std::isnan(c.value.asDouble(9.5)));
        } else {
            EXPECT_EQ(c.value.asDouble(9.5), c.asDouble);
        }
        EXPECT_EQ(c.value.asString("fb"), c.asString);
    }
    EXPECT_EQ(Value(0.2f).asFloat(), 0.2f);
    EXPECT_EQ(Value("pony").asFloat(1.5f), 1.5f);
    EXPECT_FALSE(Value("0").asBool(true));
}

TEST(ValueTest, CollectionsCopyDeeplyAndCompareByContent) {
    Value original(ValueMap{{"frames", ValueVector{1, "two", ValueMap{{"x", 0.5}}}}});
    Value copy = original;
    EXPECT_EQ(copy, original);
    // Different addresses show that the nested vector was copied and not shared.
    EXPECT_NE(&copy.asValueMap().at("frames").asValueVector(), &original.asValueMap().at("frames").asValueVector());

    Value moved = std::move(copy);
    EXPECT_EQ(moved, original);
    EXPECT_TRUE(copy.isNull());  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move): what a move leaves

    // An int and a double differ even when they are numerically equal.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(ValueVector{}), Value(ValueMap{}));
    EXPECT_TRUE(Value(3).asValueMap().empty());
    EXPECT_TRUE(Value("x").asValueVector().empty());
}

}  // namespace
}  // namespace eng
