// The cost code of the action points under the emulator: the corps' cost
// with its penalty and the query discount, the object's cost with the skill
// percentage, the getters, and the zero guards of commands 8 and 13.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include "patch/blocks.h"
#include "patch/emu.h"

namespace kelm::emu {
namespace {

// Mapped as 0x100 bytes of emulator memory by the constructor, before any run; the tests
// themselves never write to it.
constexpr std::uint32_t kScenario = 0x7201958;

// Emulator with every cost block loaded, plus a corps and an object whose shared vtable leads to
// stubbed routines. The public fields feed those stubs, and the stubs read them at call time, so a
// test sets them after construction and before each run.
struct CostEmu {
  Emu e;
  std::uint32_t corps = 0, object = 0, vtable = 0, record = 0;
  std::uint32_t cities = 0, limit = 6, queryCount = 0, skill = 0;
  bool valid = true;

  CostEmu() {
    for (const patch::Block* b : {&blocks::cost_table, &blocks::corps_cost, &blocks::object_cost,
                                  &blocks::percent_routine, &blocks::clamp_byte_routine, &blocks::cost_getters,
                                  &blocks::cost_guards})
      e.Load(*b);
    e.Map(kScenario, 0x100);
    vtable = e.Alloc(0x100);
    corps = e.Alloc(0x100);
    object = e.Alloc(0x100);
    record = e.Alloc(0x40);
    // The first word of each object is its vtable pointer, and both point at the same vtable, so
    // the same stubbed methods answer for corps and object.
    e.WriteU32(corps, vtable);
    e.WriteU32(object, vtable);
    // Stubs stand for the game's and the common routines.
    const std::uint32_t cityCount = e.Alloc(16), forceNumber = e.Alloc(16), corpsNumber = e.Alloc(16),
                        hasSkill = e.Alloc(16);
    e.WriteU32(vtable + 0x4c, cityCount);
    e.WriteU32(vtable + 0x40, forceNumber);
    e.WriteU32(vtable + 0x44, corpsNumber);
    e.WriteU32(vtable + 0x58, hasSkill);
    e.Stub(cityCount, 0, [this](Emu&) { return cities; });
    // The stubs chain: the force number 3 leads to the record, and the corps number 7 becomes 107
    // through the +100 routine, which the lookup at 0x490ad0 turns back into this corps; any other
    // argument gets 0.
    e.Stub(forceNumber, 0, [](Emu&) { return 3u; });
    e.Stub(corpsNumber, 0, [](Emu&) { return 7u; });
    // Answers 1 only when asked for the skill held in the field skill, so a test picks which skill
    // the general has by setting that field.
    e.Stub(hasSkill, 4, [this](Emu& e) { return e.Arg(0) == skill ? 1u : 0u; });
    e.Stub(0x8e8c30, 0, [this](Emu&) { return limit; });               // DirectCityLimitRoutine
    e.Stub(0x490aa0, 4, [this](Emu& e) { return e.Arg(0) == 3 ? record : 0u; });
    // The query count comes back only for the argument 0x22; the corps cost takes 20 percent off
    // per count, as the cases below show.
    e.Stub(0x4811e0, 4, [this](Emu& e) { return e.Arg(0) == 0x22 ? queryCount : 0u; });
    e.Stub(0x47b080, 4, [](Emu& e) { return e.Arg(0) + 100; });
    e.Stub(0x490ad0, 4, [this](Emu& e) { return e.Arg(0) == 107 ? corps : 0u; });
    // Follows the valid field; when it is false the object cost comes out 0.
    e.Stub(0x47a630, 0, [this](Emu&) { return valid ? 1u : 0u; });
  }
  // Enters the corps block at its base_cost label with the command index pushed and ecx holding
  // the corps, then reads the result from eax.
  std::uint32_t CorpsCost(std::uint32_t i) {
    Regs r;
    r.ecx = corps;
    return e.Run(Stdcall(blocks::corps_cost.at("base_cost"), {i}, r)).eax;
  }
  std::uint32_t ObjectCost(std::uint32_t obj, std::uint32_t i) {
    return e.Run(Stdcall(blocks::object_cost.address, {obj, i})).eax;
  }
};

TEST(CorpsCostBlock, PenaltyBeyondTheLimitAndTheQueryDiscount) {
  struct Case {
    std::uint32_t command, cities, limit, query, expected;
  };
  // The penalty is 10 percent per city beyond the limit, e.g. 8 cities over 6 add 20 percent of
  // 50; the discount is 20 percent per query count. Command 6 with 200 cities gives 50 + 50 x 1940
  // / 100 = 1020, which the clamp holds to 255; five queries take off the whole cost.
  const Case cases[] = {
      {0, 3, 6, 0, 20},    // within the limit: the base cost
      {6, 8, 6, 0, 60},    // 50 + 50 x 20 / 100
      {15, 6, 6, 1, 24},   // 30 - 30 x 20 / 100
      {13, 40, 6, 0, 22},  // 5 + 5 x 340 / 100
      {6, 200, 6, 0, 255}, // held to 255
      {0, 1, 6, 5, 0},     // 100 % discount
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // A fresh emulator per case, so nothing written by one case reaches the next.
    CostEmu m;
    m.cities = c.cities;
    m.limit = c.limit;
    m.queryCount = c.query;
    EXPECT_EQ(m.CorpsCost(c.command), c.expected);
  }
}

TEST(ObjectCostBlock, TheSkillOfTheSlotPaysItsPercentageAndAnInvalidCorpsNothing) {
  CostEmu m;
  m.cities = 1;
  // A skill field of 0 matches no slot and one city is within the limit, so the plain table cost
  // of command 2, 20, comes back.
  EXPECT_EQ(m.ObjectCost(m.object, 2), 20u);
  m.skill = 318 + 1;  // the slot of command 2
  EXPECT_EQ(m.ObjectCost(m.object, 2), 20u);  // 100 % as the table is written
  // Byte 2 of the percentage table (every byte 100 as loaded) set to 50 halves the cost of command
  // 2 for a general with its skill: 20 x 50 / 100 = 10.
  m.e.WriteU8(0x8eb0b0 + 2, 50);
  EXPECT_EQ(m.ObjectCost(m.object, 2), 10u);
  // Command 3's slot asks for another skill, so the same general pays the full 20.
  EXPECT_EQ(m.ObjectCost(m.object, 3), 20u);  // another slot
  EXPECT_EQ(m.ObjectCost(0, 2), 0u);
  m.valid = false;
  EXPECT_EQ(m.ObjectCost(m.object, 2), 0u);
}

TEST(CostGetters, EachReturnsTheCostWordOfItsCommand) {
  CostEmu m;
  const std::uint32_t words[] = {0x84c124, 0x84cd70, 0x84c5d4, 0x84c634, 0x84c8e0, 0x84c8a0, 0x84c5f4,
                                 0x84c8c0, 0x84cd50, 0x84bd64, 0x84ccec, 0x84cd98, 0x84cccc, 0x84c32c};
  // Each word gets a distinct value, so a getter that reads a neighbour's word fails.
  for (std::uint32_t k = 0; k < 14; ++k) m.e.WriteU32(words[k], 1000 + k);
  for (std::uint32_t k = 0; k < 14; ++k)
    EXPECT_EQ(m.e.Run(Cdecl(blocks::cost_getters.address + 8 * k)).eax, 1000 + k) << k;
}

TEST(CostGuards, ZeroCostsOfCommandsEightAndThirteen) {
  CostEmu m;
  std::uint32_t answer = 0;
  // The four return addresses record eax when the block reaches one of them. backEax keeps its
  // value between runs, so each check relies on that run ending at one of these stubs.
  m.e.Stub(0x5db840, 0, [&](Emu&) { return answer; });
  std::uint32_t backEax = 0;
  for (std::uint32_t back : {0x5f0d92u, 0x5f127du, 0x5fd659u, 0x5ece30u})
    m.e.Stub(back, 0, [&](Emu& e) { return backEax = e.Reg(UC_X86_REG_EAX); });
  m.e.Run(Cdecl(blocks::cost_guards.at("sortie_cost_once")));
  // A 0 from the routine at 0x5db840 comes back as 1, while a nonzero answer such as 7 passes
  // through unchanged.
  EXPECT_EQ(backEax, 1u);
  answer = 7;
  m.e.Run(Cdecl(blocks::cost_guards.at("sortie_cost_twice")));
  EXPECT_EQ(backEax, 7u);

  Regs r;
  r.eax = 100;
  // A 0 divisor in the cost word at 0x84bd64 gives 0xFFFF instead of a division; with 5 the result
  // is 100 / 5 = 20.
  m.e.WriteU32(0x84bd64, 0);
  m.e.Run(Cdecl(blocks::cost_guards.at("reward_divide"), {}, r));
  EXPECT_EQ(backEax, 0xFFFFu);
  m.e.WriteU32(0x84bd64, 5);
  m.e.Run(Cdecl(blocks::cost_guards.at("reward_divide"), {}, r));
  EXPECT_EQ(backEax, 20u);

  // At the block's start, a zero ecx makes it return with eax 0.
  r.ecx = 0;
  m.e.Run(Cdecl(blocks::cost_guards.address, {}, r));
  EXPECT_EQ(backEax, 0u);
}

}  // namespace
}  // namespace kelm::emu
