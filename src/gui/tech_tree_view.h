#pragma once
// The technology boxes of a record dialog on a canvas of their panel's
// size, each box at the place the model gives it (as wide as its column
// leaves room for), in the place of the panel's generated view.

#include <QWidget>

#include "editor/dialogs/tech_tree_boxes.h"
#include "gui/view_builder.h"

namespace kelm::gui {

// Call once the dialog's window is built; returns the canvas (null when the
// panel has no view).
QWidget* PlaceTechTree(TechTreeBoxes& boxes, ViewBuilder& builder);

}  // namespace kelm::gui
