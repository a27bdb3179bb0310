#include "app/toolbar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/apply.h"
#include "app/attach.h"
#include "app/wiring.h"
#include "common/paths.h"
#include "common/settings_file.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "platform/memory/memory_process.h"
#include "standin/standin_runner.h"
#include "support/fake_ui.h"
#include "support/program_folder.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

// Ticks one generals-tab switch, so a test can tell that the file was read.
constexpr const char* kToolbarConfig =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config><SZShowCard enable=\"true\"/></Config>\r\n";

// Records what would be opened or started instead of doing it.
class FakeShell : public platform::Shell {
 public:
  std::vector<std::string> opened;
  std::vector<std::pair<std::string, std::string>> started;  // program, folder
  std::function<bool(const std::string&)> startResult = [](const std::string&) { return true; };
  bool openResult = true;  // false: the desktop has no program for it
  bool Open(const std::string& target) override {
    opened.push_back(target);
    return openResult;
  }
  bool Start(const std::string& program, const std::string& workingDir) override {
    started.emplace_back(program, workingDir);
    return startResult(program);
  }
};

class ToolbarTest : public ::testing::Test {
 protected:
  ToolbarTest() {
    form_.ui = &ui_;
    form_.Shell = &shell_;
    form_.AppDir = appDir_;
    form_.CurrentConfigFile = "before.kelm";
    form_.UpdateCaption();
  }

  std::string File(const std::string& name) const { return dir_.file(name); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
  }
  std::string Setting(int line) const { return SettingsFile(appDir_).Line(line); }
  void ExpectUnchangedBookkeeping() {
    EXPECT_EQ(form_.CurrentConfigFile, "before.kelm");
    EXPECT_EQ(form_.Caption(), "Dorv8 KELM v2.08e - [before.kelm]");
    EXPECT_EQ(Setting(1), "");
  }

  test::TempDir dir_;
  const std::string appDir_ = dir_.str();
  TMainForm form_;
  FakeUi ui_;
  FakeShell shell_;
};

TEST_F(ToolbarTest, LoadCancelledDoesNothing) {
  form_.SpBtnLoadClick();
  ASSERT_EQ(ui_.openDialogs.size(), 1u);
  const FileDialogSpec& spec = ui_.openDialogs[0];
  EXPECT_EQ(spec.initialDir, NativePath(appDir_));
  EXPECT_EQ(spec.fileName, "before.kelm");
  EXPECT_EQ(spec.filterIndex, 1);
  EXPECT_EQ(spec.filter, form_.OpenDlg.filter);
  EXPECT_TRUE(ui_.shownForms.empty());
  ExpectUnchangedBookkeeping();
}

TEST_F(ToolbarTest, LoadedConfigurationIsNamedAndRemembered) {
  Write("rules.KELM", kToolbarConfig);
  form_.UiScale = 1.5f;
  form_.SealMode = true;
  form_.PnlSeal.SetHeight(855);
  form_.PnlSeal.SetEnabled(true);
  form_.SpBtnSave.SetEnabled(false);  // a Seal entry without save-as
  form_.Left = 10;
  form_.Top = 20;
  ui_.openAnswers.push_back(File("rules.KELM"));
  form_.SpBtnLoadClick();

  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(form_.CkBxSZShowCard.Checked());
  EXPECT_EQ(form_.CurrentConfigFile, File("rules.KELM"));
  EXPECT_EQ(form_.Caption(), "Dorv8 KELM v2.08e - [" + File("rules.KELM") + "]");
  EXPECT_EQ(Setting(1), File("rules.KELM"));
  EXPECT_TRUE(form_.SpBtnSave.Enabled());
  EXPECT_FALSE(form_.SealMode);
  EXPECT_EQ(form_.PnlSeal.Height(), 0);
  EXPECT_FALSE(form_.PnlSeal.Enabled());
  EXPECT_EQ(form_.ClientHeight, 900);
  // The waiting window stood centred over the main window as it was shown.
  EXPECT_EQ(ui_.shownForms, (std::vector<std::string>{"WaitingForm"}));
  EXPECT_EQ(ui_.closedForms, (std::vector<std::string>{"WaitingForm"}));
  EXPECT_EQ(form_.WaitingForm.Left, 10 + (850 - 160) / 2);
  EXPECT_EQ(form_.WaitingForm.Top, 20 + (600 - 160) / 2);
  EXPECT_FALSE(form_.Busy);
}

