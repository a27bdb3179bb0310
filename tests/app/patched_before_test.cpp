// Whether a game counts as patched before, over in-memory games: only an
// Apply of another run that committed a rule step makes it so, decided
// when this run's Apply holds the game; the game's own bytes at a site
// patched in place come back when its option goes off unless it is.
// Another run is played by a fresh window, empty stores and another token.
#include "app/patched_before.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "app/attach.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "rules/base/common_functions.h"
#include "support/fake_ui.h"
#include "support/program_folder.h"

namespace kelm {
namespace {

using platform::Bytes;
using platform::MemoryProcess;
using platform::MemoryProcessSystem;

constexpr std::uint32_t kRuleSite = 0x5fafaa;
const Bytes kGameBytes{0x11, 0x22};
const Bytes kRuleBytes{0x32, 0xE0};
constexpr std::uint32_t kFirstToken = 0x1111AAAA;
constexpr std::uint32_t kSecondToken = 0x2222BBBB;

// A rule step patching a site whose game bytes the program does not know,
// on while g_ruleOn; a base patch; a rule step that stops at a bad value.
bool g_ruleOn = true;
void PatchesTheSite(TMainForm& form) {
  patch::RunWriter(form, "PatchesTheSite", [&form](patch::WriterContext& w) {
    if (g_ruleOn)
      w.PatchKeepingOriginal(kRuleSite, kRuleBytes);
    else
      w.RestoreOriginal(kRuleSite, 2, form.CkBxAIAppoint, {kRuleBytes});
  });
}
void WritesABasePatch(TMainForm& form) {
  patch::RunWriter(form, "WriteCommonFunctions", [](patch::WriterContext& w) { w.U32(0x8e8020, 1); });
}
void StopsBeforeTheSite(TMainForm& form) {
  patch::RunWriter(form, "StopsBeforeTheSite", [](patch::WriterContext& w) {
    w.PatchKeepingOriginal(kRuleSite, kRuleBytes);
    w.Value("101", 0, 100, "请正确填写经验上限【0～100】!");
  });
}

const ApplyStep kBaseSteps[] = {{"WriteCommonFunctions", "公共函数与参数", &WritesABasePatch},
                                {"WriteComboSkillBaseCode", "组合特技系统基础代码", &WritesABasePatch}};
const ApplyStep kRuleSteps[] = {{"WriteCommonFunctions", "公共函数与参数", &WritesABasePatch},
                                {"PatchesTheSite", "测试规则", &PatchesTheSite}};
const ApplyStep kStoppedSteps[] = {{"StopsBeforeTheSite", "测试规则", &StopsBeforeTheSite}};

struct PatchedBeforeFixture : ::testing::Test {
  MemoryProcessSystem system;
  MemoryProcess* game = nullptr;
  std::unique_ptr<TMainForm> form;
  std::uint32_t ownToken = RunToken();

  PatchedBeforeFixture() {
    game = &AddGame();
    NewRun(kFirstToken);
  }
  ~PatchedBeforeFixture() override {
    RunToken() = ownToken;
    ClearStores();
  }

