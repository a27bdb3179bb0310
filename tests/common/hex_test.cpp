/*
 * Tests the hex helpers: parsing at most eight hex digits into a signed or unsigned 32-bit value,
 * reading space-separated hex pairs into a byte vector or a fixed buffer, and writing bytes back
 * as uppercase, space-separated pairs that the reader accepts again.
 */
#include "common/hex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"

namespace kelm {
namespace {

using HexBytes = std::vector<std::uint8_t>;

TEST(HexTextToInt, Values) {
  const struct {
    std::string text;
    std::int32_t value;
  } cases[] = {
      {"", 0},
      {"ff", 255},
      {"FF", 255},
      {"0", 0},
      {"00000010", 16},
      {"7FFFFFFF", 2147483647},
      {"8ebed8", 0x8ebed8},
      // Eight digits above 7FFFFFFF: the 32-bit pattern.
      {"80000000", INT32_MIN},
      {"FFFFFFFF", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HexTextToInt(c.text), c.value);
  }
  // The unsigned form returns the same bit pattern without the sign.
  EXPECT_EQ(HexTextToUint("FFFFFFFF"), 0xFFFFFFFFu);
}

TEST(HexTextToInt, WrongFormat) {
  // "000000000" has nine digits, so the refusal depends on the digit count, not the value.
  // Prefixes, signs, spaces and non-hex letters are refused as well.
  for (std::string text : {" 1", "1 ", "0x10", "#FF00FF", "-1", "+1", "G", "12g4", "123456789",
                           "000000000"}) {
    SCOPED_TRACE(text);
    try {
      HexTextToInt(text);
      ADD_FAILURE() << "no error";
    } catch (const ConvertError& e) {
      // Every format error carries this exact message.
      EXPECT_STREQ(e.what(), "Wrong Hex Format!");
    }
  }
}

// Digits pair up from the left. A space or the end of text closes a lone digit as its own byte:
// "ABC" gives 0xAB, then 0x0C. A limit caps how many bytes are kept.
TEST(HexTextToBytes, Cases) {
  const struct {
    std::string text;
    std::size_t limit;
    HexBytes bytes;
  } cases[] = {
      {"90 90 90 90 90", 4, {0x90, 0x90, 0x90, 0x90}},
      {"E9 0 1", 4, {0xE9, 0x00, 0x01}},
      {"9", 4, {0x09}},
      {"ABC", 4, {0xAB, 0x0C}},
      {"", 4, {}},
      {"1-2", 4, {0x12}},          // a hyphen does not end the pair
      {"1\t2,3", 4, {0x12, 0x03}},  // nor a tab or comma
      {"e9\r\n0a\n1\r2", 8, {0xE9, 0x0A, 0x01, 0x02}},
      {"  e9   ", 8, {0xE9}},
      {"a b c", 2, {0x0A, 0x0B}},   // stops at the limit
      {"1234", 1, {0x12}},
      {"5", 0, {}},                 // a zero limit stores nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.text + "' limit " + std::to_string(c.limit));
    EXPECT_EQ(HexTextToBytes(c.text, c.limit), c.bytes);
  }
}

TEST(HexTextToBytes, WritesNoMoreThanTheBuffer) {
  std::uint8_t buffer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
  // The span overload returns the number of bytes written and leaves everything past the span
  // untouched.
  EXPECT_EQ(HexTextToBytes("01 02 03", std::span<std::uint8_t>(buffer, 2)), 2u);
  EXPECT_EQ(buffer[0], 0x01);
  EXPECT_EQ(buffer[1], 0x02);
  EXPECT_EQ(buffer[2], 0xEE);
  // A lone last digit with the buffer already full.
  EXPECT_EQ(HexTextToBytes("0102 3", std::span<std::uint8_t>(buffer, 2)), 2u);
  // Even the third value that did not fit is not written past the span.
  EXPECT_EQ(buffer[2], 0xEE);
}

TEST(BytesToHexText, FormatAndRoundTrip) {
  EXPECT_EQ(BytesToHexText(HexBytes{0x0F, 0xA0}), "0F A0");
  EXPECT_EQ(BytesToHexText(HexBytes{}), "");
  EXPECT_EQ(BytesToHexText(HexBytes{0x00}), "00");
  // All 256 byte values survive a round trip through text and back.
  HexBytes all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(HexTextToBytes(BytesToHexText(all), all.size()), all);
}

}  // namespace
}  // namespace kelm
