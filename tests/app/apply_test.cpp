// Apply end to end against the in-memory game: order, log, progress, hold,
// the wait, failing steps, failed writes, the soldier-model check, the log file.
#include "app/apply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>

#include "app/attach.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "form/main_form.h"
#include "packages/effect/effect_writer.h"
#include "packages/kcp/package_writer.h"
#include "patch/installed.h"
#include "patch/site.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "standin/standin_runner.h"
#include "support/apply_log.h"
#include "support/fake_ui.h"
#include "support/forwarding.h"
#include "support/patch_stores.h"
#include "support/program_folder.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using platform::Bytes;
using platform::MemoryProcess;
using platform::MemoryProcessSystem;

const Bytes kHeld(std::begin(kHoldPatchHeld), std::end(kHoldPatchHeld));
const Bytes kReleased(std::begin(kHoldPatchReleased), std::end(kHoldPatchReleased));

// 2026-03-07 09:15:02.045, local time.
std::chrono::system_clock::time_point LocalTime(int month, int day, int hour, int minute, int second,
                                                int ms) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(ms);
}

std::vector<std::string> ReadLog(const fs::path& path) { return test::ReadApplyLog(path); }

// Steps of a test run, recorded as they are called.
std::vector<std::string> g_called;

// Steps as rule writers make them: through a writer context, which commits
// only when the writer ends normally.
void WritesBlockMarker(TMainForm& form) {
  g_called.push_back("writes");
  patch::RunWriter(form, "WritesBlockMarker", [](patch::WriterContext& w) {
    w.Bytes(0x8e8020, {0x00, 0x00, 0x80, 0x3F});
  });
}
// The two that do not commit skip a host write first (the army rules'
// block is not in the game): a note about a write that never happens.
void RaisesAFileError(TMainForm& form) {
  g_called.push_back("raises");
  patch::RunWriter(form, "RaisesAFileError", [](patch::WriterContext& w) {
    w.U8(0x8e8100, 1);
    w.HostBytes(0x91203c, {0x90});
    throw FileError("Cannot open file \"C:\\kelm\\ui-data\\WidthOfGeneralName-Enable.kui\".");
  });
}
void StopsOnABadValue(TMainForm& form) {
  g_called.push_back("stops");
  patch::RunWriter(form, "StopsOnABadValue", [](patch::WriterContext& w) {
    w.U8(0x8e8200, 1);
    w.HostBytes(0x91203c, {0x90});
    w.Value("101", 0, 100, "请正确填写经验上限【0～100】!");
  });
}
void WritesAfter(TMainForm& form) {
  g_called.push_back("after");
  patch::RunWriter(form, "WritesAfter", [](patch::WriterContext& w) { w.U8(0x8e8300, 7); });
}
void WritesIntoRefusedPage(TMainForm& form) {
  patch::RunWriter(form, "WritesIntoRefusedPage", [](patch::WriterContext& w) {
    w.U8(0x8e9000, 1);
    w.U8(0x8ea000, 1);
  });
}
void AddsToTheLog(TMainForm&, ApplyLog& log) { log.emplace_back("写入特技效果成功！"); }
// The window is closed while this step's writer runs.
void ClosesTheWindow(TMainForm& form) {
  g_called.push_back("closes");
  patch::RunWriter(form, "ClosesTheWindow", [&form](patch::WriterContext& w) {
    w.U8(0x8e8400, 1);
    form.Closing = true;
  });
}
void TriesApplyAgain(TMainForm& form) {
  g_called.push_back("again");
  form.BtnApplyClick();
}

// A site of in-place code that a step declares and no block holds.
std::uint32_t g_inPlaceSite = 0;
void WritesIntoAbsentHosts(TMainForm& form) {
  patch::RunWriter(form, "WritesIntoAbsentHosts", [](patch::WriterContext& w) {
    w.HostBytes(0x91203c, {0x0F, 0x85, 0x00, 0x00, 0x00, 0x00});  // in the army rules' block
    w.HostBytes(g_inPlaceSite, {0x90});
  });
}

struct ApplyFixture : ::testing::Test {
  MemoryProcessSystem system;
  MemoryProcess& game = system.Add("DORV8QX.EXE");
  TMainForm form;
  FakeUi ui;
  fs::path appDir = fs::temp_directory_path() / ("kelm-apply-" + std::to_string(::getpid()));
  std::vector<int> progress;  // ProgBar positions seen at each message pump while it shows

  ApplyFixture() {
    // The in-memory games of earlier tests had these ids too.
    test::ClearPatchStores();
    game.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
    SetLoaded(0, 1);
    game.Preset(kHoldPatchAddress, kReleased);
    form.Processes = &system;
    form.ui = &ui;
    fs::create_directories(appDir / "log");
    test::AddShippedLayouts(appDir);
    form.AppDir = appDir.string();
    form.SpBtnLog.SetDown(true);
    ApplyClock() = [] { return LocalTime(3, 7, 9, 15, 2, 45); };
    ui.onProcessMessages = [this] {
      if (form.ProgBar.Visible()) progress.push_back(form.ProgBar.Position());
    };
    g_called.clear();
  }
  ~ApplyFixture() override {
    fs::remove_all(appDir);
    ApplyClock() = [] { return std::chrono::system_clock::now(); };
  }

  void SetLoaded(std::uint32_t first, std::uint32_t second) {
    game.PresetU32(kDataLoadedFirst, first);
    game.PresetU32(kDataLoadedSecond, second);
  }
  fs::path LogFile() const { return appDir / "log" / "ApplyMain0307091502045.log"; }
  std::vector<Bytes> HoldWrites() const {
    std::vector<Bytes> out;
    for (const auto& w : game.WritesOfStep("HoldPatch")) out.push_back(w.bytes);
    return out;
  }
  void ExpectReleasedAndIdle() {
    EXPECT_EQ(game.Peek(kHoldPatchAddress, 6), kReleased);
    EXPECT_TRUE(form.TimerScan.Enabled());
    EXPECT_FALSE(form.Busy);
  }
};

