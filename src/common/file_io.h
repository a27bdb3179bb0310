#pragma once
// Whole-file reading and writing. Every file the program reads is outside
// input and goes through ReadRegularFile with a limit of its reader's own;
// every file it writes goes through WriteFileAtomically, so a failed write
// never leaves a half file.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelm {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Why a file was not read.
enum class ReadFailure {
  kNone,
  kMissing,         // no such file (or a dangling link)
  kNotRegularFile,  // a folder, FIFO, device or socket, also behind a link
  kTooLarge,        // more bytes than the reader's limit
  kUnreadable,      // no permission, an I/O error, a loop of links
};

struct FileRead {
  std::optional<std::string> bytes;  // set exactly when failure is kNone
  ReadFailure failure = ReadFailure::kNone;
};

// For callers that have no limit of their own (tests, tools).
inline constexpr std::size_t kDefaultReadLimit = 16u << 20;

// The bytes of a regular file (links followed) of at most `limit` bytes.
// Anything else is refused without being read: the open never waits (a
// FIFO is refused, not waited on), and at most limit + 1 bytes are read
// whatever size the file claims. path is UTF-8 text of a native path.
FileRead ReadRegularFile(const std::string& path, std::size_t limit);

// ReadRegularFile's bytes, or nothing when the file was refused.
std::optional<std::string> ReadFileBytes(const std::string& path,
                                         std::size_t limit = kDefaultReadLimit);

// Writes bytes to a new file beside the target, then moves it over the
// target. A path that is a symbolic link (or a chain of them) is written
// through: its final target is replaced and the link stays. The replaced
// file's permissions are kept (and its owner, where the system allows). A
// target that exists and may not be written (read-only, or not ours to
// write) is refused, as an in-place write would be. On failure the
// temporary file is removed, the target is left as it was and FileError is
// raised. path is UTF-8 text of a native path.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kelm
