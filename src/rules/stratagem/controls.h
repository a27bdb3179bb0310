#pragma once
// Controls of tab TSStratagem.

#include "form/controls.h"

namespace kelm {

struct StratagemTab {
  TTabSheet TSStratagem{"TSStratagem", "计略"};
};

}  // namespace kelm
