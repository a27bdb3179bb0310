#pragma once
// Text fields: game-coded bytes in a source, GBK text in a record.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kelm::records {

// The longest start of a GBK text of at most `width` bytes that ends on a
// whole character.
std::size_t WholeCharacters(std::string_view gbk, std::size_t width);

// The bytes up to the first zero byte, or all of them, as GBK text in
// `out` (whose storage is kept).
void DecodeText(std::span<const std::uint8_t> bytes, bool convert, std::string& out);

// The text in game codes, cut to at most textWidth bytes on a whole
// character, then zero bytes to the end of the field.
void EncodeText(std::string_view gbk, std::span<std::uint8_t> field, std::size_t textWidth, bool convert);

// The GBK text of names[value] (UTF-8 names); empty for a value without one.
std::string NameOf(std::int32_t value, std::initializer_list<const char*> names);

}  // namespace kelm::records
