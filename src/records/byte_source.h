#pragma once
// One interface over every place records are read from and written to:
// the game's memory and the images of the game's files.
//
//   MemorySource memory(*form.GameProcess);
//   PreloadedSource loaded(memory, GameMemory::kRecordRanges);  // a few reads for a whole load
//   for (GeneralObject& g : generals) g.ReadFromMemory(loaded);
//   ...
//   int failed = general.WriteToMemory(memory);                 // fresh bytes, not the preload

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/process.h"
#include "records/source.h"

namespace kelm::records {

struct SourceRun {
  std::uint64_t at = 0;
  std::span<const std::uint8_t> bytes;
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual RecordSource Kind() const = 0;
  // Reads out.size() bytes from `at`; returns how many leading bytes were
  // read (fewer at the end of a file or on a failed call).
  virtual std::size_t Read(std::uint64_t at, std::span<std::uint8_t> out) = 0;
  // Writes the runs in order; returns how many did not go in whole.
  virtual int Write(std::span<const SourceRun> runs) = 0;
  // The bytes at `at` where the source holds them in memory, valid until
  // its next write; empty when it does not (read them instead).
  virtual std::span<const std::uint8_t> View(std::uint64_t /*at*/, std::size_t /*size*/) { return {}; }
};

// The game's memory through an opened process.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(platform::Process& process) : process_(process) {}
  RecordSource Kind() const override { return RecordSource::Memory; }
  std::size_t Read(std::uint64_t at, std::span<std::uint8_t> out) override;
  // All runs in one batched call of the process layer.
  int Write(std::span<const SourceRun> runs) override;

 private:
  platform::Process& process_;
};

struct ByteRange {
  std::uint64_t at = 0;
  std::size_t size = 0;
};

// Another source with some ranges read in advance, each in one call: reads
// inside a range are answered from the copy, others go to the source.
// Writes go to the source, and into the copy when they all went in (the
// copy is dropped otherwise). Meant for the span of one load.
class PreloadedSource final : public ByteSource {
 public:
  PreloadedSource(ByteSource& source, std::span<const ByteRange> ranges);
  RecordSource Kind() const override { return kind_; }
  std::size_t Read(std::uint64_t at, std::span<std::uint8_t> out) override;
  int Write(std::span<const SourceRun> runs) override;
  std::span<const std::uint8_t> View(std::uint64_t at, std::size_t size) override;

 private:
  struct Copy {
    std::uint64_t at = 0;
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;  // the leading bytes that could be read
  };
  // The part of a copy at `at`, empty when the copy does not hold all of it.
  static std::span<const std::uint8_t> Within(const Copy& copy, std::uint64_t at, std::size_t size);

  ByteSource& source_;
  RecordSource kind_;
  std::vector<Copy> copies_;
  bool apart_ = true;        // no two ranges overlap or touch
  std::size_t lastHit_ = 0;  // the copy that answered the last view: a load reads a table in order
};

}  // namespace kelm::records
