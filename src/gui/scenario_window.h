#pragma once
// The scenario information dialog's window: the record dialog's window with
// the day stepping by 10 (1, 11, 21).

#include "editor/dialogs/scenario_dialog.h"
#include "gui/dialog_window.h"

namespace kelm::gui {

class ScenarioWindow : public RecordDialogWindow {
  Q_OBJECT
 public:
  ScenarioWindow(TEditorScenarioForm& form, ViewBuilder& builder, QWidget* parent);
};

}  // namespace kelm::gui
