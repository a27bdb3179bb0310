/*
 * Handles the skill-effect tab: opening the in-place parameter editors over LstVwSkillEffect and
 * refreshing their cells, moving or jumping the selection, and exporting and importing the effect
 * values file. An editor receives a lookup by effect number and parameter index rather than a
 * pointer, so it finds its parameter again when it stores. Every selection change goes through
 * SelectEffectRow, which also fills the number box and scrolls the row to the top. Import maps
 * numbers to rows once, lets ApplyEffectValuesText change the table, then rebuilds only the
 * changed rows and sets the list once.
 */
#include "packages/effect/effect_tab.h"

#include <algorithm>
#include <vector>

#include "common/file_io.h"
#include "form/busy.h"
#include "form/main_form.h"
#include "packages/effect/effect_list.h"
#include "packages/effect/effect_values.h"
#include "packages/effect/effects_of_form.h"

namespace kelm {
namespace {

// Format messages shown one by one; the rest are counted in one.
constexpr int kShownBadLines = 10;
constexpr int kEffectsFilterIndex = 2;

void TellTab(TMainForm& form, const std::string& text) {
  if (form.ui) form.ui->ShowMessage(text);
}

// The shared table-file dialog on its ".keft" entry, in the program folder.
FileDialogSpec EffectFileDialog(const TMainForm& form, const FileDialogSpec& shared) {
  // Works on a copy, so the shared dialog spec keeps its own folder, filter and extension.
  FileDialogSpec spec = shared;
  spec.initialDir = form.AppDir;
  spec.filterIndex = kEffectsFilterIndex;
  spec.defaultExt = "*.keft";
  return spec;
}

void SelectEffectRow(TMainForm& form, int row) {
  form.LstVwSkillEffect.Select(row);
  // The number box is filled here for every selection change; the scroll only happens once the
  // window has set ScrollEffectRowToTop.
  LstVwSkillEffectSelectItem(form);
  if (form.ScrollEffectRowToTop) form.ScrollEffectRowToTop(row);
}

// The row of each number that has one (the first of its caption).
std::vector<int> RowsByNumber(const TMainForm& form) {
  // One entry per slot, -1 for a number without a row.
  std::vector<int> rows(EffectTable::kSlots, -1);
  const TListView& list = form.LstVwSkillEffect;
  // Walked bottom-up so that, when two rows name the same number, the upper row is written last
  // and wins.
  for (int row = list.Count() - 1; row >= 0; --row)
    if (const SkillEffectItem* effect = EffectOfRow(form, row)) rows[static_cast<std::size_t>(effect->SkillEffectIndex)] = row;
  return rows;
}

}  // namespace

TControl* OpenEffectParamEditor(TMainForm& form, int row, int column, CellRect cell, int pageHeight) {
  const SkillEffectItem* effect = EffectOfRow(form, row);
  ParamEditor& editor = form.SkillEffectParamEditor;
  // A busy window, a row without an effect, or the number, name or description column opens
  // nothing.
  if (form.Busy || !effect || column < editor.FirstParamColumn) return nullptr;
  const std::size_t k = static_cast<std::size_t>(column - editor.FirstParamColumn);
  // The column can exist for another effect with more parameters; past this effect's own
  // parameters nothing opens.
  if (k >= effect->Params.size()) return nullptr;
  // Found again by number when the editor closes: the effect may be gone.
  const int number = effect->SkillEffectIndex;
  // Captures the number and index, not the effect, so when the editor stores it looks the
  // parameter up again and gets nullptr if the effect is gone or now has fewer parameters.
  const auto param = [&form, number, k]() -> CustomModifyParam* {
    SkillEffectItem* found = form.SkillEffects.Find(number);
    return found && k < found->Params.size() ? &found->Params[k] : nullptr;
  };
  return editor.Open(param, row, column, cell, pageHeight, form.ui, form.ColorDialogGH);
}

void RebuildEffectParamCell(TMainForm& form, int row, int column) {
  const SkillEffectItem* effect = EffectOfRow(form, row);
  // Column 3 gives k = 0, whose text goes into SubItems[2] after the name and description.
  const int k = column - form.SkillEffectParamEditor.FirstParamColumn;
  if (!effect || k < 0 || k >= static_cast<int>(effect->Params.size())) return;
  form.LstVwSkillEffect.SetSubItem(row, k + 2, ParamCellText(effect->Params[static_cast<std::size_t>(k)]));
}

void LstVwSkillEffectSelectItem(TMainForm& form) {
  const TListView& list = form.LstVwSkillEffect;
  // No selection (-1) or an index past the rows leaves the box as it is.
  if (list.Selected >= 0 && list.Selected < list.Count()) form.EdItemNumber.SetText(list.Item(list.Selected).Caption);
}

void EdItemNumberEnter(TMainForm& form) {
  const TListView& list = form.LstVwSkillEffect;
  const std::string& wanted = form.EdItemNumber.Text();
  // Only exact text matches, so "012" does not find row "12".
  for (int row = 0; row < list.Count(); ++row)
    if (list.Item(row).Caption == wanted) return SelectEffectRow(form, row);
  TellTab(form, kEffectNotFound);
}

void MoveEffectSelection(TMainForm& form, int rows) {
  const TListView& list = form.LstVwSkillEffect;
  // On an empty list the clamp range would be empty, so nothing is selected.
  if (list.Count() == 0) return;
  // E.g. with 120 rows and row 50 selected, "+ 100" selects row 119; with nothing selected (-1),
  // "+ 100" selects row 99.
  SelectEffectRow(form, std::clamp(list.Selected + rows, 0, list.Count() - 1));
}

void SpBtnEffectExportClick(TMainForm& form) {
  if (form.Busy || !form.ui) return;
  const auto path = form.ui->SaveFile(EffectFileDialog(form, form.SaveDlgSeperate));
  if (!path) return;
  try {
    // Only a FileError is caught and shown as the one write message.
    WriteFileAtomically(*path, EffectValuesText(SkillEffectsToWrite(form)));
  } catch (const FileError&) {
    TellTab(form, kCannotWriteEffectFile);
  }
}

void SpBtnEffectImportClick(TMainForm& form) {
  if (form.Busy || !form.ui) return;
  const auto path = form.ui->OpenFile(EffectFileDialog(form, form.OpenDlgSeperate));
  if (!path) return;
  const FileRead file = ReadRegularFile(*path, kEffectValuesFileLimit);
  // Any read failure shows a single message, before the window is marked busy.
  if (!file.bytes) return TellTab(form, kCannotReadEffectFile);
  // Its messages let the window's events run: nothing else may start meanwhile.
  BusyScope busy(form);
  form.SkillEffectParamEditor.Abandon();
  // Row indices are taken once; the predicate below accepts only numbers that have a row, and the
  // import changes values but not the rows, so the indices stay valid.
  const std::vector<int> rowOf = RowsByNumber(form);
  const EffectValuesRead read = ApplyEffectValuesText(
      *file.bytes, form.SkillEffects, [&rowOf](int number) { return rowOf[static_cast<std::size_t>(number)] >= 0; });
  std::vector<TListItem> rows = form.LstVwSkillEffect.Items();
  for (int number : read.changed)
    rows[static_cast<std::size_t>(rowOf[static_cast<std::size_t>(number)])] = SkillEffectRowOf(*form.SkillEffects.Find(number));
  if (!read.changed.empty()) form.LstVwSkillEffect.SetItems(std::move(rows));
  // At most kShownBadLines single messages: e.g. 13 bad lines give 10 of them and one "另有3行…"
  // message.
  for (int i = 0; i < std::min(read.badLines, kShownBadLines); ++i) TellTab(form, kBadEffectLine);
  if (read.badLines > kShownBadLines)
    TellTab(form, "另有" + std::to_string(read.badLines - kShownBadLines) + "行效果配置格式错误！");
}

}  // namespace kelm
