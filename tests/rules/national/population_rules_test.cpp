// WritePopulationRules: golden byte maps with the population system off and
// with every option on, the first bad value of each group, the edge values
// of the rules, the display names, the writes that wait for other writers'
// code, the game's own bytes at the food-share site, and Apply's step into
// the stand-in game.
#include "rules/national/population_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "patch/blocks.h"
#include "patch/installed.h"
#include "patch/x86.h"
#include "rules/base/common_functions.h"
#include "rules/national/options.h"
#include "rules/national/population_fixture.h"
#include "rules/politic/politic_rules.h"
#include "rules/support/stand_in_test.h"
#include "rules/support/writer_cases.h"

namespace kelm::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Packs each 32-bit word into four bytes, lowest byte first, one word after another. For example,
// Le({460}) gives CC 01 00 00, and Le({0x8bc048, 8}) gives 48 C0 8B 00 08 00 00 00, eight bytes in
// all.
Bytes Le(std::initializer_list<std::uint32_t> words) {
  Bytes b;
  for (std::uint32_t w : words)
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
  return b;
}

// Writes v into a block's labelled slot in the expected map. The slot's offset from the block's
// start and its width come from the block's own value table, so the map follows the block if the
// slot moves within it.
void PutValue(ByteMap& m, const patch::Block& b, const char* label, std::uint32_t v) {
  const patch::BlockValue& slot = b.value(label);
  PutInt(m, b.address + slot.offset, slot.width, v);
}

// Sixteen bytes the off map expects at both tax sites, 0x49e7de and 0x49ea9e. The all-on map
// replaces each with sixteen bytes of the writer's own.
const Bytes kFifth = {0xB8, 0x67, 0x66, 0x66, 0x66, 0xF7, 0xE9, 0xD1, 0xFA, 0x8B, 0xCA, 0xC1, 0xE9, 0x1F, 0x03, 0xCA};

// The game's bytes at the food-share site in these tests: a call, the test
// of the frame word +0x24 with its short jump, the call of 0x4ae300, three
// more bytes.
Bytes FoodShareGame() {
  // A call whose rel32 field is zero, then the frame-word test ending in a short jump with
  // displacement 5, which is the length of the call that follows it.
  Bytes b = {0xE8, 0x00, 0x00, 0x00, 0x00, 0x83, 0x7C, 0x24, 0x24, 0x00, 0x74, 0x05};
  // The call sits at offset 12, so its rel32 is computed from 0x590723 and reaches 0x4ae300.
  const auto call = patch::CallBytes(0x590717 + 12, 0x4ae300);
  b.insert(b.end(), call.begin(), call.end());
  // Three filler bytes bring the site to twenty bytes, the size the FoodShareOnForm test checks
  // the on form against.
  b.insert(b.end(), {0x90, 0x90, 0x90});
  return b;
}

// Every byte the writer leaves with the population system and every option
// off: its blocks but the academic bonus (the city-property test is not in
// this game), the game's bytes at every switched site, the Disable layout.
ByteMap AllOffMap() {
  // The map holds only the addresses the writer is expected to write, keyed by address, so the
  // value of each entry is compared with what Written() reports.
  ByteMap m;
  for (const patch::Block* b : patch::AllBlocks())
    if (b->owner == "WritePopulationRules" && b != &blocks::scholar_bonus) PutBlock(m, *b);
  // With the population system on but no caps, this site becomes 180000 instead, as the
  // switched-on test shows.
  PutInt(m, 0x910ff3, 4, 200000);  // the conscription threshold's built-in value
  // Le({460}) is CC 01 00 00 and Le({459}) is CB 01 00 00.
  Put(m, 0x8bba5c, Le({460}));
  Put(m, 0x8bba80, Le({459}));
  Put(m, 0x5bb9f3, {0xEB, 0x12, 0x31, 0xC9});
  Put(m, 0x47bda5, {0xE8, 0x6E, 0x42, 0x49, 0x00, 0x85, 0xC0, 0x74, 0x2D});
  Put(m, 0x48da85, {0x57, 0x8B, 0xF9, 0xE8, 0x8B, 0x25, 0x48, 0x00, 0x85, 0xC0, 0x74, 0x23});
  // Each UI record is 24 bytes long, so this is the first byte of the Disable record. The all-on
  // map removes it and writes two bytes of the Enable record instead.
  Put(m, kUiRecords + kDisableRecord * 24, {0xB1});
  // the four views
  Put(m, 0x4c1e7c, {0x0D, 0x0E});
  Put(m, 0x4c155f, {0xE0, 0x01});
  Put(m, 0x4c1572, {0xE4, 0x01});
  Put(m, 0x61edf9, {0xE8, 0x82, 0x37, 0x00, 0x00});
  // Each table entry here is two words: an address and a count. The all-on map moves each address
  // into the 0x91xxxx area and changes the count, for example from 0x8bc048, 8 to 0x910320, 9.
  Put(m, 0x8bc1bc, Le({0x8bc048, 8}));
  for (std::uint32_t a : {0x8a7130u, 0x8ab2f8u, 0x8a9480u}) Put(m, a, Le({0x7ec858, 3}));
  for (std::uint32_t a : {0x8a7140u, 0x8ab308u, 0x8a9490u}) Put(m, a, Le({0x7ec840, 2}));
  Put(m, 0x4c7813, {0x0A, 0x0B});
  Put(m, 0x4c715f, {0x8B, 0x7E, 0x28, 0x5D, 0x8B, 0xC7});
  Put(m, 0x4c716f, {0x8B, 0x7E, 0x2C, 0x5D, 0x8B, 0xC7});
  Put(m, 0x627c11, {0xE8, 0x6A, 0xA9, 0xFF, 0xFF});
  Put(m, 0x8bc9fc, Le({0x8bc920, 6}));
  Put(m, 0x4c3418, {0x07, 0x08});
  Put(m, 0x4c2ad5, {0x8B, 0x77, 0x18, 0x8B, 0xC6});
  Put(m, 0x4c2adf, {0x8B, 0x77, 0x1C, 0x8B, 0xC6});
  Put(m, 0x6201a6, {0xE8, 0xD5, 0x23, 0x00, 0x00});
  Put(m, 0x8bc474, Le({0x8bc35c, 7}));
  // These entries are four words long. The all-on map changes the last two from 0, 1 to 1, 2.
  Put(m, 0x8a7cd0, Le({0x7ec584, 8, 0, 1}));
  Put(m, 0x8a7ce0, Le({0x7ec574, 8, 0, 1}));
  Put(m, 0x4c52f3, {0x00, 0x0C});
  Put(m, 0x4c47e9, {0x8B, 0xB7, 0x20, 0x01, 0x00, 0x00, 0x8B, 0xC6});
  Put(m, 0x4c47f6, {0x8B, 0xB7, 0x24, 0x01, 0x00, 0x00, 0x8B, 0xC6});
  Put(m, 0x625c7e, {0xE8, 0xFD, 0xC8, 0xFF, 0xFF});
  Put(m, 0x8bc780, Le({0x8bc580, 5}));
  // the total text and the names in game texts
  Put(m, 0x63303c, {0xE8, 0x0F, 0xFD, 0xFF, 0xFF});
  Put(m, 0x644cc5, {0x8B, 0x0D, 0x34, 0xD7, 0x8A, 0x00});
  Put(m, 0x644cdb, {0x8B, 0x15, 0x38, 0xD7, 0x8A, 0x00});
  Put(m, 0x6430fe, {0x13});
  Put(m, 0x643129, {0x14});
  // the map mode
  Put(m, 0x637972, {0xB8, 0x01, 0x00, 0x00, 0x00});
  Put(m, 0x637872, Le({0x8bbbb0}));
  Put(m, 0x637898, Le({0x8bbbb0}));
  Put(m, 0x6367b3, Le({0x8bbb9c}));
  Put(m, 0x6378ab, {0x34});
  Put(m, 0x6367ee, {0x05});
  Put(m, 0x6369a3, {0x83, 0xF8, 0x03, 0x75, 0x04, 0x6A, 0x01, 0xEB, 0xC1, 0x83, 0xF8, 0x04});
  Put(m, 0x6369b5, {0x8B, 0x15, 0x70, 0xBB, 0x8B, 0x00});
  Put(m, 0x6369e6, {0x06, 0x6A, 0x00, 0x00});
  Put(m, 0x6369fc, {0xF0, 0x69, 0x00, 0x00});
  Put(m, 0x636a58, {0x44, 0x74, 0xE4, 0xFF});
  Put(m, 0x636a67, {0x35, 0x74, 0xE4, 0xFF});
  Put(m, 0x636a76, {0x26, 0x74, 0xE4, 0xFF});
  Put(m, 0x636a85, {0x17, 0x74, 0xE4, 0xFF});
  Put(m, 0x63ee3c, Le({0x910738}));
  Put(m, 0x63eda5, {0x04});
  Put(m, 0x640297, {0x04});
  Put(m, 0x636fed, {0x01});
  Put(m, 0x636b92, {0x05});
  Put(m, 0x636e0e, {0x05});
  Put(m, 0x637081, {0x05});
  Put(m, 0x637320, Le({0x637308}));
  Put(m, 0x636ffc, Le({0x636fd0}));
  Put(m, 0x5bd28d, {0x2F});
  // the income base, whatever the switch
  Put(m, 0x49e63a, {0x0F, 0xB7, 0x9B, 0xC0, 0x00, 0x00, 0x00, 0x56, 0xE8, 0x41, 0xBF, 0x44, 0x00, 0x85, 0xC0,
                    0x74, 0x46, 0xE9, 0x00, 0x00, 0x00, 0x00});
  // Matches the 0x49e63a entry byte for byte except bytes 9 and 10, which differ between the two
  // sites.
  Put(m, 0x49e8cb, {0x0F, 0xB7, 0x9B, 0xC0, 0x00, 0x00, 0x00, 0x56, 0xE8, 0xD0, 0xBC, 0x44, 0x00, 0x85, 0xC0,
                    0x74, 0x46, 0xE9, 0x00, 0x00, 0x00, 0x00});
  Put(m, 0x49e902, {0x8B, 0xD8, 0xEB, 0x1C});
  // taxes
  Put(m, 0x49e5c5, {0x55, 0x0F, 0xB7, 0x6B, 0x7E});
  Put(m, 0x49e845, {0x55, 0x0F, 0xB7, 0xAE, 0x80, 0x00, 0x00, 0x00});
  Put(m, 0x49e7de, kFifth);
  Put(m, 0x49ea9e, kFifth);
  Put(m, 0x5996df, {0x56, 0x57, 0xB9, 0x5C, 0x89, 0x99, 0x07});
  Put(m, 0x5906ca, {0x55, 0x57, 0xB9, 0x5C, 0x89, 0x99, 0x07});
  // These four one-byte sites hold 0x53 when off and 0x56 in the all-on map. The two sites below
  // go from 0x84 to 0x8D.
  for (std::uint32_t a : {0x4c6c52u, 0x4c6c5eu, 0x4c6d9bu, 0x4c6da7u}) Put(m, a, {0x53});
  for (std::uint32_t a : {0x4c6ca0u, 0x4c6de9u}) Put(m, a, {0x84});
  // growth and technique points
  Put(m, 0x910f08, Bytes(8, 0xCC));
  Put(m, 0x590cb2, {0xE8, 0xD9, 0xF7, 0xFF, 0xFF});
  // losses
  Put(m, 0x5c3774, {0x5F, 0x5B, 0x5D, 0x8B, 0xC6});
  Put(m, 0x5c3bd7, {0xE8, 0x44, 0x7C, 0xEB, 0xFF});
  Put(m, 0x4b33e9, {0xA1, 0xF0, 0xB4, 0x3F, 0x07});
  Put(m, 0x4ba6c1, {0x8B, 0x03, 0x33, 0xFF, 0x8B, 0xCB});
  Put(m, 0x599b70, {0x8B, 0x44, 0x24, 0x10, 0x40});
  Put(m, 0x59aa17, {0xE8, 0xA4, 0x39, 0xF1, 0xFF});
  Put(m, 0x59ab1a, {0xE8, 0xE1, 0x37, 0xF1, 0xFF});
  Put(m, 0x57fcea, {0xE8, 0xA1, 0x9E, 0x01, 0x00});
  Put(m, 0x59a9e4, {0x00});
  Put(m, 0x59aae7, {0x00});
  // public order and patrol
  Put(m, 0x58d7eb, {0x05});
  Put(m, 0x58d7ef, {0x05});
  Put(m, 0x5cbce3, {0xE9, 0x38, 0x03, 0x32, 0x00, 0x58, 0x39, 0xC8});
  Put(m, 0x5cbe75, {0xE9, 0xC6, 0x01, 0x32, 0x00});
  Put(m, 0x5ed84d, {0xE9, 0x0E, 0xE8, 0x2F, 0x00});
  return m;
}

