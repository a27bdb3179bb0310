// The castle tab's code blocks under the emulator: the common routines they
// call are the base patches' own blocks, the game routines are stubs that
// keep to the contracts the blocks' headers state.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/support/continuation.h"

namespace kelm::emu {
namespace {

using test::Continuation;

// ObjectWithVirtual puts this address into a routine table, so a call through the table lands on
// the function registered here.
constexpr std::uint32_t kStubArea = 0x700000;  // addresses for virtual routines

// Code placed in scratch memory that sets up what the game's code around a
// hook would (pushes, a register) and then reaches the block.
std::uint32_t Trampoline(Emu& e, std::vector<std::uint8_t> code, std::uint32_t jumpTo) {
  // 64 bytes of scratch memory, so the setup code plus the 5-byte jump must fit in 64 bytes.
  const std::uint32_t at = e.Alloc(64);
  const std::uint32_t from = at + static_cast<std::uint32_t>(code.size()) + 5;
  // The relative jump counts from the end of the jump itself: 2 bytes of code at A give from = A +
  // 7.
  const std::uint32_t rel = jumpTo - from;
  code.insert(code.end(), {0xE9, static_cast<std::uint8_t>(rel), static_cast<std::uint8_t>(rel >> 8),
                           static_cast<std::uint8_t>(rel >> 16), static_cast<std::uint8_t>(rel >> 24)});
  e.Write(at, code);
  return at;
}

// One opcode byte followed by a little-endian dword, making a 5-byte instruction.
std::vector<std::uint8_t> Imm(std::uint8_t opcode, std::uint32_t v) {
  return {opcode, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

// Concatenates the parts in the order they are given.
std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// An object whose routine table holds one stub at `slot`.
std::uint32_t ObjectWithVirtual(Emu& e, std::uint32_t slot, std::uint32_t stub) {
  // The object's first dword points to its table. slot is a byte offset, so slot 0x60 is the
  // table's 25th dword.
  const std::uint32_t object = e.Alloc(0x100);
  const std::uint32_t table = e.Alloc(0x100);
  e.WriteU32(object, table);
  e.WriteU32(table + slot, stub);
  return object;
}

// The percent and clamp routines that the durability block calls.
void LoadCommon(Emu& e) {
  e.Load(blocks::percent_routine);
  e.Load(blocks::clamp_routine);
}

TEST(BaseAutoAttack, RangeAndSecondValueByKindAndTechnology) {
  struct Case {
    std::uint32_t kind;
    bool tech;
    std::uint32_t range, second;
  };
  // Kind 0 gets range 3 with second value 2; kinds 1 and 2 get range 2 with second value 1. The
  // technology adds 1 to the range only.
  const Case cases[] = {{0, false, 3, 2}, {0, true, 4, 2}, {1, false, 2, 1},
                        {1, true, 3, 1},  {2, false, 2, 1}, {2, true, 3, 1}};
  const auto& b = blocks::base_auto_attack;
  // The technology number is pinned at 0x8ebf32. The test writes 17 there and expects the base to
  // be asked about 17 through table slot 0x60.
  EXPECT_EQ(b.address + b.value("tech_number").offset, 0x8ebf32u);
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.tech ? " with" : " without") + " technology");
    Emu e;
    e.Load(b);
    e.WriteU8(0x8ebf32, 17);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> asked;  // (object, technology)
    e.Stub(kStubArea, 4, [&](Emu& e) {
      asked.emplace_back(e.Reg(UC_X86_REG_ECX), e.Arg(0));
      // Any nonzero answer, 7 here, counts as having the technology.
      return c.tech ? 7u : 0u;
    });
    const std::uint32_t base = ObjectWithVirtual(e, 0x60, kStubArea);
    // The kind is both at base + 8 and in eax.
    e.WriteU32(base + 8, c.kind);
    Continuation attack(e, 0x585767);
    Regs regs;
    regs.eax = c.kind;
    regs.esi = base;
    e.Run(Cdecl(b.address, {}, regs));
    ASSERT_EQ(attack.reached, 1);
    EXPECT_EQ(attack.ecx, c.range);
    EXPECT_EQ(attack.edx, c.second);
    EXPECT_EQ(attack.eax, c.kind);
    // The base must be asked exactly once, with itself in ecx and 17 as the argument.
    EXPECT_EQ(asked, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{base, 17}}));
  }
}

TEST(BaseAutoAttack, OtherKindsRunTheReplacedCode) {
  const auto& b = blocks::base_auto_attack;
  for (std::uint32_t kind : {3u, 6u, 9u}) {
    SCOPED_TRACE(kind);
    Emu e;
    e.Load(b);
    Continuation equal(e, 0x585763), other(e, 0x585751);
    Regs regs;
    regs.eax = kind;
    e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(equal.reached, kind == 6 ? 1 : 0);
    EXPECT_EQ(other.reached, kind == 6 ? 0 : 1);
    // Both paths carry kind - 6 in eax, wrapping for smaller kinds: kind 3 arrives as 0xFFFFFFFD.
    EXPECT_EQ((kind == 6 ? equal : other).eax, kind - 6);
  }
}

