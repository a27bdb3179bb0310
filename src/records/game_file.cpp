/*
 * Holds a game file whole in memory as a byte source for record reads and writes, and writes it
 * back. Load goes through ReadWhole, and FromBytes through CheckSize, so both enforce the kind's
 * length bounds. Read, View and Write stay inside the current length, which only Resize can
 * change. Save reads the disk file again, checks its header, lays over it only the bytes that
 * differ from the onDisk_ snapshot, writes the result atomically and moves the snapshot forward.
 * HeaderFault and its helpers apply the magic, type and compressed-mark tests.
 */
#include "records/game_file.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/file_io.h"
#include "records/layouts.h"

namespace kelm::records {
namespace {

// Far above any real file of the game, and small enough to hold whole.
constexpr std::size_t kLargestFile = 64u << 20;

// Label used in every error message; Memory, and any value outside the listed cases, falls through
// to the text after the switch.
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

// Memory is rejected first with NoFileKind, so it never reaches the size bounds; the path joins
// the message only when it is non-empty.
void CheckSize(std::size_t size, RecordSource kind, const std::string& path) {
  if (kind == RecordSource::Memory) throw GameFileError(GameFileFault::NoFileKind, "游戏内存不是文件");
  const std::string what = std::string(KindName(kind)) + (path.empty() ? "" : " " + path);
  // The minimum is 0 for kinds other than save and scenario, so only those two can ever be too
  // short.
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

// Every file kind shares one cap of 64 << 20 = 67,108,864 bytes; Memory gets 0.
std::size_t MaximumFileSize(RecordSource kind) { return kind == RecordSource::Memory ? 0 : kLargestFile; }

namespace {

// The file's bytes as a load takes them; GameFileError with the load's
// message when it cannot be read or its length does not fit its kind.
std::vector<std::uint8_t> ReadWhole(const std::string& path, RecordSource kind) {
  const std::string what = std::string(KindName(kind)) + " " + path;
  FileRead read = ReadRegularFile(path, MaximumFileSize(kind));
  switch (read.failure) {
    case ReadFailure::kNone: break;
    // Passing one past the maximum makes CheckSize throw the same TooLarge message that FromBytes
    // and Resize give.
    case ReadFailure::kTooLarge: CheckSize(MaximumFileSize(kind) + 1, kind, path); break;  // raises
    case ReadFailure::kMissing: throw GameFileError(GameFileFault::CannotOpen, "无法打开" + what + "：文件不存在");
    case ReadFailure::kNotRegularFile: throw GameFileError(GameFileFault::CannotOpen, "无法打开" + what + "：不是文件");
    case ReadFailure::kUnreadable: throw GameFileError(GameFileFault::CannotOpen, "无法读取" + what);
  }
  std::vector<std::uint8_t> bytes(read.bytes->begin(), read.bytes->end());
  // The read only bounds the length from above, so this catches files too short for their kind.
  CheckSize(bytes.size(), kind, path);
  return bytes;
}

}  // namespace

GameFile::GameFile(std::vector<std::uint8_t> bytes, RecordSource kind, std::string path, bool loaded)
    : bytes_(std::move(bytes)), kind_(kind), path_(std::move(path)), loaded_(loaded) {
  // Only a loaded file gets a snapshot; for FromBytes it stays empty and Save writes the image
  // whole.
  if (loaded_) onDisk_ = bytes_;
}

GameFile GameFile::Load(const std::string& path, RecordSource kind) {
  return GameFile(ReadWhole(path, kind), kind, path, true);
}

GameFile GameFile::FromBytes(std::vector<std::uint8_t> bytes, RecordSource kind, std::string path) {
  CheckSize(bytes.size(), kind, path);
  return GameFile(std::move(bytes), kind, std::move(path), false);
}

// Copies up to out.size() bytes, clipped at the end: with 100 bytes, at 96 and an 8-byte out, 4
// bytes are copied and 4 returned.
std::size_t GameFile::Read(std::uint64_t at, std::span<std::uint8_t> out) {
  if (at >= bytes_.size()) return 0;
  const std::size_t n = std::min<std::size_t>(out.size(), bytes_.size() - static_cast<std::size_t>(at));
  std::memcpy(out.data(), bytes_.data() + at, n);
  return n;
}

std::span<const std::uint8_t> GameFile::View(std::uint64_t at, std::size_t size) {
  // The check subtracts instead of adding at + size, so a huge size cannot overflow; a range not
  // wholly inside yields an empty span, never a partial one.
  if (at > bytes_.size() || size > bytes_.size() - at) return {};
  return {bytes_.data() + at, size};
}

// Each run is applied or counted as failed on its own, so earlier and later runs still land when
// one is out of range.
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
  // Checked before resizing, so a rejected size leaves the bytes and resized_ untouched.
  CheckSize(size, kind_, path_);
  bytes_.resize(size, 0);
  resized_ = true;
}

void GameFile::Save() const {
  auto write = [this](const std::vector<std::uint8_t>& bytes) {
    WriteFileAtomically(path_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  };
  // An image that was never loaded has no disk state to merge with.
  if (!loaded_) return write(bytes_);

  // Throws if the file vanished or its length no longer fits, before anything is written.
  std::vector<std::uint8_t> now = ReadWhole(path_, kind_);
  // Only a header that passed at the load must still pass, so a file already failing at the load
  // is not refused here.
  if (HeaderFault(onDisk_, kind_).empty())
    if (const std::string fault = HeaderFault(now, kind_); !fault.empty())
      throw GameFileError(GameFileFault::BadHeader, fault);

  // Changed: differs from the load, or lies past the load's end.
  auto changed = [this](std::size_t i) { return i >= onDisk_.size() || bytes_[i] != onDisk_[i]; };
  const std::size_t diskSize = now.size();
  // The file keeps its length unless Resize set one, or a change lies past its end.
  std::size_t size = diskSize;
  // Without Resize, the length grows only to reach the last changed byte past the disk's end:
  // loaded at 100 bytes, truncated elsewhere to 90, with byte 95 changed, the size becomes 96.
  if (resized_) {
    size = bytes_.size();
  } else {
    for (std::size_t i = bytes_.size(); i > diskSize; --i)
      if (changed(i - 1)) {
        size = i;
        break;
      }
  }
  now.resize(size, 0);
  // Bytes past the disk's current end come from the image whole; inside it, only changed bytes
  // replace what is there.
  for (std::size_t i = 0; i < std::min(size, bytes_.size()); ++i)
    if (i >= diskSize || changed(i)) now[i] = bytes_[i];
  write(now);
  // The snapshot is mutable so this const Save can move it; loaded_ stays as it was, so a
  // FromBytes image is still written whole next time.
  onDisk_ = bytes_;
}

std::string HeaderFault(std::span<const std::uint8_t> file, RecordSource kind) {
  const char* name = nullptr;
  switch (kind) {
    case RecordSource::Save: name = "存档"; break;
    case RecordSource::Scenario: name = "剧本"; break;
    case RecordSource::NewGeneral: name = "创作"; break;
    case RecordSource::GeneralGlobal:
    // These kinds have no header to test and always pass.
    case RecordSource::Memory: return {};
  }
  if (!HasGameMagic(file)) return std::string("非Dorv8") + name + "文件，无法打开！";
  const int type = FileType(file);
  // A scenario also accepts type value 2 beside its own kind's type.
  const bool typeFits = kind == RecordSource::Save       ? type == GameSaveFile::kType
                        : kind == RecordSource::Scenario ? type == GameScenarioFile::kType || type == 2
                                                         : type == NewGeneralFile::kType;
  if (!typeFits) return std::string(name) + "文件类型不匹配，无法打开！";
  if (kind == RecordSource::Save && IsCompressedSave(file)) return "存档文件是压缩存档，无法打开！";
  return {};
}

int FileType(std::span<const std::uint8_t> file) {
  return file.size() > GameFileHeader::kTypeOffset ? file[GameFileHeader::kTypeOffset] : -1;
}

bool HasGameMagic(std::span<const std::uint8_t> file) {
  const auto& magic = GameFileHeader::kMagic;
  // The length test runs first, so std::equal never reads past the end.
  return file.size() >= GameFileHeader::kMagicOffset + magic.size() &&
         std::equal(magic.begin(), magic.end(), file.begin() + GameFileHeader::kMagicOffset);
}

bool IsCompressedSave(std::span<const std::uint8_t> file) {
  return file.size() > GameFileHeader::kCompressedOffset &&
         file[GameFileHeader::kCompressedOffset] == GameFileHeader::kCompressed;
}

}  // namespace kelm::records
