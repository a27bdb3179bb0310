// The population tab's configuration elements, in writing order.
#include "rules/national/config.h"

namespace kelm::config {

// F names TMainForm, and every member pointer here names a control declared in NationalTab. Each
// row gives an element name, the check box that enables it, and the controls that carry its
// values. The rows run from the safety rules down to the population base, which is the reverse of
// the group box order in NationalTab.
const ElementGroup& PopulationRuleElements() {
  using F = TMainForm;
  // A row with one value uses Text, and a row with several uses one named Attr per control.
  // PatrolFee alone mixes the two, with a Text followed by type and unit. IndependentTaxes alone
  // has no values. Combo boxes are bound the same way as edits: CbBxPatrolFeeType through Attr and
  // CbBxPopuIncMayorAttr through Text. Names stand as written even where they differ from the
  // controls, as with PopuIncHarvest, PopulationVillageUL and PopulationOverall. The casing of
  // attribute names also varies from row to row (citizen, CitizenMin, PLY).
  static const ElementGroup group{
      "PopulationRuleElements",
      {
          // --- 治安规则 ---
          {"PatrolFee", &F::CkBxPatrolFee,
           {Text(&F::EdPatrolFee), Attr("type", &F::CbBxPatrolFeeType), Attr("unit", &F::EdPatrolFeeUnit)}},
          {"PatrolEffi", &F::CkBxPatrolEffi, {Text(&F::EdPatrolEffi)}},
          {"PeaceDownLimit", &F::CkBxPeaceDownLimit, {Text(&F::EdPeaceDownLimit)}},
          // --- 人口技巧 ---
          {"ScholarCity", &F::CkBxScholarCity, {Attr("plus", &F::EdScholarCity)}},
          {"CapitalTPRatio", &F::CkBxCapitalTPRatio,
           {Attr("capital", &F::EdCapitalTPRatio), Attr("normal", &F::EdNormalTPRatio)}},
          {"PopuTPRatio", &F::CkBxPopuTPRatio,
           {Attr("citizen", &F::EdCitizenTPRatio), Attr("village", &F::EdVillageTPRatio)}},
          // --- 人口损耗 ---
          {"PopuPlagueDec", &F::CkBxPopuPlagueDec,
           {Attr("CitizenMin", &F::EdCitizenPlagueDecMin), Attr("CitizenMax", &F::EdCitizenPlagueDecMax),
            Attr("VillageMin", &F::EdVillagePlagueDecMin), Attr("VillageMax", &F::EdVillagePlagueDecMax)}},
          {"PopuLocustDec", &F::CkBxPopuLocustDec,
           {Attr("CitizenMin", &F::EdCitizenLocustDecMin), Attr("CitizenMax", &F::EdCitizenLocustDecMax),
            Attr("VillageMin", &F::EdVillageLocustDecMin), Attr("VillageMax", &F::EdVillageLocustDecMax)}},
          {"PopuBesgDec", &F::CkBxPopuBesgDec, {Text(&F::EdPopuBesgDec)}},
          {"PopuPlunDec", &F::CkBxPopuPlunDec, {Text(&F::EdPopuPlunDec)}},
          {"PopuConqDec", &F::CkBxPopuConqDec,
           {Attr("mul", &F::EdPopuConqDecMul), Attr("min", &F::EdPopuConqDecMin)}},
          {"PopuRecruitDec", &F::CkBxPopuRecruitDec,
           {Attr("PLY", &F::EdPopuRecruitDecPLY), Attr("COM", &F::EdPopuRecruitDecCOM)}},
          // --- 人口增长 ---
          {"PopuMigrate", &F::CkBxPopuMigrate,
           {Attr("scale", &F::EdPopuMigrateScale), Attr("ratio", &F::EdPopuMigrateRatio)}},
          {"PopuConvert", &F::CkBxPopuConvert,
           {Attr("safety", &F::EdPopuConvertSafety), Attr("ratio", &F::EdPopuConvertRatio)}},
          {"PopuIncHarvest", &F::CkBxPopuIncHarvestRatio,
           {Attr("citizen", &F::EdCitizenHarvestRatio), Attr("village", &F::EdVillageHarvestRatio)}},
          {"PopuIncBigCity", &F::CkBxPopuIncBigCityRatio, {Text(&F::EdPopuIncBigCityRatio)}},
          {"PopuIncDevelop", &F::CkBxPopuIncDevelop,
           {Attr("city", &F::EdPopuIncDevelopCity), Attr("pass", &F::EdPopuIncDevelopPass),
            Attr("port", &F::EdPopuIncDevelopPort)}},
          {"PopuIncSafety", &F::CkBxPopuIncSafety,
           {Attr("citizen", &F::EdCitizenIncSafety), Attr("village", &F::EdVillageIncSafety)}},
          {"PopuIncMayorAttr", &F::CkBxPopuIncMayorAttr, {Text(&F::CbBxPopuIncMayorAttr)}},
          {"PopuIncGlobalRatio", &F::CkBxPopuIncGlobalRatio, {Text(&F::EdPopuIncGlobalRatio)}},
          // --- 人口税收 ---
          {"FarmPopuModifier", &F::CkBxFarmPopuModifier,
           {Attr("unit", &F::EdFarmPopuModifierUnit), Attr("llimit", &F::EdFarmPopuModifierLL),
            Attr("ulimit", &F::EdFarmPopuModifierUL)}},
          {"MarketPopuModifier", &F::CkBxMarketPopuModifier,
           {Attr("unit", &F::EdMarketPopuModifierUnit), Attr("llimit", &F::EdMarketPopuModifierLL),
            Attr("ulimit", &F::EdMarketPopuModifierUL)}},
          {"VillageTaxRate", &F::CkBxVillageTaxRate,
           {Attr("city", &F::EdVillageTaxRateCity), Attr("pass", &F::EdVillageTaxRatePass),
            Attr("port", &F::EdVillageTaxRatePort)}},
          {"CitizenTaxRate", &F::CkBxCitizenTaxRate,
           {Attr("city", &F::EdCitizenTaxRateCity), Attr("pass", &F::EdCitizenTaxRatePass),
            Attr("port", &F::EdCitizenTaxRatePort)}},
          {"IndependentTaxes", &F::CkBxIndependentTaxes},
          // --- 人口系统基础 ---
          {"PopulationVillageUL", &F::CkBxVillageUL,
           {Attr("city", &F::EdVillageULCity), Attr("pass", &F::EdVillageULPass),
            Attr("port", &F::EdVillageULPort)}},
          {"PopulationCitizenUL", &F::CkBxCitizenUL,
           {Attr("city", &F::EdCitizenULCity), Attr("pass", &F::EdCitizenULPass),
            Attr("port", &F::EdCitizenULPort)}},
          {"PopulationOverall", &F::CkBxEnablePopulation,
           {Attr("labelA", &F::EdPopuAText), Attr("labelB", &F::EdPopuBText)}},
      }};
  // The group is a function-local static, so it is built on the first call and every later caller
  // shares it through the returned reference.
  return group;
}

}  // namespace kelm::config