TEST_F(ToolbarTest, FailedLoadKeepsTheNameOfTheLoadedFile) {
  struct Case { const char* name; const char* content; std::vector<std::string> messages; bool seal; };
  const Case cases[] = {
      {"damaged.kelm", "<Config>", {"错误的配置格式或内容！"}, false},
      {"missing.kelm", nullptr, {"错误的配置格式或内容！"}, false},
      {"bundle.seal", "xx", {"错误的Seal包格式或内容！"}, true},
      {"notes.txt", "text", {}, false},  // any other extension: nothing is loaded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form_.SealMode = !c.seal;
    form_.PnlSeal.SetHeight(123);
    form_.SpBtnSave.SetEnabled(false);
    ui_.messages.clear();
    if (c.content) Write(c.name, c.content);
    ui_.openAnswers.push_back(File(c.name));
    form_.SpBtnLoadClick();
    EXPECT_EQ(ui_.messages, c.messages);
    ExpectUnchangedBookkeeping();
    EXPECT_FALSE(form_.SpBtnSave.Enabled());
    // A bundle that does not read changes nothing, nor does another file.
    if (std::string(c.name) == "notes.txt" || c.seal) {
      EXPECT_EQ(form_.SealMode, !c.seal);
    } else {
      EXPECT_EQ(form_.SealMode, c.seal);
    }
    // A Seal bundle that cannot be read leaves the Seal panel as it was.
    if (c.seal) {
      EXPECT_EQ(form_.PnlSeal.Height(), 123);
    }
  }
}

TEST_F(ToolbarTest, SaveProposesAKelmNameForASealBundle) {
  form_.CurrentConfigFile = File("pack.v2.Seal");
  form_.SpBtnSaveClick();
  ASSERT_EQ(ui_.saveDialogs.size(), 1u);
  EXPECT_EQ(ui_.saveDialogs[0].fileName, File("pack.v2.kelm"));
  EXPECT_EQ(ui_.saveDialogs[0].initialDir, NativePath(appDir_));
  EXPECT_TRUE(ui_.saveDialogs[0].confirmOverwrite);
  EXPECT_EQ(form_.CurrentConfigFile, File("pack.v2.Seal"));  // cancelled
}

TEST_F(ToolbarTest, SavedConfigurationIsNamedAndRemembered) {
  ui_.saveAnswers.push_back(File("mine.kelm"));
  form_.SpBtnSaveClick();
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(fs::exists(File("mine.kelm")));
  EXPECT_EQ(form_.CurrentConfigFile, File("mine.kelm"));
  EXPECT_EQ(form_.Caption(), "Dorv8 KELM v2.08e - [" + File("mine.kelm") + "]");
  EXPECT_EQ(Setting(1), File("mine.kelm"));
  EXPECT_EQ(ui_.closedForms, (std::vector<std::string>{"WaitingForm"}));
}

TEST_F(ToolbarTest, FailedSaveNamesNothing) {
  ui_.saveAnswers.push_back(File("no-such-folder/mine.kelm"));
  form_.SpBtnSaveClick();
  EXPECT_EQ(ui_.messages, (std::vector<std::string>{"错误的配置格式或内容！"}));
  ExpectUnchangedBookkeeping();
  EXPECT_EQ(ui_.closedForms, (std::vector<std::string>{"WaitingForm"}));
}

