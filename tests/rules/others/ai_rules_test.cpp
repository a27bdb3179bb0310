// WriteAiRules: what every box off and every box on leave in the game, the
// edges the values meet, lists without a selection, the writes into the
// army and internal-affairs writers' code with those writers run in the
// same game and without them, and Apply's step after theirs into the
// stand-in game.
#include "rules/others/ai_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/temp_dir.h"
#include "patch/blocks.h"
#include "rules/army/army_rules.h"
#include "rules/base/common_functions.h"
#include "rules/others/others_fixture.h"
#include "rules/politic/politic_rules.h"
#include "rules/support/stand_in_test.h"
#include "rules/support/writer_cases.h"
#include "support/program_folder.h"

namespace kelm::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kFoodDays = 0x8eb6b0;       // the army writer's push operand
constexpr std::uint32_t kClosingJump = 0x598795;    // the recovery routine's last jump
// Preset into the game at 0x5bb570 by RunHosts just before the internal-affairs writer runs, so
// that writer finds this value there.
constexpr std::uint32_t kGameSwitchTable = 0x5bb6c8;

// The bytes expected at each of the three port addresses. With the box on, all 23 leading bytes
// are 0x01 and the last is 0xCC. With it off, the bytes at 0, 10, 12, 21 and 22 become 0x00 and
// the rest stay 0x01.
Bytes PortPattern(bool on) {
  Bytes b(24, 0x01);
  b[23] = 0xCC;
  if (!on)
    for (int k : {0, 10, 12, 21, 22}) b[static_cast<std::size_t>(k)] = 0x00;
  return b;
}

// Defaults are the values the writer leaves with every box off, so AiMap({}, ...) gives the off
// state. The tests that turn boxes on override single fields.
struct AiValues {
  bool on = false;
  std::uint32_t attackA = 2000, attackB = 1000, soldiersAtk = 5000, soldiersDef = 1000;
  std::uint8_t foodAtk = 15;
  float normal = 0.5f, twice = 1.0f;
  std::uint32_t weapon = 2;
};

