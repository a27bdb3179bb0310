/*
 * Tests parsing decimal text into an int within an inclusive range, a comparison that returns -1,
 * 0 or 1, and a swap of the red and blue bytes of a 24-bit colour. Badly formed text and text
 * outside 32 bits raise ConvertError; well-formed text outside the range raises RangeError.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/errors.h"

namespace kelm {
namespace {

enum class Outcome { Value, Convert, Range };

// value is read only when outcome is Value.
struct RangeCase {
  std::string text;
  std::int32_t lo, hi;
  Outcome outcome;
  std::int32_t value;
};

TEST(StrToIntInRange, CasesOfText) {
  const RangeCase cases[] = {
      {"10", 0, 10, Outcome::Value, 10},   // upper bound included
      {"0", 0, 10, Outcome::Value, 0},     // lower bound included
      {"11", 0, 10, Outcome::Range, 0},
      {"-1", 0, 10, Outcome::Range, 0},
      {"-10", -10, 10, Outcome::Value, -10},
      {"+7", 0, 10, Outcome::Value, 7},
      {"007", 0, 10, Outcome::Value, 7},
      {"", 0, 10, Outcome::Convert, 0},
      {"-", -10, 10, Outcome::Convert, 0},
      {"+", 0, 10, Outcome::Convert, 0},
      {" 5", 0, 10, Outcome::Convert, 0},
      {"5 ", 0, 10, Outcome::Convert, 0},
      {"1.5", 0, 10, Outcome::Convert, 0},
      {"0x10", 0, 100, Outcome::Convert, 0},
      {"--1", -10, 10, Outcome::Convert, 0},
      {"五", 0, 10, Outcome::Convert, 0},
      {"2147483647", INT32_MIN, INT32_MAX, Outcome::Value, INT32_MAX},
      {"-2147483648", INT32_MIN, INT32_MAX, Outcome::Value, INT32_MIN},
      {"2147483648", INT32_MIN, INT32_MAX, Outcome::Convert, 0},
      {"-2147483649", INT32_MIN, INT32_MAX, Outcome::Convert, 0},
      {"99999999999999999999", INT32_MIN, INT32_MAX, Outcome::Convert, 0},
  };
  // "2147483648" is a convert error even though the range spans all of int32, because text beyond
  // 32 bits never reaches the range test.
  for (const RangeCase& c : cases) {
    SCOPED_TRACE("text '" + c.text + "'");
    switch (c.outcome) {
      case Outcome::Value:
        EXPECT_EQ(StrToIntInRange(c.text, c.lo, c.hi), c.value);
        break;
      case Outcome::Convert:
        EXPECT_THROW(StrToIntInRange(c.text, c.lo, c.hi), ConvertError);
        break;
      case Outcome::Range:
        EXPECT_THROW(StrToIntInRange(c.text, c.lo, c.hi), RangeError);
        break;
    }
  }
}

TEST(StrToIntInRange, BothErrorsAreValueErrorsAndRangeHasNoMessage) {
  // ConvertError is caught as ValueError.
  EXPECT_THROW(StrToIntInRange("abc", 0, 1), ValueError);
  try {
    StrToIntInRange("11", 0, 10);
    FAIL() << "no error";
  } catch (const ValueError& e) {
    // RangeError is also a ValueError, and it carries an empty message.
    EXPECT_STREQ(e.what(), "");
  }
}

TEST(CompareInts, Order) {
  EXPECT_EQ(CompareInts(2, 1), 1);
  EXPECT_EQ(CompareInts(1, 2), -1);
  EXPECT_EQ(CompareInts(5, 5), 0);
  // No overflow as a subtraction would have.
  EXPECT_EQ(CompareInts(INT32_MIN, INT32_MAX), -1);
  // The result comes from comparing the values, not from subtracting them, so the extreme values
  // still order correctly.
  EXPECT_EQ(CompareInts(INT32_MAX, INT32_MIN), 1);
}

// The low and high bytes of the 24-bit value swap: 0x123456 becomes 0x563412. Any byte above bit
// 23 is dropped, so applying the swap twice returns the input only when its top byte is zero.
TEST(RgbToBgr, SwapsOuterBytesAndDropsTheHighest) {
  EXPECT_EQ(RgbToBgr(0x0000FF), 0xFF0000u);
  EXPECT_EQ(RgbToBgr(0xFF0000), 0x0000FFu);
  EXPECT_EQ(RgbToBgr(0x123456), 0x563412u);
  EXPECT_EQ(RgbToBgr(0xAB123456), 0x563412u);
  EXPECT_EQ(RgbToBgr(RgbToBgr(0x00C0FFEE)), 0x00C0FFEEu);
}

}  // namespace
}  // namespace kelm
