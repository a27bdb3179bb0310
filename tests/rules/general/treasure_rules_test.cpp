// WriteTreasureRules: the golden writes with every option off, on, and one
// at a time; the treasure-ability call taken back from the kept original;
// its place after the combined-skill base code; Apply's steps 3 to 5 in the
// stand-in game.
#include "rules/general/treasure_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "patch/blocks.h"
#include "rules/base/combo_skill_base.h"
#include "rules/general/general_fixture.h"
#include "rules/support/stand_in_test.h"

namespace kelm::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kAbilityCall = {0xE8, 0x4B, 0xFF, 0x45, 0x00, 0x01, 0xC3};
const Bytes kEmptySlot = {0xE9, 0x00, 0x00, 0x00, 0x00};

// Every byte the writer leaves with all four options off, from the rules'
// tables (the code blocks' bytes from the block registry).
ByteMap TreasureAllOffMap() {
  ByteMap m;
  Put(m, 0x63c24c, {0x05});
  Put(m, 0x63c275, {0xE9, 0xBE, 0xE0, 0x2A, 0x00});
  Put(m, 0x4bfe41, {0x83, 0xEA, 0x0A, 0x8B, 0xCE, 0xE8, 0x15, 0xA5, 0x42, 0x00});
  for (const patch::Block* b :
       {&blocks::treasure_ability_value, &blocks::treasure_give, &blocks::treasure_recompute,
        &blocks::treasure_ability_bonus, &blocks::treasure_has_skill, &blocks::treasure_mark_effects,
        &blocks::treasure_aptitude})
    PutBlock(m, *b);
  Put(m, 0x90a111, {0xBD, 0x01, 0x00, 0x00, 0x00, 0xE9, 0x15, 0x02, 0xFE, 0xFF});
  Put(m, 0x90a252, {0xBD, 0x04, 0x00, 0x00, 0x00, 0xE9, 0xD4, 0x00, 0xFE, 0xFF});
  Put(m, 0x488d4d, {0x8B, 0x84, 0x81, 0xB0, 0x00, 0x00, 0x00});
  Put(m, 0x49dcf1, {0xE8, 0x7A, 0xC6, 0x44, 0x00});
  Put(m, 0x4a6df8, {0xE8, 0x73, 0x35, 0x44, 0x00});
  Put(m, 0x4a6e79, {0xE8, 0xF2, 0x34, 0x44, 0x00});
  Put(m, 0x4a6eea, {0xE8, 0x81, 0x34, 0x44, 0x00});
  Put(m, 0x69a1fa, {0xE8, 0x71, 0x01, 0x25, 0x00});
  Put(m, 0x69d777, {0xE8, 0xF4, 0xCB, 0x24, 0x00});
  Put(m, 0x4a91a9, {0x0F, 0x84, 0xD6, 0x00, 0x00, 0x00});
  return m;
}

// What each option changes in that map when it alone is on.
struct OptionCase {
  const char* name;
  TCheckBox GeneralTab::*check;
  std::function<void(ByteMap&)> on;
};
const std::vector<OptionCase>& OptionCases() {
  static const std::vector<OptionCase> cases = {
      {"TreasureAbility", &GeneralTab::CkBxTreasureAbility,
       [](ByteMap& m) {
         Put(m, 0x48a290, kAbilityCall);
         Put(m, 0x8ea344, {0x00});
         PutRunRecord(m, {patch::KeptSites::TreasureAbilityCall});
       }},
      {"TreasureSkill", &GeneralTab::CkBxTreasureSkill,
       [](ByteMap& m) {
         Put(m, 0x4890fb, {0xE9, 0x58, 0x11, 0x46, 0x00});
         Put(m, 0x90a111, {0xBD, 0x01, 0x00, 0x00, 0x00, 0xE9, 0xA5, 0x01, 0xFE, 0xFF});
         Put(m, 0x90a252, {0xBD, 0x04, 0x00, 0x00, 0x00, 0xE9, 0x64, 0x00, 0xFE, 0xFF});
       }},
      {"TreasureAdaption", &GeneralTab::CkBxTreasureAdaption,
       [](ByteMap& m) { Put(m, 0x488d4d, {0x50, 0x51, 0xE8, 0x2C, 0x16, 0x46, 0x00}); }},
      {"TreasureNoConfiscate", &GeneralTab::CkBxTreasureNoConfiscate,
       [](ByteMap& m) { Put(m, 0x4a91a9, {0xE9, 0xD7, 0x00, 0x00, 0x00, 0x90}); }},
  };
  return cases;
}

