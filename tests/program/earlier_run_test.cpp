// Runs of the program, one after the other or side by side, over one
// running game, and the record of the runs the game keeps. A first run that
// only attached, or wrote the base patches and applied before the game's
// data loaded, leaves no record of a step; one that switched the options on
// and then off again leaves the game's own bytes: the second run's Apply
// with the options switched off names nothing. A first run whose rule bytes
// are left at the sites, or another copy that applied after this one met
// the game, leaves the game's own bytes unknown to the later Apply: the
// sites keep the rule's bytes, the site whose on form is built from the
// game's bytes is not written, and the options switched off are named as
// still in effect. Each Apply of a copy reads the record anew.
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
#include "app/apply_steps.h"
#include "app/attach.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/run_record.h"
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
// The head of a note that the food-share site was not written.
constexpr const char* kFoodShareSkipped = "  跳过写入0x00590717：";
// Under the general step stopped at a bad value when the game's last commit
// of it is another run's.
constexpr const char* kEarlierRunLine =
    "  该项最后一次是由本程序的另一次运行写入这个游戏的，游戏中该项自身的代码仍是那次写入的；"
    "该项在其他步骤代码中的钩子与数值为内置值";
constexpr const char* kStoppedGeneralLine = "武将：数值错误而停止，未写入任何内容";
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
  std::vector<std::string> names =
      test::SplitCaptions(line.substr(head.size(), line.size() - head.size() - end.size()));
  std::sort(names.begin(), names.end());
  return names;
}

using patch::KeptSites;
using patch::RunRecord;

// The game's record of the runs, as the record's space holds it.
struct GameRecord {
  RunRecord record = RunRecord::Unknown();
  RunRecord::Found found = RunRecord::Found::Unreadable;
};

GameRecord RecordOf(test::StandIn& game) {
  GameRecord r;
  const std::unique_ptr<platform::Process> process = game.Processes().Open(game.Id());
  std::vector<std::uint8_t> bytes(patch::kRunRecordSpace);
  if (!process) return r;
  const platform::IoResult io = process->Read(patch::kRunRecordAddress, bytes.data(), bytes.size());
  if (io.ok && io.bytes == bytes.size()) r.record = RunRecord::FromSpace(bytes, &r.found);
  return r;
}

// Per step of Apply that writes, the token of the run whose commit of it
// the record names; 0 where it names none.
std::map<std::string, std::uint32_t> CommitsOf(const RunRecord& record) {
  std::map<std::string, std::uint32_t> tokens;
  for (const ApplyStep& step : ApplySteps()) {
    if (!step.write && !step.writeWithLog) continue;
    const RunRecord::StepCommit* commit = record.StepOf(step.name);
    tokens[step.name] = commit ? commit->token : 0;
  }
  return tokens;
}

// The one run whose commit of every step the record names; 0 when it names
// none of a step, or commits of more than one run.
std::uint32_t OneRunOfEveryStep(const RunRecord& record) {
  const std::map<std::string, std::uint32_t> tokens = CommitsOf(record);
  if (tokens.empty()) return 0;
  const std::uint32_t token = tokens.begin()->second;
  for (const auto& [step, t] : tokens)
    if (t != token) return 0;
  return token;
}

// No run's commit of any step.
bool NamesNoStep(const RunRecord& record) {
  const std::map<std::string, std::uint32_t> tokens = CommitsOf(record);
  return std::all_of(tokens.begin(), tokens.end(), [](const auto& t) { return t.second == 0; });
}

// A token neither run of a test takes (the programs choose theirs at random).
constexpr std::uint32_t kThirdRun = 0x7E57AB1E;

// The groups of sites the two options patch in the game's own code.
constexpr KeptSites kOptionGroups[] = {KeptSites::Appointments, KeptSites::FoodShare};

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

// Whether the log says the food-share site was skipped, for whatever reason.
bool SkipsFoodShare(const std::vector<std::string>& log) {
  return std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with(kFoodShareSkipped); });
}

// The lines under the general step's line in a log where it stopped.
std::vector<std::string> UnderStoppedGeneralStep(const std::vector<std::string>& log) {
  const auto stopped = std::find(log.begin(), log.end(), kStoppedGeneralLine);
  if (stopped == log.end()) return {"(no line of the stopped general step)"};
  const auto end = std::find_if(stopped + 1, log.end(), [](const std::string& line) { return !line.starts_with("  "); });
  return {stopped + 1, end};
}

