// WriteGeneralRules: golden byte maps with every option off and every option
// on, the first bad value of each option, edge values, the appointment
// table, the originals of the appointment sites and the level names.
#include "rules/general/general_rules.h"

#include <gtest/gtest.h>


#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/edition.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "patch/blocks.h"
#include "rules/general/general_fixture.h"
#include "rules/support/writer_cases.h"
#include "rules/support/stand_in_test.h"

namespace kelm::test {
namespace {

const std::vector<std::uint32_t> kShortWidths = {0x8a6d84, 0x8ab05c, 0x8ad2cc};
const std::vector<std::uint32_t> kMiddleWidths = {
    0x8ab76c, 0x8ab81c, 0x8ab82c, 0x8ab84c, 0x8ab85c, 0x8abc0c, 0x8a6db4, 0x8a6f54, 0x8ab08c, 0x8ab12c,
    0x8a91a4, 0x8a91c4, 0x8a91d4, 0x8a7c84, 0x8a7ca4, 0x8ad2fc, 0x4cc6db, 0x8aaf64, 0x8a7c0c, 0x4cb4cc};
const std::vector<std::uint32_t> kLongWidths = {0x8ab88c, 0x8a6dc4, 0x8ab10c, 0x8a7c64, 0x8ad18c, 0x8ad2dc};
const std::vector<std::uint32_t> kMaxBytes = {0x48a172, 0x48a2b1, 0x48a43f, 0x48a7f2, 0x48a7f6};
const std::vector<std::uint32_t> kMaxPairs = {0x48a2ab, 0x48a439};
const std::vector<std::uint32_t> kExpLimit = {0x48a83a, 0x48a83f, 0x4a7155, 0x4a715c,
                                              0x4c8ac2, 0x5d92ac, 0x5d92b3};
const std::vector<std::uint32_t> kLevelSites = {0x4a6e0d, 0x4a6e5f, 0x4a6e63, 0x4a6e80};
const std::vector<std::uint32_t> kContribLimit = {0x4a6d8a, 0x4a6d8f, 0x48a7b7, 0x48a7bc};
const std::vector<std::uint32_t> kPerRank = {0x48b10d, 0x4cb6f9, 0x5b3bbd, 0x5b3c05};
const std::vector<std::uint32_t> kPeriod = {0x5d9a27, 0x5da840, 0x5db067};
const std::vector<std::uint32_t> kCost = {0x49f9e0, 0x4afffa, 0x4b00ea, 0x590935};
// GBK of the default level names, two bytes each.
const std::vector<std::vector<std::uint8_t>> kDefaultNamesGbk = {
    {0xA3, 0xC3}, {0xA3, 0xC2}, {0xA3, 0xC1}, {0xA3, 0xD3}, {'S', '1'}, {'S', '2'},
    {'S', '3'},   {'S', '4'},   {'S', '5'},   {'S', '6'},   {'S', '7'}, {'S', '8'},
    {'S', '9'},   {0xBC, 0xAB}, {0xC9, 0xF1}, {0xCA, 0xA5}};

// Every byte the writer leaves in the game with all options off, from the
// tables of the rules (the code blocks' bytes from the block registry).
ByteMap AllOffMap() {
  ByteMap m;
  PutBlock(m, blocks::general_name_ext);
  Put(m, 0x48e651, {0x8B, 0x46, 0x08, 0x5E, 0xC3});
  Put(m, 0x48e6a1, {0x8B, 0x46, 0x08, 0x5E, 0xC3});
  Put(m, kUiRecords + 6 * 24, {0xCC});  // the Disable layout's one record
  for (auto a : kShortWidths) Put(m, a, {6});
  for (auto a : kMiddleWidths) Put(m, a, {8});
  for (auto a : kLongWidths) Put(m, a, {10});
  Put(m, 0x63c44c, {0x80, 0x83, 0x8E, 0x00});
  for (auto a : kMaxBytes) Put(m, a, {0x64});
  for (auto a : kMaxPairs) Put(m, a, {0x64, 0x7C});
  Put(m, 0x8e8380, {0x0A, 0xD7, 0x23, 0x3C});
  for (auto a : kExpLimit) PutInt(m, a, 2, 3000);
  PutInt(m, 0x49dcb0, 2, 2000);

  Put(m, 0x48ed20, {0x83, 0xF8, 0x0F, 0x77, 0x18, 0x8B, 0xC8, 0x6B, 0xC9, 0x03, 0x8D, 0x81, 0x50, 0x83, 0x8E, 0x00});
  for (auto a : {0x64297cu, 0x642b51u}) Put(m, a, {0x8B, 0xD8, 0x6B, 0xDB, 0x03, 0x90});
  for (auto a : {0x642991u, 0x642b63u}) Put(m, a, {0x8D, 0x93, 0x50, 0x83, 0x8E, 0x00});
  for (auto a : {0x6429f2u, 0x642bc0u})
    Put(m, a, {0xEB, 0x0A, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90});
  for (int k = 0; k < 16; ++k) {
    Put(m, 0x8e8350 + 3 * k, kDefaultNamesGbk[k]);
    Put(m, 0x8e8350 + 3 * k + 2, {0});
  }
  Put(m, 0x5fec9b, {0x0F});
  Put(m, 0x5fef8f, {0x0F});
  Put(m, 0x49fcc0, {0x04, 0x8F, 0x44, 0x00});
  for (auto a : kLevelSites) Put(m, a, {3});
  Put(m, 0x4a6e40, {0xFC, 0x81, 0x7E, 0x00});
  for (int k = 0; k < 16; ++k)
    PutInt(m, 0x8e822c + 4 * k, 4, k == 0 ? 150 : k == 1 ? 200 : k < 15 ? 250 : 0xFFFFFFFF);

  PutBlock(m, blocks::merit_rate);
  Put(m, 0x4a6d62, {0xE9, 0x71, 0x51, 0x44, 0x00});
  PutInt(m, 0x8ebedd, 4, 100);
  for (auto a : kContribLimit) PutInt(m, a, 2, 60000);
  for (auto a : kPerRank) PutInt(m, a, 4, 4000);
  Put(m, 0x5fb07e, {0x0F, 0xB6, 0xDB, 0x0F, 0xB6, 0xE8, 0x8B, 0xCE, 0x01, 0xDD, 0x90});
  Put(m, 0x5fb097, {0x0F, 0xB6, 0xDB, 0x0F, 0xB6, 0xC8, 0x01, 0xD9, 0x90});
  const std::uint32_t nobility[] = {24, 20, 18, 14, 12, 8, 6, 4, 2};
  for (int k = 0; k < 9; ++k) PutInt(m, 0x84a948 + 4 * k, 4, nobility[k]);

  for (std::uint32_t k = 0; k < 5; ++k) {
    PutInt(m, 0x8a5ee4 + k * 24, 4, 70);
    PutInt(m, 0x8a5ee4 + k * 24 + 8, 4, 80);
    PutInt(m, 0x8a5ee4 + k * 24 + 16, 4, 95);
  }
  for (std::uint32_t k = 0; k < 6; ++k) {
    PutInt(m, 0x8a5f5c + k * 16, 4, 1);
    PutInt(m, 0x8a5f64 + k * 16, 4, 2);
  }
  Put(m, 0x49dcfb, {0x94});
  for (auto a : kPeriod) Put(m, a, {3});
  Put(m, 0x58e712, {0x43, 0xE8, 0xB8});
  Put(m, 0x58e726, {0x00});
  PutBlock(m, blocks::loyalty_plain_form);
  Put(m, 0x58e75c + 0x1a, {5});
  Put(m, 0x58e75c + 0x3d, {5});
  for (auto a : kCost) Put(m, a, {50});
  Put(m, 0x59093e, {0x7E});
  Put(m, 0x582ca8, {0xE8, 0x53, 0x5E, 0x36, 0x00});
  Put(m, 0x582ddf, {0xE8, 0x1C, 0x5D, 0x36, 0x00});
  Put(m, 0x582dc2, {0xF8});
  Put(m, 0x582de5, {0xD8});
  Put(m, 0x582de6, {0x53});
  Put(m, 0x582e72, {0x53});
  Put(m, 0x582c9d, {0x7E, 0x03});
  Put(m, 0x582dd4, {0x7E, 0x03});
  PutBlock(m, blocks::escape_chance);
  PutInt(m, 0x582d14, 4, 60);
  Put(m, 0x582cd3, {0x73});
  Put(m, 0x582d07, {0x05});
  for (std::uint32_t k = 0; k < 6; ++k) Put(m, 0x84a9b1 + k * 16, {1, 0, 0, 0, 1, 1, 1, 1, 1, 1});
  for (std::uint32_t k = 0; k < 16; ++k) {
    Put(m, 0x84aa11 + k * 48, {4, 0, 0, 0, 4, 4, 4, 4, 4, 4});
    Put(m, 0x84aa21 + k * 48, {3, 0, 0, 0, 3, 3, 3, 3, 3, 3});
    Put(m, 0x84aa31 + k * 48, {1, 0, 0, 0, 1, 1, 1, 1, 1, 1});
  }
  Put(m, 0x5092f7, {80});
  Put(m, 0x509220, {2});
  Put(m, 0x50920b, {5});
  Put(m, 0x4d3946, {0x0F});
  Put(m, 0x4d396a, {0xF1});
  Put(m, 0x58b9a5, {0x0A});
  Put(m, 0x58b9c9, {0xFB});
  Put(m, 0x52316a, {0xD8});
  Put(m, 0x523995, {0xD8});
  return m;
}

using GeneralRules = GeneralFixture;

TEST_F(GeneralRules, AllOffWritesTheOffFormsAndTheFixedPatches) {
  WriteGeneralRules(form);
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
  EXPECT_TRUE(ui.messages.empty());
  for (const auto& w : game->Writes()) EXPECT_EQ(w.step, "WriteGeneralRules");
}

// Every option switched on, each value different from its off value.
void SwitchEverythingOn(TMainForm& f) {
  for (TCheckBox* box :
       {&f.CkBxExpandGeneralName, &f.CkBxABMaximum, &f.CkBxABExpLimit, &f.CkBxABTrainExpLimit,
        &f.CkBxLvLimit, &f.CkBxContribGain, &f.CkBxContribLimit, &f.CkBxPerOfficialRank,
        &f.CkBxAIAppoint, &f.CkBxNobilityRank, &f.CkBxABTrainLimit, &f.CkBxLvTrainLimit,
        &f.CkBxLvTrainNoCond, &f.CkBxTrainPeriod, &f.CkBxLoyaltyDownLimit, &f.CkBxCharmToLoyalty,
        &f.CkBxCaptiveCost, &f.CkBxEscapeLocation, &f.CkBxEscapeRelation, &f.CkBxEscapeRatio,
        &f.CkBxDTDeath, &f.CkBxDTCapture, &f.CkBxDTMorale, &f.CkBxSZOption, &f.CkBxSZShowCard})
    box->SetChecked(true);
  f.EdABMaximum.SetText("180");
  f.EdABExpLimit.SetText("45");
  f.EdABTrainExpLimit.SetText("33");
  f.CbBxLvLimit.SetItemIndex(9);
  for (int row = 1; row <= 15; ++row) f.VLELvExp.SetCell(1, row, std::to_string(100 + row));
  f.EdContribGain.SetText("230");
  f.EdContribLimit.SetText("45678");
  f.EdPerOfficialRank.SetText("5432");
  f.CbBxAppointGao.SetItemIndex(13);  // 智+魅
  f.CbBxAppointWen.SetItemIndex(7);   // 统+政
  f.CbBxAppointWu.SetItemIndex(11);   // 武+魅
  const char* cities[] = {"41", "35", "30", "25", "21", "17", "11", "7", "3"};
  for (int row = 1; row <= 9; ++row) f.VLENobilityRank.SetCell(1, row, cities[row - 1]);
  f.EdABTrainLimitL.SetText("61");
  f.EdABTrainLimitM.SetText("172");
  f.EdABTrainLimitH.SetText("243");
  f.CbBxLvTrainLimitB.SetItemIndex(4);
  f.CbBxLvTrainLimitA.SetItemIndex(11);
  f.EdTrainPeriod.SetText("7");
  f.EdLoyaltyDownLimit.SetText("9");
  f.EdCaptiveCost.SetText("77");
  f.CbBxEscapeLocation.SetItemIndex(2);
  f.EdEscapeRatio.SetText("1234");
  f.EdDTCapture.SetText("66");
  f.EdDTDeathMedium.SetText("13");
  f.EdDTDeathHigh.SetText("27");
  f.EdDTMoraleWin.SetText("21");
  f.EdDTMoraleLost.SetText("34");
  f.EdDTMoraleReq.SetText("55");
  f.EdDTMoraleRef.SetText("99");
}

ByteMap AllOnMap() {
  ByteMap m = AllOffMap();
  Put(m, 0x48e651, {0xE9, 0x82, 0xC0, 0x45, 0x00});
  Put(m, 0x48e6a1, {0xE9, 0x5A, 0xC0, 0x45, 0x00});
  m.erase(kUiRecords + 6 * 24);
  Put(m, kUiRecords + 5 * 24, {0xAA, 0xBB});
  for (auto a : kShortWidths) Put(m, a, {8});
  for (auto a : kMiddleWidths) Put(m, a, {12});
  for (auto a : kLongWidths) Put(m, a, {16});
  for (auto a : kMaxBytes) Put(m, a, {180});
  for (auto a : kMaxPairs) Put(m, a, {180, 0x72});
  PutF32(m, 0x8e8380, 1.0f / 180.0f);
  for (auto a : kExpLimit) PutInt(m, a, 2, 4500);
  PutInt(m, 0x49dcb0, 2, 3300);
  for (auto a : kLevelSites) Put(m, a, {9});
  Put(m, 0x4a6e40, {0x2C, 0x82, 0x8E, 0x00});
  for (int k = 0; k < 15; ++k) PutInt(m, 0x8e822c + 4 * k, 4, 101 + k);
  PutInt(m, 0x8ebedd, 4, 230);
  for (auto a : kContribLimit) PutInt(m, a, 2, 45678);
  for (auto a : kPerRank) PutInt(m, a, 4, 5432);
  // 智+魅 (2, 4), 统+政 (0, 3), 武+魅 (1, 4), from the appointment table.
  Put(m, 0x5fb03a, {0x52, 0xE0});
  Put(m, 0x5fb044, {0x68, 0xE0});
  Put(m, 0x5fafaa, {0xC2, 0xE0});
  Put(m, 0x5fafb3, {0xE9, 0xE0});
  Put(m, 0x5fb08a, {0xE2, 0xDF});
  Put(m, 0x5fb093, {0x09, 0xE0});
  Put(m, 0x5fafe8, {0x94, 0xE0});
  Put(m, 0x5faff1, {0xBB, 0xE0});
  Put(m, 0x5fb01c, {0x60, 0xE0});
  Put(m, 0x5fb026, {0x86, 0xE0});
  Put(m, 0x5fb071, {0x0B, 0xE0});
  Put(m, 0x5fb07a, {0x32, 0xE0});
  const std::uint32_t cities[] = {41, 35, 30, 25, 21, 17, 11, 7, 3};
  for (int k = 0; k < 9; ++k) PutInt(m, 0x84a948 + 4 * k, 4, cities[k]);
  for (std::uint32_t k = 0; k < 5; ++k) {
    PutInt(m, 0x8a5ee4 + k * 24, 4, 61);
    PutInt(m, 0x8a5ee4 + k * 24 + 8, 4, 172);
    PutInt(m, 0x8a5ee4 + k * 24 + 16, 4, 243);
  }
  for (std::uint32_t k = 0; k < 6; ++k) {
    PutInt(m, 0x8a5f5c + k * 16, 4, 4);
    PutInt(m, 0x8a5f64 + k * 16, 4, 11);
  }
  Put(m, 0x49dcfb, {0x9D});
  for (auto a : kPeriod) Put(m, a, {7});
  PutBlock(m, blocks::loyalty_charm_form);
  Put(m, 0x58e75c + 0x3c, {9});
  for (auto a : kCost) Put(m, a, {77});
  Put(m, 0x582c9d, {0x7F, 0x03});
  Put(m, 0x582dd4, {0x7F, 0x03});
  PutInt(m, 0x582d14, 4, 1234);
  Put(m, 0x582cd3, {0x00});
  Put(m, 0x582d07, {0x00});
  Put(m, 0x5092f7, {66});
  Put(m, 0x509220, {13});
  Put(m, 0x50920b, {27});
  Put(m, 0x4d3946, {21});
  Put(m, 0x4d396a, {static_cast<std::uint8_t>(-34)});
  Put(m, 0x58b9a5, {55});
  Put(m, 0x58b9c9, {static_cast<std::uint8_t>(-99)});
  Put(m, 0x52316a, {0x9C});
  Put(m, 0x523995, {0x9C});
  return m;
}

TEST_F(GeneralRules, AllOnWritesEveryValueAtItsSites) {
  SwitchEverythingOn(form);
  WriteGeneralRules(form);
  ByteMap expected = AllOnMap();
  PutRunRecord(expected, {patch::KeptSites::Appointments});
  EXPECT_EQ(Diff(expected, Written()), "");
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

TEST_F(GeneralRules, TheTabsDefaultsAreTheOffValues) {
  // Switched on with the values the window starts with, the options write
  // what they write switched off, but for the forms that differ by the switch.
  for (TCheckBox* box :
       {&form.CkBxABMaximum, &form.CkBxABExpLimit, &form.CkBxABTrainExpLimit, &form.CkBxLvLimit,
        &form.CkBxContribGain, &form.CkBxContribLimit, &form.CkBxPerOfficialRank,
        &form.CkBxNobilityRank, &form.CkBxABTrainLimit, &form.CkBxLvTrainLimit, &form.CkBxTrainPeriod,
        &form.CkBxLoyaltyDownLimit, &form.CkBxCaptiveCost, &form.CkBxEscapeLocation,
        &form.CkBxEscapeRatio, &form.CkBxDTDeath, &form.CkBxDTCapture, &form.CkBxDTMorale})
    box->SetChecked(true);
  WriteGeneralRules(form);
  ByteMap expected = AllOffMap();
  for (auto a : kMaxPairs) Put(expected, a, {0x64, 0x72});
  Put(expected, 0x4a6e40, {0x2C, 0x82, 0x8E, 0x00});
  EXPECT_EQ(Diff(expected, Written()), "");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GeneralRules, TheDebateOptionTravelsWithConfigurationsOnly) {
  SwitchEverythingOn(form);
  WriteGeneralRules(form);  // the first, which marks the game's record too
  game->ClearWrites();
  form.CkBxSZOption.SetChecked(false);
  WriteGeneralRules(form);
  const ByteMap without = Written();
  game->ClearWrites();
  form.CkBxSZOption.SetChecked(true);
  WriteGeneralRules(form);
  EXPECT_EQ(Diff(without, Written()), "");
}

TEST_F(GeneralRules, TheFirstBadValueShowsItsMessageAndLeavesTheGameAsItWas) {
  const BadValue cases[] = {
      {"ability maximum 0", [](TMainForm& f) { f.CkBxABMaximum.SetChecked(true); f.EdABMaximum.SetText("0"); },
       "请正确填写能力上限【1～250】!"},
      {"ability maximum 251", [](TMainForm& f) { f.CkBxABMaximum.SetChecked(true); f.EdABMaximum.SetText("251"); },
       "请正确填写能力上限【1～250】!"},
      {"ability maximum empty", [](TMainForm& f) { f.CkBxABMaximum.SetChecked(true); f.EdABMaximum.SetText(""); },
       "请正确填写能力上限【1～250】!"},
      {"growth limit 101", [](TMainForm& f) { f.CkBxABExpLimit.SetChecked(true); f.EdABExpLimit.SetText("101"); },
       "请正确填写经验上限【0～100】!"},
      {"growth limit -1", [](TMainForm& f) { f.CkBxABExpLimit.SetChecked(true); f.EdABExpLimit.SetText("-1"); },
       "请正确填写经验上限【0～100】!"},
      {"training limit 101", [](TMainForm& f) { f.CkBxABTrainExpLimit.SetChecked(true); f.EdABTrainExpLimit.SetText("101"); },
       "请正确填写培养经验上限【0～100】!"},
      {"aptitude row 3 is 0", [](TMainForm& f) { f.CkBxLvLimit.SetChecked(true); f.VLELvExp.SetCell(1, 3, "0"); },
       "请正确填写适性经验【1～250】!"},
      {"aptitude row 15 is 251", [](TMainForm& f) { f.CkBxLvLimit.SetChecked(true); f.VLELvExp.SetCell(1, 15, "251"); },
       "请正确填写适性经验【1～250】!"},
      {"merit rate 501", [](TMainForm& f) { f.CkBxContribGain.SetChecked(true); f.EdContribGain.SetText("501"); },
       "请正确填写功绩获取速度倍率【0～500】!"},
      {"merit limit 60001", [](TMainForm& f) { f.CkBxContribLimit.SetChecked(true); f.EdContribLimit.SetText("60001"); },
       "请正确填写武将功绩上限【0～60000】!"},
      {"merit per rank 6001", [](TMainForm& f) { f.CkBxPerOfficialRank.SetChecked(true); f.EdPerOfficialRank.SetText("6001"); },
       "请正确填写每级官阶所需要的功绩【0～6000】!"},
      {"nobility row 1 is 0", [](TMainForm& f) { f.CkBxNobilityRank.SetChecked(true); f.VLENobilityRank.SetCell(1, 1, "0"); },
       "请正确填写爵位需要城市【1～42】!"},
      {"nobility row 9 is 43", [](TMainForm& f) { f.CkBxNobilityRank.SetChecked(true); f.VLENobilityRank.SetCell(1, 9, "43"); },
       "请正确填写爵位需要城市【1～42】!"},
      {"training middle 251", [](TMainForm& f) { f.CkBxABTrainLimit.SetChecked(true); f.EdABTrainLimitM.SetText("251"); },
       "请正确填写能力培养（中）的相关能力上限【0～250】!"},
      {"training high x", [](TMainForm& f) { f.CkBxABTrainLimit.SetChecked(true); f.EdABTrainLimitH.SetText("x"); },
       "请正确填写能力培养（高）的相关能力上限【0～250】!"},
      {"training period 0", [](TMainForm& f) { f.CkBxTrainPeriod.SetChecked(true); f.EdTrainPeriod.SetText("0"); },
       "请正确填写培养周期【1～10】!"},
      {"training period 11", [](TMainForm& f) { f.CkBxTrainPeriod.SetChecked(true); f.EdTrainPeriod.SetText("11"); },
       "请正确填写培养周期【1～10】!"},
      {"loyalty limit 101", [](TMainForm& f) { f.CkBxLoyaltyDownLimit.SetChecked(true); f.EdLoyaltyDownLimit.SetText("101"); },
       "请正确填写忠诚下降基数上限【0～100】!"},
      {"captive cost 101", [](TMainForm& f) { f.CkBxCaptiveCost.SetChecked(true); f.EdCaptiveCost.SetText("101"); },
       "请正确填写俘虏耗费金钱【0～100】!"},
      {"escape ratio 10001", [](TMainForm& f) { f.CkBxEscapeRatio.SetChecked(true); f.EdEscapeRatio.SetText("10001"); },
       "请正确填写俘虏逃脱系数【0～10000】!"},
      {"duel capture 101", [](TMainForm& f) { f.CkBxDTCapture.SetChecked(true); f.EdDTCapture.SetText("101"); },
       "请正确填写单挑失败被捕概率【0～100】!"},
      {"duel death high 101", [](TMainForm& f) { f.CkBxDTDeath.SetChecked(true); f.EdDTDeathHigh.SetText("101"); },
       "请正确填写“高战死”下单挑失败死亡概率【0～100】!"},
      {"duel death medium 101", [](TMainForm& f) { f.CkBxDTDeath.SetChecked(true); f.EdDTDeathMedium.SetText("101"); },
       "请正确填写“一般战死”下单挑失败死亡概率【0～100】!"},
      {"duel refusing 121", [](TMainForm& f) { f.CkBxDTMorale.SetChecked(true); f.EdDTMoraleRef.SetText("121"); },
       "请正确填写单挑拒绝减气【0～120】!"},
      {"duel lost 121", [](TMainForm& f) { f.CkBxDTMorale.SetChecked(true); f.EdDTMoraleLost.SetText("121"); },
       "请正确填写单挑失败减气【0～120】!"},
      {"duel refused 121", [](TMainForm& f) { f.CkBxDTMorale.SetChecked(true); f.EdDTMoraleReq.SetText("121"); },
       "请正确填写单挑被拒绝加气【0～120】!"},
      {"duel win 121", [](TMainForm& f) { f.CkBxDTMorale.SetChecked(true); f.EdDTMoraleWin.SetText("121"); },
       "请正确填写单挑胜利加气【0～120】!"},
  };
  ExpectBadValuesStopTheWriter(cases, WriteGeneralRules, WindowsOnGame(43, form.AppDir));
}

TEST_F(GeneralRules, AnAptitudeRowOfZeroWritesNothingOfTheWriter) {
  // A bad value halfway: the level cap and the hooks before it stay out too.
  form.CkBxLvLimit.SetChecked(true);
  form.VLELvExp.SetCell(1, 3, "0");
  WriteGeneralRules(form);
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_EQ(game->Peek(0x4a6e0d, 1), platform::Bytes{0});
}

TEST_F(GeneralRules, EdgeValuesOfTheBoundedOptions) {
  const EdgeValue cases[] = {
      {"maximum 250, byte", [](TMainForm& f) { SwitchOn(f.CkBxABMaximum, f.EdABMaximum, "250"); }, 0x48a7f6, {0xFA}},
      {"maximum 250, unsigned pair", [](TMainForm& f) { SwitchOn(f.CkBxABMaximum, f.EdABMaximum, "250"); }, 0x48a439, {0xFA, 0x72}},
      {"maximum 250, scale", [](TMainForm& f) { SwitchOn(f.CkBxABMaximum, f.EdABMaximum, "250"); }, 0x8e8380, F32Bytes(0.004f)},
      {"maximum 1, scale", [](TMainForm& f) { SwitchOn(f.CkBxABMaximum, f.EdABMaximum, "1"); }, 0x8e8380, {0x00, 0x00, 0x80, 0x3F}},
      {"maximum 1, pair", [](TMainForm& f) { SwitchOn(f.CkBxABMaximum, f.EdABMaximum, "1"); }, 0x48a2ab, {0x01, 0x72}},
      {"growth 0", [](TMainForm& f) { SwitchOn(f.CkBxABExpLimit, f.EdABExpLimit, "0"); }, 0x5d92b3, {0x00, 0x00}},
      {"growth 100", [](TMainForm& f) { SwitchOn(f.CkBxABExpLimit, f.EdABExpLimit, "100"); }, 0x48a83a, {0x10, 0x27}},
      {"training 100", [](TMainForm& f) { SwitchOn(f.CkBxABTrainExpLimit, f.EdABTrainExpLimit, "100"); }, 0x49dcb0, {0x10, 0x27}},
      {"merit rate 0", [](TMainForm& f) { SwitchOn(f.CkBxContribGain, f.EdContribGain, "0"); }, 0x8ebedd, {0, 0, 0, 0}},
      {"merit rate 500", [](TMainForm& f) { SwitchOn(f.CkBxContribGain, f.EdContribGain, "500"); }, 0x8ebedd, {0xF4, 0x01, 0, 0}},
      {"merit limit 0", [](TMainForm& f) { SwitchOn(f.CkBxContribLimit, f.EdContribLimit, "0"); }, 0x48a7bc, {0, 0}},
      {"per rank 0", [](TMainForm& f) { SwitchOn(f.CkBxPerOfficialRank, f.EdPerOfficialRank, "0"); }, 0x5b3c05, {0, 0, 0, 0}},
      {"per rank 6000", [](TMainForm& f) { SwitchOn(f.CkBxPerOfficialRank, f.EdPerOfficialRank, "6000"); }, 0x48b10d, {0x70, 0x17, 0, 0}},
      {"aptitude rows 1 and 250", [](TMainForm& f) {
         f.CkBxLvLimit.SetChecked(true);
         f.VLELvExp.SetCell(1, 1, "1");
         f.VLELvExp.SetCell(1, 15, "250");
       }, 0x8e822c + 14 * 4, {250, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"nobility 42", [](TMainForm& f) {
         f.CkBxNobilityRank.SetChecked(true);
         f.VLENobilityRank.SetCell(1, 9, "42");
       }, 0x84a948 + 8 * 4, {42, 0, 0, 0}},
      {"training low 250, high 0", [](TMainForm& f) {
         SwitchOn(f.CkBxABTrainLimit, f.EdABTrainLimitL, "250");
         f.EdABTrainLimitH.SetText("0");
       }, 0x8a5ee4 + 4 * 24, {250, 0, 0, 0, 0, 0, 0, 0, 80, 0, 0, 0}},
      {"period 10", [](TMainForm& f) { SwitchOn(f.CkBxTrainPeriod, f.EdTrainPeriod, "10"); }, 0x5db067, {10}},
      {"loyalty 100, plain form", [](TMainForm& f) { SwitchOn(f.CkBxLoyaltyDownLimit, f.EdLoyaltyDownLimit, "100"); },
       0x58e75c + 0x3d, {101}},
      {"loyalty 100, plain form, first draw", [](TMainForm& f) { SwitchOn(f.CkBxLoyaltyDownLimit, f.EdLoyaltyDownLimit, "100"); },
       0x58e75c + 0x1a, {101}},
      {"loyalty 100, charm form", [](TMainForm& f) {
         SwitchOn(f.CkBxLoyaltyDownLimit, f.EdLoyaltyDownLimit, "100");
         f.CkBxCharmToLoyalty.SetChecked(true);
       }, 0x58e75c + 0x3c, {100}},
      {"charm form without the limit takes 4", [](TMainForm& f) { f.CkBxCharmToLoyalty.SetChecked(true); },
       0x58e75c + 0x3c, {4}},
      {"captive cost 0 skips the payment", [](TMainForm& f) { SwitchOn(f.CkBxCaptiveCost, f.EdCaptiveCost, "0"); },
       0x59093e, {0xEB}},
      {"captive cost 0 at its sites", [](TMainForm& f) { SwitchOn(f.CkBxCaptiveCost, f.EdCaptiveCost, "0"); }, 0x590935, {0}},
      {"captive cost 100", [](TMainForm& f) { SwitchOn(f.CkBxCaptiveCost, f.EdCaptiveCost, "100"); }, 0x59093e, {0x7E}},
      {"escape never", [](TMainForm& f) {
         f.CkBxEscapeLocation.SetChecked(true);
         f.CbBxEscapeLocation.SetItemIndex(0);
       }, 0x582dd4, {0xEB, 0x00}},
      {"escape everywhere", [](TMainForm& f) {
         f.CkBxEscapeLocation.SetChecked(true);
         f.CbBxEscapeLocation.SetItemIndex(3);
       }, 0x582c9d, {0xEB, 0x03}},
      {"escape ratio 10000 over the block", [](TMainForm& f) { SwitchOn(f.CkBxEscapeRatio, f.EdEscapeRatio, "10000"); },
       0x582d14, {0x10, 0x27, 0, 0}},
      {"capture 0", [](TMainForm& f) { SwitchOn(f.CkBxDTCapture, f.EdDTCapture, "0"); }, 0x5092f7, {0}},
      {"death high 100", [](TMainForm& f) { SwitchOn(f.CkBxDTDeath, f.EdDTDeathHigh, "100"); }, 0x50920b, {100}},
      {"lost 120 is -120", [](TMainForm& f) { SwitchOn(f.CkBxDTMorale, f.EdDTMoraleLost, "120"); }, 0x4d396a, {0x88}},
      {"lost 0", [](TMainForm& f) { SwitchOn(f.CkBxDTMorale, f.EdDTMoraleLost, "0"); }, 0x4d396a, {0x00}},
      {"refusing 120", [](TMainForm& f) { SwitchOn(f.CkBxDTMorale, f.EdDTMoraleRef, "120"); }, 0x58b9c9, {0x88}},
      {"win 120", [](TMainForm& f) { SwitchOn(f.CkBxDTMorale, f.EdDTMoraleWin, "120"); }, 0x4d3946, {120}},
  };
  ExpectEdgeValuesReachTheGame(cases, WriteGeneralRules, WindowsOnGame(44, form.AppDir));
}

TEST_F(GeneralRules, CombosWithoutASelectionWriteTheirOffValue) {
  form.CkBxLvLimit.SetChecked(true);
  form.CbBxLvLimit.SetItemIndex(-1);
  form.CkBxLvTrainLimit.SetChecked(true);
  form.CbBxLvTrainLimitB.SetItemIndex(-1);
  form.CbBxLvTrainLimitA.SetItemIndex(6);
  form.CkBxEscapeLocation.SetChecked(true);
  form.CbBxEscapeLocation.SetItemIndex(-1);
  WriteGeneralRules(form);
  EXPECT_TRUE(ui.messages.empty());
  for (auto a : kLevelSites) EXPECT_EQ(game->Peek(a, 1), platform::Bytes{3});
  for (std::uint32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(game->PeekU32(0x8a5f5c + k * 16), 1u);
    EXPECT_EQ(game->PeekU32(0x8a5f64 + k * 16), 6u);
  }
  EXPECT_EQ(game->Peek(0x582c9d, 2), (platform::Bytes{0x7E, 0x03}));
}

// The Part's appointment table: for each site, the value for ability 0..4.
struct AppointRow {
  std::uint32_t site;
  int combo;  // 0 最高, 1 文官, 2 武官
  bool second;
  std::uint8_t low[5];
  std::uint8_t high[5];
};
const AppointRow kAppointRows[] = {
    {0x5fb03a, 0, false, {0x32, 0x42, 0x52, 0x62, 0x72}, {0xE0, 0xE0, 0xE0, 0xE0, 0xE0}},
    {0x5fb044, 0, true, {0x28, 0x38, 0x48, 0x58, 0x68}, {0xE0, 0xE0, 0xE0, 0xE0, 0xE0}},
    {0x5fafaa, 1, false, {0xC2, 0xD2, 0xE2, 0xF2, 0x02}, {0xE0, 0xE0, 0xE0, 0xE0, 0xE1}},
    {0x5fafb3, 1, true, {0xB9, 0xC9, 0xD9, 0xE9, 0xF9}, {0xE0, 0xE0, 0xE0, 0xE0, 0xE0}},
    {0x5fb08a, 1, false, {0xE2, 0xF2, 0x02, 0x12, 0x22}, {0xDF, 0xDF, 0xE0, 0xE0, 0xE0}},
    {0x5fb093, 1, true, {0xD9, 0xE9, 0xF9, 0x09, 0x19}, {0xDF, 0xDF, 0xDF, 0xE0, 0xE0}},
    {0x5fafe8, 2, false, {0x84, 0x94, 0xA4, 0xB4, 0xC4}, {0xE0, 0xE0, 0xE0, 0xE0, 0xE0}},
    {0x5faff1, 2, true, {0x7B, 0x8B, 0x9B, 0xAB, 0xBB}, {0xE0, 0xE0, 0xE0, 0xE0, 0xE0}},
    {0x5fb01c, 2, false, {0x50, 0x60, 0x70, 0x80, 0x90}, {0xE0, 0xE0, 0xE0, 0xE0, 0xE0}},
    {0x5fb026, 2, true, {0x46, 0x56, 0x66, 0x76, 0x86}, {0xE0, 0xE0, 0xE0, 0xE0, 0xE0}},
    {0x5fb071, 2, false, {0xFB, 0x0B, 0x1B, 0x2B, 0x3B}, {0xDF, 0xE0, 0xE0, 0xE0, 0xE0}},
    {0x5fb07a, 2, true, {0xF2, 0x02, 0x12, 0x22, 0x32}, {0xDF, 0xE0, 0xE0, 0xE0, 0xE0}},
};
// List position c: the two abilities (统 0, 武 1, 智 2, 政 3, 魅 4).
const int kPairs[15][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 1}, {0, 2}, {0, 3},
                           {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

TEST_F(GeneralRules, AppointmentSitesOverAllFifteenPositions) {
  form.CkBxAIAppoint.SetChecked(true);
  TComboBox* combos[] = {&form.CbBxAppointGao, &form.CbBxAppointWen, &form.CbBxAppointWu};
  for (int c = 0; c < 15; ++c) {
    SCOPED_TRACE("position " + std::to_string(c) + " " + form.CbBxAppointWu.Items()[c]);
    // Each combo on a position of its own, so that mixing up combos shows.
    combos[0]->SetItemIndex(c);
    combos[1]->SetItemIndex((c + 5) % 15);
    combos[2]->SetItemIndex((c + 10) % 15);
    WriteGeneralRules(form);
    for (const AppointRow& r : kAppointRows) {
      const int position = combos[r.combo]->ItemIndex();
      const int ability = kPairs[position][r.second ? 1 : 0];
      EXPECT_EQ(game->Peek(r.site, 2), (platform::Bytes{r.low[ability], r.high[ability]}))
          << std::hex << r.site;
    }
  }
}

TEST_F(GeneralRules, AppointmentOffPutsBackWhatTheGameHadBeforeTheFirstPatch) {
  for (const AppointRow& r : kAppointRows)
    game->Preset(r.site, {static_cast<std::uint8_t>(r.site), 0x5A});
  form.CkBxAIAppoint.SetChecked(true);
  WriteGeneralRules(form);
  WriteGeneralRules(form);  // a second run keeps the first original, not its own patch
  EXPECT_EQ(game->Peek(0x5fb03a, 2), (platform::Bytes{0x32, 0xE0}));  // 统+智: 统 at a1
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::Appointments), patch::SiteBytes::RuleBytes);
  form.CkBxAIAppoint.SetChecked(false);
  WriteGeneralRules(form);
  for (const AppointRow& r : kAppointRows)
    EXPECT_EQ(game->Peek(r.site, 2), (platform::Bytes{static_cast<std::uint8_t>(r.site), 0x5A}))
        << std::hex << r.site;
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::Appointments), patch::SiteBytes::GameOwn) << "the game's own everywhere";
}

TEST_F(GeneralRules, AppointmentComboWithoutSelectionPutsBackItsOwnSitesOnly) {
  for (const AppointRow& r : kAppointRows) game->Preset(r.site, {0x11, 0x22});
  form.CkBxAIAppoint.SetChecked(true);
  WriteGeneralRules(form);
  form.CbBxAppointWen.SetItemIndex(-1);
  WriteGeneralRules(form);
  for (const AppointRow& r : kAppointRows) {
    const bool restored = r.combo == 1;
    EXPECT_EQ(game->Peek(r.site, 2) == (platform::Bytes{0x11, 0x22}), restored) << std::hex << r.site;
  }
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::Appointments), patch::SiteBytes::RuleBytes) << "the others' still patched";
}

