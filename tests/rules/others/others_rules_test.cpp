// WriteOthersRules: what every box off and every box on leave in the game,
// the first bad value, the event range as it stands, the edited-data items,
// the rebels' kinds, lists without a selection, the game bytes kept for the
// critical-hit pictures, and Apply's step into the stand-in game.
#include "rules/others/others_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "patch/blocks.h"
#include "rules/others/others_fixture.h"
#include "rules/support/stand_in_test.h"
#include "rules/support/writer_cases.h"

namespace kelm::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// These are the eight sites that take the event range's start, four bytes each. Every expectation
// below writes the same value to all eight.
const std::uint32_t kEventStarts[] = {0x489cec, 0x48a15a, 0x48a3bc, 0x48aabd, 0x48ab08, 0x4cf670, 0x678211, 0x682d86};
// These are their partners for the range's end. The separate pair at 0x495119 and 0x495120 takes
// start - 1 and end + 1 instead.
const std::uint32_t kEventEnds[] = {0x489cf3, 0x48a161, 0x48a3c3, 0x48aac4, 0x48ab0f, 0x4cf678, 0x678218, 0x682d8d};
// This is the first of 130 entries, 8 bytes apart, whose first byte the picture expansion changes.
// With the box off and nothing kept, the writer leaves them alone, so OffMap has no line for them.
constexpr std::uint32_t kPhotoGameTable = 0x777ae8;

// The generator's five pieces and the rebels' choice with the values given.
struct ScenarioValues {
  // The defaults are the bytes the writer gives with the box off. With it on, loyaltyRange and
  // meritRange are one more than their edits (120 gives 121, 19 gives 20). The other fields take
  // their edits as typed.
  bool run = false;
  std::uint32_t employed = 50, discovered = 30, loyaltyBase = 90, loyaltyRange = 30, meritBase = 2,
                meritRange = 3, ratio = 10, spread = 20;
};
// The defaults match the off form. land and ship are four bytes each, one for each of the lists
// TL1..TL4 and TS1..TS4 when the option is on.
struct RebelValues {
  std::uint32_t threshold = 80;
  bool guard = false;
  bool army = false;
  std::uint32_t strength = 1000;
  std::uint32_t tribeLeaders = 2, banditRange = 4, banditBase = 1, banditShip = 9, banditLeaders = 1;
  Bytes land{4, 1, 4, 2}, ship{9, 9, 9, 9};
};

// Builds the scenario's expected bytes. ratio fills the four outpost slots, the generals block
// takes six values and the resources block takes spread. The rest is fixed, whatever the values.
void PutScenario(ByteMap& m, const ScenarioValues& v) {
  PutBlock(m, blocks::scenario_cities);
  PutBlockWith(m, blocks::scenario_outposts,
               {{"ratio_a", v.ratio}, {"ratio_b", v.ratio}, {"ratio_c", v.ratio}, {"ratio_d", v.ratio}});
  PutBlock(m, blocks::scenario_helpers);
  PutBlockWith(m, blocks::scenario_generals,
               {{"employed", v.employed}, {"discovered", v.discovered}, {"loyalty_base", v.loyaltyBase},
                {"loyalty_range", v.loyaltyRange}, {"merit_base", v.meritBase}, {"merit_range", v.meritRange}});
  PutBlockWith(m, blocks::scenario_resources, {{"spread", v.spread}});
  Put(m, 0x4a4871, {0xE8, 0x82, 0x83, 0x44, 0x00, 0x90, 0x8B, 0x5C, 0x24, 0x10, 0x31, 0xFF, 0x89, 0x7C, 0x24, 0x60});
  // Only run picks this byte. RandomScenariosOffReadNoneOfTheirEdits reads 0xEB back here with the
  // box off.
  Put(m, 0x8ecbff, {static_cast<std::uint8_t>(v.run ? 0x74 : 0xEB)});
}

void PutRebels(ByteMap& m, const RebelValues& v) {
  // The threshold takes a single byte, which holds its whole range of 0 to 100.
  PutInt(m, 0x58cfa8, 1, v.threshold);
  PutBlock(m, blocks::computer_riot_guard);
  // guard and army each choose a whole byte string, so a switch written only in part shows in the
  // diff.
  Put(m, 0x58cfe2, v.guard ? Bytes{0xE9, 0x89, 0x00, 0x36, 0x00} : Bytes{0xE9, 0xE9, 0x51, 0xEE, 0xFF});
  Put(m, 0x4af30c, v.army ? Bytes{0x31, 0xDB, 0x43} : Bytes{0x83, 0xC3, 0x03});
  PutInt(m, 0x4af314, 4, v.strength);
  Put(m, 0x49d4ff, {static_cast<std::uint8_t>(v.army ? 0x00 : 0x2C)});
  // tribeLeaders fills both tribe_count and tribe_multiplier.
  PutBlockWith(m, blocks::rebel_troop_choice,
               {{"tribe_count", v.tribeLeaders}, {"tribe_multiplier", v.tribeLeaders},
                {"bandit_range", v.banditRange}, {"bandit_base", v.banditBase},
                {"bandit_ship", v.banditShip}, {"bandit_count", v.banditLeaders}});
  Put(m, 0x4af1a4, v.land);
  Put(m, 0x4af1a8, v.ship);
}

