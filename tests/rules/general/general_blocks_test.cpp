// The generals tab's code blocks under the emulator, with the game routines
// and the common routines they call stubbed by their contracts.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <cstring>
#include <deque>
#include <string>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/support/continuation.h"

namespace kelm::emu {
namespace {

using test::Continuation;

constexpr std::uint32_t kPercent = 0x8e8828;
constexpr std::uint32_t kAtLeast = 0x8e8ae0;
constexpr std::uint32_t kHasSkill = 0x4890f0;
constexpr std::uint32_t kTextAppend = 0x471fc0;
constexpr std::uint32_t kDraw = 0x472150;
constexpr std::uint32_t kPercentTest = 0x4721d0;

// The common routines as their contracts say: value in eax, one argument removed.
void StubCommonRoutines(Emu& e) {
  e.Stub(kPercent, 4, [](Emu& e) {
    const auto v = static_cast<std::int32_t>(e.Reg(UC_X86_REG_EAX));
    return static_cast<std::uint32_t>(v * static_cast<std::int32_t>(e.Arg(0)) / 100);
  });
  e.Stub(kAtLeast, 4, [](Emu& e) {
    const auto v = static_cast<std::int32_t>(e.Reg(UC_X86_REG_EAX));
    const auto a = static_cast<std::int32_t>(e.Arg(0));
    return static_cast<std::uint32_t>(v > a ? v : a);
  });
}

TEST(MeritBlock, ScalesTheAmountByTheRateAndDoublesItForSkill335) {
  struct Case {
    std::int32_t amount;
    std::uint32_t rate;
    bool skill;
    std::int32_t expected;
  };
  const Case cases[] = {
      {37, 100, false, 37}, {37, 100, true, 74},  {10, 250, false, 25},  {10, 250, true, 50},
      {40, 0, false, 0},    {40, 0, true, 0},     {333, 500, false, 1665}, {7, 50, false, 3},
      {-10, 50, true, -10},
  };
  const auto& b = blocks::merit_rate;
  EXPECT_EQ(b.value("rate").offset, 5u);
  EXPECT_EQ(b.value("rate").width, 4u);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " at " + std::to_string(c.rate) + (c.skill ? " with 335" : ""));
    Emu e;
    e.Load(b);
    e.WriteU32(b.address + 5, c.rate);
    StubCommonRoutines(e);
    const std::uint32_t general = e.Alloc(0x100);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> asked;  // (general, skill)
    e.Stub(kHasSkill, 4, [&](Emu& e) {
      asked.emplace_back(e.Reg(UC_X86_REG_ECX), e.Arg(0));
      return c.skill && e.Arg(0) == 335 ? 1u : 0u;
    });
    Continuation back(e, 0x4a6d67);
    Regs regs;
    regs.eax = static_cast<std::uint32_t>(c.amount);
    regs.esi = general;
    e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(static_cast<std::int32_t>(back.eax), c.expected);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(general, 335u));
  }
}

TEST(EscapeBlock, SquaresTheFirstValueScalesAndKeepsAtLeastOne) {
  struct Case {
    std::int32_t first, second;
    std::uint32_t ratio;
    std::int32_t expected;
  };
  const Case cases[] = {
      {10, 10, 100, 10},   // 1000 x 100% / 100
      {20, 5, 60, 12},     // 2000 x 60% = 1200, / 100
      {3, 4, 60, 1},       // 36 x 60% = 21, / 100 = 0, at least 1
      {0, 9, 60, 1},
      {50, 40, 10000, 100000},  // 100000 x 10000% = 10000000, / 100
      {30, 2, 0, 1},
  };
  const auto& b = blocks::escape_chance;
  EXPECT_EQ(b.value("ratio").offset, 7u);
  EXPECT_EQ(b.address + b.value("ratio").offset, 0x582d14u);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second) + " at " + std::to_string(c.ratio));
    Emu e;
    e.Load(b);
    e.WriteU32(0x582d14, c.ratio);
    StubCommonRoutines(e);
    Continuation back(e, b.end());
    Regs regs;
    regs.eax = static_cast<std::uint32_t>(c.first);
    regs.ecx = static_cast<std::uint32_t>(c.second);
    e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(static_cast<std::int32_t>(back.eax), c.expected);
  }
}

// The game's random draws, answered from a queue; the ranges asked are kept.
struct Draws {
  std::deque<std::uint32_t> answers;
  std::vector<std::uint32_t> ranges;
  Draws(Emu& e, std::uint32_t removes) {
    e.Stub(kDraw, removes, [this](Emu& e) {
      ranges.push_back(e.Arg(0));
      const std::uint32_t v = answers.front();
      answers.pop_front();
      return v;
    });
  }
};

TEST(LoyaltyPlainForm, TheDecreaseIsTwoDrawsInRangeLimitPlusOne) {
  const auto& b = blocks::loyalty_plain_form;
  EXPECT_EQ(b.address, 0x58e75cu);
  EXPECT_EQ(b.length(), 75u);
  EXPECT_EQ(b.value("first_range").offset, 0x1au);
  EXPECT_EQ(b.value("second_range").offset, 0x3du);
  // Either way of removing the draw's argument leaves the game's stack as it was.
  for (std::uint32_t removes : {0u, 4u}) {
    SCOPED_TRACE("draw removes " + std::to_string(removes));
    Emu e;
    e.Load(b);
    e.WriteU8(b.address + 0x1a, 8);
    e.WriteU8(b.address + 0x3d, 8);
    Draws draws(e, removes);
    draws.answers = {3, 6};
    Continuation back(e, b.end());
    e.Run(Cdecl(b.address));
    EXPECT_EQ(back.eax, 9u);
    EXPECT_EQ(draws.ranges, (std::vector<std::uint32_t>{8, 8}));
  }
}