TEST_F(GeneralRules, AppointmentOffWhereAnotherRunLeftItsBytesLeavesTheSites) {
  RuleBytesOfAnotherRun({patch::KeptSites::Appointments});
  for (const AppointRow& r : kAppointRows) game->Preset(r.site, {0x11, 0x22});
  form.CkBxAIAppoint.SetChecked(true);
  WriteGeneralRules(form);
  form.CkBxAIAppoint.SetChecked(false);
  game->ClearWrites();
  form.WriterOutcomes.clear();
  WriteGeneralRules(form);
  for (const AppointRow& r : kAppointRows) EXPECT_FALSE(WrittenAt(r.site)) << std::hex << r.site;
  EXPECT_EQ(game->Peek(0x5fb03a, 2), (platform::Bytes{0x32, 0xE0}));  // the earlier patch stays
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  EXPECT_EQ(form.WriterOutcomes[0].stayInEffect, std::vector<std::string>{"封官规则"}) << "named once";
}

// Off with nothing kept by this run: the game's record decides what the
// sites hold, not their bytes. Every site here holds the value of one of
// the rule's pairs, which may well be the game's own.
TEST_F(GeneralRules, AppointmentOffNamesTheRuleAsTheGamesRecordSays) {
  enum class Record { None, ThisRunOnly, AnotherRun, Damaged };
  struct Case {
    const char* what;
    Record record;
    std::vector<std::string> stays, mayStay;
  };
  const Case cases[] = {
      {"no run wrote them", Record::None, {}, {}},
      {"only this run wrote the rule's bytes", Record::ThisRunOnly, {}, {}},
      {"another run's bytes", Record::AnotherRun, {"封官规则"}, {}},
      {"a damaged record", Record::Damaged, {}, {"封官规则"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearPatchStores();
    game = std::make_shared<platform::MemoryProcess>(41);
    form.GameProcess = game->Open();
    for (std::size_t i = 0; i < std::size(kAppointRows); ++i) {
      const AppointRow& r = kAppointRows[i];
      game->Preset(r.site, {r.low[i % 5], r.high[i % 5]});
    }
    if (c.record == Record::ThisRunOnly) RuleBytesOfThisRun({patch::KeptSites::Appointments});
    if (c.record == Record::AnotherRun) RuleBytesOfAnotherRun({patch::KeptSites::Appointments});
    if (c.record == Record::Damaged) DamagedRecord();
    form.CkBxAIAppoint.SetChecked(false);
    form.WriterOutcomes.clear();
    WriteGeneralRules(form);
    for (std::size_t i = 0; i < std::size(kAppointRows); ++i) {
      const AppointRow& r = kAppointRows[i];
      EXPECT_FALSE(WrittenAt(r.site)) << std::hex << r.site;
      EXPECT_EQ(game->Peek(r.site, 2), (platform::Bytes{r.low[i % 5], r.high[i % 5]})) << std::hex << r.site;
    }
    ASSERT_EQ(form.WriterOutcomes.size(), 1u);
    EXPECT_EQ(form.WriterOutcomes[0].stayInEffect, c.stays);
    EXPECT_EQ(form.WriterOutcomes[0].mayStayInEffect, c.mayStay);
  }
}

TEST_F(GeneralRules, LevelNamesAreCutToTwoBytesAtACharacterBoundary) {
  LevelNames names = DefaultLevelNames();
  names[0] = "S极";   // the double-byte character does not fit after "S"
  names[1] = "Ｃ";    // one wide character keeps its two bytes
  names[2] = "x";     // one byte and padding
  names[3] = "";
  names[4] = "极神圣";
  names[5] = "AB极";
  RefillLevelNames(names, form.LevelNameLists, form.LevelNameKeys);
  WriteGeneralRules(form);
  const platform::Bytes expected[] = {
      {'S', 0, 0}, {0xA3, 0xC3, 0}, {'x', 0, 0}, {0, 0, 0}, {0xBC, 0xAB, 0}, {'A', 'B', 0}};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(game->Peek(0x8e8350 + 3 * k, 3), expected[k]) << k;
  EXPECT_EQ(game->Peek(0x8e8350 + 3 * 15, 3), (platform::Bytes{0xCA, 0xA5, 0}));
}

TEST_F(GeneralRules, LevelNamesTakeTheEditionCodesWhileTheSimplifiedButtonIsDown) {
  form.SpBtnSChn.SetDown(true);
  WriteGeneralRules(form);
  for (int k = 0; k < 16; ++k) {
    const std::string gbk(kDefaultNamesGbk[k].begin(), kDefaultNamesGbk[k].end());
    const std::string coded = GbkToBig5(gbk, true);
    EXPECT_EQ(game->Peek(0x8e8350 + 3 * k, 3),
              (platform::Bytes{static_cast<std::uint8_t>(coded[0]), static_cast<std::uint8_t>(coded[1]), 0}))
        << k;
  }
  // The wide letters have other codes in the edition's table.
  EXPECT_NE(game->Peek(0x8e8350, 2), kDefaultNamesGbk[0]);
}

TEST_F(GeneralRules, AMissingLayoutFileEndsTheWriterWithNothingWritten) {
  std::filesystem::remove(dir.path() / "ui-data" / "WidthOfGeneralName-Disable.kui");
  EXPECT_THROW(WriteGeneralRules(form), FileError);
  EXPECT_TRUE(game->Writes().empty());
}

using GeneralRulesInStandIn = StandInTest<ProgramFolder::ShippedLayouts>;

// Apply's first three steps through the native backend into the stand-in game.
TEST_F(GeneralRulesInStandIn, ApplyWritesTheRulesIntoTheGameAndPutsBackAppointmentBytes) {
  form.SpBtnTChn.SetDown(true);
  const auto steps = ApplySteps().first(3);
  ASSERT_STREQ(steps[2].name, "WriteGeneralRules");

  const std::uint32_t before = game.WordAt(0x5fb03a);
  form.CkBxAIAppoint.SetChecked(true);
  form.CkBxContribGain.SetChecked(true);
  form.EdContribGain.SetText("150");
  RunApply(form, steps);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(game.WordAt(0x8ebed8), BlockWord(blocks::merit_rate, 0));
  EXPECT_EQ(game.WordAt(0x8ebedd), 150u);
  EXPECT_EQ(game.WordAt(0x4a6d62), 0x445171E9u);
  EXPECT_EQ(game.WordAt(0x84a948), 24u);
  EXPECT_EQ(game.WordAt(0x8e8350), 0xA300C3A3u);  // Ｃ (A3 C3), 0, then the first byte of Ｂ
  EXPECT_EQ(game.WordAt(0x5fb03a) & 0xFFFF, 0xE032u);

  form.CkBxAIAppoint.SetChecked(false);
  RunApply(form, steps);
  EXPECT_EQ(game.WordAt(0x5fb03a), before);
}

}  // namespace
}  // namespace kelm::test
