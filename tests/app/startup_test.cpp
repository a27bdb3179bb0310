#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <signal.h>
#include <unistd.h>

#include "app/apply.h"
#include "app/attach.h"
#include "app/wiring.h"
#include "common/paths.h"
#include "common/settings_file.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "platform/memory/memory_process.h"
#include "platform/native.h"
#include "standin/standin_runner.h"
#include "support/fake_ui.h"
#include "support/program_folder.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGoodConfig = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config/>\r\n";
// Ticks one generals-tab switch, so a test can tell whether the file was read.
constexpr const char* kTickingConfig =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config><SZShowCard enable=\"true\"/></Config>\r\n";

// A main window shown with a program folder of its own.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    form_.AppDir = dir_.str();
    form_.ui = &ui_;
  }

  std::string File(const std::string& name) const { return dir_.file(name); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
  }
  void WriteSettings(const std::vector<std::string>& lines) const {
    SettingsFile(dir_.str()).Save(lines);
  }

  test::TempDir dir_;
  TMainForm form_;
  FakeUi ui_;
};

TEST_F(StartupTest, ShowCoversTheWindow) {
  form_.BtnApply.SetWidth(120);  // after the display's scaling
  form_.FormShow();
  EXPECT_EQ(form_.AppDir, dir_.str());
  EXPECT_EQ(form_.UiScale, 1.5f);
  EXPECT_TRUE(form_.PnlStart.Visible());
  EXPECT_EQ(form_.PnlStart.Width(), 850);
  EXPECT_EQ(form_.PnlStart.Height(), 600);
  EXPECT_TRUE(form_.ImgFlashWording.Animated());
  EXPECT_EQ(form_.ImgFlashWording.AnimationSpeed, 100);
}

TEST_F(StartupTest, SettingsAndLastConfiguration) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::string>> settings;  // nothing: no settings file
    const char* lastFile;      // created in the program folder unless null
    const char* lastContent;
    bool tchn, logOn, sealMode;
    std::vector<std::string> messages;
    bool applied = false;  // the last file's switch came into the window
  };
  const Case cases[] = {
      {"no settings file", std::nullopt, nullptr, nullptr, false, false, false, {}},
      {"empty file", std::vector<std::string>{}, nullptr, nullptr, false, false, false, {}},
      {"three lines, mixed-case .Kelm", std::vector<std::string>{"", "@a.Kelm", "TCHN"}, "a.Kelm",
       kTickingConfig, true, false, false, {}, true},
      {"eight lines, lower-case tchn stays simplified", 
       std::vector<std::string>{"", "@b.kelm", "tchn", "", "", "", "LOGO", ""}, "b.kelm",
       kGoodConfig, false, true, false, {}},
      {"damaged configuration", std::vector<std::string>{"", "@c.kelm"}, "c.kelm", "not xml",
       false, false, false, {"错误的配置格式或内容！"}},
      {"missing configuration", std::vector<std::string>{"", "@gone.kelm"}, nullptr, nullptr,
       false, false, false, {"错误的配置格式或内容！"}},
      {"no extension: not read", std::vector<std::string>{"", "@lastconfig"}, "lastconfig",
       kTickingConfig, false, false, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    form.AppDir = dir.str();
    std::string last;
    if (c.settings) {
      std::vector<std::string> lines = *c.settings;
      if (lines.size() > 1 && lines[1].starts_with("@")) {
        last = dir.file(lines[1].substr(1));
        lines[1] = last;
      }
      SettingsFile(dir.str()).Save(lines);
    }
    if (c.lastFile) std::ofstream(dir.file(c.lastFile), std::ios::binary) << c.lastContent;

    form.FormShow();
    EXPECT_EQ(form.SpBtnTChn.Down(), c.tchn);
    EXPECT_EQ(form.SpBtnSChn.Down(), !c.tchn);
    EXPECT_EQ(form.SpBtnLog.Down(), c.logOn);
    EXPECT_EQ(form.SealMode, c.sealMode);
    EXPECT_EQ(ui.messages, c.messages);
    EXPECT_EQ(form.CkBxSZShowCard.Checked(), c.applied);
    // The caption names the last file even when it could not be loaded,
    // and only the program when there is none.
    EXPECT_EQ(form.CurrentConfigFile, last);
    EXPECT_EQ(form.Caption(), last.empty() ? "Dorv8 KELM v2.08e" : "Dorv8 KELM v2.08e - [" + last + "]");
    EXPECT_FALSE(form.Busy);
  }
}

