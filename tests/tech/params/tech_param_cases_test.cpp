// WriteTechParameters with boxes switched on: the conversions, the Tag
// hand-overs of the earlier writers, the rows with rules of their own, and
// the first bad value of every kind of value, which writes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "patch/blocks.h"
#include "rules/support/writer_cases.h"
#include "tech/params/tech_param_writer.h"
#include "tech/params/tech_params_fixture.h"

namespace kelm::test {
namespace {

using platform::Bytes;

// Splits v into four bytes, lowest first, which is the order the dword sites are compared in. 5000
// is 0x1388, so Le(5000) is {0x88, 0x13, 0x00, 0x00}, and an unsigned-cast negative cap gives its
// two's complement bytes.
Bytes Le(std::uint32_t v) { return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)}; }

// One case: what the window asks of the earlier writers and of this one,
// and bytes the game then holds.
struct OnCase {
  // Names the case for SCOPED_TRACE, so a failing byte comparison reports which case it belongs
  // to.
  const char* what;
  // Runs on a fresh form before RunEarlierWriters, so those writers see the boxes and texts it
  // sets (such as the morale cap) and hand on their bases from them.
  std::function<void(TMainForm&)> set;
  // Each pair is a start address and the bytes expected there. Peek reads exactly bytes.size()
  // bytes, so a one-byte entry checks only that byte.
  std::vector<std::pair<std::uint32_t, Bytes>> expected;
};

using Window = TechWindow;

// Gives each case its own Window, so nothing written by one case is seen by the next. The order is
// fixed: the case's settings, then the earlier writers, then WriteTechParameters.
void ExpectOnCases(std::span<const OnCase> cases) {
  for (const OnCase& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    c.set(w.form);
    w.RunEarlierWriters();
    WriteTechParameters(w.form);
    // The streamed text is only evaluated when the expectation fails, that is when messages is
    // non-empty, so front() names the first message shown.
    EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages.front();
    // On a mismatch the address is printed in hex, so it can be matched against the literals of
    // the case.
    for (const auto& [address, bytes] : c.expected) EXPECT_EQ(w.game->Peek(address, bytes.size()), bytes) << std::hex << address;
  }
}

// Switches a row on by ticking its box and putting the row's number in its spin edit. The row's
// value fields are left to the case.
void On(TCheckBox& box, TSpinEdit& spin, int number) {
  box.SetChecked(true);
  spin.SetValue(number);
}

