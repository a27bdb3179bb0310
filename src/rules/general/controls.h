#pragma once
// Controls of tab TSGeneral.

#include "form/controls.h"

namespace kelm {

struct GeneralTab {
  TTabSheet TSGeneral{"TSGeneral", "武将"};
};

}  // namespace kelm
