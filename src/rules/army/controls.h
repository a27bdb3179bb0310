#pragma once
// Controls of tab TSArmy.

#include "form/controls.h"

namespace kelm {

struct ArmyTab {
  TTabSheet TSArmy{"TSArmy", "部队"};
};

}  // namespace kelm
