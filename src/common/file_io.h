#pragma once
// Whole-file reading and writing. Every file the program reads is outside
// input and goes through ReadRegularFile with a limit of its reader's own;
// every file it writes goes through WriteFileAtomically, so a failed write
// never leaves a half file.

#include <cstddef>
#include <cstdint>
#include <functional>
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

// A regular file opened for reads at chosen offsets, for formats whose
// index says where their parts lie: nothing is read whole and no buffer is
// sized from what the file claims. Refused as ReadRegularFile refuses (a
// missing file, a folder or device, no permission), without a size limit.
// Other programs may read and write the file meanwhile. path is UTF-8 text
// of a native path.
class PositionedFile {
 public:
  explicit PositionedFile(const std::string& path);
  ~PositionedFile();
  PositionedFile(const PositionedFile&) = delete;
  PositionedFile& operator=(const PositionedFile&) = delete;

  bool IsOpen() const { return failure_ == ReadFailure::kNone; }
  ReadFailure Failure() const { return failure_; }
  // The file's size when it was opened; 0 when it was refused.
  std::uint64_t Size() const { return size_; }
  // Exactly `count` bytes from `offset`; nothing when the file ends before
  // them, a read fails or the file was refused.
  std::optional<std::string> ReadAt(std::uint64_t offset, std::size_t count) const;

 private:
  ReadFailure failure_ = ReadFailure::kUnreadable;
  std::uint64_t size_ = 0;
  std::intptr_t handle_ = -1;  // a descriptor, or a HANDLE on Windows
};

// Writes bytes to a new file beside the target, then moves it over the
// target. A path that is a symbolic link (or a chain of them) is written
// through: its final target is replaced and the link stays. The replaced
// file's permissions are kept (and its owner, where the system allows). A
// target that exists and may not be written (read-only, or not ours to
// write) is refused, as an in-place write would be. On failure the
// temporary file is removed, the target is left as it was and FileError is
// raised. path is UTF-8 text of a native path.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same, running `check` while the bytes are written to the file beside
// the target and flushed to the disk (on a thread of its own). Nothing is moved
// unless check returns: when it raises, the temporary file is removed, the
// target is left as it was and the exception passes on. A check that raises
// wins over a write that failed, as if it had run before the write.
void WriteFileAtomically(const std::string& path, std::string_view bytes, const std::function<void()>& check);

}  // namespace kelm
