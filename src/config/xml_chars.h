#pragma once
// Characters as XML 1.0 (fifth edition) classes them, over UTF-8 text.

#include <cstddef>
#include <string_view>

namespace kelm::config {

struct Utf8Char {
  char32_t code;
  std::size_t length;  // 0: the byte at that place starts no UTF-8 sequence
};

// The character at text[i]. Overlong forms, cut sequences and values past
// U+10FFFF are no sequence; a surrogate's three-byte form decodes to the
// surrogate, which IsXmlChar refuses.
Utf8Char DecodeUtf8(std::string_view text, std::size_t i);

// The Char production: tab, LF, CR, U+0020..U+D7FF, U+E000..U+FFFD and
// U+10000..U+10FFFF.
constexpr bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

constexpr bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsNameStartChar(char32_t c);
bool IsNameChar(char32_t c);

// The same two classes over ASCII, without a call.
constexpr bool IsAsciiNameStartChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}
constexpr bool IsAsciiNameChar(char c) {
  return IsAsciiNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

}  // namespace kelm::config
