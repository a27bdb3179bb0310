#pragma once
// The settings file: AppDir + "\DORV8KELM.ini", one value per line (GBK on
// disk, CR LF line ends), read and written whole. Lines counted from 0:
// 0 game executable, 1 last configuration, 2 "SCHN"/"TCHN" (edition),
// 3-5 the data editor's folders, 6 "LOGO"/"LOGC" (apply log),
// 7 "NeverRemind". Lines past the eighth are kept. Setting a line leaves
// the bytes of every other line as they were, also bytes that are no GBK.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

inline constexpr int kSettingsLineCount = 8;
// Far above any real settings file; a larger file is not read.
inline constexpr std::size_t kMaxSettingsBytes = 4u << 20;

// Appends empty lines until the list holds eight; a longer list stays.
void PadIniLines(std::vector<std::string>& lines);

// Lines of a text, split at CR LF, LF or CR; a line end after the last
// line adds no empty line.
std::vector<std::string> SplitTextLines(std::string_view text);

// The same lines one at a time, as views into the text.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {}
  // The next line; nothing after the last.
  std::optional<std::string_view> Next();

 private:
  std::string_view rest_;
};

class SettingsFile {
 public:
  explicit SettingsFile(std::string appDir);

  const std::string& Path() const { return path_; }

  // The lines as UTF-8, padded to eight; nothing when the file cannot be
  // read (missing, no regular file, larger than kMaxSettingsBytes).
  std::optional<std::vector<std::string>> TryLoad() const;
  // The same, with a file that cannot be read counting as empty.
  std::vector<std::string> Load() const;
  // One line, empty when the file cannot be read or is shorter.
  std::string Line(int index) const;

  // Loads the file's lines as they are on disk (a missing file counts as
  // empty), pads, replaces line index with the value as GBK (a negative
  // index changes nothing) and saves the whole list: the other lines keep
  // their bytes, every line ends with CR LF. Raises FileError, leaving the
  // file as it was, when it is there but cannot be read (it would be lost)
  // or cannot be written.
  void SetLine(int index, std::string_view value) const;
  // Writes the lines as GBK, CR LF after every line, atomically.
  void Save(const std::vector<std::string>& lines) const;

 private:
  std::string path_;
};

}  // namespace kelm
