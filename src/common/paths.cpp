/*
 * Turns the program's backslash-separated UTF-8 paths into paths of the running system, joins and
 * splits them, finds the executable's folder, and converts between UTF-8 text and
 * std::filesystem::path.
 */
#include "common/paths.h"

#include <algorithm>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelm {

std::string NativePath(std::string_view path) {
  std::string native(path);
#ifndef _WIN32
  std::replace(native.begin(), native.end(), '\\', '/');
#endif
  return native;
}

std::string JoinAppPath(std::string_view appDir, std::string_view relative) {
  std::string joined(appDir);
  // When both sides have a separator, one is dropped: "C:\app\" and "\x.ini" give "C:\app\x.ini".
  if (!joined.empty() && !relative.empty() && (joined.back() == '\\' || joined.back() == '/') &&
      (relative.front() == '\\' || relative.front() == '/')) {
    joined.pop_back();
  }
  joined += relative;
  return NativePath(joined);
}

std::pair<std::string, std::string> SplitAtLastSeparator(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\/");
  if (cut == std::string_view::npos) return {std::string(), std::string(path)};
  return {std::string(path.substr(0, cut + 1)), std::string(path.substr(cut + 1))};
}

std::string ExecutableFolder() {
  std::filesystem::path exe;
#ifdef _WIN32
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    // A result equal to the buffer size means the name was cut off, so the buffer doubles and the
    // call repeats; 0 means failure.
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) break;
    if (n < buffer.size()) {
      exe = std::filesystem::path(std::wstring(buffer.data(), n));
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
#else
  std::error_code error;
  // On Linux this link names the running executable with links resolved.
  exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) exe.clear();
#endif
  if (exe.empty() || !exe.has_parent_path()) {
    std::error_code error;
    // When that also fails, current_path gives an empty path, so the result is empty text.
    return Utf8FromPath(std::filesystem::current_path(error));
  }
  return Utf8FromPath(exe.parent_path());
}

std::filesystem::path PathFromUtf8(std::string_view path) {
  // Building from u8string makes the bytes count as UTF-8 whatever the locale.
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string FileExtensionOf(std::string_view fileName) {
  std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return std::string(fileName);
  return std::string(fileName.substr(dot));
}

}  // namespace kelm
