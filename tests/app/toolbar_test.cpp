#include "app/toolbar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/paths.h"
#include "common/settings_file.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGoodConfig = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config/>\r\n";

// Records what would be opened or started instead of doing it.
class FakeShell : public platform::Shell {
 public:
  std::vector<std::string> opened;
  std::vector<std::pair<std::string, std::string>> started;  // program, folder
  std::function<bool(const std::string&)> startResult = [](const std::string&) { return true; };
  bool Open(const std::string& target) override {
    opened.push_back(target);
    return true;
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
  Write("rules.KELM", kGoodConfig);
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
    if (std::string(c.name) == "notes.txt") {
      EXPECT_EQ(form_.SealMode, !c.seal);  // untouched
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

  Write("default.kelm", kGoodConfig);
  form_.SpBtnSave.SetEnabled(false);
  form_.SealMode = true;
  ui_.answers.push_back(true);
  form_.SpBtnDefaultClick();
  EXPECT_EQ(ui_.messages.size(), 1u);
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

TEST_F(ToolbarTest, HelpOpensFromTheProgramFolder) {
  fs::path old = fs::current_path();
  fs::current_path(fs::temp_directory_path());  // where a file dialog may have left it
  form_.SpBtnFAQClick();
  fs::current_path(old);
  EXPECT_EQ(shell_.opened, (std::vector<std::string>{JoinAppPath(appDir_, "\\KELM2.0 FAQ.pdf")}));
  form_.SpBtnAboutClick();
  EXPECT_EQ(ui_.modalForms, (std::vector<std::string>{"AboutForm"}));
}

TEST_F(ToolbarTest, EveryButtonIsRefusedWhileBusy) {
  using Handler = void (TMainForm::*)();
  const std::pair<const char*, Handler> handlers[] = {
      {"load", &TMainForm::SpBtnLoadClick},       {"save", &TMainForm::SpBtnSaveClick},
      {"default", &TMainForm::SpBtnDefaultClick}, {"schn", &TMainForm::SpBtnSChnClick},
      {"tchn", &TMainForm::SpBtnTChnClick},       {"log", &TMainForm::SpBtnLogClick},
      {"faq", &TMainForm::SpBtnFAQClick},         {"about", &TMainForm::SpBtnAboutClick},
  };
  ui_.answers.push_back(true);
  ui_.openAnswers.push_back(File("a.kelm"));
  ui_.saveAnswers.push_back(File("b.kelm"));
  form_.Busy = true;
  for (const auto& [name, handler] : handlers) {
    SCOPED_TRACE(name);
    (form_.*handler)();
    EXPECT_TRUE(ui_.openDialogs.empty() && ui_.saveDialogs.empty() && ui_.questions.empty());
    EXPECT_TRUE(ui_.modalForms.empty() && shell_.opened.empty());
    EXPECT_FALSE(SettingsFile(appDir_).TryLoad());
    EXPECT_TRUE(form_.Busy);
  }
}

TEST(SplitAtLastSeparator, FolderKeepsItsSeparator) {
  struct Case { const char* path, *folder, *name; } cases[] = {
      {"C:\\Games\\Dorv8\\DORV8QX.EXE", "C:\\Games\\Dorv8\\", "DORV8QX.EXE"},
      {"/home/p/dorv8/dorv8qx.exe", "/home/p/dorv8/", "dorv8qx.exe"},
      {"dorv8qx.exe", "", "dorv8qx.exe"},
      {"", "", ""},
      {"C:\\dir/", "C:\\dir/", ""},
  };
  for (const auto& c : cases) {
    auto [folder, name] = SplitAtLastSeparator(c.path);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

}  // namespace
}  // namespace kelm
