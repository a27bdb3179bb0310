// WriteTacticsRules: golden byte maps with every option off and every option
// on, the first bad value of each group, the counter grid's numbers and the
// forms that a combo box without a selection leaves.
#include "rules/tactics/tactics_rules.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <locale>

#include "patch/blocks.h"
#include "rules/support/writer_cases.h"
#include "rules/tactics/tactics_fixture.h"

namespace kelm::test {
namespace {

// Base rates the writer leaves at 0x8e8000 + k with the option off. Only 19 values are listed, so
// the 13 entries from index 19 to 31 are zero, and the golden map expects 0 at those addresses.
const std::uint8_t kBaseHits[32] = {70, 70, 60, 70, 70, 65, 75, 70, 65, 70, 65, 60, 100, 100, 100, 100, 100, 65, 100};
// Counter factors the off writer leaves in the 9 by 9 float grid, stored row after row. Entry
// [i][j] lands at 0x8e80c4 + 36 * i + 4 * j, so [0][1] = 0.85 sits at 0x8e80c4 + 4, the value the
// switched-off scope test reads back.
const float kCounterDefaults[9][9] = {
    {1, 0.85f, 1, 1.15f, 1, 1, 1, 1, 1}, {1.15f, 1, 1, 0.85f, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 0.85f, 0.85f, 0.85f, 1, 0.85f}, {0.85f, 1.15f, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 0.8f, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}};
// Five sites that get one twelve-byte sequence with the hard-decrease option off and another with
// it on. In the on form the third byte is 100 minus the entered percent, so 30 gives 70 and 100
// gives 0.
const std::uint32_t kHardSites[] = {0x5b05fb, 0x5b0bf6, 0x5b0dcb, 0x5b102d, 0x5b1118};

// Every byte the writer leaves with all options off, from the rules' own
// numbers (the blocks' bytes from the registry).
ByteMap AllOffMap() {
  // Expected bytes keyed by address. The all-on test starts from this map and puts its changed
  // bytes over it, so a later put at the same address has to replace the earlier one for that
  // test's Diff to match.
  ByteMap m;
  for (std::uint32_t a : {0x5af922u, 0x5af93bu, 0x5af99cu, 0x5afa07u, 0x5afa43u, 0x5afa58u, 0x5afa6eu, 0x5afad2u})
    Put(m, a, {0x00});
  for (std::uint32_t k = 0; k < 5; ++k) Put(m, 0x5afb18 + 4 * k, {0xD3});
  Put(m, 0x5af908, {0xC7});
  for (std::uint32_t k = 0; k < 32; ++k) Put(m, 0x8e8000 + k, {kBaseHits[k]});
  PutBlockWith(m, blocks::tactic_hits_patch, {{"threshold", 1}, {"bonus", 5}});
  // Off form of the four bytes at 0x5af8e0. With the abnormal-state bonus on they hold 0x0033a71c,
  // the distance from 0x5af8e4 to abnormal_hits_block.
  Put(m, 0x5af8e0, {0xF6, 0x01, 0x00, 0x00});
  PutBlockWith(m, blocks::abnormal_hits_block, {{"bonus", 10}});
  Put(m, 0x5afad3, {0x8B, 0xC3, 0xE9, 0x36, 0xA5, 0x33, 0x00});
  // Off parameters of the rate-adjust block. The all-on test changes the bytes at offsets 19, 26,
  // 35, 39, 48 and 50 from 0x8ea010, where 48 and 50 take the lower and upper bound.
  PutBlockWith(m, blocks::tactic_hits_adjust_block,
               {{"actor_attr", 0xC4}, {"target_attr", 0xC4}, {"higher_pct", 0}, {"lower_pct", 0},
                {"lower_bound", 0}, {"upper_bound", 100}});
  Put(m, 0x5ae67f, {0xFF});
  // With all options on, the bytes at offsets 3, 9, 15, 23 and 33 from 0x5ae814 change: 0xC8 from
  // combo index 4, the threshold 210, the percent 44, and 7 and 9 from the two base edits.
  PutBlockWith(m, blocks::crit_rate_patch,
               {{"attr", 0xC5}, {"threshold", 60}, {"percent", 5}, {"base", 1}, {"per_level", 1}});
  // These three bytes take the QM, ZJ and YW edits in that order. The addresses are not ascending
  // (0x5ae890, then 0x5ae8a6, then 0x5ae8a1), so the all-on values 11, 12 and 13 land in that
  // order.
  Put(m, 0x5ae890, {2});
  Put(m, 0x5ae8a6, {4});
  Put(m, 0x5ae8a1, {5});
  PutBlock(m, blocks::crit_call_patch);
  PutBlockWith(m, blocks::morale_crit_block, {{"threshold", 80}, {"percent", 0}});

  Put(m, 0x5b038a, {0xE9, 0xF1, 0x9D, 0x33, 0x00});
  // With crit damage on, each entry plus 100 is written as 4 bytes: 150 for units gives 250 at
  // 0x8ea191, and 35 for buildings gives 135 at 0x8ea1bd.
  PutBlockWith(m, blocks::crit_damage_unit_block, {{"multiplier", 115}});
  Put(m, 0x5b0507, {0xE9, 0xA4, 0x9C, 0x33, 0x00});
  PutBlockWith(m, blocks::crit_damage_building_block, {{"multiplier", 115}});
  // With the new formula on, the ratio is the entry divided by 1000 (345 gives 0.345 at 0x91186c).
  // The slope goes to 0x911807 as 4 bytes and the floor to 0x91189c as one byte.
  PutBlockWith(m, blocks::new_damage_core, {{"slope", 100}});
  PutF32(m, 0x91186c, 0.02f);
  PutBlockWith(m, blocks::new_damage_formula, {{"floor", 50}});
  PutBlock(m, blocks::ranged_tactic_table);
  // The writer also copies the falloff value into EdSpinTechRangeAccurate.Tag, which the tests
  // read as 20 here and as 37 with all options on.
  PutBlockWith(m, blocks::range_falloff_block, {{"reduce", 20}});
  PutBlock(m, blocks::front_troops_block);
  // Front widths per terrain row, two bytes each at stride 2 from 0x911a24. The all-on test writes
  // 24000 + t, inside the accepted range of 1 to 25000.
  for (std::uint32_t t = 0; t < 32; ++t) PutInt(m, 0x911a24 + 2 * t, 2, 4000);
  PutBlock(m, blocks::front_bypass_check);
  PutBlock(m, blocks::new_damage_hook_tactic);
  PutBlock(m, blocks::new_damage_hook_normal);
  PutBlock(m, blocks::new_damage_hook_counter);
  Put(m, 0x5affc2, {0x8B, 0x5C, 0x24, 0x24, 0x57});
  Put(m, 0x5b0901, {0x8B, 0x5C, 0x24, 0x20, 0x52});
  Put(m, 0x5b0f9c, {0x8B, 0x4C, 0x24, 0x34, 0x8B, 0x54, 0x24, 0x2C, 0x8B, 0x44, 0x24, 0x30, 0x51});
  // Off displacements of five calls. With the new formula on, each is rewritten so that site + 4 +
  // displacement equals new_damage_formula.address.
  Put(m, 0x5affd3, {0x59, 0xDC, 0xFF, 0xFF});
  Put(m, 0x5b00bd, {0x6F, 0xDB, 0xFF, 0xFF});
  Put(m, 0x5b090f, {0x1D, 0xD3, 0xFF, 0xFF});
  Put(m, 0x5b09a0, {0x8C, 0xD2, 0xFF, 0xFF});
  Put(m, 0x5b0fb3, {0x79, 0xCC, 0xFF, 0xFF});
  // Normal-attack values: 10 at three sites and 0 at two sites when off. The all-on test writes
  // the single entry 188 to all five.
  for (std::uint32_t a : {0x5afdefu, 0x5b07a4u, 0x5aded4u}) PutInt(m, a, 4, 10);
  for (std::uint32_t a : {0x5afd8cu, 0x5b0783u}) PutInt(m, a, 4, 0);
  // Off parameters of the general-attribute damage block. Combo boxes without a selection give the
  // same attribute 1, the same scope 0x24 and 0xC5 at offset 72 from 0x8ea470.
  PutBlockWith(m, blocks::general_attr_damage_block,
               {{"attribute", 1}, {"threshold", 70}, {"percent", 50}, {"scope", 0x24}});
  // Only the byte at offset 72 changes with all options on (to 0xC0); the bytes at offsets 82 and
  // 92 keep 0xC5.
  for (std::uint32_t off : {72u, 82u, 92u}) Put(m, 0x8ea470 + off, {0xC5});
  Put(m, 0x5b03a1, {0xE9, 0x00, 0x00, 0x00, 0x00});
  // Three sites each hold the address of one float. 0x8e8210 (0.4) and 0x8e8214 (0.9) take the two
  // reflect edits divided by 100. 0x8e8208 (0.008) takes the co-attack edit times 0.008 / 100, so
  // 170 gives 0.0136.
  PutInt(m, 0x5b004e, 4, 0x8e8210);
  PutF32(m, 0x8e8210, 0.4f);
  PutInt(m, 0x5b0314, 4, 0x8e8214);
  PutF32(m, 0x8e8214, 0.9f);
  PutInt(m, 0x58669b, 4, 0x8e8208);
  PutF32(m, 0x8e8208, 0.008f);
  for (std::uint32_t a : kHardSites) Put(m, a, {0x8D, 0x04, 0x40, 0x99, 0x83, 0xE2, 0x03, 0x03, 0xC2, 0xC1, 0xF8, 0x02});
  // With hard decrease on, the float at 0x8e820c takes (100 - entry) / 100: 30 gives 0.70 and 100
  // gives 0.
  PutInt(m, 0x5b0029, 4, 0x8e820c);
  PutF32(m, 0x8e820c, 0.75f);
  // Scope 0x54 is also what an unselected scope combo writes. Index 1 writes 0x00 at 0x8ea3f0 +
  // 31, even with the counter switch off.
  PutBlockWith(m, blocks::troop_counter_block, {{"scope", 0x54}});
  Put(m, 0x5b0123, {0xE9, 0xC8, 0xA2, 0x33, 0x00});
  Put(m, 0x8e80b8, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x08, 0x07, 0x07, 0x07, 0xFF});
  // Row i, column j of the default grid. When the option is on, the cell at column j + 1, row i +
  // 1 fills the same place, so column 3, row 2 is at 0x8e80c4 + 36 + 8.
  for (std::uint32_t i = 0; i < 9; ++i)
    for (std::uint32_t j = 0; j < 9; ++j) PutF32(m, 0x8e80c4 + 36 * i + 4 * j, kCounterDefaults[i][j]);
  PutBlock(m, blocks::tech_damage_factor_block);
  PutBlock(m, blocks::tech_call_tactic);
  PutBlock(m, blocks::tech_call_normal);
  // The middle byte is the capture base as a signed byte: 0 when off, -77 gives 0xB3 and -100
  // gives 0x9C.
  Put(m, 0x4b188c, {0xC0, 0x00, 0xEB});
  Put(m, 0x4b189d, {0x03});
  // The all-on test changes this byte to 0x03, while 0x4b189d keeps its 0x03.
  Put(m, 0x4b1403, {0x02});
  // Assist rates when off. When on, ZJ goes to 0x585510 + 80, QM to + 75 and the kin rate YZ to +
  // 113.
  PutBlockWith(m, blocks::assist_attack_patch, {{"mediator", 50}, {"close", 30}, {"kin", 20}});
  // The all-on test changes these bytes to EB 00 and EB.
  Put(m, 0x5b0dfd, {0xD1, 0xF8});
  Put(m, 0x5b0e04, {0x7F});
  return m;
}

using TacticsRules = TacticsFixture;

// The Tag is preset to 99, so finding it at 20 afterwards shows that the writer set it.
TEST_F(TacticsRules, AllOffWritesEveryBlockWithTheOffValues) {
  form.EdSpinTechRangeAccurate.Tag = 99;
  WriteTacticsRules(form);
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(form.EdSpinTechRangeAccurate.Tag, 20);
}

// Gives each cell of the 9 by 9 grid its own text. For example, column 4, row 7 gives x = 181,
// which becomes "1.81". Because row * 3 is at most 27, below the column step of 40, no two cells
// share a value, and all values stay inside the accepted range of 0 to 5.
std::string CellText(int col, int row) {
  const int x = col * 40 + row * 3;  // 0.43 .. 3.87, distinct
  char text[16];
  // The point is a literal in the format string, so the text has a point under any locale.
  std::snprintf(text, sizeof text, "%d.%02d", x / 100, x % 100);
  return text;
}

// Turns on every checkbox of the tactics writer and sets each value apart from its off value, so
// the all-on map can show where every field is written.
void SwitchEverythingOn(TMainForm& f) {
  for (TCheckBox* box :
       {&f.CkBxAtkBHits, &f.CkBxAtkHitsPlusLv, &f.CkBxAtkHitsToEx, &f.CkBxAtkHitsPlusAttr,
        &f.CkBxAtkHitsLL, &f.CkBxAtkHitsUL, &f.CkBxAtkBBurst, &f.CkBxAtkBurstPlus1,
        &f.CkBxAtkBurstPlus2, &f.CkBxAtkBurstPlus3, &f.CkBxAtkBurstPlus4, &f.CkBxBurstDamage,
        &f.CkBxNewDamageRule, &f.CkBxDamagePlus, &f.CkBxReflectDamage, &f.CkBxCoAtk, &f.CkBxHardDec,
        &f.CkBxArmyVsArmy, &f.CkBxCaptureBase, &f.CkBxCaptureNoHalf, &f.CkBxHelpAttack,
        &f.CkBxHelpAttackNoHalf, &f.CkBxHelpAttackNoBase})
    box->SetChecked(true);
  // Rows 1 to 32 get 3 to 34, which the all-on map expects at 0x8e8000 + k.
  for (int k = 0; k < 32; ++k) f.VLEAtkBHits.SetCell(1, k + 1, std::to_string(k + 3));
  // Index 7 is written as 7 at 0x5af8e4 + 11; with no selection the writer puts 1 there.
  f.CbBxAtkHitsPlusLv.SetItemIndex(7);
  f.EdAtkHitsPlusLv.SetText("12");
  // The B radio makes the writer read the bonus edit; with the other choice the bonus is not read
  // at all.
  f.RdBtnAtkHitsToExB.SetChecked(true);
  f.EdAtkHitsToEx.SetText("33");
  // Index 3 gives 0xC7 at offsets 19 and 26 from 0x8ea010, where no selection leaves 0xC4.
  f.CbBxAtkHitsPlusAttr.SetItemIndex(3);
  f.EdAtkHitsPlusAttrH.SetText("41");
  f.EdAtkHitsPlusAttrL.SetText("17");
  f.EdAtkHitsLL.SetText("23");
  f.EdAtkHitsUL.SetText("88");
  f.EdAtkBBurst.SetText("7");
  f.EdAtkBurstPlus1.SetText("9");
  // Index 4 gives 0xC8 at 0x5ae814 + 3; no selection leaves 0xC5.
  f.CbBxAtkBurstPlus2Attr.SetItemIndex(4);
  f.EdAtkBurstPlus2Threshold.SetText("210");
  f.EdAtkBurstPlus2Mul.SetText("44");
  f.EdAtkBurstPlus3QM.SetText("11");
  f.EdAtkBurstPlus3ZJ.SetText("12");
  f.EdAtkBurstPlus3YW.SetText("13");
  f.EdAtkBurstPlus4Threshold.SetText("97");
  f.EdAtkBurstPlus4Mul.SetText("61");
  f.EdBurstDamage2Army.SetText("150");
  f.EdBurstDamage2Arch.SetText("35");
  f.EdGlobalDamageRatio.SetText("345");
  f.EdGlobalDamageSlope.SetText("321");
  f.EdGlobalDamageFloor.SetText("77");
  f.EdNormalAtk.SetText("188");
  for (int t = 0; t < 32; ++t) f.VLEBattleFrontWidth.SetCell(1, t + 1, std::to_string(24000 + t));
  f.EdRangeDamageReduce.SetText("37");
  // Index 2 is written as a 4-byte 2 at 0x8ea470 + 16. Scope index 1 then writes 0x00 at + 59, and
  // filter index 2 writes 0xC0 at + 72.
  f.CbBxDamagePlusAttr.SetItemIndex(2);
  f.EdDamagePlusThreshold.SetText("199");
  f.EdDamagePlusMul.SetText("63");
  f.CbBxDamagePlusScen.SetItemIndex(1);
  f.CbBxDamagePlusFilter.SetItemIndex(2);
  f.EdReflectDamage2Tactis.SetText("150");
  f.EdReflectDamage2Normal.SetText("60");
  f.EdCoAtk.SetText("170");
  f.EdHardDec.SetText("30");
  f.CbBxArmyVsArmyScen.SetItemIndex(1);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) f.GridArmyVsArmy.SetCell(c, r, CellText(c, r));
  // A negative capture base, inside the accepted range of -100 to 100.
  f.EdCaptureBase.SetText("-77");
  f.EdHelpAttackZJ.SetText("61");
  f.EdHelpAttackQM.SetText("52");
  f.EdHelpAttackYZ.SetText("43");
}