// Whether the step's lines say it was written again, or tried again.
bool WrittenAgain(const std::vector<std::string>& under) {
  return std::any_of(under.begin(), under.end(), [](const std::string& l) { return l.find("重新写入") != l.npos; });
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(EarlierRun, OnlyRuleBytesAnEarlierRunLeftInTheGameStayThere) {
  struct Case {
    const char* what;
    const char* firstRun;
    const char* secondRun;  // its last Apply switches the options off
    bool commits;           // the first run commits rule steps
    bool leftInGame;        // and leaves the rule's bytes at the sites
  };
  const Case cases[] = {
      {"the first run only attached", "attach", "onoff", false, false},
      {"the first run wrote the base patches and applied before the data loaded", "base", "onoff", false, false},
      {"the first run applied", "on", "onoff", true, true},
      {"the first run switched the options on, then off", "onoff", "off", true, false},
  };
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> sites = OptionSites();
  ASSERT_EQ(sites.size(), 13u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool base = std::string_view(c.firstRun) == "base";
    const bool twice = std::string_view(c.secondRun) == "onoff";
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
    if (c.commits) {
      ASSERT_EQ(firstLogs.size(), std::string_view(c.firstRun) == "onoff" ? 2u : 1u);
      for (const auto& log : firstLogs) {
        ASSERT_FALSE(log.empty());
        EXPECT_FALSE(SkipsFoodShare(log)) << "a game no run had patched";
        EXPECT_EQ(log.back(), kDoneLine);
      }
    }
    EXPECT_NE(game.WordAt(kExtMemSlot), 0u) << "attached";

    // Only committed steps leave a record: the base patches are written
    // outside Apply, and an Apply that found no data writes nothing.
    const GameRecord afterFirstRun = RecordOf(game);
    std::uint32_t firstToken = 0;
    if (c.commits) {
      ASSERT_EQ(afterFirstRun.found, RunRecord::Found::Present);
      firstToken = OneRunOfEveryStep(afterFirstRun.record);
      EXPECT_NE(firstToken, 0u) << "every step committed by the first run";
      for (const KeptSites group : kOptionGroups) {
        SCOPED_TRACE(static_cast<int>(group));
        EXPECT_EQ(afterFirstRun.record.NotKept(group, firstToken), patch::SiteBytes::GameOwn);
        EXPECT_EQ(afterFirstRun.record.NotKept(group, kThirdRun),
                  c.leftInGame ? patch::SiteBytes::RuleBytes : patch::SiteBytes::GameOwn)
            << "as another run finds the sites";
      }
    } else {
      EXPECT_EQ(afterFirstRun.found, RunRecord::Found::Absent) << "nothing written at the record's place";
      EXPECT_TRUE(NamesNoStep(afterFirstRun.record));
    }
    const SiteBytes afterFirst = BytesAtSites(game);
    for (const auto& [address, length] : sites) {
      SCOPED_TRACE(address);
      if (c.leftInGame) {
        EXPECT_NE(afterFirst.at(address), original.at(address)) << "the rule's bytes";
      } else {
        EXPECT_EQ(afterFirst.at(address), original.at(address)) << "the game's own bytes";
      }
    }

    {
      test::ProgramRun run(KELM_APPLYING_PROGRAM, second.Args(game, {c.secondRun}));
      if (c.leftInGame) {
        ASSERT_TRUE(EndsWithAMessage(run)) << "the options left in effect are told";
      } else {
        ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << c.secondRun << " run";
      }
    }
    const std::vector<std::vector<std::string>> logs = LogsOf(second.path());
    ASSERT_EQ(logs.size(), twice ? 2u : 1u);
    for (const auto& log : logs) {
      ASSERT_FALSE(log.empty());
      // With the options on too: another run's on form at the food-share
      // site is the rule's, not an unexpected form of the game's code.
      EXPECT_FALSE(SkipsFoodShare(log));
    }
    if (twice) {
      EXPECT_EQ(logs[0].back(), kDoneLine) << "the Apply with the options on";
    }
    const std::vector<std::string>& off = logs.back();
    if (c.leftInGame) {
      EXPECT_EQ(Named(off.back(), kStayHead, "。"), Sorted({"封官规则", "港关独立税收"})) << off.back();
      EXPECT_FALSE(test::HasLine(off, kDoneLine));
    } else {
      EXPECT_EQ(off.back(), kDoneLine) << "nothing named as left in effect";
    }
    EXPECT_EQ(BytesAtSites(game), c.leftInGame ? afterFirst : original);

    // The second run's commits, and what it leaves a third run to find.
    const GameRecord afterSecondRun = RecordOf(game);
    ASSERT_EQ(afterSecondRun.found, RunRecord::Found::Present);
    const std::uint32_t secondToken = OneRunOfEveryStep(afterSecondRun.record);
    EXPECT_NE(secondToken, 0u) << "every step committed by the second run";
    EXPECT_NE(secondToken, firstToken);
    for (const KeptSites group : kOptionGroups) {
      SCOPED_TRACE(static_cast<int>(group));
      EXPECT_EQ(afterSecondRun.record.NotKept(group, kThirdRun),
                c.leftInGame ? patch::SiteBytes::RuleBytes : patch::SiteBytes::GameOwn);
      if (c.leftInGame) {
        EXPECT_EQ(afterSecondRun.record.NotKept(group, secondToken), patch::SiteBytes::RuleBytes)
            << "the second run put none of the game's own bytes back";
      }
    }
  }
}

// A second copy of the program met the game before the first one applied
// into it; at its own Apply it reads the record the first copy wrote: the
// first copy's rule bytes are not taken for the game's own, nothing is
// written at the food-share site, and no note says so. It writes its
// commits into that record, which keeps what the first copy left there.
TEST(EarlierRun, TwoCopiesBesideEachOtherShareTheGamesRecord) {
  RunFolder first;
  RunFolder second;
  test::StandIn game;
  SeedFoodShare(game);
  const SiteBytes original = BytesAtSites(game);

  test::ProgramRun waiting(KELM_APPLYING_PROGRAM, second.Args(game, {"wait-on"}));
  ASSERT_TRUE(test::WaitUntil([&] { return fs::exists(second.path() / "attached"); }))
      << "the second copy attached";
  EXPECT_EQ(RecordOf(game).found, RunRecord::Found::Absent) << "an attach writes no record";
  {
    test::ProgramRun run(KELM_APPLYING_PROGRAM, first.Args(game, {"on"}));
    ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << "the first copy's Apply";
  }
  const std::vector<std::vector<std::string>> firstLogs = LogsOf(first.path());
  ASSERT_EQ(firstLogs.size(), 1u);
  EXPECT_FALSE(SkipsFoodShare(firstLogs[0]));
  const SiteBytes afterFirst = BytesAtSites(game);
  ASSERT_NE(afterFirst, original);
  const GameRecord firstRecord = RecordOf(game);
  ASSERT_EQ(firstRecord.found, RunRecord::Found::Present);
  const std::uint32_t firstToken = OneRunOfEveryStep(firstRecord.record);
  ASSERT_NE(firstToken, 0u) << "every step committed by the first copy";

  std::ofstream(second.path() / "go").put('1');
  ASSERT_TRUE(waiting.EndsWell(kProgramRunMs)) << "the second copy's Apply";
  const std::vector<std::vector<std::string>> logs = LogsOf(second.path());
  ASSERT_EQ(logs.size(), 1u);
  ASSERT_FALSE(logs[0].empty());
  EXPECT_FALSE(SkipsFoodShare(logs[0])) << "the first copy's on form is the rule's";
  EXPECT_EQ(logs[0].back(), kDoneLine);
  EXPECT_EQ(BytesAtSites(game), afterFirst);

  const GameRecord secondRecord = RecordOf(game);
  ASSERT_EQ(secondRecord.found, RunRecord::Found::Present);
  const std::uint32_t secondToken = OneRunOfEveryStep(secondRecord.record);
  EXPECT_NE(secondToken, 0u) << "every step committed by the second copy";
  EXPECT_NE(secondToken, firstToken);
  // The food share was left as the first copy wrote it; the appointment
  // sites hold the second copy's rule bytes beside the first's.
  const RunRecord& r = secondRecord.record;
  EXPECT_EQ(r.NotKept(KeptSites::FoodShare, firstToken), patch::SiteBytes::GameOwn);
  EXPECT_EQ(r.NotKept(KeptSites::FoodShare, secondToken), patch::SiteBytes::RuleBytes);
  EXPECT_EQ(r.NotKept(KeptSites::Appointments, firstToken), patch::SiteBytes::RuleBytes);
  EXPECT_EQ(r.NotKept(KeptSites::Appointments, secondToken), patch::SiteBytes::RuleBytes);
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
  EXPECT_FALSE(test::HasLine(log, kDoneLine));
  for (const char* caption : {"封官规则", "暴击图扩展到223张"})
    EXPECT_TRUE(test::HasLine(log, std::string("  ") + kStayHead + caption)) << "under its step: " << caption;
}

// After a restart, a step stopped at a bad value in the run's first Apply
// is not written again: the game's last commit of it is the earlier run's,
// whose code stays, and so does the record's commit of it.
TEST(EarlierRun, AStepStoppedInTheFirstApplyAfterARestartIsNotWrittenAgain) {
  RunFolder first;
  RunFolder second;
  test::StandIn game;
  {
    test::ProgramRun run(KELM_APPLYING_PROGRAM, first.Args(game, {"on"}));
    ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << "the first run";
  }
  const SiteBytes afterFirst = BytesAtSites(game);
  const std::uint32_t firstToken = OneRunOfEveryStep(RecordOf(game).record);
  ASSERT_NE(firstToken, 0u);
  {
    test::ProgramRun run(KELM_APPLYING_PROGRAM, second.Args(game, {"bad"}));
    ASSERT_TRUE(EndsWithAMessage(run)) << "the bad value is told";
  }
  const std::vector<std::vector<std::string>> logs = LogsOf(second.path());
  ASSERT_EQ(logs.size(), 1u);
  const std::vector<std::string>& log = logs[0];
  const std::vector<std::string> under = UnderStoppedGeneralStep(log);
  EXPECT_TRUE(test::HasLine(under, kEarlierRunLine)) << "under the stopped step";
  EXPECT_FALSE(WrittenAgain(under));

  // The sites hold what the first run left: among them the appointment
  // sites, the stopped step's own code.
  EXPECT_EQ(BytesAtSites(game), afterFirst);
  const std::map<std::string, std::uint32_t> commits = CommitsOf(RecordOf(game).record);
  for (const auto& [step, token] : commits) {
    SCOPED_TRACE(step);
    if (step == "WriteGeneralRules") {
      EXPECT_EQ(token, firstToken) << "the game's last commit of the stopped step";
    } else {
      EXPECT_NE(token, firstToken) << "committed by the second run";
      EXPECT_NE(token, 0u);
    }
  }
}

// Each Apply of a copy reads the game's record anew. The first copy
// applies, then the second copy beside it, then the first once more with
// the general step stopped at a bad value: the game's last commit of the
// step is the second copy's, so the first copy does not write it again
// with its own settings of its first Apply.
TEST(EarlierRun, ACopyReadsTheRecordAnewAtEachApply) {
  RunFolder first;
  RunFolder second;
  test::StandIn game;
  test::ProgramRun staying(KELM_APPLYING_PROGRAM, first.Args(game, {"on-wait-bad"}));
  ASSERT_TRUE(test::WaitUntil([&] { return fs::exists(first.path() / "applied"); }, kProgramRunMs))
      << "the first copy's first Apply";
  const std::uint32_t firstToken = OneRunOfEveryStep(RecordOf(game).record);
  ASSERT_NE(firstToken, 0u);
  {
    test::ProgramRun run(KELM_APPLYING_PROGRAM, second.Args(game, {"on"}));
    ASSERT_TRUE(run.EndsWell(kProgramRunMs)) << "the second copy's Apply";
  }
  const std::uint32_t secondToken = OneRunOfEveryStep(RecordOf(game).record);
  ASSERT_NE(secondToken, 0u) << "every step committed by the second copy";
  ASSERT_NE(secondToken, firstToken);
  const SiteBytes afterSecond = BytesAtSites(game);

  std::ofstream(first.path() / "go").put('1');
  ASSERT_TRUE(EndsWithAMessage(staying)) << "the bad value is told";
  const std::vector<std::vector<std::string>> logs = LogsOf(first.path());
  ASSERT_EQ(logs.size(), 2u);
  const std::vector<std::string> under = UnderStoppedGeneralStep(logs[1]);
  EXPECT_TRUE(test::HasLine(under, kEarlierRunLine)) << under.front();
  EXPECT_FALSE(WrittenAgain(under)) << "with the first copy's settings of its first Apply";
  EXPECT_EQ(BytesAtSites(game), afterSecond) << "the second copy's appointment bytes stay";

  const std::map<std::string, std::uint32_t> commits = CommitsOf(RecordOf(game).record);
  for (const auto& [step, token] : commits) {
    SCOPED_TRACE(step);
    EXPECT_EQ(token, step == "WriteGeneralRules" ? secondToken : firstToken);
  }
}

}  // namespace
}  // namespace kelm

#endif  // KELM_APPLYING_PROGRAM
