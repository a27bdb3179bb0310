#pragma once
// The secondary windows whose layout is not the standard one of FormWindow.

#include "form/level_names.h"
#include "form/waiting_form.h"
#include "gui/form_window.h"

namespace kelm::gui {

// The busy window: its animated picture in the middle; the animation starts
// each time it is shown.
class WaitingWindow : public FormWindow {
  Q_OBJECT
 public:
  WaitingWindow(TWaitingForm& form, ViewBuilder& builder, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TWaitingForm& waiting_;
};

// The level-names dialog: its label and edit pairs in two columns of eight.
class LevelWindow : public FormWindow {
  Q_OBJECT
 public:
  LevelWindow(TLevelForm& form, ViewBuilder& builder, QWidget* parent);
};

}  // namespace kelm::gui
