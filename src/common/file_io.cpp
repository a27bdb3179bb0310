/*
 * Reads whole files under a byte limit, reads chosen byte ranges of an open file, and replaces
 * files through a temporary file beside the target, with a Windows and a POSIX version of each.
 * Reads look at the path before opening it and again at the open handle, and the bounded reader
 * takes at most one byte past the limit. A write follows links to the final target and creates a
 * uniquely named temporary file exclusively. It fills and flushes that file while an optional
 * check runs on the calling thread, then moves it over the target only when both succeeded. A
 * failure removes the temporary file.
 */
#include "common/file_io.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "common/paths.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kelm {
namespace {

// The largest single read or write; ReadBounded's stack buffer has this size.
constexpr std::size_t kChunk = 64 * 1024;
// Hops FinalTarget follows before it treats the chain as a loop.
constexpr int kMaxLinkHops = 40;
// Names tried for the temporary file; only a name that already exists causes another try.
constexpr int kTemporaryAttempts = 100;

// A name beside the target that no other writer (in this or another
// process) picks at the same time; the exclusive create below makes sure.
fs::path TemporaryBeside(const fs::path& target) {
  // Shared by all threads and atomic, so two writers in one process get different suffixes even
  // when their stamps are equal.
  static std::atomic<unsigned> counter{0};
  auto stamp = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  fs::path temp = target;
  // The temporary file sits in the target's own folder, so the final rename or move stays within
  // one file system.
  temp += ".tmp" + std::to_string(stamp % 1000000007ULL) + "-" + std::to_string(counter++);
  return temp;
}

// The file a path finally names: symbolic links followed, a relative link
// from the folder that holds it. Raises FileError for a loop of links.
fs::path FinalTarget(fs::path path, const std::string& shown) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code ec;
    // A path that is not a link, or whose status cannot be read, ends the walk; the later open
    // reports any such error.
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path link = fs::read_symlink(path, ec);
    if (ec) throw FileError("cannot follow the link " + shown);
    // A relative link is joined to the folder of the link itself: dir/a pointing to b resolves to
    // dir/b. A cycle a -> b -> a uses up the hops and throws.
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  throw FileError("too many links: " + shown);
}

FileRead Refused(ReadFailure why) { return FileRead{std::nullopt, why}; }

// Runs check (when given) while `write` puts the bytes into the temporary
// file and flushes them, on a thread of its own; true when the write
// succeeded. What check raises is kept in `failure`, after the write ended.
// Without a thread to be had, one runs after the other.
template <class Write>
bool WriteWhileChecking(Write write, const std::function<void()>& check, std::exception_ptr& failure) {
  // Without a check the write simply runs on the calling thread.
  if (!check) return write();
  const auto run = [&] {
    try {
      check();
    } catch (...) {
      failure = std::current_exception();
    }
  };
  bool written = false;
  std::thread writer;
  try {
    writer = std::thread([&] { written = write(); });
  } catch (const std::system_error&) {
    // Without a thread the check runs first, so a check that raises still keeps anything from
    // being moved.
    run();
    return write();
  }
  // The check runs on the calling thread while the write proceeds; join waits for the write before
  // written or failure is read.
  run();
  writer.join();
  return written;
}