TEST_F(PopulationFixture, SwitchedOffEveryBlockIsWrittenAndEverySiteGetsTheGamesBytes) {
  form.CkBxIndependentTaxes.SetChecked(true);  // counts only with the system on
  // The fixture's form has every box off except the one just set, so this single write covers the
  // whole off layout.
  WritePopulationRules(form);
  // ASSERT stops the test here, since the byte comparison means nothing if the writer did not
  // commit.
  ASSERT_EQ(Outcome().state, WriterOutcome::State::Committed);
  EXPECT_TRUE(ui.messages.empty());
  // Diff returns an empty string when the expected map and the written bytes agree.
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
  // Off leaves the castle rules' income sites and the modifier jumps as they were.
  for (std::uint32_t a : {0x4c6c4eu, 0x5996ddu, 0x49e7cbu}) EXPECT_FALSE(WrittenAt(a));
  // The block's placeholder stays at 0x49e64b. With the master switch on, the writer puts E9 70 22
  // 47 00 here instead.
  EXPECT_EQ(BytesAt(0x49e64b, 5), (Bytes{0xE9, 0x00, 0x00, 0x00, 0x00}));
}

// Checks every box the writer reads and fills every edit with a value inside its range, so
// AllOnMap can be derived from these exact inputs.
void SwitchEverythingOn(TMainForm& f) {
  for (TCheckBox* box :
       {&f.CkBxEnablePopulation, &f.CkBxCitizenUL, &f.CkBxVillageUL, &f.CkBxIndependentTaxes, &f.CkBxCitizenTaxRate,
        &f.CkBxVillageTaxRate, &f.CkBxMarketPopuModifier, &f.CkBxFarmPopuModifier, &f.CkBxPopuIncGlobalRatio,
        &f.CkBxPopuIncMayorAttr, &f.CkBxPopuIncSafety, &f.CkBxPopuIncDevelop, &f.CkBxPopuIncBigCityRatio,
        &f.CkBxPopuIncHarvestRatio, &f.CkBxPopuConvert, &f.CkBxPopuMigrate, &f.CkBxPopuRecruitDec,
        &f.CkBxPopuConqDec, &f.CkBxPopuPlunDec, &f.CkBxPopuBesgDec, &f.CkBxPopuLocustDec, &f.CkBxPopuPlagueDec,
        &f.CkBxPopuTPRatio, &f.CkBxCapitalTPRatio, &f.CkBxScholarCity, &f.CkBxPeaceDownLimit, &f.CkBxPatrolEffi,
        &f.CkBxPatrolFee})
    box->SetChecked(true);
  // Several values reach the game only after conversion: a tax of 15 becomes 1.5f, a growth ratio
  // of 30 becomes 0.003f, and a big-city ratio of 40 becomes 140.
  const std::pair<TEdit*, const char*> texts[] = {
      {&f.EdPopuAText, "人口"},           {&f.EdPopuBText, "居民"},
      {&f.EdCitizenULCity, "2000000"},    {&f.EdCitizenULPass, "200000"},    {&f.EdCitizenULPort, "600000"},
      {&f.EdVillageULCity, "8000000"},    {&f.EdVillageULPass, "450000"},    {&f.EdVillageULPort, "2200000"},
      {&f.EdCitizenTaxRateCity, "15"},    {&f.EdCitizenTaxRatePass, "20"},   {&f.EdCitizenTaxRatePort, "25"},
      {&f.EdVillageTaxRateCity, "30"},    {&f.EdVillageTaxRatePass, "40"},   {&f.EdVillageTaxRatePort, "1000"},
      {&f.EdMarketPopuModifierUnit, "2000"}, {&f.EdMarketPopuModifierLL, "20"}, {&f.EdMarketPopuModifierUL, "300"},
      {&f.EdFarmPopuModifierUnit, "5000"}, {&f.EdFarmPopuModifierLL, "15"},  {&f.EdFarmPopuModifierUL, "1000"},
      {&f.EdPopuIncGlobalRatio, "30"},    {&f.EdCitizenIncSafety, "70"},     {&f.EdVillageIncSafety, "50"},
      {&f.EdPopuIncDevelopCity, "90"},    {&f.EdPopuIncDevelopPass, "10"},   {&f.EdPopuIncDevelopPort, "30"},
      {&f.EdPopuIncBigCityRatio, "40"},   {&f.EdCitizenHarvestRatio, "6"},   {&f.EdVillageHarvestRatio, "26"},
      {&f.EdPopuConvertSafety, "75"},     {&f.EdPopuConvertRatio, "12"},     {&f.EdPopuMigrateScale, "25"},
      {&f.EdPopuMigrateRatio, "3"},       {&f.EdPopuRecruitDecPLY, "90"},    {&f.EdPopuRecruitDecCOM, "40"},
      {&f.EdPopuConqDecMul, "35"},        {&f.EdPopuConqDecMin, "55"},       {&f.EdPopuPlunDec, "3"},
      {&f.EdPopuBesgDec, "6"},            {&f.EdCitizenLocustDecMin, "1"},   {&f.EdCitizenLocustDecMax, "3"},
      {&f.EdVillageLocustDecMin, "2"},    {&f.EdVillageLocustDecMax, "5"},   {&f.EdCitizenPlagueDecMin, "3"},
      {&f.EdCitizenPlagueDecMax, "6"},    {&f.EdVillagePlagueDecMin, "5"},   {&f.EdVillagePlagueDecMax, "9"},
      {&f.EdCitizenTPRatio, "6"},         {&f.EdVillageTPRatio, "3"},        {&f.EdCapitalTPRatio, "250"},
      {&f.EdNormalTPRatio, "60"},         {&f.EdScholarCity, "70"},          {&f.EdPeaceDownLimit, "7"},
      {&f.EdPatrolEffi, "500"},           {&f.EdPatrolFee, "200"},           {&f.EdPatrolFeeUnit, "120000"},
  };
  for (const auto& t : texts) t.first->SetText(t.second);
  // Item index 1 becomes the value 1 in growth_terms' "attribute" slot.
  f.CbBxPopuIncMayorAttr.SetItemIndex(1);
  // Item index 1 puts 8B C5 at 0x8ebfec. With the fee box off, the edge case shows 31 C0 at that
  // address instead.
  f.CbBxPatrolFeeType.SetItemIndex(1);
}

