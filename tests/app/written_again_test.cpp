// A step that did not go in, in an Apply of small steps over the real
// window: written again over the whole window its last commit read, the
// hand-overs as this Apply set them, the window left as the user had it;
// and how the end of such an Apply is told.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/apply.h"
#include "app/attach.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/installed.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "support/apply_log.h"
#include "support/apply_window.h"
#include "support/fake_ui.h"
#include "support/patch_stores.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using platform::Bytes;

constexpr std::uint32_t kArmyValue = 0x8e8500;    // EdMoraleLimit, on the army tab
constexpr std::uint32_t kCastleValue = 0x8e8504;  // EdCaptureTech, on the castle tab
constexpr std::uint32_t kHandedOn = 0x8e8508;     // the Tag of EdTechMorale, as the next step found it

// A file the step reads is gone, whatever the window holds.
bool g_fileGone = false;

// Reads one edit of two tabs; "x" in the first stops it, "error" in the
// second makes it fail, and so does a missing file; hands the first value on.
void ReadsTwoTabs(TMainForm& form) {
  patch::RunWriter(form, "ReadsTwoTabs", [&form](patch::WriterContext& w) {
    if (g_fileGone) throw std::runtime_error("layout file missing");
    if (form.EdCaptureTech.Text() == "error") throw std::runtime_error("no number");
    const std::int32_t army = w.Value(form.EdMoraleLimit, 0, 250, "请正确填写士气上限【1～250】!");
    w.U32(kArmyValue, static_cast<std::uint32_t>(army));
    w.U32(kCastleValue, static_cast<std::uint32_t>(std::stoi(form.EdCaptureTech.Text())));
    w.SetTag(form.EdTechMorale, army);
  });
}
patch::HandOvers MoraleHandOver(TMainForm& form) { return {{&form.EdTechMorale.Tag, 100}}; }
void TakesTheHandOver(TMainForm& form) {
  patch::RunWriter(form, "TakesTheHandOver",
                   [&form](patch::WriterContext& w) { w.U32(kHandedOn, static_cast<std::uint32_t>(w.TagOf(form.EdTechMorale))); });
}
void WritesNothing(TMainForm& form) {
  patch::RunWriter(form, "WritesNothing", [](patch::WriterContext&) {});
}
// Writes its items one by one, then finds one it had to leave out.
void LeavesOneOut(TMainForm& form, ApplyLog&) {
  patch::RunWriter(form, "LeavesOneOut", [](patch::WriterContext& w) { w.U8(0x8e8600, 1); });
  throw std::runtime_error("以下特技效果的地址或长度有误，未写入游戏：[1-一]");
}
// Switches an option off whose site keeps the rule's bytes.
void CannotGiveBack(TMainForm& form) {
  patch::RunWriter(form, "CannotGiveBack", [](patch::WriterContext& w) { w.U8(0x8e8700, 1); });
  form.WriterOutcomes.back().stayInEffect = {"暴击图扩展到223张", "启用武将任命规则"};
}

const ApplyStep kSteps[] = {
    {"ReadsTwoTabs", "部队", &ReadsTwoTabs, nullptr, nullptr, -1, nullptr, &MoraleHandOver},
    {"TakesTheHandOver", "科技·科技参数", &TakesTheHandOver},
};

struct WrittenAgain : ::testing::Test {
  platform::MemoryProcessSystem system;
  platform::MemoryProcess* game = &test::GameWithItsData(system);
  TMainForm form;
  FakeUi ui;
  test::TempDir folder;
  const fs::path& appDir = folder.path();

