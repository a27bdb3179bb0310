/*
 * Checks package names before they become parts of file paths, and compares names with case
 * folding for ASCII letters only, which leaves multibyte UTF-8 bytes untouched.
 */
#include "packages/package_name.h"

namespace kelm {

bool IsSafePackageName(std::string_view utf8) {
  if (utf8.empty() || utf8.find("..") != std::string_view::npos) return false;
  for (char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
    if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) return false;
  }
  return true;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Only A to Z are folded, so every byte of 0x80 or above matches only itself.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace kelm
