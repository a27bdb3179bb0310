#pragma once
// The texts of the raw view's typed values: the number edits' key classes
// and range keeping, and the 32-bit single as the float edit shows and
// reads it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelm {

// The number edits' key classes, kept in their Tag.
enum RawKeyClass : std::int32_t {
  kRawKeyDigits = 0,        // backspace and digits
  kRawKeySigned = 1,        // and one "-"
  kRawKeyFloat = 2,         // and one "-" and one "."
};

// Whether `key` may be typed into an edit of the class that holds `text`;
// a "-" or "." is kept only while the text has none yet, wherever the
// caret stands. Any other class filters nothing.
bool RawKeyPasses(std::int32_t keyClass, std::string_view text, char32_t key);

// An optional "-" and decimal digits, nothing else; a number past the
// 64-bit range gives that range's bound.
std::optional<std::int64_t> ParseDecimal(std::string_view text);

// What a number edit keeps of `text`: a number, in decimal, limited to
// lowest..highest; a text that is no number (empty, a lone "-") as it stands,
// so that clearing an edit to type anew raises nothing.
std::string KeptInRange(std::string_view text, std::int64_t lowest, std::int64_t highest);

// At most 8 significant digits, "." for the point, no trailing zeros:
// plain when at most 8 digits stand before the point and the magnitude is
// at least 0.00001 (or it is 0), else as "1.2345679E8" / "1E-6". "INF",
// "-INF" and "NAN" for those patterns.
std::string SingleText(float value);

enum class SingleRead { kOk, kNoNumber, kOutOfRange };
struct ParsedSingle {
  SingleRead status = SingleRead::kNoNumber;
  float value = 0;
};
// A decimal number (digits with an optional sign, point and exponent)
// rounded to the nearest single; one whose magnitude rounds past the
// largest single is out of range, one too small to hold becomes 0.
ParsedSingle ParseSingle(std::string_view text);

}  // namespace kelm
