#include "records/byte_source.h"

#include <algorithm>
#include <cstring>

namespace kelm::records {
namespace {

constexpr std::uint64_t k4GiB = 0x100000000ull;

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

PreloadedSource::PreloadedSource(ByteSource& source, std::span<const ByteRange> ranges) : source_(source) {
  for (const ByteRange& range : ranges) {
    Copy copy{range.at, std::make_unique_for_overwrite<std::uint8_t[]>(range.size)};
    copy.size = source_.Read(range.at, {copy.bytes.get(), range.size});
    copies_.push_back(std::move(copy));
  }
}

std::span<const std::uint8_t> PreloadedSource::View(std::uint64_t at, std::size_t size) {
  for (const Copy& copy : copies_) {
    if (at < copy.at || at - copy.at > copy.size) continue;
    const std::size_t offset = static_cast<std::size_t>(at - copy.at);
    if (size > copy.size - offset) return {};  // past what could be read
    return {copy.bytes.get() + offset, size};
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
  if (failed != 0) {
    copies_.clear();
    return failed;
  }
  for (const SourceRun& run : runs) {
    for (Copy& copy : copies_) {
      const std::uint64_t end = copy.at + copy.size;
      const std::uint64_t from = std::max(run.at, copy.at);
      const std::uint64_t to = std::min(run.at + run.bytes.size(), end);
      if (from >= to) continue;
      std::memcpy(copy.bytes.get() + (from - copy.at), run.bytes.data() + (from - run.at),
                  static_cast<std::size_t>(to - from));
    }
  }
  return 0;
}

}  // namespace kelm::records
