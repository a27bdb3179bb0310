#pragma once
// Runs of the program over in-memory games, for the tests of what runs
// leave in a game: a run is a window of its own with what it knows of games
// and its token put in place while it applies, so that two runs may live
// side by side or one follow another after a restart.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "patch/run_record.h"
#include "platform/memory/memory_process.h"
#include "support/apply_log.h"
#include "support/apply_window.h"
#include "support/fake_ui.h"
#include "support/forwarding.h"
#include "support/patch_stores.h"
#include "support/program_folder.h"

namespace kelm::test {

using platform::Bytes;
using platform::MemoryProcess;
using platform::MemoryProcessSystem;
using patch::RunRecord;

constexpr std::uint32_t kFirstToken = 0x1111AAAA;
constexpr std::uint32_t kSecondToken = 0x2222BBBB;
// The technology's morale value: the morale cap the army step hands on and
// the technology's bonus over it.
constexpr std::uint32_t kMoraleTechValue = 0x48704a;

// A run of the program over the games of `system`: its window as the
// program wires it, and what it knows of games and its token, which are in
// place while it applies, so that two runs may live side by side.
class RunWindow {
 public:
  RunWindow(platform::ProcessSystem& system, const std::string& appDir, std::uint32_t token) : token_(token) {
    WireWindow(form, ui, system, appDir);
  }
  // Apply's messages, each line of its one message apart.
  std::vector<std::string> Apply() {
    Swap();
    const std::vector<std::string> messages = ApplyByButton(form, ui);
    Swap();
    return LinesOf(messages);
  }
  // The same with steps of the test's own.
  std::vector<std::string> Apply(std::span<const ApplyStep> steps) {
    Swap();
    ui.messages.clear();
    ui.answers.assign(8, true);
    RunApply(form, steps);
    Swap();
    return LinesOf(ui.messages);
  }
  // What the run knows of the game's record.
  const patch::RunRecordStore& Records() const { return records_; }
  TMainForm form;
  FakeUi ui;
  // What the run knows of the games it applied into.
  const patch::InstalledStore& Known() const { return installed_; }

 private:
  static std::vector<std::string> LinesOf(const std::vector<std::string>& messages) {
    std::vector<std::string> lines;
    for (const std::string& m : messages)
      for (std::size_t from = 0;;) {
        const std::size_t at = m.find('\n', from);
        lines.push_back(m.substr(from, at - from));
        if (at == std::string::npos) break;
        from = at + 1;
      }
    return lines;
  }
  void Swap() {
    std::swap(patch::Originals(), originals_);
    std::swap(patch::Installed(), installed_);
    std::swap(patch::RunRecords(), records_);
    std::swap(patch::RunToken(), token_);
  }
  patch::OriginalsStore originals_;
  patch::InstalledStore installed_;
  patch::RunRecordStore records_;
  std::uint32_t token_;
};

// The captions a line of Apply's message names after `head`.
inline std::set<std::string> NamedAfter(const std::vector<std::string>& lines, const std::string& head) {
  std::set<std::string> names;
  for (const std::string& line : lines) {
    if (!line.starts_with(head)) continue;
    std::string list = line.substr(head.size());
    if (list.ends_with("。")) list.resize(list.size() - std::string("。").size());
    for (std::string& caption : SplitCaptions(list)) names.insert(std::move(caption));
  }
  return names;
}

// The newest Apply log in the program folder's log folder (none: no lines).
inline std::vector<std::string> NewestLog(const std::filesystem::path& appDir) {
  std::filesystem::path newest;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(appDir / "log", ec))
    if (newest.empty() || entry.path().filename() > newest.filename()) newest = entry.path();
  return newest.empty() ? std::vector<std::string>{} : ReadApplyLog(newest);
}

struct RunRecordFixture : ::testing::Test {
  MemoryProcessSystem system;
  MemoryProcess* game = &GameWithItsData(system);
  TempDir folder;
  std::uint32_t ownToken = patch::RunToken();

  RunRecordFixture() {
    AddShippedLayouts(folder.path());
    ClearPatchStores();
  }
  ~RunRecordFixture() override {
    patch::RunToken() = ownToken;
    ClearPatchStores();
  }
  std::unique_ptr<RunWindow> NewRun(std::uint32_t token) { return std::make_unique<RunWindow>(system, folder.str(), token); }
  // A program restarted: nothing known of the game, another token.
  std::unique_ptr<RunWindow> Restart(std::uint32_t token) {
    ClearPatchStores();
    return NewRun(token);
  }
  void RandomRecordPlace(unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(patch::kRunRecordSpace);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    game->Preset(patch::kRunRecordAddress, bytes);
  }
};

// Reads or writes touching the record's place fail while refused; so do
// all other writes while those are.
class RecordRefusingProcess : public ForwardingProcess {
 public:
  RecordRefusingProcess(std::unique_ptr<platform::Process> inner, const bool& refuseReads, const bool& refuseWrites,
                        const bool& refuseOtherWrites)
      : ForwardingProcess(std::move(inner)),
        refuseReads_(refuseReads),
        refuseWrites_(refuseWrites),
        refuseOtherWrites_(refuseOtherWrites) {}
  platform::IoResult Read(std::uint32_t a, void* b, std::size_t n) override {
    if (refuseReads_ && InRecordSpace(a, n)) return {};
    return ForwardingProcess::Read(a, b, n);
  }
  platform::IoResult Write(std::uint32_t a, const void* d, std::size_t n) override {
    if (InRecordSpace(a, n) ? refuseWrites_ : refuseOtherWrites_) return {};
    return ForwardingProcess::Write(a, d, n);
  }
  platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override { return WriteEachRun(runs); }

 private:
  const bool& refuseReads_;
  const bool& refuseWrites_;
  const bool& refuseOtherWrites_;
};

class RecordRefusingSystem : public ForwardingSystem {
 public:
  using ForwardingSystem::ForwardingSystem;
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override {
    return OpenAs<RecordRefusingProcess>(id, refuseReads, refuseWrites, refuseOtherWrites);
  }
  bool refuseReads = false;
  bool refuseWrites = false;
  bool refuseOtherWrites = false;
};

}  // namespace kelm::test
