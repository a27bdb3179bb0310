#pragma once
// The food rules group of tab TSCastle (GroupBox37), which the army writer
// and the army configuration group read; the rest of the tab is in
// rules/castle/controls.h.

#include "form/controls.h"

namespace kelm {

struct CastleFoodControls {
  TTabSheet TSCastle{"TSCastle", "城池"};

  // --- 耗粮规则 ---
  TGroupBox GroupBox37{&TSCastle, "GroupBox37", " 耗粮规则 "};
};

}  // namespace kelm
