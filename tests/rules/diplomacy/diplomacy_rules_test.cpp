// WriteDiplomacyRules: golden byte maps with every option off and every
// option on, the first bad value of each option, the income's derived
// bytes, the order of the cost slots, and what the writer of the offices
// may write into its code.
#include "rules/diplomacy/diplomacy_rules.h"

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


const std::uint32_t kRuseHooks[][2] = {
    {0x5c01a0, 0x8ec0a8}, {0x5c01b8, 0x8ec0c8}, {0x5c046f, 0x8ec0d8}, {0x5f30ac, 0x8ec0f0},
    {0x5b7d16, 0x8ec110}, {0x5b7d2e, 0x8ec130}, {0x5b8016, 0x8ec140}, {0x5f36a8, 0x8ec158},
    {0x5d0a9e, 0x8ec178}, {0x5d0ab6, 0x8ec198}, {0x5d0d05, 0x8ec1a8}, {0x5f3b01, 0x8ec1c0}};

// E9 and the displacement from `site` to `target`.
std::vector<std::uint8_t> JumpAt(std::uint32_t site, std::uint32_t target) {
  const std::uint32_t rel = target - (site + 5);
  return {0xE9, static_cast<std::uint8_t>(rel), static_cast<std::uint8_t>(rel >> 8),
          static_cast<std::uint8_t>(rel >> 16), static_cast<std::uint8_t>(rel >> 24)};
}

// Every byte the writer leaves in the game with all options off, from the
// tables of the rules (the code blocks' own bytes from the block registry).
ByteMap AllOffMap() {
  ByteMap m;
  for (const patch::Block* b : {&blocks::alliance_income, &blocks::alliance_capital_income,
                                &blocks::alliance_neighbour_income, &blocks::alliance_bonuses})
    PutBlock(m, *b);
  // The income blocks' values as written: TC 20, TN 10, MC 20, MN 10, the
  // spreads 10 and 5, S 50, C 50.
  PutInt(m, 0x8ed320, 4, 20);
  PutInt(m, 0x8ed438, 4, 10);
  Put(m, 0x8ed364, {20});
  Put(m, 0x8ed40d, {10});
  Put(m, 0x8ed356, {10});
  Put(m, 0x8ed3ff, {5});
  Put(m, 0x8ed4f5, {50});
  Put(m, 0x8ed53d, {50});
  Put(m, 0x590cb7, {0xB9, 0xCC, 0xB3, 0x80, 0x07});

  Put(m, 0x8ec1e0, {0x6A, 0x32, 0xE8, 0x41, 0xC6, 0xFF, 0xFF, 0xC3, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC,
                    0xCC, 0xCC, 0xCC});
  Put(m, 0x5c2fd1, {0x85, 0xC0, 0x74, 0xCD, 0xB8, 0xE8, 0x03, 0x00, 0x00, 0xE8, 0x01, 0x92, 0x32, 0x00});
  Put(m, 0x5c325c, {0xE8, 0x7F, 0x8F, 0x32, 0x00});
  for (std::uint32_t a : {0x5758d7u, 0x5c2fa3u, 0x5c2fd6u}) PutInt(m, a, 4, 1000);

  PutBlock(m, blocks::friendship_call);
  PutBlock(m, blocks::friendship_keep);
  Put(m, 0x8ed0b0, {63});  // no office asked: the neighbour test never holds
  Put(m, 0x8ed0e9, {63});
  Put(m, 0x8ed14e, {0x00});
  PutBlock(m, blocks::alliance_break);
  Put(m, 0x58cccd, {0xE8, 0x7E, 0x83, 0xF2, 0xFF});

  Put(m, 0x5b7a6b, {0x8B, 0xD3, 0x8B, 0xD8, 0x8B, 0xC2, 0x68, 0x14, 0x00, 0x00, 0x00, 0xE8, 0xAD,
                    0x0D, 0x33, 0x00, 0x8B, 0xCB});
  Put(m, 0x5bf719, {0x8B, 0xD5, 0x8B, 0xE8, 0x8B, 0xC2, 0x68, 0x0A, 0x00, 0x00, 0x00, 0xE8, 0xFF,
                    0x90, 0x32, 0x00, 0x8B, 0xCD, 0x90});
  PutInt(m, 0x5d048f, 4, 10);
  PutInt(m, 0x5b7a72, 4, 8);
  PutInt(m, 0x5bf720, 4, 10);

  for (const patch::Block* b : {&blocks::ruse_cost, &blocks::ruse_cost_faction,
                                &blocks::ruse_cost_rebell, &blocks::ruse_cost_rumor})
    PutBlock(m, *b);
  for (const auto& [site, target] : kRuseHooks) Put(m, site, JumpAt(site, target));
  for (std::uint32_t a : {0x8e8304u, 0x8e8306u, 0x8e8308u}) PutInt(m, a, 2, 200);
  return m;
}

