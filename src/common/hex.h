#pragma once
// Hexadecimal text: the program's notation for addresses, colours and byte
// patterns.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

// Up to eight hexadecimal digits, either case, no prefix or sign; empty text
// gives 0. Raises ConvertError("Wrong Hex Format!") on any other character
// and on more than eight digits. Eight digits above 7FFFFFFF give their
// 32-bit pattern.
std::int32_t HexTextToInt(std::string_view text);
std::uint32_t HexTextToUint(std::string_view text);

// Pairs hexadecimal digits into bytes. A blank, CR or LF ends a pending pair
// (a lone digit counts as one byte); other characters are skipped without
// ending it. Stores at most out.size() bytes and returns how many it stored.
std::size_t HexTextToBytes(std::string_view text, std::span<std::uint8_t> out);
// The same with a count limit, returning the bytes.
std::vector<std::uint8_t> HexTextToBytes(std::string_view text, std::size_t limit);

// Two upper-case digits per byte, one blank between bytes.
std::string BytesToHexText(std::span<const std::uint8_t> bytes);

}  // namespace kelm
