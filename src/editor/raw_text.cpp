/*
 * Writes bytes as the hex text file, 32 bytes to a CR LF line. It also rejoins any file's lines
 * with CR LF and reads hex text back into bytes.
 */
#include "editor/raw_text.h"

#include <algorithm>

#include "common/hex.h"
#include "editor/raw_grid.h"

namespace kelm {

std::string RawBytesToTextFile(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up, so a partial last row still gets a line.
  const std::size_t rows = (bytes.size() + kRawRowBytes - 1) / kRawRowBytes;
  text.reserve(rows * (kRawRowBytes * 3 + 1));
  for (std::size_t start = 0; start < bytes.size(); start += kRawRowBytes) {
    text += BytesToHexText(bytes.subspan(start, std::min<std::size_t>(kRawRowBytes, bytes.size() - start)));
    text += "\r\n";
  }
  return text;
}

std::string JoinTextLines(std::string_view file) {
  std::string text;
  text.reserve(file.size() + 2);
  std::size_t start = 0;
  while (start < file.size()) {
    // find_first_of gives npos when no line end remains, and min turns that into the file's end.
    const std::size_t end = std::min(file.find_first_of("\r\n", start), file.size());
    text.append(file.substr(start, end - start));
    text += "\r\n";
    start = end;
    // A lone CR, a lone LF or a CR LF pair each end exactly one line.
    if (start < file.size() && file[start] == '\r') ++start;
    if (start < file.size() && file[start] == '\n') ++start;
  }
  return text;
}

std::vector<std::uint8_t> RawTextBytes(std::string_view text) { return HexTextToBytes(text, text.size() / 2); }

}  // namespace kelm
