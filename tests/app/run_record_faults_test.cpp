// The game's record of the runs where writes fail: a step's writes in part,
// a run that ends between a step's writes and their record, the record's
// own write cut short, a record that is damaged, of another version or of
// another build's steps, and what Apply tells of steps and options then;
// over in-memory games and whole Applies of the program's own steps,
// across restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/apply.h"
#include "app/apply_report.h"
#include "app/apply_steps.h"
#include "app/support/kept_options.h"
#include "app/support/run_window.h"
#include "form/main_form.h"
#include "patch/run_record.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "rules/army/options.h"
#include "rules/national/options.h"
#include "support/apply_log.h"
#include "support/apply_window.h"
#include "support/forwarding.h"
#include "support/patch_stores.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using platform::Bytes;
using patch::RunRecord;
using test::kFirstToken;
using test::kSecondToken;
using test::kMoraleTechValue;
using test::RunWindow;

constexpr std::uint32_t kThirdToken = 0x3333CCCC;

// Faults a test plans into the writes through a game handle.
struct WriteFaults {
  // The first write of this step that touches none of `spare` does not go in.
  std::string failOneOf;
  std::vector<std::uint32_t> spare;
  bool failedOne = false;
  // From the first write of this step on, no write of the record goes in,
  // as when the program ended there.
  std::string recordLostAfter;
  bool recordLost = false;
  // The next `tear` writes of the record (negative: every one) put in only
  // the first keep(n) of their n bytes.
  int tear = 0;
  std::function<std::size_t(std::size_t)> keep;
  int torn = 0;
};

class FaultingProcess : public test::StepKeepingProcess {
 public:
  FaultingProcess(std::unique_ptr<platform::Process> inner, WriteFaults& faults)
      : StepKeepingProcess(std::move(inner)), faults_(faults) {}
  platform::IoResult Write(std::uint32_t a, const void* d, std::size_t n) override {
    if (test::InRecordSpace(a, n)) {
      if (faults_.recordLost) return {};
      if (faults_.tear != 0) {
        if (faults_.tear > 0) --faults_.tear;
        ++faults_.torn;
        const std::size_t k = std::min(faults_.keep(n), n);
        if (k > 0) StepKeepingProcess::Write(a, d, k);
        return {false, k};
      }
      return StepKeepingProcess::Write(a, d, n);
    }
    if (!faults_.recordLostAfter.empty() && Step() == faults_.recordLostAfter) faults_.recordLost = true;
    if (!faults_.failOneOf.empty() && !faults_.failedOne && Step() == faults_.failOneOf && !Spared(a, n)) {
      faults_.failedOne = true;
      return {};
    }
    return StepKeepingProcess::Write(a, d, n);
  }
  platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override { return WriteEachRun(runs); }

 private:
  bool Spared(std::uint32_t a, std::size_t n) const {
    return std::any_of(faults_.spare.begin(), faults_.spare.end(),
                       [&](std::uint32_t s) { return a <= s && s < a + n; });
  }
  WriteFaults& faults_;
};

class FaultingSystem : public test::ForwardingSystem {
 public:
  using ForwardingSystem::ForwardingSystem;
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override { return OpenAs<FaultingProcess>(id, faults); }
  WriteFaults faults;
};


// The steps the end message names as not written (`whole`) or as not
// written whole, by caption.
std::set<std::string> Named(const std::vector<std::string>& lines, bool whole) {
  const auto line = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.starts_with("应用修改未完成："); });
  std::set<std::string> captions;
  if (line == lines.end()) return captions;
  for (const std::string& name : test::NamedSteps({*line}, whole)) captions.insert(test::CaptionOf(name));
  return captions;
}

// The handle's own type: the game's, or a wrapper Apply left around it.
const std::type_info& TypeOf(const platform::Process& handle) { return typeid(handle); }


