#pragma once
// Controls of tab TSOthers.

#include "form/controls.h"

namespace kelm {

struct OthersTab {
  TTabSheet TSOthers{"TSOthers", "其他规则"};

  TGroupBox GrpBxModSupport{&TSOthers, "GrpBxModSupport", " MOD支持 "};
  // Officer split of the random scenarios, in percent; the three add up to 100
  // (TMainForm::EdRSEmployedChange keeps them so).
  TLabel LblRSEmployed{&GrpBxModSupport, "LblRSEmployed", "仕官"};
  TEdit EdRSEmployed{&GrpBxModSupport, "EdRSEmployed", "50", KeyFilter::FamousRemark, 3};
  TLabel LblRSDiscovered{&GrpBxModSupport, "LblRSDiscovered", "%  ＋在野"};
  TEdit EdRSDiscovered{&GrpBxModSupport, "EdRSDiscovered", "30", KeyFilter::FamousRemark, 3};
  TLabel LblRSUnfound{&GrpBxModSupport, "LblRSUnfound", "%  ＋未发现"};
  TEdit EdRSUnfound{&GrpBxModSupport, "EdRSUnfound", "20", KeyFilter::FamousRemark, 3};
  TLabel LblRSPercent{&GrpBxModSupport, "LblRSPercent", "%"};

  OthersTab() { EdRSUnfound.ReadOnly = true; }
};

}  // namespace kelm
