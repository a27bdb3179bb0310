#pragma once
// Controls of tab TSCastle.

#include "form/controls.h"

namespace kelm {

struct CastleTab {
  TTabSheet TSCastle{"TSCastle", "城池"};
};

}  // namespace kelm
