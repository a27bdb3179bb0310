// The bytes a whole Apply leaves in the stand-in game, against a golden image
// taken from a known-good build: every step of the Apply table runs, through
// the real process layer, so a change to how writes are staged, merged or
// batched that moves a single byte shows here, and so does a write that
// strays outside what the writers staged.
//
// The image is one line per writer (the name each step gives the game
// process) with the extent and a hash of the bytes it wrote, read back from
// the game after the run, and one line per memory area with a hash of all of
// it. Allocations come from a fixed free area of the stand-in, so the
// addresses the writers fold into their code are the same on every run.
//
// After a deliberate change to what Apply writes (a new writer, a changed
// block), regenerate the golden file and read its diff:
//   KELM_UPDATE_GOLDEN=1 build/tests/app/test_app --gtest_filter='ApplyImage.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/file_io.h"
#include "patch/run_record.h"
#include "rules/support/stand_in_test.h"
#include "support/forwarding.h"

namespace kelm {
namespace {

// Free in the stand-in's read-write range: the game's own addresses lie
// below and above it.
constexpr std::uint32_t kAllocationArea = 0x1000000;
constexpr std::uint32_t kAllocationAreaEnd = 0x7000000;
constexpr std::uint32_t kGranularity = 0x10000;

// The native process system with every handle's allocations placed one after
// another in kAllocationArea, and each written range kept with the step that
// wrote it.
class FixedAllocations final : public test::ForwardingSystem {
 public:
  struct Range {
    std::string step;
    std::uint32_t address;
    std::size_t size;
  };

  using ForwardingSystem::ForwardingSystem;
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override { return OpenAs<Handle>(id, *this); }

  std::vector<Range> written;
  std::vector<std::pair<std::uint32_t, std::size_t>> allocations;

 private:
  class Handle final : public test::StepKeepingProcess {
   public:
    Handle(std::unique_ptr<platform::Process> inner, FixedAllocations& system)
        : StepKeepingProcess(std::move(inner)), system_(system) {}
    platform::IoResult Write(std::uint32_t a, const void* d, std::size_t n) override {
      system_.written.push_back({Step(), a, n});
      return StepKeepingProcess::Write(a, d, n);
    }
    platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override {
      for (const platform::WriteRun& r : runs) system_.written.push_back({Step(), r.address, r.size});
      return StepKeepingProcess::WriteRuns(runs);
    }
    std::optional<std::uint32_t> Allocate(std::size_t n) override {
      std::uint64_t at = kAllocationArea;
      if (!system_.allocations.empty()) {
        const auto& [last, size] = system_.allocations.back();
        at = (std::uint64_t{last} + size + kGranularity - 1) / kGranularity * kGranularity;
      }
      if (at + n > kAllocationAreaEnd) return std::nullopt;
      system_.allocations.emplace_back(static_cast<std::uint32_t>(at), n);
      return static_cast<std::uint32_t>(at);
    }

   private:
    FixedAllocations& system_;
  };
};

struct Fnv {
  std::uint64_t h = 0xcbf29ce484222325ull;
  void Add(const std::uint8_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  }
  void AddU32(std::uint32_t v) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    Add(b, 4);
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
  }
};

using Extent = std::map<std::uint32_t, std::uint64_t>;  // start -> end, apart from one another

void AddRange(Extent& extent, std::uint64_t start, std::uint64_t end) {
  auto it = extent.upper_bound(static_cast<std::uint32_t>(start));
  if (it != extent.begin() && std::prev(it)->second >= start) {
    --it;
    start = it->first;
    end = std::max(end, it->second);
    it = extent.erase(it);
  }
  while (it != extent.end() && it->first <= end) {
    end = std::max(end, it->second);
    it = extent.erase(it);
  }
  extent.emplace(static_cast<std::uint32_t>(start), end);
}

// Hashes the game's bytes over [start, end) and the range itself.
bool HashGame(platform::Process& game, std::uint64_t start, std::uint64_t end, Fnv& fnv) {
  // No larger than the range: most are a few bytes, and under the sanitizers
  // every buffer of a megabyte is a mapping of its own.
  std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(1 << 20, end - start)));
  fnv.AddU32(static_cast<std::uint32_t>(start));
  fnv.AddU32(static_cast<std::uint32_t>(end - start));
  for (std::uint64_t at = start; at < end;) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), end - at));
    const platform::IoResult r = game.Read(static_cast<std::uint32_t>(at), chunk.data(), n);
    if (!r.ok || r.bytes != n) return false;
    fnv.Add(chunk.data(), n);
    at += n;
  }
  return true;
}