ByteMap AllOnMap() {
  // The on map starts from the off map: every block and most sites stay, and only the entries the
  // options change are overwritten.
  ByteMap m = AllOffMap();
  // Drops the Disable record's byte, because with the system on the writer fills the Enable record
  // instead.
  m.erase(m.find(kUiRecords + kDisableRecord * 24));
  // This block belongs here only because the all-on test installs the city-property test before
  // writing.
  PutBlock(m, blocks::scholar_bonus);
  // Each name takes four text bytes and four zero bytes of its eight-byte slot.
  Put(m, 0x910000, {0xA4, 0x48, 0xA4, 0x66, 0, 0, 0, 0});  // 人口
  Put(m, 0x91000c, {0xA9, 0x7E, 0xA5, 0xC1, 0, 0, 0, 0});  // 居民
  // The six caps go into the labelled slots of the citizen and rural population blocks as plain
  // integers.
  PutValue(m, blocks::set_city_population, "city_cap", 2000000);
  PutValue(m, blocks::set_city_population, "pass_cap", 200000);
  PutValue(m, blocks::set_city_population, "port_cap", 600000);
  PutValue(m, blocks::set_rural_population, "city_cap", 8000000);
  PutValue(m, blocks::set_rural_population, "pass_cap", 450000);
  PutValue(m, blocks::set_rural_population, "port_cap", 2200000);
  Put(m, kUiRecords + kEnableRecord * 24, {0xA1, 0xA2});
  // the four views
  Put(m, 0x4c1e7c, {0x00, 0x00});
  Put(m, 0x4c155f, {0x4C, 0x00});
  Put(m, 0x4c1572, {0x70, 0x00});
  Put(m, 0x61edf9, {0xE9, 0xB2, 0x14, 0x2F, 0x00});
  Put(m, 0x8bc1bc, Le({0x910320, 9}));
  for (std::uint32_t a : {0x8a7130u, 0x8ab2f8u, 0x8a9480u}) Put(m, a, Le({0x910000, 8}));
  for (std::uint32_t a : {0x8a7140u, 0x8ab308u, 0x8a9490u}) Put(m, a, Le({0x91000c, 8}));
  Put(m, 0x4c7813, {0x00, 0x00});
  Put(m, 0x4c715f, {0xE9, 0xE4, 0x91, 0x44, 0x00, 0x5D});
  Put(m, 0x4c716f, {0xE9, 0xE4, 0x91, 0x44, 0x00, 0x5D});
  Put(m, 0x627c11, {0xE9, 0x52, 0x87, 0x2E, 0x00});
  Put(m, 0x8bc9fc, Le({0x9103d8, 8}));
  Put(m, 0x4c3418, {0x00, 0x00});
  Put(m, 0x4c2ad5, {0xE8, 0x26, 0xD9, 0x44, 0x00});
  Put(m, 0x4c2adf, {0xE8, 0x64, 0xD9, 0x44, 0x00});
  Put(m, 0x6201a6, {0xE9, 0xE5, 0x02, 0x2F, 0x00});
  Put(m, 0x8bc474, Le({0x910500, 9}));
  Put(m, 0x8a7cd0, Le({0x910000, 8, 1, 2}));
  Put(m, 0x8a7ce0, Le({0x91000c, 8, 1, 2}));
  Put(m, 0x4c52f3, {0x00, 0x00});
  Put(m, 0x4c47e9, {0xE8, 0x3A, 0xBD, 0x44, 0x00, 0x8B, 0xF0, 0x90});
  Put(m, 0x4c47f6, {0xE8, 0x75, 0xBD, 0x44, 0x00, 0x8B, 0xF0, 0x90});
  Put(m, 0x625c7e, {0xE9, 0x35, 0xA9, 0x2E, 0x00});
  Put(m, 0x8bc780, Le({0x910628, 7}));
  // the total text, the map mode
  Put(m, 0x63303c, {0xE9, 0x07, 0xD6, 0x2D, 0x00});
  Put(m, 0x644cc5, {0x8D, 0x0D, 0x00, 0x00, 0x91, 0x00});
  Put(m, 0x644cdb, {0x8D, 0x15, 0x0C, 0x00, 0x91, 0x00});
  Put(m, 0x6430fe, {0x3C});
  Put(m, 0x643129, {0x3D});
  Put(m, 0x637972, {0xE9, 0xC9, 0x9C, 0x2D, 0x00});
  for (std::uint32_t a : {0x637872u, 0x637898u, 0x6367b3u}) Put(m, a, Le({0x910690}));
  Put(m, 0x6378ab, {0x38});
  Put(m, 0x6367ee, {0x06});
  Put(m, 0x6369a3, {0x83, 0xE8, 0x02, 0x83, 0xF8, 0x03, 0x73, 0x04, 0x50, 0xEB, 0xBF, 0x90});
  Put(m, 0x6369b5, {0x8D, 0x15, 0x86, 0x06, 0x91, 0x00});
  Put(m, 0x6369e6, {0xE6, 0x9C, 0x2D, 0x00});
  Put(m, 0x6369fc, {0xD0, 0x9C, 0x2D, 0x00});
  Put(m, 0x636a58, {0xAC, 0x9C, 0x2D, 0x00});
  Put(m, 0x636a67, {0x9D, 0x9C, 0x2D, 0x00});
  Put(m, 0x636a76, {0x8E, 0x9C, 0x2D, 0x00});
  Put(m, 0x636a85, {0x7F, 0x9C, 0x2D, 0x00});
  Put(m, 0x63eda5, {0x05});
  Put(m, 0x640297, {0x05});
  Put(m, 0x636fed, {0x00});
  for (std::uint32_t a : {0x636b92u, 0x636e0eu, 0x637081u}) Put(m, a, {0x06});
  Put(m, 0x637320, Le({0x9107b0}));
  Put(m, 0x636ffc, Le({0x9107d0}));
  Put(m, 0x5bd28d, {0x16});
  // taxes
  for (std::uint32_t k = 0; k < 3; ++k) {
    const float citizen[] = {1.5f, 2.0f, 2.5f};
    const float village[] = {3.0f, 4.0f, 100.0f};
    PutF32(m, 0x910830 + 4 * k, citizen[k]);
    PutF32(m, 0x910880 + 4 * k, village[k]);
  }
  Put(m, 0x49e5c5, {0xE9, 0xC6, 0x22, 0x47, 0x00});
  Put(m, 0x49e845, {0xE9, 0x5E, 0x20, 0x47, 0x00, 0x8D, 0x6D, 0x00});
  // The facility-modifier values go in unchanged, each into its own labelled slot.
  PutValue(m, blocks::facility_modifiers, "market_divisor", 2000);
  PutValue(m, blocks::facility_modifiers, "market_lowest", 20);
  PutValue(m, blocks::facility_modifiers, "market_highest", 300);
  PutValue(m, blocks::facility_modifiers, "farm_divisor", 5000);
  PutValue(m, blocks::facility_modifiers, "farm_lowest", 15);
  PutValue(m, blocks::facility_modifiers, "farm_highest", 1000);
  Put(m, 0x49e64b, {0xE9, 0x70, 0x22, 0x47, 0x00});
  Put(m, 0x49e8dc, {0xE9, 0x2F, 0x20, 0x47, 0x00});
  // These are the castle rules' income sites that the off test checks are left unwritten.
  // Independent taxes on writes them.
  for (std::uint32_t a : {0x4c6c4eu, 0x4c6d97u, 0x5906c6u}) Put(m, a, {0x00, 0x00});
  for (std::uint32_t a : {0x5996ddu, 0x49e7cbu, 0x49ea8bu}) Put(m, a, {0x75, 0x00});
  // Sixteen bytes replace kFifth at each tax site, so the length matches the off form.
  Put(m, 0x49e7de, {0x8B, 0xCE, 0xE8, 0x0B, 0x20, 0x47, 0x00, 0x50, 0xE8, 0x75, 0x21, 0x47, 0x00, 0x8B, 0xC8, 0x90});
  Put(m, 0x49ea9e, {0x8B, 0xCE, 0xE8, 0x9B, 0x1D, 0x47, 0x00, 0x50, 0xE8, 0xB5, 0x1E, 0x47, 0x00, 0x8B, 0xC8, 0x90});
  Put(m, 0x5996df, {0xE9, 0xB4, 0x72, 0x37, 0x00, 0x56, 0x57});
  Put(m, 0x5906ca, {0xE9, 0xF9, 0x02, 0x38, 0x00, 0x55, 0x57});
  // the jump, the game's call moved ahead, the test with its jump 5 bytes shorter
  Bytes food = {0xE9, 0xE4, 0x02, 0x38, 0x00};
  // The moved call now starts five bytes in, at 0x59071c, so its rel32 is computed from there and
  // still reaches 0x4ae300.
  const auto call = patch::CallBytes(0x59071c, 0x4ae300);
  food.insert(food.end(), call.begin(), call.end());
  // The short jump's displacement drops from 5 to 0 because the call it skipped now comes before
  // the test. From 0x590728 it still lands at 0x590728. With three fillers the site is 5 + 5 + 7 +
  // 3 = 20 bytes.
  food.insert(food.end(), {0x83, 0x7C, 0x24, 0x24, 0x00, 0x74, 0x00, 0x90, 0x90, 0x90});
  Put(m, 0x590717, food);
  for (std::uint32_t a : {0x4c6c52u, 0x4c6c5eu, 0x4c6d9bu, 0x4c6da7u}) Put(m, a, {0x56});
  for (std::uint32_t a : {0x4c6ca0u, 0x4c6de9u}) Put(m, a, {0x8D});
  // growth, migration and technique points
  Put(m, 0x910a78, {90, 10, 30});
  Put(m, 0x910a98, {90, 10, 30});
  PutValue(m, blocks::growth_terms, "attribute", 1);
  // The big-city ratio of 40 is written as 100 + 40. The edge case shows 0 written as 100.
  PutValue(m, blocks::big_city_factor, "percent", 140);
  Put(m, 0x910b94, {6, 26});
  // The conversion safety value of 75 lands at three sites, and the conversion ratio of 12 at one.
  Put(m, 0x910cb2, {75});
  Put(m, 0x910cf8, {75});
  Put(m, 0x910cfd, {75});
  Put(m, 0x910d26, {12});
  // The migration scale of 25 and the migration ratio of 3 are each written at two sites.
  Put(m, 0x911593, {25});
  Put(m, 0x9115e2, {25});
  Put(m, 0x9115ad, {3});
  Put(m, 0x9115fc, {3});
  // With migration on, these five bytes replace the block's E9 00 00 00 00, which the switched-on
  // test finds here when every group is off.
  Put(m, 0x911630, {0xE8, 0x13, 0xFF, 0xFF, 0xFF});
  Put(m, 0x910ddd, {70});
  Put(m, 0x910e64, {50});
  // 30 / 10000 gives 0.003. The built-in value is 0.002, the same as a form value of 20.
  PutF32(m, 0x910ed4, 30 / 10000.0f);
  // Twelve size thresholds: 2% of each cap, then 12%, for citizens in the order city, pass, port,
  // then for villages. A city cap of 2000000 gives 40000 and 240000; a rural pass cap of 450000
  // gives 9000 and 54000.
  const std::uint32_t thresholds[] = {40000,  4000, 12000, 240000, 24000, 72000,
                                      160000, 9000, 44000, 960000, 54000, 264000};
  for (std::uint32_t k = 0; k < 12; ++k) PutInt(m, 0x910ed8 + 4 * k, 4, thresholds[k]);
  // The citizen and village technique ratios are 6 and 3, one byte each.
  Put(m, 0x910f4f, {6});
  Put(m, 0x910f7e, {3});
  // The capital ratio (250) and the normal ratio (60) are stored as four-byte words.
  PutInt(m, 0x911680, 4, 250);
  PutInt(m, 0x911684, 4, 60);
  Put(m, 0x590cb2, {0xE9, 0x11, 0x03, 0x38, 0x00});
  // losses
  Put(m, 0x5c3774, {0xE9, 0x67, 0xD8, 0x34, 0x00});
  Put(m, 0x5c3bd7, {0xE9, 0x4C, 0xD4, 0x34, 0x00});
  // With these caps the conscription threshold is 200000. With the system on and the caps off it
  // is 180000.
  PutInt(m, 0x910ff3, 4, 200000);
  // The conscription multipliers are stored computer first (40), then player (90), the reverse of
  // the form's field order.
  Put(m, 0x9110a4, {40, 90});
  // The capture multiplier (35) and the capture base (55) go into two separate sites.
  Put(m, 0x9110e3, {35});
  Put(m, 0x9110eb, {55});
  Put(m, 0x4b33e9, {0xE9, 0xBA, 0xDC, 0x45, 0x00});
  Put(m, 0x911186, {3});
  Put(m, 0x4ba6c1, {0xE9, 0x7A, 0x6A, 0x45, 0x00, 0x90});
  Put(m, 0x9111f2, {6});
  Put(m, 0x599b70, {0xE9, 0x53, 0x76, 0x37, 0x00});
  Put(m, 0x59aa17, {0xE9, 0xD4, 0x68, 0x37, 0x00});
  Put(m, 0x59ab1a, {0xE9, 0xE9, 0x67, 0x37, 0x00});
  // Plague values are stored as a minimum and a span (max − min): citizens 3 and 6 − 3, villages 5
  // and 9 − 5.
  Put(m, 0x9112e0, {3, 3, 5, 4});
  // Locust values use the same layout: citizens 1 and 3 − 1, villages 2 and 5 − 2.
  Put(m, 0x9112e4, {1, 2, 2, 3});
  Put(m, 0x57fcea, {0xE9, 0x29, 0x17, 0x39, 0x00});
  // the academic bonus, public order and patrol
  Put(m, 0x910fad, {0xE9, 0x66, 0x29, 0x00, 0x00});
  // The academic percentage of 70. With its box off, the edge case shows 50.
  Put(m, 0x913928, {70});
  // The order-drop limit of 7 is written at both sites, which hold 5 when off.
  Put(m, 0x58d7eb, {7});
  Put(m, 0x58d7ef, {7});
  // The patrol effect of 500 is written as the four bytes F4 01 00 00.
  Put(m, 0x5cba85, {0xF4, 0x01, 0x00, 0x00});
  Put(m, 0x8ebfec, {0x8B, 0xC5});
  // The patrol fee unit (120000) and the fee (200) are written as four-byte words right after the
  // two bytes the fee type decides.
  PutInt(m, 0x8ebfef, 4, 120000);
  PutInt(m, 0x8ebff9, 4, 200);
  return m;
}

