/*
 * Reads and writes game memory through the process layer, refusing ranges that pass the 4 GiB
 * address space. It also wraps any source with copies of chosen ranges read at construction. Reads
 * and views come from a copy that holds every asked byte, and otherwise from the source. Writes go
 * to the source first and patch the copies only when all runs went in.
 */
#include "records/byte_source.h"

#include <algorithm>
#include <cstring>

namespace kelm::records {
namespace {

constexpr std::uint64_t k4GiB = 0x100000000ull;

// Fails when the range ends past 2^32, so the address cast to 32 bits is exact; checking at <= 4
// GiB first keeps the subtraction from wrapping.
bool FitsAddressSpace(std::uint64_t at, std::size_t size) { return at <= k4GiB && size <= k4GiB - at; }

}  // namespace

std::size_t MemorySource::Read(std::uint64_t at, std::span<std::uint8_t> out) {
  if (out.empty() || !FitsAddressSpace(at, out.size())) return 0;
  const platform::IoResult r = process_.Read(static_cast<std::uint32_t>(at), out.data(), out.size());
  return std::min(r.bytes, out.size());
}

int MemorySource::Write(std::span<const SourceRun> runs) {
  std::vector<platform::WriteRun> batch;
  batch.reserve(runs.size());
  int failed = 0;
  for (const SourceRun& run : runs) {
    if (run.bytes.empty()) continue;
    if (!FitsAddressSpace(run.at, run.bytes.size())) {
      ++failed;
      continue;
    }
    batch.push_back({static_cast<std::uint32_t>(run.at), run.bytes.data(), run.bytes.size()});
  }
  if (!batch.empty()) failed += process_.WriteRuns(batch).failed;
  return failed;
}

PreloadedSource::PreloadedSource(ByteSource& source, std::span<const ByteRange> ranges)
    : source_(source), kind_(source.Kind()) {
  copies_.reserve(ranges.size());
  for (const ByteRange& range : ranges) {
    Copy copy{range.at, std::make_unique_for_overwrite<std::uint8_t[]>(range.size)};
    copy.size = source_.Read(range.at, {copy.bytes.get(), range.size});
    copies_.push_back(std::move(copy));
  }
  // Ranges that only touch, one ending where the other starts, also clear apart_, which turns off
  // the last-hit shortcut in View.
  for (std::size_t i = 0; i < ranges.size(); ++i)
    for (std::size_t j = i + 1; j < ranges.size(); ++j)
      if (ranges[i].at <= ranges[j].at + ranges[j].size && ranges[j].at <= ranges[i].at + ranges[i].size) apart_ = false;
}

std::span<const std::uint8_t> PreloadedSource::Within(const Copy& copy, std::uint64_t at, std::size_t size) {
  // For a copy at 100 with 50 bytes read, at 140 with size 20 gives offset 40, and 20 > 10, so the
  // view is empty.
  if (at < copy.at || at - copy.at > copy.size) return {};
  const std::size_t offset = static_cast<std::size_t>(at - copy.at);
  if (size > copy.size - offset) return {};  // past what could be read
  return {copy.bytes.get() + offset, size};
}

std::span<const std::uint8_t> PreloadedSource::View(std::uint64_t at, std::size_t size) {
  // Apart, no other copy can hold the bytes: the first that holds `at` decides.
  if (apart_ && lastHit_ < copies_.size()) {
    if (const std::span<const std::uint8_t> view = Within(copies_[lastHit_], at, size); !view.empty()) return view;
  }
  // The first copy whose read bytes reach `at` decides, even when Within then finds it too short.
  for (std::size_t i = 0; i < copies_.size(); ++i) {
    const Copy& copy = copies_[i];
    if (at < copy.at || at - copy.at > copy.size) continue;
    lastHit_ = i;
    return Within(copy, at, size);
  }
  return {};
}

std::size_t PreloadedSource::Read(std::uint64_t at, std::span<std::uint8_t> out) {
  const std::span<const std::uint8_t> view = View(at, out.size());
  if (view.empty()) return source_.Read(at, out);
  std::memcpy(out.data(), view.data(), view.size());
  return view.size();
}

int PreloadedSource::Write(std::span<const SourceRun> runs) {
  const int failed = source_.Write(runs);
  // Which runs went in is unknown, so the copies are dropped; View then finds nothing and Read
  // goes to the source.
  if (failed != 0) {
    copies_.clear();
    return failed;
  }
  for (const SourceRun& run : runs) {
    for (Copy& copy : copies_) {
      const std::uint64_t end = copy.at + copy.size;
      const std::uint64_t from = std::max(run.at, copy.at);
      const std::uint64_t to = std::min(run.at + run.bytes.size(), end);
      // Only the overlap is patched: a copy at 100 with 50 bytes and a run at 140 with 20 bytes
      // give 10 bytes at copy offset 40, from run offset 0.
      if (from >= to) continue;
      std::memcpy(copy.bytes.get() + (from - copy.at), run.bytes.data() + (from - run.at),
                  static_cast<std::size_t>(to - from));
    }
  }
  return 0;
}

}  // namespace kelm::records
