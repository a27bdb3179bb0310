/*
 * Writes the defensive-works rules in one RunWriter pass. Each helper builds its option tables
 * from the form, validates edits through the WriterContext, and then writes float slots, 32-bit
 * tables, code patches and blocks. The order of calls sets which patches precede which blocks: for
 * example, the work-damage tail precedes blocks::works_durability, and the drum-tower jumps
 * precede that tower's block. Since every edit is read inside the writer, a bad value ends the
 * pass.
 */
#include "rules/shelter/shelter_rules.h"

#include <array>
#include <iterator>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/army/status_ids.h"
#include "rules/shelter/options.h"

namespace kelm {
namespace {

using namespace shelter;

// The operands first, so that the game never reaches a slot through them
// before it holds its value; then the floats.
void WriteFloatSlots(patch::WriterContext& w, std::span<const FloatSlot> slots,
                     const std::vector<float>& values) {
  for (const FloatSlot& s : slots)
    for (std::uint32_t operand : s.operands) w.U32(operand, s.address);
  // values.at throws if there are fewer values than slots, and extra values are ignored.
  for (std::size_t i = 0; i < slots.size(); ++i) w.F32(slots[i].address, values.at(i));
}

// The single build-speed slot is passed as a one-element span.
void WriteBuilding(patch::WriterContext& w, TMainForm& form) {
  WriteFloatSlots(w, {&kBuildSpeedSlot, 1}, FloatValues(w, BuildSpeed(form)));
  patch::WriteValueOption(w, BuildLimit(form));
  w.Write(BuildLimitFixed());
}

// Starts from the default table, overlays the counter values and then the attack values at their
// entries, and writes all eight entries as one 32-byte run. With both options off, every entry
// gets its default back.
void WriteWorkDamage(patch::WriterContext& w, TMainForm& form) {
  w.Write(WorkDamageLoad());
  std::array<std::uint32_t, kWorkDamageOff.size()> table = kWorkDamageOff;
  for (const TableOption& o : {CounterDamage(form), AttackDamage(form)}) {
    const std::vector<std::uint32_t> values = TableValues(w, o);
    for (std::size_t i = 0; i < values.size(); ++i) table.at(o.entries[i]) = values[i];
  }
  for (std::size_t k = 0; k < table.size(); ++k)
    w.U32(kWorkDamageTable + 4 * static_cast<std::uint32_t>(k), table[k]);
  // The tail must follow the table and come before the durability block.
  w.Write(WorkDamageTail());
  w.Block(blocks::works_durability);
}

// Overlays bases, camps and walls onto the ten defaults. For walls, first = 8, so values 0 and 1
// land at 8 and 9. table.at throws on an index past 9.
void WriteDurability(patch::WriterContext& w, TMainForm& form) {
  std::array<float, kDurabilityOff.size()> table = kDurabilityOff;
  for (const DurabilityOption& d : DurabilityOptions(form)) {
    const std::vector<float> values = FloatValues(w, d.option);
    for (std::size_t i = 0; i < values.size(); ++i) table.at(d.first + i) = values[i];
  }
  for (std::size_t k = 0; k < table.size(); ++k)
    w.F32(kDurabilityTable + 4 * static_cast<std::uint32_t>(k), table[k]);
}

void WriteDrumTower(patch::WriterContext& w, TMainForm& form) {
  patch::WriteValueOption(w, DrumTowerRange(form));
  // Stays 1 unless the box is checked and Position returns a valid item. For example, item 3 gives
  // step 3, which is 30%.
  std::uint32_t step = kDrumTowerStepOff;
  if (form.CkBxBuildingTG.Checked())
    if (const int p = patch::Position(form.CbBxBuildingTGAttack, kDrumTowerSteps); p >= 0)
      step = static_cast<std::uint32_t>(p);
  w.Write(DrumTowerJumps());
  // The block has to be written before BlockValue can fill its two named values, and both get the
  // same step.
  w.Block(blocks::drum_tower_attack);
  w.BlockValue(blocks::drum_tower_attack, "unit_step", step);
  w.BlockValue(blocks::drum_tower_attack, "building_step", step);
  patch::WriteValueOption(w, DrumTowerDuel(form));
}

void WriteMaze(patch::WriterContext& w, TMainForm& form) {
  w.Block(blocks::maze_cells);
  w.Write(MazeFixed());
  patch::WriteValueOption(w, MazeRange(form));
  // Unchecked writes the fixed status 1; checked takes the chosen status, with 1 as the fallback.
  w.U8(kMazeStatusSite, form.CkBxBuildingSBEffect.Checked()
                            ? ChosenStatusNumber(form.CbBxBuildingSBEffect, kMazeStatusOff)
                            : kMazeStatusOff);
  patch::WriteValueOption(w, MazeTurns(form));
  WriteFloatSlots(w, {&kMazeProbabilitySlot, 1}, FloatValues(w, MazeProbability(form)));
}

}  // namespace

// The order here is the write order, so the table and block dependencies inside each helper hold
// across the whole pass.
void WriteShelterRules(TMainForm& form) {
  patch::RunWriter(form, "WriteShelterRules", [&](patch::WriterContext& w) {
    WriteBuilding(w, form);
    WriteWorkDamage(w, form);
    WriteDurability(w, form);
    WriteFloatSlots(w, FortArmySlots(), FloatValues(w, FortArmyDefend(form)));
    patch::WriteFieldsOption(w, TowerRanges(form));
    WriteFloatSlots(w, CampArmySlots(), FloatValues(w, CampArmyDefend(form)));
    const std::vector<float> dining = FloatValues(w, CampArmyDining(form));
    // Site i gets value i, so the first edit goes to 0x49d343, the highest address. dining always
    // has three floats, from either the fields or `off`.
    for (std::size_t i = 0; i < std::size(kCampDiningSites); ++i) w.F32(kCampDiningSites[i], dining[i]);
    WriteDrumTower(w, form);
    patch::WriteValueOption(w, BandTowerRange(form));
    patch::WriteValueOption(w, BandTowerMorale(form));
    WriteMaze(w, form);
  });
}

}  // namespace kelm
