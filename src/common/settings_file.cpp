/*
 * Reads and writes the settings file whole, rereading it on each call with no cache. TryLoad, Load
 * and Line split the raw file into lines and convert each from GBK to UTF-8. SetLine instead edits
 * the raw lines and converts only the new value, so the other lines keep their bytes. WriteRaw
 * ends each line with CR LF and writes the file atomically.
 */
#include "common/settings_file.h"

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/paths.h"

namespace kelm {

void PadIniLines(std::vector<std::string>& lines) {
  if (lines.size() < kSettingsLineCount) lines.resize(kSettingsLineCount);
}

std::optional<std::string_view> TextLines::Next() {
  // Empty rest ends the lines, so empty text gives none and a final line end adds no empty line.
  if (rest_.empty()) return std::nullopt;
  const std::size_t end = rest_.find_first_of("\r\n");
  const std::string_view line = rest_.substr(0, end);
  if (end == std::string_view::npos) {
    rest_ = {};
    return line;
  }
  // CR LF counts as one line end, and a lone CR or LF as one each: "a\r\nb\rc" gives a, b and c.
  const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
  rest_.remove_prefix(end + (crlf ? 2 : 1));
  return line;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  TextLines cursor(text);
  while (const auto line = cursor.Next()) lines.emplace_back(*line);
  return lines;
}

SettingsFile::SettingsFile(std::string appDir)
    : path_(JoinAppPath(appDir, "\\DORV8KELM.ini")) {}

namespace {

// The file's lines as they are on disk (GBK, or whatever bytes they hold).
FileRead ReadRaw(const std::string& path, std::vector<std::string>& lines) {
  FileRead read = ReadRegularFile(path, kMaxSettingsBytes);
  // lines is left untouched when the read fails.
  if (read.bytes) lines = SplitTextLines(*read.bytes);
  return read;
}

void WriteRaw(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  WriteFileAtomically(path, text);
}

}  // namespace

std::optional<std::vector<std::string>> SettingsFile::TryLoad() const {
  std::vector<std::string> lines;
  if (!ReadRaw(path_, lines).bytes) return std::nullopt;
  for (std::string& line : lines) line = Utf8FromGbk(line);
  PadIniLines(lines);
  return lines;
}

std::vector<std::string> SettingsFile::Load() const {
  std::optional<std::vector<std::string>> lines = TryLoad();
  if (lines) return std::move(*lines);
  std::vector<std::string> empty;
  PadIniLines(empty);
  return empty;
}

std::string SettingsFile::Line(int index) const {
  std::vector<std::string> lines = Load();
  if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return {};
  return lines[static_cast<std::size_t>(index)];
}

void SettingsFile::SetLine(int index, std::string_view value) const {
  if (index < 0) return;
  std::vector<std::string> lines;
  const FileRead read = ReadRaw(path_, lines);
  // A missing file counts as empty; any other failure stops here before anything is written.
  if (!read.bytes && read.failure != ReadFailure::kMissing)
    throw FileError("cannot read " + path_ + "; left as it is");
  PadIniLines(lines);
  // An index past the end adds empty lines: index 10 gives eleven lines.
  if (static_cast<std::size_t>(index) >= lines.size()) lines.resize(static_cast<std::size_t>(index) + 1);
  lines[static_cast<std::size_t>(index)] = GbkFromUtf8(value);
  WriteRaw(path_, lines);
}

void SettingsFile::Save(const std::vector<std::string>& lines) const {
  std::vector<std::string> gbk;
  gbk.reserve(lines.size());
  // Each line is converted alone, so a character GBK lacks becomes "?" in that line only.
  for (const std::string& line : lines) gbk.push_back(GbkFromUtf8(line));
  WriteRaw(path_, gbk);
}

}  // namespace kelm
