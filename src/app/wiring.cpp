/*
 * Connects the main window's controls to TMainForm's handlers. The start image and its flashing
 * wording share one click handler, and the scan timer and Apply get their own. Twelve toolbar
 * buttons are bound in one loop from a table of member-function pointers. Every lambda holds the
 * form by reference, so the form must outlive these bindings. The About box's links, the tabs and
 * the packages are then wired by their own functions.
 */
#include "app/wiring.h"

#include "app/apply.h"
#include "app/toolbar.h"
#include "packages/skill/wiring.h"
#include "packages/wiring.h"
#include "rules/army/wiring.h"
#include "rules/castle/wiring.h"
#include "rules/diplomacy/wiring.h"
#include "rules/politic/wiring.h"
#include "rules/shelter/wiring.h"
#include "rules/stratagem/wiring.h"
#include "rules/tactics/wiring.h"
#include "rules/army/status_wiring.h"
#include "tech/tech_tables.h"

namespace kelm {
namespace {

constexpr const char* kNotAvailableYet = "（此版本尚未提供）";

}  // namespace

void WireMainForm(TMainForm& form) {
  // One gate shared by Apply and every toolbar button; it reads Busy when a click comes, not when
  // the control is wired.
  auto notBusy = [&form] { return !form.Busy; };
  auto startClick = [&form] { form.ImgStartClick(); };
  form.ImgStart.OnClick = startClick;
  form.ImgFlashWording.OnClick = startClick;
  form.TimerScan.OnTimer = [&form] { form.TimerScanTimer(); };
  form.BtnApply.OnClick = [&form] { form.BtnApplyClick(); };
  form.BtnApply.CanClick = notBusy;

  using Handler = void (TMainForm::*)();
  // Pairing each button with a member-function pointer lets one loop bind them all, so adding a
  // button is one row here.
  const std::pair<TSpeedButton*, Handler> toolbar[] = {
      {&form.SpBtnGame, &TMainForm::SpBtnGameClick},
      {&form.SpBtnLoad, &TMainForm::SpBtnLoadClick},
      {&form.SpBtnSave, &TMainForm::SpBtnSaveClick},
      {&form.SpBtnDefault, &TMainForm::SpBtnDefaultClick},
      {&form.SpBtnSChn, &TMainForm::SpBtnSChnClick},
      {&form.SpBtnTChn, &TMainForm::SpBtnTChnClick},
      {&form.SpBtnEditor, &TMainForm::SpBtnEditorClick},
      {&form.SpBtnCypher, &TMainForm::SpBtnCypherClick},
      {&form.SpBtnSeal, &TMainForm::SpBtnSealClick},
      {&form.SpBtnLog, &TMainForm::SpBtnLogClick},
      {&form.SpBtnFAQ, &TMainForm::SpBtnFAQClick},
      {&form.SpBtnAbout, &TMainForm::SpBtnAboutClick},
  };
  for (const auto& [button, handler] : toolbar) {
    button->CanClick = notBusy;
    if (handler) {
      // The pointer is copied into an init-capture because C++17 lambdas cannot capture a
      // structured binding; each click calls it through the form.
      button->OnClick = [&form, h = handler] { (form.*h)(); };
    } else {
      // A tool that is not there yet is shown so, not as a button that does nothing.
      button->SetHint(button->Hint() + kNotAvailableYet);
      button->SetEnabled(false);
    }
  }

  // Links in the About box open by the same desktop path as the FAQ button, with its missing-file
  // and no-viewer messages.
  form.AboutForm.OpenLink = [&form](const std::string& target) { OpenWithDesktop(form, target); };

  WireArmyTab(form);
  WireTacticsTab(form);
  WireStratagemTab(form);
  WireCastleTab(form);
  WireShelterTab(form);
  WireDiplomacyTab(form);
  WirePoliticTab(form);
  WireArmyStatus(form);
  WireSkillTab(form);
  WireTechnicalTab(form);
  WirePackages(form, RunHeldWrites);
}

}  // namespace kelm
