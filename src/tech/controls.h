#pragma once
// Controls of tab TSTechnical.

#include "form/controls.h"

namespace kelm {

struct TechnicalTab {
  TTabSheet TSTechnical{"TSTechnical", "科技"};
};

}  // namespace kelm
