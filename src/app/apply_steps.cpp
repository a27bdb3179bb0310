// The order is relied on: later writers write inside blocks and at sites
// that earlier ones installed. A writer joins by filling in its row.
#include "app/apply_steps.h"

#include "packages/kcp/package_writer.h"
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
#include "rules/politic/politic_rules.h"
#include "rules/shelter/aura_rules.h"
#include "rules/shelter/shelter_rules.h"
#include "rules/stratagem/stratagem_rules.h"
#include "rules/tactics/troop_effects.h"
#include "rules/tactics/tactics_rules.h"

namespace kelm {

namespace {
// name, writer, writer with log, log line after, progress after, site table
const ApplyStep kSteps[] = {
    {"WriteCommonFunctions", WriteCommonFunctions, nullptr, "写入公共函数与参数成功", 1, CommonFunctionsSites},
    {"WriteComboSkillBaseCode", WriteComboSkillBaseCode, nullptr, "写入组合特技系统基础代码成功", 2, ComboSkillSites},
    {"WriteGeneralRules", WriteGeneralRules, nullptr, nullptr, -1, GeneralRulesSites},
    {"WriteExpGainRules", WriteExpGainRules, nullptr, nullptr, -1, ExpGainRulesSites},
    {"WriteTreasureRules", WriteTreasureRules, nullptr, nullptr, -1, TreasureRulesSites},
    {"WriteArmyRules", WriteArmyRules, nullptr, nullptr, -1, ArmyRulesSites},
    {"WriteArmyStatusTable", WriteArmyStatusTable, nullptr, nullptr, -1, ArmyStatusTableSites},
    {"WriteTacticsRules", WriteTacticsRules, nullptr, nullptr, -1, TacticsRulesSites},
    {"WriteTroopSpecialEffects", WriteTroopSpecialEffects, nullptr, nullptr, -1, TroopSpecialEffectsSites},
    {"WriteStratagemRules", WriteStratagemRules, nullptr, nullptr, -1, StratagemRulesSites},
    {"WriteCastleRules", WriteCastleRules, nullptr, nullptr, -1, CastleRulesSites},
    {"WriteShelterRules", WriteShelterRules, nullptr, nullptr, -1, ShelterRulesSites},
    {"WriteAuraRules", WriteAuraRules, nullptr, nullptr, 3, AuraRulesSites},
    {"WriteDiplomacyRules", WriteDiplomacyRules, nullptr, nullptr, -1, DiplomacyRulesSites},
    {"WritePopulationRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WritePoliticRules", WritePoliticRules, nullptr, nullptr, 4, PoliticRulesSites},
    {"WriteTechParameters", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteExpandedTechTree", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteTechTables", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteFixedPatches", WriteFixedPatches, nullptr, nullptr, -1, FixedPatchSites},
    {"WriteOthersRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteAiRules", nullptr, nullptr, "写入各页配置成功", 5, nullptr},
    {"WriteSkillTable", nullptr, nullptr, "写入组合特技数据表成功", 80, nullptr},
    {"WriteSkillEffects", nullptr, nullptr, nullptr, 90, nullptr},
    {"ApplyAutoPackages", nullptr, ApplyAutoPackages, nullptr, 100, nullptr},
};
}  // namespace

std::span<const ApplyStep> ApplySteps() { return kSteps; }

}  // namespace kelm
