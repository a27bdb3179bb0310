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

Bytes Le(std::uint32_t v) { return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)}; }

// One case: what the window asks of the earlier writers and of this one,
// and bytes the game then holds.
struct OnCase {
  const char* what;
  std::function<void(TMainForm&)> set;
  std::vector<std::pair<std::uint32_t, Bytes>> expected;
};

using Window = TechWindow;

void ExpectOnCases(std::span<const OnCase> cases) {
  for (const OnCase& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    c.set(w.form);
    w.RunEarlierWriters();
    WriteTechParameters(w.form);
    EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages.front();
    for (const auto& [address, bytes] : c.expected) EXPECT_EQ(w.game->Peek(address, bytes.size()), bytes) << std::hex << address;
  }
}

void On(TCheckBox& box, TSpinEdit& spin, int number) {
  box.SetChecked(true);
  spin.SetValue(number);
}

TEST(TechParamCases, TheNumbersAndValuesOfSwitchedOnRowsReachTheirSites) {
  const OnCase cases[] = {
      {"a spin edit at -1 gives FF at a byte site and FF FF FF FF at a four-byte one",
       [](TMainForm& f) {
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
         On(f.CkBxTechLogistics, f.EdSpinTechLogistics, 5);
         f.EdTechLogistics.SetText("0");
       },
       {{0x9136a5, {5}}, {0x9136b2, {100}}}},
      {"the logistics percent 100 gives 0",
       [](TMainForm& f) {
         On(f.CkBxTechLogistics, f.EdSpinTechLogistics, 5);
         f.EdTechLogistics.SetText("100");
       },
       {{0x9136b2, {0}}}},
      {"the siege factors: 0 gives 1.0",
       [](TMainForm& f) {
         On(f.CkBxTechLadder, f.EdSpinTechLadder, 6);
         f.EdTechLadderOther.SetText("0");
         f.EdTechLadderWPSP.SetText("0");
       },
       {{0x5b05a1, {6}}, {0x5b0d71, {6}}, {0x8e8224, {0x00, 0x00, 0x80, 0x3F}}, {0x8e8228, {0x00, 0x00, 0x80, 0x3F}}}},
      {"the place attack factor: 100 gives 1.0",
       [](TMainForm& f) {
         On(f.CkBxTechDefEnhence, f.EdSpinTechDefEnhence, 8);
         f.EdTechDefEnhence.SetText("100");
       },
       {{0x5b112a, {8}}, {0x8e82fc, {0x00, 0x00, 0x80, 0x3F}}}},
      {"the charge per tile in percent",
       [](TMainForm& f) {
         On(f.CkBxTechQICharge, f.EdSpinTechQICharge, 9);
         f.EdTechQICharge.SetText("20");
       },
       {{0x8ea50d, {9}}, {0x8e821c, {0xCD, 0xCC, 0x4C, 0x3E}}}},
      {"the spear status without a selection gives status 0",
       [](TMainForm& f) {
         On(f.CkBxTechQAStatus, f.EdSpinTechQAStatus, 10);
         f.CbBxTechQAStatusType.SetItemIndex(-1);
         f.EdTechQAStatusRate.SetText("100");
         f.EdTechQAStatusTurn.SetText("5");
       },
       {{0x8eb5dd, {10}}, {0x8eb5f8, {0}}, {0x8eb5e6, {100}}, {0x8eb5f6, {5}}}},
      {"the spear status takes the status number of its row",
       [](TMainForm& f) {
         On(f.CkBxTechQAStatus, f.EdSpinTechQAStatus, 10);
         f.CbBxTechQAStatusType.SetItemIndex(1);
       },
       {{0x8eb5f8, {2}}}},
      {"the action points and the cities under direct rule",
       [](TMainForm& f) {
         On(f.CkBxTechAdminPoint, f.EdSpinTechAdminPoint, 11);
         f.EdTechAdminPoint.SetText("10");
         On(f.CkBxTechDirectGC, f.EdSpinTechDirectGC, 12);
         f.EdTechDirectGC.SetText("50");
       },
       {{0x8eb138, {11}}, {0x8eb142, {10}}, {0x8e8c45, {12}}, {0x8e8c4f, {50}}}},
      {"the fire trap damage and the wall repair as dwords",
       [](TMainForm& f) {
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
         On(f.CkBxTechMarketLv3, f.EdSpinTechMarketLv3, 60);
         On(f.CkBxTechMilitaryFarm, f.EdSpinTechMilitaryFarm, 61);
         On(f.CkBxTechHuoQ2, f.EdSpinTechHuoQ2, 62);
       },
       {{0x8ebbd1, {60}}, {0x8ebc41, {61}}, {0x5a33d7, {62}}, {0x606b2e, {62}}, {0x4bc188, {62}}}},
  };
  ExpectOnCases(cases);
}

