#pragma once
// Controls of tab TSTechnical: the technology tables (series, common and
// exclusive technologies, the layout grid) and the tree switches. The fixed
// parameters and technique-point rules are in tech/param_controls.h.

#include "form/controls.h"
#include "tech/param_controls.h"

namespace kelm {

struct TechnicalTab : TechParamControls {
  TechnicalTab() = default;
  TechnicalTab(const TechnicalTab&) = delete;
  TechnicalTab& operator=(const TechnicalTab&) = delete;
};

}  // namespace kelm