TEST_F(ApplyFixture, AFullRunLogsItsLinesMovesTheBarAndReleasesTheHold) {
  form.BtnApplyClick();
  // Every step with a writer says how it ended; a step without one says nothing.
  std::vector<std::string> expected{"开始应用修改...", "开始写入修改..."};
  for (const ApplyStep& step : ApplySteps()) {
    if (!step.write && !step.writeWithLog) continue;
    // The effect and package steps' lines are their effects' and packages';
    // no effect is loaded and no package has an order here.
    if (step.writeWithLog != &ApplyAutoPackages && step.writeWithLog != &WriteSkillEffects)
      expected.push_back(std::string(step.caption) + "：已提交");
    if (step.logAfter) expected.emplace_back(step.logAfter);
  }
  expected.emplace_back("应用修改完成！");
  // Notes (two blanks first) name host writes skipped while their hosts'
  // writers are not all built yet.
  std::vector<std::string> got;
  for (std::string line : ReadLog(LogFile())) {
    if (line.rfind("  ", 0) == 0) continue;
    if (auto cut = line.find("：已提交（"); cut != std::string::npos) line.resize(cut + std::string("：已提交").size());
    got.push_back(line);
  }
  EXPECT_EQ(got, expected);
  // The skill table moves the bar from 5 to 79 itself.
  std::vector<int> bar{1, 2, 3, 4, 5};
  for (int p = 5; p <= 79; ++p) bar.push_back(p);
  for (int p : {80, 90, 100, 100}) bar.push_back(p);
  EXPECT_EQ(progress, bar);
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  ExpectReleasedAndIdle();
  EXPECT_FALSE(form.ProgBar.Visible());
  EXPECT_EQ(ui.sleeps, (std::vector<int>{200}));  // loaded at once: the wait never pauses
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(form.PnlStatus.Caption().rfind(" 已打开DORV8QX进程", 0), 0u);
}

TEST_F(ApplyFixture, TheWaitEndsOnTheFirstLoadedPassAndWritesNothingAfterAHundred) {
  const struct {
    std::uint32_t first, second;
    bool loaded;
  } cases[] = {{0, 1, true}, {7, 0xFFFFFFFF, true}, {0xFFFFFFFF, 1, false}, {0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "," + std::to_string(c.second));
    SetLoaded(c.first, c.second);
    ui.sleeps.clear();
    ui.messages.clear();
    game.ClearWrites();
    fs::remove_all(LogFile());
    form.BtnApplyClick();
    if (c.loaded) {
      EXPECT_EQ(ui.sleeps, (std::vector<int>{200}));
      EXPECT_EQ(ReadLog(LogFile()).back(), "应用修改完成！");
      continue;
    }
    ASSERT_EQ(ui.sleeps.size(), 100u);
    for (int ms : ui.sleeps) EXPECT_EQ(ms, 600);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{kDataNotLoadedMessage}));
    EXPECT_EQ(game.Writes().size(), 2u);  // the hold and its release, nothing else
    EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
    EXPECT_EQ(ReadLog(LogFile()), (std::vector<std::string>{"开始应用修改...", kDataNotLoadedMessage}));
    ExpectReleasedAndIdle();
  }
}

TEST_F(ApplyFixture, TheWaitEndsWhenTheGameExitsOrTheWindowCloses) {
  SetLoaded(0, 0);
  const ApplyStep steps[] = {{"WritesAfter", "后续", &WritesAfter}};

  // The log button switched off during the wait: the run began with it on
  // and keeps its log, which says that nothing was written.
  ui.onSleep = [&](int) {
    form.SpBtnLog.SetDown(false);
    form.Closing = true;
  };
  RunApply(form, steps);
  EXPECT_TRUE(g_called.empty());
  EXPECT_EQ(ui.sleeps.size(), 1u);
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  ExpectReleasedAndIdle();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ReadLog(LogFile()), (std::vector<std::string>{"开始应用修改...", kClosedDuringWaitLogLine}));

  form.Closing = false;
  form.SpBtnLog.SetDown(true);
  fs::remove_all(LogFile());
  ui.sleeps.clear();
  ui.onSleep = [&](int) { game.Exit(); };
  RunApply(form, steps);
  EXPECT_TRUE(g_called.empty());
  EXPECT_EQ(ui.sleeps.size(), 1u);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kGameExitedMessage}));
  EXPECT_EQ(ReadLog(LogFile()), (std::vector<std::string>{"开始应用修改...", kGameExitedMessage}));
  EXPECT_TRUE(form.TimerScan.Enabled());
  EXPECT_FALSE(form.Busy);
  EXPECT_NE(form.PnlStatus.Color(), kColorAttached);

  // Apply again: the game is gone, and Apply says so.
  ui.messages.clear();
  form.BtnApplyClick();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kGameGoneMessage}));
}

// Asked to end before the game is held (while a question before the hold
// is open), the run does not hold it at all; asked during a step, that
// step ends, no further step goes in and no message holds the closing up.
TEST_F(ApplyFixture, AnEndAskedForMidRunWritesNoMoreAndReleasesTheGame) {
  {
    SCOPED_TRACE("during the questions before the hold");
    GameHoldScope hold(form, [&] { form.Closing = true; });
    EXPECT_FALSE(hold.Ready());
    EXPECT_EQ(hold.EndText(), kClosedBeforeHoldLogLine);
  }
  EXPECT_TRUE(HoldWrites().empty());
  EXPECT_TRUE(form.TimerScan.Enabled());
  EXPECT_FALSE(form.Busy);

  SCOPED_TRACE("during a step");
  form.Closing = false;
  const ApplyStep steps[] = {{"ClosesTheWindow", "关闭", &ClosesTheWindow},
                             {"WritesAfter", "后续", &WritesAfter},
                             {"WritesNothing", "无写入"}};
  RunApply(form, steps);
  EXPECT_EQ(g_called, (std::vector<std::string>{"closes"}));
  EXPECT_EQ(game.Peek(0x8e8400, 1), Bytes{1});  // the step under way went in whole
  EXPECT_EQ(game.Peek(0x8e8300, 1), Bytes{0});
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  ExpectReleasedAndIdle();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ReadLog(LogFile()),
            (std::vector<std::string>{"开始应用修改...", "开始写入修改...", "关闭：已提交（1次进程写入）",
                                      kEndedLogLine,
                                      "应用修改未完成：后续未写入游戏，其余各项已写入。"}));

  // A closing window starts no other run.
  form.Closing = true;
  game.ClearWrites();
  form.BtnApplyClick();
  EXPECT_TRUE(game.Writes().empty());
}

// One look at the system's processes a run: the game the lock is taken for
// is the one attached, and the checks between look at that game alone.
TEST_F(ApplyFixture, ARunListsTheSystemsProcessesOnce) {
  test::ListCountingSystem counting(system);
  form.Processes = &counting;
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  counting.lists = 0;
  form.BtnApplyClick();
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(counting.lists, 1);
}

// The in-memory system, with a hook run after every read that any of its
// handles makes.
class ReadHookSystem final : public test::ForwardingSystem {
 public:
  using ForwardingSystem::ForwardingSystem;
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override { return OpenAs<Handle>(id, *this); }
  std::function<void(std::uint32_t address)> afterRead;
  std::function<void()> beforeAllocate;