TEST_F(PopulationFixture, EverythingOnWritesTheUsersValuesAndThePopulationSystemsBytes) {
  SwitchEverythingOn(form);
  // Presets the game's bytes at the food-share site, because the writer builds the on form from
  // the bytes it finds there.
  game->Preset(0x590717, FoodShareGame());
  // With the city-property test installed, the academic bonus and scholar_bonus are written too.
  patch::Installed().InstallBlock(game->Key(), blocks::city_property_test);
  WritePopulationRules(form);
  // On failure, the first UI message, if there is one, is printed with the assertion.
  ASSERT_EQ(Outcome().state, WriterOutcome::State::Committed) << (ui.messages.empty() ? "" : ui.messages[0]);
  // gtest builds the streamed message only on failure, so front() is read only when notes is
  // non-empty.
  EXPECT_TRUE(Outcome().notes.empty()) << Outcome().notes.front();
  ByteMap expected = AllOnMap();
  // The kept food-share bytes are recorded in the game's run record, so the expected map must
  // include that record.
  PutRunRecord(expected, {patch::KeptSites::FoodShare});
  EXPECT_EQ(Diff(expected, Written()), "");
}

// The master switch on with every group off: the blocks keep their
// built-in values, the user's values stay out, the caps in force give the
// sizes and the conscription threshold.
TEST_F(PopulationFixture, SwitchedOnWithEveryGroupOffTheBuiltInValuesWork) {
  form.CkBxEnablePopulation.SetChecked(true);
  form.EdCitizenULCity.SetText("x");  // not read while its group is off
  WritePopulationRules(form);
  ASSERT_EQ(Outcome().state, WriterOutcome::State::Committed);
  // These two caps keep the values the blocks were built with, because the caps group is off.
  EXPECT_EQ(U32At(0x910159), 1500000u);
  EXPECT_EQ(U32At(0x9101f9), 7500000u);
  EXPECT_EQ(BytesAt(0x910ed4, 4), (Bytes{0x6F, 0x12, 0x03, 0x3B}));  // 0.002
  // 2% of 1500000 is 30000 and 12% is 180000. Index 6, at 0x910ef0, holds 2% of 7500000, which is
  // 150000.
  EXPECT_EQ(U32At(0x910ed8), 30000u);
  EXPECT_EQ(U32At(0x910ee4), 180000u);
  EXPECT_EQ(U32At(0x910ef0), 150000u);
  EXPECT_EQ(U32At(0x910f04), 240000u);
  // The conscription threshold equals 180000, the 12% size of the built-in city cap.
  EXPECT_EQ(U32At(0x910ff3), 180000u);
  // With migration off, the block's placeholder stays at 0x911630.
  EXPECT_EQ(BytesAt(0x911630, 5), (Bytes{0xE9, 0x00, 0x00, 0x00, 0x00}));
  // The master switch alone puts the modifier jump in, even though both modifier groups are off.
  EXPECT_EQ(BytesAt(0x49e64b, 5), (Bytes{0xE9, 0x70, 0x22, 0x47, 0x00}));
  // The castle rules' income sites stay theirs while independent taxes are off.
  EXPECT_FALSE(WrittenAt(0x4c6c4e));
  // kFifth's first two bytes show the tax sites keep their off form while independent taxes are
  // off.
  EXPECT_EQ(BytesAt(0x49e7de, 2), (Bytes{0xB8, 0x67}));
  EXPECT_EQ(At(kUiRecords + kEnableRecord * 24), 0xA1);
}