TEST(TechParamCases, TheBasesOfTheEarlierWritersAddToTheValues) {
  const OnCase cases[] = {
      {"the pierce rate: the troop-effect writer's 100 and 100 give 200, a byte the block reads unsigned",
       [](TMainForm& f) {
         f.CkBxQATactisDamage.SetChecked(true);
         f.EdQATactisDamageRate.SetText("100");
         On(f.CkBxTechQAPierce, f.EdSpinTechQAPierce, 20);
         f.EdTechQAPierce.SetText("100");
       },
       {{0x8eae21, {20}}, {0x8eae41, {200}}}},
      {"the morale cap 240 and 20 give 250, not 260, at every value site",
       [](TMainForm& f) {
         f.CkBxMoraleLimit.SetChecked(true);
         f.EdMoraleLimit.SetText("240");
         On(f.CkBxTechMorale, f.EdSpinTechMorale, 21);
         f.EdTechMorale.SetText("20");
       },
       {{0x48703d, {21}}, {0x48704a, {250}}, {0x488057, {250}}, {0x49544c, {250}}, {0x4964bf, {250}},
        {0x496529, {250}}, {0x4af387, {250}}, {0x4ba031, {250}}, {0x4ba06b, {250}}}},
      {"the morale cap 240 with the box off adds the off 20 and holds the sum to 250 as well",
       [](TMainForm& f) {
         f.CkBxMoraleLimit.SetChecked(true);
         f.EdMoraleLimit.SetText("240");
       },
       {{0x48703d, {16}}, {0x48704a, {250}}, {0x4ba06b, {250}}}},
      {"the ranged decay 25 of the tactics writer halves to 12, whatever the box says",
       [](TMainForm& f) {
         f.CkBxNewDamageRule.SetChecked(true);
         f.EdRangeDamageReduce.SetText("25");
       },
       {{0x91196c, {0xFF}}, {0x911972, {12}}}},
      {"the troop cap of passes and ports: 30000 and 30000, and the negated sum",
       [](TMainForm& f) {
         On(f.CkBxTechFortLimit1, f.EdSpinTechFortLimit1, 22);
         f.EdTechFortALimit.SetText("30000");
       },
       {{0x48362f, Le(60000)}, {0x48d80c, Le(60000)}, {0x579074, {0xA0, 0x15, 0xFF, 0xFF}}, {0x483624, {22}}}},
      {"the arms caps of passes and ports",
       [](TMainForm& f) {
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

TEST(TechParamCases, TheArmsCapsGoInOneWrite) {
  Window w;
  w.RunEarlierWriters();
  WriteTechParameters(w.form);
  int writes = 0;
  for (const platform::WriteRecord& r : w.game->WritesOfStep("WriteTechParameters"))
    if (r.address <= 0x8e8340 && r.address + r.bytes.size() > 0x8e8340) {
      ++writes;
      EXPECT_EQ(r.address, 0x8e8340u);
      EXPECT_EQ(r.bytes.size(), 16u);
    }
  EXPECT_EQ(writes, 1);
}

TEST(TechParamCases, TheMountedArcherRangeIsLeftToTheCombinedCavalry) {
  for (bool box : {false, true}) {
    SCOPED_TRACE(box);
    Window w;
    w.form.CkBxComplexCavalry.SetChecked(true);
    w.form.CkBxArcherCCRange.SetChecked(true);
    w.form.CkBxTechQIArcher.SetChecked(box);
    w.RunEarlierWriters();
    ASSERT_EQ(w.form.EdSpinTechQIArcher.Tag, 1);
    WriteTechParameters(w.form);
    EXPECT_FALSE(w.WrittenAt(0x5a38e1));
    for (const std::string& note : w.form.WriterOutcomes.back().notes)
      EXPECT_EQ(note.find("TechQIArcher"), std::string::npos) << note;
  }
}

// A bad value shows its message, and nothing of the writer reaches the game.
TEST(TechParamCases, TheFirstBadValueShowsItsMessageAndWritesNothing) {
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
  ExpectBadValuesStopTheWriter(cases, WriteTechParameters, WindowsOnGame(7018));
}

TEST(TechParamCases, AnEmptyGainRateIsNotReadWhileItsBoxIsOff) {
  Window w;
  w.form.EdSPGain.SetText("");
  WriteTechParameters(w.form);
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_EQ(w.game->Peek(0x4b6471, 4), Le(200));
}

TEST(TechParamCases, TheGainRateBecomesTheDivisorAndTheCapReachesItsFourSites) {
  const EdgeValue cases[] = {
      {"rate 1", [](TMainForm& f) { SwitchOn(f.CkBxSPGain, f.EdSPGain, "1"); }, 0x4b6471, Le(10000)},
      {"rate 3", [](TMainForm& f) { SwitchOn(f.CkBxSPGain, f.EdSPGain, "3"); }, 0x4b6471, Le(3333)},
      {"rate 500", [](TMainForm& f) { SwitchOn(f.CkBxSPGain, f.EdSPGain, "500"); }, 0x4b6471, Le(20)},
      {"cap 60000", [](TMainForm& f) { SwitchOn(f.CkBxSPLimit, f.EdSPLimit, "60000"); }, 0x4b64b8, {0x60, 0xEA}},
      {"cap 60000, last site", [](TMainForm& f) { SwitchOn(f.CkBxSPLimit, f.EdSPLimit, "60000"); }, 0x481a9c, {0x60, 0xEA}},
      {"monthly points", [](TMainForm& f) {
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
