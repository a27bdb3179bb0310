#pragma once
// Controls of tab TSDiplomacy.

#include "form/controls.h"

namespace kelm {

struct DiplomacyTab {
  TTabSheet TSDiplomacy{"TSDiplomacy", "外交"};
};

}  // namespace kelm