TEST_F(TacticsRules, AllOnWritesEveryValueAtItsPlace) {
  SwitchEverythingOn(form);
  WriteTacticsRules(form);
  ByteMap m = AllOffMap();
  for (std::uint32_t k = 0; k < 32; ++k) Put(m, 0x8e8000 + k, {static_cast<std::uint8_t>(k + 3)});
  Put(m, 0x5af8e4 + 11, {7});
  Put(m, 0x5af8e4 + 18, {12});
  Put(m, 0x5af8e0, {0x1C, 0xA7, 0x33, 0x00});
  Put(m, 0x8ea001, {33});
  Put(m, 0x8ea010 + 19, {0xC7});
  Put(m, 0x8ea010 + 26, {0xC7});
  Put(m, 0x8ea010 + 39, {41});
  Put(m, 0x8ea010 + 35, {17});
  Put(m, 0x8ea010 + 48, {23});
  Put(m, 0x8ea010 + 50, {88});
  Put(m, 0x5ae814 + 23, {7});
  Put(m, 0x5ae814 + 33, {9});
  Put(m, 0x5ae814 + 3, {0xC8});
  Put(m, 0x5ae814 + 9, {210});
  Put(m, 0x5ae814 + 15, {44});
  Put(m, 0x5ae890, {11});
  Put(m, 0x5ae8a6, {12});
  Put(m, 0x5ae8a1, {13});
  Put(m, 0x8eae48 + 9, {97});
  Put(m, 0x8eae48 + 16, {61});
  // Each crit-damage entry plus 100: 150 + 100 and 35 + 100.
  PutInt(m, 0x8ea191, 4, 250);
  PutInt(m, 0x8ea1bd, 4, 135);
  Put(m, 0x5affc2, {0xE9, 0xA1, 0x1A, 0x36, 0x00});
  Put(m, 0x5b0901, {0xE9, 0xB2, 0x11, 0x36, 0x00});
  Put(m, 0x5b0f9c, {0x8B, 0x44, 0x24, 0x30, 0x8B, 0x54, 0x24, 0x2C, 0xE9, 0x47, 0x0B, 0x36, 0x00});
  Put(m, 0x5affd3, {0xA1, 0x18, 0x36, 0x00});
  Put(m, 0x5b00bd, {0xB7, 0x17, 0x36, 0x00});
  Put(m, 0x5b090f, {0x65, 0x0F, 0x36, 0x00});
  Put(m, 0x5b09a0, {0xD4, 0x0E, 0x36, 0x00});
  Put(m, 0x5b0fb3, {0xC1, 0x08, 0x36, 0x00});
  PutF32(m, 0x91186c, static_cast<float>(345 / 1000.0));
  PutInt(m, 0x911807, 4, 321);
  Put(m, 0x91189c, {77});
  Put(m, 0x911966, {37});
  // All five sites take 188, including the two whose off value is 0.
  for (std::uint32_t a : {0x5afdefu, 0x5b07a4u, 0x5aded4u, 0x5afd8cu, 0x5b0783u}) PutInt(m, a, 4, 188);
  for (std::uint32_t t = 0; t < 32; ++t) PutInt(m, 0x911a24 + 2 * t, 2, 24000 + t);
  PutInt(m, 0x8ea470 + 16, 4, 2);
  Put(m, 0x8ea470 + 26, {199});
  Put(m, 0x8ea470 + 32, {63});
  Put(m, 0x8ea470 + 59, {0x00});
  Put(m, 0x8ea470 + 72, {0xC0});
  Put(m, 0x5b03a1, {0xE9, 0xF2, 0xA0, 0x33, 0x00});
  PutF32(m, 0x8e8210, static_cast<float>(150 / 100.0));
  PutF32(m, 0x8e8214, static_cast<float>(60 / 100.0));
  // 170 * 0.008 / 100 = 0.0136.
  PutF32(m, 0x8e8208, static_cast<float>(170 * 0.008 / 100));
  for (std::uint32_t a : kHardSites) Put(m, a, {0x6B, 0xC0, 70, 0xB9, 0x64, 0x00, 0x00, 0x00, 0x99, 0xF7, 0xF9, 0x90});
  PutF32(m, 0x8e820c, static_cast<float>(70 / 100.0));
  Put(m, 0x8ea3f0 + 31, {0x00});
  // The grid is written from the same cell texts parsed back with std::stod, taking column j + 1
  // and row i + 1.
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j)
      PutF32(m, 0x8e80c4 + 36 * i + 4 * j, static_cast<float>(std::stod(CellText(j + 1, i + 1))));
  // -77 as an unsigned byte is 256 - 77 = 179 (0xB3).
  Put(m, 0x4b188c, {0xC0, static_cast<std::uint8_t>(-77), 0xEB});
  Put(m, 0x4b1403, {0x03});
  Put(m, 0x585510 + 80, {61});
  Put(m, 0x585510 + 75, {52});
  Put(m, 0x585510 + 113, {43});
  Put(m, 0x5b0dfd, {0xEB, 0x00});
  Put(m, 0x5b0e04, {0xEB});
  EXPECT_EQ(Diff(m, Written()), "");
  // The streamed message is built only when the check fails, that is, only when the list is not
  // empty.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(form.EdSpinTechRangeAccurate.Tag, 37);
}