  WrittenAgain() {
    g_fileGone = false;
    test::ClearPatchStores();
    form.Processes = &system;
    form.ui = &ui;
    fs::create_directories(appDir / "log");
    form.AppDir = appDir.string();
    form.SpBtnLog.SetDown(true);
  }
  ~WrittenAgain() override { test::ClearPatchStores(); }
  // One Apply at hh:mm:ss; its log's lines.
  std::vector<std::string> ApplyAt(int hour, int minute, int second, std::span<const ApplyStep> steps = kSteps) {
    const test::ApplyClockAt clock(hour, minute, second);
    ui.messages.clear();
    AttachToGame(form, true);
    RunApply(form, steps);
    char stamp[8];
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02d", hour, minute, second);
    return test::LogAt(appDir, stamp);
  }
  void Set(const std::string& army, const std::string& castle) {
    form.EdMoraleLimit.SetText(army);
    form.EdCaptureTech.SetText(castle);
  }
};

// Both tabs' edits of the last commit come back into the writer, the window
// stays as the user left it, and the next step gets the value the step
// handed on then. A step that failed at an error is written again the same
// way.
TEST_F(WrittenAgain, FromTheWholeWindowOfItsLastCommitWithTheWindowLeftAsItWas) {
  struct Case {
    const char* what;
    const char* army;
    const char* castle;
    const char* firstLine;
  } cases[] = {
      {"stopped at a bad value", "x", "9", "部队：数值错误而停止，这次的设置未写入"},
      {"failed at an error", "7", "error", "部队：出错，这次的设置未写入"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ClearPatchStores();
    Set("150", "6");
    ApplyAt(9, 0, 0);
    ASSERT_EQ(game->PeekU32(kArmyValue), 150u);
    Set("180", "8");
    ApplyAt(9, 30, 5);
    Set(c.army, c.castle);
    form.LstVwTechC.Select(5);
    const std::vector<std::string> log = ApplyAt(10, 0, 0);
    EXPECT_EQ(game->PeekU32(kArmyValue), 180u);
    EXPECT_EQ(game->PeekU32(kCastleValue), 8u) << "the other tab's edit as the last commit read it";
    EXPECT_EQ(game->PeekU32(kHandedOn), 180u) << "handed on by the run written again";
    EXPECT_EQ(form.EdMoraleLimit.Text(), c.army);
    EXPECT_EQ(form.EdCaptureTech.Text(), c.castle);
    EXPECT_EQ(form.LstVwTechC.Selected, 5);
    EXPECT_EQ(form.EdTechMorale.Tag, 180);
    const auto line = std::find(log.begin(), log.end(), c.firstLine);
    ASSERT_NE(line, log.end());
    ASSERT_LT(line + 2, log.end());
    EXPECT_EQ(line[2], "  已按09:30:05应用修改时的设置重新写入（1次进程写入）");
    EXPECT_EQ(ui.messages.back(), "应用修改未完成：部队未写入游戏，其余各项已写入。部队已按09:30:05应用修改时的设置重新写入。");
  }
}

// The window a step's commit keeps is the one its writer read, also when
// the user changed it while an earlier step let the window's events run.
TEST_F(WrittenAgain, FromTheWindowAsItsWriterReadItAfterTheUserChangedIt) {
  const ApplyStep steps[] = {
      {"TakesTheHandOver", "科技·科技参数", &TakesTheHandOver, nullptr, nullptr, 1},
      {"ReadsTwoTabs", "部队", &ReadsTwoTabs},
  };
  Set("150", "6");
  bool typed = false;
  ui.onProcessMessages = [&] {
    if (typed) return;
    typed = true;
    form.EdCaptureTech.SetText("7");
  };
  ApplyAt(9, 0, 0, steps);
  ASSERT_EQ(game->PeekU32(kCastleValue), 7u);
  ui.onProcessMessages = nullptr;
  Set("x", "8");
  ApplyAt(9, 30, 0, steps);
  EXPECT_EQ(game->PeekU32(kCastleValue), 7u);
  EXPECT_EQ(form.EdCaptureTech.Text(), "8");
}

// The window a step's commit keeps is taken anew only when a control
// changed since the last step's: moving the progress bar and letting the
// window's events run change nothing of it.
TEST_F(WrittenAgain, TheWindowIsTakenAnewOnlyWhenAControlChanged) {
  const ApplyStep steps[] = {
      {"ReadsTwoTabs", "部队", &ReadsTwoTabs, nullptr, nullptr, 1},
      {"TakesTheHandOver", "科技·科技参数", &TakesTheHandOver, nullptr, nullptr, 2},
      {"WritesNothing", "武将", &WritesNothing, nullptr, nullptr, 3},
  };
  Set("150", "6");
  int events = 0;
  ui.onProcessMessages = [&] {
    ++events;
    // After the second step's progress: the user types into an edit.
    if (form.ProgBar.Position() == 2) form.EdCaptureTech.SetText("7");
  };
  ApplyAt(9, 0, 0, steps);
  ASSERT_GE(events, 3) << "the window's events ran after each step";
  ASSERT_EQ(game->PeekU32(kCastleValue), 6u);
  const auto window = [&](const char* step) { return patch::Installed().WindowOf(game->Key(), step)->window.get(); };
  EXPECT_EQ(window("ReadsTwoTabs"), window("TakesTheHandOver")) << "nothing changed but the progress bar";
  EXPECT_NE(window("TakesTheHandOver"), window("WritesNothing")) << "an edit changed";
}

// A step that never went into this game in this run hands on the built-in
// value, also after another game had it handed on otherwise.
TEST_F(WrittenAgain, AStepNotWrittenBeforeHandsOnTheBuiltInValue) {
  Set("200", "6");
  ApplyAt(9, 0, 0);
  ASSERT_EQ(game->PeekU32(kHandedOn), 200u);
  game->Exit();
  game = &test::GameWithItsData(system);
  Set("x", "6");
  const std::vector<std::string> log = ApplyAt(9, 30, 0);
  EXPECT_EQ(game->PeekU32(kHandedOn), 100u);
  EXPECT_EQ(game->PeekU32(kArmyValue), 0u);
  EXPECT_TRUE(test::HasLine(log, "  本程序这次运行中没有向这个游戏写入过该项，该项在其他步骤代码中的钩子与数值为内置值"));
}

// Written again and failing again: nothing of it; its code in the game is
// still that of its last commit, so the next step takes what that commit
// handed on, and the line says so.
TEST_F(WrittenAgain, ARunThatFailsAgainSaysSo) {
  Set("150", "6");
  ApplyAt(9, 0, 0);
  g_fileGone = true;
  Set("180", "6");
  const std::vector<std::string> log = ApplyAt(9, 30, 0);
  EXPECT_EQ(game->PeekU32(kArmyValue), 150u);
  EXPECT_EQ(game->PeekU32(kHandedOn), 150u);
  EXPECT_TRUE(test::HasLine(log, "  按09:00:00应用修改时的设置重新写入时也未能写入（layout file missing），"
                       "游戏中该项自身的代码仍是那次写入的，其后的步骤沿用那次交给它们的数值；"
                       "该项在其他步骤代码中的钩子与数值为内置值"));
  EXPECT_EQ(ui.messages.back(), "应用修改未完成：部队未写入游戏，其余各项已写入。");
}

// A step of which some went in is named as not wholly written; options
// that stay in effect are named, and the Apply does not end as complete.
TEST_F(WrittenAgain, TheEndNamesAPartStepAndTheOptionsThatStayInEffect) {
  const ApplyStep steps[] = {
      {"LeavesOneOut", "特技效果", nullptr, &LeavesOneOut},
      {"CannotGiveBack", "其他规则", &CannotGiveBack},
  };
  const std::vector<std::string> log = ApplyAt(9, 0, 0, steps);
  EXPECT_EQ(game->Peek(0x8e8600, 1), Bytes{1});
  const std::string stay = std::string(kStayInEffectHead) + "暴击图扩展到223张、启用武将任命规则";
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back(), "应用修改未完成：特技效果未完整写入游戏，其余各项已写入。\n" + stay + "。");
  EXPECT_TRUE(test::HasLine(log, "  " + stay));
  EXPECT_FALSE(test::HasLine(log, "应用修改完成！"));
  EXPECT_EQ(log.back(), stay + "。");
}

}  // namespace
}  // namespace kelm
