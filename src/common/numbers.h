#pragma once
// Decimal range checks, comparison and colour byte order.

#include <cstdint>
#include <string_view>

namespace kelm {

// Decimal integer: an optional "+" or "-" and decimal digits, nothing else
// (no blanks). Raises ConvertError when the text is no such number or does
// not fit 32 bits.
std::int32_t StrToInt(std::string_view text);

// StrToInt, then RangeError when the value lies outside lowest..highest
// (both included).
std::int32_t StrToIntInRange(std::string_view text, std::int32_t lowest, std::int32_t highest);

// 1 when a > b, -1 when a < b, 0 when equal (list-view sort handlers).
int CompareInts(std::int64_t a, std::int64_t b);

// Swaps the lowest and the third byte; the highest byte is dropped.
std::uint32_t RgbToBgr(std::uint32_t colour);

}  // namespace kelm
