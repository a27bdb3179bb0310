#include "platform/game_lock.h"

#include <filesystem>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kelm::platform {
namespace {

// A few rounds are enough: a round is lost only when the holder removed the
// file between our open and our lock.
[[maybe_unused]] constexpr int kAttempts = 8;

fs::path TempFolder() {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  return ec ? fs::path(".") : temp;
}

#ifdef _WIN32

fs::path LockFile(std::uint32_t processId) {
  return TempFolder() / ("kelm-game-" + std::to_string(processId) + ".lock");
}

#else

// The user's runtime folder when there is one (private to the user, emptied
// at log-out); else the temporary folder, with the user's id in the name.
fs::path LockFile(std::uint32_t processId) {
  const std::string file = "game-" + std::to_string(processId) + ".lock";
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    std::error_code ec;
    if (fs::is_directory(runtime, ec)) return fs::path(runtime) / ("kelm-" + file);
  }
  return TempFolder() / ("kelm-" + std::to_string(::geteuid()) + "-" + file);
}

#endif

}  // namespace

std::string GameLock::PathOf(std::uint32_t processId) {
  const std::u8string text = LockFile(processId).u8string();
  return std::string(text.begin(), text.end());
}

GameLock GameLock::Owned(std::function<void()> release) {
  GameLock lock;
  lock.outcome_ = Taken;
  lock.release_ = std::move(release);
  return lock;
}

GameLock GameLock::Refused(Outcome outcome) {
  GameLock lock;
  lock.outcome_ = outcome == Taken ? Unavailable : outcome;
  return lock;
}

#ifdef _WIN32

// A file opened with no sharing: a second open fails while the first handle
// lives, and the system closes (and deletes) it when its process ends.
GameLock GameLock::Take(std::uint32_t processId) {
  HANDLE h = CreateFileW(LockFile(processId).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return Refused(error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ? Held : Unavailable);
  }
  return Owned([h] { CloseHandle(h); });
}

#else

// flock on a file that the holder removes before it lets go. A lock taken on
// a file that is no longer the one at the path (removed meanwhile) is no
// lock: it is given up and the path opened again.
GameLock GameLock::Take(std::uint32_t processId) {
  const std::string path = LockFile(processId).string();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0) return Refused(Unavailable);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      return Refused(error == EWOULDBLOCK ? Held : Unavailable);
    }
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino)
      return Owned([fd, path] {
        ::unlink(path.c_str());
        ::close(fd);
      });
    ::close(fd);
  }
  return Refused(Unavailable);
}

#endif

void GameLock::Release() {
  if (release_) std::exchange(release_, nullptr)();
  if (outcome_ == Taken) outcome_ = Unavailable;
}

GameLock::GameLock(GameLock&& other) noexcept
    : outcome_(std::exchange(other.outcome_, Unavailable)), release_(std::exchange(other.release_, nullptr)) {}

GameLock& GameLock::operator=(GameLock&& other) noexcept {
  if (this != &other) {
    Release();
    outcome_ = std::exchange(other.outcome_, Unavailable);
    release_ = std::exchange(other.release_, nullptr);
  }
  return *this;
}

GameLock::~GameLock() { Release(); }

}  // namespace kelm::platform
