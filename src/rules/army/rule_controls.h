#pragma once
// Controls of tab TSArmy but the troop status group (rules/army/controls.h),
// by group box in the order the tab shows them.

#include "form/controls.h"

namespace kelm {

struct ArmyRuleControls {
  TTabSheet TSArmy{"TSArmy", "部队"};
};

}  // namespace kelm
