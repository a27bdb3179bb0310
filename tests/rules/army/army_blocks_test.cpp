// The army tab's code blocks that compute, under the emulator: the common
// routines they call are the base patch's own blocks; the game's routines
// are stubbed by the contracts the blocks' headers state.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <string>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/support/continuation.h"

namespace kelm::emu {
namespace {

using test::Continuation;

using namespace kelm::blocks;

// Entry addresses of the game's morale change and display routines. The tests stub them to record
// the arguments the blocks pass.
constexpr std::uint32_t kMoraleChange = 0x4964f0;
constexpr std::uint32_t kDisplay = 0x588bb0;
constexpr std::uint32_t kMethods = 0x61000000;  // a unit's method table, its methods stubbed
// Method slot N of the stub table points at kMethodCode + N, so stubbing kMethodCode + 0x54
// intercepts the method at table offset 0x54.
constexpr std::uint32_t kMethodCode = 0x61001000;

// Reinterprets a register or argument as two's complement, so a change passed as 0xFFFFFFFB
// compares as -5.
std::int32_t Signed(std::uint32_t v) { return static_cast<std::int32_t>(v); }

// The common routines the blocks call, as the base patch installs them.
void LoadCommonRoutines(Emu& e) {
  for (const patch::Block* b : {&percent_routine, &clamp_routine, &clamp_byte_routine, &at_least_routine,
                                &at_most_routine, &bit_test_routine, &troop_kind_routine})
    e.Load(*b);
}

// A unit whose method table answers the numbered queries from `queries`
// (method +0x58), its morale from `morale` (+0x54) and the method +0x60.
struct Unit {
  Emu& e;
  std::uint32_t address;
  std::map<std::uint32_t, std::uint32_t> queries;
  std::uint32_t morale = 0;
  // The answers of method +0x60, keyed by its argument; unknown keys answer 0, as `queries` does.
  std::map<std::uint32_t, std::uint32_t> tests;