// Everything the writer writes with every box off, as the Parts give it.
ByteMap OffMap() {
  // The map is compared in full with Written(). Every site the writer touches must appear here,
  // and any extra write shows in the diff.
  ByteMap m;
  for (std::uint32_t a : {0x4c8e62u, 0x4ca3f0u, 0x6442a5u}) Put(m, a, {0x02});
  PutBlock(m, blocks::random_outcome_preview);
  Put(m, 0x57af8c, {0xE8, 0xBF, 0x48, 0x03, 0x00});
  Put(m, 0x57ab72, {0xE8, 0x09, 0x3E, 0x03, 0x00});
  Put(m, 0x58b0d7, {0xE8, 0x84, 0xFC, 0xFF, 0xFF});
  PutBlock(m, blocks::real_random_seed);
  Put(m, 0x47215e, {0xA1, 0x44, 0x5D, 0x8A, 0x00});
  Put(m, 0x4721db, {0xA1, 0x44, 0x5D, 0x8A, 0x00});

  // 700 and 799 are the form's defaults, as the saved EventGeneral line shows, with 699 and 800 at
  // the neighbouring pair.
  for (std::uint32_t a : kEventStarts) PutInt(m, a, 4, 700);
  for (std::uint32_t a : kEventEnds) PutInt(m, a, 4, 799);
  PutInt(m, 0x495119, 4, 699);
  PutInt(m, 0x495120, 4, 800);
  Put(m, 0x58e438, {0x74});
  Put(m, 0x49d6fb, {0x20});
  Put(m, 0x49d712, {0xC2});
  Put(m, 0x43abed, {0x74});
  PutInt(m, 0x48e891, 4, 699);
  PutInt(m, 0x48e899, 4, 10000);
  Put(m, 0x48f86b, {0x31});
  PutInt(m, 0x48f86f, 4, 11140);
  PutBlock(m, blocks::picture_number_fold);
  Put(m, 0x5ce75d, {0x05, 0xC5, 0x00, 0x00, 0x00});
  Put(m, 0x5ce76e, {0xB9, 0xE0, 0x00, 0x00, 0x00});
  Put(m, 0x5ce77a, {0x8D, 0x88, 0xE0, 0x00, 0x00, 0x00});
  Put(m, 0x5d7c07, {0x7C, 0x06, 0x8D, 0x86, 0xA1, 0x00, 0x00, 0x00});
  Put(m, 0x480349, {0xC2, 0x04, 0x00, 0xCC, 0xCC});
  Put(m, 0x480342, {0xBE});
  // These are 31 entries 8 bytes apart from 0x7777a0, apart from the 130 game entries. Box on
  // turns each 0x7C into 0x73.
  for (std::uint32_t i = 0; i < 31; ++i) Put(m, 0x7777a0 + 8 * i, {0x7C});
  PutBlock(m, blocks::treasure_picture_stubs);
  // These are the three bytes ABadPictureNumberLeavesThePictureBytesAsTheyWere watches: 0x03 here,
  // 0x02 with TreasureCGExpand on.
  for (std::uint32_t a : {0x60c0fau, 0x627019u, 0x652239u}) Put(m, a, {0x03});
  Put(m, 0x5d3dcd, {0x6A, 0x05, 0x50, 0x6A, 0x03});
  Put(m, 0x60c218, {0xE8, 0x93, 0x43, 0xE8, 0xFF});
  Put(m, 0x626ced, {0x68, 0x08, 0x19, 0x00, 0x00});
  Put(m, 0x652173, {0xE8, 0xE8, 0x2A, 0xE3, 0xFF});
  Put(m, 0x59e8fa, {0x7C});
  Put(m, 0x59e4d4, {0xDB});
  for (std::uint32_t a : {0x482630u, 0x482680u, 0x4829d0u, 0x4824f0u, 0x482530u, 0x4825a0u}) Put(m, a, {0x31, 0xC0, 0x40});
  PutBlock(m, blocks::year_from_date);
  PutBlock(m, blocks::bc_year_texts);
  PutBlock(m, blocks::bc_year_hooks);
  Put(m, 0x631e31, {0xE8, 0x7A, 0x06, 0xE5, 0xFF});
  Put(m, 0x63ade7, {0xE8, 0x94, 0x76, 0xE4, 0xFF});
  Put(m, 0x63b256, {0xE8, 0x25, 0x72, 0xE4, 0xFF});
  Put(m, 0x638ece, {0x51, 0x8D, 0x44, 0x24, 0x2C});
  Put(m, 0x54ca6e, {0x50, 0x8D, 0x4C, 0x1F, 0x01});
  Put(m, 0x4f8e09, {0x52, 0x8D, 0x44, 0x24, 0x20});
  Put(m, 0x4f8ee6, {0xB9, 0x68, 0x01, 0x00, 0x00});
  Put(m, 0x4f8eff, {0x51, 0x8D, 0x54, 0x24, 0x24});
  Put(m, 0x50c6e4, {0x0F, 0x8F, 0x9E, 0x00, 0x00, 0x00});
  Put(m, 0x507fe5, {0x0F, 0x8F, 0x88, 0x00, 0x00, 0x00});
  Put(m, 0x5080cb, {0x7F, 0x15});
  Put(m, 0x506c7a, {0x7F, 0x55});
  Put(m, 0x508694, {0x7F, 0x16});
  Put(m, 0x509cf6, {0x74, 0x05});
  Put(m, 0x589d1c, {0x7F, 0x1F});
  for (std::uint32_t a : {0x50b034u, 0x508d16u, 0x508d44u, 0x49d4c7u}) Put(m, a, {0x75});
  Put(m, 0x59c92a, {0x0D});
  Put(m, 0x48a4e1, {0x95});
  Put(m, 0x48a4e5, {0x95});
  // Box off gives selector 1 and flag 1, the same as the first case of
  // TheEditedDataItemsGiveTheirSelectorAndFlag.
  PutBlockWith(m, blocks::edited_data_switch, {{"selector", 1}, {"flag", 1}});
  Put(m, 0x5463b0, {0xE9, 0x13, 0x42, 0x3A, 0x00, 0x40});
  PutBlock(m, blocks::preset_country_name);
  Put(m, 0x4a0580, {0xC2, 0x04, 0x00, 0xCC, 0xCC});
  // These two sites take the merit edits when NGContribution is on: 60000 and 7 there, 3000 and
  // 1000 here.
  PutInt(m, 0x4a262b, 4, 3000);
  PutInt(m, 0x4a261d, 4, 1000);
  // This is FamousRemark's start. With the box on, 31000 from its edit replaces 20000.
  PutBlockWith(m, blocks::turn_chatter, {{"start", 20000}});
  Put(m, 0x6884b6, {0xE8, 0x95, 0xCF, 0xE6, 0xFF});

  // Values built with their defaults give the off form of both groups.
  PutScenario(m, {});
  PutRebels(m, {});
  return m;
}

