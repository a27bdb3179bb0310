#include "app/toolbar.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/apply.h"
#include "app/attach.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/paths.h"
#include "common/settings_file.h"
#include "config/config_file.h"
#include "config/writer.h"
#include "form/busy.h"
#include "form/main_form.h"
#include "packages/kcp/kcp_tab.h"
#include "packages/seal/seal_panel.h"
#include "rules/base/combo_skill_base.h"
#include "rules/base/common_functions.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBadDefault = "加载默认配置时出错！";
constexpr const char* kGameRunning = "DORV8QX.exe已打开！";
constexpr const char* kNoGamePath = "没有找到DORV8QX.exe的路径！";
constexpr const char* kAskDefault = "当前未保存的配置将丢失，确定要恢复默认配置么？";

void Tell(TMainForm& form, const std::string& text) {
  if (form.ui) form.ui->ShowMessage(text);
}

// A settings line the user chose; a file that cannot be written only
// forgets the choice.
void RememberSetting(TMainForm& form, int line, const std::string& value) {
  try {
    SettingsFile(form.AppDir).SetLine(line, value);
  } catch (const FileError&) {
  }
}

// A configuration file replaces the Seal panel.
void UseConfigurationLayout(TMainForm& form) {
  form.PnlSeal.SetHeight(0);
  form.PnlSeal.SetEnabled(false);
  form.SetClientSize(form.ClientWidth, static_cast<int>(600 * form.UiScale));
}

// Lays the window out for a plain configuration and loads it; only once it
// is really loaded is it named in the caption and may be saved. Throws when
// the file cannot be loaded.
void LoadConfiguration(TMainForm& form, const std::string& file) {
  UseConfigurationLayout(form);
  // Before the configuration: its load-order element finds these rows.
  ListCustomPackages(form);
  LoadConfigFile(form, file);
  form.CurrentConfigFile = file;
  form.UpdateCaption();
  form.SpBtnSave.SetEnabled(true);
}

// A game that has just started may not have written its build word yet:
// zero or unreadable is not another build.
bool BuildWordWritten(TMainForm& form) {
  std::uint8_t word[4] = {};
  if (!form.GameProcess) return false;
  const platform::IoResult r = form.GameProcess->Read(kVersionMarkerAddress, word, sizeof word);
  return r.ok && r.bytes == sizeof word && (word[0] | word[1] | word[2] | word[3]) != 0;
}

// Waits for the started game, letting window events run, until it is
// attached with its ExtMem block (the only state the base patches may be
// written in), another build shows up, the program may not open it, the
// window is closing, or the time is up.
bool WaitForGame(TMainForm& form) {
  constexpr int kSlices = 5;
  for (int waited = 0; waited < kLaunchWaitMs; waited += kLaunchPollMs) {
    for (int i = 0; i < kSlices; ++i) {
      form.ui->ProcessMessages();
      if (form.Closing) return false;
      form.ui->Sleep(kLaunchPollMs / kSlices);
    }
    const int result = AttachToGame(form, true);
    if (result == kOtherBuild) {
      if (BuildWordWritten(form)) return false;
      form.PnlStatus.SetCaption(kLaunchWaitText);
      form.PnlStatus.SetColor(kColorWaiting);
    }
    if (result == kNoAccess) return false;
    if (result == kAttached && form.ExtMem != 0) return true;
  }
  return false;
}

}  // namespace

void TMainForm::SpBtnLoadClick() {
  if (Busy || !ui) return;
  FileDialogSpec spec = OpenDlg;
  spec.initialDir = NativePath(AppDir);
  spec.filterIndex = 1;
  spec.fileName = CurrentConfigFile;
  std::optional<std::string> chosen = ui->OpenFile(spec);
  if (!chosen) return;
  const std::string file = *chosen;

  BusyScope busy(*this);
  WaitingScope waiting(*this);
  const std::string extension = UpperAscii(FileExtensionOf(file));
  if (extension == ".KELM") {
    try {
      LoadConfiguration(*this, file);
      SettingsFile(AppDir).SetLine(1, file);
    } catch (const std::exception&) {
      Tell(*this, kBadConfig);
    }
    SealMode = false;
  } else if (extension == ".SEAL") {
    // Only a bundle that reads replaces anything, the settings line included.
    if (LoadSealBundle(*this, file, true)) RememberSetting(*this, 1, file);
  }
}