// What the writer writes into its own blocks and the game's code, as the
// Parts give it; `heir` and `bonus` when their hosts are in the game.
ByteMap AiMap(const AiValues& v, bool heir, bool bonus) {
  // Starts empty and collects every byte the writer is expected to write. The tests compare it
  // with Written() and expect no difference, so a write missing here, or with other bytes, fails
  // them.
  ByteMap m;
  // Each of these three 4-byte values becomes 0 when the boxes are on and keeps its listed value
  // when they are off.
  const std::uint32_t limits[][2] = {{0x5ef767, 0x92c}, {0x5e3a19, 0xea}, {0x5f1a3a, 0x69f}};
  for (const auto& l : limits) PutInt(m, l[0], 4, v.on ? 0 : l[1]);
  PutInt(m, 0x5f6d87, 4, v.attackA);
  PutInt(m, 0x5f6dc0, 4, v.attackB);
  // The second attack pair holds ten times the first. For the balanced policy, 1500 becomes 15000.
  PutInt(m, 0x5f6e89, 4, 10 * v.attackA);
  PutInt(m, 0x5f6e98, 4, 10 * v.attackB);
  for (std::uint32_t a : {0x5e07ddu, 0x5e0800u, 0x5f80f2u}) PutInt(m, a, 4, v.soldiersAtk);
  for (std::uint32_t a : {0x5ee82bu, 0x5eeffau, 0x5f80e7u}) PutInt(m, a, 4, v.soldiersDef);
  // These two values are 0 whether the boxes are on or off.
  PutInt(m, 0x5f8111, 4, 0);
  PutInt(m, 0x5f824e, 4, 0);
  Put(m, 0x5efcc3, {v.foodAtk});
  PutBlock(m, blocks::ai_level_mask);
  Put(m, 0x5ef93f, {0xE9, 0x9C, 0xD3, 0x2F, 0x00, 0x90});
  PutBlock(m, blocks::ruler_strength_score);
  Put(m, 0x5e91b1, v.on ? Bytes{0xE9, 0x3A, 0x3B, 0x30, 0x00} : Bytes{0x3D, 0x57, 0x01, 0x00, 0x00});
  // The bonus block goes in only when its host routine is in the game. The closing jump into it is
  // not part of this map, and each test adds it where it applies.
  if (bonus) PutBlock(m, blocks::ruler_strength_bonus);
  Put(m, 0x5dc590, v.on ? Bytes{0x31, 0xC0, 0xC3, 0x90} : Bytes{0x8B, 0x4C, 0x24, 0x04});
  Put(m, 0x5dc7ed, v.on ? Bytes{0xE9, 0x7D, 0x00, 0x00, 0x00} : Bytes{0x2D, 0x6D, 0x01, 0x00, 0x00});
  Put(m, 0x5dc8c8, v.on ? Bytes{0xEB, 0x33} : Bytes{0xEB, 0x06});
  Put(m, 0x5d78c4, v.on ? Bytes{0xEB, 0xF1} : Bytes{0x33, 0xF6});
  for (std::uint32_t a : {0x5f65acu, 0x5f8f38u, 0x5f9268u}) Put(m, a, PortPattern(v.on));
  // The heir block itself is written whenever its host is present. The call sites and the byte at
  // 0x4b8046 switch only when the box is on as well, which is what heirOn captures.
  if (heir) PutBlock(m, blocks::heir_score);
  const bool heirOn = v.on && heir;
  Put(m, 0x4b8046, {static_cast<std::uint8_t>(heirOn ? 0x53 : 0x51)});
  Put(m, 0x4b5728, heirOn ? Bytes{0xE8, 0xFB, 0x77, 0x43, 0x00} : Bytes{0xE8, 0xE3, 0xFC, 0xFF, 0xFF});
  Put(m, 0x4b5737, heirOn ? Bytes{0xE8, 0xEC, 0x77, 0x43, 0x00} : Bytes{0xE8, 0xD4, 0xFC, 0xFF, 0xFF});
  // From here on, the blocks and hooks go in with the same bytes, on or off.
  PutBlock(m, blocks::repeat_action);
  Put(m, 0x5746c0, v.on ? Bytes{0xE9, 0xAB, 0x6F, 0x37, 0x00} : Bytes{0xE8, 0xBB, 0x92, 0x03, 0x00});
  Put(m, 0x5ddd2c, {static_cast<std::uint8_t>(v.on ? 0xF1 : 0x48)});
  for (std::uint32_t a : {0x5dc775u, 0x5de8e4u, 0x5e8f93u}) Put(m, a, {static_cast<std::uint8_t>(v.on ? 0xEB : 0x74)});
  for (std::uint32_t a : {0x5f799du, 0x5f79aau, 0x5f9745u, 0x5f9752u})
    Put(m, a, {static_cast<std::uint8_t>(v.on ? 0xEB : 0x75)});
  Put(m, 0x5d5899, {0x64});
  Put(m, 0x5f41c6, {0x31, 0xC9});
  PutBlock(m, blocks::computer_only_argument);
  Put(m, 0x5c4d15, {0xE9, 0xCE, 0x69, 0x32, 0x00});
  PutInt(m, 0x5f285b, 4, 0);
  PutInt(m, 0x5f3f6a, 4, 0);
  Put(m, 0x5de336, {0x04});
  Put(m, 0x5de33f, {0xBF, 0x8D, 0x64, 0x24, 0x00});
  PutBlock(m, blocks::hire_search);
  PutBlock(m, blocks::hire_round);
  PutBlock(m, blocks::hire_order);
  Put(m, 0x5f2828, v.on ? Bytes{0xE9, 0xDB, 0x8E, 0x2F, 0x00, 0x90} : Bytes{0x53, 0xB9, 0x58, 0x19, 0x20, 0x07});
  Put(m, 0x5f29b0, v.on ? Bytes{0xE9, 0xCB, 0x8D, 0x2F, 0x00} : Bytes{0x83, 0xEC, 0x30, 0x53, 0x56});
  Put(m, 0x4afef3, {static_cast<std::uint8_t>(v.on ? 0xEB : 0x75)});
  // Starting resources: the second float is twice the first. The weapon value is written at two
  // 4-byte sites (once doubled) and as one byte at 0x4a13ac.
  PutF32(m, 0x4a1229, v.normal);
  PutInt(m, 0x4a1231, 4, v.weapon);
  PutF32(m, 0x4a1217, v.twice);
  PutInt(m, 0x4a121f, 4, 2 * v.weapon);
  PutInt(m, 0x4a13ac, 1, v.weapon);
  Put(m, 0x5e40dc, {0x0A});
  Put(m, 0x5e40e1, {0x02});
  Put(m, 0x5e40e6, {0x0A});
  Put(m, 0x5e4113, {0x14});
  PutBlock(m, blocks::level_compress_argument);
  Put(m, 0x5dfc15, {0xE9, 0x46, 0xC2, 0x30, 0x00});
  PutBlock(m, blocks::level_compress_force);
  Put(m, 0x5dfa5f, {0x31, 0xC0, 0xE9, 0x12, 0xC4, 0x30, 0x00});
  PutBlock(m, blocks::target_choice);
  return m;
}

