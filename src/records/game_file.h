#pragma once
// A game file held whole in memory while records are read from and written
// to it. Saving lays the bytes changed since the load over the file as it is
// then, and writes that back whole (through a temporary file).
//
//   GameFile save = GameFile::Load(path, RecordSource::Save);   // GameFileError when unfit
//   general.ReadFromSave(save);
//   ...
//   general.WriteToSave(save);
//   save.Save();      // GameFileError when the file went or changed kind, FileError when unwritable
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
  BadHeader,      // at a save: the header no longer passes the kind's tests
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

  // Writes the image's changes to Path(). A loaded file is read again as it
  // is now; the bytes that differ from the load (and the length, once
  // Resize changed it) are laid over it, so bytes another program changed
  // in the meantime stay as it left them, and the result is written whole
  // through a temporary file. Raises GameFileError, with the load's
  // message, when the file is gone, no longer fits its kind, or its header
  // passed at the load and no longer does; FileError when it cannot be
  // written (a read-only file included). Nothing is written then. An image
  // made by FromBytes has no file behind it and is written whole.
  void Save() const;

 private:
  GameFile(std::vector<std::uint8_t> bytes, RecordSource kind, std::string path, bool loaded);
  std::vector<std::uint8_t> bytes_;
  RecordSource kind_;
  std::string path_;
  // The bytes as the file held them at the load, then as the last save
  // left them; empty for an image made by FromBytes.
  mutable std::vector<std::uint8_t> onDisk_;
  bool loaded_ = false;
  bool resized_ = false;
};

// The header tests of the file loaders, in their order: the magic text, the
// kind's file type, for a save the compressed mark. The message of the
// first that fails ("非Dorv8存档文件，无法打开！", ...), empty when all pass;
// the general global data file has no header and always passes.
std::string HeaderFault(std::span<const std::uint8_t> file, RecordSource kind);

// The header fields the loaders test.
int FileType(std::span<const std::uint8_t> file);           // -1 when the file is too short
bool HasGameMagic(std::span<const std::uint8_t> file);
bool IsCompressedSave(std::span<const std::uint8_t> file);

}  // namespace kelm::records
