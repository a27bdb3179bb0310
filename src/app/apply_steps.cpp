// The order is relied on: later writers write inside blocks and at sites
// that earlier ones installed. A writer joins by filling in its row.
#include "app/apply_steps.h"

#include "packages/effect/effect_writer.h"
#include "packages/kcp/package_writer.h"
#include "packages/skill/skill_table_writer.h"
#include "rules/army/army_rules.h"
#include "rules/army/status_rules.h"
#include "rules/base/combo_skill_base.h"
#include "rules/base/common_functions.h"
#include "rules/base/fixed_patches.h"
#include "rules/castle/castle_rules.h"
#include "rules/diplomacy/diplomacy_rules.h"
#include "rules/general/exp_gain_rules.h"
#include "rules/general/general_rules.h"
#include "rules/general/treasure_rules.h"
#include "rules/national/population_rules.h"
#include "rules/others/ai_rules.h"
#include "rules/others/others_rules.h"
#include "rules/politic/politic_rules.h"
#include "rules/shelter/aura_rules.h"
#include "rules/shelter/shelter_rules.h"
#include "rules/stratagem/stratagem_rules.h"
#include "rules/tactics/troop_effects.h"
#include "rules/tactics/tactics_rules.h"
#include "tech/expanded_tree_writer.h"
#include "tech/params/tech_param_writer.h"
#include "tech/tech_table_writer.h"

namespace kelm {

namespace {
// name, caption, writer, writer with log, log line after, progress after, site table, hand-overs, kept sites
const ApplyStep kSteps[] = {
    {"WriteCommonFunctions", "公共函数与参数", WriteCommonFunctions, nullptr, "写入公共函数与参数成功", 1, CommonFunctionsSites},
    {"WriteComboSkillBaseCode", "组合特技系统基础代码", WriteComboSkillBaseCode, nullptr, "写入组合特技系统基础代码成功", 2, ComboSkillSites},
    {"WriteGeneralRules", "武将", WriteGeneralRules, nullptr, nullptr, -1, GeneralRulesSites, nullptr, GeneralRulesKeptSites},
    {"WriteExpGainRules", "武将·武将培养规则", WriteExpGainRules, nullptr, nullptr, -1, ExpGainRulesSites},
    {"WriteTreasureRules", "武将·宝物附加属性效果", WriteTreasureRules, nullptr, nullptr, -1, TreasureRulesSites, nullptr, TreasureRulesKeptSites},
    {"WriteArmyRules", "部队", WriteArmyRules, nullptr, nullptr, -1, ArmyRulesSites, ArmyHandOvers},
    {"WriteArmyStatusTable", "部队·部队状态", WriteArmyStatusTable, nullptr, nullptr, -1, ArmyStatusTableSites},
    {"WriteTacticsRules", "战法", WriteTacticsRules, nullptr, nullptr, -1, TacticsRulesSites, TacticsHandOvers},
    {"WriteTroopSpecialEffects", "战法·各兵种特效参数", WriteTroopSpecialEffects, nullptr, nullptr, -1, TroopSpecialEffectsSites, TroopEffectsHandOvers, TroopSpecialEffectsKeptSites},
    {"WriteStratagemRules", "计略", WriteStratagemRules, nullptr, nullptr, -1, StratagemRulesSites},
    {"WriteCastleRules", "城池", WriteCastleRules, nullptr, nullptr, -1, CastleRulesSites, CastleHandOvers},
    {"WriteShelterRules", "防御设施", WriteShelterRules, nullptr, nullptr, -1, ShelterRulesSites},
    {"WriteAuraRules", "防御设施·光环", WriteAuraRules, nullptr, nullptr, 3, AuraRulesSites},
    {"WriteDiplomacyRules", "外交", WriteDiplomacyRules, nullptr, nullptr, -1, DiplomacyRulesSites},
    {"WritePopulationRules", "人口", WritePopulationRules, nullptr, nullptr, -1, PopulationRulesSites, nullptr, PopulationRulesKeptSites},
    {"WritePoliticRules", "内政", WritePoliticRules, nullptr, nullptr, 4, PoliticRulesSites},
    {"WriteTechParameters", "科技·科技参数", WriteTechParameters, nullptr, nullptr, -1, TechParametersSites},
    {"WriteExpandedTechTree", "科技·扩展科技树", WriteExpandedTechTree, nullptr, nullptr, -1, ExpandedTechTreeSites},
    {"WriteTechTables", "科技·科技表", WriteTechTables, nullptr, nullptr, -1, TechTablesSites},
    {"WriteFixedPatches", "固定补丁", WriteFixedPatches, nullptr, nullptr, -1, FixedPatchSites},
    {"WriteOthersRules", "其他规则", WriteOthersRules, nullptr, nullptr, -1, OthersRulesSites, nullptr, OthersRulesKeptSites},
    {"WriteAiRules", "其他规则·AI强化", WriteAiRules, nullptr, "写入各页配置成功", 5, AiRulesSites},
    {"WriteSkillTable", "组合特技", WriteSkillTable, nullptr, "写入组合特技数据表成功", 80, SkillTableSites},
    {"WriteSkillEffects", "特技效果", nullptr, WriteSkillEffects, nullptr, 90, nullptr},
    {"ApplyAutoPackages", "自定义包", nullptr, ApplyAutoPackages, nullptr, 100, nullptr},
};
}  // namespace

// The span views the static table, so it and any row pointer taken from it stay valid for the
// whole program. Its 25 rows run in table order. Only the Army, Tactics, troop-effects and Castle
// rows hand values on. The General, Treasure, troop-effects, Population and Others rows have kept
// sites. The skill-effect and package rows have no plain writer and no site table; they use
// writeWithLog. The progress values that are set rise from 1 to 100 down the table.
std::span<const ApplyStep> ApplySteps() { return kSteps; }

// This is a linear search that compares `owner` with each row's name by content. The names in the
// table are all distinct, so at most one row matches. For example, "WriteArmyRules" returns the
// sixth row. The pointer points into the static table.
const ApplyStep* StepOfWriter(std::string_view owner) {
  for (const ApplyStep& step : kSteps)
    if (owner == step.name) return &step;
  // An owner that names no row, including an empty one, gives null.
  return nullptr;
}

}  // namespace kelm
