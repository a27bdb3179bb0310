#pragma once
// Controls of tab TSShelter.

#include "form/controls.h"
#include "form/option_panels.h"

namespace kelm {

struct ShelterTab {
  TTabSheet TSShelter{"TSShelter", "防御设施"};

  // --- 附加光环 ---
  TGroupBox GroupBox50{&TSShelter, "GroupBox50", " 附加光环 "};
  TSpeedButton SpBtnMorale{&GroupBox50, "SpBtnMorale", "士气", 1, true};
  TSpeedButton SpBtnCommand{&GroupBox50, "SpBtnCommand", "战力", 1};

  ShelterTab() {
    WireDownPair(SpBtnMorale, SpBtnCommand);
    MarkDownButton(SpBtnMorale, SpBtnCommand);
  }
  ShelterTab(const ShelterTab&) = delete;
  ShelterTab& operator=(const ShelterTab&) = delete;
};

}  // namespace kelm
