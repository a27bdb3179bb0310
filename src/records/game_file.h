#pragma once
// A game file held whole in memory while records are read from and written
// to it, and written back whole (through a temporary file) when saved.
//
//   GameFile save = GameFile::Load(path, RecordSource::Save);   // GameFileError when unfit
//   general.ReadFromSave(save);
//   ...
//   general.WriteToSave(save);
//   save.Save();                                               // FileError when it cannot be written
//
// Writes never change the file's length: a run that would reach past its
// end fails (Resize is the only way to change it).

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/byte_source.h"

namespace kelm::records {

enum class GameFileFault {
  CannotOpen,     // missing, unreadable, or no regular file
  TooShort,       // shorter than the kind's base part
  TooLarge,       // larger than any file of the kind can be
  NoFileKind,     // memory is no file
};

struct GameFileError : std::runtime_error {
  GameFileError(GameFileFault fault, const std::string& message) : std::runtime_error(message), fault(fault) {}
  GameFileFault fault;
};

// The shortest file of a kind that its records fit in (0: any length), and
// the longest one accepted.
std::size_t MinimumFileSize(RecordSource kind);
std::size_t MaximumFileSize(RecordSource kind);

class GameFile final : public ByteSource {
 public:
  // Reads the regular file at path (UTF-8) whole; GameFileError when it
  // cannot be read or its length does not fit its kind.
  static GameFile Load(const std::string& path, RecordSource kind);
  // A file image from bytes (checked like a loaded file), saved to path.
  static GameFile FromBytes(std::vector<std::uint8_t> bytes, RecordSource kind, std::string path = {});

  RecordSource Kind() const override { return kind_; }
  std::size_t Read(std::uint64_t at, std::span<std::uint8_t> out) override;
  int Write(std::span<const SourceRun> runs) override;
  std::span<const std::uint8_t> View(std::uint64_t at, std::size_t size) override;

  const std::string& Path() const { return path_; }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }
  // New bytes past the old end are zero. A size below the kind's minimum
  // raises GameFileError and changes nothing.
  void Resize(std::size_t size);

  // Writes the image over Path() whole; FileError on failure.
  void Save() const;

 private:
  GameFile(std::vector<std::uint8_t> bytes, RecordSource kind, std::string path);
  std::vector<std::uint8_t> bytes_;
  RecordSource kind_;
  std::string path_;
};

// The header fields the loaders test.
int FileType(std::span<const std::uint8_t> file);           // -1 when the file is too short
bool HasGameMagic(std::span<const std::uint8_t> file);
bool IsCompressedSave(std::span<const std::uint8_t> file);

}  // namespace kelm::records
