// The raw view's value texts: what the number edits let be typed and keep,
// the single as the float edit shows and reads it, and the hex text of the
// clipboard and the text files.
#include "editor/raw_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "editor/raw_text.h"

namespace kelm {
namespace {

// The digits class lets through digits and backspace (8) only. The signed class adds a '-' when
// the text has none. The float class allows one '-' and one '.', but no exponent letter and no
// other character. Class 7 is not filtered.
TEST(RawValues, KeyClassesLetThroughDigitsAndOneSignOrPoint) {
  struct Case {
    std::int32_t keyClass;
    const char* text;
    char32_t key;
    bool kept;
  } cases[] = {
      {kRawKeyDigits, "12", '5', true},   {kRawKeyDigits, "12", 8, true},     {kRawKeyDigits, "", '-', false},
      {kRawKeyDigits, "1", 'a', false},   {kRawKeyDigits, "1", '.', false},   {kRawKeySigned, "12", '-', true},
      {kRawKeySigned, "-1", '-', false},  {kRawKeySigned, "1", '.', false},   {kRawKeySigned, "1", 'E', false},
      {kRawKeyFloat, "1", '.', true},     {kRawKeyFloat, "1.5", '.', false},  {kRawKeyFloat, "1.5", '-', true},
      {kRawKeyFloat, "-1.5", '-', false}, {kRawKeyFloat, "1", 'e', false},    {kRawKeyFloat, "", 0x4E2D, false},
      {7, "abc", 'x', true},  // another class is not filtered
  };
  // The key is printed as a number, since it is a char32_t.
  for (const Case& c : cases)
    EXPECT_EQ(RawKeyPasses(c.keyClass, c.text, c.key), c.kept) << c.keyClass << " '" << c.text << "' " << static_cast<std::uint32_t>(c.key);
}

// KeptInRange clamps a number to [lowest, highest] and drops leading zeros and the sign of zero:
// "007" becomes "7" and "-0" becomes "0". Text too long for 64 bits still clamps. A lone "-", an
// empty text and a non-number such as "1-" are returned as they were typed.
TEST(RawValues, NumberEditsKeepTheirRangeAndLeaveNonNumbersAlone) {
  constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* text;
    std::int64_t lowest, highest;
    const char* kept;
  } cases[] = {
      {"300", 0, 255, "255"},
      {"-200", -128, 127, "-128"},
      {"-40000", -32768, 32767, "-32768"},
      {"007", 0, 255, "7"},
      {"-0", -128, 127, "0"},
      {"99999999999", 0, 4294967295, "4294967295"},
      {"-99999999999999999999999", kIntMin, kIntMax, "-2147483648"},
      {"99999999999999999999999", kIntMin, kIntMax, "2147483647"},
      {"-", -128, 127, "-"},  // typing a negative number
      {"", 0, 255, ""},      // cleared to type anew
      {"1-", kIntMin, kIntMax, "1-"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeptInRange(c.text, c.lowest, c.highest), c.kept) << c.text;
}

// Eight significant digits: 123456789.0f is stored as 123456792 and shows as "1.2345679E8". Very
// small and very large values may use an exponent (1E-6), while 2^-16 shows in full. Infinities
// and NaN show in upper case.
TEST(RawValues, SinglesShowWithEightSignificantDigits) {
  struct Case {
    std::uint32_t bits;
    const char* text;
  } cases[] = {
      {0x3FC00000, "1.5"},
      {std::bit_cast<std::uint32_t>(0.1f), "0.1"},
      {std::bit_cast<std::uint32_t>(-1.25f), "-1.25"},
      {std::bit_cast<std::uint32_t>(100.0f), "100"},
      {std::bit_cast<std::uint32_t>(12345678.0f), "12345678"},
      {std::bit_cast<std::uint32_t>(123456789.0f), "1.2345679E8"},
      {0x37800000, "0.000015258789"},  // 2^-16
      {std::bit_cast<std::uint32_t>(0.000001f), "1E-6"},
      {0x7F7FFFFF, "3.4028235E38"},
      {0x00000001, "1.4012985E-45"},
      {0x00000000, "0"},
      {0x80000000, "-0"},
      {0x7F800000, "INF"},
      {0xFF800000, "-INF"},
      {0x7FC00000, "NAN"},
  };
  for (const Case& c : cases) EXPECT_EQ(SingleText(std::bit_cast<float>(c.bits)), c.text) << std::hex << c.bits;
}

// Underflow reads as 0 with kOk, and overflow gives kOutOfRange. "INF" and "nan" are refused, so
// the texts SingleText shows for infinities and NaN cannot be read back.
TEST(RawValues, SinglesReadFromDecimalText) {
  struct Case {
    const char* text;
    SingleRead status;
    float value;
  } cases[] = {
      {"1.5", SingleRead::kOk, 1.5f},
      {"-2", SingleRead::kOk, -2.0f},
      {".5", SingleRead::kOk, 0.5f},
      {"5.", SingleRead::kOk, 5.0f},
      {"+3", SingleRead::kOk, 3.0f},
      {"1.2345679E8", SingleRead::kOk, 123456792.0f},
      {"3.4028235E38", SingleRead::kOk, std::numeric_limits<float>::max()},
      {"1e-50", SingleRead::kOk, 0.0f},  // too small to hold
      {"0.0000000000000000000000000000000000000000000000000001", SingleRead::kOk, 0.0f},
      {"3.5E38", SingleRead::kOutOfRange, 0},
      {"-1E39", SingleRead::kOutOfRange, 0},
      {"999999999999999999999999999999999999999999", SingleRead::kOutOfRange, 0},
      {"", SingleRead::kNoNumber, 0},
      {"-", SingleRead::kNoNumber, 0},
      {".", SingleRead::kNoNumber, 0},
      {"1.2.3", SingleRead::kNoNumber, 0},
      {"1-", SingleRead::kNoNumber, 0},
      {"1e", SingleRead::kNoNumber, 0},
      {"1,5", SingleRead::kNoNumber, 0},
      {"INF", SingleRead::kNoNumber, 0},
      {"nan", SingleRead::kNoNumber, 0},
  };
  for (const Case& c : cases) {
    const ParsedSingle read = ParseSingle(c.text);
    EXPECT_EQ(read.status, c.status) << c.text;
    // The value is compared only when the read succeeded.
    if (c.status == SingleRead::kOk) {
      EXPECT_EQ(read.value, c.value) << c.text;
    }
  }
}

// RawTextBytes pairs hex digits and skips separators, and a lone digit makes a byte of its own.
// The result is capped at half the text's length: "1 2 3" has 5 characters, so 2 bytes; "7" has 1
// character, so none.
TEST(RawText, ClipboardTextGivesAtMostHalfItsLength) {
  struct Case {
    const char* text;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"12 34", {0x12, 0x34}},
      {"1 2 3", {0x01, 0x02}},  // five characters: two bytes
      {"0102 03", {0x01, 0x02, 0x03}},
      {"ab,cd", {0xAB, 0xCD}},
      {"7", {}},
      {"", {}},
      {"xyz", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RawTextBytes(c.text), c.bytes) << c.text;
}

// Byte i is i*5. Each row's line is 32 bytes as "XX " less the last space (95 characters) plus
// CRLF, which makes 97. Row 0 ends with 31*5 = 0x9B, and row 1 ends with 63*5 mod 256 = 0x3B.
TEST(RawText, FilesHoldOneLineOf32BytesPerRow) {
  std::vector<std::uint8_t> bytes(64);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 5);
  const std::string file = RawBytesToTextFile(bytes);
  ASSERT_EQ(file.size(), 2u * 97);
  EXPECT_EQ(file.substr(0, 12), "00 05 0A 0F ");
  EXPECT_EQ(file.substr(93, 4), "9B\r\n");
  EXPECT_EQ(file.substr(97 + 93, 4), "3B\r\n");
  // Reading the file back gives the same 64 bytes.
  EXPECT_EQ(RawTextBytes(JoinTextLines(file)), bytes);
  EXPECT_EQ(RawBytesToTextFile({}), "");
}

// Lone CR, lone LF and CRLF all become CRLF, and the last line gets one too. An empty file stays
// empty.
TEST(RawText, LinesJoinWithCrLfWhateverTheirEnds) {
  struct Case {
    const char* file;
    const char* joined;
  } cases[] = {
      {"01 02\r\n03", "01 02\r\n03\r\n"},
      {"01\n02\n", "01\r\n02\r\n"},
      {"01\r02", "01\r\n02\r\n"},
      {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinTextLines(c.file), c.joined) << c.file;
  // A lone digit at the end of a file without a line end still counts: the
  // joined text is long enough for it.
  EXPECT_EQ(RawTextBytes(JoinTextLines("01 7")), (std::vector<std::uint8_t>{0x01, 0x07}));
}

}  // namespace
}  // namespace kelm