TEST_F(OthersFixture, EveryBoxOffWritesTheGameFormsAndEveryBlock) {
  // Run asserts that the write committed, so the diff below compares a finished write.
  Run(WriteOthersRules);
  EXPECT_TRUE(ui.messages.empty());
  // An empty diff means the writes match OffMap site for site.
  EXPECT_EQ(Diff(OffMap(), Written()), "");
  // The built-in slots the writer leaves as the blocks hold them.
  EXPECT_EQ(U32At(0x8ea7c3), 2100u);
  EXPECT_EQ(At(0x8ea5c9), 1);
  EXPECT_EQ(At(0x8ea5d6), 1);
  EXPECT_EQ(U32At(0x8ea68b), 20000u);
  // 50 and 30 are the default employed and discovered shares. The merit slots below get 3 and 2.
  EXPECT_EQ(At(0x8ec9ef), 50);
  EXPECT_EQ(At(0x8ec9f5), 30);
  EXPECT_EQ(At(0x8eca28), 30);
  EXPECT_EQ(At(0x8eca33), 90);
  EXPECT_EQ(At(0x8eca11), 3);
  EXPECT_EQ(At(0x8eca1c), 2);
  // std::hex prints a failing address in hexadecimal.
  for (std::uint32_t a : {0x8ec7ccu, 0x8ec7deu, 0x8ec7f0u, 0x8ec810u}) EXPECT_EQ(At(a), 10) << std::hex << a;
  EXPECT_EQ(U32At(0x8ecb02), 20u);
  EXPECT_EQ(At(0x4af151), 2);
  EXPECT_EQ(At(0x4af15f), 2);
  EXPECT_EQ(At(0x4af16a), 4);
  EXPECT_EQ(At(0x4af178), 1);
  EXPECT_EQ(At(0x4af17d), 9);
  EXPECT_EQ(At(0x4af183), 1);
  EXPECT_EQ(BytesAt(0x4af1ac, 4), (Bytes{1, 2, 0, 3}));
}

// Checks 25 of the tab's boxes. Each test sets the edits and lists those boxes read.
void SwitchEveryOthersRuleOn(TMainForm& f) {
  for (TCheckBox* b : {&f.CkBxRealRandom, &f.CkBxShowRate, &f.CkBxPerfectRate, &f.CkBxEventGeneral,
                       &f.CkBxRemoveSpecial, &f.CkBxGeneralIntro, &f.CkBxExpandGeneral, &f.CkBxTreasureIntro,
                       &f.CkBxExpandTreasure, &f.CkBxTreasureCGExpand, &f.CkBxSpecialPhotoExpand,
                       &f.CkBxEndlessGame, &f.CkBxEnableBC, &f.CkBxAvailableYear, &f.CkBxUseEditedData,
                       &f.CkBxSpecialKidney, &f.CkBxUseDefaultCName, &f.CkBxNGContribution, &f.CkBxFamousRemark,
                       &f.CkBxRandomScenario, &f.CkBxRebellionCond, &f.CkBxNoRebellion, &f.CkBxRebellionArmy,
                       &f.CkBxRebellionGeneral, &f.CkBxRebellionType})
    b->SetChecked(true);
}

