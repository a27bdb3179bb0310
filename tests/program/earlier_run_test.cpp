// Runs of the program, one after the other or side by side, over one
// running game. A first run that only attached, or wrote the base patches
// and applied before the game's data loaded, leaves nothing that makes the
// game count as patched: the second run's Apply with the options on and
// then off puts the game's own bytes back at their sites. A first run whose
// Apply committed rules, or another copy that did so after this one met
// the game, leaves them unknown: the sites keep the rule's bytes, the site
// whose on form is built from the game's bytes is skipped with its note,
// and the options switched off are named as still in effect.
#include <gtest/gtest.h>

#ifdef KELM_APPLYING_PROGRAM

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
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
#include "rules/others/options.h"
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
constexpr const char* kStayHead = "以下选项已关闭，但无法恢复游戏原有的代码，在游戏重新启动前仍然有效：";
// A run of the program applies twice into the whole game: well within this.
constexpr int kProgramRunMs = 3 * test::kDeadlineMs;

// A program folder of its own with the layout files the writers apply and
// a log folder: one run of the program.
struct RunFolder {
  test::TempDir dir;
  RunFolder() {
    test::AddShippedLayouts(dir.path());
    fs::create_directories(dir.path() / "log");
  }
  const fs::path& path() const { return dir.path(); }
  // The applying program's arguments for a run over the game in this folder.
  std::vector<std::string> Args(const test::StandIn& game, std::initializer_list<std::string> what) const {
    std::vector<std::string> args{std::to_string(game.Id()), path().string()};
    args.insert(args.end(), what);
    return args;
  }
};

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

// The run ended by itself having shown a message (printed: status 3).
bool EndsWithAMessage(test::ProgramRun& run) {
  const std::optional<int> status = run.Ends(kProgramRunMs);
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 3;
}