// Each case checks the sites of rows whose number or value is converted, repeated or written at a
// width of its own. The earlier writers keep their defaults here.
TEST(TechParamCases, TheNumbersAndValuesOfSwitchedOnRowsReachTheirSites) {
  const OnCase cases[] = {
      {"a spin edit at -1 gives FF at a byte site and FF FF FF FF at a four-byte one",
       [](TMainForm& f) {
         // The number -1 is written as its two's complement: a byte site gets 0xFF and each
         // four-byte site gets 0xFF four times.
         On(f.CkBxTechQAForest, f.EdSpinTechQAForest, -1);
         On(f.CkBxTechQASteal, f.EdSpinTechQASteal, -1);
         On(f.CkBxTechFortSlow, f.EdSpinTechFortSlow, -1);
       },
       {{0x584b9f, {0xFF}}, {0x5adbdc, {0xFF, 0xFF, 0xFF, 0xFF}}, {0x90cdb3, {0xFF, 0xFF, 0xFF, 0xFF}}}},
      {"64 needs no technology",
       [](TMainForm& f) { On(f.CkBxTechCSai, f.EdSpinTechCSai, 64); },
       {{0x599c55, {0x40}}, {0x5a332b, {0x40}}, {0x5afe63, {0x40}}, {0x5b0818, {0x40}}, {0x606af4, {0x40}},
        {0x4bc133, {0x40}}}},
      {"the navigation switched on with 64",
       [](TMainForm& f) { On(f.CkBxTechNavigation, f.EdSpinTechNavigation, 64); }, {{0x9136e1, {0x40}}}},
      {"the damage rows as floats and their numbers",
       [](TMainForm& f) {
         // The first row's 0 gives a zero float and the second row's 100 gives 1.0f (bytes 00 00
         // 80 3F), so these values are percent over 100. The third row gets no value text from
         // this case.
         On(f.CkBxTechJIDamage1, f.EdSpinTechJIDamage1, 40);
         f.EdTechJIDamage1.SetText("0");
         On(f.CkBxTechJIDamage2, f.EdSpinTechJIDamage2, 41);
         f.EdTechJIDamage2.SetText("100");
         On(f.CkBxTechWPDamage1, f.EdSpinTechWPDamage1, 42);
       },
       {{0x8ec369, {40}}, {0x8ec36f, {41}}, {0x8ec378, {0, 0, 0, 0}}, {0x8ec390, {0x00, 0x00, 0x80, 0x3F}},
        {0x8ec36c, {42}}, {0x8ec384, {0xCD, 0xCC, 0xCC, 0x3D}}, {0x8ec39c, {0xCD, 0xCC, 0x4C, 0x3D}}}},
      {"attack, defence and movement rows with the refresh table",
       [](TMainForm& f) {
         // Each number and each value goes to its own byte. The sites 0x4bc236, 0x4bc23c and
         // 0x4bc243 take the numbers once more, as the refresh table of the case title.
         On(f.CkBxTechNUAtk, f.EdSpinTechNUAtk, 50);
         f.EdTechNUAtk.SetText("50");
         On(f.CkBxTechQIMov2, f.EdSpinTechQIMov2, 51);
         f.EdTechQIMov2.SetText("20");
         On(f.CkBxTechTransmitMov, f.EdSpinTechTransmitMov, 52);
         f.EdTechTransmitMov.SetText("7");
       },
       {{0x496b8e, {50}}, {0x496b9a, {50}}, {0x4bc236, {50}}, {0x496acc, {51}}, {0x496ad6, {20}}, {0x5f5e1f, {51}},
        {0x4bc23c, {51}}, {0x496a69, {52}}, {0x496a73, {7}}, {0x911fcb, {52}}, {0x911fd5, {7}}, {0x4bc243, {52}}}},
      {"the logistics percent is the complement: 0 gives 100",
       [](TMainForm& f) {
         // The percent is stored as its complement, 100 − value. Here 0 gives 100, the next case's
         // 100 gives 0, and 12 gives 88 in the all-on test.
         On(f.CkBxTechLogistics, f.EdSpinTechLogistics, 5);
         f.EdTechLogistics.SetText("0");
       },
       {{0x9136a5, {5}}, {0x9136b2, {100}}}},
      {"the logistics percent 100 gives 0",
       [](TMainForm& f) {
         // Only the value site is checked. 100 − 100 = 0 is the lower end of the complement.
         On(f.CkBxTechLogistics, f.EdSpinTechLogistics, 5);
         f.EdTechLogistics.SetText("100");
       },
       {{0x9136b2, {0}}}},
      {"the siege factors: 0 gives 1.0",
       [](TMainForm& f) {
         // Both siege factors are stored as the float 1 + value/100: 0 gives 1.0f here, and 15 and
         // 16 give 1.15f and 1.16f in the all-on test. The number goes to two sites.
         On(f.CkBxTechLadder, f.EdSpinTechLadder, 6);
         f.EdTechLadderOther.SetText("0");
         f.EdTechLadderWPSP.SetText("0");
       },
       {{0x5b05a1, {6}}, {0x5b0d71, {6}}, {0x8e8224, {0x00, 0x00, 0x80, 0x3F}}, {0x8e8228, {0x00, 0x00, 0x80, 0x3F}}}},
      {"the place attack factor: 100 gives 1.0",
       [](TMainForm& f) {
         // This factor is value/100 with no added 1: 100 gives 1.0f, and 250 gives 2.5f in the
         // all-on test. The range check accepts only 100 to 500.
         On(f.CkBxTechDefEnhence, f.EdSpinTechDefEnhence, 8);
         f.EdTechDefEnhence.SetText("100");
       },
       {{0x5b112a, {8}}, {0x8e82fc, {0x00, 0x00, 0x80, 0x3F}}}},
      {"the charge per tile in percent",
       [](TMainForm& f) {
         // 20 percent becomes the float 0.2f, whose little-endian bytes are CD CC 4C 3E. Unlike
         // the siege factors, no 1 is added.
         On(f.CkBxTechQICharge, f.EdSpinTechQICharge, 9);
         f.EdTechQICharge.SetText("20");
       },
       {{0x8ea50d, {9}}, {0x8e821c, {0xCD, 0xCC, 0x4C, 0x3E}}}},
      {"the spear status without a selection gives status 0",
       [](TMainForm& f) {
         // Item index -1 means nothing is chosen, and the status site then gets 0. The rate and
         // the turn count still go to their own bytes.
         On(f.CkBxTechQAStatus, f.EdSpinTechQAStatus, 10);
         f.CbBxTechQAStatusType.SetItemIndex(-1);
         f.EdTechQAStatusRate.SetText("100");
         f.EdTechQAStatusTurn.SetText("5");
       },
       {{0x8eb5dd, {10}}, {0x8eb5f8, {0}}, {0x8eb5e6, {100}}, {0x8eb5f6, {5}}}},
      {"the spear status takes the status number of its row",
       [](TMainForm& f) {
         // Choosing row 1 of the list writes status 2, so the site takes the status number kept
         // for that row, not the row index.
         On(f.CkBxTechQAStatus, f.EdSpinTechQAStatus, 10);
         f.CbBxTechQAStatusType.SetItemIndex(1);
       },
       {{0x8eb5f8, {2}}}},
      {"the action points and the cities under direct rule",
       [](TMainForm& f) {
         // Two independent rows in one case. Each number and each value lands at its own site
         // unchanged, with no base added.
         On(f.CkBxTechAdminPoint, f.EdSpinTechAdminPoint, 11);
         f.EdTechAdminPoint.SetText("10");
         On(f.CkBxTechDirectGC, f.EdSpinTechDirectGC, 12);
         f.EdTechDirectGC.SetText("50");
       },
       {{0x8eb138, {11}}, {0x8eb142, {10}}, {0x8e8c45, {12}}, {0x8e8c4f, {50}}}},
      {"the fire trap damage and the wall repair as dwords",
       [](TMainForm& f) {
         // The two fire trap values and the two wall repair values are 32-bit little-endian. A
         // value of 0 still writes four zero bytes, and the wall repair number reaches two sites.
         On(f.CkBxTechFireTrapDmg, f.EdSpinTechFireTrapDmg, 13);
         f.EdTechFireTrapDmgA.SetText("5000");
         f.EdTechFireTrapDmgB.SetText("1");
         On(f.CkBxTechWallRepair, f.EdSpinTechWallRepair, 14);
         f.EdTechWallRepairA.SetText("500");
         f.EdTechWallRepairB.SetText("0");
       },
       {{0x5b1660, {13}}, {0x5b1608, Le(5000)}, {0x5b16ed, Le(1)}, {0x8ec326, {14}}, {0x8ec2f6, {14}},
        {0x8ec32c, Le(500)}, {0x8ec2fc, Le(0)}}},
      {"the facility pages switched on",
       [](TMainForm& f) {
         // Three facility rows: the Huo row's number reaches three sites, while the market and
         // farm rows reach one each.
         On(f.CkBxTechMarketLv3, f.EdSpinTechMarketLv3, 60);
         On(f.CkBxTechMilitaryFarm, f.EdSpinTechMilitaryFarm, 61);
         On(f.CkBxTechHuoQ2, f.EdSpinTechHuoQ2, 62);
       },
       {{0x8ebbd1, {60}}, {0x8ebc41, {61}}, {0x5a33d7, {62}}, {0x606b2e, {62}}, {0x4bc188, {62}}}},
  };
  // The array converts to std::span<const OnCase>, taking its length from the array.
  ExpectOnCases(cases);
}

