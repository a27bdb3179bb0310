#pragma once
// The busy window the configuration buttons show over the main window.

#include "form/controls.h"

namespace kelm {

class TWaitingForm : public TForm {
 public:
  TWaitingForm();
  TImage ImgWaiting{this, "ImgWaiting", "waiting"};

  // Starts the animation; run when the window is shown.
  void FormShow();
  // Centres the window over `main` (halves truncated toward zero).
  void PlaceOver(const TForm& main);
};

}  // namespace kelm
