#pragma once
// The window side of a package parameter editor (packages/param_editor.h):
// a double click on a parameter cell of a list asks the model which editor
// to open, lays that editor over the cell and, when the user leaves it or
// presses Enter, hands what was entered to the model, which stores it or
// keeps the editor open with its range message. Made for the package items
// and reusable by any list with parameter columns.

#include <functional>

#include "form/ui.h"
#include "packages/param_editor.h"

class QTreeWidget;
class QWidget;

namespace kelm::gui {

// Opens the model's editor for the cell (in `host` coordinates); the
// editor opened or nullptr. hostHeight is the height of the area the
// editor may use.
using ParamEditorOpen = std::function<TControl*(int row, int column, CellRect cell, int hostHeight)>;

// `list` shows the rows; the editors are laid over it inside `host`; `ui`
// gives the model's Ui for its messages.
void AttachParamEditor(QTreeWidget* list, QWidget* host, ParamEditor& editor, std::function<Ui*()> ui,
                       ParamEditorOpen open);

}  // namespace kelm::gui
