#pragma once
// Controls of tab TSArmy: the army rules (rules/army/rule_controls.h), then
// the troop status group.

#include <vector>

#include "form/controls.h"
#include "rules/army/rule_controls.h"

namespace kelm {

struct ArmyTab : ArmyRuleControls {
  // --- 部队状态 ---

  // The lists of other tabs that offer the statuses by name (item i = row
  // i); the main window registers them.
  std::vector<TComboBox*> StatusChoiceCombos;
  std::vector<TCheckListBox*> StatusChoiceChecks;
};

}  // namespace kelm