 private:
  class Handle final : public test::ForwardingProcess {
   public:
    Handle(std::unique_ptr<platform::Process> inner, ReadHookSystem& system)
        : ForwardingProcess(std::move(inner)), system_(system) {}
    platform::IoResult Read(std::uint32_t a, void* b, std::size_t n) override {
      const platform::IoResult r = ForwardingProcess::Read(a, b, n);
      if (system_.afterRead) system_.afterRead(a);
      return r;
    }
    std::optional<std::uint32_t> Allocate(std::size_t n) override {
      if (system_.beforeAllocate) system_.beforeAllocate();
      return ForwardingProcess::Allocate(n);
    }

   private:
    ReadHookSystem& system_;
  };
};

// The game ends and another starts either while the wait still looks (it
// sees the end) or right after its last look found the data loaded (the
// check after the wait sees it). Neither the rules nor the hold's release
// go into the new game; the window shows it attached afterwards.
TEST_F(ApplyFixture, AGameThatEndsWhileAnotherStartsDuringTheWaitIsNotWrittenInto) {
  for (const bool afterTheLastLook : {false, true}) {
    SCOPED_TRACE(afterTheLastLook ? "right after the wait's last look" : "during the wait");
    MemoryProcessSystem local;
    MemoryProcess& first = local.Add("DORV8QX.EXE");
    first.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
    first.PresetU32(kDataLoadedFirst, 0);
    first.PresetU32(kDataLoadedSecond, 0);
    ReadHookSystem hooked(local);
    TMainForm window;
    FakeUi windowUi;
    window.ui = &windowUi;
    window.Processes = &hooked;
    window.AppDir = appDir.string();

    MemoryProcess* second = nullptr;
    auto replaceTheGame = [&] {
      if (second) return;
      first.Exit();
      second = &local.Add("DORV8QX.EXE");
      second->PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
      second->PresetU32(kDataLoadedFirst, 0);
      second->PresetU32(kDataLoadedSecond, 1);
      second->PresetU32(kExtMemSlot, 0x20000000);  // so its attach allocates nothing
    };
    if (afterTheLastLook) {
      windowUi.onSleep = [&](int) { first.PresetU32(kDataLoadedSecond, 1); };
      hooked.afterRead = [&](std::uint32_t address) {
        if (address == kDataLoadedSecond && first.PeekU32(kDataLoadedSecond) == 1) replaceTheGame();
      };
    } else {
      windowUi.onSleep = [&](int) { replaceTheGame(); };
    }

    const ApplyStep steps[] = {{"WritesAfter", "后续", &WritesAfter}};
    RunApply(window, steps);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(g_called.empty());
    EXPECT_TRUE(second->Writes().empty());
    EXPECT_EQ(first.WritesOfStep("HoldPatch").size(), 1u);  // held; its release found it ended
    // The game it held ended; the one attached afterwards is named.
    EXPECT_EQ(windowUi.messages,
              (std::vector<std::string>{kGameExitedMessage,
                                        kSwitchedGameMessage + std::to_string(second->Id()) + "）。"}));
    ASSERT_TRUE(window.GameProcess);
    EXPECT_EQ(window.GameProcess->Id(), second->Id());
    EXPECT_EQ(window.PnlStatus.Color(), kColorAttached);
    EXPECT_TRUE(window.TimerScan.Enabled());
    EXPECT_FALSE(window.Busy);
  }
}

TEST_F(ApplyFixture, AGameLeftHeldByAnEndedRunIsReleasedOnAttach) {
  game.Preset(kHoldPatchAddress, kHeld);
  EXPECT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(game.Peek(kHoldPatchAddress, 6), kReleased);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kLeftHeldMessage}));
  // Released once: the next scan finds nothing to do.
  EXPECT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(HoldWrites().size(), 1u);
}

TEST_F(ApplyFixture, AGameThisProgramMayNotOpenSaysSo) {
  game.DenyOpen();
  EXPECT_EQ(AttachToGame(form, true), kNoAccess);
  EXPECT_EQ(form.PnlStatus.Caption(), kNoAccessText);
  EXPECT_FALSE(form.BtnApply.Enabled());
}

TEST_F(ApplyFixture, TheWaitShowsItsStatusAndLetsTheWindowRun) {
  SetLoaded(0, 0);
  std::vector<std::string> captions;
  std::vector<std::int64_t> colours;
  int pumps = 0;
  ui.onSleep = [&](int) {
    captions.push_back(form.PnlStatus.Caption());
    colours.push_back(form.PnlStatus.Color());
  };
  ui.onProcessMessages = [&] {
    if (++pumps == 3) SetLoaded(0, 1);  // the game finishes loading during the third pass
  };
  form.BtnApplyClick();
  ASSERT_EQ(captions.size(), 4u);  // three pauses, then the final 200 ms
  EXPECT_EQ(captions[0], kWaitingText);
  EXPECT_EQ(colours[0], 0xFFE599);
  EXPECT_EQ(form.PnlStatus.Color(), 0x50CF86);
}

TEST_F(ApplyFixture, NothingIsWrittenWhenTheGameIsMissingOrAnotherBuild) {
  const struct {
    const char* what;
    std::uint32_t marker;
    bool running;
    bool allocates;
    std::string message;
  } cases[] = {{"another build", 0x0079C135, true, true, "无法应用修改：DORV8QX版本不是QX1.1！"},
               {"not running", kSupportedVersionMarker, false, true, "无法应用修改：没有找到正运行的DORV8QX！"},
               {"no ExtMem block", kSupportedVersionMarker, true, false, kNoBlockMessage}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    fs::remove_all(LogFile());
    form.GameProcess.reset();  // no game open yet, as at the program's start
    MemoryProcessSystem other;
    MemoryProcess& g = other.Add(c.running ? "DORV8QX.EXE" : "NOTEPAD.EXE");
    g.PresetU32(kVersionMarkerAddress, c.marker);
    if (!c.allocates) g.RefuseAllocations();
    form.Processes = &other;
    form.BtnApplyClick();
    EXPECT_TRUE(g.WritesOfStep("HoldPatch").empty());
    EXPECT_TRUE(form.TimerScan.Enabled());
    EXPECT_FALSE(form.Busy);
    EXPECT_EQ(ReadLog(LogFile()), (std::vector<std::string>{"开始应用修改...", c.message}));
    EXPECT_FALSE(form.BtnApply.Enabled());
    EXPECT_EQ(ui.messages, (std::vector<std::string>{c.message}));
  }
}