TEST_F(StartupTest, StartPanelClickAndTheNotice) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::string>> settings;
    bool noticeShown;
  };
  const Case cases[] = {
      {"first run: no settings file yet", std::nullopt, true},
      {"short settings file", std::vector<std::string>{"", "x"}, true},
      {"never remind", std::vector<std::string>{"", "", "", "", "", "", "", "NeverRemind"}, false},
      {"never remind in another case", std::vector<std::string>{"", "", "", "", "", "", "",
                                                                "neverremind"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string appDir = dir.str();
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    form.AppDir = appDir;
    form.Left = 100;
    form.Top = 40;
    form.PnlStart.SetVisible(true);
    if (c.settings) SettingsFile(appDir).Save(*c.settings);
    form.ImgStartClick();
    EXPECT_FALSE(form.PnlStart.Visible());
    EXPECT_EQ(ui.modalForms, c.noticeShown ? std::vector<std::string>{"NotifyForm"}
                                           : std::vector<std::string>{});
    if (c.noticeShown) {
      EXPECT_EQ(form.NotifyForm.Left, 103);
      EXPECT_EQ(form.NotifyForm.Top, 96);
    }
    EXPECT_EQ(form.PnlSeal.Height(), 0);  // no Seal bundle in use
    EXPECT_FALSE(form.PnlSeal.Enabled());
  }
}

// A broken bundle named by the settings shows one message and changes
// nothing: the next start is the same, not a crash.
TEST_F(StartupTest, AnUnreadableSealChangesNothing) {
  form_.BtnApply.SetWidth(120);
  WriteSettings({"", File("bundle.SEAL")});
  Write("bundle.SEAL", "not a bundle");
  form_.FormShow();
  EXPECT_EQ(ui_.messages, (std::vector<std::string>{"错误的Seal包格式或内容！"}));
  EXPECT_FALSE(form_.SealMode);
  EXPECT_EQ(form_.CurrentConfigFile, "");
  EXPECT_EQ(form_.Caption(), "Dorv8 KELM v2.08e");
  EXPECT_EQ(form_.CurrentSeal.ConfigCount(), 0);
  form_.ImgStartClick();
  EXPECT_EQ(form_.PnlSeal.Height(), 0);
  EXPECT_FALSE(form_.PnlSeal.Enabled());
  EXPECT_EQ(SettingsFile(form_.AppDir).Line(1), File("bundle.SEAL"));
}

TEST_F(StartupTest, NeverRemindOnTheVeryFirstRun) {
  form_.FormShow();
  // An empty program folder: no settings file yet, and the notice shows.
  form_.ImgStartClick();
  EXPECT_EQ(ui_.modalForms, std::vector<std::string>{"NotifyForm"});
  form_.NotifyForm.BtnNeverRemind.Click();
  auto lines = SettingsFile(form_.AppDir).TryLoad();
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 8u);
  EXPECT_EQ((*lines)[7], "NeverRemind");

  TMainForm next;  // the next run
  FakeUi ui;
  next.ui = &ui;
  next.AppDir = form_.AppDir;
  next.FormShow();
  next.ImgStartClick();
  EXPECT_TRUE(ui.modalForms.empty());
}

// Started from another folder, the program still finds its own files: its
// folder is the one the executable lies in.
TEST(StartupFolder, ProgramFolderIsTheExecutablesNotTheCurrentOne) {
  test::TempDir elsewhere;
  const fs::path old = fs::current_path();
  fs::current_path(elsewhere.path());
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.FormShow();
  fs::current_path(old);
  ASSERT_FALSE(form.AppDir.empty());
  EXPECT_FALSE(fs::equivalent(form.AppDir, elsewhere.path()));
  EXPECT_TRUE(fs::exists(fs::path(form.AppDir) / "test_app")) << form.AppDir;
}

TEST_F(StartupTest, WiredToolbarRunsItsHandlersAndRefusesWhileBusy) {
  WireMainForm(form_);
  form_.FormShow();
  form_.Busy = true;
  // A refused click changes no button either: the edition stays as remembered.
  form_.SpBtnTChn.Click();
  form_.SpBtnLog.Click();
  form_.SpBtnLoad.Click();
  form_.SpBtnAbout.Click();
  int applies = 0;
  form_.BtnApply.OnClick = [&] { ++applies; };
  form_.BtnApply.Click();
  EXPECT_TRUE(form_.SpBtnSChn.Down());
  EXPECT_FALSE(form_.SpBtnLog.Down());
  EXPECT_TRUE(ui_.openDialogs.empty());
  EXPECT_TRUE(ui_.modalForms.empty());
  EXPECT_EQ(applies, 0);
  EXPECT_FALSE(SettingsFile(form_.AppDir).TryLoad());

  form_.Busy = false;
  form_.SpBtnTChn.Click();
  form_.SpBtnLog.Click();
  form_.SpBtnAbout.Click();
  form_.BtnApply.Click();
  EXPECT_TRUE(form_.SpBtnTChn.Down());
  EXPECT_EQ(SettingsFile(form_.AppDir).Line(2), "TCHN");
  EXPECT_EQ(SettingsFile(form_.AppDir).Line(6), "LOGO");
  EXPECT_EQ(ui_.modalForms, (std::vector<std::string>{"AboutForm"}));
  EXPECT_EQ(applies, 1);
}

