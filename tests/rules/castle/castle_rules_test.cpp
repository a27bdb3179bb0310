// WriteCastleRules: golden byte maps with every option off and every option
// on, the troop-cap comparison, the first bad value of each option, the Tag
// hand-overs, the capture thresholds and hook, the resource table, the
// city-property test of the base patches, and a run through Apply into the
// stand-in game.
#include "rules/castle/castle_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/file_io.h"
#include "patch/blocks.h"
#include "rules/castle/castle_fixture.h"
#include "rules/support/writer_cases.h"
#include "rules/support/stand_in_test.h"

namespace kelm::test {
namespace {

// Seven sites of the city money cap. AllOffMap writes 100000 at each of them and AllOnMap writes
// the EdCityMLimit value, 345678.
const std::vector<std::uint32_t> kCityMoney = {0x4c13fc, 0x4b3bc6, 0x4b3bcb, 0x47bd01,
                                               0x47bd08, 0x486ddd, 0x5cab64};
// Eight sites of the city food cap: 1000000 when the option is off, the EdCityRLimit value when it
// is on. The edge case "city food 10000000" reads the last one, 0x5ca4c6.
const std::vector<std::uint32_t> kCityFood = {0x4c140e, 0x4b3c26, 0x4b3c2b, 0x47bd31,
                                              0x47bd38, 0x486f4d, 0x5cab6d, 0x5ca4c6};
// Six two-byte sites. With the option on, the first three get 00 00 and the last three get 75 00.
const std::vector<std::uint32_t> kOutlyingIncome = {0x4c6c4e, 0x4c6d97, 0x5906c6,
                                                    0x5996dd, 0x49e7cb, 0x49ea8b};
// Paired with kOutlyingIncome by index, so both vectors must keep the same length and order.
const std::vector<std::vector<std::uint8_t>> kOutlyingIncomeOff = {
    {0x81, 0x05}, {0x38, 0x04}, {0xA8, 0x00}, {0x75, 0x0C}, {0x75, 0x29}, {0x75, 0x29}};
// Base of a 3×5 table of 32-bit values. Entry (kind, a) sits at base + 20*kind + 4*a.
constexpr std::uint32_t kAutoResourceTable = 0x8eab00;
// Six single-byte thresholds. Threshold k is the coefficient times 1, 3, 6, 10, 15, 21. With the
// largest coefficient, 10, the top value is 210, which still fits in a byte.
constexpr std::uint32_t kThresholds = 0x9149e4;

// Writes the same nine bytes at both sites: the difference normal − big as four bytes, the byte
// 0x05, then big as four bytes. For the defaults, 100000 − 150000 = −50000, which is stored as
// 0xFFFF3CB0.
void PutTroopCaps(ByteMap& m, std::int32_t normal, std::int32_t big) {
  for (std::uint32_t site : {0x47b341u, 0x47bcc8u}) {
    PutInt(m, site, 4, static_cast<std::uint32_t>(normal - big));
    Put(m, site + 4, {0x05});
    PutInt(m, site + 5, 4, static_cast<std::uint32_t>(big));
  }
}

// Each entry is amounts[a] * shares[kind] / 100 with integer division, so it truncates. The rows
// follow the share order city, pass, port.
void PutResourceTable(ByteMap& m, const std::int32_t amounts[5], const std::int32_t shares[3]) {
  for (std::uint32_t kind = 0; kind < 3; ++kind)
    for (std::uint32_t a = 0; a < 5; ++a)
      PutInt(m, kAutoResourceTable + 20 * kind + 4 * a, 4,
             static_cast<std::uint32_t>(amounts[a] * shares[kind] / 100));
}

// Every byte the writer leaves in the game with every option off, from the
// Parts' tables (the code blocks' bytes from the block registry).
ByteMap AllOffMap() {
  // The writer's part-by-part output with every option off. AllOnMap starts from this map and
  // replaces only the sites that change.
  ByteMap m;
  PutTroopCaps(m, 100000, 150000);  // RdBtnCAL is the form's choice
  // Pass troop cap at two sites. AllOnMap puts the EdFortALimit value, 23456, here.
  for (auto a : {0x483636u, 0x48d813u}) PutInt(m, a, 4, 30000);
  for (auto a : kCityMoney) PutInt(m, a, 4, 100000);
  for (auto a : kCityFood) PutInt(m, a, 4, 1000000);
  // Pass money cap of 10000, handed over as the M Tag.
  for (auto a : {0x483696u, 0x48d853u}) PutInt(m, a, 4, 10000);
  // Pass food cap of 100000, handed over as the R Tag.
  for (auto a : {0x48d893u, 0x48da56u}) PutInt(m, a, 4, 100000);
  // AllOnMap never overrides these bytes or the code bytes that follow, so the writer puts them in
  // whatever the options are.
  Put(m, 0x8e8314, {0, 0, 0, 0, 1, 2, 2, 2, 2, 3, 3, 3});
  Put(m, 0x47b37f, {0x31, 0xC9, 0x0F, 0xB6, 0x88, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x0C, 0x8D, 0x20, 0x83, 0x8E, 0x00});
  Put(m, 0x47bdb2, {0x83, 0xC0, 0x00, 0x0F, 0xB6, 0x86, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x04, 0x85, 0x20, 0x83, 0x8E, 0x00});
  Put(m, 0x5c731e, {0x31, 0xC9, 0x0F, 0xB6, 0x8E, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x0C, 0x8D, 0x20, 0x83, 0x8E, 0x00});
  Put(m, 0x607845, {0x31, 0xC9, 0x8D, 0x14, 0x28, 0x0F, 0xB6, 0x8E, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x0C, 0x8D, 0x20, 0x83, 0x8E, 0x00});
  Put(m, 0x607b61, {0x31, 0xD2, 0x0F, 0xB6, 0x96, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x14, 0x95, 0x20, 0x83, 0x8E, 0x00});
  Put(m, 0x5ed006, {0x31, 0xD2, 0x0F, 0xB6, 0x96, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x14, 0x95, 0x20, 0x83, 0x8E, 0x00});
  Put(m, 0x5f1bab, {0x31, 0xC9, 0x0F, 0xB6, 0x8E, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x0C, 0x8D, 0x20, 0x83, 0x8E, 0x00});
  // Four city caps in E, H, W, S order: 100000, 100000, 100, 100. AllOnMap replaces them with the
  // EdCity E/H/W/S values.
  for (std::uint32_t c = 0; c < 4; ++c) PutInt(m, 0x8e8320 + 4 * c, 4, c < 2 ? 100000 : 100);
  PutBlock(m, blocks::fort_stock_cap_returns);
  // The matching pass caps: 30000, 30000, 100, 100. Together with 30000, 10000 and 100000 above,
  // they give the expected Tags {30000, 10000, 100000, 30000, 30000, 100, 100}.
  for (std::uint32_t c = 0; c < 4; ++c) PutInt(m, 0x8e8330 + 4 * c, 4, c < 2 ? 30000 : 100);

  PutBlock(m, blocks::base_auto_attack);
  Put(m, 0x58574c, {0x83, 0xE8, 0x06, 0x74, 0x12});
  Put(m, 0x5b0fb9, {0x10, 0x83, 0x8E, 0x00});  // BaseDamageMulSlot
  // Base damage float. With the option on it holds EdDefAtkMul / 100, so 125 gives 1.25f and 500
  // gives 5.0f.
  Put(m, 0x8e8310, {0xCD, 0xCC, 0x4C, 0x3F});
  // Little-endian 0x8e8300, the slot written on the next line.
  Put(m, 0x5b100a, {0x00, 0x83, 0x8E, 0x00});
  // Siege damage float. With the option on it holds 1 − EdDefenceToGJMul / 100, so 35 gives 0.65f,
  // 100 gives 0.0f and 0 gives 1.0f.
  Put(m, 0x8e8300, {0xCD, 0xCC, 0x4C, 0x3F});
  Put(m, 0x5b1003, {0x75});
  Put(m, 0x5b1162, {0x5F, 0x5E, 0x89, 0x45, 0x5C});
  PutBlock(m, blocks::fortress_city_bonus);
  // The byte at 0x9139ec holds the fortress bonus: 20 when off, EdFortressCity (37) when on.
  Put(m, 0x9139b0 + 0x3c, {20});
  // Comes from the fixture's layout line "7:DD EE". It sits in the all-off map, so the layout file
  // is read even with every option off.
  Put(m, kDurabilityRecord, {0xDD, 0xEE});
  for (auto a : {0x8a6e34u, 0x8a6e44u, 0x8ab09cu, 0x8ab0fcu}) Put(m, a, {0x08});
  for (auto a : {0x641666u, 0x641d22u}) Put(m, a, {0xE4, 0x20, 0x79, 0x00});
  PutBlock(m, blocks::base_durability_recovery);
  Put(m, 0x599818, {0xE8, 0xC3, 0x2A, 0x35, 0x00, 0xE9, 0x84, 0x01, 0x00, 0x00, 0x8D, 0x24, 0x24});
  Put(m, 0x59990b, {0xE8, 0x00, 0x2A, 0x35, 0x00, 0xE9, 0x91, 0x00, 0x00, 0x00, 0x8D, 0x24, 0x24});
  // Recovery coefficient byte: 9 when off, EdBuildingRepairMul when on.
  Put(m, 0x8ec34a, {9});
  // Recovery upper bound: 450 when off, EdBuildingRepairMax when on.
  PutInt(m, 0x8ec356, 4, 450);
  // Recovery lower bound: 150 when off, EdBuildingRepairMin when on. It sits five bytes before the
  // upper bound.
  PutInt(m, 0x8ec351, 4, 150);
  Put(m, 0x59bfb8, {0x7E, 0x5A});
  Put(m, 0x59bfe1, {0xE8, 0x1A, 0x12, 0xF0, 0xFF});
  Put(m, 0x59895c, {0xE8, 0x8F, 0xE4, 0xEE, 0xFF});
  PutBlock(m, blocks::base_horses_for_food);
  // The byte at 0x8ec533 holds the horse-for-food ratio: 50 when off, EdKillHorse when on.
  Put(m, 0x8ec520 + 0x13, {50});

  // Each off pair is written at the site with the same index.
  for (std::size_t i = 0; i < kOutlyingIncome.size(); ++i) Put(m, kOutlyingIncome[i], kOutlyingIncomeOff[i]);
  PutBlock(m, blocks::siege_no_income);
  Put(m, 0x590527, {0xE8, 0xB4, 0xE5, 0xF3, 0xFF});
  Put(m, 0x5906a1, {0x83, 0xC4, 0x04, 0x85, 0xC0});
  Put(m, 0x59967d, {0x99, 0x2B, 0xC2, 0x8B, 0xF0});
  Put(m, 0x5996c3, {0x83, 0xC4, 0x04, 0x85, 0xC0});
  Put(m, 0x599771, {0x84, 0x02});
  Put(m, 0x5c373f, {0x74});
  Put(m, 0x599b00, {0x74});
  PutBlock(m, blocks::destroyed_city_share);
  // Destroyed-city share multiplier byte: 10 when off, EdDestoryCityMul when on.
  Put(m, 0x4b32bc, {10});
  // The destroyed-city minimum goes to two sites: 5 when off, EdDestoryCityMin when on.
  PutInt(m, 0x4b32a1, 4, 5);
  PutInt(m, 0x4b32ce, 4, 5);
  // Hook site. The capture option puts its own five bytes here; with capture off these bytes come
  // back, as the switch-off test shows.
  Put(m, 0x4b32d2, {0xE9, 0x00, 0x00, 0x00, 0x00});
  Put(m, 0x4b178e, {0x75});
  PutBlock(m, blocks::captured_technology);
  // The block's own thresholds. They equal the running sums for coefficient 4.
  Put(m, kThresholds, {4, 12, 24, 40, 60, 84});
  Put(m, 0x59a06b, {0xE8, 0x60, 0x0F, 0x03, 0x00});
  PutBlock(m, blocks::base_auto_resources);
  // Owner condition: COM and off both give 85 A4, PLY gives 84 A4, ALL gives 85 00.
  Put(m, 0x8eaa49, {0x85, 0xA4});
  // Defaults. For example, the pass row gets 1000 * 50 / 100 = 500 for the second amount.
  const std::int32_t amounts[] = {500, 1000, 5000, 400, 200}, shares[] = {100, 50, 50};
  PutResourceTable(m, amounts, shares);

  PutBlock(m, blocks::city_property_text);
  // With CkBxCityProperty on, this byte and the three writes below change.
  Put(m, 0x4c1e4b, {0x06});
  Put(m, 0x4c1e34, {0xA7, 0x1D, 0x4C, 0x00});
  Put(m, 0x8bc20c, {0x70, 0xC3, 0x7E, 0x00, 0x64, 0xC1, 0x8B, 0x00, 0x06, 0x00, 0x00, 0x00});
  Put(m, 0x8a6e20, {0xDC, 0xB6, 0x7E, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00});
  PutBlock(m, blocks::city_window_properties);
  PutBlock(m, blocks::city_window_templates);
  Put(m, 0x61f720, {0xE8, 0xDB, 0xC9, 0xE5, 0xFF});
  return m;
}

using CastleRules = CastleFixture;

TEST_F(CastleRules, AllOffWritesTheOffFormsTheBlocksAndTheDefaultsAndHandsThemOver) {
  WriteCastleRules(form);
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
  // The streamed message is evaluated only when the expectation fails, that is when messages is
  // non-empty, so front() is never called on an empty vector.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  // Every write recorded in the game carries the writer's step name.
  for (const auto& w : game->Writes()) EXPECT_EQ(w.step, "WriteCastleRules");
  // The seven pass and port caps handed to the technology edits, in A, M, R, E, H, W, S order.
  EXPECT_EQ(TagValues(form), (std::array<std::int32_t, 7>{30000, 10000, 100000, 30000, 30000, 100, 100}));
}

// Every option on, each value different from its off value and the others.
void SwitchEverythingOn(TMainForm& f) {
  for (TCheckBox* box :
       {&f.CkBxFortALimit, &f.CkBxCityMLimit, &f.CkBxCityRLimit, &f.CkBxFortMLimit, &f.CkBxFortRLimit,
        &f.CkBxCityELimit, &f.CkBxCityHLimit, &f.CkBxCityWLimit, &f.CkBxCitySLimit, &f.CkBxFortELimit,
        &f.CkBxFortHLimit, &f.CkBxFortWLimit, &f.CkBxFortSLimit, &f.CkBxAutoAttack, &f.CkBxDefAtkMul,
        &f.CkBxDefenceToGJMul, &f.CkBxDefenceToSJMul, &f.CkBxFortressCity, &f.CkBxBuildingRepair,
        &f.CkBxKillHorse, &f.CkBxAllGGIncome, &f.CkBxNoneIncome, &f.CkBxNormalRecover,
        &f.CkBxNormalRecruit, &f.CkBxNoneRunaway, &f.CkBxDestoryCity, &f.CkBxCaptureGeneral,
        &f.CkBxCaptureTech, &f.CkBxAutoResINC, &f.CkBxCityProperty})
    box->SetChecked(true);
  // Big 654321 is above normal 123456, so the troop-cap comparison passes.
  f.EdBCArmyLimit.SetText("654321");
  f.EdNCArmyLimit.SetText("123456");
  f.EdFortALimit.SetText("23456");
  f.EdCityMLimit.SetText("345678");
  f.EdCityRLimit.SetText("4567890");
  f.EdFortMLimit.SetText("56789");
  f.EdFortRLimit.SetText("678901");
  f.EdCityELimit.SetText("111111");
  f.EdCityHLimit.SetText("222222");
  f.EdCityWLimit.SetText("333");
  f.EdCitySLimit.SetText("444");
  f.EdFortELimit.SetText("55555");
  f.EdFortHLimit.SetText("66666");
  f.EdFortWLimit.SetText("777");
  f.EdFortSLimit.SetText("888");
  f.EdDefAtkMul.SetText("125");
  f.EdDefenceToGJMul.SetText("35");
  f.EdFortressCity.SetText("37");
  f.EdBuildingRepairMul.SetText("13");
  f.EdBuildingRepairMax.SetText("1234");
  f.EdBuildingRepairMin.SetText("321");
  f.EdKillHorse.SetText("175");
  f.EdDestoryCityMul.SetText("23");
  f.EdDestoryCityMin.SetText("7");
  f.EdCaptureTech.SetText("3");
  // Selects the player owner condition, which gives 84 A4 at 0x8eaa49.
  f.RdBtnPLYResINC.SetChecked(true);
  f.EdSINC.SetText("1234");
  f.EdMINC.SetText("2345");
  f.EdRINC.SetText("3456");
  f.EdEINC.SetText("4567");
  f.EdHINC.SetText("5678");
  f.EdResINCCity.SetText("90");
  f.EdResINCPass.SetText("45");
  f.EdResINCPort.SetText("33");
}

ByteMap AllOnMap() {
  ByteMap m = AllOffMap();
  // The difference 123456 − 654321 = −530865 is stored as its unsigned 32-bit form.
  PutTroopCaps(m, 123456, 654321);
  for (auto a : {0x483636u, 0x48d813u}) PutInt(m, a, 4, 23456);
  for (auto a : kCityMoney) PutInt(m, a, 4, 345678);
  for (auto a : kCityFood) PutInt(m, a, 4, 4567890);
  for (auto a : {0x483696u, 0x48d853u}) PutInt(m, a, 4, 56789);
  for (auto a : {0x48d893u, 0x48da56u}) PutInt(m, a, 4, 678901);
  // City and pass E, H, W, S caps, written in pairs by the loop below.
  const std::uint32_t city[] = {111111, 222222, 333, 444}, fort[] = {55555, 66666, 777, 888};
  for (std::uint32_t c = 0; c < 4; ++c) {
    PutInt(m, 0x8e8320 + 4 * c, 4, city[c]);
    PutInt(m, 0x8e8330 + 4 * c, 4, fort[c]);
  }
  Put(m, 0x58574c, {0xE9, 0xD7, 0x67, 0x36, 0x00});
  // 125 / 100.
  PutF32(m, 0x8e8310, 1.25f);
  // 1 − 35 / 100.
  PutF32(m, 0x8e8300, 0.65f);
  Put(m, 0x5b1003, {0x7C});
  Put(m, 0x5b1162, {0xE9, 0x49, 0x28, 0x36, 0x00});
  Put(m, 0x9139b0 + 0x3c, {37});
  Put(m, 0x8ec34a, {13});
  PutInt(m, 0x8ec356, 4, 1234);
  PutInt(m, 0x8ec351, 4, 321);
  Put(m, 0x59bfb8, {0x7E, 0x00});
  Put(m, 0x59bfe1, {0xE9, 0x6A, 0x05, 0x35, 0x00});
  Put(m, 0x59895c, {0xE8, 0x07, 0x3C, 0x35, 0x00});
  Put(m, 0x8ec520 + 0x13, {175});

  for (std::size_t i = 0; i < kOutlyingIncome.size(); ++i)
    Put(m, kOutlyingIncome[i], {static_cast<std::uint8_t>(i < 3 ? 0x00 : 0x75), 0x00});
  Put(m, 0x590527, {0xE9, 0xFC, 0xA1, 0x35, 0x00});
  Put(m, 0x5906a1, {0xE9, 0xAA, 0xA0, 0x35, 0x00});
  Put(m, 0x59967d, {0xE9, 0xF6, 0x10, 0x35, 0x00});
  Put(m, 0x5996c3, {0xE9, 0xD0, 0x10, 0x35, 0x00});
  Put(m, 0x599771, {0x71, 0x01});
  Put(m, 0x5c373f, {0xEB});
  Put(m, 0x599b00, {0xEB});
  Put(m, 0x4b32bc, {23});
  PutInt(m, 0x4b32a1, 4, 7);
  PutInt(m, 0x4b32ce, 4, 7);
  Put(m, 0x4b32d2, {0xE8, 0x09, 0x18, 0x46, 0x00});
  Put(m, 0x4b178e, {0xEB});
  // Running sums for coefficient 3: 3×1, 3×3, 3×6, 3×10, 3×15, 3×21.
  Put(m, kThresholds, {3, 9, 18, 30, 45, 63});
  Put(m, 0x59a06b, {0xE9, 0xC0, 0x09, 0x35, 0x00});
  Put(m, 0x8eaa49, {0x84, 0xA4});
  // Truncation example: pass row, second amount: 2345 * 45 / 100 = 105525 / 100 = 1055.
  const std::int32_t amounts[] = {1234, 2345, 3456, 4567, 5678}, shares[] = {90, 45, 33};
  PutResourceTable(m, amounts, shares);

  Put(m, 0x4c1e4b, {0x0D});
  Put(m, 0x4c1e34, {0x08, 0x3A, 0x91, 0x00});
  Put(m, 0x8bc20c, {0x70, 0xC3, 0x7E, 0x00, 0x5C, 0x3A, 0x91, 0x00, 0x07, 0x00, 0x00, 0x00});
  Put(m, 0x8a6e20, {0x50, 0x3A, 0x91, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
  Put(m, 0x61f720, {0xE9, 0x5B, 0x43, 0x2F, 0x00});
  return m;
}

TEST_F(CastleRules, AllOnWritesEveryValueAtItsSitesAndHandsThePassAndPortCapsOver) {
  SwitchEverythingOn(form);
  WriteCastleRules(form);
  EXPECT_EQ(Diff(AllOnMap(), Written()), "");
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  // Only the pass caps and the E/H/W/S pass values become Tags. None of the city caps do.
  EXPECT_EQ(TagValues(form), (std::array<std::int32_t, 7>{23456, 56789, 678901, 55555, 66666, 777, 888}));
}

// With RdBtnSAL, the five bytes after each difference field change, and the four difference bytes
// stay as the game had them.
TEST_F(CastleRules, TheScenarioCapsAndNoChoiceOfTroopCap) {
  form.RdBtnSAL.SetChecked(true);
  WriteCastleRules(form);
  EXPECT_EQ(game->Peek(0x47b341, 9), (platform::Bytes{0, 0, 0, 0, 0x8B, 0x41, 0x3C, 0x90, 0x90}));
  EXPECT_EQ(game->Peek(0x47bcc8, 9), (platform::Bytes{0, 0, 0, 0, 0x8B, 0x46, 0x3C, 0x90, 0x90}));
  EXPECT_FALSE(WrittenAt(*game, 0x47b341)) << "only the five bytes of the instruction";

  // A configuration can leave both buttons unchecked: nothing is written there.
  GameWindow none(52, form.AppDir);
  // Unchecking RdBtnCAL leaves neither troop-cap button checked.
  none.form.RdBtnCAL.SetChecked(false);
  // 900000 is in range, but it is above the default big cap of 150000, so the comparison would
  // refuse it if the edit were read.
  none.form.EdNCArmyLimit.SetText("900000");  // would be refused if it were read
  WriteCastleRules(none.form);
  EXPECT_TRUE(none.ui.messages.empty());
  // Neither the difference field nor the cap field is written at either site.
  for (std::uint32_t a : {0x47b341u, 0x47b345u, 0x47bcc8u, 0x47bcccu})
    EXPECT_FALSE(WrittenAt(*none.game, a)) << std::hex << a;
  // The rest of the writer still runs.
  EXPECT_TRUE(WrittenAt(*none.game, 0x483636));
}

// 150000 against 150000 is accepted, so the refusal needs normal to be strictly greater than big.
// The difference is 0 and 150000 is stored as F0 49 02 00.
TEST_F(CastleRules, EqualTroopCapsAreAcceptedWithADifferenceOfNothing) {
  form.EdNCArmyLimit.SetText("150000");
  WriteCastleRules(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(game->Peek(0x47b341, 9), (platform::Bytes{0, 0, 0, 0, 0x05, 0xF0, 0x49, 0x02, 0x00}));
  EXPECT_EQ(game->Peek(0x47bcc8, 9), (platform::Bytes{0, 0, 0, 0, 0x05, 0xF0, 0x49, 0x02, 0x00}));
}

// Every option is on, yet the comparison stops the run before any write and before any Tag
// hand-over.
TEST_F(CastleRules, ALargerNormalCapThanBigCapWritesNothingAndChangesNoTag) {
  SwitchEverythingOn(form);
  for (TEdit* tag : FortCapTags(form)) tag->Tag = 4321;
  form.EdNCArmyLimit.SetText("150000");
  form.EdBCArmyLimit.SetText("100000");
  WriteCastleRules(form);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"普通城市兵力上限不能大于大城市兵力上限!"});
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_EQ(TagValues(form), (std::array<std::int32_t, 7>{4321, 4321, 4321, 4321, 4321, 4321, 4321}));
}

// A bad value anywhere in the writer, early or late: its message, nothing
// of the writer in the game, and every Tag as it was.
TEST_F(CastleRules, TheFirstBadValueShowsItsMessageAndLeavesTheGameAndTheTagsAsTheyWere) {
  // Turns a pointer to an edit member and a text into a setter for one case.
  auto edit = [](TEdit TMainForm::*e, const char* text) {
    return [e, text](TMainForm& f) { (f.*e).SetText(text); };
  };
  // Each case is a name, the change to make, and the expected message. Together they cover values
  // above the range, below it, empty text and non-numeric text.
  const BadValue cases[] = {
      {"big city 1000001", edit(&TMainForm::EdBCArmyLimit, "1000001"), "请正确填写大城市兵力上限【0～1000000】!"},
      {"normal city -1", edit(&TMainForm::EdNCArmyLimit, "-1"), "请正确填写普通城市兵力上限【0～1000000】!"},
      {"pass troops 500001", edit(&TMainForm::EdFortALimit, "500001"), "请正确填写港关兵力上限【0～500000】!"},
      {"city money empty", edit(&TMainForm::EdCityMLimit, ""), "请正确填写城市资金上限【0～1000000】!"},
      {"city food 10000001", edit(&TMainForm::EdCityRLimit, "10000001"), "请正确填写城市兵粮上限【0～10000000】!"},
      {"pass money 500001", edit(&TMainForm::EdFortMLimit, "500001"), "请正确填写港关资金上限【0～500000】!"},
      {"pass food 5000001", edit(&TMainForm::EdFortRLimit, "5000001"), "请正确填写港关兵粮上限【0～5000000】!"},
      {"city weapons x", edit(&TMainForm::EdCityELimit, "x"), "请正确填写城市兵装上限【0～1000000】!"},
      {"city horses 1000001", edit(&TMainForm::EdCityHLimit, "1000001"), "请正确填写城市马匹上限【0～1000000】!"},
      {"city siege engines 1000001", edit(&TMainForm::EdCityWLimit, "1000001"), "请正确填写城市攻具上限【0～1000000】!"},
      {"city ships -5", edit(&TMainForm::EdCitySLimit, "-5"), "请正确填写城市舰船上限【0～1000000】!"},
      {"pass weapons 500001", edit(&TMainForm::EdFortELimit, "500001"), "请正确填写港关兵装上限【0～500000】!"},
      {"pass horses 500001", edit(&TMainForm::EdFortHLimit, "500001"), "请正确填写港关马匹上限【0～500000】!"},
      {"pass siege engines 500001", edit(&TMainForm::EdFortWLimit, "500001"), "请正确填写港关攻具上限【0～500000】!"},
      {"pass ships 500001", edit(&TMainForm::EdFortSLimit, "500001"), "请正确填写港关舰船上限【0～500000】!"},
      {"base damage 501", edit(&TMainForm::EdDefAtkMul, "501"), "请正确填写据点攻击伤害倍率【0～500】!"},
      {"siege damage 101", edit(&TMainForm::EdDefenceToGJMul, "101"), "请正确填写据点对攻具的伤害倍率【0～100】!"},
      {"fortress 101", edit(&TMainForm::EdFortressCity, "101"), "请正确填写要塞城市攻击伤害加成比例【0～100】!"},
      {"recovery coefficient 51", edit(&TMainForm::EdBuildingRepairMul, "51"), "请正确填写据点耐久恢复系数【0～50】!"},
      {"recovery upper 5001", edit(&TMainForm::EdBuildingRepairMax, "5001"), "请正确填写据点耐久恢复上限【0～5000】!"},
      {"recovery lower 5001", edit(&TMainForm::EdBuildingRepairMin, "5001"), "请正确填写据点耐久恢复下限【0～5000】!"},
      {"horses 201", edit(&TMainForm::EdKillHorse, "201"), "请正确填写马匹替代粮食比例系数【0～200】!"},
      {"destroyed share 101", edit(&TMainForm::EdDestoryCityMul, "101"), "请正确填写破城保留资源魅力比例【0～100】!"},
      {"destroyed minimum 101", edit(&TMainForm::EdDestoryCityMin, "101"), "请正确填写破城保留资源最小比例【0～100】!"},
      {"capture 11", edit(&TMainForm::EdCaptureTech, "11"), "请正确填写灭势力获得科技系数【0～10】!"},
      {"soldiers 10001", edit(&TMainForm::EdSINC, "10001"), "请正确填写每回合增加士兵数量【0～10000】!"},
      {"money 10001", edit(&TMainForm::EdMINC, "10001"), "请正确填写每回合增加钱数量【0～10000】!"},
      {"food 10001", edit(&TMainForm::EdRINC, "10001"), "请正确填写每回合增加粮数量【0～10000】!"},
      {"weapons 10001", edit(&TMainForm::EdEINC, "10001"), "请正确填写每回合增加兵装数量【0～10000】!"},
      {"horses 10001", edit(&TMainForm::EdHINC, "10001"), "请正确填写每回合增加军马数量【0～10000】!"},
      {"city share 101", edit(&TMainForm::EdResINCCity, "101"), "请正确填写城市资源增加比例【0～100】!"},
      {"pass share 101", edit(&TMainForm::EdResINCPass, "101"), "请正确填写关隘资源增加比例【0～100】!"},
      {"port share 101", edit(&TMainForm::EdResINCPort, "101"), "请正确填写港口资源增加比例【0～100】!"},
  };
  // Each case gets its own window id, counting up from 60.
  std::uint32_t id = 60;
  ExpectBadValuesStopTheWriter(
      cases, WriteCastleRules, [&] { return std::make_unique<GameWindow>(id++, form.AppDir); },
      [](GameWindow& w) {
        // Every option is switched on so that each bad edit is actually read.
        SwitchEverythingOn(w.form);
        // The marker −7 makes any Tag hand-over visible.
        for (TEdit* tag : FortCapTags(w.form)) tag->Tag = -7;
      },
      [](GameWindow& w) {
        EXPECT_EQ(TagValues(w.form), (std::array<std::int32_t, 7>{-7, -7, -7, -7, -7, -7, -7}));
      });
}

// These edits all belong to options that are off. The run shows no message and matches the all-off
// map, so their text is never parsed.
TEST_F(CastleRules, ASwitchedOffOptionsEditIsNeverRead) {
  for (TEdit* e : {&form.EdFortALimit, &form.EdCityMLimit, &form.EdCityWLimit, &form.EdFortSLimit,
                   &form.EdDefAtkMul, &form.EdFortressCity, &form.EdBuildingRepairMin, &form.EdKillHorse,
                   &form.EdDestoryCityMin, &form.EdCaptureTech, &form.EdResINCPort})
    e->SetText("bad");
  WriteCastleRules(form);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
}

// Little-endian bytes of v. For example, 500000 = 0x7A120 gives 20 A1 07 00.
platform::Bytes U32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

TEST_F(CastleRules, EdgeValuesOfTheBoundedOptions) {
  // Builds a setter that checks one box and sets its edit.
  auto on = [](TCheckBox TMainForm::*box, TEdit TMainForm::*edit, const char* text) {
    return [=](TMainForm& f) {
      (f.*box).SetChecked(true);
      (f.*edit).SetText(text);
    };
  };
  // Each case is a name, a setter, an address and the exact bytes expected there.
  const EdgeValue cases[] = {
      {"base damage 500", on(&TMainForm::CkBxDefAtkMul, &TMainForm::EdDefAtkMul, "500"), 0x8e8310, F32Bytes(5.0f)},
      {"base damage 0", on(&TMainForm::CkBxDefAtkMul, &TMainForm::EdDefAtkMul, "0"), 0x8e8310, F32Bytes(0.0f)},
      {"siege damage 100", on(&TMainForm::CkBxDefenceToGJMul, &TMainForm::EdDefenceToGJMul, "100"), 0x8e8300, F32Bytes(0.0f)},
      {"siege damage 0", on(&TMainForm::CkBxDefenceToGJMul, &TMainForm::EdDefenceToGJMul, "0"), 0x8e8300, F32Bytes(1.0f)},
      {"pass troops 500000", on(&TMainForm::CkBxFortALimit, &TMainForm::EdFortALimit, "500000"), 0x48d813, U32(500000)},
      {"city food 10000000", on(&TMainForm::CkBxCityRLimit, &TMainForm::EdCityRLimit, "10000000"), 0x5ca4c6, U32(10000000)},
      {"pass food 0", on(&TMainForm::CkBxFortRLimit, &TMainForm::EdFortRLimit, "0"), 0x48da56, U32(0)},
      {"recovery lower above upper, both as given",
       [](TMainForm& f) {
         // The lower bound is above the upper bound. Both are stored unchanged: 500 at 0x8ec351,
         // then the byte 0x68, then 300 (2C 01 00 00).
         f.CkBxBuildingRepair.SetChecked(true);
         f.EdBuildingRepairMin.SetText("500");
         f.EdBuildingRepairMax.SetText("300");
       },
       0x8ec351, {0xF4, 0x01, 0x00, 0x00, 0x68, 0x2C, 0x01, 0x00, 0x00}},
      {"horses 200 as an unsigned byte", on(&TMainForm::CkBxKillHorse, &TMainForm::EdKillHorse, "200"), 0x8ec533, {200}},
      {"fortress 0", on(&TMainForm::CkBxFortressCity, &TMainForm::EdFortressCity, "0"), 0x9139ec, {0}},
      {"destroyed minimum 100, multiplier 0",
       [](TMainForm& f) {
         // The multiplier byte gets 0 and the byte after it is checked too.
         f.CkBxDestoryCity.SetChecked(true);
         f.EdDestoryCityMul.SetText("0");
         f.EdDestoryCityMin.SetText("100");
       },
       0x4b32bc, {0, 0xE8}},
      {"destroyed minimum 100 at the game's load", on(&TMainForm::CkBxDestoryCity, &TMainForm::EdDestoryCityMin, "100"),
       0x4b32a1, U32(100)},
  };
  // These windows are numbered from 120.
  std::uint32_t id = 120;
  ExpectEdgeValuesReachTheGame(cases, WriteCastleRules,
                               [&] { return std::make_unique<GameWindow>(id++, form.AppDir); });
}

// Coefficient 10 gives 10, 30, 60, 100, 150, 210, which is 10 times 1, 3, 6, 10, 15, 21.
TEST_F(CastleRules, CaptureThresholdsAreRunningSumsOfTheCoefficient) {
  struct Case {
    const char* coefficient;
    platform::Bytes thresholds;
  };
  const Case cases[] = {
      {"0", {0, 0, 0, 0, 0, 0}},
      {"4", {4, 12, 24, 40, 60, 84}},
      {"10", {10, 30, 60, 100, 150, 210}},
  };
  std::uint32_t id = 140;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coefficient);
    GameWindow r(id++, form.AppDir);
    r.form.CkBxCaptureTech.SetChecked(true);
    r.form.EdCaptureTech.SetText(c.coefficient);
    WriteCastleRules(r.form);
    EXPECT_EQ(r.game->Peek(kThresholds, 6), c.thresholds);
    // Even at coefficient 0, with all thresholds zero, the hook bytes are written.
    EXPECT_EQ(r.game->Peek(0x4b32d2, 5), (platform::Bytes{0xE8, 0x09, 0x18, 0x46, 0x00}))
        << "the hook is in even when nothing can be taken";
  }
}

// Two runs on the same game: capture on, then capture off.
TEST_F(CastleRules, CaptureSwitchedOffAfterOnLeavesItsHookToTheSharePatch) {
  form.CkBxCaptureTech.SetChecked(true);
  form.EdCaptureTech.SetText("7");
  WriteCastleRules(form);
  ASSERT_EQ(game->Peek(0x4b32d2, 5), (platform::Bytes{0xE8, 0x09, 0x18, 0x46, 0x00}));
  form.CkBxCaptureTech.SetChecked(false);
  WriteCastleRules(form);
  // The second run puts back the bytes AllOffMap lists for the hook site.
  EXPECT_EQ(game->Peek(0x4b32d2, 5), (platform::Bytes{0xE9, 0x00, 0x00, 0x00, 0x00}));
  // The thresholds are not recomputed when the option is off; they keep the captured_technology
  // block's values.
  EXPECT_EQ(game->Peek(kThresholds, 6), (platform::Bytes{4, 12, 24, 40, 60, 84})) << "the block's own";
}

// Each case sets the owner buttons on a fresh window in which CkBxAutoResINC is already checked.
TEST_F(CastleRules, TheOwnerConditionFollowsTheCheckedButton) {
  struct Case {
    const char* what;
    std::function<void(TMainForm&)> set;
    platform::Bytes bytes;
  };
  const Case cases[] = {
      {"电脑", [](TMainForm& f) { f.RdBtnCOMResINC.SetChecked(true); }, {0x85, 0xA4}},
      {"玩家", [](TMainForm& f) { f.RdBtnPLYResINC.SetChecked(true); }, {0x84, 0xA4}},
      {"全部", [](TMainForm& f) { f.RdBtnALLResINC.SetChecked(true); }, {0x85, 0x00}},
      {"none checked keeps the block's", [](TMainForm& f) { f.RdBtnCOMResINC.SetChecked(false); }, {0x85, 0xA4}},
      {"switched off keeps the block's",
       [](TMainForm& f) {
         f.CkBxAutoResINC.SetChecked(false);
         f.RdBtnALLResINC.SetChecked(true);
       },
       {0x85, 0xA4}},
  };
  std::uint32_t id = 150;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWindow r(id++, form.AppDir);
    // Checked first, so a case can still uncheck it.
    r.form.CkBxAutoResINC.SetChecked(true);
    c.set(r.form);
    WriteCastleRules(r.form);
    EXPECT_EQ(r.game->Peek(0x8eaa49, 2), c.bytes);
  }
}

