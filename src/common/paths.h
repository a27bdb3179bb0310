#pragma once
// Paths are program text (UTF-8) written as the program directory followed
// by "\sub\name"; these turn them into paths of the running system.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace kelm {

// Backslashes become the system's separator (unchanged on Windows).
std::string NativePath(std::string_view path);

// appDir + relative ("\\sub\\name"), as a native path.
std::string JoinAppPath(std::string_view appDir, std::string_view relative);

// The folder of the running program's executable (links resolved), as
// UTF-8; the current directory when the system does not tell.
std::string ExecutableFolder();

// A filesystem path of UTF-8 text, on every system.
std::filesystem::path PathFromUtf8(std::string_view path);
std::string Utf8FromPath(const std::filesystem::path& path);

// Folder (with its trailing separator) and file name of a path, split at its
// last "\" or "/"; no folder when there is none. UTF-8 has no separator
// byte inside a multi-byte character.
std::pair<std::string, std::string> SplitAtLastSeparator(std::string_view path);

// The text from the last "." to the end, the "." included; the whole text
// when it has none. UTF-8 has no "." inside a multi-byte character.
std::string FileExtensionOf(std::string_view fileName);

}  // namespace kelm
