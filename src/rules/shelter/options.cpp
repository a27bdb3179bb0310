/*
 * Builds the defensive-works option tables that WriteShelterRules writes and ShelterRulesSites
 * lists, and turns them into the values to write. Each builder ties the form's check box and edits
 * to sites, fixed patches or float slots. Slot and patch lists are function-local statics returned
 * as spans. FloatValues and TableValues validate every edit through the WriterContext while the
 * check box is set, and otherwise fall back to the option's off values. The options hold
 * references to the form's controls, so a table is only usable while that form lives.
 */
#include "rules/shelter/options.h"

#include "form/main_form.h"

namespace kelm::shelter {

// Unchecked, `off` is returned as is, so its length rather than the field count sets how many
// floats come back. Checked, every edit is validated in a first pass before any is encoded. For
// example, FortArmyDefend with 45 in the city edit gives Reduction(45) = 0.55.
std::vector<float> FloatValues(patch::WriterContext& w, const FloatOption& option) {
  if (!option.check.Checked()) return option.off;
  std::vector<std::int32_t> values;
  // w.Value holds each edit to [lo, hi], and on failure it shows the field's message.
  for (const Field& f : option.fields) values.push_back(w.Value(f.edit, f.lo, f.hi, f.message));
  std::vector<float> floats;
  for (std::int32_t v : values) floats.push_back(option.encode(v));
  return floats;
}

// Gives one entry per field in either state. Checked, the edit's validated value is used;
// unchecked, the field's `off` is used. The check box is queried again for every field.
std::vector<std::uint32_t> TableValues(patch::WriterContext& w, const TableOption& option) {
  std::vector<std::uint32_t> values;
  for (const Field& f : option.fields)
    values.push_back(option.check.Checked()
                         ? static_cast<std::uint32_t>(w.Value(f.edit, f.lo, f.hi, f.message))
                         : f.off);
  return values;
}

// Computed in double and rounded once to single precision.
float BuildSpeedFactor(std::int32_t percent) { return static_cast<float>(percent * 0.125 / 100.0); }
// 45 gives 0.55 and 0 gives 1.0, so a higher percent means a smaller factor; 100 gives 0.0.
float Reduction(std::int32_t percent) { return static_cast<float>(1.0 - percent / 100.0); }
// 100 gives 1.0, the maze's off value, and the top of its range, 500, gives 5.0.
float Hundredth(std::int32_t percent) { return static_cast<float>(percent / 100.0); }

// The off float 0.125 equals BuildSpeedFactor(100), and 500 gives 0.625.
FloatOption BuildSpeed(TMainForm& f) {
  return {f.CkBxBuildSpeed,
          {{f.EdBuildSpeed, 0, 500, "请正确填写工事建设速度倍率【0～500】!"}},
          {0.125f},
          BuildSpeedFactor};
}

// Field order must match FortArmySlots, because WriteFloatSlots pairs value i with slot i. Each
// off float is Reduction of a whole percent, for example 0.6 = Reduction(40).
FloatOption FortArmyDefend(TMainForm& f) {
  return {f.CkBxFortArmyDefend,
          {{f.EdArmyDefCity, 0, 100, "请正确填写城市部队减伤比例【0～100】!"},
           {f.EdArmyDefPass, 0, 100, "请正确填写关隘部队减伤比例【0～100】!"},
           {f.EdArmyDefPort, 0, 100, "请正确填写港口部队减伤比例【0～100】!"}},
          {0.55f, 0.45f, 0.6f},
          Reduction};
}

// The three slots are consecutive 4-byte floats, each reached through one operand.
std::span<const FloatSlot> FortArmySlots() {
  static const FloatSlot slots[] = {
      {0x8e827c, {0x5b0102}}, {0x8e8280, {0x5b00f3}}, {0x8e8284, {0x5b00e4}}};
  return slots;
}

// Field order must match CampArmySlots.
FloatOption CampArmyDefend(TMainForm& f) {
  return {f.CkBxCampArmyDefend,
          {{f.EdArmyDefCamp1, 0, 100, "请正确填写阵周边部队减伤比例【0～100】!"},
           {f.EdArmyDefCamp2, 0, 100, "请正确填写砦周边部队减伤比例【0～100】!"},
           {f.EdArmyDefCamp3, 0, 100, "请正确填写城塞周边部队减伤比例【0～100】!"}},
          {0.85f, 0.75f, 0.65f},
          Reduction};
}

// Each slot has two operands, and WriteFloatSlots points both at the same float.
std::span<const FloatSlot> CampArmySlots() {
  static const FloatSlot slots[] = {{0x8e826c, {0x5b0445, 0x5b0c4a}},
                                    {0x8e8270, {0x5b043a, 0x5b0c3f}},
                                    {0x8e8274, {0x5b042f, 0x5b0c34}}};
  return slots;
}

// Encoded with Hundredth rather than Reduction, so the edit scales the probability instead of
// cutting it.
FloatOption MazeProbability(TMainForm& f) {
  return {f.CkBxBuildingSBProb,
          {{f.EdBuildingSBProb, 0, 500, "请正确填写石兵八阵至晕基础概率【0～500】!"}},
          {1.0f},
          Hundredth};
}

// The three floats go to kCampDiningSites in index order. The off value 0.83 is Reduction(17).
FloatOption CampArmyDining(TMainForm& f) {
  return {f.CkBxCampArmyDining,
          {{f.EdArmyDineCamp1, 0, 100, "请正确填写阵周边部队省粮比例【0～100】!"},
           {f.EdArmyDineCamp2, 0, 100, "请正确填写砦周边部队省粮比例【0～100】!"},
           {f.EdArmyDineCamp3, 0, 100, "请正确填写城塞周边部队省粮比例【0～100】!"}},
          {0.83f, 0.67f, 0.5f},
          Reduction};
}

// Both WriteValueOption and SitesOf read this row, so changing its sites changes the writer and
// the registry table together.
ValueOption BuildLimit(TMainForm& f) {
  return {f.CkBxBuildLimit, f.EdBuildLimitFix, 0, 5000, "请正确填写工事单次建设上限固定值【0～5000】!",
          4, {0x5a3568, 0x5a35c3}, 410};
}

// WriteBuilding writes these after BuildLimit whether or not the check box is set.
std::span<const patch::Patch> BuildLimitFixed() {
  static const patch::Patch patches[] = {{0x5a3542, {0x00}, {}}, {0x5a35b5, {0x00}, {}}};
  return patches;
}

// Entries 0..2 of the work-damage table. The off values 400, 600 and 800 equal
// kWorkDamageOff[0..2], so leaving the option unchecked rewrites the defaults.
TableOption CounterDamage(TMainForm& f) {
  return {f.CkBxBuildingCDamage,
          {{f.EdZHCDamage, 0, 5000, "请正确填写阵的反击伤害参数【0～5000】!", 400},
           {f.EdZICDamage, 0, 5000, "请正确填写砦的反击伤害参数【0～5000】!", 600},
           {f.EdCSCDamage, 0, 5000, "请正确填写城塞的反击伤害参数【0～5000】!", 800}},
          {0, 1, 2}};
}

// Entries 3, 4 and 7, with off values matching kWorkDamageOff at those entries. No option touches
// entries 5 and 6, so they stay 0.
TableOption AttackDamage(TMainForm& f) {
  return {f.CkBxBuildingADamage,
          {{f.EdJLADamage, 0, 5000, "请正确填写箭楼攻击伤害参数【0～5000】!", 300},
           {f.EdLNADamage, 0, 5000, "请正确填写连弩楼攻击伤害参数【0～5000】!", 500},
           {f.EdTSADamage, 0, 5000, "请正确填写投石台攻击伤害参数【0～5000】!", 900}},
          {3, 4, 7}};
}

// This patch is written first in WriteWorkDamage and is also added to the site table's patches.
const patch::Patch& WorkDamageLoad() {
  // mov edi, [eax*4+0x5ae234]: the damage of the work from the table
  static const patch::Patch patch{
      0x5ae155,
      {0x8B, 0x3C, 0x85, 0x34, 0xE2, 0x5A, 0x00, 0x89, 0x7C, 0x24, 0x04, 0xD1, 0xFF, 0xEB, 0x4C},
      {}};
  return patch;
}

// Written after the eight table entries and just before blocks::works_durability.
std::span<const patch::Patch> WorkDamageTail() {
  static const patch::Patch patches[] = {
      {0x5ae202, {0xF6, 0xDA, 0x8B, 0xC2, 0x99, 0xD1, 0xF8, 0xDB, 0x44, 0x24, 0x10}, {}}};
  return patches;
}

// Each option's second member is its first table index: bases fill 0..2, camps 3..5 and walls
// 8..9. Entries 6 and 7 keep 1.0 from kDurabilityOff. The off floats repeat kDurabilityOff at
// those indexes, for example camps {0.8, 0.7, 0.6} at 3..5.
std::vector<DurabilityOption> DurabilityOptions(TMainForm& f) {
  return {
      {{f.CkBxFortArchDefend,
        {{f.EdArchDefCity, 0, 100, "请正确填写城市耐久减伤比例【0～100】!"},
         {f.EdArchDefPass, 0, 100, "请正确填写关隘耐久减伤比例【0～100】!"},
         {f.EdArchDefPort, 0, 100, "请正确填写港口耐久减伤比例【0～100】!"}},
        {0.7f, 0.6f, 0.8f},
        Reduction},
       0},
      {{f.CkBxCampArchDefend,
        {{f.EdArchDefCamp1, 0, 100, "请正确填写阵耐久减伤比例【0～100】!"},
         {f.EdArchDefCamp2, 0, 100, "请正确填写砦耐久减伤比例【0～100】!"},
         {f.EdArchDefCamp3, 0, 100, "请正确填写城塞耐久减伤比例【0～100】!"}},
        {0.8f, 0.7f, 0.6f},
        Reduction},
       3},
      {{f.CkBxWallArchDefend,
        {{f.EdArchDefEarth, 0, 100, "请正确填写土垒耐久减伤比例【0～100】!"},
         {f.EdArchDefStone, 0, 100, "请正确填写石墙耐久减伤比例【0～100】!"}},
        {0.9f, 0.7f},
        Reduction},
       8},
  };
}

// Three fields, each listed with two sites. FacilityRange(1) is 0x727bb54 + 208 = 0x727bc24, and
// FacilityRange(4) is 0x727bb54 + 832 = 0x727be94.
FieldsOption TowerRanges(TMainForm& f) {
  // Each tower's range goes into the game's code and into its facility record.
  return {f.CkBxBuildingARange,
          {{f.EdJLARange, 1, 4, "请正确填写箭楼攻击范围【1～4】!", 2},
           {f.EdLNARange, 1, 4, "请正确填写连弩楼攻击范围【1～4】!", 3},
           {f.EdTSARange, 1, 4, "请正确填写投石台攻击范围【1～4】!", 3}},
          1,
          {{0x585764, 0}, {FacilityRange(0), 0}, {0x585760, 1}, {FacilityRange(1), 1},
           {0x58575a, 2}, {FacilityRange(4), 2}}};
}

// The last of its five sites is record 5's range byte, 0x727bb54 + 1040 = 0x727bf64.
ValueOption DrumTowerRange(TMainForm& f) {
  return {f.CkBxBuildingTG, f.EdBuildingTGRange, 1, 4, "请正确填写太鼓台范围【1～4】!", 1,
          {0x58619c, 0x58abfd, 0x5afe16, 0x5b07cb, FacilityRange(5)}, 3};
}

// WriteDrumTower writes these before the drum_tower_attack block, whatever the check box state.
std::span<const patch::Patch> DrumTowerJumps() {
  static const patch::Patch patches[] = {
      {0x5afe1d, {0xE9, 0x3E, 0xA7, 0x33, 0x00}, {{0, 0x8ea560}}},
      {0x5b07d2, {0xE9, 0x99, 0x9D, 0x33, 0x00}, {{0, 0x8ea570}}},
  };
  return patches;
}

// Shares CkBxBuildingTG with the range and the attack step, so one check box governs all three
// drum-tower values.
ValueOption DrumTowerDuel(TMainForm& f) {
  return {f.CkBxBuildingTG, f.EdBuildingTGEffect, 0, 100, "请正确填写太鼓台增加单挑率【0～100】!", 1,
          {0x58ac0f}, 20};
}

ValueOption BandTowerRange(TMainForm& f) {
  // Record 6 holds its range twice.
  return {f.CkBxBuildingJY, f.EdBuildingJYRange, 1, 4, "请正确填写军乐台范围【1～4】!", 1,
          {FacilityRange(6) - 2, FacilityRange(6)}, 2};
}

// Shares CkBxBuildingJY with BandTowerRange.
ValueOption BandTowerMorale(TMainForm& f) {
  return {f.CkBxBuildingJY, f.EdBuildingJYEffect, 0, 120, "请正确填写军乐台回复气力【0～120】!", 1,
          {0x59a325}, 10};
}

// WriteMaze writes this right after blocks::maze_cells.
std::span<const patch::Patch> MazeFixed() {
  static const patch::Patch patches[] = {{0x5a0a2f, {0x4A}, {}}};  // dec edx: the loop counts down
  return patches;
}

// Allows a range up to 5, where the towers stop at 4.
ValueOption MazeRange(TMainForm& f) {
  return {f.CkBxBuildingSBRange, f.EdBuildingSBRange, 1, 5, "请正确填写石兵八阵范围【1～5】!", 1,
          {0x5a0859, FacilityRange(7)}, 1};
}

// Has its own check box, apart from CkBxBuildingSBEffect, which picks the maze's status.
ValueOption MazeTurns(TMainForm& f) {
  return {f.CkBxBuildingSBEffectMax, f.EdBuildingSBEffectMax, 1, 5,
          "请正确填写石兵八阵最大眩晕回合数【1～5】", 1, {0x5a09c1}, 2};
}

}  // namespace kelm::shelter
