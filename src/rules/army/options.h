#pragma once
// The army tab's options as tables, for WriteArmyRules and its site table.
// Rows refer to the tab's controls, so each table is a function of the
// controls; the site table builds them on controls of its own.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "patch/fixed_writes.h"
#include "patch/options.h"
#include "patch/site.h"
#include "patch/value_option.h"
#include "rules/army/rule_controls.h"
#include "rules/castle/food_controls.h"

namespace kelm::army {

using patch::FixedWrite;
using patch::SwitchOption;

// --- capacity ---

inline constexpr std::uint32_t kSortieMinimum = 0x6472fc;
patch::ValueOption SortieMinimum(const ArmyRuleControls& tab);
// The two limit routines and the calls into them, before the limits.
std::span<const FixedWrite> LimitRoutines();
// Army money and food, transport money, food, soldiers and equipment.
std::vector<patch::ValueOption> CapacityLimits(const ArmyRuleControls& tab);

// --- food and supply line ---

inline constexpr std::uint32_t kFoodRate = 0x8e8288;
inline constexpr std::uint32_t kFoodRateInBase = 0x8e828c;
inline constexpr std::uint32_t kHorseRate = 0x8e8290;
inline constexpr std::uint32_t kTransportShareOne = 0x49d325;
inline constexpr std::uint32_t kTransportShare = 0x49d308;
inline constexpr std::uint32_t kTransportHalvings[] = {0x8ea9f2, 0x8ec4b3};

struct FoodRates {
  std::int32_t soldierBase = 1000;  // food of 10000 soldiers
  std::int32_t fortRate = 25;       // percent, inside a base
  std::int32_t horseRate = 0;       // percent of a soldier's
};
// The three slot values, as floats.
float FoodRateOf(const FoodRates& r);
float FoodRateInBaseOf(const FoodRates& r);
float HorseRateOf(const FoodRates& r);

std::span<const FixedWrite> FoodUseCode();      // blocks and hooks of the food use
std::span<const FixedWrite> FoodTurnsCode();    // turns of food of armies and transports
std::span<const FixedWrite> ConsumptionCode();  // the game's consumption routines
std::span<const FixedWrite> SupplyDisplayCode();

// UI-data files, named after the feature ("\ui-data\<name>-Enable.kui").
inline constexpr std::string_view kCommandAndLogisticLayout = "ArmyCmdAndLgst";
inline constexpr std::string_view kLogisticLayout = "ArmyLogistic";
inline constexpr std::string_view kCommandBigMapLayout = "ArmyCommandBigMap";

// The panel hooks of the supply line, and its base-supply hook.
SwitchOption LogisticPanelHooks(const CastleFoodControls& food);
SwitchOption BaseSupplyHook(const CastleFoodControls& food);
// The seven command-power display patches.
SwitchOption CommandDisplay(const ArmyRuleControls& tab);

std::span<const FixedWrite> SupplySearchCode();
// The two calls of TerrainCostRoutine (the base patch's block) the supply
// search redirects.
std::span<const patch::Patch> TerrainCostRedirects();

struct LogisticValues {
  std::int32_t range = 20;
  std::int32_t remain = 20000;
  std::int32_t share = 50;
};
inline constexpr std::uint32_t kRouteGameWords[][2] = {{0x8bba64, 0x1cf}, {0x8bba90, 0x1ce}};
inline constexpr std::uint32_t kSupplyStepLimit = 60000;

// --- morale and command ---

inline constexpr int kAbilityCount = 5;  // 统 武 智 政 魅
inline constexpr int kOffAttribute = 3;  // 政
inline constexpr std::uint32_t kCommandLabel = 0x91216c;
inline constexpr std::uint32_t kCommandCapSites[] = {0x911b3f, 0x911b62, 0x9121b5};

std::span<const FixedWrite> MoraleCode();  // the four morale blocks, their hooks, the hunger test
inline constexpr std::uint32_t kMoraleLabels[] = {0x7e8884, 0x7e8c20, 0x7e90a4,
                                                  0x7e96e0, 0x7e9910, 0x7e9e68};
inline constexpr std::uint32_t kMoraleRoutineByte = 0x4964d0;
inline constexpr std::uint32_t kMoraleCapSites[] = {0x487051, 0x48805e, 0x495453, 0x4964c6,
                                                    0x496530};
SwitchOption WarriorCity(const ArmyRuleControls& tab);
inline constexpr std::uint32_t kWildsHook = 0x911d8b;

inline constexpr std::uint32_t kMoraleFloat = 0x8e829c;
inline constexpr std::uint32_t kMoraleFloatUsers[] = {0x571645, 0x571691, 0x5adda0};
inline constexpr std::uint32_t kCommandGetterSlot = 0x79cc80;
// The split of energy into morale and command power.
SwitchOption MoraleAndCommandSplit(const ArmyRuleControls& tab);

std::span<const FixedWrite> AbilityCode();  // installed at the end of the morale group

// --- abilities ---

// The attack (k = 0) and defence (k = 1) formulas.
struct FormulaOption {
  const TComboBox& attr1;
  const TComboBox& attr2;
  int attr1Off;
  int attr2Off;
  const TRadioButton& staticShares;
  const TEdit& po1;
  const TEdit& po2;
  std::int32_t po1Off;
  std::int32_t po2Off;
  const TRadioButton& bySoldiers;
  const TEdit& threshold;
  const TCheckBox& moraleCheck;
  const TEdit& moraleThreshold;
  const TEdit& moraleCut;
  std::string_view moraleThresholdMessage;
  std::string_view moraleCutMessage;
};
std::vector<FormulaOption> Formulas(const ArmyRuleControls& tab);  // attack, defence
inline constexpr std::string_view kPo1Message = "请正确填写属性1百分比【0～120】!";
inline constexpr std::string_view kPo2Message = "请正确填写属性2百分比【0～120】!";
inline constexpr std::string_view kThresholdMessage = "请正确填写兵力阈值【0～30000】!";
inline constexpr std::uint32_t kFormulaJumps[] = {0x4969a4, 0x4969dd};
inline constexpr std::int32_t kThresholdOff = 5000;
inline constexpr std::int32_t kMoraleThresholdOff = 60;
inline constexpr int kGeneralAbilities = 24;  // the abilities in a general's record
inline constexpr int kRatingAbilities = 112;  // the second set the game's rating reads

// Options whose value goes in as a float v / 100 (or v itself).
struct FloatOption {
  const TCheckBox& check;
  const TEdit& edit;
  std::int32_t lo;
  std::int32_t hi;
  std::string_view message;
  std::uint32_t address;
  std::uint32_t off;   // the float's bits
  bool percent = true;  // v / 100, else v
};
FloatOption NoAptitude(const ArmyRuleControls& tab);
FloatOption TransportFactor(const ArmyRuleControls& tab);
FloatOption AptitudeBonus(const ArmyRuleControls& tab);
SwitchOption ShareAbility(const ArmyRuleControls& tab);
inline constexpr std::uint32_t kBuildAttribute = 0x496a35;
FloatOption BuildRatio(const ArmyRuleControls& tab);
FloatOption BuildConstant(const ArmyRuleControls& tab);
FloatOption BattleBuild(const ArmyRuleControls& tab);
FloatOption TransmitBuild(const ArmyRuleControls& tab);
inline constexpr std::uint32_t kBuildFixedByte = 0x5a4547;
patch::ValueOption TransportMovement(const ArmyRuleControls& tab);

std::span<const patch::Patch> RatingCalls();
std::span<const FixedWrite> CavalryBaseCode();

// --- combined cavalry ---

inline constexpr std::uint32_t kCavalrySwitch = 0x912fe1;
std::span<const FixedWrite> CavalryKindPatches();
inline constexpr std::uint32_t kCavalryNames = 0x912fc0;
std::span<const FixedWrite> CavalryColourCode();
inline constexpr std::uint32_t kCavalryColours = 0x91338c;
std::span<const FixedWrite> CavalryStockCode();
inline constexpr std::uint32_t kCavalryAdjustments = 0x9133f8;
std::span<const patch::Patch> SpearHook();
std::span<const patch::Patch> HalberdHooks();
std::span<const patch::Patch> HalberdHooksOff();
inline constexpr std::uint32_t kSpearMorale = 0x91360e;
inline constexpr std::uint32_t kBlockChance = 0x913635;
const patch::Patch& ArcherRangeTest();
std::span<const FixedWrite> SortieDialogCode();
// The bytes that follow the switch, in the order they are written.
SwitchOption CavalryDialogBytes(const ArmyRuleControls& tab);
SwitchOption CavalryControlLists(const ArmyRuleControls& tab);
SwitchOption CavalryWeaponHook(const ArmyRuleControls& tab);
SwitchOption CavalryLastByte(const ArmyRuleControls& tab);

struct Variant {
  const TEdit& name;
  const TColorPanel& colour;
  std::string_view colourMessage;
};
std::vector<Variant> Variants(const ArmyRuleControls& tab);  // sword, spear, halberd, crossbow
struct Adjustment {
  const TEdit& edit;
  std::int32_t lo;
  std::int32_t hi;
  std::string_view message;
};
// Spear, halberd, crossbow: attack, defence, movement each.
std::vector<Adjustment> Adjustments(const ArmyRuleControls& tab);

}  // namespace kelm::army