TEST_F(ToolbarTest, DefaultConfiguration) {
  const std::string question = "当前未保存的配置将丢失，确定要恢复默认配置么？";
  // Cancel: nothing changes.
  form_.SealMode = true;
  form_.SpBtnDefaultClick();
  EXPECT_EQ(ui_.questions, (std::vector<std::string>{question}));
  EXPECT_TRUE(form_.SealMode);
  EXPECT_TRUE(ui_.shownForms.empty());

  // No default file: the message, and nothing is named.
  ui_.answers.push_back(true);
  form_.SpBtnDefaultClick();
  EXPECT_EQ(ui_.messages, (std::vector<std::string>{"加载默认配置时出错！"}));
  ExpectUnchangedBookkeeping();
  EXPECT_FALSE(form_.SealMode);

  Write("default.kelm", kToolbarConfig);
  form_.SpBtnSave.SetEnabled(false);
  form_.SealMode = true;
  ui_.answers.push_back(true);
  form_.SpBtnDefaultClick();
  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_TRUE(form_.CkBxSZShowCard.Checked());
  EXPECT_EQ(form_.CurrentConfigFile, JoinAppPath(appDir_, "\\default.kelm"));
  EXPECT_TRUE(form_.SpBtnSave.Enabled());
  EXPECT_FALSE(form_.SealMode);
  EXPECT_EQ(Setting(1), "");  // the default is not remembered as the last file
}

TEST_F(ToolbarTest, EditionAndLogButtonsRememberTheChoice) {
  SettingsFile(appDir_).Save({"game", "last", "", "", "", "", "", "", "ninth"});
  form_.SpBtnTChnClick();
  EXPECT_EQ(Setting(2), "TCHN");
  form_.SpBtnSChnClick();
  EXPECT_EQ(Setting(2), "SCHN");
  form_.SpBtnLog.SetDown(true);
  form_.SpBtnLogClick();
  EXPECT_EQ(Setting(6), "LOGO");
  form_.SpBtnLog.SetDown(false);
  form_.SpBtnLogClick();
  EXPECT_EQ(Setting(6), "LOGC");
  EXPECT_EQ(Setting(0), "game");
  EXPECT_EQ(Setting(8), "ninth");
}

TEST_F(ToolbarTest, HelpOpensFromTheProgramFolderOrSaysWhyNot) {
  const std::string help = JoinAppPath(appDir_, "\\KELM2.0 FAQ.pdf");
  form_.SpBtnFAQClick();
  EXPECT_TRUE(shell_.opened.empty()) << "nothing to open";
  EXPECT_EQ(ui_.messages, (std::vector<std::string>{kHelpMissingMessage + help}));

  Write("KELM2.0 FAQ.pdf", "%PDF-1.4\n");
  ui_.messages.clear();
  fs::path old = fs::current_path();
  fs::current_path(fs::temp_directory_path());  // where a file dialog may have left it
  form_.SpBtnFAQClick();
  fs::current_path(old);
  EXPECT_EQ(shell_.opened, (std::vector<std::string>{help}));
  EXPECT_TRUE(ui_.messages.empty());

  shell_.openResult = false;
  form_.SpBtnFAQClick();
  EXPECT_EQ(ui_.messages, (std::vector<std::string>{kHelpNoViewerMessage + help}));

  // The About box's two links, as the window wires them.
  WireMainForm(form_);
  shell_.opened.clear();
  ui_.messages.clear();
  shell_.openResult = true;
  form_.AboutForm.Label8Click();
  form_.AboutForm.Label14Click();
  EXPECT_EQ(shell_.opened, (std::vector<std::string>{help, NativePath(appDir_)}));
  EXPECT_TRUE(ui_.messages.empty());
  shell_.openResult = false;
  form_.AboutForm.Label14Click();
  EXPECT_EQ(ui_.messages, (std::vector<std::string>{kFolderNoViewerMessage + NativePath(appDir_)}));

  form_.SpBtnAboutClick();
  EXPECT_EQ(ui_.modalForms, (std::vector<std::string>{"AboutForm"}));
}

// A folder named as the help document is no help: the button and the About
// box's link say it is missing and hand nothing to the desktop.
TEST_F(ToolbarTest, AFolderNamedAsTheHelpDocumentCountsAsMissing) {
  const std::string help = JoinAppPath(appDir_, "\\KELM2.0 FAQ.pdf");
  fs::create_directory(help);
  WireMainForm(form_);
  const std::pair<const char*, std::function<void()>> clicks[] = {
      {"help button", [this] { form_.SpBtnFAQClick(); }},
      {"About box link", [this] { form_.AboutForm.Label8Click(); }},
  };
  for (const auto& [what, click] : clicks) {
    SCOPED_TRACE(what);
    ui_.messages.clear();
    click();
    EXPECT_TRUE(shell_.opened.empty());
    EXPECT_EQ(ui_.messages, (std::vector<std::string>{kHelpMissingMessage + help}));
  }
}