// A bad value anywhere ends the writer with nothing of it in the game; the
// first of a group's values stops it before any of the group.
TEST(PopulationWriter, TheFirstBadValueOfEachGroupWritesNothing) {
  // A group's values are read only when both the master switch and the group's box are checked, so
  // each case sets both.
  const auto on = [](TMainForm& f, TCheckBox& box) {
    f.CkBxEnablePopulation.SetChecked(true);
    box.SetChecked(true);
  };
  // Each case has a name, the change to the form and the exact message expected. An empty or
  // non-numeric text gets the same range message as a number out of range.
  const BadValue cases[] = {
      {"city cap 49999", [&](TMainForm& f) { on(f, f.CkBxCitizenUL); f.EdCitizenULCity.SetText("49999"); },
       "请正确填写城市人口（城）上限【50000～10000000】!"},
      {"port cap 10000001", [&](TMainForm& f) { on(f, f.CkBxCitizenUL); f.EdCitizenULPort.SetText("10000001"); },
       "请正确填写城市人口（港）上限【50000～10000000】!"},
      {"rural pass cap empty", [&](TMainForm& f) { on(f, f.CkBxVillageUL); f.EdVillageULPass.SetText(""); },
       "请正确填写农村人口（关）上限【50000～10000000】!"},
      {"city tax 1001", [&](TMainForm& f) { on(f, f.CkBxCitizenTaxRate); f.EdCitizenTaxRatePass.SetText("1001"); },
       "请正确填写城市人口（关）税收系数【0-1000】!"},
      {"rural tax x", [&](TMainForm& f) { on(f, f.CkBxVillageTaxRate); f.EdVillageTaxRateCity.SetText("x"); },
       "请正确填写农村人口（城）税收系数【0-1000】!"},
      {"market divisor 0", [&](TMainForm& f) { on(f, f.CkBxMarketPopuModifier); f.EdMarketPopuModifierUnit.SetText("0"); },
       "请正确填写普通市场人口修正的单位城市人口【1-10000】!"},
      {"market highest 1001", [&](TMainForm& f) { on(f, f.CkBxMarketPopuModifier); f.EdMarketPopuModifierUL.SetText("1001"); },
       "请正确填写普通市场人口修正的上限【0-1000】!"},
      {"farm divisor 0", [&](TMainForm& f) { on(f, f.CkBxFarmPopuModifier); f.EdFarmPopuModifierUnit.SetText("0"); },
       "请正确填写普通农场人口修正的单位农村人口【1-10000】!"},
      {"farm lowest 101", [&](TMainForm& f) { on(f, f.CkBxFarmPopuModifier); f.EdFarmPopuModifierLL.SetText("101"); },
       "请正确填写普通农场人口修正的下限【0-100】!"},
      {"port development 101", [&](TMainForm& f) { on(f, f.CkBxPopuIncDevelop); f.EdPopuIncDevelopPort.SetText("101"); },
       "请正确填写港口发展度系数【0-100】!"},
      {"big city 201", [&](TMainForm& f) { on(f, f.CkBxPopuIncBigCityRatio); f.EdPopuIncBigCityRatio.SetText("201"); },
       "请正确填写大城市人口增长修正比例【0-200】!"},
      {"rural harvest 201", [&](TMainForm& f) { on(f, f.CkBxPopuIncHarvestRatio); f.EdVillageHarvestRatio.SetText("201"); },
       "请正确填写丰收农村人口增长修正比例【0-200】!"},
      {"conversion coefficient 101", [&](TMainForm& f) { on(f, f.CkBxPopuConvert); f.EdPopuConvertRatio.SetText("101"); },
       "请正确填写人口互转的转换系数【0-100】!"},
      {"migration coefficient 0", [&](TMainForm& f) { on(f, f.CkBxPopuMigrate); f.EdPopuMigrateRatio.SetText("0"); },
       "请正确填写人口迁徙的转换系数【1-100】!"},
      {"rural baseline 101", [&](TMainForm& f) { on(f, f.CkBxPopuIncSafety); f.EdVillageIncSafety.SetText("101"); },
       "请正确填写农村人口增长治安基线【0-100】!"},
      {"global ratio 1001", [&](TMainForm& f) { on(f, f.CkBxPopuIncGlobalRatio); f.EdPopuIncGlobalRatio.SetText("1001"); },
       "请正确填写人口全局增长系数【0-1000】!"},
      {"rural technique 101", [&](TMainForm& f) { on(f, f.CkBxPopuTPRatio); f.EdVillageTPRatio.SetText("101"); },
       "请正确填写农村人口技巧系数【0-100】!"},
      {"capital 1001", [&](TMainForm& f) { on(f, f.CkBxCapitalTPRatio); f.EdCapitalTPRatio.SetText("1001"); },
       "请正确填写都市人口技巧倍率【0-1000】!"},
      {"player conscription 101", [&](TMainForm& f) { on(f, f.CkBxPopuRecruitDec); f.EdPopuRecruitDecPLY.SetText("101"); },
       "请正确填写玩家征兵损耗倍率【0-100】!"},
      {"capture base 101", [&](TMainForm& f) { on(f, f.CkBxPopuConqDec); f.EdPopuConqDecMin.SetText("101"); },
       "请正确填写破城保留城市人口的基础值【0-100】!"},
      {"facility loss 21", [&](TMainForm& f) { on(f, f.CkBxPopuPlunDec); f.EdPopuPlunDec.SetText("21"); },
       "请正确填写内政设施被破坏时农村人口损耗倍率【0-20】!"},
      {"siege loss x", [&](TMainForm& f) { on(f, f.CkBxPopuBesgDec); f.EdPopuBesgDec.SetText("x"); },
       "请正确填写被围城且断粮时城市人口损耗倍率【0-20】!"},
      {"plague 21", [&](TMainForm& f) { on(f, f.CkBxPopuPlagueDec); f.EdVillagePlagueDecMax.SetText("21"); },
       "请正确填写瘟疫人口损耗比例【0-20】!"},
      {"locusts x", [&](TMainForm& f) { on(f, f.CkBxPopuLocustDec); f.EdCitizenLocustDecMin.SetText("x"); },
       "请正确填写蝗灾人口损耗比例【0-20】!"},
      // The academic bonus and the patrol rules need no master switch.
      {"academic 101", [](TMainForm& f) { SwitchOn(f.CkBxScholarCity, f.EdScholarCity, "101"); },
       "请正确填写学术城市额外增加技巧倍率【0～100】!"},
      {"order drop 101", [](TMainForm& f) { SwitchOn(f.CkBxPeaceDownLimit, f.EdPeaceDownLimit, "101"); },
       "请正确填写治安下降上限【0～100】!"},
      {"patrol effect 501", [](TMainForm& f) { SwitchOn(f.CkBxPatrolEffi, f.EdPatrolEffi, "501"); },
       "请正确填写巡查速度倍率【0～500】!"},
      {"patrol fee 5001", [](TMainForm& f) { SwitchOn(f.CkBxPatrolFee, f.EdPatrolFee, "5001"); },
       "请正确填写巡查费用【0～5000】!"},
      {"patrol unit 9999", [](TMainForm& f) { SwitchOn(f.CkBxPatrolFee, f.EdPatrolFeeUnit, "9999"); },
       "请正确填写巡查费用的单位人口【10000～10000000】!"},
  };
  // The factory gives the helper a new PopulationWindow each time it is called.
  ExpectBadValuesStopTheWriter(cases, WritePopulationRules, [] { return std::make_unique<PopulationWindow>(); });
}

