// The diplomacy tab's configuration elements, in writing order.
#include "rules/diplomacy/config.h"

namespace kelm::config {

// Built once on the first call as a function-local static and returned by reference for the rest
// of the run. Attr rows keep each edit under a named attribute, Text rows keep one edit as the
// element's text, and rows without a list carry only their check box.
const ElementGroup& DiplomacyRuleElements() {
  using F = TMainForm;
  static const ElementGroup group{
      "DiplomacyRuleElements",
      {
          // --- 计略规则 ---
          {"RuseCost", &F::CkBxRuseCost,
           {Attr("Rumor", &F::EdRumorCost), Attr("Rebell", &F::EdRebellCost),
            Attr("Faction", &F::EdFactionCost)}},
          {"RuseEffect", &F::CkBxRuseEffect,
           {Attr("Rumor", &F::EdRumor), Attr("Rebell", &F::EdRebell),
            Attr("Faction", &F::EdFaction)}},
          // --- 外交规则 ---
          {"AmicableCost", &F::CkBxAmicableCost, {Text(&F::EdAmicableCost)}},
          {"AllianceBreak", &F::CkBxAllianceBreak},
          {"KeepFriendship", &F::CkBxKeepFriendship},
          {"AllianceProfit", &F::CkBxAllianceProfit,
           {Attr("TC", &F::EdAllianceProfitTC), Attr("TN", &F::EdAllianceProfitTN),
            Attr("MC", &F::EdAllianceProfitMC), Attr("MN", &F::EdAllianceProfitMN),
            Attr("MF", &F::EdAllianceProfitMF), Attr("scholar", &F::EdAPScholar),
            Attr("commerce", &F::EdAPCommerce)}},
      }};
  return group;
}

}  // namespace kelm::config
