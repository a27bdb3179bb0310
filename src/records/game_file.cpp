#include "records/game_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "common/file_io.h"
#include "common/paths.h"
#include "records/layouts.h"

namespace fs = std::filesystem;

namespace kelm::records {
namespace {

// Far above any real file of the game, and small enough to hold whole.
constexpr std::size_t kLargestFile = 64u << 20;

const char* KindName(RecordSource kind) {
  switch (kind) {
    case RecordSource::Save: return "存档文件";
    case RecordSource::Scenario: return "剧本文件";
    case RecordSource::NewGeneral: return "新武将文件";
    case RecordSource::GeneralGlobal: return "武将全局数据文件";
    case RecordSource::Memory: break;
  }
  return "游戏内存";
}

void CheckSize(std::size_t size, RecordSource kind, const std::string& path) {
  if (kind == RecordSource::Memory) throw GameFileError(GameFileFault::NoFileKind, "游戏内存不是文件");
  const std::string what = std::string(KindName(kind)) + (path.empty() ? "" : " " + path);
  if (size < MinimumFileSize(kind)) {
    throw GameFileError(GameFileFault::TooShort, what + " 过短：" + std::to_string(size) + " 字节，至少应有 " +
                                                     std::to_string(MinimumFileSize(kind)) + " 字节");
  }
  if (size > MaximumFileSize(kind)) {
    throw GameFileError(GameFileFault::TooLarge, what + " 过大：超过 " + std::to_string(MaximumFileSize(kind)) + " 字节");
  }
}

}  // namespace

std::size_t MinimumFileSize(RecordSource kind) {
  switch (kind) {
    case RecordSource::Save: return GameSaveFile::kBaseSize;
    case RecordSource::Scenario: return GameScenarioFile::kBaseSize;
    default: return 0;
  }
}

std::size_t MaximumFileSize(RecordSource kind) { return kind == RecordSource::Memory ? 0 : kLargestFile; }

GameFile::GameFile(std::vector<std::uint8_t> bytes, RecordSource kind, std::string path)
    : bytes_(std::move(bytes)), kind_(kind), path_(std::move(path)) {}

GameFile GameFile::Load(const std::string& path, RecordSource kind) {
  const fs::path file = PathFromUtf8(path);
  const std::string what = std::string(KindName(kind)) + " " + path;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) throw GameFileError(GameFileFault::CannotOpen, "无法打开" + what + "：不是文件");
  const std::uintmax_t claimed = fs::file_size(file, ec);
  if (!ec && claimed > MaximumFileSize(kind)) CheckSize(MaximumFileSize(kind) + 1, kind, path);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw GameFileError(GameFileFault::CannotOpen, "无法打开" + what);
  // Read at most one byte past the limit, whatever the file claimed its size was.
  std::vector<std::uint8_t> bytes;
  const std::size_t limit = MaximumFileSize(kind) + 1;
  if (!ec) bytes.reserve(static_cast<std::size_t>(claimed));
  constexpr std::size_t kChunk = 1u << 20;
  while (bytes.size() < limit && in) {
    const std::size_t old = bytes.size();
    bytes.resize(std::min(limit, old + kChunk));
    in.read(reinterpret_cast<char*>(bytes.data() + old), static_cast<std::streamsize>(bytes.size() - old));
    bytes.resize(old + static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw GameFileError(GameFileFault::CannotOpen, "无法读取" + what);
  CheckSize(bytes.size(), kind, path);
  return GameFile(std::move(bytes), kind, path);
}

GameFile GameFile::FromBytes(std::vector<std::uint8_t> bytes, RecordSource kind, std::string path) {
  CheckSize(bytes.size(), kind, path);
  return GameFile(std::move(bytes), kind, std::move(path));
}

std::size_t GameFile::Read(std::uint64_t at, std::span<std::uint8_t> out) {
  if (at >= bytes_.size()) return 0;
  const std::size_t n = std::min<std::size_t>(out.size(), bytes_.size() - static_cast<std::size_t>(at));
  std::memcpy(out.data(), bytes_.data() + at, n);
  return n;
}

std::span<const std::uint8_t> GameFile::View(std::uint64_t at, std::size_t size) {
  if (at > bytes_.size() || size > bytes_.size() - at) return {};
  return {bytes_.data() + at, size};
}

int GameFile::Write(std::span<const SourceRun> runs) {
  int failed = 0;
  for (const SourceRun& run : runs) {
    if (run.at > bytes_.size() || run.bytes.size() > bytes_.size() - run.at) {
      ++failed;
      continue;
    }
    std::copy(run.bytes.begin(), run.bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(run.at));
  }
  return failed;
}

void GameFile::Resize(std::size_t size) {
  CheckSize(size, kind_, path_);
  bytes_.resize(size, 0);
}

void GameFile::Save() const {
  WriteFileAtomically(path_, std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()));
}

int FileType(std::span<const std::uint8_t> file) {
  return file.size() > GameFileHeader::kTypeOffset ? file[GameFileHeader::kTypeOffset] : -1;
}

bool HasGameMagic(std::span<const std::uint8_t> file) {
  const auto& magic = GameFileHeader::kMagic;
  return file.size() >= GameFileHeader::kMagicOffset + magic.size() &&
         std::equal(magic.begin(), magic.end(), file.begin() + GameFileHeader::kMagicOffset);
}

bool IsCompressedSave(std::span<const std::uint8_t> file) {
  return file.size() > GameFileHeader::kCompressedOffset &&
         file[GameFileHeader::kCompressedOffset] == GameFileHeader::kCompressed;
}

}  // namespace kelm::records