TEST_F(OthersFixture, EveryBoxOnWritesTheChosenValues) {
  constexpr std::uint8_t kGameEntry = 0x7E;  // one of the game's own table bytes
  // Every table entry starts with the game's byte, so the writer has bytes of the game to keep
  // before it writes 0x73 there.
  for (std::uint32_t j = 0; j < 130; ++j) game->Preset(kPhotoGameTable + 8 * j, {kGameEntry});
  SwitchEveryOthersRuleOn(form);
  form.EdSpinEGStart.SetValue(750);
  form.EdSpinEGEnd.SetValue(760);
  form.EdGeneralIntro.SetText("30000");
  form.EdTreasureIntro.SetText("12345");
  form.EdTreasureCGExpand.SetText("2900");
  form.CbBxUseEditedData.SetItemIndex(2);
  form.EdNGContribution1.SetText("60000");
  form.EdNGContribution2.SetText("7");
  form.EdFamousRemark.SetText("31000");
  // 40 + 35 = 75 stays within 100, so the sum check lets the pair through.
  form.EdRSEmployed.SetText("40");
  form.EdRSDiscovered.SetText("35");
  // 120 and 20 below are the upper ends of the loyalty and merit ranges, and the bad-value table
  // tries one past them.
  form.EdRSLoyaltyBase.SetText("120");
  form.EdRSLoyaltyRand.SetText("120");
  form.EdRSContributionBase.SetText("20");
  form.EdRSContributionRand.SetText("19");
  form.EdRSFortResource.SetText("33");
  form.EdRSResourceAdjust.SetText("100");
  form.EdRebellionCond.SetText("55");
  // 50000 is the upper end of the strength range.
  form.EdRebellionArmy.SetText("50000");
  form.EdRebellionGeneral1.SetText("6");
  form.EdRebellionGeneral2.SetText("16");
  // The land lists take items 0, 3, 2, 4 and the ship lists 1, 0, 2, 1. Below they come out as
  // land bytes {0, 3, 2, 4} and ship bytes {10, 9, 11, 10}, nine plus the item.
  form.CbBxRebellionTL1.SetItemIndex(0);
  form.CbBxRebellionTL2.SetItemIndex(3);
  form.CbBxRebellionTL3.SetItemIndex(2);
  form.CbBxRebellionTL4.SetItemIndex(4);
  form.CbBxRebellionTL5.SetItemIndex(3);
  form.CbBxRebellionTS1.SetItemIndex(1);
  form.CbBxRebellionTS2.SetItemIndex(0);
  form.CbBxRebellionTS3.SetItemIndex(2);
  form.CbBxRebellionTS4.SetItemIndex(1);
  form.CbBxRebellionTS5.SetItemIndex(2);
  Run(WriteOthersRules);

  // Starts from the off map and overwrites only the sites the boxes change. Every other site must
  // still hold its off bytes.
  ByteMap m = OffMap();
  for (std::uint32_t a : {0x4c8e62u, 0x4ca3f0u, 0x6442a5u}) Put(m, a, {0x03});
  Put(m, 0x57af8c, {0xE9, 0x4F, 0x00, 0x37, 0x00});
  Put(m, 0x57ab72, {0xE9, 0x79, 0x04, 0x37, 0x00});
  Put(m, 0x58b0d7, {0xE9, 0x24, 0xFF, 0x35, 0x00});
  Put(m, 0x47215e, {0xE8, 0xAD, 0x8E, 0x47, 0x00});
  Put(m, 0x4721db, {0xE8, 0x30, 0x8E, 0x47, 0x00});
  for (std::uint32_t a : kEventStarts) PutInt(m, a, 4, 750);
  for (std::uint32_t a : kEventEnds) PutInt(m, a, 4, 760);
  // These are 750 - 1 and 760 + 1.
  PutInt(m, 0x495119, 4, 749);
  PutInt(m, 0x495120, 4, 761);
  Put(m, 0x58e438, {0xEB});
  Put(m, 0x49d6fb, {0x32});
  Put(m, 0x49d712, {0xC0});
  Put(m, 0x43abed, {0xEB});
  PutInt(m, 0x48e891, 4, 1000);
  // GeneralIntro's 30000 from its edit.
  PutInt(m, 0x48e899, 4, 30000);
  Put(m, 0x48f86b, {0x63});
  // TreasureIntro's 12345, as typed.
  PutInt(m, 0x48f86f, 4, 12345);
  Put(m, 0x5ce75d, {0xB8, 0x43, 0x01, 0x00, 0x00});
  Put(m, 0x5ce76e, {0xB9, 0x43, 0x01, 0x00, 0x00});
  Put(m, 0x5ce77a, {0x8D, 0x0D, 0x43, 0x01, 0x00, 0x00});
  Put(m, 0x5d7c07, {0x7C, 0x00, 0x8D, 0x05, 0x57, 0x00, 0x00, 0x00});
  PutBlock(m, blocks::expanded_photo_test);
  Put(m, 0x480349, {0xE9, 0xBA, 0xA4, 0x46, 0x00});
  Put(m, 0x480342, {0xB6});
  for (std::uint32_t i = 0; i < 31; ++i) Put(m, 0x7777a0 + 8 * i, {0x73});
  // The game entries preset to 0x7E above now hold 0x73, like the 31 fixed entries.
  for (std::uint32_t j = 0; j < 130; ++j) Put(m, kPhotoGameTable + 8 * j, {0x73});
  // TreasureCGExpand's 2900 goes to all four stubs.
  PutBlockWith(m, blocks::treasure_picture_stubs,
               {{"start_a", 2900}, {"start_b", 2900}, {"start_c", 2900}, {"start_d", 2900}});
  for (std::uint32_t a : {0x60c0fau, 0x627019u, 0x652239u}) Put(m, a, {0x02});
  Put(m, 0x5d3dcd, {0xE9, 0xEE, 0x69, 0x31, 0x00});
  Put(m, 0x60c218, {0xE9, 0xB3, 0xE5, 0x2D, 0x00});
  Put(m, 0x626ced, {0xE9, 0xEE, 0x3A, 0x2C, 0x00});
  Put(m, 0x652173, {0xE9, 0x78, 0x86, 0x29, 0x00});
  Put(m, 0x59e8fa, {0xEB});
  Put(m, 0x59e4d4, {0x00});
  Put(m, 0x631e31, {0xE9, 0xCA, 0xAF, 0x2B, 0x00});
  Put(m, 0x63ade7, {0xE8, 0x34, 0x20, 0x2B, 0x00});
  Put(m, 0x63b256, {0xE8, 0xC5, 0x1B, 0x2B, 0x00});
  Put(m, 0x638ece, {0xE9, 0x5D, 0x3F, 0x2B, 0x00});
  Put(m, 0x54ca6e, {0xE9, 0xED, 0x03, 0x3A, 0x00});
  Put(m, 0x4f8e09, {0xE9, 0x7A, 0x40, 0x3F, 0x00});
  Put(m, 0x4f8ee6, {0xE9, 0xBD, 0x3F, 0x3F, 0x00});
  Put(m, 0x4f8eff, {0xE9, 0xB4, 0x3F, 0x3F, 0x00});
  Put(m, 0x50c6e4, {0xE9, 0xC3, 0x00, 0x00, 0x00, 0x90});
  Put(m, 0x507fe5, {0xE9, 0xAF, 0x00, 0x00, 0x00, 0x90});
  Put(m, 0x5080cb, {0xEB, 0x25});
  Put(m, 0x506c7a, {0xEB, 0x70});
  Put(m, 0x508694, {0xEB, 0x5B});
  Put(m, 0x509cf6, {0xEB, 0x61});
  Put(m, 0x589d1c, {0xEB, 0x35});
  for (std::uint32_t a : {0x50b034u, 0x508d16u, 0x508d44u, 0x49d4c7u}) Put(m, a, {0xEB});
  Put(m, 0x59c92a, {0x00});
  Put(m, 0x48a4e1, {0xFF});
  Put(m, 0x48a4e5, {0xFF});
  // Item 2 gives selector 0 and flag 0.
  PutBlockWith(m, blocks::edited_data_switch, {{"selector", 0}, {"flag", 0}});
  Put(m, 0x4a0580, {0xE9, 0x63, 0xA0, 0x44, 0x00});
  PutInt(m, 0x4a262b, 4, 60000);
  PutInt(m, 0x4a261d, 4, 7);
  PutBlockWith(m, blocks::turn_chatter, {{"start", 31000}});
  Put(m, 0x6884b6, {0xE9, 0x95, 0x21, 0x26, 0x00});

  // Traced from the edits: 40 and 35 as typed, loyalty spread 120 + 1 = 121, merit spread 19 + 1 =
  // 20, and ratio 33 and spread 100 as typed.
  ScenarioValues s;
  s.run = true;
  s.employed = 40;
  s.discovered = 35;
  s.loyaltyBase = 120;
  s.loyaltyRange = 121;
  s.meritBase = 20;
  s.meritRange = 20;
  s.ratio = 33;
  s.spread = 100;
  PutScenario(m, s);
  // TL5 at item 3 gives bandit base 3 with range 1. TS5 at item 2 gives ship 9 + 2 = 11. The
  // leader counts are 6 and 16 from their edits.
  RebelValues r;
  r.threshold = 55;
  r.guard = true;
  r.army = true;
  r.strength = 50000;
  r.tribeLeaders = 6;
  r.banditRange = 1;
  r.banditBase = 3;
  r.banditShip = 11;
  r.banditLeaders = 16;
  r.land = {0, 3, 2, 4};
  r.ship = {10, 9, 11, 10};
  PutRebels(m, r);
  // The run also records that it kept bytes for SpecialPhoto, because the game entries held the
  // game's own bytes before the write.
  PutRunRecord(m, {patch::KeptSites::SpecialPhoto});
  EXPECT_EQ(Diff(m, Written()), "");
}