// Each case sets a field of an earlier writer, and the result of that writer becomes the base the
// tech value is added to or derived from.
TEST(TechParamCases, TheBasesOfTheEarlierWritersAddToTheValues) {
  const OnCase cases[] = {
      {"the pierce rate: the troop-effect writer's 100 and 100 give 200, a byte the block reads unsigned",
       [](TMainForm& f) {
         // The troop-effect writer's rate 100 is the base, and this row's 100 is added to it. The
         // sum 200 is above 127, so the byte is right only when read unsigned.
         f.CkBxQATactisDamage.SetChecked(true);
         f.EdQATactisDamageRate.SetText("100");
         On(f.CkBxTechQAPierce, f.EdSpinTechQAPierce, 20);
         f.EdTechQAPierce.SetText("100");
       },
       {{0x8eae21, {20}}, {0x8eae41, {200}}}},
      {"the morale cap 240 and 20 give 250, not 260, at every value site",
       [](TMainForm& f) {
         // The earlier writer's cap 240 plus this row's 20 is 260. The writer holds that to 250 at
         // all nine value sites, the same top that the range check gives morale.
         f.CkBxMoraleLimit.SetChecked(true);
         f.EdMoraleLimit.SetText("240");
         On(f.CkBxTechMorale, f.EdSpinTechMorale, 21);
         f.EdTechMorale.SetText("20");
       },
       {{0x48703d, {21}}, {0x48704a, {250}}, {0x488057, {250}}, {0x49544c, {250}}, {0x4964bf, {250}},
        {0x496529, {250}}, {0x4af387, {250}}, {0x4ba031, {250}}, {0x4ba06b, {250}}}},
      {"the morale cap 240 with the box off adds the off 20 and holds the sum to 250 as well",
       [](TMainForm& f) {
         // With the tech morale box off, the number site gets 16 and the sum is still held to 250,
         // so the hold applies whether the row is on or off.
         f.CkBxMoraleLimit.SetChecked(true);
         f.EdMoraleLimit.SetText("240");
       },
       {{0x48703d, {16}}, {0x48704a, {250}}, {0x4ba06b, {250}}}},
      {"the ranged decay 25 of the tactics writer halves to 12, whatever the box says",
       [](TMainForm& f) {
         // The tactics writer's decay 25 is halved with integer division, 25 / 2 = 12. The number
         // site gets 0xFF, since this case leaves the tech box as it is.
         f.CkBxNewDamageRule.SetChecked(true);
         f.EdRangeDamageReduce.SetText("25");
       },
       {{0x91196c, {0xFF}}, {0x911972, {12}}}},
      {"the troop cap of passes and ports: 30000 and 30000, and the negated sum",
       [](TMainForm& f) {
         // The base 30000 from the earlier writers plus 30000 gives 60000 (0xEA60) at two sites.
         // Its negation, −60000, is 0xFFFF15A0 and is stored as A0 15 FF FF at the third site.
         On(f.CkBxTechFortLimit1, f.EdSpinTechFortLimit1, 22);
         f.EdTechFortALimit.SetText("30000");
       },
       {{0x48362f, Le(60000)}, {0x48d80c, Le(60000)}, {0x579074, {0xA0, 0x15, 0xFF, 0xFF}}, {0x483624, {22}}}},
      {"the arms caps of passes and ports",
       [](TMainForm& f) {
         // Four 32-bit caps, each value on its own base: 1 and 2 on 30000, 3 and 500000 on 100.
         // That gives 30001, 30002, 103 and 500100.
         On(f.CkBxTechFortLimit2, f.EdSpinTechFortLimit2, 23);
         f.EdTechFortELimit.SetText("1");
         f.EdTechFortHLimit.SetText("2");
         f.EdTechFortWLimit.SetText("3");
         f.EdTechFortSLimit.SetText("500000");
       },
       {{0x48d8d1, {23}}, {0x8e8340, Le(30001)}, {0x8e8344, Le(30002)}, {0x8e8348, Le(103)}, {0x8e834c, Le(500100)}}},
  };
  ExpectOnCases(cases);
}

