/*
 * Tests how a Value is printed as text and how text is read back into typed results. Readers
 * report failure through their return value and write the result to an out parameter.
 */
#include "engine/core/Value.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Value, PrintsAsTheGameHoldsIt) {
    EXPECT_EQ(lv::formatValue(lv::Value{42}), "42");
    EXPECT_EQ(lv::formatValue(lv::Value{9.7575f}), "9.7575");
    // Seven significant digits, without trailing zeros.
    EXPECT_EQ(lv::formatValue(lv::Value{1.0f / 3.0f}), "0.3333333");
    EXPECT_EQ(lv::formatValue(lv::Value{true}), "true");
    EXPECT_EQ(lv::formatValue(lv::Value{std::string("0:59 ")}), "0:59 ");
}

TEST(Value, ReadsTypedTextLeniently) {
    int i = 0;
    float x = 0;
    bool b = false;
    lv::Vec3 v{};
    EXPECT_TRUE(lv::valueToInt(lv::Value{std::string("-12")}, i));
    EXPECT_EQ(i, -12);
    // The whole text must be a number; a numeric prefix is not enough.
    EXPECT_FALSE(lv::valueToInt(lv::Value{std::string("12abc")}, i));
    // Beyond the int range, whose maximum is 2147483647 for 32 bits.
    EXPECT_FALSE(lv::valueToInt(lv::Value{std::string("99999999999")}, i));
    EXPECT_FALSE(lv::valueToInt(lv::Value{std::numeric_limits<float>::quiet_NaN()}, i));
    EXPECT_TRUE(lv::valueToFloat(lv::Value{std::string("2.5")}, x));
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FALSE(lv::valueToFloat(lv::Value{std::string("inf")}, x));
    EXPECT_TRUE(lv::valueToBool(lv::Value{std::string("false")}, b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(lv::valueToVec3(lv::Value{std::string("(1, -2, 3.5)")}, v));
    EXPECT_EQ(v, (lv::Vec3{1, -2, 3.5f}));
    EXPECT_FALSE(lv::valueToVec3(lv::Value{std::string("1,2")}, v));
}