TEST_F(ApplyFixture, AGameThatChangesDuringTheWaitStillGetsItsHoldReleased) {
  SetLoaded(0, 0);
  ui.onSleep = [&](int) { game.PresetU32(kVersionMarkerAddress, 0x12345678); };
  const ApplyStep steps[] = {{"WritesAfter", "后续", &WritesAfter}};
  RunApply(form, steps);
  EXPECT_TRUE(g_called.empty());
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  ExpectReleasedAndIdle();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ReadLog(LogFile()), (std::vector<std::string>{"开始应用修改...", ui.messages[0]}));
}

// The line under a step that did not go in, in a game this run never wrote it into.
constexpr const char* kNotBefore = "  本程序这次运行中没有向这个游戏写入过该项，该项在其他步骤代码中的钩子与数值为内置值";

TEST_F(ApplyFixture, AFailingOrStoppedStepWritesNothingAndTheLaterStepsRun) {
  const ApplyStep steps[] = {
      {"WritesBlockMarker", "标记", &WritesBlockMarker, nullptr, "写入公共函数与参数成功", 1},
      {"RaisesAFileError", "武将", &RaisesAFileError},
      {"StopsOnABadValue", "部队", &StopsOnABadValue, nullptr, nullptr, 3},
      {"WritesAfter", "后续", &WritesAfter, nullptr, "写入各页配置成功", 5},
      {"AddsToTheLog", "特技效果", nullptr, &AddsToTheLog, nullptr, 90},
  };
  RunApply(form, steps);
  EXPECT_EQ(g_called, (std::vector<std::string>{"writes", "raises", "stops", "after"}));
  // The message names the steps as the window captions them; the log keeps the writers too.
  const std::string end = "应用修改未完成：武将、部队未写入游戏，其余各项已写入。";
  const std::string logEnd =
      "应用修改未完成：武将、部队未写入游戏，其余各项已写入。";
  EXPECT_EQ(ui.messages,
            (std::vector<std::string>{"Cannot open file \"C:\\kelm\\ui-data\\WidthOfGeneralName-Enable.kui\".",
                                      "请正确填写经验上限【0～100】!", end}));
  EXPECT_EQ(game.PeekU32(0x8e8020), 0x3F800000u);
  EXPECT_EQ(game.Peek(0x8e8100, 1), Bytes{0});  // written before the error: not in the game
  EXPECT_EQ(game.Peek(0x8e8200, 1), Bytes{0});  // before the bad value: not in the game
  EXPECT_EQ(game.Peek(0x8e8300, 1), Bytes{7});
  ASSERT_FALSE(game.WritesOfStep("WritesAfter").empty());
  // Each writer by its step's caption; one that did not commit with why it
  // ended, and no note of what it would have written.
  EXPECT_EQ(ReadLog(LogFile()),
            (std::vector<std::string>{"开始应用修改...", "开始写入修改...",
                                      "标记：已提交（1次进程写入）", "写入公共函数与参数成功",
                                      "武将：出错，未写入任何内容",
                                      "  Cannot open file \"C:\\kelm\\ui-data\\WidthOfGeneralName-Enable.kui\".",
                                      kNotBefore,
                                      "部队：数值错误而停止，未写入任何内容", "  请正确填写经验上限【0～100】!",
                                      kNotBefore, "后续：已提交（1次进程写入）", "写入各页配置成功",
                                      "写入特技效果成功！", logEnd}));
  EXPECT_EQ(progress, (std::vector<int>{1, 3, 5, 90, 100}));
  ExpectReleasedAndIdle();
}

TEST_F(ApplyFixture, FailedWritesAreCountedLoggedAndShownOnce) {
  game.SetWritable(0x8e9000, 1, false);
  game.SetWritable(0x8ea000, 1, false);
  const ApplyStep steps[] = {{"WritesIntoRefusedPage", "拒写页", &WritesIntoRefusedPage},
                             {"WritesAfter", "后续", &WritesAfter}};
  RunApply(form, steps);
  // One message: the count with the step whose writes failed, and that
  // step among those that did not reach the game.
  const std::string text = "有2处写入游戏内存失败（拒写页），修改可能不完整！";
  EXPECT_EQ(ui.messages,
            (std::vector<std::string>{text + "\n应用修改未完成：拒写页未写入游戏，其余各项已写入。"}));
  auto log = ReadLog(LogFile());
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], text);
  EXPECT_EQ(log.back(), "应用修改未完成：拒写页未写入游戏，其余各项已写入。");
  EXPECT_NE(std::find(log.begin(), log.end(), "拒写页：已提交（2次进程写入，其中2处失败）"),
            log.end());
  EXPECT_EQ(game.Peek(0x8e8300, 1), Bytes{7});
  ExpectReleasedAndIdle();
}

// Four steps of one write each, but the second's two writes go in two runs.
void WritesGenerals(TMainForm& form) {
  g_called.push_back("generals");
  patch::RunWriter(form, "WritesGenerals", [](patch::WriterContext& w) { w.U8(0x8e8500, 1); });
}
void WritesArmiesInTwoRuns(TMainForm& form) {
  g_called.push_back("armies");
  patch::RunWriter(form, "WritesArmiesInTwoRuns", [](patch::WriterContext& w) {
    w.U8(0x8e8600, 2);
    w.U8(0x8e9600, 2);
  });
}
void WritesTactics(TMainForm& form) {
  g_called.push_back("tactics");
  patch::RunWriter(form, "WritesTactics", [](patch::WriterContext& w) { w.U8(0x8e8700, 3); });
}
void WritesCastles(TMainForm& form) {
  g_called.push_back("castles");
  patch::RunWriter(form, "WritesCastles", [](patch::WriterContext& w) { w.U8(0x8e8800, 4); });
}
// The game's write calls in a run into a game: 1 the hold, 2 the game's
// record of the runs taking in that 武将 is being written, 3 武将, 4 the
// record taking in its commit, 5 部队's mark, 6 and 7 its two runs, 8 its
// record, 9 to 11 战法 and 12 to 14 城池 likewise, 15 the release.
const ApplyStep kFourSteps[] = {{"WritesGenerals", "武将", &WritesGenerals},
                                {"WritesArmiesInTwoRuns", "部队", &WritesArmiesInTwoRuns},
                                {"WritesTactics", "战法", &WritesTactics},
                                {"WritesCastles", "城池", &WritesCastles}};

