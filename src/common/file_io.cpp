#include "common/file_io.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/paths.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace kelm {
namespace {

// A name beside the target that no other writer (in this or another
// process) picks at the same time.
fs::path TemporaryBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  auto stamp = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  fs::path temp = target;
  temp += ".tmp" + std::to_string(stamp % 1000000007ULL) + "-" + std::to_string(counter++);
  return temp;
}

bool ReplaceFile(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
#endif
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const fs::path target = PathFromUtf8(path);
  const fs::path temp = TemporaryBeside(target);
  bool written = false;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out.flush();
      written = static_cast<bool>(out);
      out.close();
      written = written && !out.fail();
    }
  }
  if (written && ReplaceFile(temp, target)) return;
  std::error_code ignored;
  fs::remove(temp, ignored);
  throw FileError("cannot write " + path);
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  const fs::path file = PathFromUtf8(path);
  std::error_code ec;
  if (fs::is_directory(file, ec)) return std::nullopt;  // opens, but reads nothing
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace kelm
