#pragma once
// Controls of tab TSOthers.

#include "form/controls.h"

namespace kelm {

struct OthersTab {
  TTabSheet TSOthers{"TSOthers", "其他规则"};
};

}  // namespace kelm
