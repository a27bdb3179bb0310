// WriteExpGainRules: the golden writes with both options off and on, the
// first bad cell of either list (nothing of the step is written), and its
// place in Apply.
#include "rules/general/exp_gain_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

#include "app/apply_steps.h"
#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/base/hook_code.h"
#include "rules/general/general_fixture.h"

namespace kelm::test {
namespace {

constexpr std::uint32_t kTable = 0x8a82d4;
constexpr std::uint32_t kAbilityHook = 0x4a7134;
constexpr std::uint32_t kAptitudeHook = 0x4a6e1d;
const std::vector<std::uint8_t> kAbilityHookOff = {0x8B, 0xAC, 0x24, 0x84, 0x04, 0x00, 0x00};
const std::vector<std::uint8_t> kAptitudeHookOff = {0x8B, 0x8C, 0x24, 0x10, 0x05, 0x00, 0x00};
const std::vector<std::uint8_t> kAbilityHookOn = {0xE9, 0x8F, 0x31, 0x40, 0x00, 0x90, 0x90};
const std::vector<std::uint8_t> kAptitudeHookOn = {0xE9, 0xC6, 0x34, 0x40, 0x00, 0x90, 0x90};

struct ExpGainRules : GeneralFixture {
  void SetCells(TValueListEditor& list, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) list.SetCell(1, static_cast<int>(i) + 1, values[i]);
  }
  ByteMap Expected(const std::vector<std::uint8_t>& abilityHook,
                   const std::vector<std::uint8_t>& aptitudeHook,
                   const std::vector<std::uint8_t>& table) {
    ByteMap m;
    Put(m, kAbilityHook, abilityHook);
    Put(m, kAptitudeHook, aptitudeHook);
    PutBlock(m, blocks::exp_gain);
    Put(m, kTable, table);
    return m;
  }
};

TEST_F(ExpGainRules, BothOffWritesTheGameLoadsTheBlockAndTwelveZeros) {
  // Values of switched-off lists are neither read nor checked.
  SetCells(form.VLEABExpGain, {"99", "x", "", "-", "11"});
  SetCells(form.VLELvExpGain, {"-11", "", "", "", "", ""});
  WriteExpGainRules(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Diff(Expected(kAbilityHookOff, kAptitudeHookOff, std::vector<std::uint8_t>(12, 0)), Written()), "");
}

TEST_F(ExpGainRules, BothOnPutEachCellAsASignedByteAndByteFiveStaysZero) {
  form.CkBxABExpGain.SetChecked(true);
  form.CkBxLvExpGain.SetChecked(true);
  SetCells(form.VLEABExpGain, {"-10", "-3", "0", "4", "10"});
  SetCells(form.VLELvExpGain, {"-9", "-1", "2", "5", "7", "9"});
  WriteExpGainRules(form);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Diff(Expected(kAbilityHookOn, kAptitudeHookOn,
                          {0xF6, 0xFD, 0x00, 0x04, 0x0A, 0x00, 0xF7, 0xFF, 0x02, 0x05, 0x07, 0x09}),
                 Written()),
            "");
}

TEST_F(ExpGainRules, OneOptionOnLeavesTheOtherHookAndRowsAtTheirOffForm) {
  struct Case {
    bool ability;
    std::vector<std::uint8_t> table;
  };
  for (const Case& c : {Case{true, {0xF6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                        Case{false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0A}}}) {
    SCOPED_TRACE(c.ability ? "abilities" : "aptitudes");
    game->ClearWrites();
    form.CkBxABExpGain.SetChecked(c.ability);
    form.CkBxLvExpGain.SetChecked(!c.ability);
    SetCells(form.VLEABExpGain, {"-10", "0", "0", "0", "0"});  // 统率 -10
    SetCells(form.VLELvExpGain, {"0", "0", "0", "0", "0", "10"});  // 水 10
    WriteExpGainRules(form);
    EXPECT_EQ(Diff(Expected(c.ability ? kAbilityHookOn : kAbilityHookOff,
                            c.ability ? kAptitudeHookOff : kAptitudeHookOn, c.table),
                   Written()),
              "");
  }
}

TEST_F(ExpGainRules, TheFirstBadCellShowsItsListsMessageAndNothingIsWritten) {
  const std::string ability = "请正确填写能力经验获取增益／衰减【-10～10】!";
  const std::string aptitude = "请正确填写适性经验获取增益／衰减【-10～10】!";
  struct Case {
    const char* what;
    std::vector<std::string> abilities;
    std::vector<std::string> aptitudes;
    std::string message;
  };
  const std::vector<std::string> good5(5, "0"), good6(6, "0");
  const Case cases[] = {
      {"攻 = 11", good5, {"0", "0", "0", "0", "11", "0"}, aptitude},
      {"统率 = -11", {"-11", "0", "0", "0", "0"}, good6, ability},
      {"an empty cell", {"0", "0", "0", "", "0"}, good6, ability},
      {"a minus sign alone", good5, {"-", "0", "0", "0", "0", "0"}, aptitude},
      {"no number", {"0", "1a", "0", "0", "0"}, good6, ability},
      {"both bad: the abilities are read first", {"0", "0", "0", "0", "20"}, {"30", "0", "0", "0", "0", "0"}, ability},
      {"the last aptitude", good5, {"0", "0", "0", "0", "0", "+"}, aptitude},
  };
  form.CkBxABExpGain.SetChecked(true);
  form.CkBxLvExpGain.SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    SetCells(form.VLEABExpGain, c.abilities);
    SetCells(form.VLELvExpGain, c.aptitudes);
    WriteExpGainRules(form);
    EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(game->Writes().empty()) << "not even the ability hook of the same run";
  }
}