// Reads chunks until the end, refusing more than limit bytes. `read`
// returns the count read, 0 at the end, or -1 on an error.
template <class ReadChunk>
FileRead ReadBounded(std::size_t limit, std::size_t sizeHint, ReadChunk read) {
  std::string bytes;
  // The size the file claims is trusted only up to the limit, plus the one byte that reveals
  // excess.
  bytes.reserve(std::min(sizeHint, limit) + 1);
  char buffer[kChunk];
  for (;;) {
    // Never more than one byte past the limit, which tells a file that
    // is too large.
    const long long n = read(buffer, std::min(kChunk, limit - bytes.size() + 1));
    if (n < 0) return Refused(ReadFailure::kUnreadable);
    if (n == 0) break;
    // Example: with limit 10 and 10 bytes read, the next call asks for 1 byte. If one arrives, 11
    // > 10 refuses the file as too large; if 0 arrives, the read ends with all 10.
    if (bytes.size() + static_cast<std::size_t>(n) > limit) return Refused(ReadFailure::kTooLarge);
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return FileRead{std::move(bytes), ReadFailure::kNone};
}

#ifdef _WIN32

// These errors mean the path names no file and become kMissing; any other failure becomes
// kUnreadable.
bool IsMissingError(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

// Closes its handle on every return path; setting h to INVALID_HANDLE_VALUE hands ownership
// elsewhere.
struct Handle {
  HANDLE h;
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

#else

// Closes its descriptor on every return path; setting fd to -1 hands ownership elsewhere.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Loops because write may take fewer bytes than asked; an interrupted call is retried, and any
// other error fails.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

#endif

}  // namespace

#ifdef _WIN32

FileRead ReadRegularFile(const std::string& path, std::size_t limit) {
  const fs::path file = PathFromUtf8(path);
  // Attributes come first, so a folder is refused without being opened.
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return Refused(IsMissingError(GetLastError()) ? ReadFailure::kMissing : ReadFailure::kUnreadable);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Refused(ReadFailure::kNotRegularFile);
  // Sharing every mode lets other programs keep reading, writing or deleting the file while it is
  // read.
  Handle in{CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (in.h == INVALID_HANDLE_VALUE)
    return Refused(IsMissingError(GetLastError()) ? ReadFailure::kMissing : ReadFailure::kUnreadable);
  // Pipes and character devices open as handles too; only a disk file is read.
  if (GetFileType(in.h) != FILE_TYPE_DISK) return Refused(ReadFailure::kNotRegularFile);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(in.h, &size)) return Refused(ReadFailure::kUnreadable);
  // A claimed size over the limit is refused at once; ReadBounded still enforces the limit if the
  // file grows meanwhile.
  if (static_cast<unsigned long long>(size.QuadPart) > limit) return Refused(ReadFailure::kTooLarge);
  return ReadBounded(limit, static_cast<std::size_t>(size.QuadPart), [&](char* buffer, std::size_t count) {
    DWORD got = 0;
    // ReadFile reports 0 bytes at the end of the file, which ends ReadBounded's loop.
    if (!ReadFile(in.h, buffer, static_cast<DWORD>(count), &got, nullptr)) return -1LL;
    return static_cast<long long>(got);
  });
}

// failure_ keeps its initial kUnreadable on any return that does not set it, as when the size
// cannot be read.
PositionedFile::PositionedFile(const std::string& path) {
  const fs::path file = PathFromUtf8(path);
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    failure_ = IsMissingError(GetLastError()) ? ReadFailure::kMissing : ReadFailure::kUnreadable;
    return;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    failure_ = ReadFailure::kNotRegularFile;
    return;
  }
  Handle in{CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (in.h == INVALID_HANDLE_VALUE) {
    failure_ = IsMissingError(GetLastError()) ? ReadFailure::kMissing : ReadFailure::kUnreadable;
    return;
  }
  if (GetFileType(in.h) != FILE_TYPE_DISK) {
    failure_ = ReadFailure::kNotRegularFile;
    return;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(in.h, &size)) return;
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  // The handle moves into the object and Handle is disarmed, so the file stays open until the
  // destructor runs.
  handle_ = reinterpret_cast<std::intptr_t>(in.h);
  in.h = INVALID_HANDLE_VALUE;
  failure_ = ReadFailure::kNone;
}

PositionedFile::~PositionedFile() {
  if (IsOpen()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::optional<std::string> PositionedFile::ReadAt(std::uint64_t offset, std::size_t count) const {
  if (!IsOpen()) return std::nullopt;
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    OVERLAPPED at{};
    const std::uint64_t position = offset + done;
    // Example: position 0x100000010 splits into Offset 0x10 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(position & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    DWORD got = 0;
    const auto want = static_cast<DWORD>(std::min<std::size_t>(count - done, kChunk));
    // got == 0 means the file ended before count bytes, which gives nothing rather than a short
    // result.
    if (!ReadFile(reinterpret_cast<HANDLE>(handle_), bytes.data() + done, want, &got, &at) || got == 0)
      return std::nullopt;
    done += got;
  }
  return bytes;
}

namespace {

void WriteAndMove(const std::string& path, std::string_view bytes, const std::function<void()>& check) {
  // The temporary file goes beside the link's final target, so the move replaces that file and
  // leaves the link in place.
  const fs::path target = FinalTarget(PathFromUtf8(path), path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  // Only an existing read-only target is refused; a missing target is created by the move.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    throw FileError("read-only: " + path);
  fs::path temp;
  Handle out{INVALID_HANDLE_VALUE};
  // CREATE_NEW fails on an existing name, so two writers never share a temporary file; any other
  // error stops trying.
  for (int attempt = 0; attempt < kTemporaryAttempts && out.h == INVALID_HANDLE_VALUE; ++attempt) {
    temp = TemporaryBeside(target);
    out.h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out.h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
        GetLastError() != ERROR_ALREADY_EXISTS)
      break;
  }
  if (out.h == INVALID_HANDLE_VALUE) throw FileError("cannot write " + path);
  const HANDLE h = out.h;
  std::exception_ptr failure;
  bool written = WriteWhileChecking(
      [h, bytes] {
        for (std::string_view rest = bytes; !rest.empty();) {
          DWORD put = 0;
          const auto count = static_cast<DWORD>(std::min<std::size_t>(rest.size(), kChunk));
          if (!WriteFile(h, rest.data(), count, &put, nullptr) || put != count) return false;
          rest.remove_prefix(put);
        }
        return FlushFileBuffers(h) != 0;
      },
      check, failure);
  // The handle is closed before the move, and a failed close counts as a failed write.
  written = CloseHandle(out.h) && written;
  out.h = INVALID_HANDLE_VALUE;
  // A check that raised wins over the write's outcome: the temporary file is deleted and the
  // target is untouched.
  if (failure) {
    DeleteFileW(temp.c_str());
    std::rethrow_exception(failure);
  }
  // MOVEFILE_WRITE_THROUGH makes the call return only once the move is on disk.
  if (written && MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return;
  DeleteFileW(temp.c_str());
  throw FileError("cannot write " + path);
}

}  // namespace

#else

FileRead ReadRegularFile(const std::string& path, std::size_t limit) {
  const fs::path file = PathFromUtf8(path);
  // Looked at before opening, so that no device or FIFO is ever opened;
  // checked again on the open file, which cannot be swapped in between.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0)
    return Refused(errno == ENOENT || errno == ENOTDIR ? ReadFailure::kMissing : ReadFailure::kUnreadable);
  if (!S_ISREG(status.st_mode)) return Refused(ReadFailure::kNotRegularFile);
  // O_NONBLOCK keeps the open from waiting if a FIFO was swapped in after stat; O_NOCTTY keeps a
  // terminal from becoming the controlling one.
  Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (in.fd < 0) return Refused(errno == ENOENT ? ReadFailure::kMissing : ReadFailure::kUnreadable);
  if (::fstat(in.fd, &status) != 0) return Refused(ReadFailure::kUnreadable);
  if (!S_ISREG(status.st_mode)) return Refused(ReadFailure::kNotRegularFile);
  if (status.st_size > 0 && static_cast<unsigned long long>(status.st_size) > limit)
    return Refused(ReadFailure::kTooLarge);
  return ReadBounded(limit, static_cast<std::size_t>(status.st_size), [&](char* buffer, std::size_t count) {
    for (;;) {
      const ssize_t n = ::read(in.fd, buffer, count);
      // An interrupted read is retried; otherwise the count, 0 or -1 goes back to ReadBounded.
      if (n >= 0 || errno != EINTR) return static_cast<long long>(n);
    }
  });
}

PositionedFile::PositionedFile(const std::string& path) {
  const fs::path file = PathFromUtf8(path);
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    failure_ = errno == ENOENT || errno == ENOTDIR ? ReadFailure::kMissing : ReadFailure::kUnreadable;
    return;
  }
  if (!S_ISREG(status.st_mode)) {
    failure_ = ReadFailure::kNotRegularFile;
    return;
  }
  Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (in.fd < 0) {
    failure_ = errno == ENOENT ? ReadFailure::kMissing : ReadFailure::kUnreadable;
    return;
  }
  // A failed fstat leaves failure_ at kUnreadable.
  if (::fstat(in.fd, &status) != 0) return;
  if (!S_ISREG(status.st_mode)) {
    failure_ = ReadFailure::kNotRegularFile;
    return;
  }
  size_ = static_cast<std::uint64_t>(status.st_size);
  // Ownership of the descriptor moves into the object; resetting in.fd keeps Descriptor from
  // closing it.
  handle_ = in.fd;
  in.fd = -1;
  failure_ = ReadFailure::kNone;
}

PositionedFile::~PositionedFile() {
  if (IsOpen()) ::close(static_cast<int>(handle_));
}

std::optional<std::string> PositionedFile::ReadAt(std::uint64_t offset, std::size_t count) const {
  if (!IsOpen()) return std::nullopt;
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    // pread reads at an explicit offset without moving a shared file position. EINTR retries, and
    // end of file or an error gives nothing.
    const ssize_t n = ::pread(static_cast<int>(handle_), bytes.data() + done, std::min(count - done, kChunk),
                              static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    done += static_cast<std::size_t>(n);
  }
  return bytes;
}

namespace {

void WriteAndMove(const std::string& path, std::string_view bytes, const std::function<void()>& check) {
  const fs::path target = FinalTarget(PathFromUtf8(path), path);
  struct stat old {};
  // Mode and owner are copied only from an existing regular file; otherwise the new file gets 0666
  // as reduced by the umask.
  const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // The rename would replace a file its owner made read-only (or one we may
  // not write) without a word: such a file is left as it is. The mode is
  // looked at as well, since the system lets a privileged user write any file.
  if (replacing && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0))
    throw FileError("read-only: " + path);

  fs::path temp;
  Descriptor out{-1};
  for (int attempt = 0; attempt < kTemporaryAttempts && out.fd < 0; ++attempt) {
    temp = TemporaryBeside(target);
    // O_EXCL refuses an existing name and O_NOFOLLOW refuses a link planted at it; only EEXIST
    // leads to another name.
    out.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (out.fd < 0 && errno != EEXIST) break;
  }
  if (out.fd < 0) throw FileError("cannot write " + path);

  const int fd = out.fd;
  std::exception_ptr failure;
  bool written = WriteWhileChecking(
      [&, fd] {
        if (!WriteAll(fd, bytes)) return false;
        if (replacing) {
          // The owner first: changing it may clear set-id bits that the mode
          // then restores. Either may be refused (another user's file, a file
          // system without modes); the content is saved all the same.
          if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
          }
          if (::fchmod(fd, old.st_mode & 07777) != 0) {
          }
        }
        // EINVAL from fsync marks a descriptor that cannot be synced, and the write still counts
        // as done.
        return ::fsync(fd) == 0 || errno == EINVAL;
      },
      check, failure);
  // A failed close counts as a failed write, since buffered data may not have reached the file.
  written = ::close(out.fd) == 0 && written;
  out.fd = -1;
  if (failure) {
    ::unlink(temp.c_str());
    std::rethrow_exception(failure);
  }
  // rename replaces the target in one step within the folder, so readers see either the old file
  // or the new one.
  if (written && ::rename(temp.c_str(), target.c_str()) == 0) return;
  ::unlink(temp.c_str());
  throw FileError("cannot write " + path);
}

}  // namespace

#endif

// With no check, WriteWhileChecking writes on the calling thread.
void WriteFileAtomically(const std::string& path, std::string_view bytes) { WriteAndMove(path, bytes, {}); }

void WriteFileAtomically(const std::string& path, std::string_view bytes, const std::function<void()>& check) {
  bool checked = false;
  // once records that the check started, so the catch below never runs it a second time.
  const std::function<void()> once = [&] {
    checked = true;
    if (check) check();
  };
  try {
    WriteAndMove(path, bytes, once);
  } catch (const FileError&) {
    // A FileError raised before the check ran (read-only target, no temporary file, a loop of
    // links) still runs the check; if that raises, its exception replaces the FileError.
    if (!checked) once();
    throw;
  }
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit) {
  // Only the bytes are kept; the reason for a refusal is dropped.
  return ReadRegularFile(path, limit).bytes;
}

}  // namespace kelm
