#pragma once
// The diplomacy tab's options as tables, for WriteDiplomacyRules. Rows refer
// to the tab's controls, so each table is a function of the tab; the site
// table builds them on a tab of its own.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "patch/options.h"
#include "patch/site.h"
#include "patch/value_option.h"
#include "rules/diplomacy/controls.h"

namespace kelm::diplomacy {

using patch::FieldsOption;
using patch::SwitchOption;
using patch::ValueOption;

// CkBxAllianceProfit: its seven values, read in this order, then the hook.
struct AllianceProfitValue {
  const TEdit& edit;
  std::string_view message;
};
inline constexpr std::int32_t kAllianceProfitMax = 100;
std::vector<AllianceProfitValue> AllianceProfitValues(const DiplomacyTab& tab);  // TC TN MC MN MF S C
SwitchOption AllianceIncomeHook(const DiplomacyTab& tab);

// The amicable action: the cost routine's two calls, then the cost itself.
std::span<const patch::Patch> AmicablePatches();
ValueOption AmicableCost(const DiplomacyTab& tab);

SwitchOption KeepFriendship(const DiplomacyTab& tab);  // the friendship block's branch byte
SwitchOption AllianceBreakHook(const DiplomacyTab& tab);

// The two effect patches (the game's value x E / 100), then the three effects.
std::span<const patch::Patch> RuseEffectPatches();
FieldsOption RuseEffects(const DiplomacyTab& tab);

// The twelve jumps into the three cost blocks, written whatever the boxes.
std::span<const patch::Patch> RuseCostHooks();
// The base costs, 16 bits each, in the reverse order of the edits.
inline constexpr std::uint32_t kRuseBaseCosts = 0x8e8304;
FieldsOption RuseCosts(const DiplomacyTab& tab);

}  // namespace kelm::diplomacy