// Port share 33 truncates: 10 gives 3, 99 gives 3267 / 100 = 32, and 7 gives 231 / 100 = 2. Pass
// share 0 zeroes its whole row.
TEST_F(CastleRules, TheResourceTableTakesEachKindsShareTruncated) {
  form.CkBxAutoResINC.SetChecked(true);
  form.EdSINC.SetText("10");
  form.EdMINC.SetText("10000");
  form.EdRINC.SetText("0");
  form.EdEINC.SetText("99");
  form.EdHINC.SetText("7");
  form.EdResINCCity.SetText("100");
  form.EdResINCPass.SetText("0");
  form.EdResINCPort.SetText("33");
  WriteCastleRules(form);
  const std::uint32_t expected[3][5] = {{10, 10000, 0, 99, 7}, {0, 0, 0, 0, 0}, {3, 3300, 0, 32, 2}};
  for (std::uint32_t kind = 0; kind < 3; ++kind)
    for (std::uint32_t a = 0; a < 5; ++a)
      EXPECT_EQ(game->PeekU32(kAutoResourceTable + 20 * kind + 4 * a), expected[kind][a]) << kind << " " << a;
}

// Without the city_property_test block installed, the two sites are left alone and each gets a
// note naming its address.
TEST_F(CastleRules, TheCityPropertyTestIsSwitchedOnlyWhereTheBasePatchesInstalledIt) {
  form.CkBxCityProperty.SetChecked(true);
  WriteCastleRules(form);
  for (std::uint32_t a : {0x913841u, 0x913861u}) EXPECT_FALSE(WrittenAt(*game, a)) << std::hex << a;
  // Stops the test here so that back() is never called on an empty vector.
  ASSERT_FALSE(form.WriterOutcomes.empty());
  const auto& notes = form.WriterOutcomes.back().notes;
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_NE(notes[0].find("0x00913841"), std::string::npos) << notes[0];
  EXPECT_NE(notes[1].find("0x00913861"), std::string::npos) << notes[1];

  // With the test in the game (the base patches installed it), both jumps
  // go to the next instruction.
  patch::Installed().InstallBlock(game->Key(), blocks::city_property_test);
  // After the block is installed, the same form run writes 0x00 at both sites and leaves no notes.
  WriteCastleRules(form);
  EXPECT_EQ(game->Peek(0x913841, 1), platform::Bytes{0x00});
  EXPECT_EQ(game->Peek(0x913861, 1), platform::Bytes{0x00});
  EXPECT_TRUE(form.WriterOutcomes.back().notes.empty());
}