// Checks all sixteen AI boxes. The values behind them stay as the form has them unless a test sets
// them.
void SwitchEverythingOn(TMainForm& f) {
  for (TCheckBox* b : {&f.CkBxAIAtkAndTrans, &f.CkBxAIArmyPolicy, &f.CkBxAILimitSoldierAtk,
                       &f.CkBxAILimitSoldierDef, &f.CkBxAIEatDayAtk, &f.CkBxAIEatDayDef, &f.CkBxLeaderAI,
                       &f.CkBxAISpecialCity, &f.CkBxAISpecialTech, &f.CkBxAIAbandonPort, &f.CkBxAISpecialHeir,
                       &f.CkBxAIUseReactFeature, &f.CkBxAINotPointAtPlayer, &f.CkBxAISearchAndHire,
                       &f.CkBxAINotReleaseCaptive, &f.CkBxAIInitRes})
    b->SetChecked(true);
}

struct AiFixture : OthersFixture {
  // The writers whose code the AI writer writes into, run in this game.
  void RunHosts() {
    // The common routines go in first; the heir score depends on them, as
    // TheHeirScoreWaitsForTheCommonRoutines shows.
    WriteCommonFunctions(form);
    TempDir dir;
    // The army writer reads its layouts from AppDir, so it must run while this folder still
    // exists.
    AddShippedLayouts(dir.path());
    form.AppDir = dir.str();
    WriteArmyRules(form);
    // Preset before WritePoliticRules runs, not after.
    game->PresetU32(0x5bb570, kGameSwitchTable);
    WritePoliticRules(form);
    for (const WriterOutcome& o : form.WriterOutcomes) ASSERT_EQ(o.state, WriterOutcome::State::Committed) << o.writer;
  }
};

// Without its hosts, the writer writes only its own parts. It skips the food-days operand and the
// closing jump and names them in its notes.
TEST_F(AiFixture, EveryBoxOffInAGameWithoutItsHostsWritesItsOwnPartsAndNamesTheRest) {
  Run(WriteAiRules);
  EXPECT_TRUE(ui.messages.empty());
  // Both host-dependent flags are false: neither the heir block nor the bonus block is expected.
  EXPECT_EQ(Diff(AiMap({}, false, false), Written()), "");
  EXPECT_FALSE(WrittenAt(kFoodDays));
  EXPECT_FALSE(WrittenAt(kClosingJump));
  EXPECT_TRUE(Noted("0x008EB6B0"));
  EXPECT_TRUE(Noted("horse_consumption_10"));
  EXPECT_TRUE(Noted("ruler_strength_bonus"));
  EXPECT_TRUE(Noted("admin_recovery"));
  EXPECT_TRUE(Noted("heir_score"));
}

