#pragma once
// The floor of the package and effect benchmarks: a package's writes
// joined where they meet, as the runs of one batched write.

#include <cstdint>
#include <utility>
#include <vector>

#include "packages/package_encoding.h"
#include "platform/process.h"

namespace kelm::bench {

struct MergedRuns {
  std::vector<std::uint8_t> bytes;
  std::vector<platform::WriteRun> runs;  // pointing into bytes
};

inline MergedRuns MergeRuns(const PackageWrites& writes) {
  MergedRuns out;
  std::vector<std::pair<std::uint32_t, std::size_t>> spans;
  for (const PackageWrite& w : writes.writes) {
    if (!spans.empty() && spans.back().first + spans.back().second == w.address)
      spans.back().second += w.size;
    else
      spans.emplace_back(w.address, w.size);
    const auto b = writes.BytesOf(w);
    out.bytes.insert(out.bytes.end(), b.begin(), b.end());
  }
  std::size_t offset = 0;
  for (const auto& [address, size] : spans) {
    out.runs.push_back({address, out.bytes.data() + offset, size});
    offset += size;
  }
  return out;
}

}  // namespace kelm::bench