TEST(FortressCityBonus, StoresTheDamageAndAddsThePercentForFortressCities) {
  struct Case {
    std::int32_t damage;
    std::uint8_t percent;
    bool fortress;
    std::int32_t expected;
  };
  // The bonus truncates: 57 at 10 % adds 5 and gives 62, 200 at 20 % gives 240, and 100 % doubles
  // 333 to 666.
  const Case cases[] = {{200, 20, true, 240}, {200, 20, false, 200}, {333, 100, true, 666},
                        {57, 10, true, 62},   {80, 0, true, 80}};
  const auto& b = blocks::fortress_city_bonus;
  // The percent is a byte at offset 0x3c of the block, which the test overwrites for each case.
  EXPECT_EQ(b.value("percent").offset, 0x3cu);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.damage) + " at " + std::to_string(c.percent) + (c.fortress ? " fortress" : ""));
    Emu e;
    e.Load(b);
    e.Load(blocks::percent_routine);
    e.WriteU8(b.address + 0x3c, c.percent);
    const std::uint32_t attacker = e.Alloc(0x40);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> asked;  // (object, property)
    // The property query at 0x913860 takes one argument and is asked about property 5 of the
    // attacker.
    e.Stub(0x913860, 4, [&](Emu& e) {
      asked.emplace_back(e.Reg(UC_X86_REG_ECX), e.Arg(0));
      return c.fortress ? 1u : 0u;
    });
    const std::uint32_t frame = e.Alloc(0x100);
    Regs regs;
    regs.eax = static_cast<std::uint32_t>(c.damage);
    regs.ebp = frame;
    // The game's code before the jump: esi and edi saved, esi the attacker.
    const std::uint32_t entry = Trampoline(
        e, Join({Imm(0x68, regs.esi), Imm(0x68, regs.edi), Imm(0xBE, attacker)}), b.address);
    Continuation back(e, 0x5b1167);
    e.Run(Cdecl(entry, {}, regs));
    EXPECT_EQ(back.reached, 1);
    // The block stores the final damage, bonus included, at [ebp+0x5c] and also leaves it in eax.
    EXPECT_EQ(static_cast<std::int32_t>(e.ReadU32(frame + 0x5c)), c.expected);
    EXPECT_EQ(static_cast<std::int32_t>(back.eax), c.expected);
    // The attacker is asked about the property once, whether or not the city is a fortress.
    EXPECT_EQ(asked, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{attacker, 5}}));
  }
}

TEST(BaseDurabilityRecovery, ScaledHalvedClampedShareWithTheTechnologyBonus) {
  struct Case {
    const char* what;
    std::uint8_t byte, coefficient;
    std::int32_t lower, upper;
    bool tech;
    std::uint32_t day, night;
  };
  // The expected values fit 15 % by day and 40 % by night, truncated, of the clamped amount. 450
  // gives 67 and 180, while 150 gives 22 and 60. The technology doubles the day share (67 to 134)
  // and adds 150 % by night (180 to 450).
  const Case cases[] = {
      {"100 x 9 / 2 = 450, at the upper bound", 100, 9, 150, 450, false, 67, 180},
      {"with the technology: +100 % and +150 %", 100, 9, 150, 450, true, 134, 450},
      {"7 x 3 = 21, halved toward zero: 10, raised to the lower bound", 7, 3, 150, 450, false, 22, 60},
      {"7 x 3 / 2 = 10 without a lower bound", 7, 3, 0, 450, false, 1, 4},
      {"lower 500 above upper 300: the upper wins", 255, 50, 500, 300, false, 45, 120},
      {"coefficient 0", 200, 0, 0, 5000, true, 0, 0},
  };
  const auto& b = blocks::base_durability_recovery;
  // The operand offsets are pinned to absolute addresses, so the test can write the operands
  // straight at those addresses.
  EXPECT_EQ(b.address + b.value("coefficient").offset, 0x8ec34au);
  EXPECT_EQ(b.address + b.value("lower").offset, 0x8ec351u);
  EXPECT_EQ(b.address + b.value("upper").offset, 0x8ec356u);
  EXPECT_EQ(b.address + b.value("day_tech").offset, 0x8ec2f6u);
  EXPECT_EQ(b.address + b.value("day_bonus").offset, 0x8ec2fcu);
  EXPECT_EQ(b.address + b.value("night_tech").offset, 0x8ec326u);
  EXPECT_EQ(b.address + b.value("night_bonus").offset, 0x8ec32cu);
  EXPECT_EQ(b.at("night"), 0x8ec310u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case runs both entries: the day entry at the block's start and the night entry 0x30
    // further on.
    for (std::uint32_t entry : {b.address, b.at("night")}) {
      Emu e;
      e.Load(b);
      LoadCommon(e);
      e.WriteU8(0x8ec34a, c.coefficient);
      e.WriteU32(0x8ec351, static_cast<std::uint32_t>(c.lower));
      e.WriteU32(0x8ec356, static_cast<std::uint32_t>(c.upper));
      std::vector<std::uint32_t> techAsked;
      e.Stub(kStubArea, 4, [&](Emu& e) {
        techAsked.push_back(e.Arg(0));
        return c.tech ? 1u : 0u;
      });
      const std::uint32_t base = ObjectWithVirtual(e, 0x60, kStubArea);
      e.Stub(0x4b9a40, 0, [&](Emu& e) {
        EXPECT_EQ(e.Reg(UC_X86_REG_ECX), base);
        // Since only the low byte counts, 0xFFFFFF64 must be read as 100.
        return 0xFFFFFF00u | c.byte;  // only the low byte counts
      });
      Regs regs;
      regs.esi = base;
      const Result r = e.Run(Cdecl(entry, {}, regs));
      EXPECT_EQ(r.eax, entry == b.address ? c.day : c.night) << (entry == b.address ? "+0x00" : "+0x30");
      // With the operands as loaded, both entries ask about technology 24, and each asks exactly
      // once.
      EXPECT_EQ(techAsked, std::vector<std::uint32_t>{24});
    }
  }
}

