// The castle tab's configuration elements, in writing order. The food rules
// of the tab travel with the army elements.
#include "rules/castle/config.h"

namespace kelm::config {

// Each entry gives an element name, the check box it belongs to (or nullptr), and attributes or
// text bound to edits and radio buttons. The names stand as spelled, for example DestoryCity, and
// need not match the controls. For instance, BuildingRecover reads CkBxBuildingRepair, DefenceToGJ
// reads CkBxDefenceToGJMul, and the dock attributes read the Port edits.
const ElementGroup& CastleRuleElements() {
  using F = TMainForm;
  // RadioByLiteral ties each of the three owner radios to the literal COM, PLY or ALL under
  // select. RadioByNumber ties RdBtnCAL to 0 and RdBtnSAL to 1 under use. CityALimit has no check
  // box, since its two radios choose the mode and both cap edits sit beside them.
  static const ElementGroup group{
      "CastleRuleElements",
      {
          // --- 城市特性 ---
          {"CityProperty", &F::CkBxCityProperty},
          // --- 其它规则 ---
          {"ResINC", &F::CkBxAutoResINC,
           {RadioByLiteral("select", {{&F::RdBtnCOMResINC, "COM"},
                                      {&F::RdBtnPLYResINC, "PLY"},
                                      {&F::RdBtnALLResINC, "ALL"}}),
            Attr("MINC", &F::EdMINC), Attr("RINC", &F::EdRINC), Attr("SINC", &F::EdSINC),
            Attr("EINC", &F::EdEINC), Attr("HINC", &F::EdHINC), Attr("city", &F::EdResINCCity),
            Attr("pass", &F::EdResINCPass), Attr("port", &F::EdResINCPort)}},
          {"CaptureGeneral", &F::CkBxCaptureGeneral},
          {"CaptureTech", &F::CkBxCaptureTech, {Text(&F::EdCaptureTech)}},
          {"DestoryCity", &F::CkBxDestoryCity,
           {Attr("mul", &F::EdDestoryCityMul), Attr("min", &F::EdDestoryCityMin)}},
          {"NoneRunaway", &F::CkBxNoneRunaway},
          {"NormalRecruit", &F::CkBxNormalRecruit},
          {"NoneIncome", &F::CkBxNoneIncome},
          {"AllGGIncome", &F::CkBxAllGGIncome},
          {"NormalRecover", &F::CkBxNormalRecover},
          // --- 据点攻防规则 ---
          {"BuildingRecover", &F::CkBxBuildingRepair,
           {Attr("mul", &F::EdBuildingRepairMul), Attr("max", &F::EdBuildingRepairMax),
            Attr("min", &F::EdBuildingRepairMin)}},
          {"AreaAutoAttack", &F::CkBxAutoAttack},
          {"FortressCity", &F::CkBxFortressCity, {Text(&F::EdFortressCity)}},
          {"DefAtkMul", &F::CkBxDefAtkMul, {Text(&F::EdDefAtkMul)}},
          {"DefenceToGJ", &F::CkBxDefenceToGJMul, {Text(&F::EdDefenceToGJMul)}},
          {"DefenceToSJ", &F::CkBxDefenceToSJMul},
          {"FortArchDefend", &F::CkBxFortArchDefend,
           {Attr("city", &F::EdArchDefCity), Attr("pass", &F::EdArchDefPass),
            Attr("dock", &F::EdArchDefPort)}},
          {"FortArmyDefend", &F::CkBxFortArmyDefend,
           {Attr("city", &F::EdArmyDefCity), Attr("pass", &F::EdArmyDefPass),
            Attr("dock", &F::EdArmyDefPort)}},
          // --- 钱粮兵器上限规则 ---
          {"FortSLimit", &F::CkBxFortSLimit, {Text(&F::EdFortSLimit)}},
          {"FortWLimit", &F::CkBxFortWLimit, {Text(&F::EdFortWLimit)}},
          {"FortHLimit", &F::CkBxFortHLimit, {Text(&F::EdFortHLimit)}},
          {"FortELimit", &F::CkBxFortELimit, {Text(&F::EdFortELimit)}},
          {"CitySLimit", &F::CkBxCitySLimit, {Text(&F::EdCitySLimit)}},
          {"CityWLimit", &F::CkBxCityWLimit, {Text(&F::EdCityWLimit)}},
          {"CityHLimit", &F::CkBxCityHLimit, {Text(&F::EdCityHLimit)}},
          {"CityELimit", &F::CkBxCityELimit, {Text(&F::EdCityELimit)}},
          {"FortRLimit", &F::CkBxFortRLimit, {Text(&F::EdFortRLimit)}},
          {"FortMLimit", &F::CkBxFortMLimit, {Text(&F::EdFortMLimit)}},
          {"CityRLimit", &F::CkBxCityRLimit, {Text(&F::EdCityRLimit)}},
          {"CityMLimit", &F::CkBxCityMLimit, {Text(&F::EdCityMLimit)}},
          // --- 兵力上限规则 ---
          {"FortALimit", &F::CkBxFortALimit, {Text(&F::EdFortALimit)}},
          {"CityALimit", nullptr,
           {RadioByNumber("use", {&F::RdBtnCAL, 0}, {&F::RdBtnSAL, 1}),
            Attr("NCAL", &F::EdNCArmyLimit), Attr("BCAL", &F::EdBCArmyLimit)}},
      }};
  // Returns a reference to the one static group, built on the first call; every caller shares it.
  return group;
}

}  // namespace kelm::config
