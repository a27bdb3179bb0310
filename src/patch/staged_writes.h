#pragma once
// The bytes a writer has staged and not yet committed: every write in the
// order it was made, kept as records in one arena. A commit takes them as
// merged runs (the union of the writes, the last write to each address
// winning); reads inside the writer lay them over the game's bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/process.h"

namespace kelm::patch {

class StagedWrites {
 public:
  // Takes the staging memory the last store on this thread handed back
  // (an Apply stages a megabyte in one writer and kilobytes in most, and
  // memory taken anew each time costs its page faults again).
  StagedWrites();
  ~StagedWrites();  // hands the memory on
  StagedWrites(const StagedWrites&) = delete;
  StagedWrites& operator=(const StagedWrites&) = delete;

  // `size` bytes at `address`; nothing for none.
  void Put(std::uint32_t address, const std::uint8_t* data, std::size_t size);
  // A table of `count` zeroed records of `recordSize` bytes, the first at
  // `address` and each next one `stride` bytes on (stride >= recordSize):
  // their bytes, one after another, valid until the next staged write.
  std::uint8_t* Table(std::uint32_t address, std::uint32_t stride, std::size_t recordSize, std::uint32_t count);

  // One staged record: where it goes and where its bytes are.
  struct Element {
    std::uint64_t address;
    const std::uint8_t* data;
    std::size_t size;
  };
  // Every record of every write, in the order staged.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (const Piece& p : log_)
      for (std::uint32_t k = 0; k < p.count; ++k)
        visit(Element{std::uint64_t{p.address} + std::uint64_t{p.stride} * k, arena_.data() + p.offset + p.size * k,
                      p.size});
  }

  // The union of the staged writes as runs apart from one another (touching
  // writes join), in address order, each holding the bytes the last write
  // to every address left. They point into the arena or into `bytes`.
  std::vector<platform::WriteRun> Merge(std::vector<std::uint8_t>& bytes) const;
  // Lays the staged bytes within address..address+size over `buffer`.
  void Overlay(std::uint32_t address, std::uint8_t* buffer, std::size_t size) const;
  // Whether the staged writes cover address..address+length whole.
  bool Covers(std::uint32_t address, std::uint32_t length) const;

  bool Empty() const { return log_.empty(); }
  void Clear();

 private:
  // One staged write: `count` records of `size` bytes of arena_ from
  // `offset` on, one after another, the first at `address` and each next
  // one `stride` bytes on in the game (a plain write is one record).
  struct Piece {
    std::uint32_t address;
    std::size_t offset;
    std::size_t size;
    std::uint32_t stride = 0;
    std::uint32_t count = 1;
  };

  std::vector<std::uint8_t> arena_;
  std::vector<Piece> log_;
};

}  // namespace kelm::patch