TEST(BaseDurabilityRecovery, TheTechnologyWritersOperandsAreTheOnesUsed) {
  const auto& b = blocks::base_durability_recovery;
  Emu e;
  e.Load(b);
  LoadCommon(e);
  // Overwrites the night technology with 31 and its bonus with 50. The night path must read these
  // operands rather than fixed values.
  e.WriteU8(0x8ec326, 31);
  e.WriteU32(0x8ec32c, 50);
  std::vector<std::uint32_t> techAsked;
  e.Stub(kStubArea, 4, [&](Emu& e) {
    techAsked.push_back(e.Arg(0));
    return 1u;
  });
  const std::uint32_t base = ObjectWithVirtual(e, 0x60, kStubArea);
  e.Stub(0x4b9a40, 0, [](Emu&) { return 100u; });
  Regs regs;
  regs.esi = base;
  // 450 x 40 % = 180, + 50 % = 270
  EXPECT_EQ(e.Run(Cdecl(b.at("night"), {}, regs)).eax, 270u);
  EXPECT_EQ(techAsked, std::vector<std::uint32_t>{31});
}

// A base's food and horses as the game keeps them, through the stubbed routines.
struct Stocks {
  std::int32_t food = 0;
  std::int32_t horses = 0;
  // Each call to 0x4962f0 as (kind, kind, amount), in the order made.
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>> moves;  // (kind, kind, amount)
  Stocks(Emu& e, std::uint32_t base) {
    e.Stub(0x486df0, 0, [this, base](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), base);
      // Returns food when the block asks, with no arguments.
      return static_cast<std::uint32_t>(food);
    });
    e.Stub(0x486950, 4, [this, base](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), base);
      // Horses are asked for as kind 4.
      EXPECT_EQ(e.Arg(0), 4u);
      return static_cast<std::uint32_t>(horses);
    });
    e.Stub(0x4962f0, 12, [this, base](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), base);
      moves.emplace_back(e.Arg(0), e.Arg(1), static_cast<std::int32_t>(e.Arg(2)));
      return 0u;
    });
  }
};

TEST(BaseHorsesForFood, AShortfallCostsHorsesByTheCoefficient) {
  struct Case {
    std::int32_t food, consumption;
    std::uint8_t coefficient;
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>> moves;
  };
  const Case cases[] = {
      {100, 150, 100, {{4, 4, -50}}},
      {100, 150, 200, {{4, 4, -100}}},  // two horses per missing unit
      {0, 3, 150, {{4, 4, -4}}},         // 4.5, toward zero over the whole shortfall
      {100, 150, 0, {{4, 4, 0}}},
      {150, 150, 200, {}},
      {500, 150, 200, {}},
  };
  const auto& b = blocks::base_horses_for_food;
  EXPECT_EQ(b.value("coefficient").offset, 0x13u);
  EXPECT_EQ(b.at("after_consumption"), 0x8ec550u);
  EXPECT_EQ(b.at("food_query"), 0x8ec568u);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.food) + " food for " + std::to_string(c.consumption) + " at " +
                 std::to_string(c.coefficient));
    Emu e;
    e.Load(b);
    e.Load(blocks::percent_routine);
    e.WriteU8(b.address + 0x13, c.coefficient);
    const std::uint32_t base = e.Alloc(0x100);
    Stocks stocks(e, base);
    stocks.food = c.food;
    // The consumption routine removes 8 bytes: the two arguments the trampoline pushes.
    e.Stub(0x49d200, 8, [&](Emu&) { return static_cast<std::uint32_t>(c.consumption); });
    Continuation back(e, 0x59bfe6);
    Regs regs;
    regs.esi = base;
    // The replaced call's two arguments, pushed by the game before the jump.
    const std::uint32_t entry = Trampoline(e, Join({{0x6A, 0x01}, {0x6A, 0x02}}), b.at("after_consumption"));
    e.Run(Cdecl(entry, {}, regs));
    EXPECT_EQ(back.reached, 1);
    // eax must still hold the consumption when the game resumes, whatever was taken from the
    // horses.
    EXPECT_EQ(static_cast<std::int32_t>(back.eax), c.consumption);
    EXPECT_EQ(stocks.moves, c.moves);
  }
}

TEST(BaseHorsesForFood, TheFoodQueryAnswersWithHorsesWhenThereIsNoFood) {
  struct Case {
    std::int32_t food, horses;
    std::int32_t expected;
  };
  // Any food at all is the answer; only when food is 0 are the horses returned, even if there are
  // 0 horses.
  const Case cases[] = {{120, 900, 120}, {1, 900, 1}, {0, 900, 900}, {0, 0, 0}};
  const auto& b = blocks::base_horses_for_food;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.food) + " food, " + std::to_string(c.horses) + " horses");
    Emu e;
    e.Load(b);
    const std::uint32_t base = e.Alloc(0x100);
    Stocks stocks(e, base);
    stocks.food = c.food;
    stocks.horses = c.horses;
    EXPECT_EQ(static_cast<std::int32_t>(e.Run(Thiscall(b.at("food_query"), base)).eax), c.expected);
  }
}

