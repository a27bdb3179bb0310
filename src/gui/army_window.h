#pragma once
// The army dialog's window: its base and state on the left, the twelve
// equipment slots in two columns of six (odd slots on the left) and the
// abilities on the right.

#include "editor/dialogs/army_dialog.h"
#include "gui/dialog_window.h"

namespace kelm::gui {

class ArmyWindow : public RecordDialogWindow {
  Q_OBJECT
 public:
  ArmyWindow(TEditorArmyForm& form, ViewBuilder& builder, QWidget* parent);
};

}  // namespace kelm::gui