  // Allocates 0x100 bytes and writes the table pointer at +0 and the type at +8. It fills 32 table
  // slots, and the stubs' second argument is the byte size of their arguments. The lambdas capture
  // `this`, so a Unit must stay where it was built for its stubs to read the right maps.
  Unit(Emu& emu, std::uint32_t type = 0) : e(emu), address(emu.Alloc(0x100)) {
    e.WriteU32(address, kMethods);
    e.WriteU32(address + 0x08, type);
    for (std::uint32_t slot = 0; slot < 0x80; slot += 4) e.WriteU32(kMethods + slot, kMethodCode + slot);
    e.Stub(kMethodCode + 0x54, 0, [this](Emu&) { return morale; });
    e.Stub(kMethodCode + 0x58, 4, [this](Emu& e) {
      auto it = queries.find(e.Arg(0));
      return it == queries.end() ? 0u : it->second;
    });
    e.Stub(kMethodCode + 0x60, 4, [this](Emu& e) {
      auto it = tests.find(e.Arg(0));
      return it == tests.end() ? 0u : it->second;
    });
  }
  // The soldier count is a u16 at +0x18, which the dynamic ability block reads.
  void Soldiers(std::uint16_t n) { e.WriteU16(address + 0x18, n); }
};

// --- command power ---

TEST(CommandPower, IsHeldWithinTheCapAndATransportHasNone) {
  const auto& b = command_power;
  struct Case {
    std::uint32_t type;
    std::uint8_t cap;
    std::int32_t start, change;
    std::uint8_t held;
    std::int32_t made;
  };
  // Command power at +0xa6 is clamped to the cap, and `made` is the change actually applied. From
  // 80 by +50 under cap 100 it holds 100 and makes 20; from 10 by -30 it holds 0 and makes -10.
  // Cap 0 and type 1 both hold nothing.
  const Case cases[] = {
      {0, 100, 30, 50, 80, 50},   {0, 100, 80, 50, 100, 20},  {0, 120, 80, 50, 120, 40},
      {0, 100, 10, -30, 0, -10},  {0, 0, 0, 40, 0, 0},        {1, 100, 0, 40, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " cap " + std::to_string(c.cap) + " from " +
                 std::to_string(c.start) + " by " + std::to_string(c.change));
    Emu e;
    LoadCommonRoutines(e);
    e.Load(b);
    // The cap is written into two places in the block, one used when adding and one when reading,
    // and both must agree.
    e.WriteU8(b.at("set_cap"), c.cap);
    e.WriteU8(b.at("get_cap"), c.cap);
    Unit unit(e, c.type);
    e.WriteU8(unit.address + 0xa6, static_cast<std::uint8_t>(c.start));
    const Result r = e.Run(Thiscall(b.at("command_add"), unit.address, {static_cast<std::uint32_t>(c.change)}));
    EXPECT_EQ(Signed(r.eax), c.made);
    EXPECT_EQ(e.ReadU8(unit.address + 0xa6), c.held);
    EXPECT_EQ(e.Run(Thiscall(b.at("command_get"), unit.address)).eax, c.held);
  }
  // The entry points are pinned because other blocks and game code call them at these addresses.
  EXPECT_EQ(b.at("command_get"), 0x911b50u);
  EXPECT_EQ(b.at("command_add"), 0x911b70u);
}

TEST(CommandPower, RecoversEachTurnByTheAbilityTimesTheRate) {
  const auto& b = command_sortie;
  struct Case {
    std::uint32_t type;
    std::uint8_t rate;
    std::uint32_t ability;
    std::uint8_t gained;
  };
  // The gain is ability × rate / 100, truncated: 80 × 10 / 100 = 8 and 99 × 33 / 100 = 32. Rate 0
  // and type 1 gain nothing.
  const Case cases[] = {{0, 10, 80, 8}, {0, 100, 73, 73}, {0, 0, 90, 0}, {1, 50, 90, 0}, {0, 33, 99, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE("rate " + std::to_string(c.rate) + " ability " + std::to_string(c.ability));
    Emu e;
    LoadCommonRoutines(e);
    e.Load(command_power);
    e.Load(b);
    e.WriteU8(b.at("recover"), c.rate);
    e.WriteU8(b.at("recover_attr"), 4);
    Unit unit(e, c.type);
    int replaced = 0;
    // The game call the block replaces must still run exactly once, and the block must jump back
    // into the game at the continuation address.
    e.Stub(0x4843a0, 0, [&](Emu&) { ++replaced; return 0u; });
    std::vector<std::uint32_t> asked;
    e.Stub(0x495720, 4, [&](Emu& e) {
      asked.push_back(e.Arg(0));
      return c.ability;
    });
    Continuation back(e, 0x59a2f5);
    Regs regs;
    regs.esi = unit.address;
    e.Run(Cdecl(b.at("each_turn"), {}, regs));
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(e.ReadU8(unit.address + 0xa6), c.gained);
    // Only for a non-transport is the ability query checked to receive the attribute number 4
    // written at `recover_attr`.
    if (c.type != 1) {
      EXPECT_EQ(asked, std::vector<std::uint32_t>{4});
    }
  }
}

// --- morale ---

TEST(MoraleCounter, IsHeldWithinAByteAndMoraleShowShowsTheChangeMade) {
  const auto& b = morale_counter;
  Emu e;
  LoadCommonRoutines(e);
  e.Load(b);
  Unit unit(e);
  // The block's main entry sets the counter at +0xa7 and saturates at 255, so 300 stores 255 and a
  // raise at 255 stays 255. From 7, a raise gives 8. A transport's counter stays 0.
  e.Run(Thiscall(b.address, unit.address, {300}));
  EXPECT_EQ(e.ReadU8(unit.address + 0xa7), 255);
  e.Run(Thiscall(b.at("counter_raise"), unit.address));
  EXPECT_EQ(e.Run(Thiscall(b.at("counter_get"), unit.address)).eax, 255u);
  e.Run(Thiscall(b.address, unit.address, {7}));
  e.Run(Thiscall(b.at("counter_raise"), unit.address));
  EXPECT_EQ(e.Run(Thiscall(b.at("counter_get"), unit.address)).eax, 8u);
  Unit transport(e, 1);
  e.Run(Thiscall(b.address, transport.address, {9}));
  EXPECT_EQ(e.ReadU8(transport.address + 0xa7), 0);

  std::vector<std::uint32_t> changes, shown;
  e.Stub(kMoraleChange, 4, [&](Emu& e) {
    EXPECT_EQ(e.Reg(UC_X86_REG_ECX), unit.address);
    changes.push_back(e.Arg(0));
    return 3u;  // the change the game made
  });
  e.Stub(kDisplay, 12, [&](Emu& e) {
    EXPECT_EQ(e.Reg(UC_X86_REG_ECX), 0x96a59d8u);
    shown = {e.Arg(0), e.Arg(1), e.Arg(2)};
    return 0u;
  });
  EXPECT_EQ(b.at("morale_show"), 0x911c88u);
  // `morale_show` calls the game's change routine on the unit with the requested change. It then
  // passes the change the game reports (3), followed by 2 and the unit, to the display routine.
  e.Run(Thiscall(b.at("morale_show"), unit.address, {static_cast<std::uint32_t>(-5)}));
  EXPECT_EQ(changes, std::vector<std::uint32_t>{static_cast<std::uint32_t>(-5)});
  EXPECT_EQ(shown, (std::vector<std::uint32_t>{3, 2, unit.address}));
}

TEST(MoraleRules, SeasonsTakeTheirRowsOfTheMap) {
  const auto& b = morale_rules;
  struct Case {
    std::uint32_t month;
    std::int16_t y;
    std::int32_t winterY, summerY;
    std::int32_t change;  // 0 for none
  };
  // Winter loses 3, summer 4.
  const Case cases[] = {
      {12, 99, 99, 100, -3},  {12, 100, 99, 100, 0}, {10, 0, 99, 100, -3},  {1, 0, 99, 100, 0},   {4, 100, 99, 100, -4},
      {6, 199, 99, 100, -4},  {4, 99, 99, 100, 0},   {12, 0, -1, 100, 0},   {5, 199, 99, 200, 0},
      {2, 50, 99, 100, 0},    {9, 50, 99, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("month " + std::to_string(c.month) + " row " + std::to_string(c.y));
    Emu e;
    e.Load(b);
    e.WriteU8(b.at("winter"), static_cast<std::uint8_t>(-3));
    e.WriteU8(b.at("summer"), static_cast<std::uint8_t>(-4));
    e.WriteU32(b.at("winter_y"), static_cast<std::uint32_t>(c.winterY));
    e.WriteU32(b.at("summer_y"), static_cast<std::uint32_t>(c.summerY));
    Unit unit(e);
    e.WriteU16(unit.address + 0x3e, static_cast<std::uint16_t>(c.y));
    e.Stub(0x4824f0, 0, [&](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), 0x7201958u);
      return c.month;
    });
    std::vector<std::int32_t> changes;
    e.Stub(kMoraleChange, 4, [&](Emu& e) {
      changes.push_back(Signed(e.Arg(0)));
      return 0u;
    });
    Regs regs;
    regs.esi = unit.address;
    e.Run(Cdecl(b.address, {}, regs));
    if (c.change) {
      EXPECT_EQ(changes, std::vector<std::int32_t>{c.change});
    } else {
      EXPECT_TRUE(changes.empty());
    }
  }
}

// The fire and terrain rules and the hunger rule report their changes through the block at
// 0x911c88, which is `morale_show`'s entry, so its stub sees each change.
TEST(MoraleRules, FireTerrainAndHunger) {
  const auto& b = morale_rules;
  Emu e;
  LoadCommonRoutines(e);
  e.Load(b);
  e.Load(hunger_test);
  e.Write(0x911d2b, std::vector<std::uint8_t>{0xE9, 0x98, 0x19, 0x00, 0x00, 0x7E, 0x1A});  // as the writer rewrites it
  e.WriteU8(b.at("in_fire"), static_cast<std::uint8_t>(-5));
  e.WriteU8(b.at("landform"), static_cast<std::uint8_t>(-6));
  // `terrains` is a bit mask by terrain number: terrain 4 is bit 0x10 and matches, while terrain 5
  // (0x20) does not.
  e.WriteU32(b.at("terrains"), 0x10);  // 毒泉
  e.WriteU8(b.at("no_food"), 10);
  Unit unit(e);
  std::uint32_t inFire = 0, terrain = 0, consumption = 0;
  e.Stub(kMethodCode + 0x4c, 0, [&](Emu&) { return inFire; });
  e.Stub(0x8e8870, 0, [&](Emu&) { return terrain; });  // CellTerrainRoutine
  e.Stub(0x49d2e0, 4, [&](Emu& e) {
    EXPECT_EQ(e.Reg(UC_X86_REG_ECX), 0x780b3ccu);
    EXPECT_EQ(e.Arg(0), unit.address);
    return consumption;
  });
  std::vector<std::int32_t> shown;
  e.Stub(0x911c88, 4, [&](Emu& e) {
    EXPECT_EQ(e.Reg(UC_X86_REG_ECX), unit.address);
    shown.push_back(Signed(e.Arg(0)));
    return 0u;
  });
  Regs regs;
  regs.esi = unit.address;
  auto run = [&](std::uint32_t entry) {
    shown.clear();
    e.Run(Cdecl(entry, {}, regs));
    return shown;
  };
  inFire = 1;
  terrain = 4;
  EXPECT_EQ(run(b.at("fire_and_terrain")), (std::vector<std::int32_t>{-5, -6}));
  inFire = 0;
  terrain = 5;
  EXPECT_TRUE(run(b.at("fire_and_terrain")).empty());

  // Short of food: less than three turns' consumption; query 308 turns the loss into a gain.
  e.WriteU32(unit.address + 0x20, 299);
  consumption = 100;
  // The food u32 at +0x20 is compared with three turns of consumption: 299 < 300 loses `no_food`
  // (10), while 300 is enough and changes nothing.
  EXPECT_EQ(run(b.at("hunger")), std::vector<std::int32_t>{-10});
  unit.queries[308] = 1;
  EXPECT_EQ(run(b.at("hunger")), std::vector<std::int32_t>{10});
  e.WriteU32(unit.address + 0x20, 300);
  EXPECT_TRUE(run(b.at("hunger")).empty());
}

TEST(TurnMorale, TimeAwayInEnemyTerritory) {
  const auto& b = turn_morale;
  struct Case {
    std::uint8_t counter;
    std::int32_t loss;
  };
  // Begin 5, rate 20, limit 20.
  const Case cases[] = {{0, 0}, {5, 0}, {10, -1}, {30, -5}, {105, -20}, {255, -20}};
  for (const Case& c : cases) {
    SCOPED_TRACE("counter " + std::to_string(c.counter));
    Emu e;
    LoadCommonRoutines(e);
    e.Load(morale_counter);
    e.Load(b);
    e.WriteU8(b.at("begin"), 5);
    e.WriteU8(b.at("rate"), 20);
    e.WriteU8(b.at("limit"), 20);
    Unit unit(e);
    e.WriteU8(unit.address + 0xa7, c.counter);
    e.Stub(0x8e8a20, 0, [](Emu&) { return 0u; });  // TerritoryPlaceRoutine: enemy territory
    std::vector<std::uint32_t> rules;
    for (std::uint32_t rule : {0x911ca8u, 0x911cf0u, 0x911d28u})
      e.Stub(rule, 0, [&rules, rule](Emu&) { rules.push_back(rule); return 0u; });
    std::vector<std::int32_t> changes;
    e.Stub(kMoraleChange, 4, [&](Emu& e) {
      changes.push_back(Signed(e.Arg(0)));
      return 0u;
    });
    e.Run(Thiscall(b.address, unit.address));
    EXPECT_EQ(changes, std::vector<std::int32_t>{c.loss});
    // The three rule blocks at these addresses must each run once, in this order, after the
    // time-away loss.
    EXPECT_EQ(rules, (std::vector<std::uint32_t>{0x911ca8, 0x911cf0, 0x911d28}));
    // The counter rises by one each turn and saturates at 255.
    EXPECT_EQ(e.ReadU8(unit.address + 0xa7), c.counter == 255 ? 255 : c.counter + 1);
  }
}

TEST(TurnMorale, AttacksGainTheirShares) {
  const auto& b = turn_morale;
  Emu e;
  e.Load(b);
  e.WriteU8(b.at("on_success"), 2);
  e.WriteU8(b.at("on_critical"), 3);
  Unit unit(e);
  std::vector<std::int32_t> shown;
  e.Stub(0x911c88, 4, [&](Emu& e) {
    shown.push_back(Signed(e.Arg(0)));
    return 0u;
  });
  e.Run(Thiscall(b.at("attack_morale"), unit.address, {1, 1}));
  e.Run(Thiscall(b.at("attack_morale"), unit.address, {1, 0}));
  e.Run(Thiscall(b.at("attack_morale"), unit.address, {0, 0}));
  // A success adds `on_success` and a critical adds `on_critical` as well: (1, 1) shows 5 and (1,
  // 0) shows 2. With no success, nothing is shown.
  EXPECT_EQ(shown, (std::vector<std::int32_t>{5, 2}));
}

// --- supply line ---

struct SupplyCase {
  const char* what;
  std::uint32_t home;
  std::int32_t cost;
  std::uint8_t speed;
  std::uint8_t techFactor;
  std::uint32_t turns;
};

TEST(SupplyDistance, RouteCostOverTheTransportSpeedAndNeverADivisionByZero) {
  // Turns are the route cost over the speed plus one, with a speed of 0 dividing by 1: 100 / 25 +
  // 1 = 5, 100 + 1 = 101 and 0 + 1 = 1. A route cost of -1, or a home number of 87, gives 999.
  const SupplyCase cases[] = {
      {"cost 100 at speed 25", 3, 100, 25, 3, 5},
      {"a speed of 0", 3, 100, 0, 0, 101},
      {"a speed of 0 and no route cost", 3, 0, 0, 0, 1},
      {"no route", 3, -1, 25, 3, 999},
      {"the home place an army", 87, 100, 25, 3, 999},
  };
  for (const SupplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(zoc_test);
    e.Load(supply_control);
    e.Load(supply_distance);
    e.Map(0x8a5e10, 12);  // the game words a search clears
    e.WriteU8(supply_distance.at("speed"), c.speed);
    e.WriteU8(supply_distance.at("tech_factor"), c.techFactor);
    Unit unit(e);
    e.WriteU32(unit.address + 0x28, c.home);
    e.WriteU32(unit.address + 0x3c, Emu::PackedPos(10, 20));
    const std::uint32_t place = e.Alloc(0x100);
    // The home number is looked up as a place, and that place is asked for the route cost to the
    // unit's packed position at +0x3c.
    e.StubLookup(0x490d00, 4, {{c.home, place}});
    bool searching = false;
    e.Stub(0x567620, 4, [&](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), place);
      EXPECT_EQ(e.Arg(0), Emu::PackedPos(10, 20));
      searching = e.ReadU8(0x911ef4) != 0;
      return static_cast<std::uint32_t>(c.cost);
    });
    const Result r = e.Run(Thiscall(supply_distance.address, unit.address));
    EXPECT_EQ(r.eax, c.turns);
    if (c.home < 87) {
      EXPECT_TRUE(searching);
    }
    // The search flag byte at 0x911ef4 is set while the cost is asked and cleared afterwards, even
    // when no search ran. The searching unit is left at 0x911f70.
    EXPECT_EQ(e.ReadU8(0x911ef4), 0) << "the search ends";
    EXPECT_EQ(e.ReadU32(0x911f70), unit.address) << "the searcher";
  }
}