TEST_F(TacticsRules, TheNewFormulasOnFormsReachItsBlocks) {
  // The call displacements are relative to the end of each call.
  form.CkBxNewDamageRule.SetChecked(true);
  WriteTacticsRules(form);
  // The displacement read at each site, plus the site and 4, gives the call's target.
  for (std::uint32_t site : {0x5affd3u, 0x5b00bdu, 0x5b090fu, 0x5b09a0u, 0x5b0fb3u})
    EXPECT_EQ(site + 4 + game->PeekU32(site), blocks::new_damage_formula.address) << std::hex << site;
  // The all-on value at 0x5af8e0, measured from 0x5af8e4 (the end of that field), reaches
  // abnormal_hits_block.
  EXPECT_EQ(0x5af8e4 + 0x0033a71cu, blocks::abnormal_hits_block.address);
}

TEST_F(TacticsRules, TheFirstBadValueShowsItsMessageAndWritesNothingOfTheWriter) {
  // Each case turns one option on with one value outside its range. "0,85" fails too, because the
  // grid accepts only a point as the decimal separator, and a width of 0 fails the lower bound of
  // 1.
  const BadValue cases[] = {
      {"base rate row 20", [](TMainForm& f) { f.CkBxAtkBHits.SetChecked(true); f.VLEAtkBHits.SetCell(1, 20, "101"); },
       "请正确填写战法基本成功率【0～100】!"},
      {"aptitude bonus 21", [](TMainForm& f) { f.CkBxAtkHitsPlusLv.SetChecked(true); f.EdAtkHitsPlusLv.SetText("21"); },
       "请正确填写每级适性提升战法成功率【0～20】!"},
      {"abnormal bonus x", [](TMainForm& f) { f.CkBxAtkHitsToEx.SetChecked(true); f.RdBtnAtkHitsToExB.SetChecked(true); f.EdAtkHitsToEx.SetText("x"); },
       "请正确填写异常状态部队增加战法成功率【0～100】!"},
      {"attribute lower 101", [](TMainForm& f) { f.CkBxAtkHitsPlusAttr.SetChecked(true); f.EdAtkHitsPlusAttrL.SetText("101"); },
       "请正确填写属性较低时，属性差对战法成功率的衰减比例【0～100】!"},
      {"critical threshold 251", [](TMainForm& f) { f.CkBxAtkBurstPlus2.SetChecked(true); f.EdAtkBurstPlus2Threshold.SetText("251"); },
       "请正确填写部队属性对暴击率加成阈值【0～250】!"},
      {"morale threshold 121", [](TMainForm& f) { f.CkBxAtkBurstPlus4.SetChecked(true); f.EdAtkBurstPlus4Threshold.SetText("121"); },
       "请正确填写部队气力对暴击率加成阈值【0～120】!"},
      {"critical damage 201", [](TMainForm& f) { f.CkBxBurstDamage.SetChecked(true); f.EdBurstDamage2Arch.SetText("201"); },
       "请正确填写对建筑暴击伤害加成【0～200】!"},
      {"front width row 32 is 0", [](TMainForm& f) { f.CkBxNewDamageRule.SetChecked(true); f.VLEBattleFrontWidth.SetCell(1, 32, "0"); },
       "请正确填写地形对应的战线宽度【1～25000】!"},
      {"ranged reduction 51", [](TMainForm& f) { f.CkBxNewDamageRule.SetChecked(true); f.EdRangeDamageReduce.SetText("51"); },
       "请正确填写新伤害公式的远程衰减【0～50】!"},
      {"grid 5.01", [](TMainForm& f) { f.CkBxArmyVsArmy.SetChecked(true); f.GridArmyVsArmy.SetCell(4, 7, "5.01"); },
       "请正确填写兵种相克的伤害倍率【0～5】!"},
      {"grid -0.1", [](TMainForm& f) { f.CkBxArmyVsArmy.SetChecked(true); f.GridArmyVsArmy.SetCell(9, 9, "-0.1"); },
       "请正确填写兵种相克的伤害倍率【0～5】!"},
      {"grid 0,85", [](TMainForm& f) { f.CkBxArmyVsArmy.SetChecked(true); f.GridArmyVsArmy.SetCell(1, 1, "0,85"); },
       "请正确填写兵种相克的伤害倍率【0～5】!"},
      {"capture -101", [](TMainForm& f) { f.CkBxCaptureBase.SetChecked(true); f.EdCaptureBase.SetText("-101"); },
       "请正确填写击破部队基本捕获概率【-100～100】!"},
      {"kin assist 101", [](TMainForm& f) { f.CkBxHelpAttack.SetChecked(true); f.EdHelpAttackYZ.SetText("101"); },
       "请正确填写一族关系的辅助攻击率【0～100】!"},
  };
  // Each case runs on its own window over game 48. The first lambda presets the Tag to 5, and the
  // second requires it to still be 5 after the writer stopped.
  ExpectBadValuesStopTheWriter(
      cases, WriteTacticsRules, WindowsOnGame(48),
      [](GameWindow& w) { w.form.EdSpinTechRangeAccurate.Tag = 5; },
      [](GameWindow& w) {
        EXPECT_EQ(w.form.EdSpinTechRangeAccurate.Tag, 5) << "the hand-over waits for the commit";
      });
}

