/*
 * Keeps one constant entry per file source and tests a file's bytes against its entry before the
 * editor reads it. FileSourceOf searches the table in order. FileRefusal returns the message of
 * the first test that fails, or an empty string when all pass, so callers take an empty result as
 * acceptance.
 */
#include "editor/file_sources.h"

#include <algorithm>

#include "common/gbk.h"
#include "records/layouts.h"

namespace kelm {
namespace {

using records::RecordSource;

// Save and scenario entries have no gameRunning message. The general global entry's wrongType is
// empty because FileRefusal never tests its type.
constexpr EditorFileSource kSources[] = {
    {EditorSource::Save, RecordSource::Save, 2, 4, "非Dorv8存档文件，无法打开！", "存档文件类型不匹配，无法打开！",
     "无法打开文件 或 错误的DORV8存档文件格式！", nullptr},
    {EditorSource::Scenario, RecordSource::Scenario, 3, 5, "非Dorv8剧本文件，无法打开！",
     "剧本文件类型不匹配，无法打开！", "无法打开文件 或 错误的DORV8剧本文件格式！", nullptr},
    {EditorSource::NewGeneral, RecordSource::NewGeneral, 4, 4, "非Dorv8创作文件，无法打开！",
     "创作文件类型不匹配，无法打开！", "无法打开文件 或 错误的DORV8创作文件格式！",
     "修改创作文件需要先关闭游戏，否则数据可能被覆盖！"},
    {EditorSource::GeneralGlobal, RecordSource::GeneralGlobal, 5, 3, "非Dorv8编辑文件，无法打开！", "",
     "无法打开文件 或 错误的DORV8编辑文件格式！", "修改编辑文件需要先关闭游戏，否则数据可能被覆盖！"},
};

constexpr const char* kGeneralGlobalName = "editprsn.dr8";

std::string FileNameOf(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  // With no separator the whole path is the name; "a\b/c.dr8" gives "c.dr8".
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool TypeFits(RecordSource kind, int type) {
  switch (kind) {
    case RecordSource::Save: return type == records::GameSaveFile::kType;
    case RecordSource::Scenario:
      return type == records::GameScenarioFile::kType || type == records::GameScenarioFile::kOldType;
    case RecordSource::NewGeneral: return type == records::NewGeneralFile::kType;
    // General global files never reach this switch from FileRefusal, which tests them by file name
    // instead.
    default: return true;
  }
}

// The length the records of a kind need; the base part of a save or a
// scenario the file layer tests itself.
std::size_t LengthNeeded(RecordSource kind) {
  switch (kind) {
    case RecordSource::NewGeneral: return records::NewGeneralFile::kKnownSize;
    case RecordSource::GeneralGlobal: return records::GeneralGlobalFile::kKnownSize;
    default: return records::MinimumFileSize(kind);
  }
}

}  // namespace

const EditorFileSource* FileSourceOf(EditorSource source) {
  for (const EditorFileSource& s : kSources)
    if (s.source == source) return &s;
  return nullptr;
}

std::string FileRefusal(const EditorFileSource& source, const std::string& path, std::span<const std::uint8_t> bytes) {
  if (source.kind == RecordSource::GeneralGlobal) {
    // The name is compared lower-cased, so EDITPRSN.DR8 passes too.
    if (LowerAscii(FileNameOf(path)) != kGeneralGlobalName) return source.notOurs;
  } else {
    if (!records::HasGameMagic(bytes)) return source.notOurs;
    if (!TypeFits(source.kind, records::FileType(bytes))) return source.wrongType;
    if (source.kind == RecordSource::Save && records::IsCompressedSave(bytes)) return "存档文件是压缩存档，无法打开！";
  }
  // For a save or scenario the length is the file layer's minimum. A 100-byte file where 200 are
  // needed gets cannotOpen, the path, 100 and 200.
  if (bytes.size() < LengthNeeded(source.kind)) {
    return std::string(source.cannotOpen) + "\n" + path + " 过短：" + std::to_string(bytes.size()) +
           " 字节，至少应有 " + std::to_string(LengthNeeded(source.kind)) + " 字节";
  }
  return {};
}

std::string FolderOf(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  // "C:\g\a.dr8" gives "C:\g\", and a bare file name gives an empty folder.
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

}  // namespace kelm