std::vector<TCheckBox*> AllSwitches(TMainForm& f) {
  return {&f.CkBxAllianceProfit, &f.CkBxKeepFriendship, &f.CkBxAllianceBreak,
          &f.CkBxAmicableCost,   &f.CkBxRuseEffect,     &f.CkBxRuseCost};
}

struct DiplomacyRules : RulesFixture {
  DiplomacyRules() : RulesFixture(46) {}
};

TEST_F(DiplomacyRules, AllOffWritesEveryBlockAndTheGamesValuesAndReadsNoEdit) {
  ForEachControl(form.TSDiplomacy, [](TControl& c) {
    if (c.Kind() == ControlKind::Edit) static_cast<TEdit&>(c).SetText("x");
  });
  WriteDiplomacyRules(form);
  EXPECT_EQ(Diff(AllOffMap(), Written()), "");
  EXPECT_TRUE(ui.messages.empty());
  for (const auto& w : game->Writes()) EXPECT_EQ(w.step, "WriteDiplomacyRules");
}

void SwitchEverythingOn(TMainForm& f) {
  for (TCheckBox* box : AllSwitches(f)) box->SetChecked(true);
  f.EdAllianceProfitTC.SetText("33");
  f.EdAllianceProfitTN.SetText("44");
  f.EdAllianceProfitMC.SetText("55");
  f.EdAllianceProfitMN.SetText("66");
  f.EdAllianceProfitMF.SetText("70");
  f.EdAPScholar.SetText("77");
  f.EdAPCommerce.SetText("88");
  f.EdAmicableCost.SetText("2345");
  f.EdRumor.SetText("101");
  f.EdRebell.SetText("202");
  f.EdFaction.SetText("303");
  f.EdRumorCost.SetText("1111");
  f.EdRebellCost.SetText("2222");
  f.EdFactionCost.SetText("3333");
}