TEST(FortStockCapReturns, EachPathLoadsTheClassCapOfItsTable) {
  const auto& b = blocks::fort_stock_cap_returns;
  EXPECT_EQ(b.address, 0x48d8ddu);
  EXPECT_EQ(b.length(), 50u);
  // Class of each of the 12 kinds. The two cap tables hold 100 + class and 200 + class, so the
  // result shows which table and which class were used. Kind 5 is class 2 and gives 202 with the
  // technology, 102 without it.
  const std::uint8_t classes[12] = {0, 0, 0, 0, 1, 2, 2, 2, 2, 3, 3, 3};
  for (std::uint32_t kind = 0; kind < 12; ++kind) {
    for (bool tech : {true, false}) {
      SCOPED_TRACE("kind " + std::to_string(kind) + (tech ? " with" : " without") + " technology");
      Emu e;
      e.Load(b);
      e.Write(0x8e8314, classes);
      for (std::uint32_t c = 0; c < 4; ++c) {
        e.WriteU32(0x8e8330 + 4 * c, 100 + c);
        e.WriteU32(0x8e8340 + 4 * c, 200 + c);
      }
      Regs regs;
      regs.ecx = kind;
      // The routine's frame: its saved esi on top of the stack.
      const std::uint32_t entry = Trampoline(e, {0x56}, tech ? b.address : b.at("base_caps"));
      const Result r = e.Run(Stdcall(entry, {0}, regs));
      EXPECT_EQ(r.eax, (tech ? 200u : 100u) + classes[kind]);
    }
  }
}

// The siege test: which bases it was asked about, and which are besieged.
struct Siege {
  std::set<std::uint32_t> besieged;
  std::vector<std::uint32_t> asked;
  explicit Siege(Emu& e) {
    e.Stub(0x4b99b0, 4, [this](Emu& e) {
      // The siege test is called on the object at 0x799895c, with the base as its one argument.
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), 0x799895cu);
      asked.push_back(e.Arg(0));
      return besieged.count(e.Arg(0)) ? 1u : 0u;
    });
  }
};

TEST(SiegeNoIncome, ABesiegedBaseGetsNothingAtEachOfTheFourSites) {
  const auto& b = blocks::siege_no_income;
  EXPECT_EQ(b.at("from_5906a1"), 0x8ea750u);
  EXPECT_EQ(b.at("from_59967d"), 0x8ea778u);
  EXPECT_EQ(b.at("from_5996c3"), 0x8ea798u);
  for (bool besieged : {false, true}) {
    SCOPED_TRACE(besieged ? "besieged" : "free");
    const std::uint32_t base = 0x4000;
    {  // +0x00: the amount of the replaced call
      Emu e;
      e.Load(b);
      Siege siege(e);
      if (besieged) siege.besieged.insert(base);
      // The replaced call's result, 750, is the income a free base keeps.
      e.Stub(0x4ceae0, 0, [](Emu&) { return 750u; });
      Continuation back(e, 0x59052c);
      Regs regs;
      regs.esi = base;
      regs.ecx = 0x11;
      e.Run(Cdecl(b.address, {}, regs));
      EXPECT_EQ(back.eax, besieged ? 0u : 750u);
      EXPECT_EQ(siege.asked, std::vector<std::uint32_t>{base});
    }
    for (std::uint32_t entry : {b.at("from_5906a1"), b.at("from_5996c3")}) {  // the value tested next
      Emu e;
      e.Load(b);
      Siege siege(e);
      if (besieged) siege.besieged.insert(base);
      Continuation back(e, entry == b.at("from_5906a1") ? 0x5906a6 : 0x5996c8);
      Regs regs;
      (entry == b.at("from_5906a1") ? regs.esi : regs.edi) = base;
      regs.eax = 3;
      regs.ecx = 0x22;
      regs.edx = 0x33;
      // The argument the replaced add esp, 4 removes.
      const std::uint32_t at = Trampoline(e, {0x6A, 0x09}, entry);
      e.Run(Cdecl(at, {}, regs));
      EXPECT_EQ(back.eax, besieged ? 0u : 3u);
      // ecx and edx must reach the game unchanged.
      EXPECT_EQ(back.ecx, 0x22u);
      EXPECT_EQ(back.edx, 0x33u);
      EXPECT_EQ(siege.asked, std::vector<std::uint32_t>{base});
    }
    {  // +0x50: the amount into esi (and eax)
      Emu e;
      e.Load(b);
      Siege siege(e);
      if (besieged) siege.besieged.insert(base);
      Continuation back(e, 0x599682);
      Regs regs;
      regs.edi = base;
      // From -7, a free base ends with -6 and a besieged one with 0, and edx is left at -1.
      regs.eax = static_cast<std::uint32_t>(-7);
      // The game keeps esi; here it is saved around the block and read back.
      const std::uint32_t at = e.Alloc(32);
      // The offset is counted from at + 6, the end of the 5-byte call that follows the first byte.
      // After the call, the wrapper returns the block's esi in eax, so r.eax checks esi while
      // back.eax checks eax.
      const std::uint32_t rel = b.at("from_59967d") - (at + 6);
      e.Write(at, std::vector<std::uint8_t>{0x56, 0xE8, static_cast<std::uint8_t>(rel),
                                            static_cast<std::uint8_t>(rel >> 8),
                                            static_cast<std::uint8_t>(rel >> 16),
                                            static_cast<std::uint8_t>(rel >> 24), 0x89, 0xF0, 0x5E, 0xC3});
      const Result r = e.Run(Cdecl(at, {}, regs));
      EXPECT_EQ(static_cast<std::int32_t>(r.eax), besieged ? 0 : -6);
      EXPECT_EQ(static_cast<std::int32_t>(back.eax), besieged ? 0 : -6);
      EXPECT_EQ(back.edx, 0xFFFFFFFFu) << "as the replaced cdq left it";
      EXPECT_EQ(siege.asked, std::vector<std::uint32_t>{base});
    }
  }
}

