// Start-up of the main window: the first showing and the start panel.
#include "form/main_form.h"

#include <string>

#include "common/gbk.h"
#include "common/paths.h"
#include "common/settings_file.h"
#include "config/config_file.h"
#include "form/busy.h"
#include "packages/effect/effect_list.h"
#include "packages/kcp/kcp_tab.h"
#include "packages/seal/seal_panel.h"

namespace kelm {

void TMainForm::FormShow() {
  // The program folder is where the program lies, whatever folder it was
  // started from; one chosen before the first showing is kept.
  if (AppDir.empty()) AppDir = ExecutableFolder();
  UiScale = static_cast<float>(BtnApply.Width()) / 80.0f;

  PnlStart.SetWidth(ClientWidth);
  PnlStart.SetHeight(ClientHeight);
  PnlStart.SetVisible(true);
  ImgFlashWording.AnimationSpeed = 100;
  ImgFlashWording.SetAnimated(true);

  // The skill-effect packages before any configuration: its effect element
  // refers to them.
  LoadEffectPackages(*this);

  std::vector<std::string> lines = SettingsFile(AppDir).Load();
  if (lines[2] == "TCHN") SpBtnTChn.SetDown(true);
  if (lines[6] == "LOGO") SpBtnLog.SetDown(true);
  // The custom-package list is filled before a configuration is applied
  // (its load-order element finds the rows).
  const std::string extension = UpperAscii(FileExtensionOf(lines[1]));
  if (extension == ".SEAL") {
    // A bundle that does not read names nothing and changes nothing: the
    // next start opens without it in the same way.
    BusyScope busy(*this);
    WaitingScope waiting(*this);
    if (!LoadSealBundle(*this, lines[1], false)) {
      UpdateCaption();
      ListCustomPackages(*this);
    }
    return;
  }
  CurrentConfigFile = lines[1];
  UpdateCaption();
  ListCustomPackages(*this);
  if (extension == ".KELM") {
    BusyScope busy(*this);
    try {
      LoadConfigFile(*this, CurrentConfigFile);
    } catch (const std::exception&) {
      if (ui) ui->ShowMessage(kBadConfig);
    }
    SealMode = false;
  }
}

void TMainForm::ImgStartClick() {
  PnlStart.SetVisible(false);
  if (SealMode) {
    PnlSeal.SetHeight(static_cast<int>(UiScale * 570));
    PnlSeal.SetEnabled(true);
  }
  // No settings file yet (the very first run) shows the notice too.
  if (SettingsFile(AppDir).Line(7) == "NeverRemind") return;
  NotifyForm.Left = Left + 3;
  NotifyForm.Top = Top + 56;
  if (ui) ui->ShowModal(NotifyForm);
}

}  // namespace kelm
