#pragma once
// Controls of tab TSCastle: the food rules group (rules/castle/food_controls.h),
// then the city and base rules.

#include "form/controls.h"
#include "rules/castle/food_controls.h"

namespace kelm {

struct CastleTab : CastleFoodControls {
  // --- 据点攻防规则 ---
  TGroupBox GroupBox31{&TSCastle, "GroupBox31", " 据点攻防规则 "};
  // The two damage-reduction rows, which WriteShelterRules writes.
  TCheckBox CkBxFortArchDefend{&GroupBox31, "CkBxFortArchDefend", "据点耐久减伤比例:"};
  TLabel LblArchDefCity{&GroupBox31, "LblArchDefCity", "城"};
  TEdit EdArchDefCity{&GroupBox31, "EdArchDefCity", "30", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefPass{&GroupBox31, "LblArchDefPass", "关"};
  TEdit EdArchDefPass{&GroupBox31, "EdArchDefPass", "40", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefPort{&GroupBox31, "LblArchDefPort", "港"};
  TEdit EdArchDefPort{&GroupBox31, "EdArchDefPort", "20", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefFortPercent{&GroupBox31, "LblArchDefFortPercent", "%"};
  TCheckBox CkBxFortArmyDefend{&GroupBox31, "CkBxFortArmyDefend", "据点部队减伤比例:"};
  TLabel LblArmyDefCity{&GroupBox31, "LblArmyDefCity", "城"};
  TEdit EdArmyDefCity{&GroupBox31, "EdArmyDefCity", "45", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDefPass{&GroupBox31, "LblArmyDefPass", "关"};
  TEdit EdArmyDefPass{&GroupBox31, "EdArmyDefPass", "55", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDefPort{&GroupBox31, "LblArmyDefPort", "港"};
  TEdit EdArmyDefPort{&GroupBox31, "EdArmyDefPort", "40", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDefFortPercent{&GroupBox31, "LblArmyDefFortPercent", "%"};
};

}  // namespace kelm
