#include "common/paths.h"

#include <algorithm>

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
  if (!joined.empty() && !relative.empty() && (joined.back() == '\\' || joined.back() == '/') &&
      (relative.front() == '\\' || relative.front() == '/')) {
    joined.pop_back();
  }
  joined += relative;
  return NativePath(joined);
}

std::filesystem::path PathFromUtf8(std::string_view path) {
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