// A Tag at the ends of its range: the sum is formed without overflow, the
// morale held to 250, the other sums to the 32-bit range, and the negated
// caps are their two's complement.
TEST(TechParamCases, BasesAtTheEndsOfTheirRangeAddWithoutOverflow) {
  // Same shape as OnCase, but its set runs after RunEarlierWriters, so a Tag written here is the
  // one the writer reads.
  struct Case {
    const char* what;
    std::function<void(TMainForm&)> set;  // after the earlier writers
    std::vector<std::pair<std::uint32_t, Bytes>> expected;
  };
  const Case cases[] = {
      {"the morale sum of the largest base and 20 is held to 250",
       [](TMainForm& f) {
         On(f.CkBxTechMorale, f.EdSpinTechMorale, 21);
         f.EdTechMorale.SetText("20");
         // INT32_MAX plus 20 would overflow a 32-bit int, yet both sites hold 250. The next case,
         // with the box off and INT32_MAX − 5, gives 250 as well.
         f.EdTechMorale.Tag = INT32_MAX;
       },
       {{0x48704a, {250}}, {0x4ba06b, {250}}}},
      {"the morale sum with the box off as well",
       [](TMainForm& f) { f.EdTechMorale.Tag = INT32_MAX - 5; },
       {{0x48704a, {250}}, {0x4ba06b, {250}}}},
      {"the pierce rate of the largest base is the largest byte",
       [](TMainForm& f) {
         On(f.CkBxTechQAPierce, f.EdSpinTechQAPierce, 20);
         f.EdTechQAPierce.SetText("100");
         // The sum INT32_MAX + 100 is held at the top of the byte, 0xFF, rather than wrapped.
         f.EdTechQAPierce.Tag = INT32_MAX;
       },
       {{0x8eae41, {0xFF}}}},
      {"the troop cap of passes and ports stops at the largest 32-bit number",
       [](TMainForm& f) {
         On(f.CkBxTechFortLimit1, f.EdSpinTechFortLimit1, 22);
         f.EdTechFortALimit.SetText("30000");
         // INT32_MAX − 5 + 30000 is held at 0x7FFFFFFF at both positive sites. The negated site
         // gets −0x7FFFFFFF, whose bytes are those of 0x80000001.
         f.EdTechFortALimit.Tag = INT32_MAX - 5;
       },
       {{0x48362f, Le(0x7FFFFFFF)}, {0x48d80c, Le(0x7FFFFFFF)}, {0x579074, Le(0x80000001)}}},
      {"the smallest base negates to itself",
       [](TMainForm& f) {
         On(f.CkBxTechFortLimit1, f.EdSpinTechFortLimit1, 22);
         f.EdTechFortMLimit.SetText("0");
         // INT32_MIN + 0 stays INT32_MIN, and negating it in 32 bits gives 0x80000000 again. So
         // the positive site and the negated site of this cap hold the same bytes.
         f.EdTechFortMLimit.Tag = INT32_MIN;
       },
       {{0x48368f, Le(0x80000000)}, {0x579096, Le(0x80000000)}}},
      {"the arms caps stop at the largest 32-bit number",
       [](TMainForm& f) {
         On(f.CkBxTechFortLimit2, f.EdSpinTechFortLimit2, 23);
         f.EdTechFortSLimit.SetText("500000");
         // INT32_MAX + 500000 is held at 0x7FFFFFFF at the last arms cap, the same as the troop
         // cap.
         f.EdTechFortSLimit.Tag = INT32_MAX;
       },
       {{0x8e834c, Le(0x7FFFFFFF)}}},
  };
  // Same checks as ExpectOnCases; only the order of set and RunEarlierWriters differs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    w.RunEarlierWriters();
    c.set(w.form);
    WriteTechParameters(w.form);
    EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages.front();
    for (const auto& [address, bytes] : c.expected) EXPECT_EQ(w.game->Peek(address, bytes.size()), bytes) << std::hex << address;
  }
}

// Copies the float's four bytes in the host's byte order, so the expectation is the float's exact
// stored form, not bytes spelled by hand.
Bytes F(float f) {
  Bytes b(4);
  std::memcpy(b.data(), &f, 4);
  return b;
}

