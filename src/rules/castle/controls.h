#pragma once
// Controls of tab TSCastle: the food rules group (rules/castle/food_controls.h),
// then the city and base rules.

#include "form/controls.h"
#include "rules/castle/food_controls.h"

namespace kelm {

struct CastleTab : CastleFoodControls {
  // --- 耗粮规则 (the rest of the group: rules/castle/food_controls.h) ---
  TCheckBox CkBxKillHorse{&GroupBox37, "CkBxKillHorse", "据点缺粮时以马匹替代粮食:"};
  TLabel LblKillHorse{&GroupBox37, "LblKillHorse", "替代系数"};
  TEdit EdKillHorse{&GroupBox37, "EdKillHorse", "100", KeyFilter::FamousRemark, 3};
};

}  // namespace kelm
