// WriteStratagemRules: golden byte maps with every option off and every
// option on, the first bad value of each option, the switched-on defaults,
// edge values, and what later writers may write into its code.
#include "rules/stratagem/stratagem_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/support/writer_cases.h"
#include "rules/support/game_window.h"
#include "rules/support/stand_in_test.h"

namespace kelm::test {
namespace {

// The nine addresses that take the nine rows of the range list, in row order, so row 6 goes to
// 0x5a3ef6 and row 7 to 0x5a3e88. The first address, 0x5a3d47, lies inside the eight-byte run put
// at 0x5a3d42, so that run's sixth byte is overwritten by row 1's range.
const std::uint32_t kRangeSites[] = {0x5a3d47, 0x5a3dae, 0x5a3de6, 0x5a3e0c, 0x5a3e32,
                                     0x5a3ef6, 0x5a3e88, 0x5a3f41, 0x5a3f70};

// Puts seven two-byte values at table, table+2, … table+12, so values must hold at least seven
// entries. For example, entry 3 of the table at 0x8e8070 lands at 0x8e8076.
void PutTraps(ByteMap& m, std::uint32_t table, const std::vector<std::uint32_t>& values) {
  for (std::uint32_t t = 0; t < 7; ++t) PutInt(m, table + 2 * t, 2, values[t]);
}

// Every byte the writer leaves in the game with all options off, from the
// tables of the rules (the code blocks' own bytes from the block registry).
ByteMap AllOffMap() {
  // Later puts overwrite earlier ones at the same address, so the order below matters wherever
  // runs overlap.
  ByteMap m;
  // --- success rate ---
  Put(m, 0x5aec38, {0xC7, 0x44, 0x24, 0x10, 0x64, 0x00, 0x00, 0x00, 0xE9, 0x6E, 0x08, 0x00, 0x00});
  // These two five-byte runs and the single bytes after them stay the same in the all-on map as
  // well; no option changes them.
  Put(m, 0x5af41e, {0xE9, 0x7D, 0x00, 0x00, 0x00});
  Put(m, 0x5af44e, {0xE9, 0x4D, 0x00, 0x00, 0x00});
  Put(m, 0x5af481, {0x22});
  Put(m, 0x5af48e, {0x15});
  Put(m, 0x5af499, {0x0A});
  // Bytes 4 to 8 and 9 to 13 of this run are the slots that the aura writer fills later: 0x5af4a4
  // and 0x5af4a9.
  Put(m, 0x5af4a0, {0x89, 0x44, 0x24, 0x10, 0xE9, 0x00, 0x00, 0x00, 0x00, 0xE9, 0x00, 0x00,
                    0x00, 0x00, 0xE9, 0xAD, 0xAB, 0x33, 0x00, 0xE9, 0x00, 0x00, 0x00, 0x00});
  PutBlock(m, blocks::stra_hits_clamp);
  // Each bound is put both as one byte and as a four-byte value. When the option is on, only the
  // first byte of the four-byte copy changes; the zero bytes after it come from here.
  Put(m, 0x8ea066, {1});
  Put(m, 0x8ea06a, {1, 0, 0, 0});
  Put(m, 0x8ea070, {99});
  Put(m, 0x8ea074, {99, 0, 0, 0});
  // The off value of the abnormal-status bonus; the all-on map puts the edit's 23 here.
  Put(m, 0x5aea15, {10});
  Put(m, 0x5aead6, {0x64});
  Put(m, 0x5aeb8d, {0x3B, 0xE8, 0x7C, 0x02, 0x8B, 0xE8});
  Put(m, 0x5aea94, {0xB8, 0x64, 0x00, 0x00, 0x00, 0x3B, 0xC8, 0x0F, 0x84, 0x97, 0x01, 0x00, 0x00});
  // --- cast limits ---
  PutBlock(m, blocks::stra_point_patch);
  PutBlock(m, blocks::stra_point_block);
  Put(m, 0x8e8030, {10, 10, 15, 15, 10, 10, 20, 50, 50});
  Put(m, 0x8e8050, {10, 10, 15, 15, 10, 10, 20, 50, 50});
  Put(m, 0x5a4da5, {0x05, 0x00, 0x00, 0x00, 0xEB});
  Put(m, 0x5a3d42, {0x6B, 0xC0, 0x02, 0x83, 0xC0, 0x01, 0x8D, 0x00});
  const std::uint8_t ranges[] = {1, 2, 2, 2, 2, 1, 1, 2, 2};
  // Range sites get the off ranges after the run at 0x5a3d42 is put, so that run's byte at
  // 0x5a3d47 ends up holding range 1.
  for (int s = 0; s < 9; ++s) Put(m, kRangeSites[s], {ranges[s]});
  PutBlock(m, blocks::calm_status);
  // The calm mask as the block has it while the option is off; a checked list does not change it.
  Put(m, 0x912d3d, {0x3E, 0, 0, 0});
  Put(m, 0x5a3e6f, {0xE9, 0xC4, 0xEE, 0x36, 0x00});
  Put(m, 0x5a3cb6, {0x7C});
  Put(m, 0x5a322d, {0x7F});
  // --- ambush ---
  Put(m, 0x5b0ecf, {0xE9, 0x94, 0x92, 0x33, 0x00});
  PutBlock(m, blocks::ambush_damage);
  // The ambush damage while the option is off; switched on with the window's defaults, it becomes
  // 30.
  PutInt(m, 0x8ea16c, 4, 100);
  Put(m, 0x5b0ec1, {10});
  Put(m, 0x5b0ec4, {10});
  Put(m, 0x59292b, {1});
  Put(m, 0x5928c1, {30});
  PutBlock(m, blocks::ambush_area);
  // The ambush terrain mask is zero while the option is off; one bit is set for each checked
  // terrain when it is on.
  PutInt(m, 0x8e80b0, 4, 0);
  // --- fire and fire traps ---
  Put(m, 0x5b1227, {0x1C});
  Put(m, 0x5b1239, {0x8B, 0x03, 0xFF, 0x50, 0x60});
  // Two pairs of base fire damage. When the option is off, the second value of the first pair is
  // 200, not half of 300; when it is on, each second value is half the first.
  PutInt(m, 0x5b11fb, 4, 300);
  PutInt(m, 0x5b1200, 4, 200);
  PutInt(m, 0x5b120a, 4, 100);
  PutInt(m, 0x5b120f, 4, 50);
  // Seven equal four-byte entries in each of two tables. No option changes them in the all-on map.
  for (std::uint32_t k = 0; k < 7; ++k) {
    Put(m, 0x5b1828 + 4 * k, {0x88, 0xA0, 0x8E, 0x00});
    Put(m, 0x5b1848 + 4 * k, {0x9A, 0xA0, 0x8E, 0x00});
  }
  PutBlock(m, blocks::fire_trap_damage);
  // Four seven-entry tables of trap damage. When the option is on, the tables at 0x8e8080 and
  // 0x8e80a0 hold halves of the tables before them.
  PutTraps(m, 0x8e8070, {300, 400, 300, 400, 400, 500, 500});
  PutTraps(m, 0x8e8080, {100, 200, 100, 100, 100, 200, 200});
  PutTraps(m, 0x8e8090, {100, 200, 200, 300, 200, 400, 300});
  PutTraps(m, 0x8e80a0, {100, 100, 100, 100, 100, 100, 100});
  PutBlock(m, blocks::fire_reduce_routines);
  // The troop threshold, the attribute byte and the percentage of the two fire reductions, as the
  // block's template has them.
  PutInt(m, 0x8ea0b3, 4, 500);
  Put(m, 0x8ea0e5, {0xC4});
  Put(m, 0x8ea0eb, {50});
  Put(m, 0x5b125d, {0xE9, 0xA6, 0x8E, 0x33, 0x00});
  Put(m, 0x5b167c, {0xE9, 0xB7, 0x8A, 0x33, 0x00});
  PutBlock(m, blocks::fire_reduce_hook1);
  PutBlock(m, blocks::fire_reduce_hook2);
  // These four bytes are 0x08 while both reductions are off. Reduction 2 alone zeroes 0x8ea121 and
  // 0x8ea151 and leaves 0x8ea117 at 0x08.
  for (std::uint32_t a : {0x8ea117u, 0x8ea121u, 0x8ea147u, 0x8ea151u}) Put(m, a, {0x08});
  Put(m, 0x597c81, {0xE8, 0xD2, 0x0D, 0x35, 0x00});
  // Each spread of the three fire balls is written at two addresses; for example, ball 1's 3 goes
  // to 0x597d81 and to 0x5a1657.
  for (auto [a, v] : {std::pair{0x597d81u, 3}, {0x5a1657u, 3}, {0x597da1u, 5}, {0x5a1650u, 5},
                      {0x597dc1u, 4}, {0x5a1649u, 4}})
    Put(m, a, {static_cast<std::uint8_t>(v)});
  // Seed spread 1 is written at three addresses and seed spread 2 at three others.
  for (std::uint32_t a : {0x597c6eu, 0x727c374u, 0x727c6b4u}) Put(m, a, {1});
  for (std::uint32_t a : {0x597d63u, 0x727c444u, 0x727c854u}) Put(m, a, {2});
  Put(m, 0x597965, {50});
  Put(m, 0x59797e, {25});
  Put(m, 0x597961, {0x16, 0x75});
  Put(m, 0x597392, {2});
  Put(m, 0x59738b, {4});
  Put(m, 0x597446, {2});
  // --- falling rock and thunder ---
  PutInt(m, 0x5b16d2, 4, 1500);
  PutInt(m, 0x5b16d7, 4, 750);
  PutInt(m, 0x5b171d, 4, 800);
  PutInt(m, 0x5b1722, 4, 400);
  PutInt(m, 0x5b1391, 4, 1500);
  PutInt(m, 0x5b1381, 4, 750);
  PutInt(m, 0x5b13ac, 4, 700);
  PutInt(m, 0x5b139b, 4, 350);
  return m;
}

// All 25 option switches on the stratagem tab. Switching every one of them on, with values chosen
// to differ, makes every site take its on form.
std::vector<TCheckBox*> AllSwitches(TMainForm& f) {
  return {&f.CkBxStraHitsLL,        &f.CkBxStraHitsUL,       &f.CkBxStraHitsToEx,
          &f.CkBxStraFireHitsPlus1, &f.CkBxStraFireHitsPlus2, &f.CkBxStraPoint,
          &f.CkBxStraRange,         &f.CkBxCalmStatus,       &f.CkBxStraNHNoLimit,
          &f.CkBxStraFBDamage,      &f.CkBxStraFBMorale,     &f.CkBxStraFBStatus,
          &f.CkBxStraFBArea,        &f.CkBxFireBaseDamage,   &f.CkBxFireTrapDamage,
          &f.CkBxFireDamageReduce1, &f.CkBxFireDamageReduce2, &f.CkBxHQExtend,
          &f.CkBxHZExtend,          &f.CkBxFireChaos,        &f.CkBxFireChaosYHQ,
          &f.CkBxFireDeath,         &f.CkBxFireInjure,       &f.CkBxStoneDamage,
          &f.CkBxThunderDamage};
}

struct StratagemRules : RulesFixture {
  StratagemRules() : RulesFixture(43) {}
};

TEST_F(StratagemRules, AllOffWritesTheOffFormsAndReadsNoValue) {
  // Switched off, an option's values are not read: bad texts show nothing.
  ForEachControl(form.TSStratagem, [](TControl& c) {
    // The kind is checked before the static cast, so only edits and value lists get the bad text.
    if (c.Kind() == ControlKind::Edit) static_cast<TEdit&>(c).SetText("x");
    if (c.Kind() == ControlKind::ValueListEditor) {
      auto& list = static_cast<TValueListEditor&>(c);
      // Row 0 is skipped; rows 1 and up hold the values.
      for (int row = 1; row < list.RowCount(); ++row) list.SetCell(1, row, "x");
    }
  });
  WriteStratagemRules(form);
  // An empty diff means the bytes written equal the off map exactly, with nothing extra and
  // nothing missing.
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
  EXPECT_TRUE(ui.messages.empty());
  // Every write the run makes is recorded under the writer's own step name.
  for (const auto& w : game->Writes()) EXPECT_EQ(w.step, "WriteStratagemRules");
}

// Every option switched on, each value different from its off value.
void SwitchEverythingOn(TMainForm& f) {
  for (TCheckBox* box : AllSwitches(f)) box->SetChecked(true);
  f.EdStraHitsLL.SetText("7");
  f.EdStraHitsUL.SetText("93");
  f.EdStraHitsToEx.SetText("23");
  const char* costs[] = {"0", "5", "17", "33", "60", "77", "99", "110", "120"};
  const char* ranges[] = {"5", "4", "3", "1", "5", "2", "3", "4", "1"};
  for (int row = 1; row <= 9; ++row) {
    f.VLEStraPoint.SetCell(1, row, costs[row - 1]);
    f.VLEStraRange.SetCell(1, row, ranges[row - 1]);
  }
  // Items 0, 2 and 6 are checked, which the all-on map turns into mask bits 1, 3 and 7.
  for (int i = 0; i < 7; ++i) f.CkLstCalmStatus.SetChecked(i, i == 0 || i == 2 || i == 6);
  f.EdStraFBDamage.SetText("250");
  f.EdStraFBMorale.SetText("44");
  // Status index 6 is written as 7 at 0x59292b: the index plus one.
  f.CbBxStraFBStat.SetItemIndex(6);
  f.EdStraFBProb.SetText("66");
  // Terrains 0, 7 and 19 become bits 0, 7 and 19 of the mask at 0x8e80b0.
  for (int t = 0; t < 20; ++t) f.CkLstStraFBArea.SetChecked(t, t == 0 || t == 7 || t == 19);
  f.EdFireBaseDamageA.SetText("1234");
  f.EdFireBaseDamageB.SetText("999");
  for (int row = 1; row <= 7; ++row) {
    // Row values are 1101 to 1707 in steps of 101 for VLEFDA, and 2011 to 2077 in steps of 11 for
    // VLEFDB.
    f.VLEFDA.SetCell(1, row, std::to_string(1000 + 101 * row));
    f.VLEFDB.SetCell(1, row, std::to_string(2000 + 11 * row));
  }
  f.EdFireDamageReduce1.SetText("2500");
  f.CbBxFireDamageReduce2.SetItemIndex(3);  // 政
  f.EdFireDamageReduce2.SetText("37");
  f.EdHQExtend1.SetText("2");
  f.EdHQExtend2.SetText("1");
  f.EdHQExtend3.SetText("5");
  f.EdHZExtend1.SetText("4");
  f.EdHZExtend2.SetText("3");
  f.EdFireChaosYHZ.SetText("12");
  f.EdFireChaosHC.SetText("88");
  f.EdFireDeathNDM.SetText("9");
  f.EdFireDeathHDM.SetText("13");
  f.EdFireInjure.SetText("31");
  f.EdStoneDamageA.SetText("4999");
  f.EdStoneDamageB.SetText("3333");
  f.EdThunderDamageA.SetText("2468");
  f.EdThunderDamageB.SetText("1357");
}

ByteMap AllOnMap() {
  // Starts from the off map, so every site not listed below keeps its off bytes.
  ByteMap m = AllOffMap();
  // The lower bound 7 goes into the first byte of both copies. The four-byte copy reads 7 because
  // its upper three bytes stay zero from the off map.
  Put(m, 0x8ea066, {7});
  Put(m, 0x8ea06a, {7});
  Put(m, 0x8ea070, {93});
  Put(m, 0x8ea074, {93});
  Put(m, 0x5aea15, {23});
  Put(m, 0x5aead6, {0x32});
  Put(m, 0x5aeb8d, {0x01, 0xC5, 0x83, 0xED, 0x3C, 0x90});
  Put(m, 0x5aea94, {0x83, 0xF9, 0x64, 0x75, 0x08, 0x83, 0xE9, 0x28, 0x89, 0x4C, 0x24, 0x14, 0x90});
  Put(m, 0x8e8030, {0, 5, 17, 33, 60, 77, 99, 110, 120});
  Put(m, 0x8e8050, {0, 5, 17, 33, 60, 77, 99, 110, 120});
  const std::uint8_t ranges[] = {5, 4, 3, 1, 5, 2, 3, 4, 1};
  for (int s = 0; s < 9; ++s) Put(m, kRangeSites[s], {ranges[s]});
  // Item i sets bit i+1, so 0x02 | 0x08 | 0x80 gives 0x8A.
  PutInt(m, 0x912d3d, 4, 0x8A);  // items 0, 2, 6: statuses 1, 3, 7
  Put(m, 0x5a3cb6, {0xEB});
  Put(m, 0x5a322d, {0xEB});
  PutInt(m, 0x8ea16c, 4, 250);
  Put(m, 0x5b0ec1, {44});
  Put(m, 0x5b0ec4, {44});
  Put(m, 0x59292b, {7});
  Put(m, 0x5928c1, {66});
  // Bits 0, 7 and 19 give 0x80081.
  PutInt(m, 0x8e80b0, 4, (1u << 0) | (1u << 7) | (1u << 19));
  PutInt(m, 0x5b11fb, 4, 1234);
  // Each second value is half of the first, rounded down: 1234 gives 617 and 999 gives 499.
  PutInt(m, 0x5b1200, 4, 617);
  PutInt(m, 0x5b120a, 4, 999);
  PutInt(m, 0x5b120f, 4, 499);
  std::vector<std::uint32_t> a, a2, b, b2;
  for (std::uint32_t row = 1; row <= 7; ++row) {
    a.push_back(1000 + 101 * row);
    // Halves are taken with integer division; row 1's 1101 gives 550.
    a2.push_back((1000 + 101 * row) / 2);
    b.push_back(2000 + 11 * row);
    b2.push_back((2000 + 11 * row) / 2);
  }
  PutTraps(m, 0x8e8070, a);
  PutTraps(m, 0x8e8080, a2);
  PutTraps(m, 0x8e8090, b);
  PutTraps(m, 0x8e80a0, b2);
  PutInt(m, 0x8ea0b3, 4, 2500);
  // The combo's index 3 is added to the off attribute byte 0xC4, giving 0xC7; the upper three
  // bytes are zero.
  PutInt(m, 0x8ea0e5, 4, 0xC4 + 3);
  Put(m, 0x8ea0eb, {37});
  // With both reductions on, all four routine bytes become zero.
  for (std::uint32_t at : {0x8ea117u, 0x8ea121u, 0x8ea147u, 0x8ea151u}) Put(m, at, {0x00});
  for (auto [at, v] : {std::pair{0x597d81u, 2}, {0x5a1657u, 2}, {0x597da1u, 1}, {0x5a1650u, 1},
                       {0x597dc1u, 5}, {0x5a1649u, 5}})
    Put(m, at, {static_cast<std::uint8_t>(v)});
  for (std::uint32_t at : {0x597c6eu, 0x727c374u, 0x727c6b4u}) Put(m, at, {4});
  for (std::uint32_t at : {0x597d63u, 0x727c444u, 0x727c854u}) Put(m, at, {3});
  Put(m, 0x597965, {12});
  Put(m, 0x59797e, {88});
  Put(m, 0x597961, {0x15, 0x7C});
  Put(m, 0x597392, {9});
  Put(m, 0x59738b, {13});
  Put(m, 0x597446, {31});
  PutInt(m, 0x5b16d2, 4, 4999);
  // 4999 halves to 2499, 3333 to 1666, 2468 to 1234, and 1357 to 678.
  PutInt(m, 0x5b16d7, 4, 2499);
  PutInt(m, 0x5b171d, 4, 3333);
  PutInt(m, 0x5b1722, 4, 1666);
  PutInt(m, 0x5b1391, 4, 2468);
  PutInt(m, 0x5b1381, 4, 1234);
  PutInt(m, 0x5b13ac, 4, 1357);
  PutInt(m, 0x5b139b, 4, 678);
  return m;
}

TEST_F(StratagemRules, AllOnWritesEveryValueAtItsSites) {
  SwitchEverythingOn(form);
  WriteStratagemRules(form);
  EXPECT_EQ(Diff(AllOnMap(), Written()), "");
  // The first message is streamed only when the check fails, which is when the list is not empty.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

TEST_F(StratagemRules, SwitchedOnWithTheWindowsValues) {
  // The second values are halves once an option is on (300 gives 150, not
  // the switched-off 200), the ambush damage is the form's 30 and the
  // ambush terrains are the form's 森林; the rest is as switched off.
  for (TCheckBox* box : AllSwitches(form)) box->SetChecked(true);
  // These six options stay off, so their sites keep the off bytes. The expected map then differs
  // from the off map only in the defaults listed below.
  form.CkBxStraFireHitsPlus1.SetChecked(false);
  form.CkBxStraFireHitsPlus2.SetChecked(false);
  form.CkBxStraNHNoLimit.SetChecked(false);
  form.CkBxFireChaosYHQ.SetChecked(false);
  form.CkBxFireDamageReduce1.SetChecked(false);
  form.CkBxFireDamageReduce2.SetChecked(false);
  WriteStratagemRules(form);
  ByteMap expected = AllOffMap();
  PutInt(expected, 0x5b1200, 4, 150);
  // These are halves of the off table at 0x8e8070: 300 gives 150, 500 gives 250.
  PutTraps(expected, 0x8e8080, {150, 200, 150, 200, 200, 250, 250});
  // These are halves of the off table at 0x8e8090: 300 gives 150, 400 gives 200.
  PutTraps(expected, 0x8e80a0, {50, 100, 100, 150, 100, 200, 150});
  PutInt(expected, 0x8ea16c, 4, 30);
  // The window's default checks terrain 5 alone, which gives bit 5.
  PutInt(expected, 0x8e80b0, 4, 1u << 5);
  EXPECT_EQ(Diff(expected, Written()), "");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StratagemRules, TheFirstBadValueShowsItsMessageAndWritesNothingOfTheWriter) {
  // Each case switches one option on, gives it a value just outside its range or not a number, and
  // names the message expected. The cases cover both ends of the ranges: 101 against 0 to 100, -1,
  // 0 and 6 against 1 to 5, and 0 and 5 against 1 to 4.
  const BadValue cases[] = {
      {"lower bound 101", [](TMainForm& f) { f.CkBxStraHitsLL.SetChecked(true); f.EdStraHitsLL.SetText("101"); },
       "请正确填写计策成功率下限【0～100】!"},
      {"upper bound -1", [](TMainForm& f) { f.CkBxStraHitsUL.SetChecked(true); f.EdStraHitsUL.SetText("-1"); },
       "请正确填写计策成功率上限【0～100】!"},
      {"abnormal bonus no number", [](TMainForm& f) { f.CkBxStraHitsToEx.SetChecked(true); f.EdStraHitsToEx.SetText("1a"); },
       "请正确填写对异常状态部队施放计策的成功概率增加值【0～100】!"},
      {"cost row 9 is 121", [](TMainForm& f) { f.CkBxStraPoint.SetChecked(true); f.VLEStraPoint.SetCell(1, 9, "121"); },
       "请正确填写计略耗气【0～120】!"},
      {"range row 1 is 0", [](TMainForm& f) { f.CkBxStraRange.SetChecked(true); f.VLEStraRange.SetCell(1, 1, "0"); },
       "请正确填写计略施放距离【1～5】!"},
      {"range row 6 is 6", [](TMainForm& f) { f.CkBxStraRange.SetChecked(true); f.VLEStraRange.SetCell(1, 6, "6"); },
       "请正确填写计略施放距离【1～5】!"},
      {"ambush damage 401", [](TMainForm& f) { f.CkBxStraFBDamage.SetChecked(true); f.EdStraFBDamage.SetText("401"); },
       "请正确填写伏兵伤害倍率【0～400】!"},
      {"ambush morale 121", [](TMainForm& f) { f.CkBxStraFBMorale.SetChecked(true); f.EdStraFBMorale.SetText("121"); },
       "请正确填写伏兵减少士气值【0～120】!"},
      {"ambush chance empty", [](TMainForm& f) { f.CkBxStraFBStatus.SetChecked(true); f.EdStraFBProb.SetText(""); },
       "请正确填写伏兵触发异常状态概率【0～100】!"},
      {"fire damage A 5001", [](TMainForm& f) { f.CkBxFireBaseDamage.SetChecked(true); f.EdFireBaseDamageA.SetText("5001"); },
       "请正确填写基础火对部队之基础伤害【0～5000】!"},
      {"fire damage B 5001", [](TMainForm& f) { f.CkBxFireBaseDamage.SetChecked(true); f.EdFireBaseDamageB.SetText("5001"); },
       "请正确填写基础火对耐久之基础伤害【0～5000】!"},
      {"trap A row 7", [](TMainForm& f) { f.CkBxFireTrapDamage.SetChecked(true); f.VLEFDA.SetCell(1, 7, "5001"); },
       "请正确填写火陷阱对部队的附加伤害【0～5000】!"},
      {"trap B row 1", [](TMainForm& f) { f.CkBxFireTrapDamage.SetChecked(true); f.VLEFDB.SetCell(1, 1, ""); },
       "请正确填写火陷阱对耐久的附加伤害【0～5000】!"},
      {"troops threshold 3001", [](TMainForm& f) { f.CkBxFireDamageReduce1.SetChecked(true); f.EdFireDamageReduce1.SetText("3001"); },
       "请正确填写使火伤害衰减的兵力阈值【0～3000】!"},
      {"attribute percent 101", [](TMainForm& f) { f.CkBxFireDamageReduce2.SetChecked(true); f.EdFireDamageReduce2.SetText("101"); },
       "请正确填写使部队统率对火伤害的衰减倍率【0～100】!"},
      {"fire ball 0", [](TMainForm& f) { f.CkBxHQExtend.SetChecked(true); f.EdHQExtend1.SetText("0"); },
       "请正确填写火球扩张范围【1～5】!"},
      {"flame ball 6", [](TMainForm& f) { f.CkBxHQExtend.SetChecked(true); f.EdHQExtend2.SetText("6"); },
       "请正确填写火焰球扩张范围【1～5】!"},
      {"hellfire ball 6", [](TMainForm& f) { f.CkBxHQExtend.SetChecked(true); f.EdHQExtend3.SetText("6"); },
       "请正确填写业火球扩张范围【1～5】!"},
      {"fire seed 5", [](TMainForm& f) { f.CkBxHZExtend.SetChecked(true); f.EdHZExtend1.SetText("5"); },
       "请正确填写火种、火船扩张范围【1～4】!"},
      {"flame seed 0", [](TMainForm& f) { f.CkBxHZExtend.SetChecked(true); f.EdHZExtend2.SetText("0"); },
       "请正确填写火焰种、业火种扩张范围【1～4】!"},
      {"hellfire seed stun 101", [](TMainForm& f) { f.CkBxFireChaos.SetChecked(true); f.EdFireChaosYHZ.SetText("101"); },
       "请正确填写业火球致晕率【0～100】!"},
      {"fire ship stun 101", [](TMainForm& f) { f.CkBxFireChaos.SetChecked(true); f.EdFireChaosHC.SetText("101"); },
       "请正确填写火船致晕率【0～100】!"},
      {"death normal 101", [](TMainForm& f) { f.CkBxFireDeath.SetChecked(true); f.EdFireDeathNDM.SetText("101"); },
       "请正确填写一般战死模式下的爆药致死率【0～100】!"},
      {"death high 101", [](TMainForm& f) { f.CkBxFireDeath.SetChecked(true); f.EdFireDeathHDM.SetText("101"); },
       "请正确填写高战死模式下的爆药致死率【0～100】!"},
      {"injury 101", [](TMainForm& f) { f.CkBxFireInjure.SetChecked(true); f.EdFireInjure.SetText("101"); },
       "请正确填写爆药致伤率【0～100】!"},
      {"rock A 5001", [](TMainForm& f) { f.CkBxStoneDamage.SetChecked(true); f.EdStoneDamageA.SetText("5001"); },
       "请正确填写落石对部队之伤害【0～5000】!"},
      {"rock B 5001", [](TMainForm& f) { f.CkBxStoneDamage.SetChecked(true); f.EdStoneDamageB.SetText("5001"); },
       "请正确填写落石对建筑之伤害【0～5000】!"},
      {"thunder A 5001", [](TMainForm& f) { f.CkBxThunderDamage.SetChecked(true); f.EdThunderDamageA.SetText("5001"); },
       "请正确填写落雷对部队之伤害【0～5000】!"},
      {"thunder B 5001", [](TMainForm& f) { f.CkBxThunderDamage.SetChecked(true); f.EdThunderDamageB.SetText("5001"); },
       "请正确填写落雷对建筑之伤害【0～5000】!"},
  };
  // The cases and the writer are handed to the shared helper from the writer cases support;
  // WindowsOnGame receives 44.
  ExpectBadValuesStopTheWriter(cases, WriteStratagemRules, WindowsOnGame(44));
}

TEST_F(StratagemRules, OnlyTheFirstOfTwoBadValuesIsShown) {
  // The success-rate bound is checked before thunder damage, so 200 here is the only message
  // shown, although the thunder text is also bad.
  form.CkBxStraHitsUL.SetChecked(true);
  form.EdStraHitsUL.SetText("200");
  form.CkBxThunderDamage.SetChecked(true);
  form.EdThunderDamageB.SetText("x");
  WriteStratagemRules(form);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请正确填写计策成功率上限【0～100】!"});
}

TEST_F(StratagemRules, TheCalmMaskIsTheBlocksOwnWhileTheOptionIsOff) {
  for (int i = 0; i < 7; ++i) form.CkLstCalmStatus.SetChecked(i, i == 6);
  WriteStratagemRules(form);
  // With the option off, the block's mask 0x3E stays, even though item 6 is checked.
  EXPECT_EQ(game->PeekU32(0x912d3d), 0x3Eu);
  game->ClearWrites();
  form.CkBxCalmStatus.SetChecked(true);
  WriteStratagemRules(form);
  // Item 6 alone gives bit 7, which is 0x80.
  EXPECT_EQ(game->PeekU32(0x912d3d), 1u << 7);
  // Nothing checked: no status may be calmed.
  form.CkLstCalmStatus.SetChecked(6, false);
  WriteStratagemRules(form);
  // No item checked writes mask zero; the writer does not fall back to the block's mask.
  EXPECT_EQ(game->PeekU32(0x912d3d), 0u);
}

TEST_F(StratagemRules, EdgeValues) {
  form.CkBxStraFBArea.SetChecked(true);
  // Terrain 5 is the one checked by default; unchecking it leaves the option on with no terrain
  // checked, which writes mask zero.
  form.CkLstStraFBArea.SetChecked(5, false);  // on, nothing checked
  form.CkBxStraFBStatus.SetChecked(true);
  form.CbBxStraFBStat.SetItemIndex(6);  // the last status
  form.CkBxStoneDamage.SetChecked(true);
  // 1501 is more than the off 1500 but within 0 to 5000. Its half, 750, is rounded down, and B's 0
  // gives 0 and 0.
  form.EdStoneDamageA.SetText("1501");
  form.EdStoneDamageB.SetText("0");
  form.CkBxHZExtend.SetChecked(true);
  // 4 is the top of the 1 to 4 range for flame seeds, and it is written at all three of its sites.
  form.EdHZExtend2.SetText("4");
  form.CkBxStraPoint.SetChecked(true);
  form.VLEStraPoint.SetCell(1, 1, "0");  // accepted; the game charges at least 1
  WriteStratagemRules(form);
  EXPECT_TRUE(ui.messages.empty());
  ByteMap m = Written();
  EXPECT_EQ(game->PeekU32(0x8e80b0), 0u);
  EXPECT_EQ(m[0x59292b], 7);
  EXPECT_EQ(game->PeekU32(0x5b16d2), 1501u);
  EXPECT_EQ(game->PeekU32(0x5b16d7), 750u);
  EXPECT_EQ(game->PeekU32(0x5b171d), 0u);
  EXPECT_EQ(game->PeekU32(0x5b1722), 0u);
  for (std::uint32_t a : {0x597d63u, 0x727c444u, 0x727c854u}) EXPECT_EQ(m[a], 4) << std::hex << a;
  EXPECT_EQ(m[0x8e8030], 0);
  EXPECT_EQ(m[0x8e8050], 0);
}

TEST_F(StratagemRules, ACombosNoSelectionWritesItsPartSwitchedOffAndTheRestAsUsual) {
  form.CkBxStraFBStatus.SetChecked(true);
  // Index -1 means no selection. The status site is written as if the option were off, yet the
  // probability 45 is still written.
  form.CbBxStraFBStat.SetItemIndex(-1);
  form.EdStraFBProb.SetText("45");
  form.CkBxFireDamageReduce2.SetChecked(true);
  form.CbBxFireDamageReduce2.SetItemIndex(-1);
  form.EdFireDamageReduce2.SetText("60");
  WriteStratagemRules(form);
  EXPECT_TRUE(ui.messages.empty());
  ByteMap m = Written();
  EXPECT_EQ(m[0x59292b], 1);     // the first status, as switched off
  EXPECT_EQ(m[0x5928c1], 45);
  EXPECT_EQ(m[0x8ea0e5], 0xC4);  // the first attribute, as the block has it
  EXPECT_EQ(m[0x8ea0eb], 60);
  // Reduction 2 is on, so its two routine bytes are zeroed even without an attribute selected.
  EXPECT_EQ(m[0x8ea121], 0x00);
  EXPECT_EQ(m[0x8ea151], 0x00);
  EXPECT_EQ(m[0x8ea117], 0x08);  // the troops reduction stays off
  // A bad percentage still stops the writer.
  TMainForm f;
  FakeUi u;
  auto g = std::make_shared<platform::MemoryProcess>(45);
  f.GameProcess = g->Open();
  f.ui = &u;
  f.CkBxFireDamageReduce2.SetChecked(true);
  f.CbBxFireDamageReduce2.SetItemIndex(-1);
  f.EdFireDamageReduce2.SetText("101");
  WriteStratagemRules(f);
  EXPECT_EQ(u.messages, std::vector<std::string>{"请正确填写使部队统率对火伤害的衰减倍率【0～100】!"});
  // The bad percentage is caught even with no attribute selected, and the run writes nothing at
  // all.
  EXPECT_TRUE(g->Writes().empty());
}

TEST_F(StratagemRules, ReductionsSwitchedOffAgainGoBackToTheTemplates) {
  form.CkBxFireDamageReduce1.SetChecked(true);
  form.EdFireDamageReduce1.SetText("1200");
  form.CkBxFireDamageReduce2.SetChecked(true);
  WriteStratagemRules(form);
  EXPECT_EQ(game->PeekU32(0x8ea0b3), 1200u);
  form.CkBxFireDamageReduce1.SetChecked(false);
  form.CkBxFireDamageReduce2.SetChecked(false);
  WriteStratagemRules(form);
  // Switched off again, the threshold and the four routine bytes get their template values back,
  // not the earlier 1200 and zeros.
  EXPECT_EQ(game->PeekU32(0x8ea0b3), 500u);
  for (std::uint32_t a : {0x8ea117u, 0x8ea121u, 0x8ea147u, 0x8ea151u})
    EXPECT_EQ(game->Peek(a, 1), platform::Bytes{0x08}) << std::hex << a;
}

// A later writer's writes into this writer's code: the aura writer's slots
// and the technology writer's range multiplier.
bool LaterWritesGoIn(TMainForm& form) {
  // Each flag is true only if the later writer's call into this writer's code succeeded. The
  // result needs both the two aura slots and the multiplier.
  bool slots = false, multiplier = false;
  patch::RunWriter(form, "WriteAuraRules", [&](patch::WriterContext& w) {
    // Both slots must take, and the second call is made only if the first succeeds.
    slots = w.HostSlot(0x5af4a4, 0x9126b8) && w.HostSlot(0x5af4a9, 0x9126f0);
  });
  patch::RunWriter(form, "WriteTechParameters", [&](patch::WriterContext& w) {
    // The multiplier 3 goes into the stra_range_patch block's value named multiplier.
    multiplier = w.HostBlockValue(blocks::stra_range_patch, "multiplier", 3);
  });
  return slots && multiplier;
}

TEST_F(StratagemRules, LaterWritersFillItsSlotsOnlyOnceItIsInTheGame) {
  // Before this writer has run, neither later writer can write, and the game records no writes.
  EXPECT_FALSE(LaterWritesGoIn(form));
  EXPECT_TRUE(game->Writes().empty());

  // A run that stopped at a bad value installs nothing.
  form.CkBxStraHitsLL.SetChecked(true);
  form.EdStraHitsLL.SetText("x");
  WriteStratagemRules(form);
  EXPECT_FALSE(LaterWritesGoIn(form));

  form.CkBxStraHitsLL.SetChecked(false);
  WriteStratagemRules(form);
  // After a good run, the slot at 0x5af4a4 holds the aura writer's five bytes. The multiplier byte
  // at 0x5a3d44 changes from the off 0x02 to 3, while the rest of the run at 0x5a3d42 is
  // unchanged.
  ASSERT_TRUE(LaterWritesGoIn(form));
  EXPECT_EQ(game->Peek(0x5af4a4, 5), (platform::Bytes{0xE9, 0x0F, 0x32, 0x36, 0x00}));
  EXPECT_EQ(game->Peek(0x5a3d42, 8),
            (platform::Bytes{0x6B, 0xC0, 0x03, 0x83, 0xC0, 0x01, 0x8D, 0x00}));
}

using StratagemRulesInStandIn = StandInTest<>;

// Apply's step 10 through the native backend into the stand-in game.
TEST_F(StratagemRulesInStandIn, ApplyWritesStepTenIntoTheGame) {
  const auto steps = ApplySteps();
  // Index 9 is Apply's tenth step, and the subspan runs that step alone.
  ASSERT_STREQ(steps[9].name, "WriteStratagemRules");

  form.CkBxStraRange.SetChecked(true);
  form.VLEStraRange.SetCell(1, 1, "4");
  form.CkBxHZExtend.SetChecked(true);
  form.EdHZExtend1.SetText("3");
  RunApply(form, steps.subspan(9, 1));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(game.WordAt(0x5af4a0), 0x10244489u);  // mov [esp+0x10], eax
  // Read little-endian, the word's low byte is the off multiplier 2, and its top byte, at
  // 0x5a3d47, is row 1's range 4.
  EXPECT_EQ(game.WordAt(0x5a3d44), 0x04C08302u);  // the multiplier 2, add eax, 4
  // The point option is off, so the first four cost bytes keep the off values 10, 10, 15 and 15.
  EXPECT_EQ(game.WordAt(0x8e8030), 0x0F0F0A0Au);
  // Seed spread 1 became 3. The flame-seed site at 0x727c854 keeps 2, because only the first seed
  // edit was changed.
  EXPECT_EQ(game.WordAt(0x727c374) & 0xFF, 3u);
  EXPECT_EQ(game.WordAt(0x727c854) & 0xFF, 2u);
  // Thunder damage is off, so the off value 1500 stays.
  EXPECT_EQ(game.WordAt(0x5b1391), 1500u);
}

}  // namespace
}  // namespace kelm::test
