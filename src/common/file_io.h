#pragma once
// Whole-file reading and writing. Every file the program writes goes
// through WriteFileAtomically, so a failed write never leaves a half file.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelm {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes bytes to a new file beside path, then moves it over path. On
// failure the temporary file is removed, path is left as it was and
// FileError is raised. path is UTF-8 text of a native path.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

}  // namespace kelm
