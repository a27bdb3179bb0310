// WriteTechParameters: the golden byte maps with every box off, with and
// without the earlier writers in the same game; the parameters switched on
// with the conversions, the Tag hand-overs and the special rows; the first
// bad value of the values that can be bad.
#include "tech/params/tech_param_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "patch/blocks.h"
#include "rules/support/byte_map.h"
#include "rules/support/writer_cases.h"
#include "tech/params/tech_params_fixture.h"

namespace kelm::test {
namespace {

void Same(ByteMap& m, std::initializer_list<std::uint32_t> sites, std::uint8_t v) {
  for (std::uint32_t a : sites) m[a] = v;
}
void Word(ByteMap& m, std::uint32_t a, std::uint32_t v) { PutInt(m, a, 4, v); }

constexpr std::uint8_t kNormalPoints[93] = {
    10, 0,  10, 0,  1,  1,  30, 30, 0,  30, 30, 0,  30, 30, 0,  30, 30, 0,  20, 20, 0,  20, 20, 0,
    30, 30, 0,  20, 20, 0,  20, 20, 0,  30, 30, 0,  30, 30, 0,  30, 30, 0,  30, 30, 0,  30, 30, 0,
    20, 20, 0,  30, 30, 0,  20, 20, 0,  0,  0,  0,  20, 20, 0,  20, 20, 0,  0,  0,  0,  20, 20, 0,
    30, 30, 0,  20, 20, 0,  20, 20, 0,  5,  5,  5,  5,  5,  5,  10, 10, 10, 10, 10, 10};

void TechniqueRulesOff(ByteMap& m) {
  Put(m, 0x4b646d, {0x6B, 0xC6, 0x64, 0xB9, 0xC8, 0x00, 0x00, 0x00, 0x99, 0xF7, 0xF9, 0x85, 0xC0, 0x75, 0x02, 0xB0, 0x01});
  for (std::uint32_t a : {0x4b64b8u, 0x4b64bfu, 0x481a97u, 0x481a9cu}) PutInt(m, a, 2, 10000);
  Same(m, {0x590cfe, 0x590dd1}, 5);
  Same(m, {0x590d5a}, 10);
  for (std::uint32_t i = 0; i < 93; ++i) m[0x84a9be + 16 * i] = kNormalPoints[i];
  Put(m, 0x4bf156, {0x31, 0xC0, 0x40, 0x6B, 0xC0, 0x32, 0x6B, 0xFF, 0x32, 0x01, 0xF8, 0x8B, 0x7C, 0x24, 0x1C, 0x53});
}

// The blocks every Apply writes before the pages, with the pages' off
// numbers in their operands.
void StartBlocksOff(ByteMap& m) {
  Same(m, {0x5e9eed, 0x5e9f41}, 0x40);
  PutBlock(m, blocks::wall_durability);
  PutBlockWith(m, blocks::research_complete_hook,
               {{"weapon_beast", 28}, {"weapon_catapult", 22}, {"weapon_ship", 22}, {"crossbow_tower", 25},
                {"fortification", 25}, {"fortress", 26}, {"stone_wall", 21}, {"fire_seed", 30},
                {"fire_ball", 30}, {"hellfire_seed", 31}, {"hellfire_ball", 31}, {"wall_strength", 26}});
  Put(m, 0x4bc230, {3, 3, 3, 7, 7, 7, 11, 11, 11, 15, 15, 13, 15, 0xFF, 0xFF, 20, 0xFF, 0xFF, 0xFF, 32});
  PutBlockWith(m, blocks::ship_tech_helpers,
               {{"ship_a", 22}, {"ship_b", 22}, {"ship_c", 22}, {"ship_d", 22}, {"ship_e", 22}, {"ship_f", 22}, {"ship_g", 22}});
  PutBlockWith(m, blocks::weapon_tech_function, {{"beast_tech", 28}, {"catapult_tech", 22}, {"ship_tech", 22}});
  Put(m, 0x5c6571, {0x8B, 0xCE, 0xE8, 0x10, 0x67, 0x32, 0x00});
  Put(m, 0x620de8, {0x8B, 0xCE, 0xE8, 0xC1, 0xBE, 0x2C, 0x00});
  Put(m, 0x62da25, {0x8B, 0xCE, 0xE8, 0x5C, 0xF2, 0x2B, 0x00});
  PutBlockWith(m, blocks::facility_level_function,
               {{"fortification", 25}, {"crossbow_tower", 25}, {"fortress", 26}, {"fire_seed", 30}, {"fire_ball", 30},
                {"hellfire_seed", 31}, {"hellfire_ball", 31}, {"stone_wall", 21}});
}

// What the pages write outside other writers' code with every box off; the
// bases the earlier writers leave: the morale cap and the seven caps of
// passes and ports (0 while those writers did not run).
void PagesOff(ByteMap& m, std::int32_t moraleCap, const std::int32_t caps[7]) {
  // 枪
  Word(m, 0x5adbdc, 1);
  Same(m, {0x584b9f}, 2);
  PutBlockWith(m, blocks::spear_status_block, {{"technology", 0xFF}, {"status", 6}, {"chance", 50}, {"turns", 3}});
  Put(m, 0x5864ba, {0x8B, 0xCC, 0xE8, 0xF7, 0x50, 0x36, 0x00});
  // 戟
  Same(m, {0x5ae032, 0x5b0acb}, 5);
  Same(m, {0x5ae04d, 0x5b0aed, 0x5ae095, 0x5b0b24}, 30);
  Same(m, {0x5ae071, 0x5b0b09}, 6);
  // 弩
  Same(m, {0x584dc8, 0x5a6691}, 9);
  Same(m, {0x5a38ba, 0x5a3b75}, 10);
  // 骑
  PutBlockWith(m, blocks::cavalry_charge_block, {{"technology", 0xFF}});
  PutF32(m, 0x8e821c, 0.05f);
  // 攻
  Same(m, {0x4a135a, 0x4a1368, 0x4ba73f, 0x4c149d, 0x4c709f, 0x4cca45, 0x59bc1c, 0x5c6513, 0x61679d, 0x620d80,
           0x62d9c5, 0x643395, 0x643b67, 0x6455bb, 0x6456cb, 0x645797, 0x64694b},
       28);
  Same(m, {0x4a1370, 0x4a137e, 0x4ba75b, 0x4c14ea, 0x4c70ec, 0x4cca8b, 0x59bc31, 0x5c650a, 0x6167b0, 0x620d73,
           0x62d9bc, 0x64341e, 0x643bee, 0x6455cf, 0x6456df, 0x6457ab, 0x64697e},
       22);
  Same(m, {0x595d65, 0x595f8e, 0x5aa362}, 23);
  // 水: the navigation block re-runs the five bytes its jump covers (zero
  // in this game).
  Same(m, {0x4c1537, 0x4c7139, 0x4ccad1, 0x6434a7, 0x643c77, 0x6455ea, 0x6456fa, 0x6457c4, 0x646994}, 22);
  PutBlockWith(m, blocks::navigation_block, {{"technology", 64}});
  Put(m, blocks::navigation_block.at("covered"), {0, 0, 0, 0, 0});
  Put(m, 0x57fc9d, {0xE9, 0x3E, 0x3A, 0x39, 0x00});
  // 兵
  PutBlockWith(m, blocks::logistics_block, {{"technology", 0xFF}, {"percent", 50}});
  Same(m, {0x48703d, 0x48804a, 0x495441, 0x4964b4, 0x49651e}, 16);
  for (std::uint32_t a : {0x48704au, 0x488057u, 0x49544cu, 0x4964bfu, 0x496529u, 0x4af387u, 0x4ba031u, 0x4ba06bu})
    m[a] = static_cast<std::uint8_t>(std::min(moraleCap + 20, 250));
  Same(m, {0x57fc8f, 0x5a5b5f, 0x5ab716, 0x5ab92e, 0x5abb31, 0x5f6c1e, 0x5f6cb0, 0x5f76d5, 0x5f7700, 0x5f8ccd, 0x5f8fed}, 17);
  Same(m, {0x5a36f2, 0x5a548f, 0x5ae5a4}, 17);
  Same(m, {0x49d57d, 0x4cb629}, 18);
  Word(m, 0x49d58b, 3000);
  Word(m, 0x4cb636, 3000);
  Word(m, 0x5b05bc, 0x8e8224);
  Word(m, 0x5b05c4, 0x8e8228);
  Word(m, 0x5b0d8c, 0x8e8224);
  Word(m, 0x5b0d94, 0x8e8228);
  Same(m, {0x5b05a1, 0x5b0d71}, 19);
  PutF32(m, 0x8e8224, 1.4f);
  PutF32(m, 0x8e8228, 1.2f);
  Same(m, {0x5b1236, 0x5b124f, 0x5b1660}, 31);
  Word(m, 0x5b1608, 300);
  Word(m, 0x5b16ed, 100);
  // 城
  Same(m, {0x47a810}, 26);
  Word(m, 0x47a81e, 3000);
  Same(m, {0x483624, 0x48d801, 0x483684, 0x48d841, 0x48da44, 0x48d881, 0x579030, 0x48d8d1}, 33);
  const std::int32_t a = caps[0] + 30000, money = caps[1] + 30000, food = caps[2] + 300000;
  for (std::uint32_t s : {0x48362fu, 0x48d80cu}) Word(m, s, static_cast<std::uint32_t>(a));
  for (std::uint32_t s : {0x48368fu, 0x48d84cu}) Word(m, s, static_cast<std::uint32_t>(money));
  for (std::uint32_t s : {0x48d88cu, 0x48da4fu}) Word(m, s, static_cast<std::uint32_t>(food));
  Word(m, 0x579074, static_cast<std::uint32_t>(-a));
  Word(m, 0x579096, static_cast<std::uint32_t>(-money));
  Word(m, 0x5790b9, static_cast<std::uint32_t>(-food));
  Word(m, 0x8e8340, static_cast<std::uint32_t>(caps[3] + 30000));
  Word(m, 0x8e8344, static_cast<std::uint32_t>(caps[4] + 30000));
  Word(m, 0x8e8348, static_cast<std::uint32_t>(caps[5]));
  Word(m, 0x8e834c, static_cast<std::uint32_t>(caps[6]));
  Put(m, 0x8ebf18, {0xDB, 0x45, 0x0C, 0xD8, 0x0D, 0xFC, 0x82, 0x8E, 0x00, 0xC3, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC});
  Put(m, 0x5b1140, {0xE8, 0xD3, 0xAD, 0x33, 0x00});
  Same(m, {0x5b112a}, 27);
  PutF32(m, 0x8e82fc, 2.0f);
  PutBlockWith(m, blocks::fort_slow_cost, {{"technology", 0xFFFFFFFF}, {"extra", 2}});
  // 政
  Same(m, {0x58d769}, 34);
  Same(m, {0x58d776}, 50);
  Same(m, {0x58e705}, 35);
  Same(m, {0x58e712}, 67);
  // 建1
  Same(m, {0x599c3e, 0x5a333f, 0x5afe44, 0x5b07f9, 0x5a3353}, 25);
  Same(m, {0x599c55, 0x5a332b, 0x5afe63, 0x5b0818}, 26);
  Same(m, {0x5a3367, 0x6072ef}, 22);
  Same(m, {0x5a339b, 0x5a3388, 0x607322}, 21);
  Same(m, {0x5a33c3, 0x5a33eb}, 30);
  Same(m, {0x5a33af, 0x5a33d7}, 31);
}

// What the pages write with every box off when the earlier writers' code is
// in the game: into that code, and the game's sites of the parameters that
// fill it (a parameter whose host code is missing writes none of its sites).
void HostSitesOff(ByteMap& m) {
  Same(m, {0x5f5e0a}, 3);
  Same(m, {0x5f5e11}, 7);
  Same(m, {0x5f5e18}, 11);
  Same(m, {0x5f5e1f}, 15);
  Same(m, {0x5a3d32, 0x5a7acf}, 29);
  Put(m, 0x496b8c, {3, 7, 11, 15, 0xFF, 0xFF, 3, 7, 11, 15, 0xFF, 0xFF, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
  const std::pair<std::uint32_t, std::uint8_t> movement[] = {{0x496a99, 3},  {0x496aa3, 6}, {0x496aaa, 7},  {0x496ab4, 6},
                                                             {0x496abb, 11}, {0x496ac5, 6}, {0x496adb, 13}, {0x496ae5, 4},
                                                             {0x496acc, 15}, {0x496ad6, 2}, {0x496aec, 20}, {0x496af6, 4},
                                                             {0x496afd, 0xFF}, {0x496b07, 4}};
  for (const auto& [site, v] : movement) m[site] = v;
  Put(m, 0x8ec368, {0, 4, 8, 12, 0xFF, 0xFF, 3, 7, 11, 15, 0xFF, 0xFF});
  for (std::uint32_t k = 0; k < 6; ++k) {
    PutF32(m, 0x8ec374 + 4 * k, 0.1f);
    PutF32(m, 0x8ec38c + 4 * k, 0.05f);
  }
  Same(m, {0x8eae21, 0x8eac39, 0x913698}, 0xFF);
  Same(m, {0x8eae41}, 75);  // the troop-effect writer's 25 and 50
  PutBlock(m, blocks::cavalry_charge_call);
  Same(m, {0x5a38e1}, 14);
  Same(m, {0x496a69, 0x911fcb}, 32);
  Same(m, {0x496a73, 0x911fd5}, 3);
  Put(m, 0x912135, {0xE9, 0x66, 0x15, 0x00, 0x00});
  Same(m, {0x911bcd}, 16);
  Same(m, {0x911bd7}, 20);
  Same(m, {0x91196c}, 0xFF);
  Same(m, {0x911972}, 10);  // half the tactics writer's 20
  Same(m, {0x5a3d44}, 2);
  Same(m, {0x8ec326, 0x8ec2f6}, 24);
  Word(m, 0x8ec32c, 150);
  Word(m, 0x8ec2fc, 100);
  Same(m, {0x8ebf32}, 10);
  Put(m, 0x56dd4c, {0xE9, 0xBF, 0xEF, 0x39, 0x00, 0xCC});
  Same(m, {0x8eb138, 0x8e8c45}, 0xFF);
  Same(m, {0x8eb142}, 120);
  Same(m, {0x8e8c4f}, 2);
  Put(m, 0x8ebbd0, {32, 33});
  Put(m, 0x8ebbd8, {32, 33});
  Put(m, 0x8ebbe0, {32, 33});
  Put(m, 0x8ebbe8, {32, 33});
  Put(m, 0x8ebbf0, {32, 33});
  Put(m, 0x8ebc38, {34, 34, 34, 34, 34, 34, 0xFF, 0xFF});
  Same(m, {0x8ebc41}, 0xFF);
}

ByteMap AllOffWithoutEarlierWriters() {
  ByteMap m;
  const std::int32_t noCaps[7] = {};
  TechniqueRulesOff(m);
  StartBlocksOff(m);
  PagesOff(m, 0, noCaps);
  return m;
}

std::vector<std::string> Notes(const TMainForm& form) {
  return form.WriterOutcomes.empty() ? std::vector<std::string>{} : form.WriterOutcomes.back().notes;
}

struct TechParamWriter : TechParamsFixture {};

TEST_F(TechParamWriter, AllOffWithoutTheEarlierWritersWritesNothingIntoTheirCodeAndSaysSo) {
  WriteTechParameters(form);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(Diff(AllOffWithoutEarlierWriters(), Written()), "");

  const std::string head = "跳过科技参数";
  std::set<std::string> skipped;
  for (const std::string& note : Notes(form))
    if (note.rfind(head, 0) == 0) skipped.insert(note.substr(head.size(), note.find("：") - head.size()));
  std::set<std::string> expected = {"TechQAPierce", "TechQIHitRun", "TechQINoDivide", "TechQIArcher",
                                    "TechTransmitMov", "TechCommand", "TechRangeAccurate",
                                    "TechFireRange", "TechWallRepair", "TechFortRange", "TechPopulation",
                                    "TechAdminPoint", "TechDirectGC"};
  for (const char* kind : {"QA", "JI", "NU", "QI", "WP", "SP"})
    for (const char* row : {"Atk", "Def", "Damage1", "Damage2"}) expected.insert(std::string("Tech") + kind + row);
  for (const char* mov : {"TechQAMov", "TechJIMov", "TechNUMov", "TechQIMov1", "TechQIMov2", "TechWPMov", "TechSPMov"})
    expected.insert(mov);
  for (const char* b : {"TechMarketLv2", "TechMarketLv3", "TechFarmLv2", "TechFarmLv3", "TechCampLv2", "TechCampLv3",
                        "TechSmithyLv2", "TechSmithyLv3", "TechStableLv2", "TechStableLv3", "TechSixBuilding1",
                        "TechSixBuilding2", "TechSixBuilding3", "TechSixBuilding4", "TechSixBuilding5",
                        "TechSixBuilding6", "TechBigMarket", "TechFishMarket", "TechMilitaryFarm"})
    expected.insert(b);
  EXPECT_EQ(skipped, expected);
  const std::vector<std::string> notes = Notes(form);
  EXPECT_NE(std::find(notes.begin(), notes.end(),
                      "跳过科技参数TechQAPierce：代码块pierce_damage_block（WriteTroopSpecialEffects）未写入游戏"),
            notes.end());
  EXPECT_NE(std::find(notes.begin(), notes.end(),
                      "跳过科技参数TechPopulation：代码块technology_growth_factor（WritePopulationRules）未写入游戏"),
            notes.end());
  for (const char* hook : {"0x00912135", "0x0056DD4C", "0x005B0133"})
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.rfind(std::string("跳过写入") + hook, 0) == 0; }))
        << hook;
}

TEST_F(TechParamWriter, AllOffAfterTheEarlierWritersFillsTheirCodeWithTheirBases) {
  RunEarlierWriters();
  WriteTechParameters(form);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  ByteMap m;
  const std::int32_t caps[7] = {30000, 10000, 100000, 30000, 30000, 100, 100};
  TechniqueRulesOff(m);
  StartBlocksOff(m);
  PagesOff(m, 100, caps);
  HostSitesOff(m);
  // The population growth block: no granting technology, growth 20 (120 %).
  Put(m, 0x910b9d, {0xff});
  PutInt(m, 0x910baa, 4, 120);
  EXPECT_EQ(Diff(m, Written()), "");
  EXPECT_EQ(Notes(form), std::vector<std::string>{});
}

TEST_F(TechParamWriter, TheFacilityPagesAllOffLeaveTheByteThePoliticsWriterOwns) {
  RunEarlierWriters();
  const std::uint8_t before = game->Peek(0x8ebc40, 1)[0];
  WriteTechParameters(form);
  EXPECT_FALSE(WrittenAt(0x8ebc40));
  EXPECT_EQ(game->Peek(0x8ebc40, 1)[0], before);
  for (std::uint32_t record = 0; record < 5; ++record)
    EXPECT_EQ(game->Peek(0x8ebbd0 + 8 * record, 2), (platform::Bytes{32, 33}));
  EXPECT_EQ(game->Peek(0x8ebc38, 8), (platform::Bytes{34, 34, 34, 34, 34, 34, 0xFF, 0xFF}));
  EXPECT_EQ(game->Peek(0x8ebc41, 1), (platform::Bytes{0xFF}));
}

}  // namespace
}  // namespace kelm::test
