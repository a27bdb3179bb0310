/*
 * A borderless notice whose timer moves an arrow between two heights. Its never-remind button
 * records that choice in the settings file of the program folder.
 */
#include "form/notify_form.h"

#include "common/file_io.h"
#include "common/settings_file.h"

namespace kelm {

TNotifyForm::TNotifyForm(const std::string& appDir) : TForm("NotifyForm"), appDir_(appDir) {
  ClientWidth = 480;
  ClientHeight = 72;
  Borderless = true;
  AlphaBlend = 224;
  ImgArrow.SetTop(kArrowTopUp);
  BtnOK.Result = ModalResult::Ok;
  BtnOK.Default = true;
  BtnNeverRemind.Result = ModalResult::Ok;
  BtnNeverRemind.OnClick = [this] { BtnNeverRemindClick(); };
  Timer.OnTimer = [this] { TimerTimer(); };
}

void TNotifyForm::TimerTimer() {
  // Any top other than kArrowTopUp sends the arrow up, so it keeps alternating.
  ImgArrow.SetTop(ImgArrow.Top() == kArrowTopUp ? kArrowTopDown : kArrowTopUp);
}

void TNotifyForm::BtnNeverRemindClick() {
  try {
    // appDir_ is a reference, so the folder is read now, at click time, and not at construction.
    SettingsFile(appDir_).SetLine(7, "NeverRemind");
  } catch (const FileError&) {
    // Nothing to tell: the notice shows again next time.
  }
}

}  // namespace kelm
