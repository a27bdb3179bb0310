#pragma once
// Controls of tab TSTactics.

#include "form/controls.h"

namespace kelm {

struct TacticsTab {
  TTabSheet TSTactics{"TSTactics", "战法"};
};

}  // namespace kelm
