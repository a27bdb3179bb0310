#pragma once
// The troop status list LstVwStatus: the cells of a row, the seven rows the
// window starts with, and the row change that keeps the status choice lists
// of the other tabs in step. Header only: the army tab binds the change in
// its constructor.

#include <cstdint>
#include <string>
#include <vector>

#include "common/list_item.h"
#include "form/controls.h"
#include "rules/army/status_ids.h"
#include "rules/army/status_restrictions.h"

namespace kelm {

class TMainForm;

// Sub items of a row. The caption is the status name and the check mark
// enables the status; kDescription is display text built from the mask.
namespace status_cell {
inline constexpr int kDescription = 0;
inline constexpr int kAttack = 1;     // percent, 0..500
inline constexpr int kDefence = 2;    // percent, 0..500
inline constexpr int kAnimation = 3;  // index of the dialog's animation choice, 0..15
inline constexpr int kMask = 4;       // restriction mask in decimal
inline constexpr int kChanges = 5;    // 5..8: per-turn soldiers, morale, gold, food in percent
inline constexpr int kCount = 9;
}  // namespace status_cell

inline constexpr int kStatusChangeKinds = 4;

inline std::vector<TListColumn> StatusColumns() {
  return {{"状态名", 60}, {"状态效果", 200}, {"攻击", 40}, {"防御", 40}, {"动画", 40}};
}

// The rows the window starts with: rows 0 and 1 enabled, the others not.
// A row's description is made from its mask, as every later change makes it.
inline std::vector<TListItem> DefaultStatusRows() {
  auto row = [](std::string name, std::string atk, std::string def, std::string anim, std::uint32_t mask,
                std::string soldiers, bool on) {
    return TListItem{std::move(name),
                     {StatusDescription(mask), std::move(atk), std::move(def), std::move(anim),
                      std::to_string(mask), std::move(soldiers), "0", "0", "0"},
                     on};
  };
  return {
      row("混乱", "80", "80", "1", 4089, "0", true),
      row("伪报", "100", "100", "2", 3451, "0", true),
      row("禁锢", "100", "100", "13", 128, "0", false),
      row("沉默", "100", "100", "9", 2168, "0", false),
      row("激怒", "120", "80", "10", 1349, "0", false),
      row("破甲", "100", "50", "6", 0, "0", false),
      row("中毒", "50", "100", "3", 2048, "-2", false),
  };
}

// What the status choice lists show for a row: its name while it is
// enabled, else "- n -" with the row's number from 1.
inline std::string StatusDisplayName(const TListItem& item, StatusRow row) {
  if (item.Checked) return item.Caption;
  return "- " + std::to_string(row.Ordinal()) + " -";
}

// LstVwStatusChange: rows 0 and 1 are checked again when unchecked; then
// item `row` of every status choice list shows the row's display name, each
// combo box keeping its selection. Lists shorter than the row are left alone.
inline void LstVwStatusChange(TListView& list, const std::vector<TComboBox*>& combos,
                              const std::vector<TCheckListBox*>& checks, int index) {
  const auto row = StatusRow::At(index);
  if (!row || index >= list.Count()) return;
  if (index <= 1 && !list.Item(index).Checked) list.SetChecked(index, true);
  const std::string name = StatusDisplayName(list.Item(index), *row);
  for (TComboBox* combo : combos) {
    if (static_cast<int>(combo->Items().size()) <= index) continue;
    const int selected = combo->ItemIndex();
    combo->SetItem(index, name);
    combo->SetItemIndex(selected);
  }
  for (TCheckListBox* check : checks)
    if (check->Count() > index) check->SetItem(index, name);
}

// The change of every row, so the choice lists show the rows as they are.
inline void RefreshStatusChoices(TListView& list, const std::vector<TComboBox*>& combos,
                                 const std::vector<TCheckListBox*>& checks) {
  for (int index = 0; index < list.Count(); ++index)
    LstVwStatusChange(list, combos, checks, index);
}

// LstVwStatusDblClick: edits the selected row in the status dialog
// (status_list.cpp).
void LstVwStatusDblClick(TMainForm& form);

}  // namespace kelm
