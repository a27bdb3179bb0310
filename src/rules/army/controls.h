#pragma once
// Controls of tab TSArmy: the army rules (rules/army/rule_controls.h), then
// the troop status group.

#include <vector>

#include "form/controls.h"
#include "rules/army/rule_controls.h"
#include "rules/army/status_list.h"

namespace kelm {

struct ArmyTab : ArmyRuleControls {
  // --- 部队状态 ---
  TGroupBox GroupBox18{&TSArmy, "GroupBox18", " 部队状态 "};
  // Seven rows, one per troop status (status_list.h); double-clicking a row
  // opens the status dialog (bound by WireArmyStatus).
  TListView LstVwStatus{&GroupBox18, "LstVwStatus", StatusColumns(), true};

  // The lists of other tabs that offer the statuses by name (item i = row
  // i); the main window registers them.
  std::vector<TComboBox*> StatusChoiceCombos;
  std::vector<TCheckListBox*> StatusChoiceChecks;

  ArmyTab() {
    for (TListItem& row : DefaultStatusRows()) LstVwStatus.AddItem(std::move(row));
    LstVwStatus.OnChange = [this](int row) {
      LstVwStatusChange(LstVwStatus, StatusChoiceCombos, StatusChoiceChecks, row);
    };
  }
};

}  // namespace kelm
