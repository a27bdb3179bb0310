#pragma once
// An Apply log as the program saves it (GBK, CR LF after every line), read
// back as UTF-8 lines (none when the file cannot be read); and the captions
// its lines and messages list.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"
#include "common/gbk.h"

namespace kelm::test {

inline std::vector<std::string> ReadApplyLog(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  const auto bytes = ReadFileBytes(path.string());
  if (!bytes) return lines;
  std::string_view rest = *bytes;
  while (!rest.empty()) {
    const auto end = rest.find("\r\n");
    lines.push_back(Utf8FromGbk(rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 2);
  }
  return lines;
}

// Whether a line of `lines` is `line`, or begins with `start`.
inline bool HasLine(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}
inline bool AnyLineStartsWith(const std::vector<std::string>& lines, std::string_view start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

// The captions of a list joined with "、".
inline std::vector<std::string> SplitCaptions(const std::string& list) {
  std::vector<std::string> captions;
  for (std::size_t from = 0;;) {
    const std::size_t at = list.find("、", from);
    captions.push_back(list.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + std::string("、").size();
  }
  return captions;
}

}  // namespace kelm::test
