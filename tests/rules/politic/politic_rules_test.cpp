// WritePoliticRules: what every box off and every box on leave in the game,
// the first bad value, lists without a selection, the office table, the
// host writes into other writers' code (skipped and logged while the host
// is absent), and the given hook bytes against the blocks.
#include "rules/politic/politic_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/temp_dir.h"
#include "patch/blocks.h"
#include "rules/army/army_rules.h"
#include "rules/base/common_functions.h"
#include "rules/diplomacy/diplomacy_rules.h"
#include "rules/national/population_rules.h"
#include "rules/politic/options.h"
#include "rules/politic/politic_fixture.h"
#include "rules/support/stand_in_test.h"
#include "rules/support/writer_cases.h"
#include "support/program_folder.h"

namespace kelm::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Six bytes written from the six office boxes. TS's choice lands in the first site and XL's in the
// last, as the tests that change one box show. The defaults are 42, 42, 43, 44, 41, 41, and index
// 5 in every box gives 0x2D in all six.
const std::uint32_t kHalvingSites[] = {0x5d1f4f, 0x5db0ff, 0x5bd05f, 0x5bff2f, 0x5db85f, 0x5c409f};

TEST_F(PoliticFixture, EveryBoxOffWritesTheProgramsDefaults) {
  // A fresh form has every box off; the writer still commits and leaves each rule's program
  // defaults in the game.
  WritePoliticRules(form);
  ASSERT_EQ(Outcome().state, WriterOutcome::State::Committed);
  EXPECT_TRUE(ui.messages.empty());

  // Building: the block's speed stays, the switch table goes to our copy of the game's cases.
  EXPECT_EQ(U32At(0x8ebec1), 100u);
  // The hook to the building block, whose speed word sits at 0x8ebec1 (the stand-alone Apply test
  // below reads the same five bytes as jmp 0x8ebeb8).
  EXPECT_EQ(BytesAt(0x5bb263, 5), (Bytes{0xE9, 0x50, 0x0C, 0x33, 0x00}));
  EXPECT_EQ(At(0x5bb26a), 0x7E);
  EXPECT_EQ(BytesAt(0x5bb8ae, 5), (Bytes{0x8B, 0xC8, 0x8B, 0x43, 0x08}));
  // The switch table operand, which the fixture presets to the game's table, now points at
  // 0x8ebbf8. The writer copied there the five case targets it read from the game and added a
  // sixth entry, 0x8ebd48.
  EXPECT_EQ(U32At(0x5bb570), 0x8ebbf8u);
  for (std::uint32_t k = 0; k < 5; ++k) EXPECT_EQ(U32At(0x8ebbf8 + 4 * k), kGameCaseTargets[k]);
  EXPECT_EQ(U32At(0x8ebbf8 + 20), 0x8ebd48u);
  for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(At(0x5bb6e6 + i), 1);
  EXPECT_EQ(At(0x5bb6e2), 4);
  EXPECT_EQ(At(0x5bb6e3), 4);
  EXPECT_EQ(At(0x5bb6ec), 2);
  EXPECT_EQ(At(0x5bb6ed), 3);
  EXPECT_EQ(At(0x5bb6ef), 1);
  EXPECT_EQ(At(0x5bb6dc), 0);
  EXPECT_EQ(At(0x8ebc1e), 4);
  EXPECT_EQ(At(0x8ebc1f), 1);
  EXPECT_EQ(At(0x8ebc28), 0);
  EXPECT_EQ(At(0x8ebc29), 1);
  EXPECT_EQ(At(0x8ebc18), 2);
  EXPECT_EQ(BytesAt(0x600adc, 2), (Bytes{0x75, 0x74}));
  EXPECT_EQ(BytesAt(0x4bda62, 2), (Bytes{0x74, 0x2B}));

  // Economy: the population writer's patches are not touched; no hooks.
  EXPECT_FALSE(WrittenAt(0x49e64a));
  // Nothing is written at these addresses because the population writer has not run, so its code
  // is not there to take the bytes.
  EXPECT_FALSE(WrittenAt(0x49e8db));
  EXPECT_FALSE(WrittenAt(0x49e659));  // behind them, the game's own code while they are absent
  EXPECT_FALSE(WrittenAt(0x49e8ea));
  EXPECT_EQ(BytesAt(0x5ca905, 5), (Bytes{0xE8, 0xE6, 0xFC, 0xFF, 0xFF}));
  EXPECT_EQ(BytesAt(0x487911, 5), (Bytes{0xE9, 0x1A, 0x3E, 0xFF, 0xFF}));
  EXPECT_EQ(U32At(0x8eb652), 50000u);
  EXPECT_EQ(At(0x9138f8), 25);

  // Production with a = 2.
  EXPECT_EQ(At(0x5c6d07), 2 * 16 + 0x65);
  EXPECT_EQ(At(0x60847f), 0x46);
  EXPECT_EQ(At(0x5c5edd), 2);
  // Four percentage words, each 100 by default; the all-on test shows their order: horse without
  // specialty, horse special, smith without specialty, smith special.
  for (std::uint32_t k = 0; k < 4; ++k) EXPECT_EQ(U32At(0x9138d4 + 4 * k), 100u);
  EXPECT_EQ(At(0x5c6d7a), 10);
  EXPECT_EQ(At(0x5c5f0c), 1);
  EXPECT_EQ(At(0x5c6419), 1);
  EXPECT_EQ(At(0x5c63a4), 80);
  EXPECT_EQ(U32At(0x590b73), 100u);
  EXPECT_EQ(U32At(0x8ebe2f), 100u);
  EXPECT_EQ(U32At(0x8ebe36), 100u);
  EXPECT_EQ(U32At(0x8ebf6a), 300u);
  EXPECT_EQ(U32At(0x8ebe01), 100u);

  // Action points: recovery defaults, the cost table with 100 % for a
  // general with the skill of a slot, penalty 10.
  EXPECT_EQ(At(0x5986fc + 0x05), 4);
  // The recovery table at 0x5986fc by offset: +0x05 leader attribute, +0x0f rate, +0x17 base,
  // +0x69 advisor attribute, +0x74 threshold, +0x78 rate, +0x90 remaining. The attribute bytes
  // take the list's item index directly.
  EXPECT_EQ(At(0x5986fc + 0x0f), 20);
  EXPECT_EQ(At(0x5986fc + 0x17), 10);
  EXPECT_EQ(At(0x5986fc + 0x69), 2);
  EXPECT_EQ(At(0x5986fc + 0x74), 60);
  EXPECT_EQ(At(0x5986fc + 0x78), 50);
  EXPECT_EQ(At(0x5986fc + 0x90), 100);
  // The six city recovery bytes, the 20 command costs and the punish byte match the defaults the
  // configuration saves. 0x8eb0b0 is the percentage table the object cost emulator test edits.
  EXPECT_EQ(BytesAt(0x598798, 6), (Bytes{20, 25, 28, 30, 32, 34}));
  EXPECT_EQ(BytesAt(0x8eb030, 20),
            (Bytes{20, 10, 20, 20, 20, 20, 50, 20, 10, 20, 20, 20, 20, 5, 10, 30, 30, 20, 20, 10}));
  EXPECT_EQ(BytesAt(0x8eb0b0, 20), Bytes(20, 100));
  // Punish 10 is the 10 percent per city beyond the limit seen in the corps cost emulator test.
  EXPECT_EQ(At(0x8eb0f7), 10);
  EXPECT_EQ(BytesAt(0x5c3902, 10), (Bytes{0xE9, 0x09, 0x7A, 0x32, 0x00, 0xE9, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(BytesAt(0x5b5c83, 6), (Bytes{0xE9, 0xF0, 0x57, 0x33, 0x00, 0x90}));
  EXPECT_EQ(U32At(0x84c13c), 0x8eb548u);
  EXPECT_EQ(U32At(0x84c344), 0x8eb548u + 104);
  EXPECT_EQ(BytesAt(0x5fd653, 6), (Bytes{0x90, 0xE9, 0xDF, 0xE3, 0x2E, 0x00}));

  // Offices with their defaults.
  const std::uint8_t halved[] = {42, 42, 43, 44, 41, 41};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(At(kHalvingSites[k]), halved[k]) << k;
  EXPECT_EQ(At(0x598832), 40);
  EXPECT_EQ(BytesAt(0x59885c, 5), (Bytes{0x6B, 0xC0, 5, 0x01, 0xC6}));
  EXPECT_EQ(At(0x5d7ed7), 42);
  EXPECT_EQ(At(0x5d7ee7 + 3), 20);
  EXPECT_EQ(At(0x5c6dd7), 45);
  EXPECT_EQ(At(0x5c6de5), 20);
  EXPECT_EQ(At(0x5c6d85), 0x82);
  EXPECT_EQ(At(0x5c402c), 45);
  EXPECT_EQ(At(0x5c403f + 2), 50);
  EXPECT_EQ(At(0x49db6e), 41);
  EXPECT_EQ(At(0x49db7f + 10), 20);
  EXPECT_EQ(At(0x58e749), 41);  // although the list shows 40:符节台
  EXPECT_EQ(At(0x8ebe48 + 0x07), 0xEB);
  EXPECT_EQ(At(0x8ebe48 + 0x0d), 2);
  EXPECT_EQ(At(0x5c2fbe), 43);
  EXPECT_EQ(At(0x8ec210), 0x2B);
  EXPECT_EQ(At(0x8ec21e), 0);
  EXPECT_EQ(At(0x5d04d3), 44);
  EXPECT_EQ(BytesAt(0x5d04e3, 5), (Bytes{0x83, 0xC6, 3, 0x31, 0xC0}));  // 3, while the form shows 2
  EXPECT_EQ(At(0x8ecef9), 63);
  EXPECT_EQ(At(0x8ecf07), 2);
  EXPECT_EQ(BytesAt(0x59065c, 5), (Bytes{0xE8, 0x97, 0xC8, 0x35, 0x00}));
  EXPECT_EQ(At(0x8ec289), 63);
  EXPECT_EQ(At(0x8ec29a), 50);
  EXPECT_EQ(At(0x8ed57c), 63);

  // Other rules: game forms, the blocks, the commissioned-corps call.
  EXPECT_EQ(BytesAt(0x5d1e09, 5), (Bytes{0xE8, 0xB2, 0xA6, 0xEA, 0xFF}));
  EXPECT_EQ(BytesAt(0x60e265, 5), (Bytes{0xE8, 0x86, 0xFD, 0xFF, 0xFF}));
  EXPECT_EQ(At(0x5fe421), 0x5D);
  EXPECT_EQ(At(0x68e4cf), 0x08);
  EXPECT_EQ(At(0x57441a), 0x44);
  EXPECT_EQ(At(0x61783d), 0x75);
  EXPECT_EQ(At(0x8eba58 + 0x12), 0x0A);
  EXPECT_EQ(At(0x8eba58 + 0x1e), 0x05);
  EXPECT_EQ(BytesAt(0x8eb2a4, 5), (Bytes{0xE8, 0xAF, 0x07, 0x00, 0x00}));
  // The cap sits in the search block's list_cap value, the same 255 as politic::kSearchListCap
  // checked in the sites test.
  EXPECT_EQ(U32At(blocks::multi_search.address + blocks::multi_search.value("list_cap").offset), 255u);
}

// Checks the main switch of every option on the tab and the second switches as well, such as
// ToMachine, ToCapture and ToAll.
void SwitchEverythingOn(TMainForm& f) {
  for (TCheckBox* box : {&f.CkBxDevelopSpeed, &f.CkBxDevelopLimit, &f.CkBxProtectUnbuilt, &f.CkBxCombineForbidden,
                         &f.CkBxUpgradeBuilding, &f.CkBxPlusBuilding, &f.CkBxWorkshopLimit, &f.CkBxDockLimit,
                         &f.CkBxBigMarketLimit, &f.CkBxFishMarketLimit, &f.CkBxMilitaryFarmLimit,
                         &f.CkBxTongQueLimit, &f.CkBxBigMarketMul, &f.CkBxArmyStoreMul, &f.CkBxAllEcoMul,
                         &f.CkBxAllAgrMul, &f.CkBxSoldLimit, &f.CkBxTradeCenter, &f.CkBxProduceAttr,
                         &f.CkBxSmithProduce, &f.CkBxHorseProduce, &f.CkBxMachDockBase, &f.CkBxMachDockProd,
                         &f.CkBxSpecialOff, &f.CkBxSpecialFree, &f.CkBxBarracks, &f.CkBxRecruitFee,
                         &f.CkBxTraining, &f.CkBxAdminRecover, &f.CkBxAdminRecoverAdvisor, &f.CkBxAdminRemain,
                         &f.CkBxAdminCost, &f.CkBxAdminCityLimit, &f.CkBx6BCmdTS, &f.CkBx6BCmdDY,
                         &f.CkBx6BCmdWJ, &f.CkBx6BCmdJL, &f.CkBx6BCmdCZ, &f.CkBx6BCmdXL,
                         &f.CkBx6BAdministrator, &f.CkBx6BResearch, &f.CkBx6BProduction,
                         &f.CkBx6BProductionToMachine, &f.CkBx6BTraining, &f.CkBx6BFortification,
                         &f.CkBx6BLoyalty, &f.CkBx6BLoyaltyToCapture, &f.CkBx6BDiplomacy,
                         &f.CkBx6BDiplomacyToAll, &f.CkBx6BStratagem, &f.CkBx6BCommand, &f.CkBx6BSafety,
                         &f.CkBx6BSalary, &f.CkBx6BPopulation, &f.CkBx6BFriendship, &f.CkBxSearchLocalOnly,
                         &f.CkBxMultiSearch, &f.CkBxAdviseNoLimit, &f.CkBxCommission, &f.CkBxKeepGeneral,
                         &f.CkBxKeepBuilding})
    box->SetChecked(true);
}

TEST_F(PoliticFixture, EveryBoxOnWritesTheChosenValues) {
  SwitchEverythingOn(form);
  form.EdDevelopSpeed.SetText("150");
  form.CbBxWorkshopLimit.SetItemIndex(2);
  form.CbBxDockLimit.SetItemIndex(1);
  form.CbBxBigMarketLimit.SetItemIndex(2);
  form.CbBxFishMarketLimit.SetItemIndex(2);
  form.CbBxMilitaryFarmLimit.SetItemIndex(1);
  form.CbBxTongQueLimit.SetItemIndex(5);
  form.EdSoldLimit.SetText("123456");
  form.EdTradeCenter.SetText("40");
  form.CbBxProduceAttr.SetItemIndex(4);
  form.EdSmithNoneSpec.SetText("110");
  form.EdSmithSpecial.SetText("120");
  form.EdHorseNoneSpec.SetText("130");
  form.EdHorseSpecial.SetText("140");
  form.EdMachDockBase.SetText("50");
  form.EdMachDockProd.SetText("10");
  form.EdSpecialOff.SetText("100");
  form.EdSpecialFree.SetText("250");
  form.EdBarracksBC.SetText("210");
  form.EdBarracksNC.SetText("90");
  form.EdRecruitFee.SetText("4000");
  form.EdTraining.SetText("300");
  form.CbBxAdminRecoverLeaderAttr.SetItemIndex(1);
  form.EdAdminRecoverBase.SetText("200");
  form.EdAdminRecoverLeaderRate.SetText("150");
  // Rows 1 to 6 take 241 to 246, which land in the bytes from 0x598798 on.
  for (int r = 1; r <= 6; ++r) form.VLEAdminRecoverCity.SetCell(1, r, std::to_string(240 + r));
  form.CbBxAdminRecoverAdvisorAttr.SetItemIndex(3);
  form.EdAdminRecoverAdvisorThd.SetText("70");
  form.EdAdminRecoverAdvisorRate.SetText("180");
  form.EdAdminRemain.SetText("30");
  // Row r takes r + 100 and lands at byte r - 1 of the cost table at 0x8eb030, giving 101 to 120.
  for (int r = 1; r <= 20; ++r) form.VLEAdminCost.SetCell(1, r, std::to_string(r + 100));
  form.EdAdminCostPunish.SetText("50");
  form.EdAdminCityLimit.SetText("42");
  // Index 5 in all six office boxes; each halving site then holds 0x2D.
  for (TComboBox* c : {&form.CbBx6BCmdTS, &form.CbBx6BCmdDY, &form.CbBx6BCmdWJ, &form.CbBx6BCmdJL,
                       &form.CbBx6BCmdCZ, &form.CbBx6BCmdXL})
    c->SetItemIndex(5);
  // With a saving of d the writer stores 10000 / (100 - d) - 100. Here d = 20 gives 125 - 100 = 25
  // at 0x8ec21e, the default 50 gives 100, and 0 gives 0.
  form.CbBx6BDiplomacy.SetItemIndex(0);
  form.Ed6BDiplomacy.SetText("20");
  form.Ed6BStratagem.SetText("20");
  form.CbBx6BSafety.SetItemIndex(2);
  form.Ed6BSafety.SetText("7");
  form.CbBx6BFriendship.SetItemIndex(4);

  // The income bytes go into the population rules' patches, which come first.
  TempDir dir;
  // Gives the population writer a program folder holding the shipped layouts.
  AddShippedLayouts(dir.path());
  form.AppDir = dir.str();
  WritePopulationRules(form);
  WritePoliticRules(form);
  // On failure, the first message is streamed to show why.
  ASSERT_EQ(Outcome().state, WriterOutcome::State::Committed) << (ui.messages.empty() ? "" : ui.messages[0]);
  // The EdDevelopSpeed text 150 lands in the building block's speed word.
  EXPECT_EQ(U32At(0x8ebec1), 150u);
  EXPECT_EQ(At(0x5bb26a), 0xEB);
  EXPECT_EQ(BytesAt(0x5bb8ae, 5), (Bytes{0xE9, 0x35, 0x05, 0x33, 0x00}));
  EXPECT_EQ(BytesAt(0x5bc10f, 5), (Bytes{0xE9, 0xE4, 0xFB, 0x32, 0x00}));
  for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(At(0x5bb6e6 + i), 5);
  EXPECT_EQ(At(0x5bb6e2), 7);
  EXPECT_EQ(At(0x5bb6e3), 3);
  EXPECT_EQ(At(0x5bb6ec), 5);
  EXPECT_EQ(At(0x5bb6ed), 7);
  EXPECT_EQ(At(0x5bb6ef), 5);
  EXPECT_EQ(At(0x5bb6dc), 7);
  EXPECT_EQ(BytesAt(0x600adc, 2), (Bytes{0xEB, 0x39}));
  EXPECT_EQ(BytesAt(0x4bda62, 2), (Bytes{0x74, 0x26}));
  // With the population patches present, the bytes behind them now hold this writer's writes,
  // unlike with every box off.
  EXPECT_EQ(BytesAt(0x49e659, 4), (Bytes{0x8B, 0x4C, 0x24, 0x20}));
  EXPECT_EQ(BytesAt(0x49e8ea, 4), (Bytes{0x6A, 0x27, 0x8B, 0x4C}));
  EXPECT_EQ(At(0x49e64a), 0x05);
  EXPECT_EQ(At(0x49e8db), 0x05);
  EXPECT_EQ(BytesAt(0x5ca905, 5), (Bytes{0xE9, 0x26, 0x0D, 0x32, 0x00}));
  EXPECT_EQ(U32At(0x8eb652), 123456u);
  EXPECT_EQ(At(0x9138f8), 40);
  // The byte is a x 16 + 0x65, where a is the CbBxProduceAttr item index: 4 gives 0xA5 here, 2
  // gives 0x85 by default, and no selection falls back to 2.
  EXPECT_EQ(At(0x5c6d07), 4 * 16 + 0x65);
  EXPECT_EQ(At(0x9a91d84), 0x48);
  EXPECT_EQ(At(0x5c66af), 4);
  // The horse values come first: 130 and 140 from the horse edits, then 110 and 120 from the smith
  // edits.
  EXPECT_EQ(U32At(0x9138d4), 130u);
  EXPECT_EQ(U32At(0x9138d8), 140u);
  EXPECT_EQ(U32At(0x9138dc), 110u);
  EXPECT_EQ(U32At(0x9138e0), 120u);
  EXPECT_EQ(At(0x5c6d7a), 50);
  EXPECT_EQ(At(0x5c6419), 10);
  EXPECT_EQ(At(0x5c63a4), 0x64);
  EXPECT_EQ(U32At(0x590b73), 250u);
  EXPECT_EQ(U32At(0x8ebe2f), 210u);
  EXPECT_EQ(U32At(0x8ebe36), 90u);
  EXPECT_EQ(U32At(0x8ebf6a), 4000u);
  EXPECT_EQ(U32At(0x8ebe01), 300u);
  EXPECT_EQ(At(0x5986fc + 0x05), 1);
  EXPECT_EQ(At(0x5986fc + 0x17), 200);
  // The leader's rate 150 and base 200 go to +0x0f and +0x17, and its attribute index 1 to +0x05.
  // The advisor's index 3, threshold 70 and rate 180 go to +0x69, +0x74 and +0x78, and the
  // remaining 30 to +0x90.
  EXPECT_EQ(At(0x5986fc + 0x0f), 150);
  EXPECT_EQ(BytesAt(0x598798, 6), (Bytes{241, 242, 243, 244, 245, 246}));
  EXPECT_EQ(At(0x5986fc + 0x69), 3);
  EXPECT_EQ(At(0x5986fc + 0x74), 70);
  EXPECT_EQ(At(0x5986fc + 0x78), 180);
  EXPECT_EQ(At(0x5986fc + 0x90), 30);
  for (std::uint32_t r = 0; r < 20; ++r) EXPECT_EQ(At(0x8eb030 + r), 101 + r);
  EXPECT_EQ(At(0x8eb0f7), 50);
  for (std::uint32_t a : kHalvingSites) EXPECT_EQ(At(a), 0x2D);
  EXPECT_EQ(At(0x5c6d85), 0x00);
  EXPECT_EQ(At(0x8ebe48 + 0x07), 0x74);
  EXPECT_EQ(At(0x5c2fbe), 0x28);
  EXPECT_EQ(At(0x8ec210), 0x28);
  EXPECT_EQ(At(0x8ec21e), 10000 / 80 - 100);
  // The stratagem bonus 20 goes into the third byte of the sequence at 0x5d04e3, which holds 3 by
  // default.
  EXPECT_EQ(At(0x5d04e5), 20);
  // Safety index 2 gives 0x2A in place of the default 63, and the safety value 7 lands at
  // 0x8ecf07, which holds 2 by default.
  EXPECT_EQ(At(0x8ecef9), 0x2A);
  EXPECT_EQ(At(0x8ecf07), 7);
  EXPECT_EQ(BytesAt(0x5d1e09, 5), (Bytes{0xE9, 0x7A, 0x98, 0x31, 0x00}));
  EXPECT_EQ(BytesAt(0x60deba, 6), (Bytes{0x8D, 0x9B, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(At(0x60e3bd), 0x00);
  EXPECT_EQ(At(0x617787), 0x9D);
  EXPECT_EQ(At(0x8eba58 + 0x12), 0x00);
  EXPECT_EQ(At(0x8eba58 + 0x1e), 0x00);
}

// A bad value anywhere ends the writer with nothing of it in the game.
TEST_F(PoliticFixture, TheFirstBadValueShowsItsMessageAndWritesNothing) {
  // Each case sets one bad value on a fresh window and names the message it must show. The ranges
  // are checked at both ends, e.g. the city limit rejects both 0 and 43 with the same message.
  const BadValue cases[] = {
      {"develop speed 501", [](TMainForm& f) { f.CkBxDevelopSpeed.SetChecked(true); f.EdDevelopSpeed.SetText("501"); },
       "请正确填写内政实施建设速度倍率【0～500】!"},
      {"training x", [](TMainForm& f) { f.CkBxTraining.SetChecked(true); f.EdTraining.SetText("x"); },
       "请正确填写训练效果倍率【0～500】!"},
      {"recovery of 3 cities 256", [](TMainForm& f) { f.CkBxAdminRecover.SetChecked(true); f.VLEAdminRecoverCity.SetCell(1, 3, "256"); },
       "请正确填写3城的行动力恢复系数【0～255】!"},
      {"development cost abc", [](TMainForm& f) { f.CkBxAdminCost.SetChecked(true); f.VLEAdminCost.SetCell(1, 1, "abc"); },
       "请正确填写开发命令的行动力消耗【0～255】!"},
      {"city limit 0", [](TMainForm& f) { f.CkBxAdminCityLimit.SetChecked(true); f.EdAdminCityLimit.SetText("0"); },
       "请正确填写直辖城市上限【1～42】"},
      {"city limit 43", [](TMainForm& f) { f.CkBxAdminCityLimit.SetChecked(true); f.EdAdminCityLimit.SetText("43"); },
       "请正确填写直辖城市上限【1～42】"},
      {"stratagem bonus 21", [](TMainForm& f) { f.CkBx6BStratagem.SetChecked(true); f.Ed6BStratagem.SetText("21"); },
       "请正确填写六府增加计略成功系数【0～20】!"},
      {"diplomacy saving 51", [](TMainForm& f) { f.CkBx6BDiplomacy.SetChecked(true); f.Ed6BDiplomacy.SetText("51"); },
       "请正确填写六府减少外交费用比例【0～50】!"},
  };
  // Each window on a new game gets the switch table operand preset, as the fixture does for its
  // own game.
  ExpectBadValuesStopTheWriter(cases, WritePoliticRules, WindowsOnGame(44),
                               [](GameWindow& w) { w.game->PresetU32(0x5bb570, kGameSwitchTable); });
}

TEST_F(PoliticFixture, TheKeyOfAValueListRowAsTheListHoldsItJoinsItsMessage) {
  // Row 9's key is replaced, and the message is built from that key text: 出征 followed by 命令的行动力消耗.
  form.CkBxAdminCost.SetChecked(true);
  form.VLEAdminCost.SetCell(0, 9, "出征");
  form.VLEAdminCost.SetCell(1, 9, "-1");
  WritePoliticRules(form);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请正确填写出征命令的行动力消耗【0～255】!"});
}

TEST_F(PoliticFixture, ListsWithoutASelectionWriteTheirOffForm) {
  // Every box is on, but seven lists have no selection; each of those options writes its off
  // value, the same byte as with every box off.
  SwitchEverythingOn(form);
  for (TComboBox* c : {&form.CbBxWorkshopLimit, &form.CbBxTongQueLimit, &form.CbBxProduceAttr,
                       &form.CbBxAdminRecoverLeaderAttr, &form.CbBx6BCmdTS, &form.CbBx6BLoyalty,
                       &form.CbBx6BDiplomacy})
    c->SetItemIndex(-1);
  WritePoliticRules(form);
  ASSERT_EQ(Outcome().state, WriterOutcome::State::Committed);
  EXPECT_EQ(At(0x5bb6e2), 4);
  EXPECT_EQ(At(0x5bb6dc), 0);
  EXPECT_EQ(At(0x5c6d07), 2 * 16 + 0x65);
  EXPECT_EQ(At(0x5986fc + 0x05), 4);
  // 0x5d1f4f is the first halving site, which takes the TS box's office.
  EXPECT_EQ(At(0x5d1f4f), 42);
  EXPECT_EQ(At(0x58e749), 41);
  EXPECT_EQ(At(0x5c2fbe), 43);
  EXPECT_EQ(At(0x8ec210), 43);
  // The other values of those options are read and written as usual.
  EXPECT_EQ(At(0x8ebe48 + 0x0d), 2);
  EXPECT_EQ(At(0x8ec21e), 100);  // 10000 / 50 - 100
}

TEST_F(PoliticFixture, DiplomacyZeroForAllDiplomacyGivesNoBonus) {
  form.CkBx6BDiplomacy.SetChecked(true);
  form.CkBx6BDiplomacyToAll.SetChecked(true);
  form.Ed6BDiplomacy.SetText("0");
  WritePoliticRules(form);
  // 10000 / (100 - 0) - 100 = 0, so no bonus is written.
  EXPECT_EQ(At(0x8ec21e), 0);
}

TEST_F(PoliticFixture, TheOfficeNoneGivesKind63) {
  form.CkBx6BCmdXL.SetChecked(true);
  form.CbBx6BCmdXL.SetItemIndex(6);
  WritePoliticRules(form);
  // Index 6 in the XL box, whose choice goes to the last halving site, gives 63.
  EXPECT_EQ(At(0x5c409f), 63);
}

// The copy of the game's covered bytes: a call is moved to reach its
// target from the block; a second Apply finds the same bytes kept.
TEST_F(PoliticFixture, ABlockDoesTheCoveredCallFromItsCopy) {
  // The call's target is its end plus the offset: 0x5c64a7 + 5 + 0x10 = 0x5c64bc.
  game->Preset(0x5c64a7, {0xE8, 0x10, 0x00, 0x00, 0x00});  // call 0x5c64bc
  WritePoliticRules(form);
  // The block's covered label holds its copy of the game's five bytes.
  const std::uint32_t copy = blocks::production_amount.at("covered");
  const auto bytes = BytesAt(copy, 5);
  ASSERT_EQ(bytes[0], 0xE8);
  std::uint32_t rel = 0;
  // Builds the little-endian 32-bit offset; the copy's call ends at copy + 5, so the same target
  // needs an offset different from the game's 0x10.
  for (int i = 0; i < 4; ++i) rel |= std::uint32_t{bytes[1 + i]} << (8 * i);
  EXPECT_EQ(copy + 5 + rel, 0x5c64bcu);
  // A second run over the same game must leave the copy byte for byte as the first run wrote it.
  WritePoliticRules(form);
  EXPECT_EQ(BytesAt(copy, 5), bytes);
}

// Writes into other writers' code: skipped and logged while that code is
// not in the game.
TEST_F(PoliticFixture, WritesIntoAbsentHostsAreSkippedAndLogged) {
  // Only two boxes are on. The addresses below lie in other writers' code, which is absent here
  // because no other writer ran on this game.
  form.CkBxBigMarketMul.SetChecked(true);
  form.CkBxAllEcoMul.SetChecked(true);
  WritePoliticRules(form);
  // Skipping those writes does not fail the writer; it still commits.
  ASSERT_EQ(Outcome().state, WriterOutcome::State::Committed);
  for (std::uint32_t a : {0x49e64au, 0x49e659u, 0x49e8eau, 0x8e8c52u, 0x911bbau, 0x911bc7u, 0x8ec1e1u, 0x8ed0b0u,
                          0x8ed0e9u, 0x910abau})
    EXPECT_FALSE(WrittenAt(a)) << std::hex << a;
  // True when some note of the outcome contains the address, written as 0x followed by eight
  // uppercase hex digits.
  auto noted = [&](const std::string& where) {
    return std::any_of(Outcome().notes.begin(), Outcome().notes.end(),
                       [&](const std::string& n) { return n.find(where) != std::string::npos; });
  };
  EXPECT_TRUE(noted("0x0049E64A"));
  EXPECT_TRUE(noted("0x0049E659"));
  EXPECT_TRUE(noted("0x0049E8EA"));
  EXPECT_TRUE(noted("0x008E8C52"));
  EXPECT_TRUE(noted("0x00911BBA"));
  EXPECT_TRUE(noted("0x008EC1E1"));
  EXPECT_TRUE(noted("0x00910ABA"));
}

TEST_F(PoliticFixture, TheDirectControlLimitGoesIntoTheInstalledCommonRoutine) {
  // Installs the common routine first; 0x8e8c52 is 0x22 past 0x8e8c30, the routine the cost
  // emulator test stubs for the city limit.
  WriteCommonFunctions(form);
  form.CkBxAdminCityLimit.SetChecked(true);
  form.EdAdminCityLimit.SetText("1");
  WritePoliticRules(form);
  EXPECT_EQ(At(0x8e8c52), 1);
}

// With the army and diplomacy writers' blocks in the game the office bytes
// go into them.
TEST_F(PoliticFixture, OfficeBytesGoIntoTheArmyAndDiplomacyBlocks) {
  // Runs only where the patch tables hold blocks covering these three addresses.
  if (!patch::BlockHolding(0x911bba, 1) || !patch::BlockHolding(0x8ec1e1, 1) ||
      !patch::BlockHolding(0x8ed0b0, 1))
    GTEST_SKIP() << "the army and diplomacy blocks are not built here";
  TempDir dir;
  AddShippedLayouts(dir.path());
  form.AppDir = dir.str();
  WriteArmyRules(form);
  WriteDiplomacyRules(form);
  form.CkBx6BCommand.SetChecked(true);
  form.CbBx6BCommand.SetItemIndex(3);
  form.Ed6BCommand.SetText("25");
  form.CkBx6BDiplomacy.SetChecked(true);
  form.Ed6BDiplomacy.SetText("30");
  form.CkBx6BFriendship.SetChecked(true);
  form.CbBx6BFriendship.SetItemIndex(0);
  WritePoliticRules(form);
  // Office index 3 gives 43, and the command value 25 goes to 0x911bc7. A diplomacy value of 30 is
  // stored as 100 - 30 = 70, and friendship index 0 gives 40 at both its sites.
  EXPECT_EQ(At(0x911bba), 43);
  EXPECT_EQ(At(0x911bc7), 25);
  EXPECT_EQ(At(0x8ec1e1), 70);
  EXPECT_EQ(At(0x8ed0b0), 40);
  EXPECT_EQ(At(0x8ed0e9), 40);
}

// For every given branch of the politics patches, checks its opcode and the target its offset
// reaches.
TEST(PoliticSites, TheGivenHooksReachTheBlocksEntries) {
  const patch::SiteTable& t = PoliticRulesSites();
  for (const patch::Patch& p : t.patches)
    for (const patch::GivenBranch& b : p.branches) {
      const std::uint8_t op = p.bytes[b.offset];
      ASSERT_TRUE(op == 0xE8 || op == 0xE9 || op == 0xEB) << std::hex << p.address;
      std::int32_t rel = 0;
      std::uint32_t next = 0;
      // A short jump: a signed 8-bit offset counted from the end of its 2-byte instruction.
      if (op == 0xEB) {
        rel = static_cast<std::int8_t>(p.bytes[b.offset + 1]);
        next = p.address + b.offset + 2;
      } else {
        // A call or jump: a 32-bit little-endian offset counted from the end of its 5-byte
        // instruction.
        for (int i = 0; i < 4; ++i) rel |= std::int32_t{p.bytes[b.offset + 1 + i]} << (8 * i);
        next = p.address + b.offset + 5;
      }
      // Unsigned addition wraps, so a negative offset reaches a lower address.
      EXPECT_EQ(next + static_cast<std::uint32_t>(rel), b.target) << std::hex << p.address;
    }
  EXPECT_EQ(politic::kSearchListCap, 255u);
}

using PoliticRulesInStandIn = StandInTest<>;

// Apply's politics step through the native backend into the stand-in game,
// which holds the building switch's table: its five cases go into our
// table, and a second Apply finds them there.
TEST_F(PoliticRulesInStandIn, ApplyWritesTheStepIntoTheGameTwice) {
  // Finds the politics step among Apply's steps by its name.
  const auto steps = ApplySteps();
  const auto step = std::find_if(steps.begin(), steps.end(), [](const ApplyStep& s) {
    return std::string(s.name) == "WritePoliticRules";
  });
  ASSERT_NE(step, steps.end());
  form.CkBxDevelopSpeed.SetChecked(true);
  form.EdDevelopSpeed.SetText("150");
  for (int apply = 0; apply < 2; ++apply) {
    ui.messages.clear();
    // Runs that one step alone, twice over the same game.
    RunApply(form, {&*step, 1});
    // Alone, the step skips its writes into other steps' code.
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"应用修改未完成：内政未完整写入游戏。"}));
    EXPECT_EQ(game.WordAt(0x5bb570), 0x8ebbf8u);
    // The game's five case targets, 0x10 apart from 0x5bb580, are found in the table at 0x8ebbf8
    // after each run.
    for (std::uint32_t k = 0; k < 5; ++k) EXPECT_EQ(game.WordAt(0x8ebbf8 + 4 * k), 0x5bb580u + 0x10 * k);
    EXPECT_EQ(game.WordAt(0x8ebec1), 150u);
    EXPECT_EQ(game.WordAt(0x5bb263), 0x330C50E9u);  // jmp 0x8ebeb8
  }
}

}  // namespace
}  // namespace kelm::test