TEST(DestroyedCityShare, TheCharmShareButAtLeastTheMinimum) {
  struct Case {
    std::uint8_t charm, multiplier;
    std::uint32_t minimum, expected;
  };
  // The share is charm x multiplier %, truncated, then raised to the minimum. 80 at 10 % gives 8,
  // 51 gives 5.1 and so 5, and 255 at 0 % is lifted to 100.
  const Case cases[] = {{80, 10, 5, 8}, {40, 10, 5, 5}, {50, 10, 5, 5}, {51, 10, 5, 5},
                        {200, 50, 5, 100}, {255, 0, 100, 100}, {90, 100, 0, 90}};
  const auto& b = blocks::destroyed_city_share;
  EXPECT_EQ(b.address + b.value("multiplier").offset, 0x4b32bcu);
  EXPECT_EQ(b.address + b.value("minimum").offset, 0x4b32ceu);
  // The game resumes at 0x4b32d7, 5 bytes past the capture call.
  EXPECT_EQ(b.at("capture_call"), 0x4b32d2u);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.charm) + " x " + std::to_string(c.multiplier) + " %, at least " +
                 std::to_string(c.minimum));
    Emu e;
    e.Load(b);
    e.Load(blocks::percent_routine);
    e.WriteU8(0x4b32bc, c.multiplier);
    e.WriteU32(0x4b32ce, c.minimum);
    Continuation back(e, 0x4b32d7);
    Regs regs;
    // Only al holds the charm, so the upper bytes are filled to show they are ignored.
    regs.eax = 0xABCDEF00u | c.charm;  // only al is the charm
    regs.edi = c.minimum;
    e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(back.eax, c.expected);
  }
}

// The game side of a force's destruction for the captured-technology block.
struct Conquest {
  static constexpr std::uint32_t kWinner = 0x5000, kLoser = 0x6000;
  std::map<std::uint32_t, std::set<std::uint32_t>> has;  // force -> technologies
  std::map<std::uint32_t, std::uint32_t> records;        // technology -> record
  std::deque<std::uint32_t> draws;
  std::vector<std::uint32_t> ranges, granted, asked;
  std::vector<std::string> messages;
  std::uint32_t count = 1;

  Conquest(Emu& e) {
    // -1 at +0x9c for both forces. The listing test sets the winner's value to 63, and technology
    // 63 is then left out.
    e.WriteU32(kWinner + 0x9c, 0xFFFFFFFF);
    e.WriteU32(kLoser + 0x9c, 0xFFFFFFFF);
    e.Stub(0x480f70, 4, [this](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), kLoser);
      EXPECT_EQ(e.Arg(0), 22u);
      // The block asks the loser for what it has of kind 22. The count tests show that a count
      // other than 1 stops the capture.
      return count;
    });
    e.Stub(0x472150, 4, [this](Emu& e) {
      ranges.push_back(e.Arg(0));
      // Draws come off the queue in order, so a test must queue one for every draw the block
      // makes.
      const std::uint32_t v = draws.front();
      draws.pop_front();
      return v;
    });
    e.Stub(0x4811e0, 4, [this](Emu& e) {
      // Answers per force and technology from the has map.
      return has[e.Reg(UC_X86_REG_ECX)].count(e.Arg(0)) ? 1u : 0u;
    });
    e.Stub(0x490c10, 4, [this](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), 0x7201958u);
      asked.push_back(e.Arg(0));
      auto it = records.find(e.Arg(0));
      return it == records.end() ? 0u : it->second;
    });
    e.Stub(0x481260, 4, [this](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), kWinner);
      granted.push_back(e.Arg(0));
      // A granted technology is also added to the winner's holdings.
      has[kWinner].insert(e.Arg(0));
      return 1u;
    });
    e.Stub(0x5890a0, 8, [this](Emu& e) {
      EXPECT_EQ(e.Arg(1), kWinner);
      std::string text;
      // Reads the message text up to its terminating zero.
      for (std::uint32_t a = e.Arg(0);; ++a) {
        const std::uint8_t c = e.ReadU8(a);
        if (!c) break;
        text.push_back(static_cast<char>(c));
      }
      messages.push_back(text);
      return 0u;
    });
  }

  void Record(Emu& e, std::uint32_t tech, std::uint8_t level, std::int32_t prerequisite,
              const std::string& name) {
    // Record layout: the name from offset 0, the level byte at +0x5c, and the prerequisite dword
    // at +0x64, where -1 means none.
    const std::uint32_t r = e.Alloc(0x80);
    e.Write(r, std::vector<std::uint8_t>(name.begin(), name.end()));
    e.WriteU8(r + 0x5c, level);
    e.WriteU32(r + 0x64, static_cast<std::uint32_t>(prerequisite));
    records[tech] = r;
  }
};

Result RunCapture(Emu& e, std::uint32_t place) {
  // 0x4c bytes of work area filled with 0xEE, so the block cannot rely on the area starting
  // zeroed.
  e.Write(0x8e8400, std::vector<std::uint8_t>(0x4c, 0xEE));  // the game's work area
  Regs regs;
  regs.ebx = place;
  // The winner is in esi, the loser in edi, and the place in ebx.
  regs.esi = Conquest::kWinner;
  regs.edi = Conquest::kLoser;
  return e.Run(Cdecl(blocks::captured_technology.at("capture"), {}, regs));
}

