#pragma once
// The defensive-works options as tables, for WriteShelterRules and its site
// table. Rows refer to the window's controls (the works groups and the two
// damage-reduction rows of the castle tab's GroupBox31), so each table is a
// function of the window.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "patch/options.h"
#include "patch/site.h"
#include "patch/value_option.h"
#include "patch/writer_context.h"

namespace kelm {
class TMainForm;
}

namespace kelm::shelter {

using patch::Field;
using patch::FieldsOption;
using patch::ValueOption;

// --- Floats in RuleParamBlock, each reached through address operands ---

// A switch with edits whose values become floats: switched on, every edit is
// checked before anything is written; off, the floats of `off` are written.
struct FloatOption {
  const TCheckBox& check;
  std::vector<Field> fields;  // Field::off unused
  std::vector<float> off;
  float (*encode)(std::int32_t);
};
// The floats the option stands for, in field order.
std::vector<float> FloatValues(patch::WriterContext& w, const FloatOption& option);

float BuildSpeedFactor(std::int32_t percent);  // percent x 0.125 / 100
float Reduction(std::int32_t percent);         // 1 - percent / 100
float Hundredth(std::int32_t percent);         // percent / 100

// A float slot and the operands of the game's code that address it.
struct FloatSlot {
  std::uint32_t address;
  std::vector<std::uint32_t> operands;
};

FloatOption BuildSpeed(TMainForm& form);
inline const FloatSlot kBuildSpeedSlot{0x8e8218, {0x5a3572, 0x5a35a7}};
FloatOption FortArmyDefend(TMainForm& form);   // city, pass, port
std::span<const FloatSlot> FortArmySlots();
FloatOption CampArmyDefend(TMainForm& form);   // 阵, 砦, 城塞
std::span<const FloatSlot> CampArmySlots();
FloatOption MazeProbability(TMainForm& form);
inline const FloatSlot kMazeProbabilitySlot{0x8e8278, {0x5a091a}};

// Food saving beside the camps: float immediates of the game's food code.
FloatOption CampArmyDining(TMainForm& form);
inline constexpr std::uint32_t kCampDiningSites[] = {0x49d343, 0x49d339, 0x49d32f};

// --- The build limit ---
ValueOption BuildLimit(TMainForm& form);
std::span<const patch::Patch> BuildLimitFixed();

// --- Damage of works: 0x5ae234, eight 32-bit entries ---
inline constexpr std::uint32_t kWorkDamageTable = 0x5ae234;
inline constexpr std::array<std::uint32_t, 8> kWorkDamageOff = {400, 600, 800, 300, 500, 0, 0, 900};
// A switch with edits that replace entries of a table; Field::off is the
// entry's value while the switch is off.
struct TableOption {
  const TCheckBox& check;
  std::vector<Field> fields;
  std::vector<int> entries;  // the entry of each field
};
// The option's values, in field order: checked, each edit is checked first.
std::vector<std::uint32_t> TableValues(patch::WriterContext& w, const TableOption& option);
TableOption CounterDamage(TMainForm& form);  // entries 0..2
TableOption AttackDamage(TMainForm& form);   // entries 3, 4, 7
const patch::Patch& WorkDamageLoad();           // before the table
std::span<const patch::Patch> WorkDamageTail(); // after it, before the durability patch

// --- Durability factors: 0x5b0658, ten floats by building ---
inline constexpr std::uint32_t kDurabilityTable = 0x5b0658;
inline constexpr std::array<float, 10> kDurabilityOff = {0.7f, 0.6f, 0.8f, 0.8f, 0.7f,
                                                         0.6f, 1.0f, 1.0f, 0.9f, 0.7f};
struct DurabilityOption {
  FloatOption option;
  int first;  // the table entry of its first field
};
std::vector<DurabilityOption> DurabilityOptions(TMainForm& form);  // bases, camps, walls

// --- Attack ranges of the towers: the game's code and FacilityRecordTable ---
inline constexpr std::uint32_t kFacilityRanges = 0x727bb54;  // range byte of record 0
inline constexpr std::uint32_t kFacilityRecordSize = 208;
inline constexpr std::uint32_t FacilityRange(std::uint32_t record) {
  return kFacilityRanges + kFacilityRecordSize * record;
}
FieldsOption TowerRanges(TMainForm& form);

// --- Auxiliary works ---
ValueOption DrumTowerRange(TMainForm& form);
// The drum tower's attack step: item i of CbBxBuildingTGAttack is i x 10%.
inline constexpr int kDrumTowerSteps = 6;
inline constexpr std::uint32_t kDrumTowerStepOff = 1;
std::span<const patch::Patch> DrumTowerJumps();
ValueOption DrumTowerDuel(TMainForm& form);
ValueOption BandTowerRange(TMainForm& form);
ValueOption BandTowerMorale(TMainForm& form);
std::span<const patch::Patch> MazeFixed();  // after the maze's cell code
ValueOption MazeRange(TMainForm& form);
// The maze's status, as the game numbers statuses.
inline constexpr std::uint32_t kMazeStatusSite = 0x5a09d3;
inline constexpr std::uint32_t kMazeStatusOff = 1;
ValueOption MazeTurns(TMainForm& form);

}  // namespace kelm::shelter
