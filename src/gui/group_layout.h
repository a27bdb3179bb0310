#pragma once
// How the generated window arranges a container's controls.
//
// Controls flow in rows in declaration order: a check box starts a new row
// and the value controls after it (labels, edits, combos, buttons) follow on
// the same row; `NewLine` forces a break. Group boxes, panels with controls,
// tables, lists and page controls take a row of their own. On a tab sheet,
// consecutive group boxes share two columns, each going to the shorter one;
// a group box wider than a column gets the full width. Panels hidden when
// the window is built (detail panels) float over the tab when shown rather
// than taking room in it, and Escape closes them. Timers have no widget.
// Children that already have a view are skipped. A tab with no controls of
// its own says that this version does not provide it.

#include <QWidget>

#include "form/controls.h"

namespace kelm::gui {

class ViewBuilder;

inline constexpr int kTabColumns = 2;
inline constexpr int kDesignPageWidth = 830;  // the tab's content width at design size

void LayOutChildren(TControl& container, QWidget* host, ViewBuilder& builder);

// What a tab without controls shows; %1 is the tab's caption.
inline constexpr const char* kTabNotProvided = "此版本尚未提供“%1”页的功能。";

// Keeps `panel` floating at the top right of `host` whenever it is shown;
// Escape hides its model.
void FloatOver(QWidget* panel, QWidget* host, TControl& model);

}  // namespace kelm::gui
