#pragma once
// The tactics tab's options as tables, for WriteTacticsRules and
// WriteTroopSpecialEffects. Rows refer to the tab's controls, so each table
// is a function of the tab; the site tables build them on a tab of their own.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "patch/options.h"
#include "patch/site.h"
#include "patch/value_option.h"
#include "rules/tactics/controls.h"

namespace kelm::tactics {

using patch::FieldsOption;
using patch::SwitchOption;

// Every float the tab computes: the quotient in double precision, rounded
// once to single precision.
inline float Quotient(double value, double divisor) {
  return static_cast<float>(value / divisor);
}

// A counter-grid cell: a decimal number with "." whatever the locale.
std::optional<double> ParseFactor(std::string_view text);

// ---- WriteTacticsRules, success and critical rates ----

inline constexpr std::uint32_t kSuccessZeroBytes[] = {0x5af922, 0x5af93b, 0x5af99c, 0x5afa07,
                                                      0x5afa43, 0x5afa58, 0x5afa6e, 0x5afad2};
inline constexpr std::uint32_t kSuccessTable = 0x5afb18;  // five dwords 4 bytes apart
inline constexpr int kSuccessTableEntries = 5;
inline constexpr std::uint32_t kSuccessOpcode = 0x5af908;
inline constexpr std::uint32_t kTacticBaseHitsTable = 0x8e8000;
inline constexpr int kTactics = 32;
// TacticBaseHitsTable as the game has it: tactic k's base rate.
std::array<std::uint8_t, kTactics> DefaultBaseHits();
inline constexpr int kHitsPlusLvOff = 1;
inline constexpr std::uint32_t kHitsPlusLvBonusOff = 5;
inline constexpr std::uint32_t kAbnormalJump = 0x5af8e0;
inline constexpr std::uint8_t kAbnormalOn[] = {0x1C, 0xA7, 0x33, 0x00};
inline constexpr std::uint8_t kAbnormalOff[] = {0xF6, 0x01, 0x00, 0x00};
inline constexpr std::uint32_t kAbnormalBonusOff = 10;
inline constexpr std::uint32_t kSuccessHook = 0x5afad3;
inline constexpr std::uint32_t kCritOpcode = 0x5ae67f;
inline constexpr std::uint32_t kAttributeBase = 0xC4;  // + item index: the unit's attribute byte

std::vector<patch::ValueOption> SuccessBounds(const TacticsTab& tab);  // LL, UL
std::vector<patch::ValueOption> CritRates(const TacticsTab& tab);      // base, per level
FieldsOption CritRelations(const TacticsTab& tab);
FieldsOption MoraleCrit(const TacticsTab& tab);

// ---- WriteTacticsRules, damage, capture and assist attacks ----

inline constexpr std::uint32_t kCritDamageHookUnit = 0x5b038a;
inline constexpr std::uint32_t kCritDamageHookBuilding = 0x5b0507;
inline constexpr std::uint32_t kCritDamageOff = 115;

// The new formula's hooks and call sites: on and off forms.
struct Redirect {
  std::uint32_t address;
  std::vector<std::uint8_t> on;
  std::vector<std::uint8_t> off;
  std::uint32_t onTarget;   // where the on form's jump or call goes
  std::uint32_t onOffset;   // of the branch within the on form
};
std::span<const Redirect> NewDamageHooks();
std::span<const Redirect> NewDamageCalls();   // 32-bit displacements
inline constexpr std::uint32_t kNormalPowerSites[] = {0x5afdef, 0x5b07a4, 0x5aded4};
inline constexpr std::uint32_t kNormalPowerOff = 10;
inline constexpr std::uint32_t kNormalPowerZeroSites[] = {0x5afd8c, 0x5b0783};
inline constexpr int kTerrains = 32;

inline constexpr std::uint32_t kDamageBonusHook = 0x5b03a1;
inline constexpr std::uint8_t kScopeTacticsOnly = 0x24;
inline constexpr std::uint8_t kCounted = 0xC5;
inline constexpr std::uint8_t kNotCounted = 0xC0;

inline constexpr std::uint32_t kReflectTacticFactor = 0x8e8210;
inline constexpr std::uint32_t kReflectNormalFactor = 0x8e8214;
inline constexpr std::uint32_t kReflectTacticPointer = 0x5b004e;
inline constexpr std::uint32_t kReflectNormalPointer = 0x5b0314;
inline constexpr std::uint32_t kJointAttackFactor = 0x8e8208;
inline constexpr std::uint32_t kJointAttackPointer = 0x58669b;
inline constexpr std::uint32_t kHardLevelFactor = 0x8e820c;
inline constexpr std::uint32_t kHardLevelPointer = 0x5b0029;
inline constexpr std::uint32_t kHardLevelSites[] = {0x5b05fb, 0x5b0bf6, 0x5b0dcb, 0x5b102d, 0x5b1118};
std::array<std::uint8_t, 12> HardLevelOn(std::uint8_t keep);  // x * keep / 100
std::array<std::uint8_t, 12> HardLevelOff();                   // x * 3 / 4

inline constexpr std::uint32_t kTroopCounterHook = 0x5b0123;
inline constexpr std::uint32_t kTroopCounterMap = 0x8e80b8;
inline constexpr std::uint8_t kTroopCounterMapBytes[12] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 7, 7, 0xFF};
inline constexpr std::uint32_t kTroopCounterTable = 0x8e80c4;
inline constexpr int kCounterKinds = 9;
inline constexpr std::uint8_t kCounterScopeTacticsOnly = 0x54;
inline std::uint32_t CounterCell(int row, int col) {  // 0-based row i, column j
  return kTroopCounterTable + 36 * static_cast<std::uint32_t>(row) + 4 * static_cast<std::uint32_t>(col);
}