TEST(PopulationWriter, EdgeValuesReachTheGame) {
  const auto on = [](TMainForm& f, TCheckBox& box) {
    f.CkBxEnablePopulation.SetChecked(true);
    box.SetChecked(true);
  };
  // Each case has a name, the change to the form, an address and the bytes expected at that
  // address after the write.
  const EdgeValue cases[] = {
      {"city cap 50000", [&](TMainForm& f) { on(f, f.CkBxCitizenUL); f.EdCitizenULCity.SetText("50000"); },
       0x910159, platform::Bytes{0x50, 0xC3, 0x00, 0x00}},
      {"city cap 50000 gives the low size 1000", [&](TMainForm& f) { on(f, f.CkBxCitizenUL); f.EdCitizenULCity.SetText("50000"); },
       0x910ed8, platform::Bytes{0xE8, 0x03, 0x00, 0x00}},
      {"city cap 50000 gives the high size 6000", [&](TMainForm& f) { on(f, f.CkBxCitizenUL); f.EdCitizenULCity.SetText("50000"); },
       0x910ee4, platform::Bytes{0x70, 0x17, 0x00, 0x00}},
      {"port rural cap 10000000", [&](TMainForm& f) { on(f, f.CkBxVillageUL); f.EdVillageULPort.SetText("10000000"); },
       0x91024f, platform::Bytes{0x80, 0x96, 0x98, 0x00}},
      {"tax 10 is 1.0", [&](TMainForm& f) { on(f, f.CkBxCitizenTaxRate); f.EdCitizenTaxRateCity.SetText("10"); },
       0x910830, F32Bytes(1.0f)},
      {"tax 0 is 0.0", [&](TMainForm& f) { on(f, f.CkBxVillageTaxRate); f.EdVillageTaxRatePort.SetText("0"); },
       0x910888, F32Bytes(0.0f)},
      {"growth 20 is 0.002", [&](TMainForm& f) { on(f, f.CkBxPopuIncGlobalRatio); f.EdPopuIncGlobalRatio.SetText("20"); },
       0x910ed4, platform::Bytes{0x6F, 0x12, 0x03, 0x3B}},
      {"growth 0 stops the formula", [&](TMainForm& f) { on(f, f.CkBxPopuIncGlobalRatio); f.EdPopuIncGlobalRatio.SetText("0"); },
       0x910ed4, F32Bytes(0.0f)},
      {"market highest 1000", [&](TMainForm& f) { on(f, f.CkBxMarketPopuModifier); f.EdMarketPopuModifierUL.SetText("1000"); },
       0x9108dc, platform::Bytes{0xE8, 0x03, 0x00, 0x00}},
      {"big city 0 writes 100", [&](TMainForm& f) { on(f, f.CkBxPopuIncBigCityRatio); f.EdPopuIncBigCityRatio.SetText("0"); },
       0x910b55, platform::Bytes{0x64, 0x00, 0x00, 0x00}},
      {"migration coefficient 1", [&](TMainForm& f) { on(f, f.CkBxPopuMigrate); f.EdPopuMigrateRatio.SetText("1"); },
       0x9115fc, platform::Bytes{0x01}},
      {"facility loss 0", [&](TMainForm& f) { on(f, f.CkBxPopuPlunDec); f.EdPopuPlunDec.SetText("0"); },
       0x911186, platform::Bytes{0x00}},
      {"siege loss 0", [&](TMainForm& f) { on(f, f.CkBxPopuBesgDec); f.EdPopuBesgDec.SetText("0"); },
       0x9111f2, platform::Bytes{0x00}},
      {"siege loss 20", [&](TMainForm& f) { on(f, f.CkBxPopuBesgDec); f.EdPopuBesgDec.SetText("20"); },
       0x9111f2, platform::Bytes{0x14}},
      {"plague minimum above maximum: span 0",
       [&](TMainForm& f) {
         // The minimum 4 is above the maximum 2, so the span is written as 0 instead of wrapping,
         // and the first pair reads 4, 0.
         on(f, f.CkBxPopuPlagueDec);
         f.EdCitizenPlagueDecMin.SetText("4");
         f.EdCitizenPlagueDecMax.SetText("2");
       },
       0x9112e0, platform::Bytes{4, 0, 4, 4}},
      {"the caps off give the threshold 180000", [](TMainForm& f) { f.CkBxEnablePopulation.SetChecked(true); },
       0x910ff3, platform::Bytes{0x20, 0xBF, 0x02, 0x00}},
      {"patrol effect 500", [](TMainForm& f) { SwitchOn(f.CkBxPatrolEffi, f.EdPatrolEffi, "500"); },
       0x5cba83, platform::Bytes{0x69, 0xC0, 0xF4, 0x01, 0x00, 0x00}},
      {"fee per unit with its box off stays the fixed fee",
       [](TMainForm& f) { f.CbBxPatrolFeeType.SetItemIndex(1); }, 0x8ebfec, platform::Bytes{0x31, 0xC0}},
      {"the academic percentage off is 50", [](TMainForm&) {}, 0x913928, platform::Bytes{50}},
  };
  // The city-property test is installed so the academic case can reach 0x913928. Without it the
  // writer leaves that address unwritten.
  ExpectEdgeValuesReachTheGame(cases, WritePopulationRules, [] {
    auto w = std::make_unique<PopulationWindow>();
    patch::Installed().InstallBlock(w->game->Key(), blocks::city_property_test);
    return w;
  });
}

