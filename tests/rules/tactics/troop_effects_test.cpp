// WriteTroopSpecialEffects: golden byte maps with every option off and every
// option on, the first bad value, the forest choice, the status combo boxes,
// the navy's game data and the writes into other writers' code.
#include "rules/tactics/troop_effects.h"

#include <gtest/gtest.h>

#include <functional>

#include "patch/blocks.h"
#include "rules/support/writer_cases.h"
#include "rules/tactics/tactics_fixture.h"

namespace kelm::test {
namespace {

// A water-test site, which gets ten bytes built from reg and dd. Off, formB sites hold dd + 5 in
// the fifth byte and the other sites hold 0x05; on, the two swap. For example, the site at
// 0x56dd1f with dd 0x07 turns its fifth byte from 0x05 into 0x0C.
struct Water {
  std::uint32_t address;
  bool formB;
  std::uint8_t reg;
  std::uint8_t dd;
};
// Thirty sites; the all-off and all-on maps skip the one at kTerrainCostWaterTest.
const Water kWater[] = {
    {0x41747e, false, 0xF8, 0x0A}, {0x417811, false, 0xF8, 0x14}, {0x496181, false, 0xF8, 0x11},
    {0x49646a, false, 0xF8, 0x08}, {0x496ec5, false, 0xF8, 0x05}, {0x561a54, true, 0xF8, 0x04},
    {0x561aa7, true, 0xF8, 0x04},  {0x5622b7, true, 0xF8, 0x04},  {0x56234f, true, 0xF8, 0x04},
    {0x5623f7, true, 0xF8, 0x04},  {0x562487, true, 0xF8, 0x04},  {0x562507, true, 0xF8, 0x04},
    {0x5628b7, false, 0xF8, 0x13}, {0x562917, false, 0xF8, 0x08}, {0x562a02, true, 0xF8, 0x04},
    {0x562e37, true, 0xF8, 0x14},  {0x564a83, true, 0xF8, 0x04},  {0x564ad3, true, 0xF8, 0x04},
    {0x565457, true, 0xF8, 0x04},  {0x565677, true, 0xF8, 0x04},  {0x5662be, true, 0xF8, 0x04},
    {0x5662ee, true, 0xF8, 0x04},  {0x5664f5, false, 0xF8, 0x13}, {0x567766, false, 0xFE, 0x28},
    {0x56a3cc, false, 0xF8, 0x10}, {0x56dd1f, false, 0xFE, 0x07}, {0x59249a, false, 0xF8, 0x13},
    {0x597ab7, false, 0xF8, 0x0A}, {0x5a39a4, true, 0xF8, 0x15},  {0x5ddf7e, false, 0xF9, 0x0A},
};
constexpr std::uint32_t kTerrainCostWaterTest = 0x56dd1f;  // inside the common functions' code

// A navy hook site with its on and off bytes, five or seven bytes long, with on and off of equal
// length in each entry.
struct Hook {
  std::uint32_t address;
  std::vector<std::uint8_t> on, off;
};
const Hook kNavyHooks[] = {
    {0x4839d9, {0xE9, 0x4A, 0xF5, 0x48, 0x00}, {0xA3, 0x2C, 0x5E, 0x8A, 0x00}},
    {0x5a4598, {0xE9, 0xDB, 0xE8, 0x36, 0x00}, {0xE8, 0xC3, 0x97, 0xFC, 0xFF}},
    {0x56772c, {0xE9, 0x67, 0xB7, 0x3A, 0x00}, {0xE8, 0xCF, 0x65, 0x00, 0x00}},
    {0x5a5ed3, {0xE9, 0x28, 0xD0, 0x36, 0x00}, {0xE8, 0x88, 0x7E, 0xFC, 0xFF}},
    {0x5946c6, {0xE9, 0x6D, 0xE8, 0x37, 0x00, 0x31, 0xC0}, {0x8B, 0x0C, 0x85, 0xF8, 0x5D, 0x8A, 0x00}},
    {0x594272, {0xE9, 0xE1, 0xEC, 0x37, 0x00, 0x31, 0xC0}, {0x8B, 0x04, 0x95, 0xF8, 0x5D, 0x8A, 0x00}},
    {0x5949b8, {0xE9, 0xC3, 0xE5, 0x37, 0x00}, {0xE8, 0xB3, 0xC4, 0xEF, 0xFF}},
    {0x594bbc, {0xE9, 0xDF, 0xE3, 0x37, 0x00}, {0xE8, 0xAF, 0xC2, 0xEF, 0xFF}},
};

// The terrain byte of one kind's record. Records are 160 bytes apart and their terrain bytes start
// at 0x58, so kind 9, terrain 8 sits 9 * 160 + 0x58 + 8 = 1536 bytes past 0x727e9ac.
std::uint32_t Record(int kind, int terrain) { return 0x727e9ac + 160 * kind + 0x58 + terrain; }
// The movement-cost byte of a kind on a terrain, 32 bytes per kind.
std::uint32_t Cost(int kind, int terrain) { return 0x9549830 + 32 * kind + terrain; }
// The four-byte mask of a tactic, 68 bytes per tactic at offset 0x38.
std::uint32_t Mask(int tactic) { return 0x72861b0 + 68 * tactic + 0x38; }

ByteMap TroopAllOffMap() {
  ByteMap m;
  // 0x593d2b and 0x593d2f below lie inside these eight bytes, at offsets 3 and 7, and repeat their
  // values; the all-on test puts 21 and 88 over them.
  Put(m, 0x593d28, {0x75, 0x04, 0x6A, 0x0F, 0xEB, 0x02, 0x6A, 0x64});
  Put(m, 0x593d3a, {0x74, 0x0F, 0x45, 0x55});
  Put(m, 0x593d49, {0x40, 0x90, 0x89, 0x44, 0x24, 0x20});
  // The status byte holds the combo index plus 1, so index 3 gives 4 and an unselected combo gives
  // 1.
  Put(m, 0x593db7, {0x01});
  Put(m, 0x593d2b, {0x0F});
  Put(m, 0x593d2f, {0x64});
  Put(m, 0x59449f, {0x8B, 0x7E, 0x5C, 0x8B, 0x5C, 0x24, 0x1C});
  // Off parameters. With the option on, the level-3 status goes to 0x8eada0 + 0x56 (index 5 gives
  // 6), and its two chances go to + 0x70 and + 0x71.
  PutBlockWith(m, blocks::thrust_impact_block, {{"status", 1}, {"chance", 100}, {"critical_chance", 100}});
  Put(m, 0x5b14ef, {0x89, 0x46, 0x0C, 0xEB, 0x46});
  // The writer also stores the pierce rate in EdTechQAPierce.Tag, which reads 25 here and 45 with
  // all options on.
  PutBlockWith(m, blocks::pierce_damage_block, {{"rate", 25}});
  // The all-on test writes the entry 55 here.
  Put(m, 0x4b18a0, {0x1E});
  Put(m, 0x594f63, {0x04});
  Put(m, 0x5950fd, {0x04});
  for (std::uint32_t a : {0x5975bcu, 0x5975c0u, 0x5975c4u}) Put(m, a, {0xEC, 0x74, 0x59, 0x00});
  Put(m, 0x5974e7, {0xBD, 0x00, 0x00, 0x00, 0x00, 0x0F, 0xB6, 0xA8, 0xA4, 0x82, 0x8E, 0x00});
  // Three sniping base chances: 0, 1 and 2 when off, and the three edits 11, 12 and 13 when on.
  Put(m, 0x8e82a4, {0x00, 0x01, 0x02});
  // The byte at offset 6 takes the sniping burst edit, 9 in the all-on test.
  Put(m, 0x597536, {0x85, 0xF6, 0x74, 0x03, 0x83, 0xC0, 0x01, 0x03, 0xC3, 0x8B});
  // Only the "all" radio choice writes EB 00 here. With the checkbox on and the default choice,
  // these bytes stay as they are.
  Put(m, 0x5a4bfd, {0x75, 0x3E});
  Put(m, 0x5b0583, {0x89, 0x45, 0x10, 0xE9, 0x95, 0xA2, 0x33, 0x00});
  // With the option on, the two cavalry edits go to 0x8ea82d (70) and 0x8ea83a (40).
  PutBlockWith(m, blocks::cavalry_base_damage_block, {{"troops_percent", 100}, {"durability_percent", 100}});
  // The four zero bytes at offset 13 are at 0x58a5a4, where the all-on test writes the base value
  // 17 as 4 bytes.
  Put(m, 0x58a597, {0x8B, 0xC6, 0x6A, 0x05, 0xE8, 0x88, 0xE2, 0x35, 0x00, 0x8B, 0xF0, 0x81, 0xC6,
                    0x00, 0x00, 0x00, 0x00, 0x55});
  // The all-on test changes these two bytes to EB 08.
  Put(m, 0x58a58d, {0x5F, 0x5D});
  // With all options on, 0x8e82a0 takes 5, 1, 7 (the middle byte unchanged), 0x597653 takes the
  // burst value 8, and 0x597645 takes the high-death value 6.
  Put(m, 0x597625, {0x83, 0xE8, 0x09, 0x7C, 0x0F, 0x83, 0xF8, 0x02, 0x7F, 0x0A, 0x0F, 0xB6, 0x98, 0xA0,
                    0x82, 0x8E, 0x00, 0x8D, 0x6D, 0x00});
  Put(m, 0x8e82a0, {0x00, 0x01, 0x02});
  Put(m, 0x597653, {0x02});
  Put(m, 0x597645, {0x02});
  for (const patch::Block* b : {&blocks::unit_state_routines, &blocks::unit_state_calls,
                                &blocks::terrain_value_block, &blocks::hit_and_run_block,
                                &blocks::hit_and_run_hooks, &blocks::hit_and_run_effects,
                                &blocks::hit_and_run_values, &blocks::hit_and_run_territory})
    PutBlock(m, *b);
  // Fixed patches that are the same with every option off or on.
  Put(m, 0x5ada79, {0x83, 0xC4, 0x08, 0xE8, 0x3F, 0xD1, 0x33, 0x00});
  Put(m, 0x579cfd, {0x83, 0xC4, 0x08, 0xE8, 0xD3, 0x0E, 0x37, 0x00});
  Put(m, 0x576c66, {0x83, 0xC4, 0x08, 0xE8, 0x92, 0x3F, 0x37, 0x00});
  Put(m, 0x599b99, {0xE8, 0x02, 0x10, 0x35, 0x00});
  Put(m, 0x5a47a9, {0x31, 0xC0, 0xE9, 0x60, 0x88, 0x34, 0x00});
  Put(m, 0x57ae31, {0xE9, 0x5A, 0xFE, 0x36, 0x00});
  Put(m, 0x579f07, {0xE9, 0x9C, 0x0D, 0x37, 0x00});
  Put(m, 0x5a8e7c, {0xE9, 0x3F, 0x1E, 0x34, 0x00});
  Put(m, 0x496b87, {0xE9, 0x4C, 0x41, 0x45, 0x00});
  Put(m, 0x5a3a34, {0xE9, 0xC7, 0x72, 0x34, 0x00});
  Put(m, 0x5a4e5c, {0x8D, 0x0C, 0x8D, 0x68, 0x0E, 0xFB, 0x06, 0x8B, 0x01, 0xE9, 0xB6, 0x5E, 0x34, 0x00});
  Put(m, 0x5a3135, {0xE8, 0x06, 0x7C, 0x34, 0x00});
  Put(m, 0x5a3252, {0xE8, 0xF9, 0x7A, 0x34, 0x00});
  Put(m, 0x5a441d, {0xE8, 0x2E, 0x69, 0x34, 0x00});
  Put(m, 0x5ad9d3, {0xE9, 0x90, 0xD3, 0x33, 0x00});
  Put(m, 0x5acd42, {0xE9, 0x39, 0xE0, 0x33, 0x00});

  // 0x5affff and 0x5b0080 hold the addresses of the two siege floats. With the options on, each
  // float is its entry divided by 100: 150 gives 1.5 and 90 gives 0.9.
  Put(m, 0x5affff, {0x94, 0x82, 0x8E, 0x00});
  Put(m, 0x8e8294, {0x66, 0x66, 0xE6, 0x3F});
  Put(m, 0x5b0080, {0x98, 0x82, 0x8E, 0x00});
  Put(m, 0x8e8298, {0x9A, 0x99, 0x99, 0x3F});
  // The all-on test writes 0x00 here.
  Put(m, 0x595ec5, {0x66});
  for (const Water& w : kWater) {
    if (w.address == kTerrainCostWaterTest) continue;  // its host is not in this game
    if (w.formB)
      Put(m, w.address, {0x83, w.reg, 0x07, 0x74, static_cast<std::uint8_t>(w.dd + 5), 0x83, w.reg, 0x08, 0x74, w.dd});
    else
      Put(m, w.address, {0x83, w.reg, 0x07, 0x74, 0x05, 0x83, w.reg, 0x08, 0x75, w.dd});
  }
  // A 4-byte 0 with the navy rule off, and 1 with it on, including when the advanced box is
  // checked.
  PutInt(m, 0x8a5e30, 4, 0);
  for (const Hook& h : kNavyHooks) Put(m, h.address, h.off);
  for (const patch::Block* b : {&blocks::navy_field_block, &blocks::navy_water_block, &blocks::navy_cost_block,
                                &blocks::navy_terrain_block, &blocks::navy_target_block})
    PutBlock(m, *b);
  // The all-on test writes a seven-byte on form here.
  Put(m, 0x483d6f, {0x8B, 0x34, 0x95, 0xF8, 0x5D, 0x8A, 0x00});
  return m;
}

using TroopSpecialEffects = TacticsFixture;

TEST_F(TroopSpecialEffects, AllOffWritesTheFixedPatchesBlocksAndGameForms) {
  WriteTroopSpecialEffects(form);
  EXPECT_EQ(Diff(TroopAllOffMap(), Written()), "");
  EXPECT_TRUE(ui.messages.empty());
  // The writes into other writers' code, at 0x56dd1f and 0x91203c, are skipped and named here,
  // because nothing marked those ranges installed.
  EXPECT_EQ(form.EdTechQAPierce.Tag, 25);
  // The two writes into other writers' code were skipped and named.
  EXPECT_EQ(form.WriterOutcomes.back().notes.size(), 2u);
}

// Turns on every switch of the troop writer and sets each value apart from its off value.
void SwitchEveryTroopRuleOn(TMainForm& f) {
  for (TCheckBox* box :
       {&f.CkBxQLevel2Chaos, &f.CkBxQLevel3Chaos, &f.CkBxQATactisDamage, &f.CkBxSpecialCapJI,
        &f.CkBxSpecialInjBase, &f.CkBxSpecialInjBurst, &f.CkBxForestNoAtk, &f.CkBxSpecialPKBase,
        &f.CkBxSpecialPKWithoutCond, &f.CkBxSpecialKillBase, &f.CkBxSpecialKillPlus, &f.CkBxQBvsJD,
        &f.CkBxQBvsSS, &f.CkBxJLvsJD, &f.CkBxTSvsJD, &f.CkBxSameSpread, &f.CkBxNavyFree,
        &f.CkBxNoBoatInSea, &f.CkBxNoShipInStream, &f.CkBxSpecAreaAllowed})
    box->SetChecked(true);
  // Index 3 gives status 4 at 0x593db7.
  f.CbBxQLevel2Status.SetItemIndex(3);
  f.EdQLevel2ChaosBase.SetText("21");
  f.EdQLevel2ChaosBurst.SetText("88");
  // Index 5 gives 6 at 0x8eada0 + 0x56.
  f.CbBxQLevel3Status.SetItemIndex(5);
  f.EdQLevel3ChaosBase.SetText("31");
  f.EdQLevel3ChaosBurst.SetText("77");
  f.EdQATactisDamageRate.SetText("45");
  f.EdSpecialCapJI.SetText("55");
  f.EdSpecialInjBase1.SetText("11");
  f.EdSpecialInjBase2.SetText("12");
  f.EdSpecialInjBase3.SetText("13");
  f.EdSpecialInjBurst.SetText("9");
  // The "all" choice; the default choice leaves the forest bytes in their off form.
  f.RdBtnForestNoAtkAll.SetChecked(true);
  f.EdQBvsJD.SetText("70");
  f.EdQBvsSS.SetText("40");
  f.EdSpecialPKBase.SetText("17");
  f.EdSpecialKillBase1.SetText("5");
  f.EdSpecialKillBase2.SetText("7");
  f.EdSpecialKillBurst.SetText("8");
  f.EdSpecialKillHDM.SetText("6");
  f.EdJLvsJD.SetText("150");
  f.EdTSvsJD.SetText("90");
}

// Sources of the navy copies, and the game's own bytes at their targets.
void PresetNavyData(platform::MemoryProcess& g) {
  for (int k = 0; k < 12; ++k) {
    const int source = k < 9 ? 3 : 7, target = k < 9 ? 14 : 6;
    g.Preset(Record(k, source), {static_cast<std::uint8_t>(0x30 + k)});
    g.Preset(Cost(k, source), {static_cast<std::uint8_t>(0x50 + k)});
    g.Preset(Record(k, target), {static_cast<std::uint8_t>(0xA0 + k)});
    g.Preset(Cost(k, target), {static_cast<std::uint8_t>(0xB0 + k)});
  }
  // Kind 9 on terrain 8 is set apart from its terrain-7 source.
  g.Preset(Record(9, 8), {0x77});
  g.Preset(Cost(9, 8), {0x78});
  // Odd masks get 0x4040 and even masks get 0x88, each with j << 20 added so that no two masks are
  // equal.
  for (int j = 0; j < 32; ++j) g.PresetU32(Mask(j), j % 2 ? 0x4040u | j << 20 : 0x88u | j << 20);
}

TEST_F(TroopSpecialEffects, AllOnWritesEveryValueAtItsPlace) {
  PresetNavyData(*game);
  SwitchEveryTroopRuleOn(form);
  WriteTroopSpecialEffects(form);
  ByteMap m = TroopAllOffMap();
  Put(m, 0x593db7, {4});
  Put(m, 0x593d2b, {21});
  Put(m, 0x593d2f, {88});
  Put(m, 0x59449f, {0xE9, 0xFC, 0x68, 0x35, 0x00, 0x31, 0xC0});
  Put(m, 0x8eada0 + 0x56, {6});
  Put(m, 0x8eada0 + 0x70, {31, 77});
  Put(m, 0x5b14ef, {0xE9, 0x24, 0x99, 0x33, 0x00});
  Put(m, 0x8eae18 + 0x28, {45});
  Put(m, 0x4b18a0, {55});
  Put(m, 0x8e82a4, {11, 12, 13});
  Put(m, 0x597536 + 6, {9});
  Put(m, 0x5a4bfd, {0xEB, 0x00});
  Put(m, 0x8ea82d, {70});
  Put(m, 0x8ea83a, {40});
  PutInt(m, 0x58a5a4, 4, 17);
  Put(m, 0x58a58d, {0xEB, 0x08});
  Put(m, 0x8e82a0, {5, 1, 7});
  Put(m, 0x597653, {8});
  Put(m, 0x597645, {6});
  PutF32(m, 0x8e8294, static_cast<float>(150 / 100.0));
  PutF32(m, 0x8e8298, static_cast<float>(90 / 100.0));
  Put(m, 0x595ec5, {0x00});
  for (const Water& w : kWater) {
    if (w.address == kTerrainCostWaterTest) continue;
    if (w.formB)
      Put(m, w.address, {0x83, w.reg, 0x06, 0x7C, 0x05, 0x83, w.reg, 0x08, 0x7E, w.dd});
    else
      Put(m, w.address, {0x83, w.reg, 0x06, 0x7C, static_cast<std::uint8_t>(w.dd + 5), 0x83, w.reg, 0x08, 0x7F, w.dd});
  }
  PutInt(m, 0x8a5e30, 4, 1);
  for (const Hook& h : kNavyHooks) Put(m, h.address, h.on);
  // Each target takes its source's byte; for example, kind 3 on terrain 14 becomes 0x33.
  for (int k = 0; k < 12; ++k) {
    Put(m, Record(k, k < 9 ? 14 : 6), {static_cast<std::uint8_t>(0x30 + k)});
    Put(m, Cost(k, k < 9 ? 14 : 6), {static_cast<std::uint8_t>(0x50 + k)});
  }
  // The expected masks differ from the preset ones by 0x4040. For example, 0x4040 | 1 << 20
  // becomes 1 << 20, and 0x88 | 2 << 20 becomes 0x40C8 | 2 << 20.
  for (int j = 0; j < 32; ++j) PutInt(m, Mask(j), 4, j % 2 ? j << 20 : 0x40C8u | j << 20);
  // These puts come after the copies, so for kinds 10 and 11 on terrain 6, and for kind 9 on
  // terrain 8, 0xFF replaces the copied byte.
  for (int k : {10, 11}) {
    Put(m, Record(k, 6), {0xFF});
    Put(m, Cost(k, 6), {0xFF});
  }
  Put(m, Record(9, 8), {0xFF});
  Put(m, Cost(9, 8), {0xFF});
  Put(m, 0x483d6f, {0x50, 0xE9, 0x8B, 0x68, 0x46, 0x00, 0x58});
  // Expects the run record that marks the navy-terrain sites as written by this run.
  PutRunRecord(m, {patch::KeptSites::NavyTerrain});
  EXPECT_EQ(Diff(m, Written()), "");
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(form.EdTechQAPierce.Tag, 45);
}

// As if the writer of that code had committed it into this game.
void MarkInstalled(platform::ProcessKey process, std::uint32_t address, std::uint32_t length) {
  if (const patch::Block* b = patch::BlockHolding(address, length))
    patch::Installed().InstallBlock(process, *b);
  else
    patch::Installed().Written(process, address, length);
}

TEST_F(TroopSpecialEffects, WritesIntoOtherWritersCodeOnlyWhenItIsThere) {
  MarkInstalled(game->Key(), 0x56dd1f, 10);  // the common functions' TerrainCostRoutine
  MarkInstalled(game->Key(), 0x91203c, 6);   // the army rules' block 0x912008
  WriteTroopSpecialEffects(form);
  // Off form with reg 0xFE and dd 0x07, built as in Water.
  EXPECT_EQ(game->Peek(0x56dd1f, 10), (platform::Bytes{0x83, 0xFE, 0x07, 0x74, 0x05, 0x83, 0xFE, 0x08, 0x75, 0x07}));
  // With the navy rule off, the army rules' block gets these six bytes.
  EXPECT_EQ(game->Peek(0x91203c, 6), (platform::Bytes{0x0F, 0x85, 0x00, 0x00, 0x00, 0x00}));
  // Forgets the writes so far, so WrittenAt below sees only the second run.
  game->ClearWrites();
  form.CkBxNavyFree.SetChecked(true);
  WriteTroopSpecialEffects(form);
  EXPECT_FALSE(WrittenAt(*game, 0x91203c)) << "the army rules' store stays with the navy rule on";
  // On form: the fifth byte is 0x07 + 5 = 0x0C.
  EXPECT_EQ(game->Peek(0x56dd1f, 10), (platform::Bytes{0x83, 0xFE, 0x06, 0x7C, 0x0C, 0x83, 0xFE, 0x08, 0x7F, 0x07}));
}

TEST_F(TroopSpecialEffects, TheNavyDataGoBackToTheGamesOwnWhenTheRuleIsOff) {
  PresetNavyData(*game);
  // Snapshots of twelve record lengths from kind 0's terrain-0 byte, of all the costs and of all
  // 32 masks, taken before the rule runs.
  const platform::Bytes before = game->Peek(Record(0, 0), 12 * 160);
  const platform::Bytes costs = game->Peek(Cost(0, 0), 12 * 32);
  const platform::Bytes masks = game->Peek(Mask(0), 32 * 68);
  form.CkBxNavyFree.SetChecked(true);
  form.CkBxNoBoatInSea.SetChecked(true);
  form.CkBxNoShipInStream.SetChecked(true);
  WriteTroopSpecialEffects(form);
  ASSERT_EQ(game->Peek(Record(9, 8), 1), platform::Bytes{0xFF});
  const platform::Bytes onRecords = game->Peek(Record(0, 0), 12 * 160);
  // A second run with the same options must not change the already copied data.
  WriteTroopSpecialEffects(form);
  EXPECT_EQ(game->Peek(Record(0, 0), 12 * 160), onRecords) << "a second Apply changes nothing";

  // With only the sea option off, kind 9 on terrain 8 takes terrain 7's bytes, 0x30 + 9 and 0x50 +
  // 9.
  form.CkBxNoBoatInSea.SetChecked(false);
  WriteTroopSpecialEffects(form);
  EXPECT_EQ(game->Peek(Record(9, 8), 1), platform::Bytes{0x39}) << "terrain 7's byte, not the 0xFF of before";
  EXPECT_EQ(game->Peek(Cost(9, 8), 1), platform::Bytes{0x59});

  // While the rule is on, the run record reports the navy sites as holding rule bytes; once the
  // rule is off, it reports them as the game's own.
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::NavyTerrain), patch::SiteBytes::RuleBytes);
  form.CkBxNavyFree.SetChecked(false);
  WriteTroopSpecialEffects(form);
  // With the rule off, every record, cost and mask is back to the snapshot, and a further run
  // keeps them there.
  EXPECT_EQ(game->Peek(Record(0, 0), 12 * 160), before);
  EXPECT_EQ(game->Peek(Cost(0, 0), 12 * 32), costs);
  EXPECT_EQ(game->Peek(Mask(0), 32 * 68), masks);
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::NavyTerrain), patch::SiteBytes::GameOwn);
  WriteTroopSpecialEffects(form);
  EXPECT_EQ(game->Peek(Record(0, 0), 12 * 160), before);
}