// With the layout file removed, the writer throws FileError before writing anything.
TEST_F(CastleRules, AMissingDurabilityLayoutEndsTheWriterWithNothingWritten) {
  std::filesystem::remove(dir.path() / "ui-data" / "WidthOfCityHealth-Enable.kui");
  EXPECT_THROW(WriteCastleRules(form), FileError);
  EXPECT_TRUE(game->Writes().empty());
  // All seven Tags must read zero, matching a value-initialised array.
  EXPECT_EQ(TagValues(form), (std::array<std::int32_t, 7>{}));
}

using CastleRulesInStandIn = StandInTest<ProgramFolder::ShippedLayouts>;

// Apply's first eleven steps through the native backend into the stand-in game.
TEST_F(CastleRulesInStandIn, ApplyWritesStepElevenIntoTheGame) {
  form.SpBtnTChn.SetDown(true);
  // The eleventh step, index 10, must be the castle writer.
  const auto steps = ApplySteps().first(11);
  ASSERT_STREQ(steps[10].name, "WriteCastleRules");

  form.CkBxFortALimit.SetChecked(true);
  form.EdFortALimit.SetText("45678");
  form.CkBxAutoAttack.SetChecked(true);
  // Runs the first eleven Apply steps with the form as set.
  RunApply(form, steps);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  // The pass troop cap from EdFortALimit.
  EXPECT_EQ(game.WordAt(0x483636), 45678u);
  // FortE is off, so its default of 30000 stays.
  EXPECT_EQ(game.WordAt(0x8e8330), 30000u);
  // The first four bytes E9 D7 67 36 read little-endian.
  EXPECT_EQ(game.WordAt(0x58574c), 0x3667D7E9u);
  // The slot address written by base_auto_attack's companion bytes.
  EXPECT_EQ(game.WordAt(0x5b0fb9), 0x8e8310u);
  // The pass troop cap is handed to the technology edit as its Tag.
  EXPECT_EQ(form.EdTechFortALimit.Tag, 45678);
}

}  // namespace
}  // namespace kelm::test