TEST(LoyaltyCharmForm, DecreasesOnlyWhenTheCharmTestPasses) {
  struct Case {
    const char* what;
    std::uint32_t charm;
    std::uint32_t value;  // the general's +0xf0
    bool passes;
    std::uint32_t draw;
    std::vector<std::uint32_t> percentAsked;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"charm 50: 50 percent, passes", 50, 0, true, 2, {50}, 2 + 1 + 2},
      {"fails: no decrease", 50, 0, false, 2, {50}, 0},
      {"charm 99: 25 percent (rounded down)", 99, 4, true, 0, {25}, 1},
      {"value 1: (4 - 1) / 2 = 1", 10, 1, true, 3, {70}, 3 + 1 + 1},
      {"charm 150: 0 percent is still asked", 150, 2, false, 0, {0}, 0},
      {"charm 151: negative, no test, no decrease", 151, 0, true, 0, {}, 0},
      {"value 6: (4 - 6) / 2 = -1", 0, 6, true, 4, {75}, 4 + 1 - 1},
  };
  const auto& b = blocks::loyalty_charm_form;
  EXPECT_EQ(b.address, 0x58e75cu);
  EXPECT_EQ(b.value("range").offset, 0x3cu);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(b);
    e.WriteU8(b.address + 0x3c, 4);
    const std::uint32_t object = e.Alloc(0x200);
    const std::uint32_t general = e.Alloc(0x200);
    e.WriteU32(object + 0x179, c.charm);
    e.WriteU32(general + 0xf0, c.value);
    std::vector<std::uint32_t> asked;
    e.Stub(kPercentTest, 4, [&](Emu& e) {
      asked.push_back(e.Arg(0));
      return c.passes ? 1u : 0u;
    });
    Draws draws(e, 0);
    draws.answers = {c.draw};
    Continuation back(e, b.end());
    Regs regs;
    regs.edi = object;
    regs.esi = general;
    e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(back.eax, c.expected);
    EXPECT_EQ(asked, c.percentAsked);
    const bool drew = c.passes && !c.percentAsked.empty();
    EXPECT_EQ(draws.ranges, drew ? std::vector<std::uint32_t>{4} : std::vector<std::uint32_t>{});
  }
}

// The game routine whose tail the name hooks replace: saves esi, keeps its
// object there, and reaches the hook with the record as its first argument.
void LoadRoutineHead(Emu& e, std::uint32_t at, std::uint32_t hookTarget) {
  std::uint8_t code[8] = {0x56, 0x89, 0xCE, 0xE9};  // push esi; mov esi, ecx; jmp
  const std::int32_t rel = static_cast<std::int32_t>(hookTarget - (at + 8));
  std::memcpy(code + 4, &rel, 4);
  e.Write(at, code);
}

TEST(GeneralNameBlock, AppendsTheTwoFurtherCharactersAndEndsAsTheGameDoes) {
  const auto& b = blocks::general_name_ext;
  EXPECT_EQ(b.address, 0x8ea6d8u);
  EXPECT_EQ(b.at("given_name"), 0x8ea700u);
  struct Case {
    const char* entry;
    std::uint32_t field;
  };
  for (const Case c : {Case{"surname", 0x13}, Case{"given_name", 0x17}}) {
    // Whether the text routine removes its arguments does not matter.
    for (std::uint32_t removes : {0u, 8u}) {
      SCOPED_TRACE(std::string(c.entry) + ", text routine removes " + std::to_string(removes));
      Emu e;
      e.Load(b);
      const std::uint32_t object = e.Alloc(0x40);
      const std::uint32_t text = e.Alloc(0x40);
      const std::uint32_t record = e.Alloc(0x40);
      e.WriteU32(object + 8, text);
      const std::uint8_t surname[] = {0xD6, 0xEE, 0xB8, 0xF0};   // 诸葛
      const std::uint8_t given[] = {0xBF, 0xD7, 0xC3, 0xF7};     // 孔明
      e.Write(record + 0x13, surname);
      e.Write(record + 0x17, given);
      std::vector<std::uint32_t> targets;
      std::vector<std::uint8_t> appended;
      e.Stub(kTextAppend, removes, [&](Emu& e) {
        targets.push_back(e.Arg(0));
        appended = e.Read(e.Arg(1), 8);
        return 0u;
      });
      LoadRoutineHead(e, 0x401000, b.address + (c.field == 0x13 ? 0 : b.at("given_name") - b.address));
      Regs regs;
      regs.ecx = object;
      const Result r = e.Run(Cdecl(0x401000, {record}, regs));
      EXPECT_EQ(r.eax, text);  // as the game's tail: the object's +8
      EXPECT_EQ(targets, std::vector<std::uint32_t>{text});
      std::vector<std::uint8_t> expected(8, 0);
      const std::uint8_t* four = c.field == 0x13 ? surname : given;
      std::copy(four, four + 4, expected.begin());
      EXPECT_EQ(appended, expected);
    }
  }
}

}  // namespace
}  // namespace kelm::emu