// Bad or out-of-range values in options whose switches are off. None of them produces a message,
// and the written bytes equal the all-off map, so they were not read.
TEST_F(TacticsRules, SwitchedOffValuesAreNotRead) {
  form.EdAtkHitsPlusLv.SetText("x");
  form.EdGlobalDamageRatio.SetText("");
  // 9 is above the grid's limit of 5, but the counter switch is off.
  form.GridArmyVsArmy.SetCell(2, 2, "9");
  // 500 is above the assist rates' limit of 100, but their switch is off.
  form.EdHelpAttackZJ.SetText("500");
  form.CkBxAtkHitsToEx.SetChecked(true);  // with "战法必成功" the bonus is not read
  form.EdAtkHitsToEx.SetText("x");
  WriteTacticsRules(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
}

TEST_F(TacticsRules, ComboBoxesWithoutSelectionWriteTheirOffFormAndTheRestAsUsual) {
  for (TCheckBox* box : {&form.CkBxAtkHitsPlusLv, &form.CkBxAtkHitsPlusAttr, &form.CkBxAtkBurstPlus2,
                         &form.CkBxDamagePlus})
    box->SetChecked(true);
  for (TComboBox* combo : {&form.CbBxAtkHitsPlusLv, &form.CbBxAtkHitsPlusAttr, &form.CbBxAtkBurstPlus2Attr,
                           &form.CbBxDamagePlusAttr, &form.CbBxDamagePlusScen, &form.CbBxDamagePlusFilter,
                           &form.CbBxArmyVsArmyScen})
    combo->SetItemIndex(-1);
  form.EdAtkHitsPlusLv.SetText("3");
  form.EdAtkHitsPlusAttrH.SetText("66");
  form.EdAtkBurstPlus2Mul.SetText("99");
  form.EdDamagePlusMul.SetText("12");
  WriteTacticsRules(form);
  EXPECT_TRUE(ui.messages.empty());
  // The unselected aptitude combo gives 1, while the entered 3 still lands at offset 18.
  EXPECT_EQ(game->Peek(0x5af8e4 + 11, 1), platform::Bytes{1});
  EXPECT_EQ(game->Peek(0x5af8e4 + 18, 1), platform::Bytes{3});
  EXPECT_EQ(game->Peek(0x8ea010 + 19, 4), (platform::Bytes{0xC4, 0, 0, 0}));
  EXPECT_EQ(game->Peek(0x8ea010 + 39, 1), platform::Bytes{66});
  EXPECT_EQ(game->Peek(0x5ae814 + 3, 4), (platform::Bytes{0xC5, 0, 0, 0}));
  EXPECT_EQ(game->Peek(0x5ae814 + 15, 1), platform::Bytes{99});
  // The unselected attribute gives 1, the scope 0x24 and the filter 0xC5, the same as the
  // general-attribute block's off parameters.
  EXPECT_EQ(game->Peek(0x8ea470 + 16, 4), (platform::Bytes{1, 0, 0, 0}));
  EXPECT_EQ(game->Peek(0x8ea470 + 32, 1), platform::Bytes{12});
  EXPECT_EQ(game->Peek(0x8ea470 + 59, 1), platform::Bytes{0x24});
  EXPECT_EQ(game->Peek(0x8ea470 + 72, 21)[0], 0xC5);
  // An unselected counter scope gives 0x54, the block's off scope.
  EXPECT_EQ(game->Peek(0x8ea3f0 + 31, 1), platform::Bytes{0x54});
}

// The counter scope is written even though the counter switch is off, while the grid keeps the
// default factors.
TEST_F(TacticsRules, TheCounterScopeTakesEffectWithTheSwitchOff) {
  form.CbBxArmyVsArmyScen.SetItemIndex(1);
  WriteTacticsRules(form);
  EXPECT_EQ(game->Peek(0x8ea3f0 + 31, 1), platform::Bytes{0x00});
  // Row 1, column 2 of kCounterDefaults.
  EXPECT_FLOAT_EQ(F32At(0x8e80c4 + 4), 0.85f) << "the default factors";
}

// Sets both the global C++ locale and the C LC_NUMERIC locale to use a comma decimal point, so a
// parse that followed either would misread "0.85".
TEST_F(TacticsRules, GridCellsAreReadWithAPointWhateverTheLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale takes the facet allocated with new. std::locale::global returns the previous global
  // locale, which is kept so it can be restored.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
  // Copied into a string because the buffer that setlocale returns can change on the next call.
  std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
  // The first comma locale that setlocale accepts is kept. If none is installed, the C locale
  // stays as it was and only the C++ locale uses the comma.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) break;
  form.CkBxArmyVsArmy.SetChecked(true);
  form.GridArmyVsArmy.SetCell(3, 2, "0.85");
  form.GridArmyVsArmy.SetCell(1, 1, "0");
  // 0 and 5 are the two ends of the accepted range.
  form.GridArmyVsArmy.SetCell(2, 1, "5");
  WriteTacticsRules(form);
  // The locales are restored before the checks, so a failing check cannot leave them set for later
  // tests.
  std::setlocale(LC_NUMERIC, cBefore.c_str());
  std::locale::global(before);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FLOAT_EQ(F32At(0x8e80c4 + 36 * 1 + 4 * 2), 0.85f);  // column 3, row 2
  EXPECT_FLOAT_EQ(F32At(0x8e80c4), 0.0f);
  EXPECT_FLOAT_EQ(F32At(0x8e80c4 + 4), 5.0f);
}

// Range ends: hard decrease 100 gives 0 and 0.0, and capture -100 gives 0x9C. A lower bound of 90
// above an upper bound of 10 is written as entered, with no message.
TEST_F(TacticsRules, EdgeValuesOfTheDamageOptions) {
  form.CkBxHardDec.SetChecked(true);
  form.EdHardDec.SetText("100");
  form.CkBxCaptureBase.SetChecked(true);
  form.EdCaptureBase.SetText("-100");
  form.CkBxAtkHitsLL.SetChecked(true);
  form.EdAtkHitsLL.SetText("90");
  form.CkBxAtkHitsUL.SetChecked(true);
  form.EdAtkHitsUL.SetText("10");
  WriteTacticsRules(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(game->Peek(0x5b05fb, 3), (platform::Bytes{0x6B, 0xC0, 0x00}));
  EXPECT_FLOAT_EQ(F32At(0x8e820c), 0.0f);
  EXPECT_EQ(game->Peek(0x4b188c, 3), (platform::Bytes{0xC0, 0x9C, 0xEB}));
  // 90 is at offset 48 and 10 at offset 50, with the 0x6A between them unchanged.
  EXPECT_EQ(game->Peek(0x8ea010 + 48, 3), (platform::Bytes{90, 0x6A, 10}));
}

}  // namespace
}  // namespace kelm::test