// A start after the end goes in as it stands, with start - 1 and end + 1.
TEST_F(OthersFixture, AnEventRangeIsWrittenAsItStands) {
  form.CkBxEventGeneral.SetChecked(true);
  form.EdSpinEGStart.SetValue(790);
  form.EdSpinEGEnd.SetValue(720);
  Run(WriteOthersRules);
  for (std::uint32_t a : kEventStarts) EXPECT_EQ(U32At(a), 790u);
  for (std::uint32_t a : kEventEnds) EXPECT_EQ(U32At(a), 720u);
  // These are 790 - 1 and 720 + 1; the two ends are not swapped.
  EXPECT_EQ(U32At(0x495119), 789u);
  EXPECT_EQ(U32At(0x495120), 721u);
}

TEST_F(OthersFixture, TheEditedDataItemsGiveTheirSelectorAndFlag) {
  struct Case {
    bool on;
    int item;
    std::uint8_t selector, flag;
  };
  // Off gives 1 and 1 whatever the item. On, items 0 to 3 give (1, 1), (0, 1), (0, 0) and (1, 0),
  // and no item (-1) keeps the off pair.
  const Case cases[] = {{false, 2, 1, 1}, {true, 0, 1, 1}, {true, 1, 0, 1},
                        {true, 2, 0, 0},  {true, 3, 1, 0}, {true, -1, 1, 1}};
  // One fixture serves all the cases. Run clears the log first, so each case reads back the bytes
  // of its own write.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    form.CkBxUseEditedData.SetChecked(c.on);
    form.CbBxUseEditedData.SetItemIndex(c.item);
    Run(WriteOthersRules);
    EXPECT_EQ(At(0x8ea5c9), c.selector);
    EXPECT_EQ(At(0x8ea5d6), c.flag);
  }
}

