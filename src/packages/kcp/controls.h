#pragma once
// Controls of tab TSKCP.

#include "form/controls.h"

namespace kelm {

struct KcpTab {
  TTabSheet TSKCP{"TSKCP", "自定义包"};
};

}  // namespace kelm
