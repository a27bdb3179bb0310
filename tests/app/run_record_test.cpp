// What runs of the program left in a game, over in-memory games and whole
// Applies of the program's own steps: after a restart, and beside another
// copy of the program, every decision about a site whose game bytes the
// program does not know, and about a step that did not go in, is taken from
// the game's record of the runs. A run is a window of its own with what it
// knows of games and its token put in place while it applies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "app/attach.h"
#include "app/support/kept_options.h"
#include "app/support/run_window.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/blocks.h"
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

namespace kelm {
namespace {

using platform::Bytes;
using platform::MemoryProcess;
using platform::MemoryProcessSystem;
using patch::RunRecord;
using test::AtSites;
using test::Appointments;
using test::KeptOption;
using test::KeptOptions;
using test::Navy;
using test::TreasureCall;
using test::kFirstToken;
using test::kSecondToken;
using test::kMoraleTechValue;
using test::NamedAfter;
using test::RecordRefusingSystem;
using test::RunRecordFixture;
using test::RunWindow;

// ---- Options whose sites' game bytes the program does not know ----------

// One Apply of a told row: in which run, the option on or off, whether its
// message names the option as staying in effect, and whether the sites
// hold the game's own bytes or the rule's (as the row's first Apply with
// the option on left them).
enum class Held { Game, Rule };
struct RowApply {
  int run;
  bool on;
  bool named;
  Held held;
  // The head it is named under: switched off and staying in effect, or on
  // in a form it cannot take while another run's bytes stay.
  const char* head = kStayInEffectHead;
};
struct ToldRow {
  const char* what;
  std::vector<RowApply> applies;
  bool othersOnInFirstRun = false;  // every other option of the table on in run 1
};

TEST_F(RunRecordFixture, EveryOptionIsNamedExactlyWhileAnotherRunsBytesStayAfterARestart) {
  const ToldRow rows[] = {
      {"never switched on", {{1, false, false, Held::Game}, {2, false, false, Held::Game}, {2, false, false, Held::Game}}},
      {"on in run 1, off in run 2 over two Applies",
       {{1, true, false, Held::Rule}, {2, false, true, Held::Rule}, {2, false, true, Held::Rule}}},
      {"on then off in run 1",
       {{1, true, false, Held::Rule}, {1, false, false, Held::Game}, {2, false, false, Held::Game}}},
      {"no run used it, on then off in run 2",
       {{1, false, false, Held::Game}, {2, true, false, Held::Rule}, {2, false, false, Held::Game}},
       true},
  };
  struct Case {
    KeptOption option;
    ToldRow row;
    std::optional<KeptOption> inRunOne = std::nullopt;  // how run 1 sets the option, when otherwise
  };
  std::vector<Case> cases;
  for (const KeptOption& option : KeptOptions())
    for (const ToldRow& row : rows) cases.push_back({option, row});
  // With its advanced box on the navy rule leaves the game's data as it is.
  cases.push_back({Navy(true), {"advanced in both runs", {{1, true, false, Held::Game}, {2, true, false, Held::Game}}}});
  // On in its advanced form, which keeps the game's own data: run 1's
  // copies stay, so the form chosen cannot take effect; named so, never as
  // switched off.
  cases.push_back({Navy(true),
                   {"simple in run 1, advanced in run 2",
                    {{1, true, false, Held::Rule},
                     {2, true, true, Held::Rule, kNotTakingFormHead},
                     {2, true, true, Held::Rule, kNotTakingFormHead}}},
                   Navy(false)});
  const std::vector<KeptOption> all = KeptOptions();

  unsigned seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option.what) + ": " + c.row.what);
    game->Exit();
    game = &test::GameWithItsData(system);
    RandomRecordPlace(seed++);  // bytes the game happens to hold there
    c.option.seed(*game);
    const Bytes own = AtSites(*game, c.option.sites);
    Bytes rule;
    std::unique_ptr<RunWindow> run;
    int runNumber = 0;
    for (std::size_t i = 0; i < c.row.applies.size(); ++i) {
      const RowApply& a = c.row.applies[i];
      SCOPED_TRACE("Apply " + std::to_string(i + 1) + " in run " + std::to_string(a.run));
      if (a.run != runNumber) {
        run = Restart(a.run == 1 ? kFirstToken : kSecondToken);
        runNumber = a.run;
        if (a.run == 1 && c.row.othersOnInFirstRun)
          for (const KeptOption& other : all)
            if (other.caption != c.option.caption) other.set(run->form, true);
      }
      (a.run == 1 && c.inRunOne ? *c.inRunOne : c.option).set(run->form, a.on);
      const std::vector<std::string> lines = run->Apply();
      const std::set<std::string> named = NamedAfter(lines, a.head);
      EXPECT_EQ(named.count(c.option.caption) == 1, a.named) << (lines.empty() ? "" : lines.back());
      for (const char* other : {kStayInEffectHead, kNotTakingFormHead}) {
        if (other == a.head) continue;
        EXPECT_EQ(NamedAfter(lines, other).count(c.option.caption), 0u) << other;
      }
      EXPECT_TRUE(NamedAfter(lines, kMayStayInEffectHead).empty());
      EXPECT_TRUE(NamedAfter(lines, kMayNotTakeFormHead).empty());
      // Run 2's window has the others off: those run 1 left on are named.
      if (!a.named && !(c.row.othersOnInFirstRun && a.run == 2)) {
        EXPECT_TRUE(lines.empty()) << lines.front();
      }
      const Bytes now = AtSites(*game, c.option.sites);
      if (a.held == Held::Rule && rule.empty()) {
        rule = now;
        EXPECT_NE(rule, own) << "the rule changed none of its sites";
      }
      EXPECT_EQ(now, a.held == Held::Game ? own : rule);
    }
  }
}