// The pages 兵, 城, 政, 建1 and 建2 with every box on, each row its own
// number (1 to 53 in the writer's order) and every value its own, after the
// earlier writers: every site of those pages.
TEST(TechParamCases, ThePagesOfTroopsPlacesGovernmentAndFacilitiesAllOn) {
  Window w;
  TMainForm& f = w.form;
  int n = 0;
  // Each call numbers the next row: the 24 rows switched on one by one take 1 to 24, and the 29
  // facility rows below take 25 to 53.
  const auto on = [&](TCheckBox& box, TSpinEdit& spin) { On(box, spin, ++n); };
  on(f.CkBxTechTransmitMov, f.EdSpinTechTransmitMov);
  f.EdTechTransmitMov.SetText("11");
  on(f.CkBxTechLogistics, f.EdSpinTechLogistics);
  f.EdTechLogistics.SetText("12");
  on(f.CkBxTechMorale, f.EdSpinTechMorale);
  f.EdTechMorale.SetText("13");
  on(f.CkBxTechCommand, f.EdSpinTechCommand);
  f.EdTechCommand.SetText("14");
  on(f.CkBxTechToughMarch, f.EdSpinTechToughMarch);
  on(f.CkBxTechNoAttrition, f.EdSpinTechNoAttrition);
  on(f.CkBxTechArmyLimit, f.EdSpinTechArmyLimit);
  f.EdTechArmyLimit.SetText("1500");
  on(f.CkBxTechLadder, f.EdSpinTechLadder);
  f.EdTechLadderOther.SetText("15");
  f.EdTechLadderWPSP.SetText("16");
  on(f.CkBxTechRangeAccurate, f.EdSpinTechRangeAccurate);
  on(f.CkBxTechFireRange, f.EdSpinTechFireRange);
  f.EdTechFireRange.SetText("4");
  on(f.CkBxTechFireDamage, f.EdSpinTechFireDamage);
  on(f.CkBxTechFireTrapDmg, f.EdSpinTechFireTrapDmg);
  f.EdTechFireTrapDmgA.SetText("1700");
  f.EdTechFireTrapDmgB.SetText("1800");
  on(f.CkBxTechWallRepair, f.EdSpinTechWallRepair);
  f.EdTechWallRepairA.SetText("170");
  f.EdTechWallRepairB.SetText("180");
  on(f.CkBxTechWallStrength, f.EdSpinTechWallStrength);
  f.EdTechWallStrength.SetText("1900");
  on(f.CkBxTechFortLimit1, f.EdSpinTechFortLimit1);
  f.EdTechFortALimit.SetText("1");
  f.EdTechFortMLimit.SetText("2");
  f.EdTechFortRLimit.SetText("3");
  on(f.CkBxTechFortLimit2, f.EdSpinTechFortLimit2);
  f.EdTechFortELimit.SetText("4");
  f.EdTechFortHLimit.SetText("5");
  f.EdTechFortWLimit.SetText("6");
  f.EdTechFortSLimit.SetText("7");
  on(f.CkBxTechDefEnhence, f.EdSpinTechDefEnhence);
  f.EdTechDefEnhence.SetText("250");
  on(f.CkBxTechFortRange, f.EdSpinTechFortRange);
  on(f.CkBxTechFortSlow, f.EdSpinTechFortSlow);
  f.EdTechFortSlow.SetText("9");
  on(f.CkBxTechSecurity, f.EdSpinTechSecurity);
  f.EdTechSecurity.SetText("21");
  on(f.CkBxTechLoyalty, f.EdSpinTechLoyalty);
  f.EdTechLoyalty.SetText("22");
  on(f.CkBxTechPopulation, f.EdSpinTechPopulation);
  f.EdTechPopulation.SetText("23");
  on(f.CkBxTechAdminPoint, f.EdSpinTechAdminPoint);
  f.EdTechAdminPoint.SetText("24");
  on(f.CkBxTechDirectGC, f.EdSpinTechDirectGC);
  f.EdTechDirectGC.SetText("25");
  // The pairs are taken in list order, so Zhai gets 25, CSai 26, and so on up to MilitaryFarm with
  // 53. The 建1 and 建2 blocks of expected follow that order.
  for (auto [box, spin] : std::initializer_list<std::pair<TCheckBox*, TSpinEdit*>>{
           {&f.CkBxTechZhai, &f.EdSpinTechZhai},           {&f.CkBxTechCSai, &f.EdSpinTechCSai},
           {&f.CkBxTechJLou, &f.EdSpinTechJLou},           {&f.CkBxTechTShi, &f.EdSpinTechTShi},
           {&f.CkBxTechShiQ, &f.EdSpinTechShiQ},           {&f.CkBxTechShiB, &f.EdSpinTechShiB},
           {&f.CkBxTechHuoZ1, &f.EdSpinTechHuoZ1},         {&f.CkBxTechHuoQ1, &f.EdSpinTechHuoQ1},
           {&f.CkBxTechHuoZ2, &f.EdSpinTechHuoZ2},         {&f.CkBxTechHuoQ2, &f.EdSpinTechHuoQ2},
           {&f.CkBxTechMarketLv2, &f.EdSpinTechMarketLv2}, {&f.CkBxTechMarketLv3, &f.EdSpinTechMarketLv3},
           {&f.CkBxTechFarmLv2, &f.EdSpinTechFarmLv2},     {&f.CkBxTechFarmLv3, &f.EdSpinTechFarmLv3},
           {&f.CkBxTechCampLv2, &f.EdSpinTechCampLv2},     {&f.CkBxTechCampLv3, &f.EdSpinTechCampLv3},
           {&f.CkBxTechSmithyLv2, &f.EdSpinTechSmithyLv2}, {&f.CkBxTechSmithyLv3, &f.EdSpinTechSmithyLv3},
           {&f.CkBxTechStableLv2, &f.EdSpinTechStableLv2}, {&f.CkBxTechStableLv3, &f.EdSpinTechStableLv3},
           {&f.CkBxTechSixBuilding1, &f.EdSpinTechSixBuilding1}, {&f.CkBxTechSixBuilding2, &f.EdSpinTechSixBuilding2},
           {&f.CkBxTechSixBuilding3, &f.EdSpinTechSixBuilding3}, {&f.CkBxTechSixBuilding4, &f.EdSpinTechSixBuilding4},
           {&f.CkBxTechSixBuilding5, &f.EdSpinTechSixBuilding5}, {&f.CkBxTechSixBuilding6, &f.EdSpinTechSixBuilding6},
           {&f.CkBxTechBigMarket, &f.EdSpinTechBigMarket}, {&f.CkBxTechFishMarket, &f.EdSpinTechFishMarket},
           {&f.CkBxTechMilitaryFarm, &f.EdSpinTechMilitaryFarm}})
    on(*box, *spin);
  // As in ExpectOnCases, the earlier writers run after the form is filled, so the bases they hand
  // on come from their own runs.
  w.RunEarlierWriters();
  WriteTechParameters(f);
  // ASSERT rather than EXPECT: after a message nothing of the writer reaches the game, and the
  // byte checks below would only repeat the failure.
  ASSERT_TRUE(w.ui.messages.empty()) << w.ui.messages.front();

  // Derived as in the cases above: logistics 100 − 12 = 88 and morale 13 on its base gives 113.
  // The fort caps are 30000 + 1, 10000 + 2 and 100000 + 3 with their negations, the arms caps
  // 30000 + 4, 30000 + 5, 100 + 6 and 100 + 7, and the factor is 250 / 100 = 2.5f. The 建2 rows sit
  // in adjacent bytes, so they are compared in pairs and one run of eight.
  const std::vector<std::pair<std::uint32_t, Bytes>> expected = {
      // 兵
      {0x496a69, {1}}, {0x496a73, {11}}, {0x911fcb, {1}}, {0x911fd5, {11}}, {0x4bc243, {1}},
      {0x9136a5, {2}}, {0x9136b2, {88}},
      {0x48703d, {3}}, {0x48804a, {3}}, {0x495441, {3}}, {0x4964b4, {3}}, {0x49651e, {3}},
      {0x48704a, {113}}, {0x488057, {113}}, {0x49544c, {113}}, {0x4964bf, {113}}, {0x496529, {113}},
      {0x4af387, {113}}, {0x4ba031, {113}}, {0x4ba06b, {113}},
      {0x911bcd, {4}}, {0x911bd7, {14}},
      {0x57fc8f, {5}}, {0x5a5b5f, {5}}, {0x5ab716, {5}}, {0x5ab92e, {5}}, {0x5abb31, {5}}, {0x5f6c1e, {5}},
      {0x5f6cb0, {5}}, {0x5f76d5, {5}}, {0x5f7700, {5}}, {0x5f8ccd, {5}}, {0x5f8fed, {5}},
      {0x5a36f2, {6}}, {0x5a548f, {6}}, {0x5ae5a4, {6}},
      {0x49d57d, {7}}, {0x4cb629, {7}}, {0x49d58b, Le(1500)}, {0x4cb636, Le(1500)},
      {0x5b05a1, {8}}, {0x5b0d71, {8}}, {0x8e8224, F(1.15f)}, {0x8e8228, F(1.16f)},
      {0x91196c, {9}}, {0x911972, {10}},
      {0x5a3d32, {10}}, {0x5a7acf, {10}}, {0x5a3d44, {4}},
      {0x5b1236, {11}}, {0x5b124f, {11}},
      {0x5b1660, {12}}, {0x5b1608, Le(1700)}, {0x5b16ed, Le(1800)},
      // 城
      {0x8ec326, {13}}, {0x8ec2f6, {13}}, {0x8ec32c, Le(170)}, {0x8ec2fc, Le(180)},
      {0x47a810, {14}}, {0x47a81e, Le(1900)}, {0x4bc199, {14}},
      {0x483624, {15}}, {0x48d801, {15}}, {0x483684, {15}}, {0x48d841, {15}}, {0x48da44, {15}}, {0x48d881, {15}},
      {0x579030, {15}}, {0x48362f, Le(30001)}, {0x48d80c, Le(30001)}, {0x48368f, Le(10002)}, {0x48d84c, Le(10002)},
      {0x48d88c, Le(100003)}, {0x48da4f, Le(100003)}, {0x579074, Le(static_cast<std::uint32_t>(-30001))},
      {0x579096, Le(static_cast<std::uint32_t>(-10002))}, {0x5790b9, Le(static_cast<std::uint32_t>(-100003))},
      {0x48d8d1, {16}}, {0x8e8340, Le(30004)}, {0x8e8344, Le(30005)}, {0x8e8348, Le(106)}, {0x8e834c, Le(107)},
      {0x5b112a, {17}}, {0x8e82fc, F(2.5f)},
      {0x8ebf32, {18}},
      {0x90cdb3, Le(19)}, {0x90cdda, {9}},
      // 政
      {0x58d769, {20}}, {0x58d776, {21}}, {0x58e705, {21}}, {0x58e712, {22}},
      {0x8eb138, {23}}, {0x8eb142, {24}}, {0x8e8c45, {24}}, {0x8e8c4f, {25}},
      // 建1
      {0x599c3e, {25}}, {0x5a333f, {25}}, {0x5afe44, {25}}, {0x5b07f9, {25}}, {0x606adc, {25}}, {0x4bc122, {25}},
      {0x599c55, {26}}, {0x5a332b, {26}}, {0x5afe63, {26}}, {0x5b0818, {26}}, {0x606af4, {26}}, {0x4bc133, {26}},
      {0x5a3353, {27}}, {0x606ae8, {27}}, {0x4bc111, {27}},
      {0x5a3367, {28}}, {0x6072ef, {28}},
      {0x5a339b, {29}}, {0x606b3f, {29}}, {0x4bc144, {29}},
      {0x5a3388, {30}}, {0x607322, {30}},
      {0x5a33c3, {31}}, {0x606b05, {31}}, {0x4bc155, {31}},
      {0x5a33eb, {32}}, {0x606b11, {32}}, {0x4bc166, {32}},
      {0x5a33af, {33}}, {0x606b1d, {33}}, {0x4bc177, {33}},
      {0x5a33d7, {34}}, {0x606b2e, {34}}, {0x4bc188, {34}},
      // 建2
      {0x8ebbd0, {35, 36}}, {0x8ebbd8, {37, 38}}, {0x8ebbe0, {39, 40}}, {0x8ebbe8, {41, 42}}, {0x8ebbf0, {43, 44}},
      {0x8ebc38, {45, 46, 47, 48, 49, 50, 51, 52}}, {0x8ebc41, {53}},
  };
  for (const auto& [address, bytes] : expected) EXPECT_EQ(w.game->Peek(address, bytes.size()), bytes) << std::hex << address;
  // With every row on and every value in range, the last entry of WriterOutcomes must carry no
  // notes at all.
  EXPECT_EQ(w.form.WriterOutcomes.back().notes, std::vector<std::string>{});
}

