#pragma once
// What the package and effect benchmarks share: addresses for their
// generated documents, the check that their stand-in was attached without a
// message, and the floor: a package's writes joined where they meet and
// written as the runs of one batched write.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "form/main_form.h"
#include "packages/package_encoding.h"
#include "platform/process.h"
#include "support/fake_ui.h"

namespace kelm::bench {

// An address as a package document gives it: hexadecimal, no prefix.
inline std::string AddressText(std::uint32_t address) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", address);
  return text;
}

// Skips the benchmark (and says so) when the game is not attached or a
// message was shown.
inline bool SetupFailed(benchmark::State& state, const TMainForm& form, const FakeUi& ui) {
  if (!form.GameProcess)
    state.SkipWithError("not attached");
  else if (!ui.messages.empty())
    state.SkipWithError(ui.messages.front().c_str());
  else
    return false;
  return true;
}

// One batched write of the writes' merged runs per iteration.
inline void TimeBatchedWrite(benchmark::State& state, platform::Process& game, const PackageWrites& writes) {
  std::vector<std::uint8_t> bytes;
  std::vector<std::pair<std::uint32_t, std::size_t>> spans;
  for (const PackageWrite& w : writes.writes) {
    if (!spans.empty() && spans.back().first + spans.back().second == w.address)
      spans.back().second += w.size;
    else
      spans.emplace_back(w.address, w.size);
    const auto b = writes.BytesOf(w);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  std::vector<platform::WriteRun> runs;
  std::size_t offset = 0;
  for (const auto& [address, size] : spans) {
    runs.push_back({address, bytes.data() + offset, size});
    offset += size;
  }
  for (auto _ : state) {
    const platform::RunsResult r = game.WriteRuns(runs);
    if (r.failed) {
      state.SkipWithError("runs did not go in");
      return;
    }
  }
  state.counters["runs"] = static_cast<double>(runs.size());
}

}  // namespace kelm::bench