// The captions a line names after `head`, joined with "、" and ended with
// `end`; none when the line is not such a line.
std::optional<std::vector<std::string>> Named(const std::string& line, const std::string& head, const std::string& end) {
  if (!line.starts_with(head) || !line.ends_with(end) || line.size() < head.size() + end.size()) return std::nullopt;
  const std::string list = line.substr(head.size(), line.size() - head.size() - end.size());
  std::vector<std::string> names;
  for (std::size_t from = 0;;) {
    const std::size_t at = list.find("、", from);
    names.push_back(list.substr(from, at - from));
    if (at == std::string::npos) break;
    from = at + std::string("、").size();
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The word that holds the token of the run that last committed rules.
std::uint32_t RulesMark(test::StandIn& game) { return game.WordAt(kRulesMarkAddress); }

SiteBytes BytesAtSites(test::StandIn& game) {
  const std::unique_ptr<platform::Process> process = game.Processes().Open(game.Id());
  SiteBytes bytes;
  for (const auto& [address, length] : OptionSites()) {
    std::vector<std::uint8_t> at(length);
    if (process && process->Read(address, at.data(), length).ok) bytes[address] = at;
  }
  return bytes;
}

// Seeds the game's bytes at the food-share site.
void SeedFoodShare(test::StandIn& game) {
  const std::unique_ptr<platform::Process> process = game.Processes().Open(game.Id());
  ASSERT_TRUE(process);
  const std::vector<std::uint8_t> food = SeededFoodShareBytes();
  ASSERT_TRUE(process->Write(national::kFoodShareSite, food.data(), food.size()).ok);
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(EarlierRun, OnlyAnEarlierApplyLeavesTheGameWithoutItsOwnBytes) {
  struct Case {
    const char* what;
    const char* firstRun;
    bool patched;  // as the second run finds the game
  };
  const Case cases[] = {
      {"the first run only attached", "attach", false},
      {"the first run wrote the base patches and applied before the data loaded", "base", false},
      {"the first run applied", "on", true},
  };
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> sites = OptionSites();
  ASSERT_EQ(sites.size(), 13u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool base = std::string_view(c.firstRun) == "base";
    RunFolder first;
    RunFolder second;
    test::StandIn game({.dataLoaded = !base});
    SeedFoodShare(game);
    const SiteBytes original = BytesAtSites(game);
    ASSERT_EQ(original.size(), sites.size());

    {
      test::ProgramRun run(KELM_APPLYING_PROGRAM, first.Args(game, {c.firstRun}));
      if (base) {
        ASSERT_TRUE(EndsWithAMessage(run)) << "the data never loaded";
      } else {
        ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << c.firstRun << " run";
      }
    }
    const std::vector<std::vector<std::string>> firstLogs = LogsOf(first.path());
    if (base) {
      ASSERT_EQ(firstLogs.size(), 1u);
      EXPECT_EQ(firstLogs[0], (std::vector<std::string>{"开始应用修改...", kDataNotLoadedMessage}));
      EXPECT_NE(game.WordAt(kExtRecordBlockSlot), 0u) << "the base patches' record block";
      ASSERT_TRUE(game.LoadData());
    }
    if (c.patched) {
      ASSERT_EQ(firstLogs.size(), 1u);
      ASSERT_FALSE(firstLogs[0].empty());
      EXPECT_FALSE(Has(firstLogs[0], kFoodShareNote)) << "a game no run had patched";
      EXPECT_EQ(firstLogs[0].back(), kDoneLine);
    }
    EXPECT_NE(game.WordAt(kExtMemSlot), 0u) << "attached";
    EXPECT_EQ(RulesMark(game) != 0, c.patched) << "only committed rules mark the game";
    const SiteBytes afterFirst = BytesAtSites(game);
    for (const auto& [address, length] : sites) {
      SCOPED_TRACE(address);
      if (c.patched) {
        EXPECT_NE(afterFirst.at(address), original.at(address)) << "the rule's bytes";
      } else {
        EXPECT_EQ(afterFirst.at(address), original.at(address)) << "no site written";
      }
    }

    {
      test::ProgramRun run(KELM_APPLYING_PROGRAM, second.Args(game, {"onoff"}));
      if (c.patched) {
        ASSERT_TRUE(EndsWithAMessage(run)) << "the options left in effect are told";
      } else {
        ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << "on and off run";
      }
    }
    const std::vector<std::vector<std::string>> logs = LogsOf(second.path());
    ASSERT_EQ(logs.size(), 2u);
    for (const auto& log : logs) ASSERT_FALSE(log.empty());
    EXPECT_EQ(logs[0].back(), kDoneLine);
    EXPECT_EQ(Has(logs[0], kFoodShareNote), c.patched) << "the Apply with the options on";
    EXPECT_FALSE(Has(logs[1], kFoodShareNote)) << "the Apply with them off";
    if (c.patched) {
      EXPECT_EQ(Named(logs[1].back(), kStayHead, "。"), Sorted({"封官规则", "港关独立税收"})) << logs[1].back();
      EXPECT_FALSE(Has(logs[1], kDoneLine));
    } else {
      EXPECT_EQ(logs[1].back(), kDoneLine);
    }
    EXPECT_EQ(BytesAtSites(game), c.patched ? afterFirst : original);
  }
}

// A second copy of the program met the game before the first one applied
// into it; at its own Apply the first copy's rules are in the game, and
// their bytes are not taken for the game's.
TEST(EarlierRun, ASecondCopyThatAttachedBeforeTheFirstAppliedFindsTheGamePatched) {
  RunFolder first;
  RunFolder second;
  test::StandIn game;
  SeedFoodShare(game);
  const SiteBytes original = BytesAtSites(game);

  test::ProgramRun waiting(KELM_APPLYING_PROGRAM, second.Args(game, {"wait-on"}));
  ASSERT_TRUE(test::WaitUntil([&] { return fs::exists(second.path() / "attached"); }))
      << "the second copy attached";
  EXPECT_EQ(RulesMark(game), 0u);
  {
    test::ProgramRun run(KELM_APPLYING_PROGRAM, first.Args(game, {"on"}));
    ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << "the first copy's Apply";
  }
  const std::vector<std::vector<std::string>> firstLogs = LogsOf(first.path());
  ASSERT_EQ(firstLogs.size(), 1u);
  EXPECT_FALSE(Has(firstLogs[0], kFoodShareNote));
  const SiteBytes afterFirst = BytesAtSites(game);
  ASSERT_NE(afterFirst, original);

  std::ofstream(second.path() / "go").put('1');
  ASSERT_TRUE(waiting.EndsWell(kProgramRunMs)) << "the second copy's Apply";
  const std::vector<std::vector<std::string>> logs = LogsOf(second.path());
  ASSERT_EQ(logs.size(), 1u);
  ASSERT_FALSE(logs[0].empty());
  EXPECT_TRUE(Has(logs[0], kFoodShareNote)) << "the game counted as patched before";
  EXPECT_EQ(logs[0].back(), kDoneLine);
  EXPECT_EQ(BytesAtSites(game), afterFirst);
}

// After a restart, options that an earlier run applied are switched off:
// their sites keep the rule's bytes, and the log says so under their steps
// and at its end, which is not that everything went in.
TEST(EarlierRun, OptionsSwitchedOffAfterARestartAreNamedAsStillInEffect) {
  RunFolder first;
  RunFolder second;
  test::StandIn game;
  {
    test::ProgramRun run(KELM_APPLYING_PROGRAM, first.Args(game, {"on", "photo"}));
    ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << "the first run";
  }
  const std::uint32_t photoEntry = game.WordAt(others::kPhotoGameTable) & 0xFF;
  EXPECT_EQ(photoEntry, 0x73u) << "the expanded picture table";
  {
    test::ProgramRun run(KELM_APPLYING_PROGRAM, second.Args(game, {"off", "photo"}));
    ASSERT_TRUE(EndsWithAMessage(run)) << "the options left in effect are told";
  }
  EXPECT_EQ(game.WordAt(others::kPhotoGameTable) & 0xFF, 0x73u) << "no byte of the game's own to put back";
  const std::vector<std::vector<std::string>> logs = LogsOf(second.path());
  ASSERT_EQ(logs.size(), 1u);
  const std::vector<std::string>& log = logs[0];
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(Named(log.back(), kStayHead, "。"), Sorted({"封官规则", "暴击图扩展到223张"})) << log.back();
  EXPECT_FALSE(Has(log, kDoneLine));
  for (const char* caption : {"封官规则", "暴击图扩展到223张"})
    EXPECT_TRUE(Has(log, std::string("  ") + kStayHead + caption)) << "under its step: " << caption;
}

// After a restart, a step stopped at a bad value in the run's first Apply
// has no settings of this run to be written again with.
TEST(EarlierRun, AStepStoppedInTheFirstApplyAfterARestartIsNotWrittenAgain) {
  RunFolder first;
  RunFolder second;
  test::StandIn game;
  {
    test::ProgramRun run(KELM_APPLYING_PROGRAM, first.Args(game, {"on"}));
    ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << "the first run";
  }
  {
    test::ProgramRun run(KELM_APPLYING_PROGRAM, second.Args(game, {"bad"}));
    ASSERT_TRUE(EndsWithAMessage(run)) << "the bad value is told";
  }
  const std::vector<std::vector<std::string>> logs = LogsOf(second.path());
  ASSERT_EQ(logs.size(), 1u);
  const std::vector<std::string>& log = logs[0];
  const auto stopped = std::find(log.begin(), log.end(), "武将：数值错误而停止，未写入任何内容");
  ASSERT_NE(stopped, log.end());
  const auto stepEnd = std::find_if(stopped + 1, log.end(), [](const std::string& line) { return !line.starts_with("  "); });
  EXPECT_NE(std::find(stopped + 1, stepEnd,
                      "  本程序这次运行中没有向这个游戏写入过该项，该项在其他步骤代码中的钩子与数值为内置值"),
            stepEnd)
      << "under the stopped step";
}

}  // namespace
}  // namespace kelm

#endif  // KELM_APPLYING_PROGRAM