TEST_F(AiFixture, EveryBoxOffWithItsHostsLeavesTheirJumpAndBuiltInFood) {
  RunHosts();
  // The jump bytes are read before the run so the test can show that the off state leaves the
  // host's own jump unchanged.
  const std::uint8_t closing[] = {At(kClosingJump), At(kClosingJump + 1)};
  Run(WriteAiRules);
  ByteMap m = AiMap({}, true, true);
  // With its box off, the army block's food-days operand gets 10.
  PutInt(m, kFoodDays, 1, 10);
  EXPECT_EQ(Diff(m, Written()), "");
  EXPECT_EQ(At(kClosingJump), closing[0]);
  EXPECT_EQ(At(kClosingJump + 1), closing[1]);
  EXPECT_TRUE(Outcome().notes.empty()) << Outcome().notes.front();
}

// The form's inputs map onto AiValues. Attack food 100 is stored as 95, which is the day count
// minus 5. Resources 250 become 2.5 and 5.0. Policy item 2 swaps the attack pair to 1000 and 2000.
// Defence food 37 goes raw into the army operand.
TEST_F(AiFixture, EveryBoxOnWritesTheChosenValues) {
  RunHosts();
  SwitchEverythingOn(form);
  form.CbBxAIArmyPolicy.SetItemIndex(2);
  form.EdAILimitSoldierAtk.SetText("20000");
  form.EdAILimitSoldierDef.SetText("1");
  form.EdAIEatDayAtk.SetText("100");
  form.EdAIEatDayDef.SetText("37");
  form.EdAIInitResNormal.SetText("250");
  form.EdAIInitResWeapon.SetText("10");
  Run(WriteAiRules);
  AiValues v;
  v.on = true;
  v.attackA = 1000;
  v.attackB = 2000;
  v.soldiersAtk = 20000;
  v.soldiersDef = 1;
  v.foodAtk = 95;
  v.normal = 2.5f;
  v.twice = 5.0f;
  v.weapon = 10;
  ByteMap m = AiMap(v, true, true);
  PutInt(m, kFoodDays, 1, 37);
  Put(m, kClosingJump, {0xEB, 0x09});  // on to the strength bonus at 0x5987a0
  EXPECT_EQ(Diff(m, Written()), "");
  // Checks the one-byte copy of the weapon value separately.
  EXPECT_EQ(At(0x4a13ac), 0x0A);
}

// With the recovery routine absent, the bytes behind it are the game's own
// code: neither the bonus nor the jump into it goes in.
TEST_F(AiFixture, TheRulerStrengthWritesWaitForTheRecoveryRoutine) {
  // Only the leader box is checked, and no hosts are in the game.
  form.CkBxLeaderAI.SetChecked(true);
  Run(WriteAiRules);
  EXPECT_FALSE(WrittenAt(blocks::ruler_strength_bonus.address));
  EXPECT_FALSE(WrittenAt(kClosingJump));
  EXPECT_TRUE(Noted("0x005987A0"));
  EXPECT_TRUE(Noted("0x00598795"));
  // The score hook is written even while the bonus waits for its host.
  EXPECT_EQ(BytesAt(0x5e91b1, 5), (Bytes{0xE9, 0x3A, 0x3B, 0x30, 0x00}));  // the score is not tied to it

  // The same form is run again after the hosts are written. This time both the jump and the bonus
  // go in.
  RunHosts();
  Run(WriteAiRules);
  EXPECT_EQ(BytesAt(kClosingJump, 2), (Bytes{0xEB, 0x09}));
  // The bonus block must match its bytes over all 73 compared positions.
  EXPECT_EQ(BytesAt(blocks::ruler_strength_bonus.address, 73),
            Bytes(blocks::ruler_strength_bonus.bytes.begin(), blocks::ruler_strength_bonus.bytes.end()));
}

