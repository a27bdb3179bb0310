#pragma once
// Controls of tab TSPolitic.

#include "form/controls.h"

namespace kelm {

struct PoliticTab {
  TTabSheet TSPolitic{"TSPolitic", "内政"};
};

}  // namespace kelm
