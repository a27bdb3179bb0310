// The internal-affairs tab's configuration elements, in writing order.
#include "rules/politic/config.h"

namespace kelm::config {

// Returns the tab's elements as one group named "PoliticRuleElements". Each element has a key, the
// check box that turns it on and its inputs. The check box is nullptr for AdminRecoverCity, which
// has none. Attr names a combo box, edit or check box, Text takes a lone edit and Cells a value
// list with its row count. Groups run in the reverse of the tab's group-box order, from 其它规则 to
// 内政设施建设规则. The six-office sub-tabs run the same way: 新增效果, then 原有效果2, then 原有效果1.
const ElementGroup& PoliticRuleElements() {
  using F = TMainForm;
  // Built on the first call. The keys are their own strings, not the control names:
  // "MultipleSearch" for CkBxMultiSearch, "MachDockProduce" for CkBxMachDockProd and
  // "BarracksProduce" for CkBxBarracks, so renaming a control leaves the key as it is. The Cells
  // counts match the row lists in controls.h: 20 for AdminCostRows and 6 for AdminRecoverCityRows.
  // Within each six-office sub-tab, the elements run opposite to the tab, e.g. 原有效果1 from
  // SixBProduction back to SixBCmdTS.
  static const ElementGroup group{
      "PoliticRuleElements",
      {
          // --- 其它规则 ---
          {"KeepBuilding", &F::CkBxKeepBuilding},
          {"KeepGeneral", &F::CkBxKeepGeneral},
          {"Commission", &F::CkBxCommission},
          {"AdviseNoLimit", &F::CkBxAdviseNoLimit},
          {"SearchLocalOnly", &F::CkBxSearchLocalOnly},
          {"MultipleSearch", &F::CkBxMultiSearch},
          // --- 六府的效果: 新增效果 ---
          {"SixBFriendship", &F::CkBx6BFriendship, {Attr("index", &F::CbBx6BFriendship)}},
          {"SixBPopulation", &F::CkBx6BPopulation, {Attr("index", &F::CbBx6BPopulation)}},
          {"SixBSalary", &F::CkBx6BSalary,
           {Attr("index", &F::CbBx6BSalary), Attr("value", &F::Ed6BSalary)}},
          {"SixBSafety", &F::CkBx6BSafety,
           {Attr("index", &F::CbBx6BSafety), Attr("value", &F::Ed6BSafety)}},
          {"SixBCommand", &F::CkBx6BCommand,
           {Attr("index", &F::CbBx6BCommand), Attr("value", &F::Ed6BCommand)}},
          // --- 原有效果2 ---
          {"SixBStratagem", &F::CkBx6BStratagem,
           {Attr("index", &F::CbBx6BStratagem), Attr("value", &F::Ed6BStratagem)}},
          {"SixBDiplomacy", &F::CkBx6BDiplomacy,
           {Attr("index", &F::CbBx6BDiplomacy), Attr("value", &F::Ed6BDiplomacy),
            Attr("all", &F::CkBx6BDiplomacyToAll)}},
          {"SixBLoyalty", &F::CkBx6BLoyalty,
           {Attr("index", &F::CbBx6BLoyalty), Attr("value", &F::Ed6BLoyalty),
            Attr("capture", &F::CkBx6BLoyaltyToCapture)}},
          {"SixBFortification", &F::CkBx6BFortification,
           {Attr("index", &F::CbBx6BFortification), Attr("value", &F::Ed6BFortification)}},
          {"SixBTraining", &F::CkBx6BTraining,
           {Attr("index", &F::CbBx6BTraining), Attr("value", &F::Ed6BTraining)}},
          // --- 原有效果1 ---
          {"SixBProduction", &F::CkBx6BProduction,
           {Attr("index", &F::CbBx6BProduction), Attr("value", &F::Ed6BProduction),
            Attr("machine", &F::CkBx6BProductionToMachine)}},
          {"SixBResearch", &F::CkBx6BResearch,
           {Attr("index", &F::CbBx6BResearch), Attr("value", &F::Ed6BResearch)}},
          {"SixBAdministrator", &F::CkBx6BAdministrator,
           {Attr("index", &F::CbBx6BAdministrator), Attr("value", &F::Ed6BAdministrator)}},
          {"SixBCmdXL", &F::CkBx6BCmdXL, {Attr("index", &F::CbBx6BCmdXL)}},
          {"SixBCmdCZ", &F::CkBx6BCmdCZ, {Attr("index", &F::CbBx6BCmdCZ)}},
          {"SixBCmdJL", &F::CkBx6BCmdJL, {Attr("index", &F::CbBx6BCmdJL)}},
          {"SixBCmdWJ", &F::CkBx6BCmdWJ, {Attr("index", &F::CbBx6BCmdWJ)}},
          {"SixBCmdDY", &F::CkBx6BCmdDY, {Attr("index", &F::CbBx6BCmdDY)}},
          {"SixBCmdTS", &F::CkBx6BCmdTS, {Attr("index", &F::CbBx6BCmdTS)}},
          // --- 行动力规则 ---
          {"AdminCost", &F::CkBxAdminCost,
           {Cells("Admin", &F::VLEAdminCost, 20), Attr("punish", &F::EdAdminCostPunish)}},
          {"AdminRemain", &F::CkBxAdminRemain, {Text(&F::EdAdminRemain)}},
          {"AdminCityLimit", &F::CkBxAdminCityLimit, {Text(&F::EdAdminCityLimit)}},
          {"AdminRecoverAdvisor", &F::CkBxAdminRecoverAdvisor,
           {Attr("attr", &F::CbBxAdminRecoverAdvisorAttr),
            Attr("thd", &F::EdAdminRecoverAdvisorThd), Attr("rate", &F::EdAdminRecoverAdvisorRate)}},
          {"AdminRecoverCity", nullptr, {Cells("city", &F::VLEAdminRecoverCity, 6)}},
          {"AdminRecover", &F::CkBxAdminRecover,
           {Attr("base", &F::EdAdminRecoverBase), Attr("attr", &F::CbBxAdminRecoverLeaderAttr),
            Attr("rate", &F::EdAdminRecoverLeaderRate)}},
          // --- 军备生产规则 ---
          {"Training", &F::CkBxTraining, {Text(&F::EdTraining)}},
          {"RecruitFee", &F::CkBxRecruitFee, {Text(&F::EdRecruitFee)}},
          {"BarracksProduce", &F::CkBxBarracks,
           {Attr("BigCity", &F::EdBarracksBC), Attr("NormalCity", &F::EdBarracksNC)}},
          {"SpecialFree", &F::CkBxSpecialFree, {Text(&F::EdSpecialFree)}},
          {"SpecialOff", &F::CkBxSpecialOff, {Text(&F::EdSpecialOff)}},
          {"MachDockBase", &F::CkBxMachDockBase, {Text(&F::EdMachDockBase)}},
          {"MachDockProduce", &F::CkBxMachDockProd, {Text(&F::EdMachDockProd)}},
          {"HorseProduce", &F::CkBxHorseProduce,
           {Attr("Spec", &F::EdHorseSpecial), Attr("NonSpec", &F::EdHorseNoneSpec)}},
          {"SmithProduce", &F::CkBxSmithProduce,
           {Attr("Spec", &F::EdSmithSpecial), Attr("NonSpec", &F::EdSmithNoneSpec)}},
          {"ProduceAttr", &F::CkBxProduceAttr, {Attr("attr", &F::CbBxProduceAttr)}},
          // --- 经济收入规则 ---
          {"TradeCenter", &F::CkBxTradeCenter, {Text(&F::EdTradeCenter)}},
          {"SoldLimit", &F::CkBxSoldLimit, {Text(&F::EdSoldLimit)}},
          {"AllAgrMul", &F::CkBxAllAgrMul},
          {"ArmyStoreMul", &F::CkBxArmyStoreMul},
          {"AllEcoMul", &F::CkBxAllEcoMul},
          {"BigMarketMul", &F::CkBxBigMarketMul},
          // --- 内政设施建设规则 ---
          {"TongQueLimit", &F::CkBxTongQueLimit, {Attr("type", &F::CbBxTongQueLimit)}},
          {"MilitaryFarmLimit", &F::CkBxMilitaryFarmLimit, {Attr("type", &F::CbBxMilitaryFarmLimit)}},
          {"FishMarketLimit", &F::CkBxFishMarketLimit, {Attr("type", &F::CbBxFishMarketLimit)}},
          {"BigMarketLimit", &F::CkBxBigMarketLimit, {Attr("type", &F::CbBxBigMarketLimit)}},
          {"WorkshopLimit", &F::CkBxWorkshopLimit, {Attr("type", &F::CbBxWorkshopLimit)}},
          {"DockLimit", &F::CkBxDockLimit, {Attr("type", &F::CbBxDockLimit)}},
          {"PlusBuilding", &F::CkBxPlusBuilding},
          {"UpgradeBuilding", &F::CkBxUpgradeBuilding},
          {"CombineForbidden", &F::CkBxCombineForbidden},
          {"ProtectUnbuilt", &F::CkBxProtectUnbuilt},
          {"DevelopLimit", &F::CkBxDevelopLimit},
          {"DevelopSpeed", &F::CkBxDevelopSpeed, {Text(&F::EdDevelopSpeed)}},
      }};
  // Every call returns this one object. Its entries are member pointers taken through F, not the
  // controls of any one window.
  return group;
}

}  // namespace kelm::config
