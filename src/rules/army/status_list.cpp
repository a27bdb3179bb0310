/*
 * Connects the status list to the status dialog. A double-click fills a new dialog from the
 * selected row's cells, shows it modally, and on acceptance writes every cell back, rebuilding the
 * description from the mask. Cells are read leniently: a missing or non-numeric cell yields
 * nothing instead of an exception.
 */
#include "rules/army/status_list.h"

#include <cstdint>
#include <optional>

#include "common/errors.h"
#include "common/numbers.h"
#include "form/main_form.h"
#include "rules/army/status_form.h"

namespace kelm {
namespace {

// A cell past the end of the row or one StrToInt rejects both give nullopt.
std::optional<std::int32_t> CellInt(const TListItem& item, int cell) {
  if (cell >= static_cast<int>(item.SubItems.size())) return std::nullopt;
  try {
    return StrToInt(item.SubItems[cell]);
  } catch (const ValueError&) {
    return std::nullopt;
  }
}

std::string CellText(const TListItem& item, int cell) {
  return cell < static_cast<int>(item.SubItems.size()) ? item.SubItems[cell] : std::string();
}

// The dialog from a row; cells 3..8 are taken in order, and the first that
// is no number ends the filling, the dialog keeping its defaults for the rest.
void FillStatusForm(TStatusForm& dialog, const TListItem& item, Ui* ui) {
  using namespace status_cell;
  // Name and factors are copied as text without checks.
  dialog.EdStatusName.SetText(item.Caption);
  dialog.EdStatusAtk.SetText(CellText(item, kAttack));
  dialog.EdStatusDef.SetText(CellText(item, kDefence));
  auto bad = [ui] {
    if (ui) ui->ShowMessage("状态配置数据错误，使用默认数据！");
  };
  const auto animation = CellInt(item, kAnimation);
  // Each failed cell stops the filling: a bad mask leaves every box as the constructor set it and
  // all changes at "+" 0.
  if (!animation) return bad();
  dialog.CbBxStatusAni.SetItemIndex(*animation);
  const auto mask = CellInt(item, kMask);
  if (!mask) return bad();
  dialog.SetStatusChiefEffect(static_cast<std::uint32_t>(*mask));
  for (int kind = 0; kind < kStatusChangeKinds; ++kind) {
    const auto change = CellInt(item, kChanges + kind);
    if (!change) return bad();
    dialog.SetStatusAdditionEffect(kind, *change);
  }
}

}  // namespace

void LstVwStatusDblClick(TMainForm& form) {
  using namespace status_cell;
  TListView& list = form.LstVwStatus;
  const int index = list.Selected;
  const auto row = StatusRow::At(index);
  // Needs a selection in 0..6 within the list and a ui for ShowModal; otherwise the click does
  // nothing.
  if (!row || index >= list.Count() || !form.ui) return;

  TStatusForm dialog(form.ui);
  dialog.SetCaption("状态" + std::to_string(row->Ordinal()));
  FillStatusForm(dialog, list.Item(index), form.ui);
  // The first two statuses keep their names and restrictions.
  if (index <= 1) dialog.LockNameAndEffects();
  // Both results must be Ok: Cancel, or closing while OK rejected a value, leaves the row
  // unchanged.
  if (form.ui->ShowModal(dialog) != ModalResult::Ok || dialog.Outcome() != ModalResult::Ok)
    return;

  // The mask is read once, so the description and mask cells agree.
  const std::uint32_t mask = dialog.GetStatusChiefEffect();
  list.SetCaption(index, dialog.EdStatusName.Text());
  list.SetSubItem(index, kDescription, TStatusForm::GetStatusDescription(mask));
  list.SetSubItem(index, kAttack, dialog.EdStatusAtk.Text());
  list.SetSubItem(index, kDefence, dialog.EdStatusDef.Text());
  list.SetSubItem(index, kAnimation, std::to_string(dialog.CbBxStatusAni.ItemIndex()));
  list.SetSubItem(index, kMask, std::to_string(mask));
  for (int kind = 0; kind < kStatusChangeKinds; ++kind)
    list.SetSubItem(index, kChanges + kind, std::to_string(dialog.AcceptedChanges()[kind]));
}

}  // namespace kelm