// The game ends at one write call of a whole run: between two steps, inside
// a commit, or at the release. No later step runs and nothing more is
// written (no release either); the message and the log name exactly the
// steps that reached the game, and the run is not called complete.
TEST_F(ApplyFixture, AGameThatEndsDuringTheStepsIsToldWhichStepsReachedIt) {
  const struct {
    int exitAt;
    int calls;  // write calls made: a commit's later runs are still tried
    std::vector<std::string> called;
    std::string message;
    std::string logged;
    const char* failed;  // the count line, none when no write of a step failed
  } cases[] = {
      // At 武将's mark: its writer does not run.
      {2, 2, {}, "游戏在应用修改期间结束：武将、部队、战法、城池未写入。", "游戏在应用修改期间结束：武将、部队、战法、城池未写入。",
       "有1处写入游戏内存失败（武将），修改可能不完整！"},
      {3, 3, {"generals"}, "游戏在应用修改期间结束：武将、部队、战法、城池未写入。",
       "游戏在应用修改期间结束：武将、部队、战法、城池未写入。", "有1处写入游戏内存失败（武将），修改可能不完整！"},
      // At 武将's record: its commit went in, the record's write fails as 武将's.
      {4, 4, {"generals"}, "游戏在应用修改期间结束：武将已写入游戏，部队、战法、城池未写入。",
       "游戏在应用修改期间结束：武将已写入游戏，部队、战法、城池未写入。", "有1处写入游戏内存失败（武将），修改可能不完整！"},
      {6, 7, {"generals", "armies"}, "游戏在应用修改期间结束：武将已写入游戏，部队、战法、城池未写入。",
       "游戏在应用修改期间结束：武将已写入游戏，部队、战法、城池未写入。", "有2处写入游戏内存失败（部队），修改可能不完整！"},
      {7, 7, {"generals", "armies"}, "游戏在应用修改期间结束：武将已写入游戏，部队未完整写入，战法、城池未写入。",
       "游戏在应用修改期间结束：武将已写入游戏，部队未完整写入，战法、城池未写入。",
       "有1处写入游戏内存失败（部队），修改可能不完整！"},
      {10, 10, {"generals", "armies", "tactics"}, "游戏在应用修改期间结束：武将、部队已写入游戏，战法、城池未写入。",
       "游戏在应用修改期间结束：武将、部队已写入游戏，战法、城池未写入。", "有1处写入游戏内存失败（战法），修改可能不完整！"},
      {15, 15, {"generals", "armies", "tactics", "castles"}, "游戏在应用修改期间结束：武将、部队、战法、城池已写入游戏。",
       "游戏在应用修改期间结束：武将、部队、战法、城池已写入游戏。", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("the game ends at write call " + std::to_string(c.exitAt));
    MemoryProcessSystem local;
    MemoryProcess& g = local.Add("DORV8QX.EXE");
    g.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
    g.PresetU32(kDataLoadedFirst, 0);
    g.PresetU32(kDataLoadedSecond, 1);
    g.PresetU32(kExtMemSlot, 0x20000000);  // so that the attach writes nothing
    g.Preset(kHoldPatchAddress, kReleased);
    form.Processes = &local;
    ui.messages.clear();
    g_called.clear();
    fs::remove_all(LogFile());
    g.ExitAtWrite(c.exitAt);

    RunApply(form, kFourSteps);
    EXPECT_EQ(g_called, c.called);
    EXPECT_EQ(g.WriteCalls(), c.calls) << "nothing written once the game had ended";
    EXPECT_EQ(ui.messages, (std::vector<std::string>{c.message}));
    const std::vector<std::string> log = ReadLog(LogFile());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.logged);
    EXPECT_EQ(std::find(log.begin(), log.end(), "应用修改完成！"), log.end());
    if (c.failed) {
      EXPECT_EQ(log[log.size() - 2], c.failed);
    } else {
      EXPECT_EQ(log[log.size() - 2].find("写入游戏内存失败"), std::string::npos) << log[log.size() - 2];
    }
    EXPECT_FALSE(form.GameHeld);
    EXPECT_EQ(form.PnlStatus.Color(), kColorNotRunning);
    EXPECT_TRUE(form.TimerScan.Enabled());
    EXPECT_FALSE(form.Busy);
  }
}

// The in-memory system with every write call its handles make (a batched
// write's runs each one call, as the in-memory game counts them) kept with
// the name of the step that made it.
class WriteCallSystem final : public test::ForwardingSystem {
 public:
  using ForwardingSystem::ForwardingSystem;
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override { return OpenAs<Handle>(id, *this); }
  std::vector<std::string> calls;  // call n (from 1) at calls[n - 1]

 private:
  class Handle final : public test::StepKeepingProcess {
   public:
    Handle(std::unique_ptr<platform::Process> inner, WriteCallSystem& system)
        : StepKeepingProcess(std::move(inner)), system_(system) {}
    platform::IoResult Write(std::uint32_t a, const void* d, std::size_t n) override {
      system_.calls.push_back(Step());
      return StepKeepingProcess::Write(a, d, n);
    }
    platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override {
      system_.calls.insert(system_.calls.end(), runs.size(), Step());
      return StepKeepingProcess::WriteRuns(runs);
    }

   private:
    WriteCallSystem& system_;
  };
};