TEST_F(OthersFixture, TheRebelsKindsFollowTheirLists) {
  form.CkBxRebellionType.SetChecked(true);
  // Out of the form's default items the tribes' ships are 9, 11, 9, 11 when chosen...
  Run(WriteOthersRules);
  // The default lists give the same land bytes as the off form: 4, 1, 4, 2.
  EXPECT_EQ(BytesAt(0x4af1a4, 4), (Bytes{4, 1, 4, 2}));
  EXPECT_EQ(BytesAt(0x4af1a8, 4), (Bytes{9, 11, 9, 11}));
  EXPECT_EQ(At(0x4af16a), 1);  // bandits: 剑兵 alone
  EXPECT_EQ(At(0x4af178), 0);
  // ..."随机" draws 枪兵 .. 骑兵, and a list without a selection keeps its off form.
  form.CbBxRebellionTL5.SetItemIndex(5);
  form.CbBxRebellionTL2.SetItemIndex(-1);
  form.CbBxRebellionTS3.SetItemIndex(-1);
  form.CbBxRebellionTS5.SetItemIndex(-1);
  form.CkBxRebellionGeneral.SetChecked(true);
  form.EdRebellionGeneral1.SetText("3");
  Run(WriteOthersRules);
  // Item 5 gives range 4 and base 1, the off form's bandit values.
  EXPECT_EQ(At(0x4af16a), 4);
  EXPECT_EQ(At(0x4af178), 1);
  // TS5 without an item gives the off form's 9.
  EXPECT_EQ(At(0x4af17d), 9);
  // These bytes are unchanged from the first run. TL2 and TS3 without an item give 1 and 9, the
  // off form's bytes at those slots.
  EXPECT_EQ(BytesAt(0x4af1a4, 4), (Bytes{4, 1, 4, 2}));
  EXPECT_EQ(BytesAt(0x4af1a8, 4), (Bytes{9, 11, 9, 11}));
  EXPECT_EQ(At(0x4af151), 3);  // the option's other values as usual
  // Off, the ships are all 走舸, whatever the lists show.
  form.CkBxRebellionType.SetChecked(false);
  Run(WriteOthersRules);
  // 9, 9, 9, 9 is RebelValues' default ship, the off form.
  EXPECT_EQ(BytesAt(0x4af1a8, 4), (Bytes{9, 9, 9, 9}));
  EXPECT_EQ(At(0x4af16a), 4);
  EXPECT_EQ(At(0x4af178), 1);
}

TEST_F(OthersFixture, RandomScenariosOffReadNoneOfTheirEdits) {
  // Every scenario edit holds a text that no range check would accept.
  for (TEdit* e : {&form.EdRSEmployed, &form.EdRSDiscovered, &form.EdRSLoyaltyBase, &form.EdRSLoyaltyRand,
                   &form.EdRSContributionBase, &form.EdRSContributionRand, &form.EdRSFortResource,
                   &form.EdRSResourceAdjust})
    e->SetText("x");
  Run(WriteOthersRules);
  EXPECT_TRUE(ui.messages.empty());
  // 0xEB is PutScenario's byte with run false.
  EXPECT_EQ(At(0x8ecbff), 0xEB);
  // The generals block must hold its own bytes, with no edit value put into it.
  EXPECT_EQ(BytesAt(blocks::scenario_generals.address, blocks::scenario_generals.length()),
            Bytes(blocks::scenario_generals.bytes.begin(), blocks::scenario_generals.bytes.end()));
}

TEST_F(OthersFixture, TheFirstBadValueShowsItsMessageAndWritesNothing) {
  // Each case sets one value one past its range, empty or not a number, and names the message it
  // must raise.
  const BadValue cases[] = {
      {"general biography 40001", [](TMainForm& f) { SwitchOn(f.CkBxGeneralIntro, f.EdGeneralIntro, "40001"); },
       "请正确填写武将列传起始编号【0～40000】!"},
      {"general biography empty", [](TMainForm& f) { SwitchOn(f.CkBxGeneralIntro, f.EdGeneralIntro, ""); },
       "请正确填写武将列传起始编号【0～40000】!"},
      {"treasure biography x", [](TMainForm& f) { SwitchOn(f.CkBxTreasureIntro, f.EdTreasureIntro, "x"); },
       "请正确填写宝物列传起始编号【0～40000】!"},
      {"treasure picture 3001", [](TMainForm& f) { SwitchOn(f.CkBxTreasureCGExpand, f.EdTreasureCGExpand, "3001"); },
       "请正确填写宝物图片起始编号【0～3000】!"},
      {"blood merit 60001", [](TMainForm& f) { SwitchOn(f.CkBxNGContribution, f.EdNGContribution1, "60001"); },
       "请正确填写有血缘关系的新武将勋功【0～60000】!"},
      {"other merit -1", [](TMainForm& f) { SwitchOn(f.CkBxNGContribution, f.EdNGContribution2, "-1"); },
       "请正确填写无血缘关系的新武将勋功【0～60000】!"},
      {"chatter 40001", [](TMainForm& f) { SwitchOn(f.CkBxFamousRemark, f.EdFamousRemark, "40001"); },
       "请正确填写话痨消息起始编号【0～40000】!"},
      {"employed x",
       [](TMainForm& f) {
         f.CkBxRandomScenario.SetChecked(true);
         // A share that is no number fails the 0..100 check and gives that message, not the sum
         // message.
         f.EdRSEmployed.SetText("x");
       },
       "请正确填写随机剧本武将分布【0～100】!"},
      {"employed 60 and discovered 50",
       [](TMainForm& f) {
         f.CkBxRandomScenario.SetChecked(true);
         f.EdRSDiscovered.OnChange = nullptr;  // the pair the change handler would not let through
         f.EdRSEmployed.SetText("60");
         // 60 + 50 = 110 passes each share's own 0..100 check and fails only the sum check.
         f.EdRSDiscovered.SetText("50");
       },
       "请正确填写随机剧本武将分布【仕官、在野、未发现之和不能超过100】!"},
      {"loyalty spread 121",
       [](TMainForm& f) { SwitchOn(f.CkBxRandomScenario, f.EdRSLoyaltyRand, "121"); },
       "请正确填写随机剧本武将基准忠诚和浮动忠诚【0～120】!"},
      {"merit base 21", [](TMainForm& f) { SwitchOn(f.CkBxRandomScenario, f.EdRSContributionBase, "21"); },
       "请正确填写随机剧本武将基准功绩和浮动功绩【0～20】!"},
      {"port ratio 101", [](TMainForm& f) { SwitchOn(f.CkBxRandomScenario, f.EdRSFortResource, "101"); },
       "请正确填写随机剧本港关资源与所属城市资源的比例【0～100】!"},
      {"resource spread 101", [](TMainForm& f) { SwitchOn(f.CkBxRandomScenario, f.EdRSResourceAdjust, "101"); },
       "请正确填写随机剧本据点资源浮动比例【0～100】!"},
      {"riot threshold 101", [](TMainForm& f) { SwitchOn(f.CkBxRebellionCond, f.EdRebellionCond, "101"); },
       "请正确填写出现贼军和异民族的治安阈值【0～100】!"},
      {"rising strength 4999", [](TMainForm& f) { SwitchOn(f.CkBxRebellionArmy, f.EdRebellionArmy, "4999"); },
       "请正确填写贼军和异民族的兵力【5000～50000】!"},
      {"tribe leaders 0", [](TMainForm& f) { SwitchOn(f.CkBxRebellionGeneral, f.EdRebellionGeneral1, "0"); },
       "请正确填写异民族的随机将领数量【1～6】!"},
      {"bandit leaders 17", [](TMainForm& f) { SwitchOn(f.CkBxRebellionGeneral, f.EdRebellionGeneral2, "17"); },
       "请正确填写贼军的随机将领数量【1～16】!"},
  };
  ExpectBadValuesStopTheWriter(cases, WriteOthersRules, WindowsOnGame(62));
}