TEST_F(DiplomacyRules, AllOnWritesEveryValueAtItsSites) {
  SwitchEverythingOn(form);
  WriteDiplomacyRules(form);
  ByteMap m = AllOffMap();
  PutInt(m, 0x8ed320, 4, 33);
  PutInt(m, 0x8ed438, 4, 44);
  Put(m, 0x8ed364, {55});
  Put(m, 0x8ed40d, {66});
  Put(m, 0x8ed356, {38});  // 55 x 70 / 100
  Put(m, 0x8ed3ff, {46});  // 66 x 70 / 100
  Put(m, 0x8ed4f5, {77});
  Put(m, 0x8ed53d, {88});
  Put(m, 0x590cb7, {0xE9, 0xBC, 0xC4, 0x35, 0x00});
  for (std::uint32_t a : {0x5758d7u, 0x5c2fa3u, 0x5c2fd6u}) PutInt(m, a, 4, 2345);
  Put(m, 0x8ed14e, {0x18});
  Put(m, 0x58cccd, {0xE9, 0x56, 0x0A, 0x36, 0x00});
  PutInt(m, 0x5d048f, 4, 101);
  PutInt(m, 0x5b7a72, 4, 202);
  PutInt(m, 0x5bf720, 4, 303);
  // The slots in the reverse order of the edits.
  PutInt(m, 0x8e8308, 2, 1111);
  PutInt(m, 0x8e8306, 2, 2222);
  PutInt(m, 0x8e8304, 2, 3333);
  EXPECT_EQ(Diff(m, Written()), "");
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

TEST_F(DiplomacyRules, TheSpreadsAreIntegerProductsOfTheTradeCoefficientsAndTheFluctuation) {
  struct Case {
    const char *mc, *mn, *mf;
    std::uint8_t capital, neighbour;
  };
  const Case cases[] = {{"20", "10", "50", 10, 5}, {"55", "33", "0", 0, 0},
                        {"100", "100", "100", 100, 100}, {"99", "1", "99", 98, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mc) + " " + c.mn + " " + c.mf);
    game->ClearWrites();
    form.CkBxAllianceProfit.SetChecked(true);
    form.EdAllianceProfitMC.SetText(c.mc);
    form.EdAllianceProfitMN.SetText(c.mn);
    form.EdAllianceProfitMF.SetText(c.mf);
    WriteDiplomacyRules(form);
    EXPECT_TRUE(ui.messages.empty());
    ByteMap m = Written();
    EXPECT_EQ(m[0x8ed356], c.capital);
    EXPECT_EQ(m[0x8ed3ff], c.neighbour);
  }
}