struct RecordFaults : test::RunRecordFixture {
  FaultingSystem faulting{system};
  RecordFaults() { fs::create_directories(folder.path() / "log"); }
  void NewGame() {
    game->Exit();
    game = &test::GameWithItsData(system);
    faulting.faults = {};
  }
  // A run of the program, started anew, over the faulting handles; it logs.
  std::unique_ptr<RunWindow> Run(std::uint32_t token) {
    test::ClearPatchStores();
    auto run = std::make_unique<RunWindow>(faulting, folder.str(), token);
    run->form.SpBtnLog.SetDown(true);
    return run;
  }
  std::vector<std::string> Log() const { return test::NewestLog(folder.path()); }
};

// ---- A step's last commit ------------------------------------------------

// Every box on, the morale cap `cap`; the army step stops where `stops`.
void ArmyWindow(TMainForm& form, const char* cap, bool stops) {
  test::SetEveryBox(form, true);
  form.EdMoraleLimit.SetText(cap);
  form.EdTechMorale.SetText("20");
  form.EdLogisticRange.SetText(stops ? "51" : "20");
}

// Run 1 applies a morale cap of 150; after a restart run 2 applies 200,
// then its army step stops. The game's last commit of the army step is run
// 2's, whatever of it went in: the step is written again with that Apply's
// window and the technology builds on 200. A run that ended between the
// step's writes and their record leaves the step uncertain to the next
// run, which says so and trusts no older commit of it.
TEST_F(RecordFaults, AStepsLastCommitIsKnownAfterAFailedWriteOrARunThatEnded) {
  struct Case {
    const char* what;
    bool failOne;        // one army write, not of the cap, does not go in
    bool endAfterArmy;   // run 2 ends before the army's commit is recorded
    std::uint8_t morale;  // the technology's value: the cap it builds on and its 20
  };
  const Case cases[] = {
      {"no write fails", false, false, 220},
      {"one army write fails", true, false, 220},
      {"the run ends between the army's writes and their record", false, true, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    std::unique_ptr<RunWindow> first = Run(kFirstToken);
    ArmyWindow(first->form, "150", false);
    ASSERT_TRUE(first->Apply().empty());
    ASSERT_EQ(game->Peek(kMoraleTechValue, 1)[0], 170);

    std::unique_ptr<RunWindow> second = Run(kSecondToken);
    ArmyWindow(second->form, "200", false);
    if (c.failOne) faulting.faults.failOneOf = "WriteArmyRules";
    faulting.faults.spare.assign(std::begin(army::kMoraleCapSites), std::end(army::kMoraleCapSites));
    if (c.endAfterArmy) faulting.faults.recordLostAfter = "WriteArmyRules";
    std::vector<std::string> lines = second->Apply();
    for (const std::uint32_t a : army::kMoraleCapSites) EXPECT_EQ(game->Peek(a, 1)[0], 200) << std::hex << a;
    if (c.failOne) {
      ASSERT_TRUE(faulting.faults.failedOne);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0], "有1处写入游戏内存失败（部队），修改可能不完整！");
      EXPECT_EQ(Named(lines, false), std::set<std::string>{"部队"});
    } else if (c.endAfterArmy) {
      const RunRecord held = test::RecordIn(*game);
      const RunRecord::StepCommit* army = held.StepOf("WriteArmyRules");
      ASSERT_NE(army, nullptr);
      EXPECT_EQ(army->token, kFirstToken) << "the last commit the record took in";
      EXPECT_EQ(army->writing, kSecondToken) << "marked before the army's writes";
    } else {
      EXPECT_TRUE(lines.empty()) << lines.front();
    }
    faulting.faults = {};

    std::unique_ptr<RunWindow> stopping = c.endAfterArmy ? Run(kThirdToken) : std::move(second);
    ArmyWindow(stopping->form, "200", true);
    lines = stopping->Apply();
    EXPECT_EQ(Named(lines, true), std::set<std::string>{"部队"});
    const std::vector<std::string> army = test::UnderStep(Log(), "部队");
    EXPECT_EQ(game->Peek(kMoraleTechValue, 1)[0], c.morale);
    EXPECT_FALSE(test::AnyLineStartsWith(army, "  该项最后一次是由本程序的另一次运行写入")) << "run 1's commit is not the game's";
    if (c.endAfterArmy) {
      EXPECT_TRUE(test::HasLine(army, UncertainLine())) << army.back();
    } else {
      EXPECT_EQ(army[0], "部队：数值错误而停止，这次的设置未写入");
      EXPECT_TRUE(test::AnyLineStartsWith(army, "  已按")) << army.back();
      EXPECT_NE(lines.back().find("部队已按"), std::string::npos) << lines.back();
      EXPECT_TRUE(lines.back().ends_with("应用修改时的设置重新写入。")) << lines.back();
    }
  }
}