TEST_F(ToolbarTest, EveryButtonIsRefusedWhileBusy) {
  using Handler = void (TMainForm::*)();
  const std::pair<const char*, Handler> handlers[] = {
      {"load", &TMainForm::SpBtnLoadClick},       {"save", &TMainForm::SpBtnSaveClick},
      {"default", &TMainForm::SpBtnDefaultClick}, {"schn", &TMainForm::SpBtnSChnClick},
      {"tchn", &TMainForm::SpBtnTChnClick},       {"log", &TMainForm::SpBtnLogClick},
      {"faq", &TMainForm::SpBtnFAQClick},         {"about", &TMainForm::SpBtnAboutClick},
      {"game", &TMainForm::SpBtnGameClick},
  };
  ui_.answers.push_back(true);
  ui_.openAnswers.push_back(File("a.kelm"));
  ui_.saveAnswers.push_back(File("b.kelm"));
  form_.Busy = true;
  for (const auto& [name, handler] : handlers) {
    SCOPED_TRACE(name);
    (form_.*handler)();
    EXPECT_TRUE(ui_.openDialogs.empty() && ui_.saveDialogs.empty() && ui_.questions.empty());
    EXPECT_TRUE(ui_.modalForms.empty() && shell_.opened.empty() && shell_.started.empty());
    EXPECT_EQ(form_.PnlStatus.Color(), 0xF0FBFF);  // not even an attach
    EXPECT_FALSE(SettingsFile(appDir_).TryLoad());
    EXPECT_TRUE(form_.Busy);
  }
}

// A game process of the in-memory system: `marker` is its build; its data
// count as loaded so that Apply's wait ends at once.
platform::MemoryProcess& AddRunningGame(platform::MemoryProcessSystem& system,
                                 std::uint32_t marker = kSupportedVersionMarker) {
  platform::MemoryProcess& game = system.Add("DORV8QX.EXE");
  game.PresetU32(kVersionMarkerAddress, marker);
  game.PresetU32(kDataLoadedFirst, 0);
  game.PresetU32(kDataLoadedSecond, 1);
  return game;
}

class GameButtonTest : public ToolbarTest {
 protected:
  GameButtonTest() { form_.Processes = &system_; }

  // The started game shows up after `polls` looks at the process list.
  void GameAppearsAfter(int polls, std::uint32_t marker = kSupportedVersionMarker) {
    shell_.startResult = [this, polls, marker](const std::string&) {
      remaining_ = polls;
      marker_ = marker;
      return true;
    };
    ui_.onSleep = [this](int) {
      if (remaining_ > 0 && --remaining_ == 0) game_ = &AddRunningGame(system_, marker_);
    };
  }

  platform::MemoryProcessSystem system_;
  platform::MemoryProcess* game_ = nullptr;
  int remaining_ = -1;
  std::uint32_t marker_ = kSupportedVersionMarker;
};

