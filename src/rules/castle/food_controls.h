#pragma once
// The food rules group of tab TSCastle (GroupBox37), which the army writer
// and the army configuration group read; the rest of the tab is in
// rules/castle/controls.h (the horses-for-food option of this group among it).

#include "form/controls.h"

namespace kelm {

struct CastleFoodControls {
  TTabSheet TSCastle{"TSCastle", "城池"};

  // --- 耗粮规则 ---
  TGroupBox GroupBox37{&TSCastle, "GroupBox37", " 耗粮规则 "};
  TCheckBox CkBxSoldierEat{&GroupBox37, "CkBxSoldierEat", "10000士兵耗粮基数"};
  TEdit EdSoldierEat{&GroupBox37, "EdSoldierEat", "1000", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxTransmitEatNoHalf{&GroupBox37, "CkBxTransmitEatNoHalf", "运输队耗粮不减半"};
  TCheckBox CkBxFortEatRate{&GroupBox37, "CkBxFortEatRate", "据点中士兵耗粮倍率"};
  TEdit EdFortEatRate{&GroupBox37, "EdFortEatRate", "25", KeyFilter::FamousRemark, 3};
  TLabel LblFortEatRatePercent{&GroupBox37, "LblFortEatRatePercent", "%"};
  TCheckBox CkBxHorseEatRate{&GroupBox37, "CkBxHorseEatRate", "马匹耗粮倍率"};
  TEdit EdHorseEatRate{&GroupBox37, "EdHorseEatRate", "0", KeyFilter::FamousRemark, 3};
  TLabel LblHorseEatRatePercent{&GroupBox37, "LblHorseEatRatePercent", "%"};
  TCheckBox CkBxLogistic{&GroupBox37, "CkBxLogistic", "开启粮道:"};
  TLabel LblLogisticRange{&GroupBox37, "LblLogisticRange", "范围"};
  TEdit EdLogisticRange{&GroupBox37, "EdLogisticRange", "20", KeyFilter::FamousRemark, 2};
  TLabel LblLogisticRemain{&GroupBox37, "LblLogisticRemain", "预留"};
  TEdit EdLogisticRemain{&GroupBox37, "EdLogisticRemain", "20000", KeyFilter::FamousRemark, 6};
  TLabel LblLogisticRate{&GroupBox37, "LblLogisticRate", "补给比例"};
  TEdit EdLogisticRate{&GroupBox37, "EdLogisticRate", "50", KeyFilter::FamousRemark, 3};
  TLabel LblLogisticRatePercent{&GroupBox37, "LblLogisticRatePercent", "%"};
};

}  // namespace kelm