// The navy data's restore (the rule off, or its advanced box on) with
// nothing kept, the data as the rule would leave it: every target equal to
// its source, every mask its own mirror. The game's record says whose they
// are; either way nothing is written at them.
TEST_F(TroopSpecialEffects, TheNavyDataWithNothingKeptGoByTheGamesRecord) {
  // What the game's run record holds about the navy sites.
  enum class Says { None, AnotherRun, Damaged };  // the game's record
  struct Case {
    const char* what;
    Says record;
    bool advanced;  // the rule on with its advanced box
    // Named as staying in effect while the rule is off, as not taking its
    // chosen form while it is on.
    bool stays, mayStay;
  };
  // A record from another run names the rule as staying in effect, or, with the advanced box, as
  // not taking its form. A damaged record names it in the two "may" lists instead, and with no
  // record it is named nowhere.
  const Case cases[] = {
      {"no run recorded them, the rule off", Says::None, false, false, false},
      {"no run recorded them, the advanced box on", Says::None, true, false, false},
      {"another run's, the rule off", Says::AnotherRun, false, true, false},
      {"another run's, the advanced box on", Says::AnotherRun, true, true, false},
      {"a damaged record, the rule off", Says::Damaged, false, false, true},
      {"a damaged record, the advanced box on", Says::Damaged, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets fresh stores and a new game, so no record or write from an earlier case is
    // seen.
    ClearPatchStores();
    game = std::make_shared<platform::MemoryProcess>(48);
    form.GameProcess = game->Open();
    PresetNavyData(*game);
    // Targets are preset equal to their sources, as the rule would leave them.
    for (int k = 0; k < 12; ++k) {
      const int source = k < 9 ? 3 : 7, target = k < 9 ? 14 : 6;
      game->Preset(Record(k, target), game->Peek(Record(k, source), 1));
      game->Preset(Cost(k, target), game->Peek(Cost(k, source), 1));
    }
    game->Preset(Record(9, 8), game->Peek(Record(9, 7), 1));
    game->Preset(Cost(9, 8), game->Peek(Cost(9, 7), 1));
    for (int j = 0; j < 32; ++j) game->PresetU32(Mask(j), j % 2 ? 0x40C8u | j << 20 : j << 20);
    if (c.record == Says::AnotherRun) RuleBytesOfAnotherRun({patch::KeptSites::NavyTerrain});
    if (c.record == Says::Damaged) DamagedRecord();
    // Both boxes follow the case: the advanced case has the rule and its advanced box on, and the
    // other case has the rule off.
    form.CkBxNavyFree.SetChecked(c.advanced);
    form.CkBxNavyFreeAdv.SetChecked(c.advanced);
    // Cleared so that the single outcome checked below is this run's.
    form.WriterOutcomes.clear();
    WriteTroopSpecialEffects(form);
    for (int k = 0; k < 12; ++k) {
      EXPECT_FALSE(WrittenAt(*game, Record(k, k < 9 ? 14 : 6))) << k;
      EXPECT_FALSE(WrittenAt(*game, Cost(k, k < 9 ? 14 : 6))) << k;
    }
    EXPECT_FALSE(WrittenAt(*game, Record(9, 8)));
    EXPECT_FALSE(WrittenAt(*game, Cost(9, 8)));
    for (int j = 0; j < 32; ++j) EXPECT_FALSE(WrittenAt(*game, Mask(j))) << j;
    ASSERT_EQ(form.WriterOutcomes.size(), 1u);
    const std::vector<std::string> named{form.CkBxNavyFree.Caption()};
    const WriterOutcome& o = form.WriterOutcomes[0];
    const std::vector<std::string> none;
    // When stays or mayStay is set, exactly one of the four lists names the rule's caption. For
    // example, another run's record with the advanced box on gives notTakingForm.
    EXPECT_EQ(o.stayInEffect, c.stays && !c.advanced ? named : none);
    EXPECT_EQ(o.mayStayInEffect, c.mayStay && !c.advanced ? named : none);
    EXPECT_EQ(o.notTakingForm, c.stays && c.advanced ? named : none);
    EXPECT_EQ(o.mayNotTakeForm, c.mayStay && c.advanced ? named : none);
  }
}

// A game the program never wrote to: every copy takes its source as the
// game holds it, whatever bytes the targets held.
TEST_F(TroopSpecialEffects, TheNavyCopiesTakeTheirSourcesInAFreshGame) {
  // A linear congruential generator with a fixed seed, so the bytes are the same on every run.
  // Each call returns bits 16 to 23 of the new state.
  std::uint32_t seed = 12345;
  auto random = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::uint8_t>(seed >> 16);
  };
  platform::Bytes records(12 * 160), costs(12 * 32);
  for (auto& b : records) b = random();
  for (auto& b : costs) b = random();
  // Record(0, 0) - 0x58 is the start of kind 0's record, so the 12 * 160 random bytes cover all
  // twelve records in full.
  game->Preset(Record(0, 0) - 0x58, records);
  game->Preset(Cost(0, 0), costs);
  form.CkBxNavyFree.SetChecked(true);
  WriteTroopSpecialEffects(form);
  for (int k = 0; k < 12; ++k) {
    const int source = k < 9 ? 3 : 7, target = k < 9 ? 14 : 6;
    // Whatever random byte the target held, it now equals its source.
    EXPECT_EQ(game->Peek(Record(k, target), 1), game->Peek(Record(k, source), 1)) << k;
    EXPECT_EQ(game->Peek(Cost(k, target), 1), game->Peek(Cost(k, source), 1)) << k;
  }
  EXPECT_EQ(game->Peek(Record(9, 8), 1), game->Peek(Record(9, 7), 1)) << "small boats at sea as on terrain 7";
  EXPECT_EQ(game->Peek(Cost(9, 8), 1), game->Peek(Cost(9, 7), 1));
}