TEST(SupplyControl, ASearchClearsTheGameWordsAndPutsThemBack) {
  Emu e;
  e.Load(zoc_test);
  e.Load(supply_control);
  e.WriteU32(0x8a5e10, 0x11);
  e.WriteU32(0x8a5e14, 0x22);
  e.WriteU32(0x8a5e18, 0x33);
  e.WriteU32(0x911ef0, 77);
  // The search entry saves and clears three game words, zeroes the step count at 0x911ef0 and sets
  // the flag. Only `search_end` restores the words, so every start must be paired with an end.
  e.Run(Cdecl(supply_control.address));
  EXPECT_EQ(e.ReadU32(0x8a5e10) | e.ReadU32(0x8a5e14) | e.ReadU32(0x8a5e18), 0u);
  EXPECT_EQ(e.ReadU32(0x911ef0), 0u);
  EXPECT_EQ(e.ReadU8(0x911ef4), 1);
  e.Run(Cdecl(supply_control.at("search_end")));
  EXPECT_EQ(e.ReadU32(0x8a5e10), 0x11u);
  EXPECT_EQ(e.ReadU32(0x8a5e14), 0x22u);
  EXPECT_EQ(e.ReadU32(0x8a5e18), 0x33u);
  EXPECT_EQ(e.ReadU8(0x911ef4), 0);
}