// Names go to the game through the edition's codes while the simplified
// edition's button is down, cut before a character that does not fit and
// always ended by the slot's zero bytes.
TEST_F(PopulationFixture, DisplayNamesAreGameTextOfEightBytes) {
  // One case per name: the text, whether the simplified edition's button is down, and the eight
  // bytes expected in the slot.
  struct Case {
    const char* text;
    bool simplified;
    Bytes expected;
  };
  // The same name gives different bytes for the two editions. Two characters fill half the slot.
  // Five characters are cut to four at eight bytes. The leading 'A' takes one byte, so the fourth
  // character, needing two, no longer fits and a zero ends the slot.
  const Case cases[] = {
      {"农村人口", true, {0xB9, 0x41, 0xA7, 0xF8, 0xA4, 0x48, 0xA4, 0x66}},
      {"农村人口", false, {0xC5, 0xA9, 0xB4, 0xE5, 0xC8, 0xCB, 0xBF, 0xDA}},
      {"城市", true, {0xAB, 0xB0, 0xA5, 0xAB, 0, 0, 0, 0}},
      {"", true, Bytes(8, 0)},
      {"城市人口多", true, {0xAB, 0xB0, 0xA5, 0xAB, 0xA4, 0x48, 0xA4, 0x66}},
      {"A城市人口", true, {'A', 0xAB, 0xB0, 0xA5, 0xAB, 0xA4, 0x48, 0}},
  };
  form.CkBxEnablePopulation.SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The two edition buttons are set opposite to each other, so exactly one edition is in force
    // for each case.
    form.SpBtnSChn.SetDown(c.simplified);
    form.SpBtnTChn.SetDown(!c.simplified);
    form.EdPopuBText.SetText(c.text);
    WritePopulationRules(form);
    Bytes slot = c.expected;
    // Reading twelve bytes also checks past the slot's eight bytes: two zero bytes, then two 0xCC
    // bytes the writer does not touch.
    slot.insert(slot.end(), {0, 0, 0xCC, 0xCC});
    EXPECT_EQ(BytesAt(0x91000c, 12), slot);
  }
}

// Off, the names stay as the block writes them.
TEST_F(PopulationFixture, SwitchedOffTheNamesAreTheBuiltInOnes) {
  form.EdPopuAText.SetText("甲");
  WritePopulationRules(form);
  // These are the bytes the display-name test expects for 城市人口 with the simplified button down, so
  // the user's text was ignored.
  EXPECT_EQ(BytesAt(0x910000, 8), (Bytes{0xAB, 0xB0, 0xA5, 0xAB, 0xA4, 0x48, 0xA4, 0x66}));
}

// The academic bonus asks the common functions' city-property test: without
// it in the game the pass keeps its own call, and the Apply log says why.
TEST_F(PopulationFixture, TheAcademicBonusWaitsForTheCityPropertyTest) {
  WritePopulationRules(form);
  // While the city-property test is absent, the five bytes at 0x910fad are bytes 0x9d to 0xa1 of
  // technique_point_pass, the block's own.
  EXPECT_EQ(BytesAt(0x910fad, 5), Bytes(blocks::technique_point_pass.bytes.begin() + 0x9d,
                                        blocks::technique_point_pass.bytes.begin() + 0xa2));
  EXPECT_FALSE(WrittenAt(0x913918));
  // Exactly one note is expected, and it names the site as an eight-digit hex address.
  ASSERT_EQ(Outcome().notes.size(), 1u);
  EXPECT_NE(Outcome().notes[0].find("0x00910FAD"), std::string::npos);

  // WriteCommonFunctions installs the city-property test. The next population write then aims the
  // jump and writes the built-in percentage of 50.
  WriteCommonFunctions(form);
  WritePopulationRules(form);
  EXPECT_EQ(BytesAt(0x910fad, 5), (Bytes{0xE9, 0x66, 0x29, 0x00, 0x00}));
  EXPECT_EQ(At(0x913928), 50);
  EXPECT_TRUE(Outcome().notes.empty());
}

// The food-share site: its on form comes from the game's bytes, which are
// kept before the first change and come back when the rule is off.
TEST_F(PopulationFixture, TheFoodShareSiteKeepsAndRestoresTheGamesBytes) {
  game->Preset(0x590717, FoodShareGame());
  form.CkBxEnablePopulation.SetChecked(true);
  form.CkBxIndependentTaxes.SetChecked(true);
  WritePopulationRules(form);
  // The twenty bytes from the first write, which begin with the jump.
  const Bytes on = BytesAt(0x590717, 20);
  EXPECT_EQ(Bytes(on.begin(), on.begin() + 5), (Bytes{0xE9, 0xE4, 0x02, 0x38, 0x00}));
  WritePopulationRules(form);  // from the kept bytes, not from our own
  EXPECT_EQ(BytesAt(0x590717, 20), on);
  // A later run would treat the bytes at this site as the rule's own.
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::FoodShare), patch::SiteBytes::RuleBytes);
  // Turning independent taxes off puts back exactly the bytes preset from FoodShareGame and
  // records them as the game's own.
  form.CkBxIndependentTaxes.SetChecked(false);
  WritePopulationRules(form);
  EXPECT_EQ(BytesAt(0x590717, 20), FoodShareGame());
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::FoodShare), patch::SiteBytes::GameOwn);
}

