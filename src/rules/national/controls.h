#pragma once
// Controls of tab TSNational.

#include "form/controls.h"

namespace kelm {

struct NationalTab {
  TTabSheet TSNational{"TSNational", "人口"};
};

}  // namespace kelm