// The treasure call's site is in the combo skills' base block: after a
// restart the base step's commit writes the block whole, so switching the
// call off finds the game's own code and tells nothing. Where the base step
// does not go in, another run's call stays and is named.
TEST_F(RunRecordFixture, TheTreasureCallGoesWhenItsHostBlockIsWrittenAnew) {
  const KeptOption treasure = TreasureCall();
  treasure.seed(*game);
  const Bytes own = AtSites(*game, treasure.sites);
  std::unique_ptr<RunWindow> run = Restart(kFirstToken);
  treasure.set(run->form, true);
  ASSERT_TRUE(run->Apply().empty());
  const Bytes call = AtSites(*game, treasure.sites);
  ASSERT_NE(call, own);

  run = Restart(kSecondToken);
  std::vector<std::string> lines = run->Apply();
  EXPECT_TRUE(lines.empty()) << lines.front();
  EXPECT_EQ(AtSites(*game, treasure.sites), own);

  treasure.set(run->form, true);
  ASSERT_TRUE(run->Apply().empty());
  ASSERT_EQ(AtSites(*game, treasure.sites), call);
  // The base step stops at its missing layout file.
  std::filesystem::remove(folder.path() / "ui-data" / "WidthOfSkillName-Enable.kui");
  run = Restart(kFirstToken);
  lines = run->Apply();
  EXPECT_EQ(NamedAfter(lines, kStayInEffectHead).count(treasure.caption), 1u);
  EXPECT_EQ(AtSites(*game, treasure.sites), call);
}

// ---- The record itself ------------------------------------------------------