TEST(CapturedTechnology, TheDrawSetsTheLevelLimitFromTheThresholds) {
  struct Case {
    std::uint32_t draw;
    std::uint32_t limit;  // the highest level that can be taken
  };
  // Thresholds 4, 12, 24, 40, 60, 84: below 4 the limit is 6, ..., 84 and above 0.
  const Case cases[] = {{0, 6}, {3, 6}, {4, 5}, {11, 5}, {23, 4}, {39, 3}, {59, 2}, {83, 1}, {84, 0}, {99, 0}};
  const auto& b = blocks::captured_technology;
  EXPECT_EQ(b.at("thresholds"), 0x9149e4u);
  EXPECT_EQ(b.at("capture"), 0x914ae0u);
  for (const Case& c : cases) {
    SCOPED_TRACE("draw " + std::to_string(c.draw));
    Emu e;
    e.Load(b);
    Conquest q(e);
    // The loser has technologies 10..15 of levels 1..6; the winner none.
    for (std::uint32_t level = 1; level <= 6; ++level) {
      q.has[Conquest::kLoser].insert(9 + level);
      q.Record(e, 9 + level, static_cast<std::uint8_t>(level), -1, "T" + std::to_string(level));
    }
    // The first draw, out of 100, sets the limit; the second picks the list index, and 0 takes the
    // first entry.
    q.draws = {c.draw, 0};
    RunCapture(e, 12);
    if (c.limit == 0) {
      // With limit 0, the second draw is never made and nothing is granted.
      EXPECT_EQ(q.ranges, std::vector<std::uint32_t>{100});
      EXPECT_TRUE(q.granted.empty());
      continue;
    }
    // The list holds the technologies of level 1..limit; the first is drawn.
    EXPECT_EQ(q.ranges, (std::vector<std::uint32_t>{100, c.limit}));
    EXPECT_EQ(q.granted, std::vector<std::uint32_t>{10});
  }
}

TEST(CapturedTechnology, OnlyWhatTheLoserHasAndTheWinnerMayTakeIsListed) {
  const auto& b = blocks::captured_technology;
  Emu e;
  e.Load(b);
  e.WriteU8(0x9149e4, 100);  // every draw: limit 6
  Conquest q(e);
  auto& loser = q.has[Conquest::kLoser];
  auto& winner = q.has[Conquest::kWinner];
  loser = {1, 2, 3, 4, 5, 6, 7, 63};
  winner = {2, 40};
  q.Record(e, 1, 1, -1, "A");      // taken
  q.Record(e, 2, 1, -1, "B");      // the winner has it
  q.Record(e, 3, 1, 40, "C");      // prerequisite the winner has: taken
  q.Record(e, 4, 1, 41, "D");      // prerequisite the winner lacks
  q.Record(e, 5, 6, -1, "E");      // level 6: taken
  q.Record(e, 6, 7, -1, "F");      // level 7 is above every limit
  // 7 has no record
  q.Record(e, 63, 1, -1, "G");     // the winner's +0x9c
  e.WriteU32(Conquest::kWinner + 0x9c, 63);
  // With +0x60 at 8, no message is sent; the message test below sets 7 and gets one.
  e.WriteU32(Conquest::kWinner + 0x60, 8);  // not told
  q.draws = {50, 2};
  RunCapture(e, 41);
  // The list is 1, 3, 5, so the second draw's range is 3. A draw of 2 then takes 5.
  EXPECT_EQ(q.ranges, (std::vector<std::uint32_t>{100, 3}));
  EXPECT_EQ(q.granted, std::vector<std::uint32_t>{5});  // the list 1, 3, 5; the third
  EXPECT_TRUE(q.messages.empty());
}

TEST(CapturedTechnology, TheWinnerIsToldTheNameBetweenTheColourCodes) {
  const auto& b = blocks::captured_technology;
  Emu e;
  e.Load(b);
  Conquest q(e);
  q.has[Conquest::kLoser] = {9};
  q.Record(e, 9, 1, -1, "\xB3\x4E\xA8\xA5");
  e.WriteU32(Conquest::kWinner + 0x60, 7);
  q.draws = {0, 0};
  RunCapture(e, 0);
  ASSERT_EQ(q.messages.size(), 1u);
  // The record's name bytes must appear unchanged inside the block's message.
  EXPECT_EQ(q.messages[0], "\xBC\xC4\xA4\xE8\xAC\xEC\xA7\xDE\x1B[1x\xB3\x4E\xA8\xA5\x1B[0x\xA4\x77\xC0\xF2\xB1\x6F\xA1\x49");
}

TEST(CapturedTechnology, OnlyTheLastCityOfAForceCounts) {
  struct Case {
    const char* what;
    std::uint32_t place, count;
  };
  // With count 1 at places 12, 41 and 0, the tests above reach the draws. Here place 42, place 86
  // and a count of 2 each stop the capture before any draw.
  const Case cases[] = {{"a pass", 42, 1}, {"a port", 86, 0}, {"the loser keeps more", 5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(blocks::captured_technology);
    Conquest q(e);
    q.count = c.count;
    q.has[Conquest::kLoser] = {1};
    q.Record(e, 1, 1, -1, "A");
    RunCapture(e, c.place);
    EXPECT_TRUE(q.ranges.empty());
    EXPECT_TRUE(q.granted.empty());
  }
}

// A base's stocks through the game's get, set and weapon routines.
struct BaseStocks {
  // The owner returned for the base; -1 means it has none.
  std::int32_t owner = 3;
  bool player = false;
  std::map<std::uint32_t, std::int32_t> values = {{0, 100}, {1, 200}, {2, 300}};
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>> weapons;
  std::vector<std::pair<std::uint32_t, std::int32_t>> sets;
  int replaced = 0;
  BaseStocks(Emu& e, std::uint32_t base) {
    e.Stub(0x487960, 0, [this, base](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), base);
      return static_cast<std::uint32_t>(owner);
    });
    e.Stub(0x480c40, 4, [this](Emu& e) {
      EXPECT_EQ(e.Arg(0), static_cast<std::uint32_t>(owner));
      return player ? 1u : 0u;
    });
    // Reads a stock by index from values, starting at 100, 200 and 300.
    e.Stub(0x4878a0, 4, [this](Emu& e) { return static_cast<std::uint32_t>(values[e.Arg(0)]); });
    e.Stub(0x4878d0, 8, [this](Emu& e) {
      sets.emplace_back(e.Arg(0), static_cast<std::int32_t>(e.Arg(1)));
      // A set also updates values, so a later read sees it.
      values[e.Arg(0)] = static_cast<std::int32_t>(e.Arg(1));
      return 0u;
    });
    e.Stub(0x4962f0, 12, [this](Emu& e) {
      weapons.emplace_back(e.Arg(0), e.Arg(1), static_cast<std::int32_t>(e.Arg(2)));
      return 0u;
    });
    // Counts the calls to the replaced routine.
    e.Stub(0x5cafd0, 0, [this](Emu&) {
      ++replaced;
      return 0u;
    });
  }
};