// ---- The record's own writes ---------------------------------------------

// Run 1 switches the appointment rule on, then off with the record's writes
// of that Apply cut after a table of byte counts (the first write only,
// whose second try goes in; the first and its second try; every one), then
// applies once more; after a restart run 2 applies. The record's next
// write goes in whole, and every Apply decides and tells as without the
// cut, and none of them tells of a damaged record.
TEST_F(RecordFaults, ARecordWriteCutAnywhereLeavesTheLastWholeRecordReadable) {
  struct Cut {
    const char* what;
    std::function<std::size_t(std::size_t)> keep;
  };
  const Cut cuts[] = {
      {"nothing", [](std::size_t) { return std::size_t{0}; }},
      {"a few bytes", [](std::size_t) { return std::size_t{5}; }},
      {"half", [](std::size_t n) { return n / 2; }},
      {"all but the checksum", [](std::size_t n) { return n - 4; }},
  };
  struct Tear {
    const char* what;
    int writes;
    bool told;  // a failed write of the record is told
  };
  const Tear tears[] = {
      {"the first write, its second try going in", 1, false},
      {"the first write and its second try", 2, true},
      {"every write of the Apply", -1, true},
  };
  struct Row {
    std::vector<std::vector<std::string>> lines;  // per Apply
    std::vector<Bytes> sites;
    RunRecord record;
  };
  const auto row = [&](const Cut* cut, const Tear* tear) {
    NewGame();
    const test::KeptOption appointments = test::Appointments();
    appointments.seed(*game);
    Row r;
    std::unique_ptr<RunWindow> run = Run(kFirstToken);
    for (const bool on : {true, false, false}) {
      const bool cutNow = cut && !on && r.lines.size() == 1;
      if (cutNow) {
        faulting.faults.tear = tear->writes;
        faulting.faults.keep = cut->keep;
      }
      appointments.set(run->form, on);
      r.lines.push_back(run->Apply());
      r.sites.push_back(test::AtSites(*game, appointments.sites));
      if (cutNow) {
        EXPECT_GT(faulting.faults.torn, 0) << "no write of the record was cut";
        faulting.faults = {};
      }
    }
    run = Run(kSecondToken);
    r.lines.push_back(run->Apply());
    r.sites.push_back(test::AtSites(*game, appointments.sites));
    r.record = test::RecordIn(*game);
    return r;
  };
  const Row control = row(nullptr, nullptr);
  ASSERT_NE(control.sites[0], control.sites[1]) << "the rule's bytes, then the game's own";
  for (const std::vector<std::string>& lines : control.lines) EXPECT_TRUE(lines.empty()) << lines.front();

  for (const Tear& tear : tears)
    for (const Cut& cut : cuts) {
      SCOPED_TRACE(std::string(tear.what) + ", " + cut.what + " going in");
      const Row got = row(&cut, &tear);
      for (std::size_t i = 0; i < got.lines.size(); ++i) {
        SCOPED_TRACE("Apply " + std::to_string(i + 1));
        EXPECT_FALSE(test::HasLine(got.lines[i], kRecordUnknownMessage));
        EXPECT_EQ(got.sites[i], control.sites[i]);
        if (i == 1 && tear.told) {
          ASSERT_EQ(got.lines[i].size(), 1u);
          EXPECT_TRUE(got.lines[i][0].starts_with("有")) << got.lines[i][0];
          EXPECT_NE(got.lines[i][0].find("处写入游戏内存失败"), std::string::npos) << got.lines[i][0];
        } else {
          EXPECT_EQ(got.lines[i], control.lines[i]);
        }
      }
      EXPECT_EQ(got.record, control.record);
    }
}

// ---- Records this build cannot read ----------------------------------------