TEST(SupplyControl, TheSupplyIsOpenUpToTheRange) {
  for (std::uint32_t distance : {19u, 20u, 21u, 999u}) {
    Emu e;
    e.Load(supply_control);
    e.WriteU8(supply_control.at("range"), 20);
    e.Stub(0x911f80, 0, [&](Emu&) { return distance; });
    const Result r = e.Run(Thiscall(supply_control.at("supply_open"), e.Alloc(0x100)));
    // Supply is open when the distance returned by the stub at 0x911f80 is at most the range: 20
    // is open and 21 is not.
    EXPECT_EQ(r.eax, distance <= 20 ? 1u : 0u) << distance;
  }
}

TEST(RouteStep, CountsTheStepsOfASupplySearchAndClosesZonesOfControl) {
  Emu e;
  e.Load(zoc_test);
  e.Load(route_step);
  e.WriteU32(route_step.at("step_limit"), 3);
  std::uint32_t zone = 0;
  e.Stub(0x911ef8, 0, [&](Emu&) { return zone; });
  // Outside a search the step answers 0 and is not counted. Inside one, every step is counted, and
  // the step answers 1 when the zone test says closed or when the count passes `step_limit`: the
  // fourth step gives 4 > 3.
  auto step = [&] { return e.Run(Stdcall(route_step.address, {}, Regs{.ecx = 5})).eax; };
  EXPECT_EQ(step(), 0u) << "outside a search";
  e.WriteU8(0x911ef4, 1);
  EXPECT_EQ(step(), 0u);
  zone = 1;
  EXPECT_EQ(step(), 1u);
  zone = 0;
  EXPECT_EQ(step(), 0u);
  EXPECT_EQ(step(), 1u) << "past the step limit";
  EXPECT_EQ(e.ReadU32(0x911ef0), 4u);
}