// Runs with the defaults only. The four arms caps are adjacent dwords from 0x8e8340, and the test
// requires them to reach the game together.
TEST(TechParamCases, TheArmsCapsGoInOneWrite) {
  Window w;
  w.RunEarlierWriters();
  WriteTechParameters(w.form);
  int writes = 0;
  // Only writes recorded under the step name WriteTechParameters are counted, so the earlier
  // writers' writes are ignored.
  for (const platform::WriteRecord& r : w.game->WritesOfStep("WriteTechParameters"))
    if (r.address <= 0x8e8340 && r.address + r.bytes.size() > 0x8e8340) {
      ++writes;
      EXPECT_EQ(r.address, 0x8e8340u);
      // 16 bytes are the four 32-bit caps.
      EXPECT_EQ(r.bytes.size(), 16u);
    }
  // Exactly one covering write: zero would mean the caps were left out, and two would mean they
  // were split or written again.
  EXPECT_EQ(writes, 1);
}

TEST(TechParamCases, TheMountedArcherRangeIsLeftToTheCombinedCavalry) {
  for (bool box : {false, true}) {
    // Labels failures with the state of the tech box, since both states must behave the same.
    SCOPED_TRACE(box);
    Window w;
    w.form.CkBxComplexCavalry.SetChecked(true);
    w.form.CkBxArcherCCRange.SetChecked(true);
    w.form.CkBxTechQIArcher.SetChecked(box);
    w.RunEarlierWriters();
    // With the combined cavalry and the archer range switched on, the earlier writers set this Tag
    // to 1. The assertion checks that precondition before the writer is judged.
    ASSERT_EQ(w.form.EdSpinTechQIArcher.Tag, 1);
    WriteTechParameters(w.form);
    // Whether the tech box is on or off, the writer leaves this site alone and adds no note naming
    // the row.
    EXPECT_FALSE(w.WrittenAt(0x5a38e1));
    for (const std::string& note : w.form.WriterOutcomes.back().notes)
      EXPECT_EQ(note.find("TechQIArcher"), std::string::npos) << note;
  }
}