TEST_F(AiFixture, TheValuesAtTheirEdges) {
  // Attack food is stored as days minus 5 in a byte. 1 gives 0xFC (that is, -4), and 5 gives 0x00.
  const EdgeValue cases[] = {
      {"attack food 1", [](TMainForm& f) { SwitchOn(f.CkBxAIEatDayAtk, f.EdAIEatDayAtk, "1"); }, 0x5efcc3, {0xFC}},
      {"attack food 5", [](TMainForm& f) { SwitchOn(f.CkBxAIEatDayAtk, f.EdAIEatDayAtk, "5"); }, 0x5efcc3, {0x00}},
      {"policy balanced",
       [](TMainForm& f) {
         f.CkBxAIArmyPolicy.SetChecked(true);
         f.CbBxAIArmyPolicy.SetItemIndex(1);
       },
       0x5f6d87, {0xDC, 0x05, 0x00, 0x00}},
      {"policy balanced, ten times",
       [](TMainForm& f) {
         f.CkBxAIArmyPolicy.SetChecked(true);
         f.CbBxAIArmyPolicy.SetItemIndex(1);
       },
       0x5f6e98, {0x98, 0x3A, 0x00, 0x00}},
      {"policy without an item",
       [](TMainForm& f) {
         f.CkBxAIArmyPolicy.SetChecked(true);
         f.CbBxAIArmyPolicy.SetItemIndex(-1);
       },
       0x5f6dc0, {0xE8, 0x03, 0x00, 0x00}},
      {"starting resources 0",
       [](TMainForm& f) { SwitchOn(f.CkBxAIInitRes, f.EdAIInitResNormal, "0"); }, 0x4a1217, F32Bytes(0.0f)},
      {"starting weapons 0",
       [](TMainForm& f) { SwitchOn(f.CkBxAIInitRes, f.EdAIInitResWeapon, "0"); }, 0x4a121f, {0, 0, 0, 0}},
      {"soldiers 1", [](TMainForm& f) { SwitchOn(f.CkBxAILimitSoldierAtk, f.EdAILimitSoldierAtk, "1"); },
       0x5f80f2, {1, 0, 0, 0}},
  };
  ExpectEdgeValuesReachTheGame(cases, WriteAiRules, WindowsOnGame(64));
}

TEST_F(AiFixture, TheFirstBadValueShowsItsMessageAndWritesNothing) {
  // Each case is one just outside its stated range, or empty. Soldiers take 1 to 20000, food days
  // 1 to 100, resources 0 to 250, and weapons 0 to 10.
  const BadValue cases[] = {
      {"attack soldiers 0", [](TMainForm& f) { SwitchOn(f.CkBxAILimitSoldierAtk, f.EdAILimitSoldierAtk, "0"); },
       "请正确填写AI攻击带兵下限【1～20000】!"},
      {"defence soldiers 20001",
       [](TMainForm& f) { SwitchOn(f.CkBxAILimitSoldierDef, f.EdAILimitSoldierDef, "20001"); },
       "请正确填写AI防御驻军下限【1～20000】!"},
      {"attack food empty", [](TMainForm& f) { SwitchOn(f.CkBxAIEatDayAtk, f.EdAIEatDayAtk, ""); },
       "请正确填写AI攻击带兵粮旬数【1～100】!"},
      {"defence food 101", [](TMainForm& f) { SwitchOn(f.CkBxAIEatDayDef, f.EdAIEatDayDef, "101"); },
       "请正确填写AI防御带兵粮旬数【1～100】!"},
      {"resources 251", [](TMainForm& f) { SwitchOn(f.CkBxAIInitRes, f.EdAIInitResNormal, "251"); },
       "请正确填写AI初始化资源钱粮兵装优势【0～250】!"},
      {"weapons 11", [](TMainForm& f) { SwitchOn(f.CkBxAIInitRes, f.EdAIInitResWeapon, "11"); },
       "请正确填写AI初始化资源攻具舰船优势【0～10】!"},
  };
  ExpectBadValuesStopTheWriter(cases, WriteAiRules, WindowsOnGame(65));
}

