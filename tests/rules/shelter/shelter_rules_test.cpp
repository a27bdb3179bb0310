// WriteShelterRules: golden byte maps with every option off and every option
// on, the tab's start values, the first bad value of each option (nothing of
// the writer reaches the game), edge values and the combos without a selection.
#include "rules/shelter/shelter_rules.h"

#include <gtest/gtest.h>


#include "patch/blocks.h"
#include "rules/shelter/shelter_fixture.h"
#include "rules/support/writer_cases.h"

namespace kelm::test {
namespace {

// Stores the address of a value slot as the four-byte operand of an instruction, so the game's
// code reads its value from that slot.
void PutAddress(ByteMap& m, std::uint32_t operand, std::uint32_t slot) { PutInt(m, operand, 4, slot); }

// Every byte the writer leaves with all options off, from the option tables
// as the game's code needs them.
ByteMap ShelterAllOffMap() {
  // The expected bytes, keyed by address; each test compares the map with `Written()` through
  // `Diff`, which gives "" when they agree.
  ByteMap m;
  // Two code sites read the build-speed factor from the one slot at 0x8e8218. The slot holds 0.125
  // with the option off, and the all-on map scales it as 0.125 × percent / 100.
  PutAddress(m, 0x5a3572, 0x8e8218);
  PutAddress(m, 0x5a35a7, 0x8e8218);
  Put(m, 0x8e8218, {0x00, 0x00, 0x00, 0x3E});
  // The build limit is an immediate at two sites, and both must get the same value: 410 off, the
  // edit's number on.
  PutInt(m, 0x5a3568, 4, 410);
  PutInt(m, 0x5a35c3, 4, 410);
  Put(m, 0x5a3542, {0x00});
  Put(m, 0x5a35b5, {0x00});
  Put(m, 0x5ae155, {0x8B, 0x3C, 0x85, 0x34, 0xE2, 0x5A, 0x00, 0x89, 0x7C, 0x24, 0x04, 0xD1, 0xFF, 0xEB, 0x4C});
  // There are eight four-byte damage entries. By the all-on map, entries 0–2 are the camp, fort
  // and fortress counters and entries 3, 4 and 7 are the arrow tower, crossbow and catapult
  // attacks. Entries 5 and 6 are fed by no edit and stay 0.
  const std::uint32_t damage[] = {400, 600, 800, 300, 500, 0, 0, 900};
  for (std::uint32_t k = 0; k < 8; ++k) PutInt(m, 0x5ae234 + 4 * k, 4, damage[k]);
  Put(m, 0x5ae202, {0xF6, 0xDA, 0x8B, 0xC2, 0x99, 0xD1, 0xF8, 0xDB, 0x44, 0x24, 0x10});
  PutBlock(m, blocks::works_durability);
  // These are ten durability factors, each equal to 1 − percent / 100 when its option is on.
  // Entries 6 and 7 have no edit, so they stay 1.0 in both maps.
  const float durability[] = {0.7f, 0.6f, 0.8f, 0.8f, 0.7f, 0.6f, 1.0f, 1.0f, 0.9f, 0.7f};
  for (std::uint32_t k = 0; k < 10; ++k) PutF32(m, 0x5b0658 + 4 * k, durability[k]);
  // The troop-damage factors of city, pass and port live in three slots, each reached through its
  // own operand. The all-on map writes 1 − percent / 100 there, for example 49 → 0.51.
  PutAddress(m, 0x5b0102, 0x8e827c);
  PutAddress(m, 0x5b00f3, 0x8e8280);
  PutAddress(m, 0x5b00e4, 0x8e8284);
  PutF32(m, 0x8e827c, 0.55f);
  PutF32(m, 0x8e8280, 0.45f);
  PutF32(m, 0x8e8284, 0.6f);
  // Each attack range is written twice, once at a game code byte and once in the 0x727… area; the
  // all-on map changes both members of each pair together.
  Put(m, 0x585764, {2});
  Put(m, 0x727bb54, {2});
  Put(m, 0x585760, {3});
  Put(m, 0x727bc24, {3});
  Put(m, 0x58575a, {3});
  Put(m, 0x727be94, {3});
  // Each camp-neighbour factor slot is read from two code sites, so both operands point at the
  // same slot.
  for (std::uint32_t a : {0x5b0445u, 0x5b0c4au}) PutAddress(m, a, 0x8e826c);
  for (std::uint32_t a : {0x5b043au, 0x5b0c3fu}) PutAddress(m, a, 0x8e8270);
  for (std::uint32_t a : {0x5b042fu, 0x5b0c34u}) PutAddress(m, a, 0x8e8274);
  PutF32(m, 0x8e826c, 0.85f);
  PutF32(m, 0x8e8270, 0.75f);
  PutF32(m, 0x8e8274, 0.65f);
  // The food factors are float immediates written straight into the code. On, each becomes 1 −
  // percent / 100, so these bytes equal 50 → 0.5, as the "fortress food 50" edge case shows.
  Put(m, 0x49d343, {0xE1, 0x7A, 0x54, 0x3F});
  Put(m, 0x49d339, {0x1F, 0x85, 0x2B, 0x3F});
  Put(m, 0x49d32f, {0x00, 0x00, 0x00, 0x3F});
  // The drum tower's range goes to five sites, and all five take the same value.
  for (std::uint32_t a : {0x58619cu, 0x58abfdu, 0x5afe16u, 0x5b07cbu, 0x727bf64u}) Put(m, a, {3});
  // These two jumps, like the drum tower block below, are written whether or not any option is on.
  Put(m, 0x5afe1d, {0xE9, 0x3E, 0xA7, 0x33, 0x00});
  Put(m, 0x5b07d2, {0xE9, 0x99, 0x9D, 0x33, 0x00});
  PutBlock(m, blocks::drum_tower_attack);  // multiplies by 1 as assembled
  // This is the drum tower's duel bonus, and the all-on map replaces it with the edit's 57.
  Put(m, 0x58ac0f, {20});
  // The band tower's range takes two bytes with one byte between them that stays 0 (see the "band
  // tower range 4 in both bytes" case).
  Put(m, 0x727c032, {2});
  Put(m, 0x727c034, {2});
  Put(m, 0x59a325, {10});
  PutBlock(m, blocks::maze_cells);
  Put(m, 0x5a0a2f, {0x4A});
  // The maze's range goes to two places.
  Put(m, 0x5a0859, {1});
  Put(m, 0x727c104, {1});
  // This is the maze status id. The combo's item index plus one is written, so index 4 → 5, index
  // 6 → 7, and no selection gives the off status 1.
  Put(m, 0x5a09d3, {1});
  Put(m, 0x5a09c1, {2});
  // The maze's stun probability factor is percent / 100, so 275 → 2.75 and 0 → 0.0; with the
  // option off it is 1.0.
  PutAddress(m, 0x5a091a, 0x8e8278);
  PutF32(m, 0x8e8278, 1.0f);
  return m;
}

using ShelterRules = ShelterFixture;

TEST_F(ShelterRules, AllOffWritesTheOffColumnAndTheFixedPatches) {
  WriteShelterRules(form);
  EXPECT_EQ(Diff(ShelterAllOffMap(), Written()), "");
  EXPECT_TRUE(ui.messages.empty());
  // Every recorded write carries the name of the step that made it, so this checks that nothing
  // was attributed to another writer.
  for (const auto& w : game->Writes()) EXPECT_EQ(w.step, "WriteShelterRules");
  // The drum tower's steps as assembled are 1, the factor off.
  EXPECT_EQ(blocks::drum_tower_attack.bytes[0x0a], 1);
  EXPECT_EQ(blocks::drum_tower_attack.bytes[0x1a], 1);
}

// These are the shelter writer's switches, the ones the all-on test and the start-value test turn
// on together.
std::vector<TCheckBox*> Switches(TMainForm& f) {
  return {&f.CkBxBuildSpeed,      &f.CkBxBuildLimit,     &f.CkBxBuildingCDamage, &f.CkBxBuildingADamage,
          &f.CkBxFortArchDefend,  &f.CkBxCampArchDefend, &f.CkBxWallArchDefend,  &f.CkBxFortArmyDefend,
          &f.CkBxBuildingARange,  &f.CkBxCampArmyDefend, &f.CkBxCampArmyDining,  &f.CkBxBuildingTG,
          &f.CkBxBuildingJY,      &f.CkBxBuildingSBRange, &f.CkBxBuildingSBEffect,
          &f.CkBxBuildingSBEffectMax, &f.CkBxBuildingSBProb};
}

// Every edit gets a value different from its off value, so a missed or swapped site shows in the
// `Diff`. The fortress counter's 4999 sits just under the 5000 bound.
void SwitchEveryShelterRuleOn(TMainForm& f) {
  for (TCheckBox* box : Switches(f)) box->SetChecked(true);
  f.EdBuildSpeed.SetText("240");
  f.EdBuildLimitFix.SetText("1234");
  f.EdZHCDamage.SetText("401");
  f.EdZICDamage.SetText("602");
  f.EdCSCDamage.SetText("4999");
  f.EdJLADamage.SetText("301");
  f.EdLNADamage.SetText("502");
  f.EdTSADamage.SetText("903");
  f.EdArchDefCity.SetText("31");
  f.EdArchDefPass.SetText("42");
  f.EdArchDefPort.SetText("23");
  f.EdArchDefCamp1.SetText("24");
  f.EdArchDefCamp2.SetText("35");
  f.EdArchDefCamp3.SetText("46");
  f.EdArchDefEarth.SetText("17");
  f.EdArchDefStone.SetText("38");
  f.EdArmyDefCity.SetText("49");
  f.EdArmyDefPass.SetText("51");
  f.EdArmyDefPort.SetText("62");
  f.EdJLARange.SetText("4");
  f.EdLNARange.SetText("1");
  f.EdTSARange.SetText("2");
  f.EdArmyDefCamp1.SetText("13");
  f.EdArmyDefCamp2.SetText("27");
  f.EdArmyDefCamp3.SetText("39");
  f.EdArmyDineCamp1.SetText("19");
  f.EdArmyDineCamp2.SetText("44");
  f.EdArmyDineCamp3.SetText("75");
  f.EdBuildingTGRange.SetText("4");
  f.CbBxBuildingTGAttack.SetItemIndex(3);
  f.EdBuildingTGEffect.SetText("57");
  f.EdBuildingJYRange.SetText("3");
  f.EdBuildingJYEffect.SetText("110");
  f.EdBuildingSBRange.SetText("5");
  f.CbBxBuildingSBEffect.SetItemIndex(4);
  f.EdBuildingSBEffectMax.SetText("4");
  f.EdBuildingSBProb.SetText("275");
}

// This starts from the off map and changes only the option sites. The fixed patches and blocks are
// expected unchanged when the options are on.
ByteMap ShelterAllOnMap() {
  ByteMap m = ShelterAllOffMap();
  // For example, 240% gives 240 × 0.125 / 100 = 0.3.
  PutF32(m, 0x8e8218, static_cast<float>(240 * 0.125 / 100));
  PutInt(m, 0x5a3568, 4, 1234);
  PutInt(m, 0x5a35c3, 4, 1234);
  const std::uint32_t damage[] = {401, 602, 4999, 301, 502, 0, 0, 903};
  for (std::uint32_t k = 0; k < 8; ++k) PutInt(m, 0x5ae234 + 4 * k, 4, damage[k]);
  // The value −1 marks the two entries no edit reaches; they keep 1.0. The others give 1 − p /
  // 100, for example 31 → 0.69.
  const int durability[] = {31, 42, 23, 24, 35, 46, -1, -1, 17, 38};
  for (std::uint32_t k = 0; k < 10; ++k)
    PutF32(m, 0x5b0658 + 4 * k, durability[k] < 0 ? 1.0f : static_cast<float>(1 - durability[k] / 100.0));
  PutF32(m, 0x8e827c, static_cast<float>(1 - 0.49));
  PutF32(m, 0x8e8280, static_cast<float>(1 - 0.51));
  PutF32(m, 0x8e8284, static_cast<float>(1 - 0.62));
  Put(m, 0x585764, {4});
  Put(m, 0x727bb54, {4});
  Put(m, 0x585760, {1});
  Put(m, 0x727bc24, {1});
  Put(m, 0x58575a, {2});
  Put(m, 0x727be94, {2});
  PutF32(m, 0x8e826c, static_cast<float>(1 - 0.13));
  PutF32(m, 0x8e8270, static_cast<float>(1 - 0.27));
  PutF32(m, 0x8e8274, static_cast<float>(1 - 0.39));
  PutF32(m, 0x49d343, static_cast<float>(1 - 0.19));
  PutF32(m, 0x49d339, static_cast<float>(1 - 0.44));
  PutF32(m, 0x49d32f, static_cast<float>(1 - 0.75));
  for (std::uint32_t a : {0x58619cu, 0x58abfdu, 0x5afe16u, 0x5b07cbu, 0x727bf64u}) Put(m, a, {4});
  // The drum tower combo's item index 3 goes into both step bytes of the block, at 0x8ea560 + 0x0a
  // and 0x8ea560 + 0x1a.
  Put(m, 0x8ea56a, {3});
  Put(m, 0x8ea57a, {3});
  Put(m, 0x58ac0f, {57});
  Put(m, 0x727c032, {3});
  Put(m, 0x727c034, {3});
  Put(m, 0x59a325, {110});
  Put(m, 0x5a0859, {5});
  Put(m, 0x727c104, {5});
  Put(m, 0x5a09d3, {5});  // status row 4 is StatusId 5
  Put(m, 0x5a09c1, {4});
  PutF32(m, 0x8e8278, 2.75f);
  return m;
}

TEST_F(ShelterRules, AllOnWritesEveryValueAtItsSites) {
  SwitchEveryShelterRuleOn(form);
  WriteShelterRules(form);
  EXPECT_EQ(Diff(ShelterAllOnMap(), Written()), "");
  // The streamed message is evaluated only when the expectation fails, so `front()` is never
  // called on an empty list.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

// Turning every switch on while leaving the edits and combos at their start texts must give
// exactly the off map, so each start value is the game's off value.
TEST_F(ShelterRules, TheTabsStartValuesAreTheOffValues) {
  for (TCheckBox* box : Switches(form)) box->SetChecked(true);
  WriteShelterRules(form);
  EXPECT_EQ(Diff(ShelterAllOffMap(), Written()), "");
  EXPECT_TRUE(ui.messages.empty());
}

// A switch and its edit with a text out of range.
struct BadEdit {
  const char* what;
  // Member pointers let one table name any switch and edit, and each case applies them to whatever
  // form it is given.
  TCheckBox TMainForm::*box;
  TEdit TMainForm::*edit;
  const char* text;
  const char* message;
};

TEST_F(ShelterRules, TheFirstBadValueShowsItsMessageAndWritesNothingOfTheWriter) {
  const BadEdit edits[] = {
      {"speed 501", &TMainForm::CkBxBuildSpeed, &TMainForm::EdBuildSpeed, "501", "请正确填写工事建设速度倍率【0～500】!"},
      {"limit 5001", &TMainForm::CkBxBuildLimit, &TMainForm::EdBuildLimitFix, "5001", "请正确填写工事单次建设上限固定值【0～5000】!"},
      {"camp counter 5001", &TMainForm::CkBxBuildingCDamage, &TMainForm::EdZHCDamage, "5001", "请正确填写阵的反击伤害参数【0～5000】!"},
      {"fortress counter empty", &TMainForm::CkBxBuildingCDamage, &TMainForm::EdCSCDamage, "", "请正确填写城塞的反击伤害参数【0～5000】!"},
      {"catapult damage -1", &TMainForm::CkBxBuildingADamage, &TMainForm::EdTSADamage, "-1", "请正确填写投石台攻击伤害参数【0～5000】!"},
      {"crossbow damage 5001", &TMainForm::CkBxBuildingADamage, &TMainForm::EdLNADamage, "5001", "请正确填写连弩楼攻击伤害参数【0～5000】!"},
      {"port durability 101", &TMainForm::CkBxFortArchDefend, &TMainForm::EdArchDefPort, "101", "请正确填写港口耐久减伤比例【0～100】!"},
      {"fort durability 101", &TMainForm::CkBxCampArchDefend, &TMainForm::EdArchDefCamp2, "101", "请正确填写砦耐久减伤比例【0～100】!"},
      {"stone wall 101", &TMainForm::CkBxWallArchDefend, &TMainForm::EdArchDefStone, "101", "请正确填写石墙耐久减伤比例【0～100】!"},
      {"pass troops x", &TMainForm::CkBxFortArmyDefend, &TMainForm::EdArmyDefPass, "x", "请正确填写关隘部队减伤比例【0～100】!"},
      {"arrow tower range 0", &TMainForm::CkBxBuildingARange, &TMainForm::EdJLARange, "0", "请正确填写箭楼攻击范围【1～4】!"},
      {"catapult range 5", &TMainForm::CkBxBuildingARange, &TMainForm::EdTSARange, "5", "请正确填写投石台攻击范围【1～4】!"},
      {"fortress neighbours 101", &TMainForm::CkBxCampArmyDefend, &TMainForm::EdArmyDefCamp3, "101", "请正确填写城塞周边部队减伤比例【0～100】!"},
      {"camp food 101", &TMainForm::CkBxCampArmyDining, &TMainForm::EdArmyDineCamp1, "101", "请正确填写阵周边部队省粮比例【0～100】!"},
      {"drum tower range 5", &TMainForm::CkBxBuildingTG, &TMainForm::EdBuildingTGRange, "5", "请正确填写太鼓台范围【1～4】!"},
      {"drum tower duel 101", &TMainForm::CkBxBuildingTG, &TMainForm::EdBuildingTGEffect, "101", "请正确填写太鼓台增加单挑率【0～100】!"},
      {"band tower range 0", &TMainForm::CkBxBuildingJY, &TMainForm::EdBuildingJYRange, "0", "请正确填写军乐台范围【1～4】!"},
      {"band tower morale 121", &TMainForm::CkBxBuildingJY, &TMainForm::EdBuildingJYEffect, "121", "请正确填写军乐台回复气力【0～120】!"},
      {"maze range 6", &TMainForm::CkBxBuildingSBRange, &TMainForm::EdBuildingSBRange, "6", "请正确填写石兵八阵范围【1～5】!"},
      {"maze turns 0", &TMainForm::CkBxBuildingSBEffectMax, &TMainForm::EdBuildingSBEffectMax, "0", "请正确填写石兵八阵最大眩晕回合数【1～5】"},
      {"maze probability 501", &TMainForm::CkBxBuildingSBProb, &TMainForm::EdBuildingSBProb, "501", "请正确填写石兵八阵至晕基础概率【0～500】!"},
  };
  // Each case becomes a setup that turns its one switch on and puts its bad text in; the case also
  // carries the message the writer must show.
  std::vector<BadValue> cases;
  for (const BadEdit& c : edits)
    cases.push_back({c.what,
                     [c](TMainForm& f) {
                       (f.*c.box).SetChecked(true);
                       (f.*c.edit).SetText(c.text);
                     },
                     c.message});
  ExpectBadValuesStopTheWriter(cases, WriteShelterRules, WindowsOnGame(62));
}

// With their switches off, an over-range text, a non-number and a combo without a selection are
// all ignored, with no message and only off values.
TEST_F(ShelterRules, ABadValueOffItsSwitchIsNotRead) {
  form.EdBuildingSBProb.SetText("501");
  form.EdArchDefStone.SetText("x");
  form.CbBxBuildingTGAttack.SetItemIndex(-1);
  WriteShelterRules(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Diff(ShelterAllOffMap(), Written()), "");
}

// Each case sets up one option and names one address with the bytes expected there.
TEST_F(ShelterRules, EdgeValuesAndTheCombos) {
  const EdgeValue cases[] = {
      {"speed 0", [](TMainForm& f) { SwitchOn(f.CkBxBuildSpeed, f.EdBuildSpeed, "0"); }, 0x8e8218, F32Bytes(0.0f)},
      {"speed 500", [](TMainForm& f) { SwitchOn(f.CkBxBuildSpeed, f.EdBuildSpeed, "500"); }, 0x8e8218, F32Bytes(0.625f)},
      {"city durability 100 is factor 0", [](TMainForm& f) { SwitchOn(f.CkBxFortArchDefend, f.EdArchDefCity, "100"); },
       0x5b0658, F32Bytes(0.0f)},
      {"earthwork 0 is factor 1", [](TMainForm& f) { SwitchOn(f.CkBxWallArchDefend, f.EdArchDefEarth, "0"); },
       0x5b0658 + 8 * 4, F32Bytes(1.0f)},
      {"fortress food 50", [](TMainForm& f) { SwitchOn(f.CkBxCampArmyDining, f.EdArmyDineCamp3, "50"); }, 0x49d32f,
       {0x00, 0x00, 0x00, 0x3F}},
      {"band tower range 4 in both bytes", [](TMainForm& f) { SwitchOn(f.CkBxBuildingJY, f.EdBuildingJYRange, "4"); },
       0x727c032, {4, 0, 4}},
      {"drum tower 0%", [](TMainForm& f) {
         // Item index 0 writes step 0 into the first step byte.
         f.CkBxBuildingTG.SetChecked(true);
         f.CbBxBuildingTGAttack.SetItemIndex(0);
       }, 0x8ea56a, {0x00}},
      {"drum tower 50%, building entry", [](TMainForm& f) {
         f.CkBxBuildingTG.SetChecked(true);
         f.CbBxBuildingTGAttack.SetItemIndex(5);
       }, 0x8ea57a, {0x05}},
      {"drum tower without a selection: the off step", [](TMainForm& f) {
         // Without a selection the step falls back to the off value 1, while the range edit is
         // still read and written.
         f.CkBxBuildingTG.SetChecked(true);
         f.CbBxBuildingTGAttack.SetItemIndex(-1);
         f.EdBuildingTGRange.SetText("4");
       }, 0x8ea56a, {0x01}},
      {"drum tower without a selection: its range still goes in", [](TMainForm& f) {
         f.CkBxBuildingTG.SetChecked(true);
         f.CbBxBuildingTGAttack.SetItemIndex(-1);
         f.EdBuildingTGRange.SetText("4");
       }, 0x727bf64, {0x04}},
      {"maze on 伪报", [](TMainForm& f) {
         // Item index 1 gives status 2, following the index-plus-one rule of the maze status.
         f.CkBxBuildingSBEffect.SetChecked(true);
         f.CbBxBuildingSBEffect.SetItemIndex(1);
       }, 0x5a09d3, {0x02}},
      {"maze on the last status", [](TMainForm& f) {
         f.CkBxBuildingSBEffect.SetChecked(true);
         f.CbBxBuildingSBEffect.SetItemIndex(6);
       }, 0x5a09d3, {0x07}},
      {"maze without a selection: the off status", [](TMainForm& f) {
         f.CkBxBuildingSBEffect.SetChecked(true);
         f.CbBxBuildingSBEffect.SetItemIndex(-1);
       }, 0x5a09d3, {0x01}},
      {"maze probability 0", [](TMainForm& f) { SwitchOn(f.CkBxBuildingSBProb, f.EdBuildingSBProb, "0"); }, 0x8e8278,
       F32Bytes(0.0f)},
  };
  ExpectEdgeValuesReachTheGame(cases, WriteShelterRules, WindowsOnGame(63));
}

}  // namespace
}  // namespace kelm::test