// A record's copy of another version: whole, its checksum made anew.
Bytes OfVersion(Bytes bytes, std::uint16_t version) {
  bytes[8] = static_cast<std::uint8_t>(version);
  bytes[9] = static_cast<std::uint8_t>(version >> 8);
  const std::size_t size = bytes[10] | bytes[11] << 8;
  const std::uint32_t sum = patch::RecordHash(std::span<const std::uint8_t>(bytes.data(), size - 4));
  for (int i = 0; i < 4; ++i) bytes[size - 4 + i] = static_cast<std::uint8_t>(sum >> (8 * i));
  return bytes;
}

// A record that is damaged or of another version is told on every Apply,
// in the run that found it and in the next; the ports' food share, on, is
// then not written, so its step is named as not written whole and the log
// does not end "应用修改完成！". The control holds no record.
TEST_F(RecordFaults, ARecordThatCannotBeReadIsToldOnEveryApply) {
  RunRecord another;
  another.StepCommitted("WriteArmyRules", {kSecondToken, {150, 0}, 0, {}});
  Bytes changed = another.Bytes();
  changed[24] ^= 0x01;
  ASSERT_EQ(RunRecord::FromBytes(OfVersion(another.Bytes(), 2)), another) << "the version field where it is read";
  const struct {
    const char* what;
    std::optional<Bytes> copy;
  } cases[] = {
      {"no record", std::nullopt},
      {"a byte changed", changed},
      {"another version", OfVersion(another.Bytes(), 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    const test::KeptOption food = test::FoodShare();
    food.seed(*game);
    const Bytes own = test::AtSites(*game, food.sites);
    if (c.copy) game->Preset(patch::kRunRecordAddress, test::RecordSpaceWith(*c.copy));
    std::unique_ptr<RunWindow> run;
    for (int apply = 0; apply < 5; ++apply) {
      SCOPED_TRACE("Apply " + std::to_string(apply + 1));
      if (apply == 0 || apply == 3) run = Run(apply == 0 ? kFirstToken : kSecondToken);
      food.set(run->form, true);
      const std::vector<std::string> lines = run->Apply();
      const std::vector<std::string> log = Log();
      ASSERT_FALSE(log.empty());
      if (!c.copy) {
        EXPECT_TRUE(lines.empty()) << lines.front();
        EXPECT_EQ(log.back(), "应用修改完成！");
        EXPECT_NE(test::AtSites(*game, food.sites), own);
        continue;
      }
      EXPECT_TRUE(test::HasLine(lines, kRecordUnknownMessage));
      EXPECT_EQ(Named(lines, false), std::set<std::string>{"人口"});
      EXPECT_NE(log.back(), "应用修改完成！");
      EXPECT_TRUE(test::AnyLineStartsWith(test::UnderStep(log, "人口"), "  跳过写入0x00590717："));
      EXPECT_EQ(test::AtSites(*game, food.sites), own);
    }
  }
}

// A record filled with the commits of another build's steps: they are
// dropped, so that the record keeps fitting its space. Every Apply, in
// this run and the next, ends with its log and nothing to tell and gives
// the game's handle back as it was.
TEST_F(RecordFaults, AnotherBuildsStepsAreDroppedFromTheRecord) {
  RunRecord foreign;
  for (int i = 0; foreign.Bytes().size() + 64 < patch::kRunRecordCopySpace; ++i)
    foreign.StepCommitted("WriteOtherBuild" + std::to_string(i), {kSecondToken, {1, 2, 3, 4, 5, 6, 7, 8}, 0x1234, {0xFF}});
  ASSERT_FALSE(foreign.Bytes().empty());
  test::PutRecord(*game, foreign);
  const std::unique_ptr<platform::Process> opened = faulting.Open(game->Id());
  const std::type_info& handle = TypeOf(*opened);
  for (const std::uint32_t token : {kFirstToken, kSecondToken}) {
    std::unique_ptr<RunWindow> run = Run(token);
    test::SetEveryBox(run->form, true);
    for (int apply = 0; apply < 2; ++apply) {
      SCOPED_TRACE("run " + std::to_string(token) + ", Apply " + std::to_string(apply + 1));
      const std::vector<std::string> lines = run->Apply();
      EXPECT_TRUE(lines.empty()) << lines.front();
      const std::vector<std::string> log = Log();
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log.back(), "应用修改完成！");
      ASSERT_NE(run->form.GameProcess, nullptr);
      EXPECT_EQ(TypeOf(*run->form.GameProcess), handle) << "the handle unwrapped";
      const RunRecord held = test::RecordIn(*game);
      EXPECT_EQ(held.StepOf("WriteOtherBuild0"), nullptr);
      for (const ApplyStep& step : ApplySteps())
        if (step.write || step.writeWithLog) {
          ASSERT_NE(held.StepOf(step.name), nullptr) << step.name;
          EXPECT_EQ(held.StepOf(step.name)->token, token) << step.name;
        }
    }
  }
}

// The entries of this build's steps that an Apply does not write stay as
// another run's commits left them.
TEST_F(RecordFaults, StepsAnApplyDoesNotWriteKeepTheirEntries) {
  std::unique_ptr<RunWindow> first = Run(kFirstToken);
  test::SetEveryBox(first->form, true);
  ASSERT_TRUE(first->Apply().empty());
  const RunRecord before = test::RecordIn(*game);
  std::unique_ptr<RunWindow> second = Run(kSecondToken);
  const ApplyStep* general = StepOfWriter("WriteGeneralRules");
  ASSERT_NE(general, nullptr);
  second->Apply(std::span<const ApplyStep>(general, 1));
  const RunRecord after = test::RecordIn(*game);
  for (const ApplyStep& step : ApplySteps()) {
    if (!step.write && !step.writeWithLog) continue;
    SCOPED_TRACE(step.name);
    ASSERT_NE(after.StepOf(step.name), nullptr);
    if (step.write == general->write) {
      EXPECT_EQ(after.StepOf(step.name)->token, kSecondToken);
    } else {
      EXPECT_EQ(*after.StepOf(step.name), *before.StepOf(step.name));
    }
  }
}

// A step of the test's own that hands on more values than the record's
// space holds.
std::int32_t g_manyTags[300];
patch::HandOvers ManyHandOvers(TMainForm&) {
  patch::HandOvers handOvers;
  for (std::int32_t& tag : g_manyTags) handOvers.push_back({&tag, 7});
  return handOvers;
}
void WriteManyHandOvers(TMainForm& form) {
  // A byte of the free area below the record's space.
  patch::RunWriter(form, "WriteManyHandOvers", [](patch::WriterContext& w) { w.U8(0x8ED780, 1); });
}

// A commit the record's space cannot hold: the record's write is a failed
// write of its step, counted and told; the Apply ends with its message and
// log and gives the handle back, and the game keeps its last whole record.
// The next Apply of the program's own steps drops that step's entry and
// writes the record whole.
TEST_F(RecordFaults, ACommitTheRecordCannotHoldIsAFailedWriteOfItsStep) {
  std::vector<ApplyStep> steps(ApplySteps().begin(), ApplySteps().end());
  steps.push_back({"WriteManyHandOvers", "测试步骤", WriteManyHandOvers, nullptr, nullptr, -1, nullptr, ManyHandOvers});
  const std::unique_ptr<platform::Process> opened = faulting.Open(game->Id());
  const std::type_info& handle = TypeOf(*opened);
  std::unique_ptr<RunWindow> run = Run(kFirstToken);
  std::vector<std::string> lines = run->Apply(steps);
  EXPECT_EQ(lines, std::vector<std::string>{"有1处写入游戏内存失败（测试步骤），修改可能不完整！"});
  const std::vector<std::string> log = Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "有1处写入游戏内存失败（测试步骤），修改可能不完整！");
  EXPECT_TRUE(test::HasLine(test::UnderStep(log, "测试步骤"), RecordFailedLine()));
  ASSERT_NE(run->form.GameProcess, nullptr);
  EXPECT_EQ(TypeOf(*run->form.GameProcess), handle);
  RunRecord::Found found = RunRecord::Found::Absent;
  const RunRecord held = RunRecord::FromSpace(game->Peek(patch::kRunRecordAddress, patch::kRunRecordSpace), &found);
  EXPECT_EQ(found, RunRecord::Found::Present);
  ASSERT_NE(held.StepOf("WriteArmyRules"), nullptr);
  EXPECT_EQ(held.StepOf("WriteArmyRules")->token, kFirstToken);
  ASSERT_NE(held.StepOf("WriteManyHandOvers"), nullptr);
  EXPECT_TRUE(held.StepOf("WriteManyHandOvers")->Uncertain()) << "marked, its commit not taken in";

  lines = run->Apply();
  EXPECT_TRUE(lines.empty()) << lines.front();
  EXPECT_EQ(test::RecordIn(*game).StepOf("WriteManyHandOvers"), nullptr);
  EXPECT_FALSE(run->Records().Unsaved(*game));
}

