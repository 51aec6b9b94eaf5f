// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader's value conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/int_conversion.h"

namespace tarnwick {
namespace {

using namespace std::string_view_literals;

struct Converts {
  std::string_view text;
  std::int32_t value;
};

TEST(TextToInt32, ConvertsTheseTexts) {
  const Converts cases[] = {
      // Decimal, with and without sign.
      {"0", 0},
      {"-0", 0},
      {"+0", 0},
      {"1", 1},
      {"2", 2},
      {"-1", -1},
      {"+5", 5},
      {"42", 42},
      {"007", 7},
      {"00000000000000000012", 12},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"-2147483647", -2147483647},
      // Hex markers: '$', 'x', 'X', "0x", "0X"; digits of either case.
      {"0x10", 16},
      {"0X1F", 31},
      {"0x1f", 31},
      {"0xaBcD", 0xABCD},
      {"$ff", 255},
      {"$FF", 255},
      {"$0", 0},
      {"x10", 16},
      {"X10", 16},
      {"x0", 0},
      {"0x0", 0},
      // Sign before the marker.
      {"-$10", -16},
      {"+$10", 16},
      {"-0x10", -16},
      {"+0X10", 16},
      {"-x1", -1},
      {"-X1", -1},
      // Hex is a 32-bit pattern: up to eight digits.
      {"$7FFFFFFF", 2147483647},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"0xFFFFFFFF", -1},
      {"0xfffffffe", -2},
      {"x12345678", 0x12345678},
      {"-$FFFFFFFF", 1},
      {"-$80000000", INT32_MIN},
      {"-$1", -1},
      // Leading zeros are not significant digits.
      {"$000000001", 1},
      {"$0000000FFFFFFFF", -1},
      // Leading spaces are skipped, before the sign and before a marker.
      {" 7", 7},
      {"   -7", -7},
      {"  $10", 16},
      {"  x10", 16},
      {"  0x10", 16},  // not replaced by step 2 (the text begins with a space),
      {"  0X10", 16},  // but step 3 reads the "0x" marker all the same
      {" -0x10", -16},
      {" +$ff", 255},
  };
  for (const Converts& c : cases) {
    const std::optional<std::int32_t> got = TextToInt32(c.text);
    ASSERT_TRUE(got.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*got, c.value) << '"' << c.text << '"';
  }
}

TEST(TextToInt32, FailsOnTheseTexts) {
  const std::string_view cases[] = {
      // Nothing to convert.
      "",
      " ",
      "   ",
      "+",
      "-",
      " -",
      // Markers without digits.
      "$",
      "x",
      "X",
      "0x",
      "0X",
      "-$",
      "+0x",
      " 0x",
      "$ ",
      // Words and stray characters.
      "true",
      "false",
      "yes",
      "no",
      "on",
      "1a",
      "a1",
      "ff",
      "1.0",
      "1,0",
      "1e3",
      "$fg",
      "0xg",
      "0x1g",
      "x1x",
      "$$1",
      "0x$10",  // step 2 gives "$$10"
      "$0x10",
      "0x0x1",
      // Nothing may follow the digits; nothing between the sign and the rest.
      "5 ",
      "1 2",
      "$1 ",
      "- 5",
      "+ 5",
      "- $5",
      "--5",
      "+-5",
      "-+5",
      "$-10",
      "$+10",
      "x-1",
      "0x-1",
      // Only spaces are skipped, not other blank characters.
      "\t1",
      "\n1",
      "\r1",
      "1\r\n",
      // Decimal beyond the signed 32-bit range.
      "2147483648",
      "-2147483649",
      "4294967295",
      "4294967296",
      "99999999999999999999",
      "-99999999999999999999",
      // Hex beyond 32 bits.
      "$100000000",
      "0x100000000",
      "x1FFFFFFFF",
      "-$100000000",
      "$FFFFFFFFF",
      // Embedded NUL.
      "1\0"sv,
      "\0"sv,
  };
  for (std::string_view text : cases) {
    EXPECT_FALSE(TextToInt32(text).has_value()) << '"' << text << '"';
  }
}

TEST(ReadBoolValue, TrueAndFalseSettings) {
  const struct {
    std::string_view text;
    bool expected;
  } cases[] = {
      {"1", true},
      {"2", true},
      {"-1", true},
      {"0x10", true},
      {"0X1F", true},
      {"$ff", true},
      {"0", false},
      {"-0", false},
      {"", false},
      {"true", false},
      {"yes", false},
      {"1a", false},
      {"0x", false},
      {"2147483648", false},
      // Further cases.
      {"$0", false},
      {"0x0", false},
      {"00", false},
      {"$FFFFFFFF", true},
      {"-$FFFFFFFF", true},
      {"  1", true},
      {"  0", false},
      {"-2147483648", true},
      {"-2147483649", false},
      {"$100000000", false},
      {"- 1", false},
      {"1 ", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadBoolValue(c.text), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace tarnwick
