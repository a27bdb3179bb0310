#pragma once
// Text between the program's GBK and the codes of the game's edition. The
// flag is the game-edition flag: on for the simplified-Chinese edition,
// whose codes are the traditional edition's; off leaves the bytes alone.
//
// Both keep one output byte per input byte where a byte cannot be
// converted: such a byte becomes kEditionStandIn, and the byte after an
// unusable lead byte is read as the next character.

#include <string>
#include <string_view>

namespace kelm {

inline constexpr char kEditionStandIn = '?';

// 8-bit GBK text to the game's codes; the result has the input's length.
std::string GbkToBig5(std::string_view gbk, bool convert);
// The same in place.
void GbkToBig5InPlace(std::string& text, bool convert);

// Game text, read up to its first NUL, back to GBK; the result has the
// length of that text.
std::string Big5ToGbk(std::string_view big5, bool convert);
// The same into `out`, whose storage it reuses.
void Big5ToGbkInto(std::string_view big5, bool convert, std::string& out);
// The same in place, over the whole text.
void Big5ToGbkInPlace(std::string& text, bool convert);

}  // namespace kelm
