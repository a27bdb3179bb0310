#include "patch/ui_data.h"

#include <string_view>

#include "common/errors.h"
#include "common/file_io.h"
#include "common/hex.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm::patch {

namespace {

// Far above any real layout file (a line per record of a table of some
// thousand records); a larger file is not read.
constexpr std::size_t kMaxUiDataBytes = 4u << 20;

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

void ApplyLine(WriterContext& w, std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return;
  std::int32_t index;
  try {
    index = StrToInt(TrimBlanks(line.substr(0, colon)));
  } catch (const ValueError&) {
    return;
  }
  if (index < 0 || index >= kUiRecordCount) return;
  const auto bytes = HexTextToBytes(line.substr(colon + 1), kUiRecordSize);
  if (bytes.empty()) return;
  w.Bytes(kUiRecordTable + static_cast<std::uint32_t>(index) * kUiRecordSize, bytes);
}

}  // namespace

void ApplyUiDataPatchFile(WriterContext& w, const std::string& path) {
  const std::string native = NativePath(path);
  const auto text = ReadFileBytes(native, kMaxUiDataBytes);
  if (!text) throw FileError("Cannot open file \"" + native + "\".");
  std::string_view rest = *text;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  while (!rest.empty()) {
    const auto end = rest.find_first_of("\r\n");
    ApplyLine(w, rest.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (crlf ? 2 : 1));
  }
}

void ApplyUiDataPatchFile(TMainForm& form, const std::string& path) {
  WriterContext w(form, "ApplyUiDataPatchFile");
  ApplyUiDataPatchFile(w, path);
  w.Commit();
}

}  // namespace kelm::patch