// A record that cannot be read is told, never silent: every option off with
// nothing kept may stay in effect, a stopped step may have a commit of
// another run's, and the record this run then writes says so to later runs.
TEST_F(RunRecordFixture, ARecordThatCannotBeReadIsTold) {
  RecordRefusingSystem refusing(system);
  refusing.refuseReads = true;
  Appointments().seed(*game);
  RunWindow run(refusing, folder.str(), kFirstToken);
  std::vector<std::string> lines = run.Apply();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(std::find(lines.begin(), lines.end(), kRecordUnknownMessage), lines.end());
  const std::set<std::string> may = NamedAfter(lines, kMayStayInEffectHead);
  for (const KeptOption& o : KeptOptions()) EXPECT_EQ(may.count(o.caption), 1u) << o.caption;
  EXPECT_TRUE(NamedAfter(lines, kStayInEffectHead).empty());

  // On, nothing of the game's is kept: off still may leave the rule's bytes.
  run.form.CkBxAIAppoint.SetChecked(true);
  run.Apply();
  run.form.CkBxAIAppoint.SetChecked(false);
  EXPECT_EQ(NamedAfter(run.Apply(), kMayStayInEffectHead).count("封官规则"), 1u);

  // Readable again after a restart: the record this run wrote tells that
  // nothing about the game's own bytes is known, and that is told again.
  refusing.refuseReads = false;
  test::ClearPatchStores();
  RunWindow later(refusing, folder.str(), kSecondToken);
  lines = later.Apply();
  EXPECT_NE(std::find(lines.begin(), lines.end(), kRecordUnknownMessage), lines.end());
  EXPECT_EQ(NamedAfter(lines, kMayStayInEffectHead).count("封官规则"), 1u);
}

TEST_F(RunRecordFixture, ADamagedRecordIsToldAsOneThatCannotBeRead) {
  patch::RunRecord record;
  record.StepCommitted("WriteArmyRules", {kSecondToken, {150, 0}, 0, {}});
  Bytes bytes = record.Bytes();
  bytes[20] ^= 0x01;
  game->Preset(patch::kRunRecordAddress, test::RecordSpaceWith(bytes));
  RunWindow run(system, folder.str(), kFirstToken);
  const std::vector<std::string> lines = run.Apply();
  EXPECT_NE(std::find(lines.begin(), lines.end(), kRecordUnknownMessage), lines.end());
  EXPECT_EQ(NamedAfter(lines, kMayStayInEffectHead).count("封官规则"), 1u);
}

// A write of the record that fails is counted and told as the step's, and
// nothing of the record goes in.
TEST_F(RunRecordFixture, ARecordWriteThatFailsIsCountedAndTold) {
  RecordRefusingSystem refusing(system);
  refusing.refuseWrites = true;
  RunWindow run(refusing, folder.str(), kFirstToken);
  run.form.CkBxAIAppoint.SetChecked(true);
  const std::vector<std::string> lines = run.Apply();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.front().starts_with("有")) << lines.front();
  EXPECT_NE(lines.front().find("写入游戏内存失败（"), std::string::npos) << lines.front();
  EXPECT_NE(lines.front().find("武将"), std::string::npos) << "the general step's record write: " << lines.front();
  EXPECT_EQ(test::RecordIn(*game), RunRecord()) << "nothing of the record went in";
}

// Two copies of the program beside each other read and write one record:
// what one left, the other decides by.
TEST_F(RunRecordFixture, TwoCopiesBesideEachOtherShareTheRecord) {
  const KeptOption appointments = Appointments();
  appointments.seed(*game);
  const Bytes own = AtSites(*game, appointments.sites);
  RunWindow first(system, folder.str(), kFirstToken);
  RunWindow second(system, folder.str(), kSecondToken);
  const auto apply = [&](RunWindow& run, bool on) {
    run.form.CkBxAIAppoint.SetChecked(on);
    return NamedAfter(run.Apply(), kStayInEffectHead).count("封官规则") == 1;
  };
  EXPECT_FALSE(apply(first, true));
  const Bytes rule = AtSites(*game, appointments.sites);
  ASSERT_NE(rule, own);
  EXPECT_TRUE(apply(second, false)) << "the first copy's bytes, which the second cannot put back";
  EXPECT_EQ(AtSites(*game, appointments.sites), rule);
  EXPECT_FALSE(apply(second, true)) << "on again: the first copy's bytes are not taken for the game's";
  EXPECT_FALSE(apply(first, false)) << "the first copy kept the game's own";
  EXPECT_EQ(AtSites(*game, appointments.sites), own);
  EXPECT_FALSE(apply(second, false)) << "the game's own bytes are back, as the record says";
}

// ---- Steps: a commit of another run's in the game ----------------------------


