#pragma once
// Controls of tab TSShelter.

#include "form/controls.h"

namespace kelm {

struct ShelterTab {
  TTabSheet TSShelter{"TSShelter", "防御设施"};
};

}  // namespace kelm