void TMainForm::SpBtnSaveClick() {
  if (Busy || !ui) return;
  std::string proposed = CurrentConfigFile;
  if (UpperAscii(FileExtensionOf(proposed)) == ".SEAL")
    proposed = proposed.substr(0, proposed.rfind('.')) + ".kelm";
  FileDialogSpec spec = SaveDlg;
  spec.initialDir = NativePath(AppDir);
  spec.fileName = proposed;
  std::optional<std::string> chosen = ui->SaveFile(spec);
  if (!chosen) return;

  BusyScope busy(*this);
  WaitingScope waiting(*this);
  try {
    // Names the file in CurrentConfigFile and the caption once it is written.
    SaveConfigFile(*this, *chosen);
    SettingsFile(AppDir).SetLine(1, *chosen);
  } catch (const config::ConfigTooLargeError&) {
    Tell(*this, kConfigTooLarge);
  } catch (const std::exception&) {
    Tell(*this, kBadConfig);
  }
}

void TMainForm::SpBtnDefaultClick() {
  if (Busy || !ui) return;
  if (!ui->AskOkCancel(kAskDefault)) return;
  {
    BusyScope busy(*this);
    WaitingScope waiting(*this);
    const std::string file = JoinAppPath(AppDir, "\\default.kelm");
    try {
      LoadConfiguration(*this, file);
    } catch (const std::exception&) {
      Tell(*this, kBadDefault);
    }
  }
  SealMode = false;
}

void TMainForm::SpBtnSChnClick() {
  if (Busy) return;
  RememberSetting(*this, 2, "SCHN");
}

void TMainForm::SpBtnTChnClick() {
  if (Busy) return;
  RememberSetting(*this, 2, "TCHN");
}

void TMainForm::SpBtnLogClick() {
  if (Busy) return;
  RememberSetting(*this, 6, SpBtnLog.Down() ? "LOGO" : "LOGC");
}

void OpenWithDesktop(TMainForm& form, const std::string& target) {
  const bool isHelp = target.ends_with(kHelpFileName);
  std::error_code ec;
  const fs::path path = PathFromUtf8(target);
  // The help document is a file: a folder of its name is no help to show.
  const bool folder = !isHelp && fs::is_directory(path, ec);
  if (!folder && !fs::is_regular_file(path, ec)) {
    Tell(form, (isHelp ? kHelpMissingMessage : kFileMissingMessage) + target);
    return;
  }
  if (form.Shell && form.Shell->Open(target)) return;
  Tell(form, (folder ? kFolderNoViewerMessage : kHelpNoViewerMessage) + target);
}

void TMainForm::SpBtnFAQClick() {
  if (Busy) return;
  // From the program folder: the current directory follows the file dialogs.
  OpenWithDesktop(*this, JoinAppPath(AppDir, std::string("\\") + kHelpFileName));
}

void TMainForm::SpBtnAboutClick() {
  if (Busy || !ui) return;
  ui->ShowModal(AboutForm);
}

// The data editor is modeless; a click on an open one brings it to the front.
void TMainForm::SpBtnEditorClick() {
  if (Busy || !ui || !EditorForm) return;
  ui->ShowForm(*EditorForm);
}

void TMainForm::SpBtnGameClick() {
  if (Busy || !ui) return;
  {
    BusyScope busy(*this);
    // With the build check: nothing is written into another build's process
    // (the status shows it, amber).
    if (AttachToGame(*this, true) != kGameNotRunning) {
      Tell(*this, kGameRunning);
      return;
    }

    std::string exe = SettingsFile(AppDir).Line(0);
    while (true) {
      auto [folder, name] = SplitAtLastSeparator(exe);
      // The game starts in its own folder; ours stays the current directory.
      if (LowerAscii(name) == "dorv8qx.exe" && Shell && Shell->Start(exe, folder)) break;
      std::optional<std::string> chosen = ui->OpenFile(OpenDlgGame);
      if (!chosen) {
        Tell(*this, kNoGamePath);
        return;
      }
      exe = *chosen;
      RememberSetting(*this, 0, exe);
    }

    // Bounded: a game that does not appear (or another build) gets nothing
    // written, and the status panel tells which it was.
    if (!WaitForGame(*this)) return;
    // As in Apply, a base patch that fails says why and the rest goes on;
    // Apply writes both again first.
    for (void (*write)(TMainForm&) : {&WriteCommonFunctions, &WriteComboSkillBaseCode}) {
      try {
        write(*this);
      } catch (const std::exception& e) {
        Tell(*this, e.what());
      }
    }
  }
  // A window closing meanwhile runs no Apply: the game is not held.
  if (Closing) return;
  ui->Sleep(1000);
  BtnApplyClick();
}


}  // namespace kelm