// Whole Applies (every step of the table) into a game that ends at one write
// call: the first of each step, one inside it, and the release. Each ends
// with a log that names exactly the steps that reached the game, counts
// exactly the writes that failed, and writes nothing after the step that
// found the game gone.
TEST_F(ApplyFixture, AWholeApplyEndedAtAnyStepNamesExactlyTheStepsThatReachedTheGame) {
  struct Run {
    std::vector<std::string> calls;
    std::vector<std::string> log;
    std::vector<std::string> messages;
  };
  const auto apply = [&](int exitAt) {
    test::ClearPatchStores();
    MemoryProcessSystem local;
    MemoryProcess& g = local.Add("DORV8QX.EXE");
    g.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
    g.PresetU32(kDataLoadedFirst, 0);
    g.PresetU32(kDataLoadedSecond, 1);
    g.Preset(kHoldPatchAddress, kReleased);
    g.ExitAtWrite(exitAt);
    WriteCallSystem traced(local);
    TMainForm window;
    FakeUi windowUi;
    window.ui = &windowUi;
    window.Processes = &traced;
    window.AppDir = appDir.string();
    window.SpBtnLog.SetDown(true);
    fs::remove_all(LogFile());
    window.BtnApplyClick();
    EXPECT_FALSE(window.Busy);
    return Run{traced.calls, ReadLog(LogFile()), windowUi.messages};
  };

  const Run clean = apply(0);
  ASSERT_EQ(clean.log.back(), "应用修改完成！");
  ASSERT_EQ(clean.calls.back(), "HoldPatch");  // the release, last
  const std::span<const ApplyStep> table = ApplySteps();
  const auto indexOf = [&](const std::string& writer) -> int {
    const ApplyStep* step = StepOfWriter(writer);
    return step ? static_cast<int>(step - table.data()) : -1;
  };
  // Each step's first and last write call, from 1.
  std::map<int, std::pair<int, int>> span;
  for (int n = 1; n <= static_cast<int>(clean.calls.size()); ++n) {
    const int step = indexOf(clean.calls[n - 1]);
    if (step < 0) continue;
    auto [it, added] = span.emplace(step, std::make_pair(n, n));
    if (!added) it->second.second = n;
  }
  ASSERT_GE(span.size(), 20u) << "most steps write";
  std::vector<int> positions;
  for (const auto& [step, calls] : span) {
    positions.push_back(calls.first);
    if (calls.second > calls.first) positions.push_back(calls.first + (calls.second - calls.first + 1) / 2);
  }
  positions.push_back(static_cast<int>(clean.calls.size()));

  const auto label = [](const ApplyStep& step) { return std::string(step.caption); };
  for (const int k : positions) {
    const int at = indexOf(clean.calls[k - 1]);  // -1: the release
    SCOPED_TRACE("the game ends at write call " + std::to_string(k) + " of " + std::to_string(clean.calls.size()) +
                 (at >= 0 ? std::string(", in ") + table[at].name : std::string(", the release")));
    std::vector<std::string> reached, partly, missed;
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
      const ApplyStep& step = table[i];
      if (!step.write && !step.writeWithLog) continue;
      if (at < 0 || i < at) {
        reached.push_back(label(step));
      } else if (i == at && k > span[i].first) {
        partly.push_back(label(step));
      } else {
        missed.push_back(label(step));
      }
    }
    const auto join = [](const std::vector<std::string>& names) {
      std::string text;
      for (const std::string& n : names) text += (text.empty() ? "" : "、") + n;
      return text;
    };
    std::vector<std::string> parts;
    if (!reached.empty()) parts.push_back(join(reached) + "已写入游戏");
    if (!partly.empty()) parts.push_back(join(partly) + "未完整写入");
    if (!missed.empty()) parts.push_back(join(missed) + "未写入");
    std::string expected = kEndedDuringApplyHead;
    for (std::size_t i = 0; i < parts.size(); ++i) expected += (i ? "，" : "") + parts[i];
    expected += "。";

    const Run run = apply(k);
    ASSERT_GE(run.log.size(), 2u);
    EXPECT_EQ(run.log.back(), expected);
    EXPECT_EQ(std::find(run.log.begin(), run.log.end(), "应用修改完成！"), run.log.end());
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_TRUE(run.messages[0].starts_with(kEndedDuringApplyHead)) << run.messages[0];
    // After the call the game ended at: the rest of that step's own writes, then nothing.
    ASSERT_GE(static_cast<int>(run.calls.size()), k);
    for (std::size_t n = k; n < run.calls.size(); ++n)
      ASSERT_EQ(indexOf(run.calls[n]), at) << "call " << n + 1 << " by " << run.calls[n];
    if (at >= 0) {
      const int failed = static_cast<int>(run.calls.size()) - k + 1;
      EXPECT_EQ(run.log[run.log.size() - 2], "有" + std::to_string(failed) + "处写入游戏内存失败（" +
                                                 table[at].caption + "），修改可能不完整！");
    } else {
      EXPECT_EQ(run.calls.size(), clean.calls.size()) << "the release is not tried again";
    }
  }
}

// A write that fails while the game runs on: the later steps still run,
// and the one message names the step whose write failed, and how far it
// got, by its caption.
TEST_F(ApplyFixture, AFailedWriteInARunningGameNamesItsStep) {
  game.PresetU32(kExtMemSlot, 0x20000000);
  const struct {
    int failAt;
    std::string message;
    std::string logged;
  } cases[] = {
      // The record's mark of 武将: made whole by the write once more.
      {2, "", "应用修改完成！"},
      {3, "有1处写入游戏内存失败（武将），修改可能不完整！\n应用修改未完成：武将未写入游戏，其余各项已写入。",
       "应用修改未完成：武将未写入游戏，其余各项已写入。"},
      {6, "有1处写入游戏内存失败（部队），修改可能不完整！\n应用修改未完成：部队未完整写入游戏，其余各项已写入。",
       "应用修改未完成：部队未完整写入游戏，其余各项已写入。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("write call " + std::to_string(c.failAt) + " fails");
    ui.messages.clear();
    g_called.clear();
    game.ClearWrites();
    fs::remove_all(LogFile());
    game.FailWrite(c.failAt);
    RunApply(form, kFourSteps);
    EXPECT_EQ(g_called, (std::vector<std::string>{"generals", "armies", "tactics", "castles"}));
    EXPECT_EQ(game.Peek(0x8e8800, 1), Bytes{4});
    EXPECT_EQ(ui.messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    const std::vector<std::string> log = ReadLog(LogFile());
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.back(), c.logged);
    if (!c.message.empty()) {
      EXPECT_EQ(log[log.size() - 2], c.message.substr(0, c.message.find('\n')));
    }
    ExpectReleasedAndIdle();
  }
}

// The release's write fails while the game runs: it is tried once more;
// when that fails too, the user is told that the game may still be paused,
// and the next attach releases it.
TEST_F(ApplyFixture, AFailedReleaseIsTriedAgainAndOtherwiseTold) {
  game.PresetU32(kExtMemSlot, 0x20000000);
  {
    SCOPED_TRACE("the first try fails");
    game.FailWrite(15);  // the record's two writes per step come before
    RunApply(form, kFourSteps);
    EXPECT_EQ(game.WriteCalls(), 16);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ReadLog(LogFile()).back(), "应用修改完成！");
    ExpectReleasedAndIdle();
  }
  SCOPED_TRACE("both tries fail");
  fs::remove_all(LogFile());
  game.ClearWrites();
  ui.onProcessMessages = [&] {
    if (form.ProgBar.Position() == 100) game.SetWritable(kHoldPatchAddress, 6, false);
  };
  RunApply(form, kFourSteps);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kReleaseFailedMessage}));
  const std::vector<std::string> log = ReadLog(LogFile());
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), kReleaseFailedMessage);
  EXPECT_EQ(std::find(log.begin(), log.end(), "应用修改完成！"), log.end());
  EXPECT_EQ(game.Peek(kHoldPatchAddress, 6), kHeld);
  EXPECT_FALSE(form.GameHeld);
  EXPECT_TRUE(form.TimerScan.Enabled());
  EXPECT_FALSE(form.Busy);

  // The next scan puts the game's bytes back and says so.
  ui.onProcessMessages = nullptr;
  game.SetWritable(kHoldPatchAddress, 6, true);
  EXPECT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(game.Peek(kHoldPatchAddress, 6), kReleased);
  EXPECT_EQ(ui.messages.back(), kLeftHeldMessage);
}