// --- abilities ---

TEST(AbilityFormulas, StaticSharesOfTwoAbilities) {
  const auto& b = ability_static;
  struct Case {
    std::uint8_t attr1, attr2, po1, po2;
    std::uint32_t expected;
  };
  // The general: 统 80, 武 90, 智 70.
  const Case cases[] = {{24, 25, 0, 100, 90}, {24, 25, 120, 120, 204}, {26, 24, 50, 50, 75}, {24, 25, 0, 0, 0}};
  for (const Case& c : cases) {
    Emu e;
    e.Load(b);
    for (const char* side : {"atk_", "def_"}) {
      e.WriteU8(b.at(std::string(side) + "attr1"), c.attr1);
      e.WriteU8(b.at(std::string(side) + "attr2"), c.attr2);
      e.WriteU8(b.at(std::string(side) + "po1"), c.po1);
      e.WriteU8(b.at(std::string(side) + "po2"), c.po2);
    }
    const std::uint32_t general = e.Alloc(0x100);
    e.WriteU8(general + 24, 80);
    e.WriteU8(general + 25, 90);
    e.WriteU8(general + 26, 70);
    Continuation attack(e, 0x4969a9), defence(e, 0x4969e2);
    Regs regs;
    regs.ebx = general;
    e.Run(Cdecl(b.address, {}, regs));
    e.Run(Cdecl(b.at("def_static"), {}, regs));
    EXPECT_EQ(attack.eax, c.expected);
    EXPECT_EQ(defence.eax, c.expected);
  }
}