inline constexpr std::uint32_t kCapturePatch = 0x4b188c;  // C0 vv EB
inline constexpr std::uint32_t kCaptureTail = 0x4b189d;
SwitchOption CaptureNoHalf(const TacticsTab& tab);
FieldsOption HelpAttack(const TacticsTab& tab);
SwitchOption HelpAttackNoHalf(const TacticsTab& tab);
SwitchOption HelpAttackNoBase(const TacticsTab& tab);

// ---- WriteTroopSpecialEffects ----

std::span<const patch::Patch> SpearFixed();
std::span<const patch::Patch> CrossbowFixed();
inline constexpr std::uint32_t kSpiralStatus = 0x593db7;
inline constexpr std::uint32_t kSpiralChance = 0x593d2b;
inline constexpr std::uint32_t kSpiralCritical = 0x593d2f;
inline constexpr std::uint32_t kThrustHook = 0x59449f;
inline constexpr std::uint8_t kThrustHookOn[] = {0xE9, 0xFC, 0x68, 0x35, 0x00, 0x31, 0xC0};
inline constexpr std::uint8_t kThrustHookOff[] = {0x8B, 0x7E, 0x5C, 0x8B, 0x5C, 0x24, 0x1C};
inline constexpr std::uint32_t kPierceHook = 0x5b14ef;
inline constexpr std::uint8_t kPierceHookOn[] = {0xE9, 0x24, 0x99, 0x33, 0x00};
inline constexpr std::uint8_t kPierceHookOff[] = {0x89, 0x46, 0x0C, 0xEB, 0x46};
inline constexpr std::uint32_t kPierceOff = 25;
// The ranged damage decay per tile with the new damage formula off.
inline constexpr std::uint32_t kRangeReduceOff = 20;