// Two copies of the program start an Apply into one game at once: the
// second starts while the first allocates its block (and so cannot have
// one itself). It is told that the other applies, and touches nothing.
TEST_F(ApplyFixture, OfTwoAppliesStartedTogetherTheOneThatWaitsIsTold) {
  ReadHookSystem hooked(system);
  form.Processes = &hooked;
  TMainForm other;
  FakeUi otherUi;
  other.ui = &otherUi;
  other.Processes = &hooked;
  other.AppDir = appDir.string();
  bool started = false;
  hooked.beforeAllocate = [&] {
    if (started) return;
    started = true;
    game.RefuseAllocations(true);  // the first copy is at it
    RunApply(other, kFourSteps);
    game.RefuseAllocations(false);
  };
  const ApplyStep steps[] = {{"WritesAfter", "后续", &WritesAfter}};
  RunApply(form, steps);
  ASSERT_TRUE(started);
  EXPECT_EQ(otherUi.messages, (std::vector<std::string>{kGameInUseMessage}));
  EXPECT_FALSE(other.Busy);
  EXPECT_TRUE(other.TimerScan.Enabled());
  EXPECT_EQ(game.Allocations().size(), 1u);
  EXPECT_EQ(g_called, (std::vector<std::string>{"after"}));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  ExpectReleasedAndIdle();
}

TEST_F(ApplyFixture, ApplyIsRefusedWhileARunIsUnderWay) {
  form.Busy = true;
  form.BtnApplyClick();
  EXPECT_FALSE(form.GameProcess);
  EXPECT_TRUE(game.Writes().empty());

  form.Busy = false;
  const ApplyStep steps[] = {{"TriesApplyAgain", "再次应用", &TriesApplyAgain}};
  RunApply(form, steps);
  EXPECT_EQ(g_called, (std::vector<std::string>{"again"}));
  EXPECT_EQ(HoldWrites().size(), 2u);
  ExpectReleasedAndIdle();
}

TEST_F(ApplyFixture, LoggingOffWritesNoFileAndAMissingLogFolderIsShown) {
  form.SpBtnLog.SetDown(false);
  form.BtnApplyClick();
  EXPECT_TRUE(fs::is_empty(appDir / "log"));

  form.SpBtnLog.SetDown(true);
  fs::remove_all(appDir / "log");
  game.ClearWrites();
  form.BtnApplyClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].find("ApplyMain0307091502045.log"), std::string::npos) << ui.messages[0];
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  ExpectReleasedAndIdle();
}

std::vector<std::uint8_t> g_holdSeen;

void ReadsTheHoldAndPlacesARoutine(TMainForm& form) {
  patch::RunWriter(form, "ReadsTheHoldAndPlacesARoutine", [](patch::WriterContext& w) {
    g_holdSeen.assign(6, 0);
    w.Read(kHoldPatchAddress, g_holdSeen.data(), 6);
    w.Bytes(0x480000, {0xB8, 0x2A, 0x00, 0x00, 0x00, 0xC3});  // mov eax, 42; ret
  });
}

TEST(ApplyInStandIn, HoldsTheRealGameWritesIntoItsCodeAndReleasesIt) {
  test::StandIn game({.dataLoaded = false});
  TMainForm form;
  FakeUi ui;
  ui.onSleep = [&](int) { EXPECT_TRUE(game.LoadData()); };  // while Apply waits for them
  form.ui = &ui;
  form.Processes = &game.Processes();
  const ApplyStep steps[] = {{"ReadsTheHoldAndPlacesARoutine", "暂停检查", &ReadsTheHoldAndPlacesARoutine}};
  RunApply(form, steps);
  EXPECT_EQ(g_holdSeen, kHeld);
  EXPECT_EQ(game.WordAt(kHoldPatchAddress), 0x00C2850Fu);  // 0F 85 C2 00: released
  EXPECT_EQ(game.Call(0x480000), 42u);
  EXPECT_LT(ui.sleeps.size(), 100u);  // the wait ended when the game had loaded
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(form.TimerScan.Enabled());
}

// The stand-in that the step below ends.
test::StandIn* g_standIn = nullptr;
void WritesARoutine(TMainForm& form) {
  g_called.push_back("routine");
  patch::RunWriter(form, "WritesARoutine", [](patch::WriterContext& w) {
    w.Bytes(0x480000, {0xB8, 0x2A, 0x00, 0x00, 0x00, 0xC3});
  });
}
void EndsTheGameThenWrites(TMainForm& form) {
  g_called.push_back("ends");
  g_standIn->End();
  patch::RunWriter(form, "EndsTheGameThenWrites", [](patch::WriterContext& w) { w.U8(0x480100, 1); });
}
void WritesLater(TMainForm& form) {
  g_called.push_back("later");
  patch::RunWriter(form, "WritesLater", [](patch::WriterContext& w) { w.U8(0x480200, 1); });
}

// The real game killed between two steps, through the system's process
// layer: the run stops there and says which steps reached the game.
TEST(ApplyInStandIn, AGameKilledBetweenTwoStepsIsToldWhichStepsReachedIt) {
  test::StandIn game;
  g_standIn = &game;
  g_called.clear();
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.Processes = &game.Processes();
  const ApplyStep steps[] = {{"WritesARoutine", "公共函数", &WritesARoutine},
                             {"EndsTheGameThenWrites", "部队", &EndsTheGameThenWrites},
                             {"WritesLater", "战法", &WritesLater}};
  RunApply(form, steps);
  g_standIn = nullptr;
  EXPECT_FALSE(game.Running());
  EXPECT_EQ(g_called, (std::vector<std::string>{"routine", "ends"}));
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"游戏在应用修改期间结束：公共函数已写入游戏，部队、战法未写入。"}));
  EXPECT_EQ(form.PnlStatus.Color(), kColorNotRunning);
  EXPECT_FALSE(form.GameHeld);
  EXPECT_TRUE(form.TimerScan.Enabled());
}

// The log names the step whose code a skipped write needed, as the user
// knows it, and its writer.
TEST_F(ApplyFixture, ASkippedHostWriteNamesTheStepWhoseCodeIsMissing) {
  const ApplyStep* owner = nullptr;
  for (const ApplyStep& step : ApplySteps()) {
    if (!step.sites) continue;
    for (const patch::Patch& p : step.sites().patches)
      if (!patch::BlockHolding(p.address, 1)) {
        g_inPlaceSite = p.address;
        owner = &step;
        break;
      }
    if (owner) break;
  }
  ASSERT_NE(owner, nullptr);
  const ApplyStep steps[] = {{"WritesIntoAbsentHosts", "测试", &WritesIntoAbsentHosts}};
  RunApply(form, steps);
  const std::vector<std::string> log = ReadLog(LogFile());
  auto logged = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
  const patch::Block* army = patch::BlockHolding(0x91203c, 6);
  ASSERT_NE(army, nullptr);
  EXPECT_TRUE(logged("  跳过写入0x0091203C：部队（WriteArmyRules）的代码未写入游戏（代码块" + std::string(army->name) + "）"));
  char site[16];
  std::snprintf(site, sizeof site, "0x%08X", g_inPlaceSite);
  EXPECT_TRUE(logged("  跳过写入" + std::string(site) + "：" + owner->caption + "（" + owner->name + "）的代码未写入游戏"))
      << owner->name;
}