TEST(BaseAutoResources, TheRowOfTheKindIsAddedToBasesThatPassTheOwnerCondition) {
  struct Case {
    const char* what;
    std::uint8_t condition[2];
    std::int32_t owner;
    bool player;
    std::uint32_t kind;
    bool added;
  };
  const Case cases[] = {
      {"电脑: a computer's city", {0x85, 0xA4}, 3, false, 0, true},
      {"电脑: a player's city", {0x85, 0xA4}, 3, true, 0, false},
      {"玩家: a player's pass", {0x84, 0xA4}, 3, true, 1, true},
      {"玩家: a computer's port", {0x84, 0xA4}, 3, false, 2, false},
      {"全部: a player's port", {0x85, 0x00}, 3, true, 2, true},
      {"全部: a computer's city", {0x85, 0x00}, 0, false, 0, true},
      {"no owner", {0x85, 0x00}, -1, false, 0, false},
      {"not a base", {0x85, 0x00}, 3, false, 3, false},
  };
  const auto& b = blocks::base_auto_resources;
  EXPECT_EQ(b.at("condition"), 0x8eaa49u);
  EXPECT_EQ(b.at("auto_resource_table"), 0x8eab00u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(b);
    e.Write(0x8eaa49, c.condition);
    for (std::uint32_t kind = 0; kind < 3; ++kind)
      for (std::uint32_t a = 0; a < 5; ++a) e.WriteU32(0x8eab00 + 20 * kind + 4 * a, 1000 * (kind + 1) + a);
    const std::uint32_t base = e.Alloc(0x40);
    e.WriteU32(base + 8, c.kind);
    BaseStocks stocks(e, base);
    stocks.owner = c.owner;
    stocks.player = c.player;
    Continuation back(e, 0x59a070);
    Regs regs;
    regs.esi = base;
    e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    // The replaced call runs once, whether or not anything is added.
    EXPECT_EQ(stocks.replaced, 1);
    if (!c.added) {
      EXPECT_TRUE(stocks.sets.empty());
      EXPECT_TRUE(stocks.weapons.empty());
      continue;
    }
    const std::int32_t row = 1000 * static_cast<std::int32_t>(c.kind + 1);
    // Columns 0 to 2 are added to stocks 0 to 2 through get and set. Column 3 goes to weapons 1 to
    // 3 and column 4 to weapon 4. For kind 0, the stocks become 1100, 1201 and 1302.
    EXPECT_EQ(stocks.sets, (std::vector<std::pair<std::uint32_t, std::int32_t>>{
                               {0, 100 + row}, {1, 200 + row + 1}, {2, 300 + row + 2}}));
    EXPECT_EQ(stocks.weapons, (std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>>{
                                  {1, 1, row + 3}, {2, 2, row + 3}, {3, 3, row + 3}, {4, 4, row + 4}}));
  }
}

constexpr const char* kNames[8] = {"\xB0\xD3\xB6\x54", "\xA4\xF4\xB4\xE4", "\xBE\xC7\xB3\x4E",
                                   "\xAF\x62\xAA\xAA", "\xA6\x4B\xB3\x79", "\xAD\x6E\xB6\xEB",
                                   "\xAB\x6C\xAB\x69", "\xC6\x5A\xAF\xEE"};

// Each name sits in an 8-byte slot from 0x913800: its 4 bytes, two zero bytes, then 0xCC filler.
void WritePropertyNames(Emu& e) {
  for (std::uint32_t k = 0; k < 8; ++k) {
    e.Write(0x913800 + 8 * k, std::vector<std::uint8_t>(kNames[k], kNames[k] + 4));
    e.Write(0x913804 + 8 * k, std::vector<std::uint8_t>{0, 0, 0xCC, 0xCC});
  }
}

// Reads a zero-terminated string, without the zero.
std::string ReadText(Emu& e, std::uint32_t at) {
  std::string text;
  for (;; ++at) {
    const std::uint8_t c = e.ReadU8(at);
    if (!c) return text;
    text.push_back(static_cast<char>(c));
  }
}