// With the advanced box checked, the data stays unwritten, but the 4-byte switch at 0x8a5e30 is
// still set to 1.
TEST_F(TroopSpecialEffects, TheAdvancedNavyOptionLeavesTheGameData) {
  PresetNavyData(*game);
  form.CkBxNavyFree.SetChecked(true);
  form.CkBxNavyFreeAdv.SetChecked(true);
  form.CkBxNoBoatInSea.SetChecked(true);
  form.CkBxNoShipInStream.SetChecked(true);
  WriteTroopSpecialEffects(form);
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(WrittenAt(*game, Record(k, k < 9 ? 14 : 6))) << k;
  EXPECT_FALSE(WrittenAt(*game, Record(9, 8)));
  EXPECT_FALSE(WrittenAt(*game, Mask(5)));
  EXPECT_EQ(game->PeekU32(0x8a5e30), 1u);
}

// With the costs unreadable, no cost target is written, the records are still copied, and each
// skipped copy counts as a failed write.
TEST_F(TroopSpecialEffects, AnUnreadableSourceSkipsItsCopyAndCountsAsAFailedWrite) {
  PresetNavyData(*game);
  game->SetReadable(Cost(0, 0), 12 * 32, false);  // the movement-cost table
  form.CkBxNavyFree.SetChecked(true);
  WriteTroopSpecialEffects(form);
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(WrittenAt(*game, Cost(k, k < 9 ? 14 : 6))) << k;
  // 0x30 + 3, the source byte of kind 3.
  EXPECT_EQ(game->Peek(Record(3, 14), 1), platform::Bytes{0x33}) << "the records are copied";
  EXPECT_FALSE(WrittenAt(*game, Cost(9, 8)));
  EXPECT_EQ(form.WriterOutcomes.back().failedWrites, 13) << "the twelve copies and the small boats' sea";
}