// Without the common routines in the game the heir score cannot run: the
// game keeps its own score routine whatever the box says.
TEST_F(AiFixture, TheHeirScoreWaitsForTheCommonRoutines) {
  // The first run happens before WriteCommonFunctions, so the original call bytes and 0x51 stay.
  form.CkBxAISpecialHeir.SetChecked(true);
  Run(WriteAiRules);
  EXPECT_FALSE(WrittenAt(blocks::heir_score.address));
  EXPECT_EQ(BytesAt(0x4b5728, 5), (Bytes{0xE8, 0xE3, 0xFC, 0xFF, 0xFF}));
  EXPECT_EQ(At(0x4b8046), 0x51);
  EXPECT_TRUE(Noted("heir_score"));
  // The same checked box on the second run now switches both call sites and the byte.
  WriteCommonFunctions(form);
  Run(WriteAiRules);
  EXPECT_EQ(BytesAt(0x4b5728, 5), (Bytes{0xE8, 0xFB, 0x77, 0x43, 0x00}));
  EXPECT_EQ(At(0x4b8046), 0x53);
}

// The command lists stay the game's: nothing goes to its routine at 0x5dce56.
TEST_F(AiFixture, TheGamesCommandListRoutineIsLeftAlone) {
  SwitchEverythingOn(form);
  Run(WriteAiRules);
  // Samples every sixteenth address across the routine's 386 bytes.
  for (std::uint32_t a = 0x5dce56; a < 0x5dce56 + 386; a += 16) EXPECT_FALSE(WrittenAt(a)) << std::hex << a;
}

using AiRulesInStandIn = StandInTest<ProgramFolder::ShippedLayouts>;

// Apply's step 22 after the army (6) and internal-affairs (16) steps through
// the native backend: the food days go into the army block and the jump of
// the recovery routine to the strength bonus.
TEST_F(AiRulesInStandIn, ApplyWritesTheStepAfterItsHosts) {
  // Keeps the three steps in ApplySteps' own order, so the two host steps run before the AI step.
  const auto all = ApplySteps();
  std::vector<ApplyStep> steps;
  for (const ApplyStep& s : all)
    for (const char* name : {"WriteArmyRules", "WritePoliticRules", "WriteAiRules"})
      if (std::string(s.name) == name) steps.push_back(s);
  ASSERT_EQ(steps.size(), 3u);
  // Index 21 is the twenty-second step in the full list.
  ASSERT_EQ(std::string(all[21].name), "WriteAiRules") << "the twenty-second step";
  form.CkBxAIEatDayDef.SetChecked(true);
  form.EdAIEatDayDef.SetText("25");
  form.CkBxLeaderAI.SetChecked(true);
  RunApply(form, steps);
  // Each skips its writes into the code of steps not run.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"应用修改未完成：部队、内政、其他规则·AI强化未完整写入游戏。"}));
  // Only the low byte of the operand holds the defence food days.
  EXPECT_EQ(game.WordAt(0x8eb6b0) & 0xFF, 25u);  // the push operand
  // Shifting the word at 0x598794 right by 8 exposes the two bytes at 0x598795. In little-endian
  // order they read EB 09.
  EXPECT_EQ(game.WordAt(0x598794) >> 8 & 0xFFFF, 0x09EBu);
  // The first four hook bytes, E9 3A 3B 30, read as one little-endian word.
  EXPECT_EQ(game.WordAt(0x5e91b1), 0x303B3AE9u);
}

}  // namespace
}  // namespace kelm::test
