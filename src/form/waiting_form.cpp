/*
 * A translucent, borderless busy window that starts its animation when shown and centres itself
 * over another form.
 */
#include "form/waiting_form.h"

namespace kelm {

TWaitingForm::TWaitingForm() : TForm("WaitingForm") {
  ClientWidth = 160;
  ClientHeight = 160;
  Borderless = true;
  AlphaBlend = 120;
}

void TWaitingForm::FormShow() {
  ImgWaiting.AnimationSpeed = 100;
  ImgWaiting.SetAnimated(true);
}

void TWaitingForm::PlaceOver(const TForm& main) {
  // A main form 850 wide at Left 100 gives 100 + (850 − 160) / 2 = 445.
  Left = main.Left + (main.ClientWidth - ClientWidth) / 2;
  Top = main.Top + (main.ClientHeight - ClientHeight) / 2;
}

}  // namespace kelm