TEST(AbilityFormulas, DynamicByTheArmysSoldiers) {
  const auto& b = ability_dynamic;
  struct Case {
    std::uint16_t soldiers;
    std::uint32_t threshold;
    std::uint32_t expected;
  };
  // Abilities 80 and 60.
  const Case cases[] = {{2500, 5000, 70}, {5000, 5000, 80}, {9000, 5000, 80}, {0, 5000, 60}, {100, 0, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.soldiers) + " of " + std::to_string(c.threshold));
    Emu e;
    e.Load(b);
    for (const char* side : {"atk_", "def_"}) {
      e.WriteU8(b.at(std::string(side) + "attr1"), 24);
      e.WriteU8(b.at(std::string(side) + "attr2"), 25);
      e.WriteU32(b.at(std::string(side) + "threshold"), c.threshold);
    }
    const std::uint32_t general = e.Alloc(0x100);
    e.WriteU8(general + 24, 80);
    e.WriteU8(general + 25, 60);
    Unit army(e);
    army.Soldiers(c.soldiers);
    Continuation attack(e, 0x4969a9), defence(e, 0x4969e2);
    Regs regs;
    regs.ebx = general;
    regs.edi = army.address;
    e.Run(Cdecl(b.address, {}, regs));
    e.Run(Cdecl(b.at("def_dynamic"), {}, regs));
    EXPECT_EQ(attack.eax, c.expected);
    EXPECT_EQ(defence.eax, c.expected);
  }
}

