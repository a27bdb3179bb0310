/*
 * Gives each main-form control its handler from the form's own member functions. A table pairs
 * each toolbar speed button with its click method, and the other controls are bound one by one. A
 * slot that already holds a handler is left alone, so handlers set earlier win. Each lambda keeps
 * a reference to the form, so the form must outlive its controls' handlers.
 */
#include "gui/form_handlers.h"

namespace kelm::gui {
namespace {

// Pairs a pointer to a button member of TMainForm with a pointer to the member function its click
// runs.
struct SpeedButtonHandler {
  TSpeedButton TMainForm::*button;
  void (TMainForm::*handler)();
};

// The editor, encrypt/decrypt and Seal maker buttons and the game button
// get their handlers with the windows and steps they open.
constexpr SpeedButtonHandler kToolbar[] = {
    {&TMainForm::SpBtnLoad, &TMainForm::SpBtnLoadClick},
    {&TMainForm::SpBtnSave, &TMainForm::SpBtnSaveClick},
    {&TMainForm::SpBtnDefault, &TMainForm::SpBtnDefaultClick},
    {&TMainForm::SpBtnSChn, &TMainForm::SpBtnSChnClick},
    {&TMainForm::SpBtnTChn, &TMainForm::SpBtnTChnClick},
    {&TMainForm::SpBtnLog, &TMainForm::SpBtnLogClick},
    {&TMainForm::SpBtnFAQ, &TMainForm::SpBtnFAQClick},
    {&TMainForm::SpBtnAbout, &TMainForm::SpBtnAboutClick},
};

template <typename Slot, typename Handler>
void BindIfFree(Slot& slot, Handler handler) {
  // Assigns only when the slot tests empty, so calling BindFormHandlers twice changes nothing.
  if (!slot) slot = std::move(handler);
}

}  // namespace

void BindFormHandlers(TMainForm& form) {
  for (const auto& entry : kToolbar)
    BindIfFree((form.*entry.button).OnClick, [&form, h = entry.handler] { (form.*h)(); });
  BindIfFree(form.BtnApply.OnClick, [&form] { form.BtnApplyClick(); });
  BindIfFree(form.ImgStart.OnClick, [&form] { form.ImgStartClick(); });
  // The flashing wording runs the same start handler as the start picture.
  BindIfFree(form.ImgFlashWording.OnClick, [&form] { form.ImgStartClick(); });
  BindIfFree(form.TimerScan.OnTimer, [&form] { form.TimerScanTimer(); });
}

}  // namespace kelm::gui