  static void ClearStores() {
    patch::Originals().Clear();
    patch::Installed().Clear();
  }
  MemoryProcess& AddGame(std::uint32_t id = 0) {
    MemoryProcess& g = system.Add("DORV8QX.EXE", id);
    g.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
    g.PresetU32(kDataLoadedFirst, 0);
    g.PresetU32(kDataLoadedSecond, 1);
    g.Preset(kHoldPatchAddress, {kHoldPatchReleased, kHoldPatchReleased + 6});
    g.Preset(kRuleSite, kGameBytes);
    return g;
  }
  // A run of the program of its own: its window, what it knows (nothing)
  // and its token.
  void NewRun(std::uint32_t token) {
    ClearStores();
    RunToken() = token;
    form = std::make_unique<TMainForm>();
    form->Processes = &system;
  }
  void Apply(std::span<const ApplyStep> steps, bool on) {
    g_ruleOn = on;
    RunApply(*form, steps);
  }
  bool PatchedBefore() const { return patch::GamePatchedBefore(form->GameProcess.get()); }
  std::uint32_t Mark() const { return game->PeekU32(kRulesMarkAddress); }
};

TEST_F(PatchedBeforeFixture, TheBasePatchesAloneDoNotCount) {
  Apply(kBaseSteps, true);
  EXPECT_EQ(game->PeekU32(0x8e8020), 1u) << "the base patches went in";
  EXPECT_EQ(Mark(), 0u);

  NewRun(kSecondToken);
  Apply(kRuleSteps, true);
  EXPECT_FALSE(PatchedBefore());
  EXPECT_EQ(game->Peek(kRuleSite, 2), kRuleBytes);
  Apply(kRuleSteps, false);
  EXPECT_EQ(game->Peek(kRuleSite, 2), kGameBytes) << "the game's own bytes back";
}

TEST_F(PatchedBeforeFixture, AnApplyThatFoundNoDataDoesNotCount) {
  game->PresetU32(kDataLoadedSecond, 0);
  Apply(kRuleSteps, true);
  EXPECT_EQ(game->Peek(kRuleSite, 2), kGameBytes) << "no step ran";
  EXPECT_NE(game->PeekU32(kExtMemSlot), 0u) << "the Apply attached";
  EXPECT_EQ(Mark(), 0u);

  game->PresetU32(kDataLoadedSecond, 1);
  NewRun(kSecondToken);
  Apply(kRuleSteps, true);
  EXPECT_FALSE(PatchedBefore());
  Apply(kRuleSteps, false);
  EXPECT_EQ(game->Peek(kRuleSite, 2), kGameBytes);
}

// The record block's slot stays empty when the game refuses the block: the
// rules that went in still make the game patched for the next run.
TEST_F(PatchedBeforeFixture, ARefusedRecordBlockAfterARealApplyStillCounts) {
  const ApplyStep steps[] = {{"WriteCommonFunctions", "公共函数与参数", &WriteCommonFunctions},
                             {"PatchesTheSite", "测试规则", &PatchesTheSite}};
  ASSERT_EQ(AttachToGame(*form, true), kAttached);
  game->RefuseAllocations();
  Apply(steps, true);
  EXPECT_EQ(game->PeekU32(kExtRecordBlockSlot), 0u);
  EXPECT_EQ(game->Peek(kRuleSite, 2), kRuleBytes);
  EXPECT_EQ(Mark(), kFirstToken);

  NewRun(kSecondToken);
  Apply(steps, false);
  EXPECT_TRUE(PatchedBefore());
  EXPECT_EQ(game->Peek(kRuleSite, 2), kRuleBytes) << "the game's own bytes are unknown to this run";
}

// A second copy of the program met the game before the first one applied;
// what it knows of the game is its own (empty) and its token another.
TEST_F(PatchedBeforeFixture, ASecondCopyThatAttachedFirstCountsTheGameAtItsOwnApply) {
  TMainForm second;
  second.Processes = &system;
  ASSERT_EQ(AttachToGame(second, true), kAttached);
  EXPECT_FALSE(patch::GamePatchedBefore(second.GameProcess.get())) << "an attach decides nothing";

  Apply(kRuleSteps, true);
  EXPECT_FALSE(PatchedBefore()) << "the first copy's own Apply";
  EXPECT_EQ(Mark(), kFirstToken);

  ClearStores();
  RunToken() = kSecondToken;
  g_ruleOn = false;
  RunApply(second, kRuleSteps);
  EXPECT_TRUE(patch::GamePatchedBefore(second.GameProcess.get()));
  EXPECT_EQ(game->Peek(kRuleSite, 2), kRuleBytes) << "not the first copy's bytes taken for the game's";
  EXPECT_EQ(Mark(), kSecondToken);
}

TEST_F(PatchedBeforeFixture, OncePatchedBeforeAGameStaysSoAndANewGameOfItsIdIsNot) {
  // An earlier run applied into the first game.
  ASSERT_EQ(AttachToGame(*form, true), kAttached);
  game->PresetU32(kRulesMarkAddress, kSecondToken);
  Apply(kRuleSteps, true);
  EXPECT_TRUE(PatchedBefore());
  EXPECT_EQ(Mark(), kFirstToken) << "this run's rules are in now";
  Apply(kRuleSteps, false);
  EXPECT_TRUE(PatchedBefore()) << "the mark is this run's now, the earlier run's bytes still unknown";
  EXPECT_EQ(game->Peek(kRuleSite, 2), kRuleBytes);

  // The game ends; the next one is given its id.
  const std::uint32_t id = game->Id();
  game->Exit();
  EXPECT_EQ(AttachToGame(*form, true), kGameNotRunning);
  game = &AddGame(id);
  Apply(kRuleSteps, true);
  EXPECT_EQ(form->GameProcess->Id(), id);
  EXPECT_FALSE(PatchedBefore());
  Apply(kRuleSteps, false);
  EXPECT_EQ(game->Peek(kRuleSite, 2), kGameBytes);
}

// Only a rule step that committed marks the game; the mark is no write of
// the step's: where it cannot go in, the Apply still reaches the game whole.
TEST_F(PatchedBeforeFixture, OnlyACommittedRuleStepMarksTheGame) {
  struct Case {
    const char* what;
    std::span<const ApplyStep> steps;
    bool marked;
  };
  const Case cases[] = {
      {"base patches", kBaseSteps, false},
      {"a rule step stopped at a bad value", kStoppedSteps, false},
      {"a rule step that committed", kRuleSteps, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->Exit();
    game = &AddGame();
    NewRun(kFirstToken);
    Apply(c.steps, true);
    ASSERT_NE(game->PeekU32(kExtMemSlot), 0u);
    EXPECT_EQ(Mark(), c.marked ? kFirstToken : 0u);
  }

  game->Exit();
  game = &AddGame();
  NewRun(kFirstToken);
  FakeUi ui;
  form->ui = &ui;
  ASSERT_EQ(AttachToGame(*form, true), kAttached);
  game->SetWritable(kRulesMarkAddress, 4, false);
  form->SpBtnLog.SetDown(false);
  Apply(kRuleSteps, true);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(game->Peek(kRuleSite, 2), kRuleBytes);
  EXPECT_EQ(Mark(), 0u);
}

void LogsOnly(TMainForm&, ApplyLog&) {}

TEST(IsRuleStepTest, EveryStepWithAWriterButTheTwoBasePatches) {
  const struct {
    ApplyStep step;
    bool rule;
  } cases[] = {
      {{"WriteCommonFunctions", "公共函数与参数", &WritesABasePatch}, false},
      {{"WriteComboSkillBaseCode", "组合特技系统基础代码", &WritesABasePatch}, false},
      {{"WriteGeneralRules", "武将", &PatchesTheSite}, true},
      {{"ApplyAutoPackages", "自定义包", nullptr, &LogsOnly}, true},
      {{"WriteLater", "以后"}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRuleStep(c.step), c.rule) << c.step.name;
  // The program's own table: the two base patches come first.
  const std::span<const ApplyStep> steps = ApplySteps();
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(IsRuleStep(steps[i]), i >= 2 && (steps[i].write || steps[i].writeWithLog)) << steps[i].name;
}

// The mark's word is the program's alone: no step of a whole Apply, every
// box on or every box off, writes it; only the mark itself does.
TEST_F(PatchedBeforeFixture, NoStepOfAWholeApplyWritesTheMarksWord) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "every box on" : "every box off");
    game->Exit();
    game = &AddGame();
    NewRun(kFirstToken);
    test::TempDir dir;
    test::AddShippedLayouts(dir.path());
    form->AppDir = dir.str();
    ForEachControl(*form, [on](TControl& c) {
      if (auto* box = dynamic_cast<TCheckBox*>(&c)) box->SetChecked(on);
    });
    ASSERT_EQ(AttachToGame(*form, true), kAttached);
    form->BtnApplyClick();
    for (const platform::WriteRecord& w : game->Writes())
      if (w.address < kRulesMarkAddress + 4 && kRulesMarkAddress < w.address + w.bytes.size()) {
        EXPECT_EQ(w.step, "MarkRulesWritten") << "0x" << std::hex << w.address;
      }
    EXPECT_EQ(Mark(), kFirstToken);
  }
}

}  // namespace
}  // namespace kelm