TEST_F(OthersFixture, TheValuesAtTheEndsOfTheirRangesGoIn) {
  // Each case sets a value at one end of its range and names the address and the bytes it must
  // leave there. For instance, 5000 is 0x1388, stored low byte first as 88 13 00 00.
  const EdgeValue cases[] = {
      {"merit base and spread 20",
       [](TMainForm& f) {
         // A spread of 20 reaches 0x8eca11 as 21, one more than typed.
         f.CkBxRandomScenario.SetChecked(true);
         f.EdRSContributionBase.SetText("20");
         f.EdRSContributionRand.SetText("20");
       },
       0x8eca11, {21}},
      {"employed and discovered 0",
       [](TMainForm& f) {
         f.CkBxRandomScenario.SetChecked(true);
         f.EdRSEmployed.SetText("0");
         f.EdRSDiscovered.SetText("0");
       },
       0x8ec9ef, {0, 0}},
      {"employed 100", [](TMainForm& f) { SwitchOn(f.CkBxRandomScenario, f.EdRSEmployed, "100"); },
       0x8ec9ef, {100, 0}},
      {"rising strength 5000", [](TMainForm& f) { SwitchOn(f.CkBxRebellionArmy, f.EdRebellionArmy, "5000"); },
       0x4af314, {0x88, 0x13, 0x00, 0x00}},
      {"riot threshold 0", [](TMainForm& f) { SwitchOn(f.CkBxRebellionCond, f.EdRebellionCond, "0"); },
       0x58cfa8, {0}},
      {"picture start 0", [](TMainForm& f) { SwitchOn(f.CkBxTreasureCGExpand, f.EdTreasureCGExpand, "0"); },
       0x8ea7f7, {0, 0, 0, 0}},
  };
  ExpectEdgeValuesReachTheGame(cases, WriteOthersRules, WindowsOnGame(63));
}

// The treasure picture bytes are staged before the start number is read:
// a bad number still gives the game nothing of the writer, so bytes an
// earlier Apply set stay as they were.
TEST_F(OthersFixture, ABadPictureNumberLeavesThePictureBytesAsTheyWere) {
  // First comes a committed run with the default picture start, which sets the three bytes to
  // 0x02.
  form.CkBxTreasureCGExpand.SetChecked(true);
  Run(WriteOthersRules);
  for (std::uint32_t a : {0x60c0fau, 0x627019u, 0x652239u}) EXPECT_EQ(At(a), 0x02);
  // Clears the log so the checks below see only the failing run's writes.
  game->ClearWrites();
  form.EdTreasureCGExpand.SetText("3001");
  // Called directly, not through Run, because this run must not commit.
  WriteOthersRules(form);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请正确填写宝物图片起始编号【0～3000】!"});
  EXPECT_TRUE(game->Writes().empty());
  for (std::uint32_t a : {0x60c0fau, 0x627019u, 0x652239u}) EXPECT_EQ(At(a), 0x02);
}

// The game's own bytes at the picture test and in the 130 table entries
// are kept before the first change and go back when the option is off.
TEST_F(OthersFixture, ThePictureExpansionGivesTheGameItsOwnBytesBack) {
  // These are the game's own 19 bytes at the picture test.
  const Bytes test = {0x83, 0xFE, 0x76, 0x7C, 0x2A, 0x81, 0xFE, 0xC1, 0x00, 0x00,
                      0x00, 0x74, 0x20, 0x81, 0xFE, 0xC4, 0x00, 0x00, 0x00};
  game->Preset(0x41446d, test);
  // The entries vary with j % 5 over 0x7C..0x80, so an entry given back from the wrong slot would
  // show.
  for (std::uint32_t j = 0; j < 130; ++j) game->Preset(kPhotoGameTable + 8 * j, {static_cast<std::uint8_t>(0x7C + j % 5)});
  form.CkBxSpecialPhotoExpand.SetChecked(true);
  Run(WriteOthersRules);
  EXPECT_EQ(BytesAt(0x41446d, 19), Bytes(blocks::expanded_photo_test.bytes.begin(), blocks::expanded_photo_test.bytes.end()));
  // The last of the 130 entries, 8 * 129 past the first, is changed too.
  EXPECT_EQ(At(kPhotoGameTable + 8 * 129), 0x73);
  Run(WriteOthersRules);  // a second Apply on keeps what the first one kept
  // While the box is on, the record says the bytes at the kept sites are the rule's.
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::SpecialPhoto), patch::SiteBytes::RuleBytes);
  form.CkBxSpecialPhotoExpand.SetChecked(false);
  Run(WriteOthersRules);
  // Off writes back the 19 kept bytes and each entry's own byte, and the record then says GameOwn.
  EXPECT_EQ(BytesAt(0x41446d, 19), test);
  for (std::uint32_t j = 0; j < 130; ++j) EXPECT_EQ(At(kPhotoGameTable + 8 * j), 0x7C + j % 5) << j;
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::SpecialPhoto), patch::SiteBytes::GameOwn);
}

