#pragma once
// The skill-effect tab's handlers: the in-place parameter editors over
// LstVwSkillEffect, the number box, the buttons that move the selection,
// and the export and import of the effect values file. Editing, importing
// and reloading do nothing while the window is busy (Apply, a load or a
// save lets the window's events run).

#include "form/controls.h"
#include "packages/param_editor.h"

namespace kelm {

class TMainForm;

inline constexpr const char* kEffectNotFound = "未找到相应编号的特技效果！";
inline constexpr const char* kBadEffectLine = "效果配置格式错误！";
inline constexpr const char* kCannotReadEffectFile = "无法读取效果配置文件！";
inline constexpr const char* kCannotWriteEffectFile = "无法写入效果配置文件！";

// The list's double click on a cell: opens the editor of the parameter of
// the column (column - 3) of the row's effect; nullptr, with nothing
// opened, for the number, name and description, a column past the
// effect's parameters, a row without effect, or a busy window.
TControl* OpenEffectParamEditor(TMainForm& form, int row, int column, CellRect cell, int pageHeight);
// Rewrites a parameter's cell once its editor stored the value.
void RebuildEffectParamCell(TMainForm& form, int row, int column);

// The selected row's number goes into the number box.
void LstVwSkillEffectSelectItem(TMainForm& form);
// Enter in the number box: selects the row whose caption is the box's text
// exactly and brings it to the top.
void EdItemNumberEnter(TMainForm& form);
// The move buttons: the selection moves by `rows` rows (negative upward),
// kept within the list.
void MoveEffectSelection(TMainForm& form, int rows);

void SpBtnEffectExportClick(TMainForm& form);
void SpBtnEffectImportClick(TMainForm& form);

}  // namespace kelm