// Apply is for the game it was enabled for: when that one ended, another
// that runs beside it gets nothing.
TEST_F(ApplyFixture, AnApplyAfterTheAttachedGameEndedWritesIntoNoOtherGame) {
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  MemoryProcess& other = system.Add("DORV8QX.EXE");
  other.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
  game.Exit();
  const ApplyStep steps[] = {{"WritesAfter", "后续", &WritesAfter}};
  RunApply(form, steps);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kGameGoneMessage, kSwitchedGameMessage +
                                                                         std::to_string(other.Id()) + "）。"}));
  EXPECT_TRUE(g_called.empty());
  EXPECT_TRUE(other.WritesOfStep("HoldPatch").empty());
  EXPECT_TRUE(form.TimerScan.Enabled());
  EXPECT_FALSE(form.Busy);
}

// Two main windows over one game: while one applies, the other may neither
// apply nor take the hold for one left behind.
TEST_F(ApplyFixture, AnotherWindowOverTheGameWaitsForThisOnesApply) {
  TMainForm other;
  FakeUi otherUi;
  other.ui = &otherUi;
  other.Processes = &system;
  SetLoaded(0, 0);
  int pauses = 0;
  ui.onSleep = [&](int) {
    if (++pauses == 1) {
      EXPECT_EQ(AttachToGame(other, true), kAttached);
      EXPECT_EQ(game.Peek(kHoldPatchAddress, 6), kHeld) << "the hold stays";
      RunApply(other, ApplySteps());
      SetLoaded(0, 1);
    }
  };
  const ApplyStep steps[] = {{"WritesAfter", "后续", &WritesAfter}};
  RunApply(form, steps);
  EXPECT_EQ(otherUi.messages, (std::vector<std::string>{kGameInUseMessage}));
  EXPECT_EQ(g_called, (std::vector<std::string>{"after"}));
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  ExpectReleasedAndIdle();

  // Once the holder is done a hold left behind is the other's to release.
  game.Preset(kHoldPatchAddress, kHeld);
  EXPECT_EQ(AttachToGame(other, true), kAttached);
  EXPECT_EQ(game.Peek(kHoldPatchAddress, 6), kReleased);
  EXPECT_EQ(otherUi.messages.back(), kLeftHeldMessage);
}

// Two programs, each with the system's own process layer, over one running
// game: the second's scans during the first's Apply leave its hold alone.
TEST(ApplyInStandIn, ASecondProgramNeverReleasesTheFirstsHoldDuringItsApply) {
  test::StandIn game({.dataLoaded = false});
  TMainForm first, second;
  FakeUi firstUi, secondUi;
  first.ui = &firstUi;
  second.ui = &secondUi;
  first.Processes = &game.Processes();
  test::OnlyProcesses secondSystem({game.Id()});  // a process layer of its own
  second.Processes = &secondSystem;
  std::vector<std::uint32_t> holdSeen;
  firstUi.onSleep = [&](int) {
    AttachToGame(second, true);  // its scan
    holdSeen.push_back(game.WordAt(kHoldPatchAddress));
    if (holdSeen.size() == 2) {
      EXPECT_TRUE(game.LoadData());  // after two scans during the wait
    }
  };
  const ApplyStep steps[] = {{"ReadsTheHoldAndPlacesARoutine", "暂停检查", &ReadsTheHoldAndPlacesARoutine}};
  RunApply(first, steps);
  ASSERT_GE(holdSeen.size(), 2u);
  for (std::uint32_t word : holdSeen) EXPECT_EQ(word, 0x021046C6u) << "C6 46 10 02: still held";
  EXPECT_TRUE(secondUi.messages.empty()) << secondUi.messages.front();
  EXPECT_EQ(game.WordAt(kHoldPatchAddress), 0x00C2850Fu) << "released by its holder";
  EXPECT_EQ(g_holdSeen, kHeld);
}

TEST(ApplyLogName, IsMonthDayHourMinuteSecondAndMilliseconds) {
  EXPECT_EQ(ApplyLogFileName(LocalTime(3, 7, 9, 15, 2, 45)), "\\log\\ApplyMain0307091502045.log");
  EXPECT_EQ(ApplyLogFileName(LocalTime(12, 31, 23, 59, 59, 999)), "\\log\\ApplyMain1231235959999.log");
  // Two runs within one second differ in the milliseconds.
  EXPECT_NE(ApplyLogFileName(LocalTime(1, 1, 0, 0, 0, 1)), ApplyLogFileName(LocalTime(1, 1, 0, 0, 0, 2)));
}

TEST(SoldierModelCheck, WarnsOnceWhenASpecialSoldierUsesAModelNotLoaded) {
  struct Case {
    const char* what;
    int unloaded;                     // model entry with both words 0, -1 for none
    std::vector<std::uint8_t> models;  // the 24 special soldiers' model numbers
    bool warns;
    int firstWordOnly = -1;           // model entry loaded through its word at offset 0
  };
  std::vector<std::uint8_t> extended(24, 3);
  extended[5] = 16;
  extended[20] = 40;
  const Case cases[] = {
      {"all loaded", -1, extended, false},
      {"one not loaded, no extended model in use", 2, std::vector<std::uint8_t>(24, 15), false},
      {"one not loaded, several extended models", 0, extended, true},
      {"the last not loaded", 5, extended, true},
      {"an entry with only its first word set is loaded", -1, extended, false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryProcessSystem system;
    MemoryProcess& game = system.Add("DORV8QX.EXE");
    for (std::uint32_t i = 0; i < 6; ++i) {
      if (static_cast<int>(i) == c.unloaded) continue;
      game.PresetU32(static_cast<int>(i) == c.firstWordOnly ? 0x8A4630 + i * 44 : 0x8A4654 + i * 44, 1);
    }
    for (std::uint32_t j = 0; j < 24; ++j) game.Preset(0x997C0F + j * 40, {c.models[j]});
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    form.GameProcess = game.Open();
    SpecialSoldierModelCheck(form);
    EXPECT_EQ(ui.messages.size(), c.warns ? 1u : 0u);
    if (c.warns) {
      EXPECT_EQ(ui.messages[0], kSoldierModelWarning);
    }
  }
}

}  // namespace
}  // namespace kelm