patch::ValueOption HalberdCapture(const TacticsTab& tab);
FieldsOption SnipingBase(const TacticsTab& tab);
inline constexpr std::uint32_t kSnipingBase = 0x8e82a4;
inline constexpr std::uint32_t kSnipingCriticalPatch = 0x597536;
std::array<std::uint8_t, 10> SnipingCriticalPatch(std::uint8_t add);
inline constexpr std::uint32_t kForestJump = 0x5a4bfd;
inline constexpr std::uint8_t kForestOn[] = {0xEB, 0x00};
inline constexpr std::uint8_t kForestOff[] = {0x75, 0x3E};

std::span<const patch::Patch> CavalryFixed();  // the base-damage hook
inline constexpr std::uint32_t kDuelPatch = 0x58a597;
std::span<const patch::Patch> DuelPatch();
patch::ValueOption DuelBase(const TacticsTab& tab);  // the addend 0x58a5a4
SwitchOption DuelWithoutCondition(const TacticsTab& tab);
std::span<const patch::Patch> DeathFixed();
inline constexpr std::uint32_t kDeathBase = 0x8e82a0;
FieldsOption DeathBase(const TacticsTab& tab);   // bytes 0 and 2 of 0x8e82a0
FieldsOption DeathExtra(const TacticsTab& tab);
std::span<const patch::Patch> UnitStateSites1();  // behind 0x8eabc0
std::span<const patch::Patch> UnitStateSites2();  // behind 0x8ed010
std::span<const patch::Patch> UnitStateSites3();  // behind 0x8eac90
std::span<const patch::Patch> UnitStateSites4();  // behind 0x8ead00
std::span<const patch::Patch> UnitStateSites5();  // behind 0x8ec428

// Siege engines and the navy.
inline constexpr std::uint32_t kTowerFactor = 0x8e8294;
inline constexpr std::uint32_t kTowerOperand = 0x5affff;
inline constexpr std::uint32_t kCatapultFactor = 0x8e8298;
inline constexpr std::uint32_t kCatapultOperand = 0x5b0080;
SwitchOption SameSpread(const TacticsTab& tab);

struct WaterTest {
  std::uint32_t address;
  bool formB;          // the game enters its water path on 7 or 8
  std::uint8_t reg;    // ModRM of the compares
  std::uint8_t dd;     // distance of the second jump
};
std::span<const WaterTest> WaterTests();
std::array<std::uint8_t, 10> WaterTestOn(const WaterTest& t);
std::array<std::uint8_t, 10> WaterTestGame(const WaterTest& t);
inline constexpr std::uint32_t kNavyFlag = 0x8a5e30;
std::span<const Redirect> NavyHooks();   // in the order the writer writes them
inline constexpr std::uint32_t kArmyNavyStore = 0x91203c;
inline constexpr std::uint8_t kArmyNavyStoreOff[] = {0x0F, 0x85, 0x00, 0x00, 0x00, 0x00};
inline constexpr std::uint32_t kTargetHook = 0x483d6f;
inline constexpr std::uint8_t kTargetHookOn[] = {0x50, 0xE9, 0x8B, 0x68, 0x46, 0x00, 0x58};
inline constexpr std::uint8_t kTargetHookOff[] = {0x8B, 0x34, 0x95, 0xF8, 0x5D, 0x8A, 0x00};

// The game's per-terrain data the navy options rewrite.
inline constexpr int kTroopKinds = 12;
inline constexpr int kFirstBoat = 9;
inline std::uint32_t KindRecordTerrain(int kind, int terrain) {
  return 0x727e9ac + 160 * static_cast<std::uint32_t>(kind) + 0x58 + static_cast<std::uint32_t>(terrain);
}
inline std::uint32_t MoveCost(int kind, int terrain) {
  return 0x9549830 + 32 * static_cast<std::uint32_t>(kind) + static_cast<std::uint32_t>(terrain);
}
inline std::uint32_t TacticTerrainMask(int tactic) {
  return 0x72861b0 + 68 * static_cast<std::uint32_t>(tactic) + 0x38;
}

}  // namespace kelm::tactics
