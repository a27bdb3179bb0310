/*
 * Parses decimal integers strictly, checks ranges, compares numbers and reorders colour bytes.
 */
#include "common/numbers.h"

#include <string>

#include "common/errors.h"

namespace kelm {

std::int32_t StrToInt(std::string_view text) {
  const auto fail = [&]() -> ConvertError {
    return ConvertError("'" + std::string(text) + "' is no integer");
  };
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  if (i == text.size()) throw fail();
  // The magnitude is kept in 64 bits and stops growing past that of
  // INT32_MIN; nine digits or fewer never reach it.
  const bool long_ = text.size() - i > 9;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    // Unsigned subtraction wraps for characters below '0', so one comparison rejects every
    // non-digit.
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit > 9) throw fail();
    value = value * 10 + digit;
    // Capping at 2147483648 stops a long digit string from overflowing 64 bits while still letting
    // INT32_MIN through.
    if (long_ && value > 2147483648LL) throw fail();
  }
  if (negative) value = -value;
  // "2147483648" fails here; "-2147483648" passes.
  if (value > INT32_MAX) throw fail();
  return static_cast<std::int32_t>(value);
}

std::int32_t StrToIntInRange(std::string_view text, std::int32_t lowest, std::int32_t highest) {
  std::int32_t value = StrToInt(text);
  if (value < lowest || value > highest) throw RangeError();
  return value;
}

int CompareInts(std::int64_t a, std::int64_t b) { return a > b ? 1 : (a < b ? -1 : 0); }

std::uint32_t RgbToBgr(std::uint32_t colour) {
  // Example: 0x00112233 becomes 0x00332211.
  return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

}  // namespace kelm