using TreasureRules = GeneralFixture;

TEST_F(TreasureRules, AllOffWritesTheBlocksAndTheGamesFormsAndNothingAtTheAbilityCall) {
  WriteTreasureRules(form);
  const ByteMap written = Written();
  EXPECT_EQ(Diff(TreasureAllOffMap(), written), "");
  EXPECT_EQ(written.at(0x8ea344), 0x14) << "the block's skip over the bonus stays";
  EXPECT_FALSE(WrittenAt(0x4890fb)) << "the has-skill slot is the base code's";
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TreasureRules, AllOnWritesEveryOptionsOnForm) {
  for (const OptionCase& c : OptionCases()) (form.*c.check).SetChecked(true);
  WriteTreasureRules(form);
  ByteMap expected = TreasureAllOffMap();
  for (const OptionCase& c : OptionCases()) c.on(expected);
  EXPECT_EQ(Diff(expected, Written()), "");
}

TEST_F(TreasureRules, EachOptionAloneChangesOnlyItsOwnSites) {
  for (const OptionCase& c : OptionCases()) {
    SCOPED_TRACE(c.name);
    patch::Originals().Clear();
    auto fresh = std::make_shared<platform::MemoryProcess>(50);
    form.GameProcess = fresh->Open();
    for (const OptionCase& other : OptionCases()) (form.*other.check).SetChecked(&other == &c);
    WriteTreasureRules(form);
    ByteMap expected = TreasureAllOffMap();
    c.on(expected);
    ByteMap written;
    for (const auto& [address, bytes] : fresh->WrittenRuns()) Put(written, address, bytes);
    EXPECT_EQ(Diff(expected, written), "");
  }
}

TEST_F(TreasureRules, TheAbilityCallIsTakenBackFromTheBytesThatWereThereFirst) {
  const Bytes before = {0x90, 0x8B, 0x44, 0x24, 0x10, 0x90, 0x90};
  game->Preset(0x48a290, before);
  form.CkBxTreasureAbility.SetChecked(true);
  WriteTreasureRules(form);
  EXPECT_EQ(game->Peek(0x48a290, 7), kAbilityCall);
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::TreasureAbilityCall), patch::SiteBytes::RuleBytes);
  WriteTreasureRules(form);  // a second run keeps the first original, not its own call
  form.CkBxTreasureAbility.SetChecked(false);
  game->ClearWrites();
  WriteTreasureRules(form);
  EXPECT_EQ(game->Peek(0x48a290, 7), before);
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::TreasureAbilityCall), patch::SiteBytes::GameOwn);
  EXPECT_EQ(game->Peek(0x8ea344, 1), Bytes{0x14}) << "the skip is back with the block";
}

TEST_F(TreasureRules, AnotherRunsCallHasNoOriginalToPutBack) {
  game->Preset(0x48a290, kAbilityCall);  // another run's call
  RuleBytesOfAnotherRun({patch::KeptSites::TreasureAbilityCall});
  form.CkBxTreasureAbility.SetChecked(true);
  WriteTreasureRules(form);
  form.CkBxTreasureAbility.SetChecked(false);
  game->ClearWrites();
  form.WriterOutcomes.clear();
  WriteTreasureRules(form);
  EXPECT_FALSE(WrittenAt(0x48a290));
  EXPECT_EQ(game->Peek(0x48a290, 7), kAbilityCall);
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  EXPECT_EQ(form.WriterOutcomes[0].stayInEffect, std::vector<std::string>{"宝物可以附加能力"});
}

