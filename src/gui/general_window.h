#pragma once
// The general dialog's window: the record dialog's window with the
// experience edits stepping by 100, the portraits in their panels and the
// 3D figure as its six pictures over each other.

#include "editor/dialogs/general_dialog.h"
#include "gui/dialog_window.h"

namespace kelm::gui {

class GeneralWindow : public RecordDialogWindow {
  Q_OBJECT
 public:
  GeneralWindow(TEditorGeneralForm& form, ViewBuilder& builder, QWidget* parent);
};

}  // namespace kelm::gui