// ---- What the end tells --------------------------------------------------

// Run 1 switches the appointment rule on; after a restart run 2 has it off,
// with a bad value in the same tab or without: the rule's bytes stay and it
// is named as staying in effect either way, also when its step stops.
TEST_F(RecordFaults, AStoppedStepNamesItsOptionsThatStayInEffect) {
  for (const bool stops : {false, true}) {
    SCOPED_TRACE(stops ? "the step stops" : "the step goes in");
    NewGame();
    const test::KeptOption appointments = test::Appointments();
    appointments.seed(*game);
    std::unique_ptr<RunWindow> run = Run(kFirstToken);
    appointments.set(run->form, true);
    ASSERT_TRUE(run->Apply().empty());
    const Bytes rule = test::AtSites(*game, appointments.sites);

    run = Run(kSecondToken);
    appointments.set(run->form, false);
    if (stops) {
      run->form.CkBxContribGain.SetChecked(true);
      run->form.EdContribGain.SetText("999");
    }
    const std::vector<std::string> lines = run->Apply();
    EXPECT_EQ(test::NamedAfter(lines, kStayInEffectHead), std::set<std::string>{"封官规则"});
    EXPECT_EQ(Named(lines, true), stops ? std::set<std::string>{"武将"} : std::set<std::string>{});
    EXPECT_TRUE(test::HasLine(test::UnderStep(Log(), "武将"), std::string("  ") + kStayInEffectHead + "封官规则"));
    EXPECT_EQ(test::AtSites(*game, appointments.sites), rule);
  }
}