// A bad value shows its message, and nothing of the writer reaches the game.
TEST(TechParamCases, TheFirstBadValueShowsItsMessageAndWritesNothing) {
  // Each case switches on one row with a value just outside its range, or with text that is not a
  // number or is empty. The third field is the message the case must show; 0 and 501, for example,
  // fall on either side of 1 to 500.
  const BadValue cases[] = {
      {"gain rate 0", [](TMainForm& f) { SwitchOn(f.CkBxSPGain, f.EdSPGain, "0"); }, "请正确填写技巧点获取速度倍率【1～500】!"},
      {"gain rate 501", [](TMainForm& f) { SwitchOn(f.CkBxSPGain, f.EdSPGain, "501"); }, "请正确填写技巧点获取速度倍率【1～500】!"},
      {"cap 60001", [](TMainForm& f) { SwitchOn(f.CkBxSPLimit, f.EdSPLimit, "60001"); }, "请正确填写技巧点上限【0～60000】!"},
      {"a bad third monthly value after two good ones",
       [](TMainForm& f) { SwitchOn(f.CkBxSPAutoGain, f.EdTQSkill, "101"); }, "请正确填写铜雀台每月获得技巧点【0～100】!"},
      {"attack 51", [](TMainForm& f) { SwitchOn(f.CkBxTechQAAtk, f.EdTechQAAtk, "51"); }, "请正确填写科技增加枪兵攻击【0～50】!"},
      {"the second cavalry movement 21", [](TMainForm& f) { SwitchOn(f.CkBxTechQIMov2, f.EdTechQIMov2, "21"); },
       "请正确填写科技增加骑兵移动2【0～20】!"},
      {"the second damage row, after a good first", [](TMainForm& f) {
         // The first row's 100 is at the top of its range and passes, so the message must name the
         // second row, the first value that fails.
         SwitchOn(f.CkBxTechQADamage1, f.EdTechQADamage1, "100");
         SwitchOn(f.CkBxTechQADamage2, f.EdTechQADamage2, "101");
       },
       "请正确填写科技增加枪兵对部队伤害2【0～100】!"},
      {"status turns 0", [](TMainForm& f) { SwitchOn(f.CkBxTechQAStatus, f.EdTechQAStatusTurn, "0"); },
       "请正确填写科技造成的枪兵对敌方近战战法施加状态回合数【1～5】!"},
      {"morale 251", [](TMainForm& f) { SwitchOn(f.CkBxTechMorale, f.EdTechMorale, "251"); }, "请正确填写科技增加士气上限【0～250】!"},
      {"place attack factor 99", [](TMainForm& f) { SwitchOn(f.CkBxTechDefEnhence, f.EdTechDefEnhence, "99"); },
       "请正确填写科技造成的据点攻击伤害倍率【100～500】!"},
      {"place attack factor 501", [](TMainForm& f) { SwitchOn(f.CkBxTechDefEnhence, f.EdTechDefEnhence, "501"); },
       "请正确填写科技造成的据点攻击伤害倍率【100～500】!"},
      {"food cap of passes 5000001", [](TMainForm& f) { SwitchOn(f.CkBxTechFortLimit1, f.EdTechFortRLimit, "5000001"); },
       "请正确填写科技增加港关兵粮上限【0～5000000】!"},
      {"the last of the four arms caps", [](TMainForm& f) { SwitchOn(f.CkBxTechFortLimit2, f.EdTechFortSLimit, "500001"); },
       "请正确填写科技增加港关舰船上限【0～500000】!"},
      {"cities under direct rule 0", [](TMainForm& f) { SwitchOn(f.CkBxTechDirectGC, f.EdTechDirectGC, "0"); },
       "请正确填写科技增加军团无惩罚城市上限【1～50】!"},
      {"population growth that is no number", [](TMainForm& f) { SwitchOn(f.CkBxTechPopulation, f.EdTechPopulation, "2a"); },
       "请正确填写科技提升人口增长比例【0～200】!"},
      {"an empty base slow-down", [](TMainForm& f) { SwitchOn(f.CkBxTechFortSlow, f.EdTechFortSlow, ""); },
       "请正确填写科技使敌军在据点范围陆上地格移动力消耗增加【0～20】!"},
  };
  // The cases, the writer and the windows built by WindowsOnGame are handed to the shared helper
  // from writer_cases.h.
  ExpectBadValuesStopTheWriter(cases, WriteTechParameters, WindowsOnGame(7018));
}