TEST(AbilityFormulas, MoraleCorrectionCutsBelowTheThreshold) {
  const auto& b = morale_correction;
  struct Case {
    std::uint32_t morale;
    std::uint32_t value;
    std::uint32_t expected;
  };
  // M 100, R 50: morale 40 gives d 60, a cut of 30 percent.
  const Case cases[] = {{40, 100, 70}, {100, 100, 100}, {120, 100, 100}, {0, 200, 100}, {90, 255, 243}};
  for (const Case& c : cases) {
    SCOPED_TRACE("morale " + std::to_string(c.morale));
    Emu e;
    LoadCommonRoutines(e);
    e.Load(b);
    e.WriteU16(b.at("def_threshold"), 100);
    e.WriteU16(b.at("def_cut"), 50);
    Unit army(e);
    army.morale = c.morale;
    EXPECT_EQ(e.Run(Thiscall(b.address, army.address, {c.value, 1})).eax, c.expected);
    // The attack's pair as installed: 60 and 50.
    EXPECT_EQ(e.Run(Thiscall(b.address, army.address, {c.value, 0})).eax,
              c.morale > 60 ? c.value : c.value - c.value * ((60 - c.morale) * 100 / 60 * 50 / 100) / 100);
  }
}

TEST(AbilityFormulas, TheRatingIsZeroBelow62) {
  const auto& b = ability_rating;
  Emu e;
  e.Load(b);
  const std::uint32_t record = e.Alloc(0x100);
  e.WriteU8(record + 112, 70);
  e.WriteU8(record + 113, 61);
  // As installed: attack 0 x 统 + 64 % x 武, defence 64 % x 统.
  EXPECT_EQ(e.Run(Thiscall(b.address, record)).eax, 0u);  // 61 x 64 / 100 = 39
  e.WriteU8(record + 113, 100);
  EXPECT_EQ(e.Run(Thiscall(b.address, record)).eax, 64u);
  e.WriteU8(record + 112, 96);
  EXPECT_EQ(e.Run(Thiscall(b.at("def_rating"), record)).eax, 0u);  // 61
  e.WriteU8(record + 112, 97);
  EXPECT_EQ(e.Run(Thiscall(b.at("def_rating"), record)).eax, 62u);
}

// --- combined cavalry ---

TEST(CombinedKind, FollowsTheSwitchAndTheWaterFlag) {
  const auto& b = combined_kind;
  struct Case {
    std::uint32_t on, a, b, water;
    std::uint32_t kind, variant;
  };
  const Case cases[] = {
      {0, 4, 1, 0, 1, 1}, {0, 4, 1, 1, 4, 1}, {1, 4, 1, 0, 4, 1}, {1, 2, 4, 0, 4, 0}, {1, 0, 2, 0, 2, 2},
      {1, 4, 1, 1, 9, 1}, {1, 11, 3, 1, 11, 3}, {1, 4, 4, 0, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.on) + ": " + std::to_string(c.a) + ", " + std::to_string(c.b) + " water " +
                 std::to_string(c.water));
    Emu e;
    e.Load(b);
    e.WriteU32(b.at("enabled"), c.on);
    // The main entry returns the `enabled` word. `combined_kind` returns a kind in eax and a
    // variant in edx. For example, with the switch on, kinds 4 and 1 give kind 4 on land but 9 on
    // water, while off, they give 1 on land.
    EXPECT_EQ(e.Run(Stdcall(b.address)).eax, c.on);
    const Result r = e.Run(Stdcall(b.at("combined_kind"), {c.a, c.b, c.water}));
    EXPECT_EQ(r.eax, c.kind);
    EXPECT_EQ(r.regs.edx, c.variant);
  }
}

