#pragma once
// The corps dialog's window: the record dialog's window with each number
// row of CbBxIndex in its number's colour.

#include "editor/dialogs/group_dialog.h"
#include "gui/dialog_window.h"

namespace kelm::gui {

class GroupWindow : public RecordDialogWindow {
  Q_OBJECT
 public:
  GroupWindow(TEditorGroupForm& form, ViewBuilder& builder, QWidget* parent);
};

}  // namespace kelm::gui