TEST_F(TroopSpecialEffects, OnlyAllTroopKindsForbidsRangedAttacksInForest) {
  form.CkBxForestNoAtk.SetChecked(true);  // "仅弩兵" is checked
  WriteTroopSpecialEffects(form);
  // The default radio leaves the off bytes 75 3E, even with the checkbox on.
  EXPECT_EQ(game->Peek(0x5a4bfd, 2), (platform::Bytes{0x75, 0x3E}));
}

TEST_F(TroopSpecialEffects, AStatusComboWithoutSelectionGivesTheOffStatus) {
  form.CkBxQLevel2Chaos.SetChecked(true);
  form.CbBxQLevel2Status.SetItemIndex(-1);
  form.CkBxQLevel3Chaos.SetChecked(true);
  form.CbBxQLevel3Status.SetItemIndex(-1);
  WriteTroopSpecialEffects(form);
  EXPECT_TRUE(ui.messages.empty());
  // Unselected combos give status 1 at both places, the same as the off form.
  EXPECT_EQ(game->Peek(0x593db7, 1), platform::Bytes{1});
  EXPECT_EQ(game->Peek(0x8eada0 + 0x56, 1), platform::Bytes{1});
  EXPECT_EQ(game->Peek(0x593d2b, 1), platform::Bytes{15}) << "its other values as usual";
}