TEST(CityPropertyText, NamesTheCitysPropertiesWithTheSeparatorBetweenThem) {
  struct Case {
    std::uint8_t properties;
    std::string text;
  };
  // Bit k of the properties names kNames[k], so 0x26 gives bits 1, 2 and 5. The separator goes
  // only between names, and 0 leaves the text as it was.
  const Case cases[] = {
      {0x00, "city:"},
      {0x01, std::string("city:") + kNames[0]},
      {0x80, std::string("city:") + kNames[7]},
      {0x26, std::string("city:") + kNames[1] + "/" + kNames[2] + "/" + kNames[5]},
      {0xFF, std::string("city:") + kNames[0] + "/" + kNames[1] + "/" + kNames[2] + "/" + kNames[3] + "/" +
                 kNames[4] + "/" + kNames[5] + "/" + kNames[6] + "/" + kNames[7]},
  };
  const auto& b = blocks::city_property_text;
  // Pins the block so that its offset 0x48 falls at 0x913a50.
  EXPECT_EQ(b.address + 0x48, 0x913a50u);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.properties));
    Emu e;
    e.Load(b);
    WritePropertyNames(e);
    const std::uint32_t separator = e.Alloc(16);
    e.Write(separator, std::vector<std::uint8_t>{'/', 0});
    // The game keeps a pointer to the separator string at 0x8ae31c.
    e.WriteU32(0x8ae31c, separator);
    // Appends the string in the second argument to the one in the first and returns the first; the
    // caller removes the arguments.
    e.Stub(0x471fc0, 0, [](Emu& e) {
      std::uint32_t to = e.Arg(0);
      while (e.ReadU8(to)) ++to;
      for (std::uint32_t from = e.Arg(1);; ++from, ++to) {
        const std::uint8_t ch = e.ReadU8(from);
        e.WriteU8(to, ch);
        if (!ch) break;
      }
      return e.Arg(0);
    });
    const std::uint32_t city = e.Alloc(0x100);
    e.WriteU8(city + 0x7d, c.properties);
    e.WriteU8(city + 0x7e, 0xFF);  // the next field does not count
    const std::uint32_t text = e.Alloc(128);
    e.Write(text, std::vector<std::uint8_t>{'c', 'i', 't', 'y', ':', 0});
    Continuation back(e, 0x4c1dda);
    Regs regs;
    regs.esi = city;
    regs.edi = text;
    e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(ReadText(e, text), c.text);
  }
}

TEST(CityWindowProperties, AddsTheCaptionAndAMarkerAndANamePerProperty) {
  const auto& b = blocks::city_window_properties;
  Emu e;
  e.Load(b);
  e.Load(blocks::city_window_templates);
  e.Load(blocks::city_property_text);
  WritePropertyNames(e);
  const std::uint32_t window = e.Alloc(0x40);
  const std::uint32_t city = e.Alloc(0x100);
  // Bits 0 and 5 are set, so properties 0 and 5 are the ones held.
  e.WriteU8(city + 0x7d, 0x21);  // 商貿 and 要塞
  struct Added {
    std::uint32_t id, templ;
    std::uint8_t picture;
  };
  std::vector<Added> added;
  std::vector<std::tuple<std::uint32_t, std::string, std::uint32_t>> texts;  // (control, text, colour)
  e.Stub(0x61e5a0, 8, [&](Emu& e) {
    EXPECT_EQ(e.Reg(UC_X86_REG_ECX), window);
    // Records the id, the template and the template's picture byte at +0x0a. It returns 0x10000 +
    // id as the new control.
    added.push_back({e.Arg(1), e.Arg(0), e.ReadU8(e.Arg(0) + 0x0a)});
    return 0x10000 + e.Arg(1);
  });
  e.Stub(0x6216c0, 8, [&](Emu& e) {
    // Records the control in ecx, the text and the colour.
    texts.emplace_back(e.Reg(UC_X86_REG_ECX), ReadText(e, e.Arg(0)), e.Arg(1));
    return 0u;
  });
  int replaced = 0;
  e.Stub(0x47c100, 4, [&](Emu&) {
    ++replaced;
    return 0u;
  });
  Continuation back(e, 0x61f725);
  Regs regs;
  regs.esi = window;
  regs.edi = city;
  const std::uint32_t entry = Trampoline(e, {0x6A, 0x05}, b.address);  // the replaced call's argument
  e.Run(Cdecl(entry, {}, regs));
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(back.reached, 1);
  // 18 controls: two captions, then a marker and a name for each of the 8 properties. There are 9
  // texts: one caption and the 8 names.
  ASSERT_EQ(added.size(), 18u);
  EXPECT_EQ(added[0].id, 0x1682u);
  EXPECT_EQ(added[0].templ, 0x913b68u);
  EXPECT_EQ(added[1].id, 0x1683u);
  EXPECT_EQ(added[1].templ, 0x913b80u);
  ASSERT_EQ(texts.size(), 9u);
  // The caption text goes on the second caption control, 0x1683.
  EXPECT_EQ(texts[0], std::make_tuple(0x11683u, std::string("\xAF\x53\xA9\xCA"), 0xFFFFFFFFu));
  for (std::uint32_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const bool has = k == 0 || k == 5;
    // Markers and names alternate after the two captions. Their ids run from 0x1688 and 0x1694,
    // with templates 24 bytes apart from 0x913b98 and 0x913c58. A held property gets picture 146
    // and colour 0xFFFFFFFF; any other gets 155 and 0xA0A0A0A0.
    const Added& marker = added[2 + 2 * k];
    const Added& name = added[3 + 2 * k];
    EXPECT_EQ(marker.id, 0x1688 + k);
    EXPECT_EQ(marker.templ, 0x913b98 + 24 * k);
    EXPECT_EQ(marker.picture, has ? 146 : 155);
    EXPECT_EQ(name.id, 0x1694 + k);
    EXPECT_EQ(name.templ, 0x913c58 + 24 * k);
    EXPECT_EQ(texts[1 + k], std::make_tuple(0x10000 + 0x1694 + k, std::string(kNames[k]),
                                            has ? 0xFFFFFFFFu : 0xA0A0A0A0u));
  }
}

}  // namespace
}  // namespace kelm::emu
