#pragma once
// Controls of tab TSCastle: the food rules group (rules/castle/food_controls.h),
// then the city and base rules.

#include "form/controls.h"
#include "rules/castle/food_controls.h"

namespace kelm {

struct CastleTab : CastleFoodControls {};

}  // namespace kelm