// Off with the call's bytes at its site and nothing kept: what the game's
// record says decides, not the bytes, which are left as they are.
TEST_F(TreasureRules, TheCallOffIsNamedAsTheGamesRecordSays) {
  struct Case {
    const char* what;
    bool damaged;
    std::vector<std::string> mayStay;
  };
  const Case cases[] = {
      {"no run recorded the call: the game's own bytes", false, {}},
      {"a damaged record", true, {"宝物可以附加能力"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearPatchStores();
    game = std::make_shared<platform::MemoryProcess>(41);
    form.GameProcess = game->Open();
    game->Preset(0x48a290, kAbilityCall);
    if (c.damaged) DamagedRecord();
    form.CkBxTreasureAbility.SetChecked(false);
    form.WriterOutcomes.clear();
    WriteTreasureRules(form);
    EXPECT_FALSE(WrittenAt(0x48a290));
    ASSERT_EQ(form.WriterOutcomes.size(), 1u);
    EXPECT_TRUE(form.WriterOutcomes[0].stayInEffect.empty());
    EXPECT_EQ(form.WriterOutcomes[0].mayStayInEffect, c.mayStay);
  }
}

TEST_F(TreasureRules, OriginalsBelongToTheirGameProcess) {
  const Bytes first = {1, 2, 3, 4, 5, 6, 7};
  game->Preset(0x48a290, first);
  form.CkBxTreasureAbility.SetChecked(true);
  WriteTreasureRules(form);
  // A new game (another process): nothing of the first one's is put into it.
  auto next = std::make_shared<platform::MemoryProcess>(77);
  form.GameProcess = next->Open();
  form.CkBxTreasureAbility.SetChecked(false);
  WriteTreasureRules(form);
  EXPECT_EQ(next->Peek(0x48a290, 7), Bytes(7, 0));
  for (const auto& w : next->Writes())
    EXPECT_FALSE(0x48a290 >= w.address && 0x48a290 < w.address + w.bytes.size());
}

// After the combined-skill base code, as Apply runs them: the has-skill slot
// holds the treasure jump only while the option is on, because the base code
// writes it empty on every run; the marking tails end where the option says.
TEST_F(TreasureRules, RunAfterTheBaseCodeTheSkillHooksFollowTheOption) {
  WriteLayout("WidthOfSkillName-Enable.kui", "; skill names\r\n");
  form.CkBxTreasureSkill.SetChecked(true);
  form.CkBxTreasureAbility.SetChecked(true);
  WriteComboSkillBaseCode(form);
  const Bytes baseBonusSite = game->Peek(0x48a290, 7);
  WriteTreasureRules(form);
  EXPECT_EQ(game->Peek(0x4890fb, 5), (Bytes{0xE9, 0x58, 0x11, 0x46, 0x00}));
  EXPECT_EQ(game->Peek(0x90a116, 5), (Bytes{0xE9, 0xA5, 0x01, 0xFE, 0xFF}));
  EXPECT_EQ(game->Peek(0x48a290, 7), kAbilityCall);

  form.CkBxTreasureSkill.SetChecked(false);
  form.CkBxTreasureAbility.SetChecked(false);
  WriteComboSkillBaseCode(form);
  WriteTreasureRules(form);
  EXPECT_EQ(game->Peek(0x4890fb, 5), kEmptySlot);
  EXPECT_EQ(game->Peek(0x90a111, 10), (Bytes{0xBD, 0x01, 0x00, 0x00, 0x00, 0xE9, 0x15, 0x02, 0xFE, 0xFF}));
  EXPECT_EQ(game->Peek(0x90a252, 10), (Bytes{0xBD, 0x04, 0x00, 0x00, 0x00, 0xE9, 0xD4, 0x00, 0xFE, 0xFF}));
  EXPECT_EQ(game->Peek(0x48a290, 7), baseBonusSite);
}

// The base code writes the block holding the call's site whole, without
// the call: the game's record then says no run's call is there, and the
// treasure writer marks it again when it puts the call back in.
TEST_F(TreasureRules, TheBaseCodeWrittenWholeTakesTheCallOutOfTheGamesRecord) {
  WriteLayout("WidthOfSkillName-Enable.kui", "; skill names\r\n");
  form.CkBxTreasureAbility.SetChecked(true);
  WriteComboSkillBaseCode(form);
  WriteTreasureRules(form);
  ASSERT_EQ(ToAnotherRun(patch::KeptSites::TreasureAbilityCall), patch::SiteBytes::RuleBytes);
  WriteComboSkillBaseCode(form);
  EXPECT_NE(game->Peek(0x48a290, 7), kAbilityCall);
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::TreasureAbilityCall), patch::SiteBytes::GameOwn);
  WriteTreasureRules(form);
  EXPECT_EQ(game->Peek(0x48a290, 7), kAbilityCall);
  EXPECT_EQ(ToAnotherRun(patch::KeptSites::TreasureAbilityCall), patch::SiteBytes::RuleBytes);
}

