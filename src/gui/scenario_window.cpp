/*
 * Builds the scenario dialog's window from the record dialog's window, with the scenario date edit
 * stepping by 10.
 */
#include "gui/scenario_window.h"

namespace kelm::gui {

ScenarioWindow::ScenarioWindow(TEditorScenarioForm& form, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(form, builder, parent) {
  SetStep(form.EdScenarioDate, 10);
}

}  // namespace kelm::gui