TEST_F(StartupTest, WiredStartPicturesAndScanTimer) {
  WireMainForm(form_);
  form_.FormShow();
  form_.ImgFlashWording.Click();
  EXPECT_FALSE(form_.PnlStart.Visible());

  platform::MemoryProcessSystem system;
  form_.Processes = &system;
  form_.TimerScan.Tick();
  EXPECT_EQ(form_.PnlStatus.Color(), kColorNotRunning);
  system.Add("DORV8QX.EXE").PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
  form_.TimerScan.Tick();
  EXPECT_EQ(form_.PnlStatus.Color(), kColorAttached);
  EXPECT_EQ(form_.TimerScan.Interval(), kScanPeriodAttached);
}

TEST_F(StartupTest, EveryToolIsAvailable) {
  WireMainForm(form_);
  for (TSpeedButton* working : {&form_.SpBtnGame, &form_.SpBtnLoad, &form_.SpBtnEditor, &form_.SpBtnLog,
                                &form_.SpBtnFAQ, &form_.SpBtnCypher, &form_.SpBtnSeal}) {
    EXPECT_TRUE(working->Enabled()) << working->Name();
    EXPECT_EQ(working->Hint().find("尚未提供"), std::string::npos) << working->Name();
  }
}

// The system's processes whose executable lies in one folder: the games
// this test started there, and no other test's. They are ended with it.
class ProcessesIn final : public platform::ProcessSystem {
 public:
  explicit ProcessesIn(fs::path folder)
      : native_(platform::NativeProcessSystem()), folder_(std::move(folder)) {}
  ~ProcessesIn() override { EndAll(); }
  std::vector<platform::ProcessEntry> List() override {
    std::vector<platform::ProcessEntry> all = native_->List();
    std::erase_if(all, [&](const platform::ProcessEntry& e) {
      std::error_code error;
      const fs::path exe = fs::read_symlink("/proc/" + std::to_string(e.id) + "/exe", error);
      return error || exe.parent_path() != folder_;
    });
    return all;
  }
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override { return native_->Open(id); }

  // Kills them and waits until they are gone.
  void EndAll() {
    for (const auto& game : List()) {
      kill(static_cast<pid_t>(game.id), SIGKILL);
      test::ProcessEnds(game.id);
    }
  }

  // Whether the one game started has set up and runs on without input, as
  // a real game has set up by the program's next look.
  bool RunsOnWithoutInput() {
    const auto games = List();
    std::unique_ptr<platform::Process> game = games.size() == 1 ? Open(games[0].id) : nullptr;
    return game && test::RunsOnWithoutInput(*game);
  }

 private:
  std::unique_ptr<platform::ProcessSystem> native_;
  fs::path folder_;
};

// The stand-ins the program starts while it lives end with this process.
struct StandInsTiedToThisTest {
  StandInsTiedToThisTest() { setenv("KELM_STANDIN_PARENT", std::to_string(getpid()).c_str(), 1); }
  ~StandInsTiedToThisTest() { unsetenv("KELM_STANDIN_PARENT"); }
};

// Trying the program without the game: the game button starts the stand-in
// as a desktop would (no input, its own session), and the stand-in runs on.
TEST(StandInTry, GameButtonStartsTheStandInWhichRunsOnWithoutInput) {
  test::TempDir appDir, gameDir;
  test::AddShippedLayouts(appDir.path());
  const fs::path exe = gameDir.path() / "DORV8QX.EXE";
  fs::copy_file(test::StandIn::Path(), exe);
  const StandInsTiedToThisTest tied;
  SettingsFile(appDir.str()).Save({exe.string()});

  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.AppDir = appDir.str();
  ProcessesIn games(gameDir.path());
  form.Processes = &games;
  std::optional<bool> runningOn;  // looked at in the program's first pause of its wait
  ui.onSleep = [&](int) {
    if (!runningOn) runningOn = games.RunsOnWithoutInput();
  };
  form.SpBtnGameClick();
  ASSERT_EQ(runningOn, true);

  const auto started = games.List();
  ASSERT_EQ(started.size(), 1u);
  // Our child, so that a kernel that lets a program open only what it started lets us open it.
  std::ifstream stat("/proc/" + std::to_string(started[0].id) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  char state = 0;
  pid_t parent = 0;
  fields >> state >> parent;
  EXPECT_EQ(parent, getpid());
  EXPECT_EQ(form.PnlStatus.Color(), kColorAttached);
  ASSERT_TRUE(form.GameProcess);
  std::uint32_t hold = 0;
  EXPECT_TRUE(form.GameProcess->Read(kHoldPatchAddress, &hold, sizeof hold).ok);
  EXPECT_EQ(hold, 0x00C2850Fu);  // 0F 85 C2 00: Apply held it and let it go again
  EXPECT_EQ(games.List().size(), 1u) << "the stand-in ended without its input";
  form.TimerScanTimer();
  EXPECT_EQ(form.PnlStatus.Color(), kColorAttached);
}

}  // namespace
}  // namespace kelm
