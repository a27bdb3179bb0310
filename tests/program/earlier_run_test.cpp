// Two runs of the program, one after the other, over one running game. A
// first run that only attached leaves nothing that makes the game count as
// patched: the second run's Apply with the options on and then off puts the
// game's own bytes back at their sites. A first run that applied leaves
// them unknown to the second: its sites keep the rule's bytes, and the
// site whose on form is built from the game's bytes is skipped with its note.
#include <gtest/gtest.h>

#ifdef KELM_APPLYING_PROGRAM

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/apply.h"
#include "app/attach.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/x86.h"
#include "program/program_run.h"
#include "rules/general/options.h"
#include "rules/national/options.h"
#include "standin/standin_runner.h"
#include "support/apply_log.h"
#include "support/deadline.h"
#include "support/program_folder.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using SiteBytes = std::map<std::uint32_t, std::vector<std::uint8_t>>;

constexpr const char* kDoneLine = "应用修改完成！";
constexpr const char* kFoodShareNote = "  跳过写入0x00590717：该处的游戏代码不是预期的形式，港关的独立粮食收入未启用";
// A run of the program applies twice into the whole game: well within this.
constexpr int kProgramRunMs = 3 * test::kDeadlineMs;

// A program folder with the layout files the writers apply and a log folder.
void MakeProgramFolder(const fs::path& folder) {
  test::AddShippedLayouts(folder);
  fs::create_directories(folder / "log");
}

// The Apply logs of a folder, oldest first (their names carry the time).
std::vector<std::vector<std::string>> LogsOf(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder / "log"))
    if (entry.path().filename().string().rfind("ApplyMain", 0) == 0) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::vector<std::string>> logs;
  for (const fs::path& file : files) logs.push_back(test::ReadApplyLog(file));
  return logs;
}

bool Has(const std::vector<std::string>& log, std::string_view line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

// The game's bytes at the food-share site as the stand-in is given them: a
// call, a test with its short jump, the game's call that the on form moves
// ahead, three more bytes.
std::vector<std::uint8_t> SeededFoodShareBytes() {
  std::vector<std::uint8_t> b = {0xE8, 0x00, 0x00, 0x00, 0x00, 0x83, 0x7C, 0x24, 0x24, 0x00, 0x74, 0x05};
  const auto call = patch::CallBytes(national::kFoodShareSite + 12, national::kFoodShareCall);
  b.insert(b.end(), call.begin(), call.end());
  b.insert(b.end(), {0x90, 0x90, 0x90});
  return b;
}

// The sites the two options write in the game's own code, with their lengths.
std::vector<std::pair<std::uint32_t, std::uint32_t>> OptionSites() {
  TMainForm form;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sites;
  for (const general::AppointCombo& combo : general::AppointCombos(form))
    for (const general::AppointSite& site : combo.sites) sites.emplace_back(site.address, 2);
  sites.emplace_back(national::kFoodShareSite, national::kFoodShareLength);
  return sites;
}

SiteBytes BytesAtSites(test::StandIn& game) {
  const std::unique_ptr<platform::Process> process = game.Processes().Open(game.Id());
  SiteBytes bytes;
  for (const auto& [address, length] : OptionSites()) {
    std::vector<std::uint8_t> at(length);
    if (process && process->Read(address, at.data(), length).ok) bytes[address] = at;
  }
  return bytes;
}

TEST(EarlierRun, OnlyAnEarlierApplyLeavesTheGameWithoutItsOwnBytes) {
  struct Case {
    const char* what;
    const char* firstRun;
    bool patched;  // as the second run finds the game
  };
  const Case cases[] = {
      {"the first run only attached", "attach", false},
      {"the first run applied", "on", true},
  };
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> sites = OptionSites();
  ASSERT_EQ(sites.size(), 13u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir first;
    test::TempDir second;
    MakeProgramFolder(first.path());
    MakeProgramFolder(second.path());
    test::StandIn game;
    {
      const std::unique_ptr<platform::Process> process = game.Processes().Open(game.Id());
      ASSERT_TRUE(process);
      const std::vector<std::uint8_t> food = SeededFoodShareBytes();
      ASSERT_TRUE(process->Write(national::kFoodShareSite, food.data(), food.size()).ok);
    }
    const SiteBytes original = BytesAtSites(game);
    ASSERT_EQ(original.size(), sites.size());

    {
      test::ProgramRun run(KELM_APPLYING_PROGRAM, {std::to_string(game.Id()), first.path().string(), c.firstRun});
      ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << c.firstRun << " run";
    }
    if (c.patched) {
      const std::vector<std::vector<std::string>> logs = LogsOf(first.path());
      ASSERT_EQ(logs.size(), 1u);
      ASSERT_FALSE(logs[0].empty());
      EXPECT_FALSE(Has(logs[0], kFoodShareNote)) << "a game no run had patched";
      EXPECT_EQ(logs[0].back(), kDoneLine);
    }
    EXPECT_NE(game.WordAt(kExtMemSlot), 0u) << "attached";
    EXPECT_EQ(game.WordAt(kExtRecordBlockSlot) != 0, c.patched);
    const SiteBytes afterFirst = BytesAtSites(game);
    for (const auto& [address, length] : sites) {
      SCOPED_TRACE(address);
      if (c.patched) {
        EXPECT_NE(afterFirst.at(address), original.at(address)) << "the rule's bytes";
      } else {
        EXPECT_EQ(afterFirst.at(address), original.at(address)) << "an attach writes no site";
      }
    }

    {
      test::ProgramRun run(KELM_APPLYING_PROGRAM, {std::to_string(game.Id()), second.path().string(), "onoff"});
      ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << "on and off run";
    }
    const std::vector<std::vector<std::string>> logs = LogsOf(second.path());
    ASSERT_EQ(logs.size(), 2u);
    for (const auto& log : logs) {
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log.back(), kDoneLine);
    }
    EXPECT_EQ(Has(logs[0], kFoodShareNote), c.patched) << "the Apply with the options on";
    EXPECT_FALSE(Has(logs[1], kFoodShareNote)) << "the Apply with them off";
    EXPECT_EQ(BytesAtSites(game), c.patched ? afterFirst : original);
  }
}

}  // namespace
}  // namespace kelm

#endif  // KELM_APPLYING_PROGRAM