TEST(CombinedCavalry, TheCombinedTestAndTheWeaponOfACreatedUnit) {
  Emu e;
  e.Load(cavalry_abilities);
  Unit unit(e);
  e.WriteU32(unit.address + 0xa8, 4);
  e.WriteU32(unit.address + 0x48, 3);
  // The test answers 1 only when +0xa8 holds 4 and +0x48 equals the argument.
  EXPECT_EQ(e.Run(Thiscall(cavalry_abilities.address, unit.address, {3})).eax, 1u);
  EXPECT_EQ(e.Run(Thiscall(cavalry_abilities.address, unit.address, {2})).eax, 0u);
  e.WriteU32(unit.address + 0xa8, 1);
  EXPECT_EQ(e.Run(Thiscall(cavalry_abilities.address, unit.address, {3})).eax, 0u);

  // A tie of the spear's and the crossbow's stocks takes the crossbow.
  Emu w;
  w.Load(cavalry_weapon);
  const std::uint32_t record = w.Alloc(0x100), city = w.Alloc(0x100);
  w.WriteU32(record + 0x08, city);
  w.WriteU32(record + 0x10, 3000);
  w.WriteU32(record + 0x20, 4);
  // The stocks are indexed by the stub's argument. Indexes 1 and 3 tie at 5000, and the block
  // writes 3 with the count from +0x10 into the record.
  const std::uint32_t stocks[] = {0, 5000, 2000, 5000};
  w.Stub(0x486950, 4, [&](Emu& w) {
    EXPECT_EQ(w.Reg(UC_X86_REG_ECX), city);
    return stocks[w.Arg(0)];
  });
  Continuation back(w, 0x5db99d);
  Regs regs;
  regs.edi = record;
  regs.ebx = 0;              // as the game's replaced xor ebx, ebx
  regs.esi = record + 0x20;  // and lea esi, [edi+0x20] leave them
  w.Run(Cdecl(cavalry_weapon.address, {}, regs));
  EXPECT_EQ(back.reached, 1);
  EXPECT_EQ(w.ReadU32(record + 0x20), 3u);
  EXPECT_EQ(w.ReadU32(record + 0x24), 3000u);
  EXPECT_EQ(w.ReadU32(record + 0x28), 4u);
  EXPECT_EQ(w.ReadU32(record + 0x2c), 3000u);
  EXPECT_EQ(w.ReadU32(record + 0x04), 0u);
}

// --- CityPropertyTest ---

TEST(CityPropertyBlock, AnswersZeroWhileOffAndTheCitysBitOnceSwitchedOn) {
  const auto& b = city_property_test;
  EXPECT_EQ(b.at("city_property"), 0x913840u);
  EXPECT_EQ(b.at("owner_property"), 0x913860u);
  Emu e;
  e.Load(b);
  e.Load(bit_test_routine);
  e.Load(map_cell_routine);
  e.Load(cell_territory_routine);
  const std::uint32_t city = e.Alloc(0x100);
  e.WriteU8(city + 0x7d, 0xC0);  // 劲勇 and 蛮荒
  const std::uint32_t unit = e.Alloc(0x100);
  e.WriteU32(unit + 0x3c, Emu::PackedPos(10, 20));
  e.SetCell(10, 20, 0, 12u << 5);  // territory of place 12
  e.StubLookup(0x490d00, 4, {{12, city}});
  e.Stub(0x47a630, 0, [](Emu&) { return 1u; });
  // Both tests answer 0 for every bit until their switch bytes are written with 0.
  for (std::uint32_t k : {0u, 6u, 7u}) {
    EXPECT_EQ(e.Run(Thiscall(b.at("city_property"), city, {k})).eax, 0u);
    EXPECT_EQ(e.Run(Thiscall(b.at("owner_property"), unit, {k})).eax, 0u);
  }
  e.WriteU8(b.at("city_switch"), 0);
  e.WriteU8(b.at("owner_switch"), 0);
  // City byte +0x7d holds 0xC0, so bits 6 and 7 are set and bit 5 is not.
  EXPECT_EQ(e.Run(Thiscall(b.at("city_property"), city, {6})).eax, 1u);
  EXPECT_EQ(e.Run(Thiscall(b.at("city_property"), city, {5})).eax, 0u);
  // The owner test takes the unit's cell at +0x3c, uses the cell value shifted right by 5 as a
  // place number (12), looks up that city and tests its bit. A place with no city answers 0.
  EXPECT_EQ(e.Run(Thiscall(b.at("owner_property"), unit, {7})).eax, 1u);
  EXPECT_EQ(e.Run(Thiscall(b.at("owner_property"), unit, {0})).eax, 0u);
  e.SetCell(10, 20, 0, 45u << 5);  // a pass's territory: no city
  EXPECT_EQ(e.Run(Thiscall(b.at("owner_property"), unit, {7})).eax, 0u);
}

}  // namespace
}  // namespace kelm::emu