// The food share with nothing kept and an on form at the site: the game's
// record says whose it is. Off, another run's names the option that is off;
// on, another run's on form, built from the same game bytes, stays as it
// is. Nothing is written at the site either way.
TEST_F(PopulationFixture, TheFoodShareWithNothingKeptGoesByTheGamesRecord) {
  // Every case presets this on form. The dereference relies on FoodShareOnForm succeeding for
  // FoodShareGame, which the FoodShareOnForm test checks.
  const Bytes on = *national::FoodShareOnForm(FoodShareGame());
  // The game's record says another run wrote the site, says nothing about it, or cannot be read.
  enum class Record { None, AnotherRun, Damaged };
  struct Case {
    const char* what;
    Record record;
    bool population, taxes;
    // The option names the outcomes are expected to list as staying in effect, or as possibly
    // staying in effect.
    std::vector<std::string> stays, mayStay;
    const char* noted;  // a note about the site, or null for none
  };
  const Case cases[] = {
      {"another run's, the independent taxes off", Record::AnotherRun, true, false, {"港关独立税收"}, {}, nullptr},
      {"another run's, the population system off", Record::AnotherRun, false, true, {"开启人口系统"}, {}, nullptr},
      {"another run's, on", Record::AnotherRun, true, true, {}, {}, nullptr},
      {"no run recorded it, off: the game's own", Record::None, true, false, {}, {}, nullptr},
      {"a damaged record, off", Record::Damaged, true, false, {}, {"港关独立税收"}, nullptr},
      {"a damaged record, on", Record::Damaged, true, true, {}, {},
       "跳过写入0x00590717：游戏中的运行记录无法识别，不能确定该处是否为游戏原有的代码，港关的独立粮食收入未启用"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from cleared patch stores and a new memory process, so no kept bytes or
    // record carry over from the previous case.
    ClearPatchStores();
    game = std::make_shared<platform::MemoryProcess>(kPopulationGame);
    form.GameProcess = game->Open();
    if (c.record == Record::AnotherRun) RuleBytesOfAnotherRun({patch::KeptSites::FoodShare});
    if (c.record == Record::Damaged) DamagedRecord();
    game->Preset(0x590717, on);
    form.CkBxEnablePopulation.SetChecked(c.population);
    form.CkBxIndependentTaxes.SetChecked(c.taxes);
    // Clears the outcomes so only this write's are collected below.
    form.WriterOutcomes.clear();
    WritePopulationRules(form);
    std::vector<std::string> stays, mayStay, notes;
    // Collects from every outcome, and keeps only the notes that name the food-share site.
    for (const WriterOutcome& o : form.WriterOutcomes) {
      stays.insert(stays.end(), o.stayInEffect.begin(), o.stayInEffect.end());
      mayStay.insert(mayStay.end(), o.mayStayInEffect.begin(), o.mayStayInEffect.end());
      for (const std::string& n : o.notes)
        if (n.find("0x00590717") != std::string::npos) notes.push_back(n);
    }
    EXPECT_EQ(stays, c.stays);
    EXPECT_EQ(mayStay, c.mayStay);
    EXPECT_EQ(notes, c.noted ? std::vector<std::string>{c.noted} : std::vector<std::string>{});
    // In every case the site is left unwritten, and its bytes stay the preset on form.
    EXPECT_FALSE(WrittenAt(0x590717));
    EXPECT_EQ(BytesAt(0x590717, 20), on);
  }
}

TEST_F(PopulationFixture, AFoodShareSiteWithoutTheGamesCallIsLeftAlone) {
  // No bytes are preset at the site, so it does not hold the game's call, and the writer leaves it
  // alone.
  form.CkBxEnablePopulation.SetChecked(true);
  form.CkBxIndependentTaxes.SetChecked(true);
  WritePopulationRules(form);
  ASSERT_EQ(Outcome().state, WriterOutcome::State::Committed);
  EXPECT_FALSE(WrittenAt(0x590717));
  // The writer still commits, but it adds a note naming the site.
  EXPECT_TRUE(std::any_of(Outcome().notes.begin(), Outcome().notes.end(),
                          [](const std::string& n) { return n.find("0x00590717") != std::string::npos; }));
}

TEST(FoodShareOnForm, MovesTheCallAheadAndKeepsTheJumpsTarget) {
  const Bytes game = FoodShareGame();
  const auto on = national::FoodShareOnForm(game);
  ASSERT_TRUE(on);
  ASSERT_EQ(on->size(), 20u);
  // The five bytes at the site's start reach 0x910a00.
  EXPECT_EQ(patch::BranchTarget(0x590717, *on), 0x910a00u);
  // The moved call sits at offset 5 and still reaches the game's routine.
  EXPECT_EQ(patch::BranchTarget(0x59071c, std::span(*on).subspan(5)), 0x4ae300u);
  // The short jump at the test's end reaches where it reached before.
  EXPECT_EQ(patch::BranchTarget(0x590726, std::span(*on).subspan(15)), patch::BranchTarget(0x590721, std::span(game).subspan(10)));
  // A test that ends in a near jump.
  Bytes near = {0xE8, 0x00, 0x00, 0x00, 0x00, 0x85, 0xC0, 0x0F, 0x84, 0x40, 0x00, 0x00, 0x00};
  // Here the test takes 13 bytes, so the game's call starts at 0x590724.
  const auto call = patch::CallBytes(0x590717 + 13, 0x4ae300);
  near.insert(near.end(), call.begin(), call.end());
  // Two fillers bring this variant to twenty bytes as well.
  near.insert(near.end(), {0x90, 0x90});
  const auto nearOn = national::FoodShareOnForm(near);
  ASSERT_TRUE(nearOn);
  // The near jump sits at 0x59071e in the game and at 0x590723 in the on form. Its 32-bit
  // displacement is five smaller, so it keeps the same target.
  EXPECT_EQ(patch::BranchTarget(0x590723, std::span(*nearOn).subspan(12)),
            patch::BranchTarget(0x59071e, std::span(near).subspan(7)));
  // Twenty 0x90 bytes do not match the expected call-and-test layout, so no on form comes back.
  EXPECT_FALSE(national::FoodShareOnForm(Bytes(20, 0x90)));
}

// A list without a selection (a configuration can leave it so) keeps the
// block's attribute.
TEST_F(PopulationFixture, AMayorAttributeListWithoutSelectionKeepsPolitics) {
  form.CkBxEnablePopulation.SetChecked(true);
  form.CkBxPopuIncMayorAttr.SetChecked(true);
  // An index of -1 stands for a list with no selection.
  form.CbBxPopuIncMayorAttr.SetItemIndex(-1);
  WritePopulationRules(form);
  // The slot keeps 3, the block's built-in attribute.
  EXPECT_EQ(At(blocks::growth_terms.address + blocks::growth_terms.value("attribute").offset), 3);
}

// The legend's calls are given as their rel32 fields only: they reach the
// two level routines.
TEST(PopulationSites, TheLegendsCallsReachTheLevelRoutines) {
  // Each pair is a legend site's address and the level routine its call must reach.
  const std::pair<std::uint32_t, std::uint32_t> calls[] = {
      {0x6369e6, 0x9106d0}, {0x6369fc, 0x9106d0}, {0x636a58, 0x910708},
      {0x636a67, 0x910708}, {0x636a76, 0x910708}, {0x636a85, 0x910708}};
  // Legend sites not listed above are skipped.
  for (const patch::SwitchSite& s : national::MapLegendSites()) {
    const auto it = std::find_if(std::begin(calls), std::end(calls), [&](const auto& c) { return c.first == s.address; });
    if (it == std::end(calls)) continue;
    // Putting 0xE8 at address − 1 in front of the site's four on bytes forms a five-byte call,
    // whose target BranchTarget can then compute.
    Bytes call = {0xE8};
    call.insert(call.end(), s.on.begin(), s.on.end());
    EXPECT_EQ(patch::BranchTarget(s.address - 1, call), it->second) << std::hex << s.address;
  }
  // The "colour" routine is the second of the two targets above.
  EXPECT_EQ(blocks::map_levels.at("colour"), 0x910708u);
}

using PopulationRulesInStandIn = StandInTest<ProgramFolder::ShippedLayouts>;

// Apply's population step, then the politics step, through the native
// backend into the stand-in game: the politics rules' bytes now go into the
// population rules' income patches.
TEST_F(PopulationRulesInStandIn, ApplyWritesTheStepAndThePoliticsBytesFollowIntoItsPatches) {
  const auto steps = ApplySteps();
  const auto step = [&](const char* name) {
    return std::find_if(steps.begin(), steps.end(), [&](const ApplyStep& s) { return std::string(s.name) == name; });
  };
  const auto population = step("WritePopulationRules");
  ASSERT_NE(population, steps.end());
  // The politics step must come right after the population step, because the two-step span passed
  // to RunApply runs both.
  ASSERT_EQ(step("WritePoliticRules"), population + 1);
  form.CkBxEnablePopulation.SetChecked(true);
  // These two boxes switch on politics rules whose bytes go into the population rules' income
  // patches.
  form.CkBxBigMarketMul.SetChecked(true);
  form.CkBxAllAgrMul.SetChecked(true);
  // Runs exactly two steps, starting at the population step.
  RunApply(form, {&*population, 2});
  // Both skip their writes into the code of steps not run.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"应用修改未完成：人口、内政未完整写入游戏。"}));
  EXPECT_EQ(game.WordAt(0x910000), 0xABA5B0ABu);  // 城市, converted
  EXPECT_EQ(game.WordAt(0x49e648) >> 16 & 0xFF, 0x05u);  // the displacement byte at 0x49e64a
  EXPECT_EQ(game.WordAt(0x49e8ea), 0x4C8B276Au);         // 6A 27 8B 4C
  // 0x590cb2 now begins with E9, as in the all-on map.
  EXPECT_EQ(game.WordAt(0x590cb2) & 0xFF, 0xE9u);
  EXPECT_EQ(game.WordAt(0x910aba) & 0xFF, 0xE9u);  // the office's jump at the public-order term's end
  // No note may name an address in the 0x0049E6xx range: the politics bytes reached those income
  // sites without any skip.
  for (const WriterOutcome& o : form.WriterOutcomes)
    for (const std::string& n : o.notes) EXPECT_EQ(n.find("0x0049E6"), std::string::npos) << n;
}

}  // namespace
}  // namespace kelm::test