// The image of one Apply: its writers in the order they first wrote, then
// the stand-in's areas whole.
std::string Image(const std::string& run, const std::vector<FixedAllocations::Range>& written,
                  const std::vector<std::pair<std::uint32_t, std::size_t>>& allocations, platform::Process& game) {
  std::vector<std::string> order;
  std::map<std::string, Extent> byStep;
  for (const auto& w : written) {
    if (w.size == 0) continue;
    const std::string step = w.step.empty() ? "(attach)" : w.step;  // the ExtMem slot, before any step
    if (!byStep.count(step)) order.push_back(step);
    AddRange(byStep[step], w.address, std::uint64_t{w.address} + w.size);
  }
  std::string text;
  for (const std::string& step : order) {
    Fnv fnv;
    std::uint64_t bytes = 0;
    bool read = true;
    for (const auto& [start, end] : byStep[step]) {
      read = read && HashGame(game, start, end, fnv);
      bytes += end - start;
    }
    text += run + " " + step + " ranges=" + std::to_string(byStep[step].size()) + " bytes=" + std::to_string(bytes) +
            " " + (read ? fnv.Hex() : "unreadable") + "\n";
  }
  std::vector<std::pair<std::string, std::pair<std::uint64_t, std::uint64_t>>> areas = {
      {"image", {test::kStandInImageBase, test::kStandInImageEnd}},
      {"data", {test::kStandInImageEnd, kAllocationArea}},
      {"high", {kAllocationAreaEnd, test::kStandInMappedEnd}},
  };
  for (std::size_t i = 0; i < allocations.size(); ++i)
    areas.push_back({"allocation" + std::to_string(i),
                     {allocations[i].first, std::uint64_t{allocations[i].first} + allocations[i].second}});
  for (const auto& [name, area] : areas) {
    Fnv fnv;
    const bool read = HashGame(game, area.first, area.second, fnv);
    text += run + " area " + name + " " + (read ? fnv.Hex() : "unreadable") + "\n";
  }
  return text;
}

using ApplyImage = test::StandInTest<test::ProgramFolder::ShippedLayouts>;

// A fresh window (the shipped default configuration) applied twice into one
// game: the first run allocates and keeps the game's originals, the second
// finds them again, as every later Apply does.
TEST_F(ApplyImage, AWholeApplyWritesTheGoldenBytes) {
  // The game's record of the runs: the same token on every run of the test.
  struct SameToken {
    std::uint32_t own = patch::RunToken();
    SameToken() { patch::RunToken() = 0x4B454C4D; }
    ~SameToken() { patch::RunToken() = own; }
  } sameToken;
  FixedAllocations system(game.Processes());
  form.Processes = &system;
  form.SpBtnLog.SetDown(false);
  std::unique_ptr<platform::Process> reader = game.Processes().Open(game.Id());
  ASSERT_TRUE(reader);

  std::string image;
  for (const char* run : {"first", "second"}) {
    system.written.clear();
    form.BtnApplyClick();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    image += Image(run, system.written, system.allocations, *reader);

    // Every step that has a writer is in the image under its own name (but
    // the skill effects and packages, which write what the program folder's
    // files give, and it has none), and nothing but the allocations lands
    // in their area.
    for (const ApplyStep& step : ApplySteps()) {
      if (!step.write) continue;
      EXPECT_TRUE(std::any_of(system.written.begin(), system.written.end(),
                              [&](const auto& w) { return w.step == step.name && w.size > 0; }))
          << run << " Apply: " << step.name << " wrote nothing";
    }
    for (const auto& w : system.written) {
      const bool inArea = w.address >= kAllocationArea && w.address < kAllocationAreaEnd;
      const bool inAllocation = std::any_of(system.allocations.begin(), system.allocations.end(), [&](const auto& a) {
        return w.address >= a.first && std::uint64_t{w.address} + w.size <= std::uint64_t{a.first} + a.second;
      });
      EXPECT_TRUE(!inArea || inAllocation) << w.step << " wrote at " << std::hex << w.address
                                           << ", inside the area kept for allocations";
    }
  }
  ASSERT_EQ(system.allocations.size(), 2u) << "ExtMem and the record block, each allocated once";

  const std::string path = std::string(KELM_SOURCE_DIR) + "/tests/app/golden/apply_image.txt";
  if (std::getenv("KELM_UPDATE_GOLDEN")) WriteFileAtomically(path, image);
  const auto golden = ReadFileBytes(path);
  ASSERT_TRUE(golden) << "missing " << path << "; make it with KELM_UPDATE_GOLDEN=1";
  EXPECT_EQ(image, *golden) << "Apply wrote other bytes than the golden image; after a deliberate change "
                               "regenerate it with KELM_UPDATE_GOLDEN=1 and read its diff";
}

}  // namespace
}  // namespace kelm
