#pragma once
// The raw view's hex text: the clipboard's form and the text file of the
// whole block, one line per grid row ("00 1F ... A0", 95 characters) with
// CR LF after every line.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

// The text files a user imports are a few MiB at most (a save's block is
// 2.3 MiB); anything larger is refused unread.
inline constexpr std::size_t kRawTextFileLimit = 8u << 20;

// 32 bytes a line in the written form, each line ended by CR LF.
std::string RawBytesToTextFile(std::span<const std::uint8_t> bytes);

// The file's lines joined again, each ended by CR LF (a file with other
// line ends, or none at its end, reads the same).
std::string JoinTextLines(std::string_view file);

// The bytes of a hex text: at most half its length in 8-bit characters.
std::vector<std::uint8_t> RawTextBytes(std::string_view text);

}  // namespace kelm