TEST(ExpGainRulesTables, HooksReachTheBlocksEntriesAndTheTableRowsDoNotOverlap) {
  const auto& b = blocks::exp_gain;
  EXPECT_EQ(b.address, 0x8aa2c8u);
  EXPECT_EQ(b.length(), 68u);
  EXPECT_EQ(b.at("aptitude"), 0x8aa2e8u);
  const auto options = expgain::GainOptions();
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[0].hookOn.branches[0].target, b.address);
  EXPECT_EQ(options[1].hookOn.branches[0].target, b.at("aptitude"));
  // Rows 0..4 and 6..11: byte 5 belongs to neither list.
  EXPECT_EQ(options[0].tableOffset + options[0].rows, 5u);
  EXPECT_EQ(options[1].tableOffset, 6u);
  EXPECT_EQ(options[1].tableOffset + options[1].rows, expgain::kGainTableSize);
}

TEST(ExpGainRulesTables, RunsAsApplysFourthStepBetweenTheGeneralAndTreasureRules) {
  const auto steps = ApplySteps();
  ASSERT_GE(steps.size(), 5u);
  EXPECT_STREQ(steps[2].name, "WriteGeneralRules");
  EXPECT_STREQ(steps[3].name, "WriteExpGainRules");
  EXPECT_EQ(steps[3].write, &WriteExpGainRules);
  EXPECT_EQ(steps[3].sites, &ExpGainRulesSites);
  EXPECT_STREQ(steps[4].name, "WriteTreasureRules");
}

// The block under the emulator, entered through the writer's own hook bytes
// from game code whose stack holds the amount where the replaced load reads it.
TEST(ExpGainBlock, AddsTheGainOfTheIndexAndNeverGoesBelowZero) {
  struct Case {
    const char* what;
    bool aptitude;
    std::uint32_t index;
    std::int32_t amount;
    std::int32_t expected;
  };
  // Table: abilities -10, 3, 0, 0, 10; byte 5 is 99 to show it is never read;
  // aptitudes 0, 0, 0, 0, -2, 10.
  const std::array<std::int8_t, 12> table = {-10, 3, 0, 0, 10, 99, 0, 0, 0, 0, -2, 10};
  const Case cases[] = {
      {"统率 -10: 15 gives 5", false, 0, 15, 5},
      {"统率 -10: 7 gives 0, never negative", false, 0, 7, 0},
      {"统率 -10: 10 gives 0", false, 0, 10, 0},
      {"武力 +3", false, 1, 20, 23},
      {"魅力 +10", false, 4, 0, 10},
      {"枪 0: the amount as it was", true, 0, 12, 12},
      {"攻 -2: 1 gives 0", true, 4, 1, 0},
      {"水 +10", true, 5, 30, 40},
  };
  const auto options = expgain::GainOptions();
  constexpr std::uint32_t kCaller = 0x401000, kSeen = 0x30000000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    emu::Emu e;
    e.Load(blocks::exp_gain);
    e.Write(0x8a82d4, std::span(reinterpret_cast<const std::uint8_t*>(table.data()), table.size()));
    const expgain::GainOption& o = options[c.aptitude ? 1 : 0];
    e.Write(o.hookOn.address, o.hookOn.bytes);
    const std::uint32_t slot = c.aptitude ? 0x510 : 0x484;
    // sub esp, 0x600; mov dword [esp+slot], amount; then on into the hook.
    GameCode(kCaller)
        .Raw({0x81, 0xEC, 0x00, 0x06, 0x00, 0x00, 0xC7, 0x84, 0x24,
              static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(slot >> 8), 0x00, 0x00})
        .Raw({static_cast<std::uint8_t>(c.amount), static_cast<std::uint8_t>(c.amount >> 8),
              static_cast<std::uint8_t>(c.amount >> 16), static_cast<std::uint8_t>(c.amount >> 24)})
        .Jmp(o.hookOn.address)
        .WriteTo(e);
    // Where the game goes on: keep the amount register and the stack slot.
    e.Map(kSeen, 8);
    const emu::Regs start;
    GameCode back(o.hookOn.address + 7);
    if (c.aptitude)
      back.Store(kSeen, kEcx).Raw({0x8B, 0x84, 0x24, 0x10, 0x05, 0x00, 0x00}).Store(kSeen + 4, kEax);
    else
      back.Store(kSeen, kEbp).MovImm(kEbp, start.ebp);
    back.Raw({0x81, 0xC4, 0x00, 0x06, 0x00, 0x00}).Ret().WriteTo(e);
    emu::Regs regs;
    regs.edi = c.index;
    regs.eax = 0x5A5A5A5A;
    const emu::Result r = e.Run(emu::Cdecl(kCaller, {}, regs));
    EXPECT_EQ(static_cast<std::int32_t>(e.ReadU32(kSeen)), c.expected);
    if (c.aptitude)
      EXPECT_EQ(static_cast<std::int32_t>(e.ReadU32(kSeen + 4)), c.expected) << "stored back";
    else
      EXPECT_EQ(r.eax, 0x5A5A5A5Au) << "eax is kept";
  }
}

}  // namespace
}  // namespace kelm::test
