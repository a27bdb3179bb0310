#pragma once
// The force dialog's window: the header over the three pages, the
// technology boxes at their places, the colours beside their numbers and
// the technique points stepping by 1000.

#include "editor/dialogs/force_dialog.h"
#include "gui/dialog_window.h"

namespace kelm::gui {

class ForceWindow : public RecordDialogWindow {
  Q_OBJECT
 public:
  ForceWindow(TEditorCountryForm& form, ViewBuilder& builder, QWidget* parent);
};

}  // namespace kelm::gui