struct StoppedStep {
  std::vector<std::string> lines;  // under the army step's line in the log
  std::vector<std::string> techLines;
  std::uint8_t morale = 0;
};

// The army and technology steps' lines in the newest log, and the
// technology's morale value.
StoppedStep LastApplyOf(MemoryProcess& game, const std::filesystem::path& appDir) {
  const std::vector<std::string> log = test::NewestLog(appDir);
  return {test::UnderStep(log, test::CaptionOf("WriteArmyRules")),
          test::UnderStep(log, test::CaptionOf("WriteTechParameters")), game.Peek(kMoraleTechValue, 1)[0]};
}

// RunWindow 1 applies every box on with the morale cap at 150 (its army step
// stopped too, in the control); after a restart run 2's army step stops.
// Where run 1's army code is in the game, the technology step builds on its
// cap and writes into its blocks, and the army line says the code stays.
TEST_F(RunRecordFixture, AStepAnotherRunCommittedHandsOnWhatThatCommitHandedOn) {
  const struct {
    const char* what;
    bool firstStops;
    std::uint8_t morale;  // the technology's value: the cap handed on and its 20
    bool skips;
    std::string line;
  } cases[] = {
      {"run 1's army step went in", false, 170, false,
       "  该项最后一次是由本程序的另一次运行写入这个游戏的，游戏中该项自身的代码仍是那次写入的，其后的步骤沿用那次交给它们的数"
       "值；该项在其他步骤代码中的钩子与数值为内置值"},
      {"run 1's army step stopped too", true, 120, true,
       "  本程序这次运行中没有向这个游戏写入过该项，该项在其他步骤代码中的钩子与数值为内置值"},
  };
  std::filesystem::create_directories(folder.path() / "log");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game->Exit();
    game = &test::GameWithItsData(system);
    const auto window = [&](RunWindow& run, bool stops) {
      test::SetEveryBox(run.form, true);
      run.form.EdMoraleLimit.SetText("150");
      run.form.EdTechMorale.SetText("20");
      run.form.EdLogisticRange.SetText(stops ? "51" : "20");
      run.form.SpBtnLog.SetDown(true);
    };
    std::unique_ptr<RunWindow> first = Restart(kFirstToken);
    window(*first, c.firstStops);
    first->Apply();
    ASSERT_EQ(game->Peek(kMoraleTechValue, 1)[0], c.firstStops ? 120 : 170);

    std::unique_ptr<RunWindow> second = Restart(kSecondToken);
    window(*second, true);
    EXPECT_EQ(test::NamedSteps(second->Apply()), std::set<std::string>{"WriteArmyRules"});
    const StoppedStep got = LastApplyOf(*game, folder.path());
    EXPECT_EQ(got.morale, c.morale);
    EXPECT_EQ(test::AnyLineStartsWith(got.techLines, "  跳过"), c.skips) << got.techLines.back();
    EXPECT_EQ(got.lines.back(), c.line);
  }
}

// Beside another copy: the game's last commit of the army step is the
// other copy's, so this copy does not write it again over its own older
// window, and the steps after it take the other copy's cap.
TEST_F(RunRecordFixture, AStepTheOtherCopyCommittedLastIsNotWrittenAgain) {
  std::filesystem::create_directories(folder.path() / "log");
  RunWindow first(system, folder.str(), kFirstToken);
  RunWindow second(system, folder.str(), kSecondToken);
  for (RunWindow* run : {&first, &second}) {
    run->form.CkBxMoraleLimit.SetChecked(true);
    run->form.CkBxTechMorale.SetChecked(true);
    run->form.EdTechMorale.SetText("20");
    run->form.CkBxLogistic.SetChecked(true);
    run->form.SpBtnLog.SetDown(true);
  }
  first.form.EdMoraleLimit.SetText("150");
  second.form.EdMoraleLimit.SetText("200");
  ASSERT_TRUE(first.Apply().empty());
  ASSERT_TRUE(second.Apply().empty());
  ASSERT_EQ(game->Peek(kMoraleTechValue, 1)[0], 220);
  first.form.EdLogisticRange.SetText("51");
  EXPECT_EQ(test::NamedSteps(first.Apply()), std::set<std::string>{"WriteArmyRules"});
  const StoppedStep got = LastApplyOf(*game, folder.path());
  EXPECT_EQ(got.morale, 220) << "the other copy's cap of 200, not this copy's older 150";
  EXPECT_TRUE(got.lines.back().starts_with("  该项最后一次是由本程序的另一次运行写入这个游戏的")) << got.lines.back();
}