TEST_F(GameButtonTest, RunningGameIsOnlyReported) {
  struct Case { const char* name; std::uint32_t marker; std::int64_t color; bool allocated; };
  const Case cases[] = {
      {"supported build", kSupportedVersionMarker, kColorAttached, true},
      {"another build", 0x12345678, kColorOtherBuild, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::MemoryProcessSystem system;
    platform::MemoryProcess& game = AddRunningGame(system, c.marker);
    form_.Processes = &system;
    ui_.messages.clear();
    form_.SpBtnGameClick();
    EXPECT_EQ(ui_.messages, (std::vector<std::string>{"DORV8QX.exe已打开！"}));
    EXPECT_TRUE(shell_.started.empty());
    EXPECT_EQ(form_.PnlStatus.Color(), c.color);
    // Another build gets nothing at all; the supported one only its ExtMem.
    EXPECT_EQ(game.Allocations().size(), c.allocated ? 1u : 0u);
    EXPECT_EQ(game.Writes().size(), c.allocated ? 1u : 0u);
    EXPECT_FALSE(form_.Busy);
  }
}

TEST_F(GameButtonTest, NoGamePathChosen) {
  form_.SpBtnGameClick();
  EXPECT_EQ(ui_.openDialogs.size(), 1u);
  EXPECT_EQ(ui_.openDialogs[0].filter, "DORV8QX执行文件(dorv8qx.exe)|dorv8qx.exe");
  EXPECT_EQ(ui_.messages, (std::vector<std::string>{"没有找到DORV8QX.exe的路径！"}));
  EXPECT_TRUE(shell_.started.empty());
}

TEST_F(GameButtonTest, StartsTheGameFromItsFolderThenPatchesAndApplies) {
  test::AddShippedLayouts(dir_.path());
  // Settings line 0 names another program: the chosen game replaces it first.
  SettingsFile(appDir_).Save({"C:\\tools\\editor.exe", "last.kelm"});
  const std::string exe = File("game/DORV8QX.exe");
  ui_.openAnswers.push_back(exe);
  std::string lineZeroAtStart;
  shell_.startResult = [&](const std::string&) {
    lineZeroAtStart = Setting(0);
    remaining_ = 3;
    return true;
  };
  ui_.onSleep = [this](int) {
    if (remaining_ > 0 && --remaining_ == 0) game_ = &AddRunningGame(system_);
  };
  form_.SpBtnGameClick();

  ASSERT_EQ(shell_.started.size(), 1u);
  EXPECT_EQ(shell_.started[0], (std::pair<std::string, std::string>{exe, File("game/")}));
  EXPECT_EQ(lineZeroAtStart, exe);
  EXPECT_EQ(Setting(1), "last.kelm");
  ASSERT_NE(game_, nullptr);
  // The two base patches at once, then Apply (its hold first) after a second.
  std::vector<std::string> steps;
  for (const auto& w : game_->Writes())
    if (steps.empty() || steps.back() != w.step) steps.push_back(w.step);
  auto hold = std::find(steps.begin(), steps.end(), "HoldPatch");
  ASSERT_NE(hold, steps.end());
  EXPECT_EQ(std::vector<std::string>(steps.begin(), hold),
            (std::vector<std::string>{"", "WriteCommonFunctions", "WriteComboSkillBaseCode"}));
  ASSERT_FALSE(ui_.sleeps.empty());
  auto pause = std::find(ui_.sleeps.begin(), ui_.sleeps.end(), 1000);
  EXPECT_NE(pause, ui_.sleeps.end());
  for (const auto& m : ui_.messages) ADD_FAILURE() << m;
  EXPECT_FALSE(form_.Busy);
}

TEST_F(GameButtonTest, FailingBasePatchIsShownAndApplyStillRuns) {
  // No UI-data files in the program folder: the combined-skill base code fails.
  SettingsFile(appDir_).Save({File("DORV8QX.EXE")});
  GameAppearsAfter(1);
  form_.SpBtnGameClick();
  ASSERT_NE(game_, nullptr);
  ASSERT_FALSE(ui_.messages.empty());
  EXPECT_NE(ui_.messages[0].find("WidthOfSkillName-Enable.kui"), std::string::npos);
  EXPECT_FALSE(game_->WritesOfStep("WriteCommonFunctions").empty());
  EXPECT_FALSE(game_->WritesOfStep("HoldPatch").empty());
  EXPECT_FALSE(form_.Busy);
}

TEST_F(GameButtonTest, GameThatNeverAppearsGetsNothing) {
  SettingsFile(appDir_).Save({File("DORV8QX.EXE")});
  GameAppearsAfter(0);
  form_.SpBtnGameClick();
  EXPECT_EQ(shell_.started.size(), 1u);
  // Bounded: a minute of waiting, with the window's events let through.
  EXPECT_EQ(ui_.sleptMs, kLaunchWaitMs);
  EXPECT_GE(ui_.processMessagesCalls, kLaunchWaitMs / kLaunchPollMs);
  EXPECT_EQ(form_.PnlStatus.Color(), kColorNotRunning);
  EXPECT_FALSE(form_.Busy);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(GameButtonTest, AnotherBuildStartedGetsNothing) {
  SettingsFile(appDir_).Save({File("DORV8QX.EXE")});
  GameAppearsAfter(4, 0x11111111);
  form_.SpBtnGameClick();
  ASSERT_NE(game_, nullptr);
  EXPECT_TRUE(game_->Writes().empty());
  EXPECT_TRUE(game_->Allocations().empty());
  EXPECT_EQ(form_.PnlStatus.Color(), kColorOtherBuild);
  EXPECT_LT(ui_.sleptMs, kLaunchWaitMs);  // no need to wait the minute out
}

// A game that has just started has not written its build word yet: the
// wait goes on until it has, then patches and applies. The game writes it
// once the wait is shown.
TEST_F(GameButtonTest, AGameWithoutItsBuildWordYetIsWaitedForThenApplied) {
  test::AddShippedLayouts(dir_.path());
  SettingsFile(appDir_).Save({File("DORV8QX.EXE")});
  std::unique_ptr<test::StandIn> game;
  bool waitingShown = false;
  shell_.startResult = [&](const std::string&) {
    game = std::make_unique<test::StandIn>(test::StandInOptions{.markerWritten = false});
    form_.Processes = &game->Processes();
    return true;
  };
  ui_.onSleep = [&](int) {
    if (waitingShown || form_.PnlStatus.Caption() != kLaunchWaitText) return;
    waitingShown = true;
    EXPECT_TRUE(game->WriteMarker());
  };
  form_.SpBtnGameClick();
  ASSERT_TRUE(game);
  EXPECT_TRUE(waitingShown);
  EXPECT_EQ(form_.PnlStatus.Color(), kColorAttached);
  EXPECT_NE(game->WordAt(kExtMemSlot), 0u);
  EXPECT_EQ(game->WordAt(kHoldPatchAddress), 0x00C2850Fu);  // 0F 85 C2 00: held, then released
  // The stand-in holds none of the game's code, which some writers copy:
  // what they say of that is not the wait's business.
  EXPECT_FALSE(form_.Busy);
}

// The window closed while the game button waits: for the game to appear,
// the wait ends at once; once it is there, the game gets its base patches
// but no Apply holds it.
TEST_F(GameButtonTest, ClosingTheWindowEndsTheLaunchWithoutHoldingTheGame) {
  SettingsFile(appDir_).Save({File("DORV8QX.EXE")});
  const struct {
    const char* what;
    int appearsAfter;    // sleeps; 0: never
    bool closeAtMessage;  // the missing base patch layout's message; else at the third pump
    bool patched;
  } cases[] = {{"while the game does not appear", 0, false, false},
               {"after the game appeared", 1, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form_.Closing = false;
    ui_.sleptMs = 0;
    GameAppearsAfter(c.appearsAfter);
    int pumps = 0;
    ui_.onProcessMessages = [&] {
      if (!c.closeAtMessage && ++pumps == 3) form_.Closing = true;
    };
    ui_.onMessage = [&](const std::string&) {
      if (c.closeAtMessage) form_.Closing = true;
    };
    form_.SpBtnGameClick();
    EXPECT_LT(ui_.sleptMs, kLaunchWaitMs);
    EXPECT_EQ(game_ != nullptr && !game_->WritesOfStep("WriteCommonFunctions").empty(), c.patched);
    if (game_) {
      EXPECT_TRUE(game_->WritesOfStep("HoldPatch").empty());
    }
    EXPECT_FALSE(form_.Busy);
  }
}

TEST_F(GameButtonTest, OtherButtonsAreRefusedDuringTheWait) {
  SettingsFile(appDir_).Save({File("DORV8QX.EXE")});
  GameAppearsAfter(0);
  ui_.openAnswers.push_back(File("a.kelm"));
  bool alwaysBusy = true;
  ui_.onProcessMessages = [&] {
    alwaysBusy = alwaysBusy && form_.Busy;
    form_.SpBtnLoadClick();
    form_.SpBtnGameClick();
  };
  form_.SpBtnGameClick();
  EXPECT_TRUE(alwaysBusy);
  EXPECT_TRUE(ui_.openDialogs.empty());
  EXPECT_EQ(shell_.started.size(), 1u);
  EXPECT_FALSE(form_.Busy);
}

}  // namespace
}  // namespace kelm