// A new game, every box on: with the army step stopped (a morale cap out
// of range) the steps that write into its code skip those writes, and the
// end message names each of them as not written whole, and the others as
// written. Without the stop nothing is skipped.
TEST_F(RecordFaults, StepsThatSkipWritesAreNamedAsNotWrittenWhole) {
  for (const bool stops : {false, true}) {
    SCOPED_TRACE(stops ? "the army step stops" : "the army step goes in");
    NewGame();
    test::FoodShare().seed(*game);  // the game's own code there
    std::unique_ptr<RunWindow> run = Run(kFirstToken);
    test::SetEveryBox(run->form, true);
    run->form.EdMoraleLimit.SetText(stops ? "999" : "150");
    const std::vector<std::string> lines = run->Apply();
    const std::vector<std::string> log = Log();
    std::set<std::string> skipping;
    for (const ApplyStep& step : ApplySteps())
      if (test::AnyLineStartsWith(test::UnderStep(log, step.caption), "  跳过")) skipping.insert(step.caption);
    if (!stops) {
      EXPECT_TRUE(lines.empty()) << lines.front();
      EXPECT_TRUE(skipping.empty()) << *skipping.begin();
      continue;
    }
    EXPECT_EQ(Named(lines, true), std::set<std::string>{"部队"});
    EXPECT_EQ(Named(lines, false), skipping);
    EXPECT_EQ(skipping.count("科技·科技参数"), 1u);
    EXPECT_TRUE(test::AnyLineStartsWith(lines, "应用修改未完成：部队未写入游戏，")) << lines.back();
    EXPECT_NE(lines.back().find("其余各项已写入"), std::string::npos) << "the steps that did go in whole";
  }
}

}  // namespace
}  // namespace kelm
