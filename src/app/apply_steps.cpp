// The order is relied on: later writers write inside blocks and at sites
// that earlier ones installed. A writer joins by filling in its row.
#include "app/apply_steps.h"

#include "rules/base/combo_skill_base.h"
#include "rules/base/common_functions.h"
#include "rules/base/fixed_patches.h"
#include "rules/general/exp_gain_rules.h"
#include "rules/general/general_rules.h"
#include "rules/general/treasure_rules.h"

namespace kelm {

namespace {
// name, writer, writer with log, log line after, progress after, site table
const ApplyStep kSteps[] = {
    {"WriteCommonFunctions", WriteCommonFunctions, nullptr, "写入公共函数与参数成功", 1, CommonFunctionsSites},
    {"WriteComboSkillBaseCode", WriteComboSkillBaseCode, nullptr, "写入组合特技系统基础代码成功", 2, ComboSkillSites},
    {"WriteGeneralRules", WriteGeneralRules, nullptr, nullptr, -1, GeneralRulesSites},
    {"WriteExpGainRules", WriteExpGainRules, nullptr, nullptr, -1, ExpGainRulesSites},
    {"WriteTreasureRules", WriteTreasureRules, nullptr, nullptr, -1, TreasureRulesSites},
    {"WriteArmyRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteArmyStatusTable", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteTacticsRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteTroopSpecialEffects", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteStratagemRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteCastleRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteShelterRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteAuraRules", nullptr, nullptr, nullptr, 3, nullptr},
    {"WriteDiplomacyRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WritePopulationRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WritePoliticRules", nullptr, nullptr, nullptr, 4, nullptr},
    {"WriteTechParameters", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteExpandedTechTree", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteTechTables", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteFixedPatches", WriteFixedPatches, nullptr, nullptr, -1, FixedPatchSites},
    {"WriteOthersRules", nullptr, nullptr, nullptr, -1, nullptr},
    {"WriteAiRules", nullptr, nullptr, "写入各页配置成功", 5, nullptr},
    {"WriteSkillTable", nullptr, nullptr, "写入组合特技数据表成功", 80, nullptr},
    {"WriteSkillEffects", nullptr, nullptr, nullptr, 90, nullptr},
    {"ApplyAutoPackages", nullptr, nullptr, nullptr, 100, nullptr},
};
}  // namespace

std::span<const ApplyStep> ApplySteps() { return kSteps; }

}  // namespace kelm
