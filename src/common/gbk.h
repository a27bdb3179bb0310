#pragma once
// Conversions between the program's UTF-8 text and GBK (code page 936), the
// 8-bit text of the game and of the program's 8-bit files. The same table is
// used on every system, whatever its own code page.
//
// Towards GBK, a character that GBK lacks (and a malformed UTF-8 or UTF-16
// sequence) becomes "?". From GBK, a pair that GBK leaves undefined, a lead
// byte without a valid trail byte and the bytes 0xFF become "?"; the byte
// after a lead byte that is no trail byte is read as a character of its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelm {

std::string GbkFromUtf8(std::string_view utf8);
std::string Utf8FromGbk(std::string_view gbk);
std::string GbkFromUtf16(std::u16string_view utf16);

// Window text (UTF-16) as GBK bytes. A length of -1 reads up to the
// terminating NUL.
std::string AnsiFromWide(const char16_t* text, int length);
std::string AnsiFromWide(std::u16string_view text);

// The UTF-8 text of one 8-bit character (meant for ASCII).
std::string CharToString(char c);

// Upper- or lower-cased ASCII letters; other bytes (UTF-8 included) stay.
std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);

// The longest start of `text` whose game text takes at most `bytes` bytes,
// never ending in half a character.
std::string FitGameText(const std::string& text, std::size_t bytes);

}  // namespace kelm