TEST(TechParamCases, AnEmptyGainRateIsNotReadWhileItsBoxIsOff) {
  // With the gain box off, the empty text is not parsed: no message appears and the divisor site
  // keeps 200.
  Window w;
  w.form.EdSPGain.SetText("");
  WriteTechParameters(w.form);
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_EQ(w.game->Peek(0x4b6471, 4), Le(200));
}

TEST(TechParamCases, TheGainRateBecomesTheDivisorAndTheCapReachesItsFourSites) {
  // The rate is stored as 10000 divided by it, truncated: 1 gives 10000, 3 gives 3333 and 500
  // gives 20. The cap 60000 (0xEA60) is two bytes, 60 EA, checked at its first and its last site.
  const EdgeValue cases[] = {
      {"rate 1", [](TMainForm& f) { SwitchOn(f.CkBxSPGain, f.EdSPGain, "1"); }, 0x4b6471, Le(10000)},
      {"rate 3", [](TMainForm& f) { SwitchOn(f.CkBxSPGain, f.EdSPGain, "3"); }, 0x4b6471, Le(3333)},
      {"rate 500", [](TMainForm& f) { SwitchOn(f.CkBxSPGain, f.EdSPGain, "500"); }, 0x4b6471, Le(20)},
      {"cap 60000", [](TMainForm& f) { SwitchOn(f.CkBxSPLimit, f.EdSPLimit, "60000"); }, 0x4b64b8, {0x60, 0xEA}},
      {"cap 60000, last site", [](TMainForm& f) { SwitchOn(f.CkBxSPLimit, f.EdSPLimit, "60000"); }, 0x481a9c, {0x60, 0xEA}},
      {"monthly points", [](TMainForm& f) {
         // The monthly values 0 and 100 sit at both ends of their range and pass. The checked site
         // takes the 100 of EdYXSkill.
         f.CkBxSPAutoGain.SetChecked(true);
         f.EdHDSkill.SetText("0");
         f.EdYXSkill.SetText("100");
       },
       0x590dd1, {100}},
  };
  ExpectEdgeValuesReachTheGame(cases, WriteTechParameters, WindowsOnGame(7019));
}

}  // namespace
}  // namespace kelm::test