// ---- What the record relies on ----------------------------------------------

// Not every commit of a step installs all its code (a block whose option is
// off stays out), so the record says which is in: after a restart in which
// no write goes in but the record's, the program knows of each step's
// blocks and patches exactly what the run that committed them knew.
TEST_F(RunRecordFixture, AfterARestartTheStepsCodeInTheGameIsKnownAsTheRecordSaysIt) {
  RecordRefusingSystem refusing(system);
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "every box on" : "every box off");
    game->Exit();
    game = &test::GameWithItsData(system);
    const platform::ProcessKey key = game->Key();
    const auto known = [&](const RunWindow& run) {
      std::map<std::string, bool> in;
      for (const ApplyStep& step : ApplySteps()) {
        for (const patch::Block* block : blocks::All())
          if (block->owner == step.name) in[std::string(block->name)] = run.Known().HasBlock(key, block->name);
        if (step.sites)
          for (const patch::Patch& p : step.sites().patches)
            in[std::string(step.name) + "@" + std::to_string(p.address)] =
                run.Known().Covered(key, p.address, static_cast<std::uint32_t>(p.bytes.size()));
      }
      return in;
    };
    std::unique_ptr<RunWindow> first = Restart(kFirstToken);
    test::SetEveryBox(first->form, on);
    ASSERT_TRUE(first->Apply().empty());
    const std::map<std::string, bool> then = known(*first);
    ASSERT_TRUE(std::any_of(then.begin(), then.end(), [](const auto& kv) { return kv.second; }));
    const RunRecord record = test::RecordIn(*game);
    for (const ApplyStep& step : ApplySteps())
      EXPECT_TRUE(!step.write || record.StepOf(step.name)) << step.name << ": its commit is in the record";

    refusing.refuseOtherWrites = true;
    test::ClearPatchStores();
    RunWindow second(refusing, folder.str(), kSecondToken);
    second.Apply();
    refusing.refuseOtherWrites = false;
    const std::map<std::string, bool> after = known(second);
    for (const auto& [code, in] : then) EXPECT_EQ(after.at(code), in) << code;
  }
}

// No step writes the record's place; only the record's own writes do.
TEST_F(RunRecordFixture, NoStepOfAWholeApplyWritesTheRecordsPlace) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "every box on" : "every box off");
    game->Exit();
    game = &test::GameWithItsData(system);
    std::unique_ptr<RunWindow> run = Restart(kFirstToken);
    test::SetEveryBox(run->form, on);
    run->Apply();
    bool recorded = false;
    for (const platform::WriteRecord& w : game->Writes())
      if (test::InRecordSpace(w.address, w.bytes.size())) {
        EXPECT_EQ(w.step, patch::kRunRecordStep) << "0x" << std::hex << w.address;
        recorded = true;
      }
    EXPECT_TRUE(recorded);
  }
}

// The record tells the program's steps apart by their names.
TEST(RunRecordSteps, TheProgramsStepsAreKeptApart) {
  RunRecord record;
  std::uint32_t token = 1;
  for (const ApplyStep& step : ApplySteps()) record.StepCommitted(step.name, {token++, {}, 0, {}});
  token = 1;
  for (const ApplyStep& step : ApplySteps()) {
    const RunRecord::StepCommit* commit = record.StepOf(step.name);
    ASSERT_TRUE(commit) << step.name;
    EXPECT_EQ(commit->token, token++) << step.name;
  }
  const RunRecord back = RunRecord::FromBytes(record.Bytes());
  EXPECT_EQ(back, record);
}

}  // namespace
}  // namespace kelm
