/*
 * Handles the technology tab's menus and double clicks: creating, modifying and deleting common
 * and exclusive technologies through modal dialogs, editing a series, and the grid's context menu.
 * A confirmed dialog becomes a whole new row (ConfirmedRow) that joins or replaces a list row;
 * common rows are then shown on their cell's panel and the arrows redrawn. Deleting a common
 * technology clears its panel and sets every prerequisite and unlocking field that named it to -1.
 * WireTechnicalTab binds these handlers to the form's controls and draws the arrows once.
 */
#include "tech/tech_tables.h"

#include <optional>

#include "common/choices.h"
#include "form/main_form.h"
#include "tech/params/tech_hints.h"
#include "tech/ktch_file.h"
#include "tech/tech_dialogs.h"
#include "tech/tech_layout.h"

namespace kelm {
namespace {

// The series number at a choice position of the dialogs' series list (the
// list's rows in order); 0 when there is none.
std::int32_t SeriesAt(const TListView& series, int position) {
  // A position outside the list, such as -1 for no choice, gives series 0; a row whose caption is
  // no number falls back to its position.
  if (position < 0 || position >= series.Count()) return 0;
  return TechRowNumber(series.Item(position)).value_or(position);
}

// Position in the series list of the row's series number, or 0 when the field or row is missing;
// CbBxType's items are in that list order, as FillSeriesNames gives them.
int SeriesPosition(const TListView& series, const TListItem& row, int col) {
  const auto number = TechCellNumber(row, col);
  const int at = number ? FindTechRow(series, *number) : -1;
  return at < 0 ? 0 : at;
}

// Selects the position of the number in `text` (0, "无", for none or a
// number the list does not hold).
void SelectNumber(TComboBox& box, const IdPositionMap& map, const TListItem& row, int col) {
  const auto number = TechCellNumber(row, col);
  box.SetItemIndex(number ? map.PositionOfId(*number) : 0);
}

// A field that is no number leaves the spin edit's value unchanged.
void SetSpin(TSpinEdit& spin, const TListItem& row, int col) {
  if (const auto value = TechCellNumber(row, col)) spin.SetValue(*value);
}

// Shows the dialog; when it is confirmed, the row it gives with its
// number, name and series (the columns both technology rows share), the
// other columns empty.
template <class Dialog>
std::optional<TListItem> ConfirmedRow(TMainForm& form, Dialog& dialog, std::int32_t number) {
  // The shared columns must have the same indices in both layouts, since one builder fills both
  // kinds of row.
  static_assert(common_col::kName == exclusive_col::kName && common_col::kSeries == exclusive_col::kSeries &&
                common_col::kSeriesName == exclusive_col::kSeriesName && common_col::kCount == exclusive_col::kCount);
  dialog.FormShow();
  // Both the modal result and the dialog's own outcome must be Ok.
  if (form.ui->ShowModal(dialog) != ModalResult::Ok || dialog.Outcome() != ModalResult::Ok)
    return std::nullopt;
  // The series number is read from the list at the chosen position, and its name is stored beside
  // it.
  const std::int32_t series = SeriesAt(form.LstVwTechS, dialog.CbBxType.ItemIndex());
  // Starts with kCount empty columns; the callers fill the rest.
  TListItem row{std::to_string(number), std::vector<std::string>(common_col::kCount)};
  row.SubItems[common_col::kName] = dialog.EdName.Text();
  row.SubItems[common_col::kSeriesName] = TechSeriesName(form.LstVwTechS.Items(), series);
  row.SubItems[common_col::kSeries] = std::to_string(series);
  return row;
}

// The row the common-technology dialog gives, or nothing when it was cancelled.
std::optional<TListItem> EditCommonTech(TMainForm& form, const TListItem* existing,
                                        std::int32_t number) {
  using namespace common_col;
  // Without a UI there is no dialog, which the caller sees as a cancel.
  if (!form.ui) return std::nullopt;
  TTechCForm dialog(form.ui);
  // The prerequisite choices come from the current common list and fill PreTechMap for the dialog.
  dialog.CbBxPreTech.SetItems(ListViewToChoices(form.LstVwTechC.Items(), dialog.PreTechMap));
  dialog.EdNumber.SetText(std::to_string(number));
  dialog.CbBxType.SetItems(FillSeriesNames(form.LstVwTechS.Items()));
  dialog.CbBxType.SetItemIndex(0);
  dialog.CbBxPreTech.SetItemIndex(0);
  if (existing) {
    dialog.EdName.SetText(TechCell(*existing, kName));
    dialog.MmDescription.SetText(TechCell(*existing, kDescription));
    dialog.CbBxType.SetItemIndex(SeriesPosition(form.LstVwTechS, *existing, kSeries));
    const auto level = TechCellNumber(*existing, kLevel);
    // Level 1 is position 0; a level that is no number or gives a negative position ends at
    // position 0.
    dialog.CbBxLevel.SetItemIndex(level ? *level - 1 : 0);
    if (dialog.CbBxLevel.ItemIndex() < 0) dialog.CbBxLevel.SetItemIndex(0);
    SelectNumber(dialog.CbBxPreTech, dialog.PreTechMap, *existing, kPrerequisite);
    SetSpin(dialog.EdFund, *existing, kFund);
    SetSpin(dialog.EdPoint, *existing, kPoints);
    SetSpin(dialog.EdPeriod, *existing, kPeriod);
  }
  auto row = ConfirmedRow(form, dialog, number);
  if (!row) return row;
  // Position back to level: position 2 becomes level 3.
  row->SubItems[kLevel] = std::to_string(dialog.CbBxLevel.ItemIndex() + 1);
  // Fund, points and period are stored as the spin edits' text.
  row->SubItems[kFund] = dialog.EdFund.Text();
  row->SubItems[kPoints] = dialog.EdPoint.Text();
  row->SubItems[kPeriod] = dialog.EdPeriod.Text();
  row->SubItems[kPrerequisite] = std::to_string(dialog.PreTech());
  row->SubItems[kDescription] = dialog.MmDescription.Text();
  // An edit keeps the row's cell; a new row gets its cell from its caller.
  row->SubItems[kCell] = existing ? TechCell(*existing, kCell) : std::string();
  return row;
}

std::optional<TListItem> EditExclusiveTech(TMainForm& form, const TListItem* existing,
                                           std::int32_t number) {
  using namespace exclusive_col;
  if (!form.ui) return std::nullopt;
  TTechEForm dialog(form.ui);
  // Both unlock boxes share one choice list and TechMap; the effect boxes share the skill-effect
  // list and EffectMap.
  const std::vector<std::string> techs = ListViewToChoices(form.LstVwTechC.Items(), dialog.TechMap);
  const std::vector<std::string> effects =
      ListViewToChoices(form.LstVwSkillEffect.Items(), dialog.EffectMap);
  for (TComboBox* box : dialog.NeedTechBoxes()) {
    box->SetItems(techs);
    box->SetItemIndex(0);
  }
  for (TComboBox* box : dialog.EffectBoxes()) {
    box->SetItems(effects);
    box->SetItemIndex(0);
  }
  dialog.EdNumber.SetText(std::to_string(number));
  dialog.CbBxType.SetItems(FillSeriesNames(form.LstVwTechS.Items()));
  dialog.CbBxType.SetItemIndex(0);
  if (existing) {
    dialog.EdName.SetText(TechCell(*existing, kName));
    dialog.MmDescription.SetText(TechCell(*existing, kDescription));
    dialog.CbBxType.SetItemIndex(SeriesPosition(form.LstVwTechS, *existing, kSeries));
    SelectNumber(dialog.CbBxNeedTech1, dialog.TechMap, *existing, kUnlock1);
    SelectNumber(dialog.CbBxNeedTech2, dialog.TechMap, *existing, kUnlock2);
    for (int e = 0; e < kEffects; ++e)
      SelectNumber(*dialog.EffectBoxes()[e], dialog.EffectMap, *existing, kEffect1 + e);
  }
  auto row = ConfirmedRow(form, dialog, number);
  if (!row) return row;
  row->SubItems[kDescription] = dialog.MmDescription.Text();
  // ChoiceNumber turns a box position back into a number through the map filled with the choices.
  row->SubItems[kUnlock1] = std::to_string(ChoiceNumber(dialog.TechMap, dialog.CbBxNeedTech1.ItemIndex()));
  row->SubItems[kUnlock2] = std::to_string(ChoiceNumber(dialog.TechMap, dialog.CbBxNeedTech2.ItemIndex()));
  for (int e = 0; e < kEffects; ++e)
    row->SubItems[kEffect1 + e] =
        std::to_string(ChoiceNumber(dialog.EffectMap, dialog.EffectBoxes()[e]->ItemIndex()));
  return row;
}

// Rows with no cell or an unknown code show nowhere.
void ShowTechOnPanel(TMainForm& form, const TListItem& row) {
  if (TechPanel* panel = form.TechGrid.FindTechPanel(TechCell(row, common_col::kCell)))
    PlaceTechOnPanel(form, *panel, row);
}

// A new common technology on `at`, or on the first empty cell when `at` is null.
void CreateCommonTech(TMainForm& form, TechPanel* at) {
  // The lowest unused number, so a deleted number is reused first.
  const auto number = LowestFreeTechNumber(form.LstVwTechC.Items(), kCommonTechLimit);
  if (!number) {
    if (form.ui) form.ui->ShowMessage(kCommonTechFull);
    return;
  }
  auto row = EditCommonTech(form, nullptr, *number);
  if (!row) return;
  // With no empty cell left the row is still added, with an empty cell code, and shows on no
  // panel.
  TechPanel* panel = at ? at : form.TechGrid.FirstEmptyPanel();
  // The code is set before the row is added, so the list row and the panel agree.
  if (panel) row->SubItems[common_col::kCell] = panel->Code();
  form.LstVwTechC.AddItem(*row);
  if (panel) PlaceTechOnPanel(form, *panel, *row);
  // The row is added at the end, then sorted back into number order.
  SortTechRows(form.LstVwTechC);
  DrawTechArrows(form);
}

void ModifyCommonTech(TMainForm& form, int index) {
  TListView& list = form.LstVwTechC;
  if (index < 0 || index >= list.Count()) return;
  const auto number = TechRowNumber(list.Item(index));
  if (!number) return;
  auto row = EditCommonTech(form, &list.Item(index), *number);
  if (!row) return;
  // Replaced in place; the number is kept, so list order stays valid.
  list.SetItem(index, *row);
  // The dialog cannot change the cell, so the same panel shows the new name and series colour.
  ShowTechOnPanel(form, *row);
  DrawTechArrows(form);
}

// Removes the row and points every reference to it at none.
void DeleteCommonTech(TMainForm& form, int index) {
  TListView& list = form.LstVwTechC;
  // Copied before DeleteItem, so its caption and cell stay readable afterwards.
  const TListItem row = list.Item(index);
  // The panel is cleared only when it shows this number, so a cell another row took over is left
  // alone.
  if (TechPanel* panel = form.TechGrid.FindTechPanel(TechCell(row, common_col::kCell)))
    if (panel->Number() == TechRowNumber(row)) ClearTechPanel(*panel);
  list.DeleteItem(index);
  // References compare as text with the caption; each match becomes "-1".
  for (int r = 0; r < list.Count(); ++r)
    if (TechCell(list.Item(r), common_col::kPrerequisite) == row.Caption)
      list.SetSubItem(r, common_col::kPrerequisite, "-1");
  TListView& exclusive = form.LstVwTechE;
  for (int r = 0; r < exclusive.Count(); ++r)
    for (int col : {exclusive_col::kUnlock1, exclusive_col::kUnlock2})
      if (TechCell(exclusive.Item(r), col) == row.Caption) exclusive.SetSubItem(r, col, "-1");
  DrawTechArrows(form);
}

// Row of the technology on the right-clicked panel; -1 for no panel, an empty one, or a number
// with no row.
int ContextRow(TMainForm& form) {
  TechPanel* panel = form.TechGrid.ContextTechPanel;
  if (!panel || panel->Empty()) return -1;
  return FindTechRow(form.LstVwTechC, panel->Number());
}

}  // namespace

// Built-in numbers get only the plain question, since their deletion is refused.
std::string DeleteCommonQuestion(const TechnicalTab& tab, std::int32_t number) {
  std::string question = kAskDeleteCommon;
  if (number < kBuiltInCommonTechs) return question;
  const std::string caption = std::to_string(number);
  int prerequisites = 0, unlocks = 0;
  // A bool adds as 0 or 1, counting rows whose prerequisite text equals the caption.
  for (const TListItem& row : tab.LstVwTechC.Items())
    prerequisites += TechCell(row, common_col::kPrerequisite) == caption;
  // A row naming it in both unlock columns counts 2.
  for (const TListItem& row : tab.LstVwTechE.Items())
    unlocks += (TechCell(row, exclusive_col::kUnlock1) == caption) +
               (TechCell(row, exclusive_col::kUnlock2) == caption);
  if (prerequisites > 0)
    question += "\n以它为前置科技的" + std::to_string(prerequisites) + "项公共科技将改为无前置科技。";
  if (unlocks > 0)
    question += "\n以它为解锁科技的专属科技中，" + std::to_string(unlocks) + "处解锁科技将改为“无”。";
  return question;
}

void NTechCCreateClick(TMainForm& form) { CreateCommonTech(form, nullptr); }

void NTechCModifyClick(TMainForm& form) { ModifyCommonTech(form, form.LstVwTechC.Selected); }

void NTechCDeleteClick(TMainForm& form) {
  TListView& list = form.LstVwTechC;
  const int index = list.Selected;
  if (index < 0 || index >= list.Count() || !form.ui) return;
  const auto number = TechRowNumber(list.Item(index));
  if (!number) return;
  // The question comes first here; a built-in number is refused only after Ok.
  if (!form.ui->AskOkCancel(DeleteCommonQuestion(form, *number))) return;
  if (*number < kBuiltInCommonTechs) {
    form.ui->ShowMessage(kBuiltInTechDelete);
    return;
  }
  DeleteCommonTech(form, index);
}

void NTechECreateClick(TMainForm& form) {
  // Exclusive rows have no cell, so nothing is placed on the grid or redrawn.
  const auto number = LowestFreeTechNumber(form.LstVwTechE.Items(), kExclusiveTechLimit);
  if (!number) {
    if (form.ui) form.ui->ShowMessage(kExclusiveTechFull);
    return;
  }
  auto row = EditExclusiveTech(form, nullptr, *number);
  if (!row) return;
  form.LstVwTechE.AddItem(*row);
  SortTechRows(form.LstVwTechE);
}

void NTechEModifyClick(TMainForm& form) {
  TListView& list = form.LstVwTechE;
  const int index = list.Selected;
  if (index < 0 || index >= list.Count()) return;
  const auto number = TechRowNumber(list.Item(index));
  if (!number) return;
  if (auto row = EditExclusiveTech(form, &list.Item(index), *number)) list.SetItem(index, *row);
}

void NTechEDeleteClick(TMainForm& form) {
  TListView& list = form.LstVwTechE;
  const int index = list.Selected;
  if (index < 0 || index >= list.Count() || !form.ui) return;
  if (form.ui->AskOkCancel(kAskDeleteExclusive)) list.DeleteItem(index);
}

void LstVwTechSDblClick(TMainForm& form) {
  using namespace series_col;
  TListView& series = form.LstVwTechS;
  const int index = series.Selected;
  if (index < 0 || index >= series.Count() || !form.ui) return;
  const TListItem& row = series.Item(index);
  // A caption that is no number falls back to the row's position.
  const std::int32_t number = TechRowNumber(row).value_or(index);
  TTechSForm dialog(form.ui);
  dialog.EdIndex.SetText(std::to_string(number));
  dialog.EdName.SetText(TechCell(row, kName));
  // A missing index selects position 0.
  dialog.CbBxAbility.SetItemIndex(TechCellNumber(row, kAbilityIndex).value_or(0));
  dialog.CbBxColor.SetItemIndex(TechCellNumber(row, kColorIndex).value_or(0));
  dialog.FormShow();
  if (form.ui->ShowModal(dialog) != ModalResult::Ok || dialog.Outcome() != ModalResult::Ok) return;

  // No selection (a negative index) counts as position 0, so the table lookups below get an index.
  const int ability = dialog.CbBxAbility.ItemIndex() < 0 ? 0 : dialog.CbBxAbility.ItemIndex();
  const int colour = dialog.CbBxColor.ItemIndex() < 0 ? 0 : dialog.CbBxColor.ItemIndex();
  series.SetSubItem(index, kName, dialog.EdName.Text());
  // Both display names and indices are stored; the writer and TechSeriesColor read the indices.
  series.SetSubItem(index, kAbility, TechAbilityNames()[ability]);
  series.SetSubItem(index, kColorName, TechSeriesColours()[colour].name);
  series.SetSubItem(index, kAbilityIndex, std::to_string(ability));
  series.SetSubItem(index, kColorIndex, std::to_string(colour));

  // The rows of this series take its new name; its panels its colour.
  const std::string name = TechSeriesName(series.Items(), number);
  const std::uint32_t rgb = TechSeriesColor(series.Items(), number);
  TListView& common = form.LstVwTechC;
  // Each common row of this series takes the new name, and its panel, when its cell names one, the
  // new colour with the font colour ContrastFontColor derives from it.
  for (int r = 0; r < common.Count(); ++r) {
    if (TechCellNumber(common.Item(r), common_col::kSeries) != number) continue;
    common.SetSubItem(r, common_col::kSeriesName, name);
    if (TechPanel* panel = form.TechGrid.FindTechPanel(TechCell(common.Item(r), common_col::kCell))) {
      panel->SetColor(rgb);
      panel->SetFontColor(ContrastFontColor(rgb));
    }
  }
  // Exclusive rows have no panel and take only the name.
  TListView& exclusive = form.LstVwTechE;
  for (int r = 0; r < exclusive.Count(); ++r)
    if (TechCellNumber(exclusive.Item(r), exclusive_col::kSeries) == number)
      exclusive.SetSubItem(r, exclusive_col::kSeriesName, name);
}

// Remembers the panel for the NTechD handlers and enables items by its number: create on an empty
// panel (number below 0), modify on any technology, delete only from kBuiltInCommonTechs up; a
// built-in number such as 20 enables modify only.
void PnlTechContextPopup(TMainForm& form, TechPanel& panel) {
  form.TechGrid.ContextTechPanel = &panel;
  const std::int32_t m = panel.Number();
  form.PopMenuTechD.Find("NTechDCreate")->Enabled = m < 0;
  form.PopMenuTechD.Find("NTechDModify")->Enabled = m >= 0;
  form.PopMenuTechD.Find("NTechDDelete")->Enabled = m >= kBuiltInCommonTechs;
}

void NTechDCreateClick(TMainForm& form) {
  TechPanel* panel = form.TechGrid.ContextTechPanel;
  // Creates only on a panel that is still empty.
  if (panel && panel->Empty()) CreateCommonTech(form, panel);
}

void NTechDModifyClick(TMainForm& form) {
  const int index = ContextRow(form);
  if (index >= 0) ModifyCommonTech(form, index);
}

void NTechDDeleteClick(TMainForm& form) {
  const int index = ContextRow(form);
  if (index < 0 || !form.ui) return;
  // ContextRow succeeded, so the context panel exists and shows a technology.
  const std::int32_t number = form.TechGrid.ContextTechPanel->Number();
  if (number < kBuiltInCommonTechs) {
    form.ui->ShowMessage(kBuiltInTechDelete);
    return;
  }
  if (form.ui->AskOkCancel(DeleteCommonQuestion(form, number))) DeleteCommonTech(form, index);
}

void EdSpinTechMouseMove(TMainForm& form, TSpinEdit& edit) {
  // The hint is recomputed on each move, so it follows the list as it stands.
  edit.SetHint(TechNumberHint(form.LstVwTechC.Items(), edit.Value()));
}

void CkBxExpandTechClick(TechnicalTab& tab) {
  // The exclusive-technology option is enabled only while the expanded tree is checked.
  tab.CkBxShowExclusiveTech.SetEnabled(tab.CkBxExpandTech.Checked());
}

void WireTechnicalTab(TMainForm& form) {
  using Handler = void (*)(TMainForm&);
  // Each item's OnClick captures the form by reference, so the form must outlive its menus.
  const auto bind = [&form](TPopupMenu& menu, const char* item, Handler handler) {
    menu.Find(item)->OnClick = [&form, handler] { handler(form); };
  };
  bind(form.PopMenuTechC, "NTechCCreate", NTechCCreateClick);
  bind(form.PopMenuTechC, "NTechCModify", NTechCModifyClick);
  bind(form.PopMenuTechC, "NTechCDelete", NTechCDeleteClick);
  bind(form.PopMenuTechE, "NTechECreate", NTechECreateClick);
  bind(form.PopMenuTechE, "NTechEModify", NTechEModifyClick);
  bind(form.PopMenuTechE, "NTechEDelete", NTechEDeleteClick);
  bind(form.PopMenuTechD, "NTechDCreate", NTechDCreateClick);
  bind(form.PopMenuTechD, "NTechDModify", NTechDModifyClick);
  bind(form.PopMenuTechD, "NTechDDelete", NTechDDeleteClick);
  form.LstVwTechC.OnDblClick = [&form] { NTechCModifyClick(form); };
  form.LstVwTechE.OnDblClick = [&form] { NTechEModifyClick(form); };
  form.LstVwTechS.OnDblClick = [&form] { LstVwTechSDblClick(form); };
  form.BtnTechLayout.OnClick = [&form] { BtnTechLayoutClick(form); };
  form.SpBtnTechExport.OnClick = [&form] { SpBtnTechExportClick(form); };
  form.SpBtnTechImport.OnClick = [&form] { SpBtnTechImportClick(form); };
  form.TechGrid.OnContextPopup = [&form](TechPanel& panel) { PnlTechContextPopup(form, panel); };
  // TSTechLayoutShow: the arrows as the rows stand.
  form.PCTech.OnChange = [&form] {
    const auto& pages = form.PCTech.Pages();
    const int active = form.PCTech.ActivePageIndex();
    // Only a switch to the layout page redraws the arrows.
    if (active >= 0 && active < static_cast<int>(pages.size()) && pages[active] == &form.TSTechLayout)
      DrawTechArrows(form);
  };
  // Draws the arrows for the rows as they stand when the tab is wired.
  DrawTechArrows(form);
  tech::FollowTechHints(form, form.LstVwTechC);
}

}  // namespace kelm