TEST_F(TroopSpecialEffects, TheFirstBadValueShowsItsMessageAndWritesNothingOfTheWriter) {
  // Each case turns one option on with one out-of-range value. The catapult case turns on both
  // siege switches, and only the catapult entry is bad.
  const BadValue cases[] = {
      {"spiral chance 101", [](TMainForm& f) { f.CkBxQLevel2Chaos.SetChecked(true); f.EdQLevel2ChaosBase.SetText("101"); },
       "请正确填写枪兵螺旋基本眩晕概率【0～100】!"},
      {"impact critical 101", [](TMainForm& f) { f.CkBxQLevel3Chaos.SetChecked(true); f.EdQLevel3ChaosBurst.SetText("101"); },
       "请正确填写枪兵突刺撞击眩晕概率【0～100】!"},
      {"pierce x", [](TMainForm& f) { f.CkBxQATactisDamage.SetChecked(true); f.EdQATactisDamageRate.SetText("x"); },
       "请正确填写枪兵突刺穿透伤害比例【0～100】!"},
      {"sniping 3", [](TMainForm& f) { f.CkBxSpecialInjBase.SetChecked(true); f.EdSpecialInjBase3.SetText("-1"); },
       "请正确填写乱射战法狙伤基本概率【0～100】!"},
      {"durability 101", [](TMainForm& f) { f.CkBxQBvsSS.SetChecked(true); f.EdQBvsSS.SetText("101"); },
       "请正确填写骑兵对设施耐久伤害倍率【0～100】!"},
      {"high death 101", [](TMainForm& f) { f.CkBxSpecialKillPlus.SetChecked(true); f.EdSpecialKillHDM.SetText("101"); },
       "请正确填写高战死模式下增加讨死概率【0～100】!"},
      {"catapult 201", [](TMainForm& f) { f.CkBxJLvsJD.SetChecked(true); f.CkBxTSvsJD.SetChecked(true); f.EdTSvsJD.SetText("201"); },
       "请正确填写投石对据点兵力的伤害倍率【0～200】!"},
  };
  // Windows over game 49. The pierce Tag, preset to 7, must still be 7 after the writer stopped.
  ExpectBadValuesStopTheWriter(
      cases, WriteTroopSpecialEffects, WindowsOnGame(49),
      [](GameWindow& w) { w.form.EdTechQAPierce.Tag = 7; },
      [](GameWindow& w) { EXPECT_EQ(w.form.EdTechQAPierce.Tag, 7); });
}

// The ends of the range: 0 gives 0.0 at 0x8e8294 and 200 gives 2.0 at 0x8e8298, each entry divided
// by 100.
TEST_F(TroopSpecialEffects, SiegeFactorsAtTheEndsOfTheirRange) {
  form.CkBxJLvsJD.SetChecked(true);
  form.EdJLvsJD.SetText("0");
  form.CkBxTSvsJD.SetChecked(true);
  form.EdTSvsJD.SetText("200");
  WriteTroopSpecialEffects(form);
  EXPECT_FLOAT_EQ(F32At(0x8e8294), 0.0f);
  EXPECT_FLOAT_EQ(F32At(0x8e8298), 2.0f);
}

}  // namespace
}  // namespace kelm::test