// A game another run patched has no bytes of its own to read there: off
// writes nothing at those sites, and names the option, whose bytes stay.
TEST_F(OthersFixture, AnotherRunsPictureBytesStayInTheGame) {
  // Records the sites as holding another run's rule bytes, so there are no game bytes there to
  // keep.
  RuleBytesOfAnotherRun({patch::KeptSites::SpecialPhoto});
  // The first entry already holds 0x73, the expansion's byte.
  game->Preset(kPhotoGameTable, {0x73});
  form.CkBxSpecialPhotoExpand.SetChecked(true);
  Run(WriteOthersRules);
  // With the box on the expansion's bytes are wanted, so no option is named as left behind.
  EXPECT_TRUE(Outcome().stayInEffect.empty()) << "on, nothing is left behind";
  form.CkBxSpecialPhotoExpand.SetChecked(false);
  Run(WriteOthersRules);
  // Off writes neither the table nor the test, and it names the option whose bytes stay.
  EXPECT_FALSE(WrittenAt(kPhotoGameTable));
  EXPECT_FALSE(WrittenAt(0x41446d));
  EXPECT_EQ(At(kPhotoGameTable), 0x73);
  EXPECT_EQ(Outcome().stayInEffect, std::vector<std::string>{"暴击图扩展到223张"});
}

// Off with nothing kept, the test and every table entry holding the
// expansion's bytes: the game's record says whose they are. Either way off
// writes nothing there.
TEST_F(OthersFixture, ThePictureExpansionOffIsNamedAsTheGamesRecordSays) {
  // The expansion's own test bytes, preset so that the game already looks expanded.
  const Bytes expanded(blocks::expanded_photo_test.bytes.begin(), blocks::expanded_photo_test.bytes.end());
  enum class Record { None, AnotherRun, Damaged };
  struct Case {
    const char* what;
    Record record;
    std::vector<std::string> stays, mayStay;
  };
  const Case cases[] = {
      {"no run recorded them: the game's own", Record::None, {}, {}},
      {"another run's", Record::AnotherRun, {"暴击图扩展到223张"}, {}},
      {"a damaged record", Record::Damaged, {}, {"暴击图扩展到223张"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from empty stores and a new game, so no record from an earlier case carries
    // over.
    ClearPatchStores();
    game = std::make_shared<platform::MemoryProcess>(62);
    form.GameProcess = game->Open();
    if (c.record == Record::AnotherRun) RuleBytesOfAnotherRun({patch::KeptSites::SpecialPhoto});
    if (c.record == Record::Damaged) DamagedRecord();
    game->Preset(0x41446d, expanded);
    for (std::uint32_t j = 0; j < 130; ++j) game->Preset(kPhotoGameTable + 8 * j, {0x73});
    form.CkBxSpecialPhotoExpand.SetChecked(false);
    Run(WriteOthersRules);
    EXPECT_FALSE(WrittenAt(0x41446d));
    for (std::uint32_t j = 0; j < 130; ++j) EXPECT_FALSE(WrittenAt(kPhotoGameTable + 8 * j)) << j;
    // Only another run's record names the option as staying in effect. A damaged record names it
    // as possibly staying.
    EXPECT_EQ(Outcome().stayInEffect, c.stays);
    EXPECT_EQ(Outcome().mayStayInEffect, c.mayStay);
  }
}

using OthersRulesInStandIn = StandInTest<>;

// Apply's step 21 through the native backend into the stand-in game.
TEST_F(OthersRulesInStandIn, ApplyWritesTheStepIntoTheGame) {
  // Apply's steps are looked up by name, and the step's place in the list is checked as well.
  const auto steps = ApplySteps();
  const auto step = std::find_if(steps.begin(), steps.end(), [](const ApplyStep& s) {
    return std::string(s.name) == "WriteOthersRules";
  });
  ASSERT_NE(step, steps.end());
  // step - steps.begin() is the zero-based index, so 20 is the twenty-first step.
  ASSERT_EQ(step - steps.begin(), 20) << "the twenty-first step";
  form.CkBxRandomScenario.SetChecked(true);
  form.CkBxRebellionArmy.SetChecked(true);
  form.EdRebellionArmy.SetText("12000");
  // Runs Apply on this one step only.
  RunApply(form, {&*step, 1});
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  // The strength from the edit, read as a four-byte word.
  EXPECT_EQ(game.WordAt(0x4af314), 12000u);
  // Read low byte first, the word at 0x8ecbfc has the byte at 0x8ecbff as its top byte. 0x74 is
  // PutScenario's byte with run true.
  EXPECT_EQ(game.WordAt(0x8ecbfc) >> 24, 0x74u);  // the generator's switch at 0x8ecbff
  // The word is the first four of the 16 bytes PutScenario puts at 0x4a4871, read low byte first.
  EXPECT_EQ(game.WordAt(0x4a4871), 0x448382E8u);  // call 0x8ecbf8
}

}  // namespace
}  // namespace kelm::test