TEST_F(DiplomacyRules, ACostOf10000FitsItsSlot) {
  form.CkBxRuseCost.SetChecked(true);
  form.EdRumorCost.SetText("10000");
  form.EdRebellCost.SetText("0");
  WriteDiplomacyRules(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(game->Peek(0x8e8304, 6), (platform::Bytes{0xC8, 0x00, 0x00, 0x00, 0x10, 0x27}));
}

TEST_F(DiplomacyRules, TheFirstBadValueShowsItsMessageAndWritesNothingOfTheWriter) {
  auto profit = [](TEdit TMainForm::*edit, const char* text) {
    return [edit, text](TMainForm& f) {
      f.CkBxAllianceProfit.SetChecked(true);
      (f.*edit).SetText(text);
    };
  };
  const BadValue cases[] = {
      {"TC 101", profit(&TMainForm::EdAllianceProfitTC, "101"), "请正确填写同盟收益 - 都城科研系数【0～100】!"},
      {"TN -1", profit(&TMainForm::EdAllianceProfitTN, "-1"), "请正确填写同盟收益 - 邻城科研系数【0～100】!"},
      {"MC empty", profit(&TMainForm::EdAllianceProfitMC, ""), "请正确填写同盟收益 - 都城贸易系数【0～100】!"},
      {"MN 101", profit(&TMainForm::EdAllianceProfitMN, "101"), "请正确填写同盟收益 - 邻城贸易系数【0～100】!"},
      {"MF 101", profit(&TMainForm::EdAllianceProfitMF, "101"), "请正确填写同盟收益 - 贸易浮动比例【0～100】!"},
      {"scholar 101", profit(&TMainForm::EdAPScholar, "101"), "请正确填写学术城市额外同盟收益比例【0～100】!"},
      {"commerce x", profit(&TMainForm::EdAPCommerce, "x"), "请正确填写商贸城市额外同盟收益比例【0～100】!"},
      {"amicable 10001", [](TMainForm& f) { f.CkBxAmicableCost.SetChecked(true); f.EdAmicableCost.SetText("10001"); },
       "请正确填写亲善费用【0～10000】!"},
      {"rumor 501", [](TMainForm& f) { f.CkBxRuseEffect.SetChecked(true); f.EdRumor.SetText("501"); },
       "请正确填写流言效果参数【0～500】!"},
      {"rebell 501", [](TMainForm& f) { f.CkBxRuseEffect.SetChecked(true); f.EdRebell.SetText("501"); },
       "请正确填写驱虎吞狼效果参数【0～500】!"},
      {"faction 501", [](TMainForm& f) { f.CkBxRuseEffect.SetChecked(true); f.EdFaction.SetText("501"); },
       "请正确填写二虎竞食效果参数【0～500】!"},
      {"rumor cost 10001", [](TMainForm& f) { f.CkBxRuseCost.SetChecked(true); f.EdRumorCost.SetText("10001"); },
       "请正确填写流言所需费用【0～10000】!"},
      {"rebell cost 10001", [](TMainForm& f) { f.CkBxRuseCost.SetChecked(true); f.EdRebellCost.SetText("10001"); },
       "请正确填写驱虎吞狼所需费用【0～10000】!"},
      {"faction cost 10001", [](TMainForm& f) { f.CkBxRuseCost.SetChecked(true); f.EdFactionCost.SetText("10001"); },
       "请正确填写二虎竞食所需费用【0～10000】!"},
  };
  ExpectBadValuesStopTheWriter(cases, WriteDiplomacyRules, WindowsOnGame(47));
}

// The writer of the six offices, later in Apply, writes its office bytes
// into the amicable routine and the friendship block.
bool OfficesGoIn(TMainForm& form) {
  bool in = false;
  patch::RunWriter(form, "WritePoliticRules", [&](patch::WriterContext& w) {
    in = w.HostBlockValue(blocks::amicable_cost, "percent", 50) &&
         w.HostInt(0x8ed0b0, 1, 43) && w.HostInt(0x8ed0e9, 1, 43);
  });
  return in;
}

TEST_F(DiplomacyRules, TheOfficesGoIntoItsBlocksOnlyOnceTheyAreInTheGame) {
  EXPECT_FALSE(OfficesGoIn(form));
  form.CkBxRuseCost.SetChecked(true);
  form.EdFactionCost.SetText("-5");
  WriteDiplomacyRules(form);
  EXPECT_FALSE(OfficesGoIn(form)) << "a stopped run installs nothing";
  EXPECT_TRUE(game->Writes().empty());

  form.CkBxRuseCost.SetChecked(false);
  WriteDiplomacyRules(form);
  ASSERT_TRUE(OfficesGoIn(form));
  EXPECT_EQ(game->Peek(0x8ec1e0, 2), (platform::Bytes{0x6A, 50}));
  EXPECT_EQ(game->Peek(0x8ed0af, 2), (platform::Bytes{0x6A, 43}));
  EXPECT_EQ(game->Peek(0x8ed0e8, 2), (platform::Bytes{0x6A, 43}));
}

using DiplomacyRulesInStandIn = StandInTest<>;

// Apply's step 14 through the native backend into the stand-in game.
TEST_F(DiplomacyRulesInStandIn, ApplyWritesStepFourteenIntoTheGame) {
  const auto steps = ApplySteps();
  ASSERT_STREQ(steps[13].name, "WriteDiplomacyRules");

  form.CkBxRuseCost.SetChecked(true);
  form.EdRumorCost.SetText("345");
  form.CkBxAllianceBreak.SetChecked(true);
  RunApply(form, steps.subspan(13, 1));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(game.WordAt(0x8e8308) & 0xFFFF, 345u);
  EXPECT_EQ(game.WordAt(0x8e8304), 0x00C800C8u);
  EXPECT_EQ(game.WordAt(0x58cccd), 0x360A56E9u);
  EXPECT_EQ(game.WordAt(0x8ec1e0), 0x41E8326Au);  // push 50; call
  EXPECT_EQ(game.WordAt(0x5c01a0), 0x32BF03E9u);
}

}  // namespace
}  // namespace kelm::test