TEST(TreasureRulesTables, RunsAsApplysFifthStepAfterTheBaseCodeAndBeforeTheArmy) {
  const auto steps = ApplySteps();
  ASSERT_GE(steps.size(), 6u);
  EXPECT_STREQ(steps[1].name, "WriteComboSkillBaseCode");
  EXPECT_STREQ(steps[4].name, "WriteTreasureRules");
  EXPECT_EQ(steps[4].write, &WriteTreasureRules);
  EXPECT_EQ(steps[4].sites, &TreasureRulesSites);
  EXPECT_STREQ(steps[5].name, "WriteArmyRules");
}

using TreasureRulesInStandIn = StandInTest<ProgramFolder::ShippedLayouts>;

// Apply's steps 1 to 5 through the native backend into the stand-in game: a
// bad experience-gain cell ends only its own step; the treasure rules go in;
// a second run with the options off puts the game's forms back.
TEST_F(TreasureRulesInStandIn, ApplyWritesStepsThreeToFiveAndABadGainCellEndsOnlyItsStep) {
  const auto steps = ApplySteps().first(5);
  ASSERT_STREQ(steps[4].name, "WriteTreasureRules");

  const std::uint32_t gameAbilityHook = game.WordAt(0x4a7134);
  const std::uint32_t gameAptitudeHook = game.WordAt(0x4a6e1d);
  form.CkBxABExpGain.SetChecked(true);
  form.CkBxLvExpGain.SetChecked(true);
  form.VLELvExpGain.SetCell(1, 5, "11");  // 攻
  for (TCheckBox* c : {&form.CkBxTreasureAbility, &form.CkBxTreasureSkill,
                       &form.CkBxTreasureAdaption, &form.CkBxTreasureNoConfiscate})
    c->SetChecked(true);
  RunApply(form, steps);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"请正确填写适性经验获取增益／衰减【-10～10】!",
                                                   "应用修改未完成：武将·武将培养规则未写入游戏，其余各项已写入。"}));
  EXPECT_EQ(game.WordAt(0x4a6e1d), gameAptitudeHook) << "the gain step wrote nothing";
  EXPECT_EQ(game.WordAt(0x4a7134), gameAbilityHook) << "not even the ability hook";
  EXPECT_EQ(game.WordAt(0x48a290), 0x45FF4BE8u);
  EXPECT_EQ(game.WordAt(0x8ea344) & 0xFF, 0x00u);
  EXPECT_EQ(game.WordAt(0x4890fb), 0x461158E9u);
  EXPECT_EQ(game.WordAt(0x488d4d), 0x2CE85150u);
  EXPECT_EQ(game.WordAt(0x4a91a9), 0x0000D7E9u);

  ui.messages.clear();
  form.VLELvExpGain.SetCell(1, 5, "-3");
  for (TCheckBox* c : {&form.CkBxTreasureAbility, &form.CkBxTreasureSkill,
                       &form.CkBxTreasureAdaption, &form.CkBxTreasureNoConfiscate})
    c->SetChecked(false);
  RunApply(form, steps);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(game.WordAt(0x4a7134), 0x40318FE9u);
  EXPECT_EQ(game.WordAt(0x4a6e1d), 0x4034C6E9u);
  EXPECT_EQ(game.WordAt(0x8a82dc), 0x00FD0000u) << "byte 10 (攻) is -3, byte 11 0";
  EXPECT_EQ(game.WordAt(0x8aa2c8), 0x8424AC8Bu) << "the block";
  EXPECT_EQ(game.WordAt(0x48a290), 0x90909090u) << "the base code's bytes, put back";
  EXPECT_EQ(game.WordAt(0x8ea344) & 0xFF, 0x14u);
  EXPECT_EQ(game.WordAt(0x4890fb), 0x000000E9u);
  EXPECT_EQ(game.WordAt(0x488d4d), 0xB081848Bu);
  EXPECT_EQ(game.WordAt(0x4a91a9), 0x00D6840Fu);
}

}  // namespace
}  // namespace kelm::test
