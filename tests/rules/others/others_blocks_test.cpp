// The other-rules blocks that compute, under the emulator: the true-random
// seed, the picture-number fold, the preset state title, the year routine,
// and the random scenario generator's city and general passes on a small
// fixture world. Game routines are stubs that keep to the contracts the
// blocks' headers state.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <deque>
#include <map>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/support/continuation.h"

namespace kelm::emu {
namespace {

constexpr std::uint32_t kRandomState = 0x8a5d44;
constexpr std::uint32_t kRandomRange = 0x472150;

TEST(RealRandomSeedBlock, AddsTheTimeCountersCutTo16BitsToTheState) {
  struct Case {
    std::uint32_t tick, interrupt, system, state, expected;
  };
  const Case cases[] = {
      {1, 2, 3, 100, 106},
      {0xFFFF, 1, 0, 7, 7},                          // the sum's carry out of 16 bits is dropped
      {0x12345678, 0x00010000, 0x0000FF00, 0, 0x5578},  // only the low 16 bits of the sum
      {0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    Emu e;
    e.Load(blocks::real_random_seed);
    e.WriteU32(0x7ffe0320, c.tick);
    e.WriteU32(0x7ffe0008, c.interrupt);
    e.WriteU32(0x7ffe0014, c.system);
    e.WriteU32(kRandomState, c.state);
    Regs regs;
    regs.ecx = 0x1111;
    regs.edx = 0x2222;
    const Result r = e.Run(Cdecl(blocks::real_random_seed.address, {}, regs));
    EXPECT_EQ(r.eax, c.expected) << c.tick;
    EXPECT_EQ(r.regs.ecx, 0x1111u);
    EXPECT_EQ(r.regs.edx, 0x2222u);
    EXPECT_EQ(e.ReadU32(kRandomState), c.state) << "the state itself stays";
  }
}

TEST(PictureNumberFoldBlock, NumbersAbove191Lie235Lower) {
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0, 0}, {191, 191}, {192, static_cast<std::uint32_t>(-43)}, {323, 88}, {0xFFFFFFFF, 0xFFFFFFFF}};
  for (const auto& [number, expected] : cases) {
    Emu e;
    e.Load(blocks::picture_number_fold);
    Regs regs;
    regs.eax = number;
    EXPECT_EQ(e.Run(Stdcall(blocks::picture_number_fold.address, {0}, regs)).eax, expected) << number;
  }
}

TEST(PresetCountryNameBlock, TakesTheRecordsTitleWhenItIsOneOfTheGames) {
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0, 0}, {83, 83}, {84, 500}, {0xFFFFFFFF, 500}};  // 500: what the game chose
  for (const auto& [preset, expected] : cases) {
    Emu e;
    e.Load(blocks::preset_country_name);
    const std::uint32_t record = e.Alloc(0x80);
    e.WriteU32(record + 0x40, preset);
    Regs regs;
    regs.eax = 500;
    EXPECT_EQ(e.Run(Stdcall(blocks::preset_country_name.address, {record}, regs)).eax, expected) << preset;
  }
}

// Ten-day periods (the day / 10, three a month, and the periods at +0x5c)
// carried into the year at 36 a year, and no year 0.
TEST(YearFromDateBlock, CarriesTheTenDayPeriodsAndSkipsYearZero) {
  struct Case {
    std::int32_t year, month, day, periods, expected;
  };
  const Case cases[] = {
      {184, 1, 1, 0, 184},  {184, 12, 29, 0, 184},  // 33 + 2 periods: still the year
      {184, 12, 29, 1, 185}, {184, 1, 1, 36, 185},  {184, 1, 5, 72, 186},
      {-1, 1, 1, 36, 1},                           // -1 + 1 would be 0: the year after -1 is 1
      {0, 1, 1, 0, 1},      {-2, 1, 1, 0, -2},      {-2, 1, 1, 35, -2},
      {-3, 1, 1, 108, 1},
  };
  for (const Case& c : cases) {
    Emu e;
    e.Load(blocks::year_from_date);
    const std::uint32_t date = e.Alloc(0x80);
    e.WriteU32(date + 0x08, static_cast<std::uint32_t>(c.year));
    e.WriteU32(date + 0x0c, static_cast<std::uint32_t>(c.month));
    e.WriteU32(date + 0x10, static_cast<std::uint32_t>(c.day));
    e.WriteU32(date + 0x5c, static_cast<std::uint32_t>(c.periods));
    EXPECT_EQ(static_cast<std::int32_t>(e.Run(Thiscall(blocks::year_from_date.address, date)).eax), c.expected)
        << c.year << " " << c.month << " " << c.day << " " << c.periods;
  }
}

// --- the random scenario generator ---

constexpr std::uint32_t kCities = 0x7201b30;
constexpr std::uint32_t kCitySize = 584;
constexpr std::uint32_t kOthersGenerals = 0x720da14;
constexpr std::uint32_t kOthersGeneralSize = 400;
constexpr std::uint32_t kNone = 0xFFFFFFFF;

std::uint32_t City(int c) { return kCities + kCitySize * static_cast<std::uint32_t>(c); }
std::uint32_t General(int g) { return kOthersGenerals + kOthersGeneralSize * static_cast<std::uint32_t>(g); }

// The generator's pieces and the common percentage routine, with the game's
// random routine answering from a script (0 once it runs out) and every
// range it was asked for recorded.
struct GeneratorEmu {
  Emu e;
  std::deque<std::uint32_t> draws;
  std::vector<std::uint32_t> ranges;

  GeneratorEmu() {
    for (const patch::Block* b : {&blocks::scenario_cities, &blocks::scenario_outposts, &blocks::scenario_helpers,
                                  &blocks::scenario_generals, &blocks::scenario_resources, &blocks::percent_routine})
      e.Load(*b);
    e.Stub(kRandomRange, 0, [this](Emu& em) {
      const std::uint32_t range = em.Arg(0);
      ranges.push_back(range);
      std::uint32_t d = 0;
      if (!draws.empty()) {
        d = draws.front();
        draws.pop_front();
      }
      return range ? d % range : 0;
    });
    // 42 cities, none owned and without neighbours until a case says so.
    for (int c = 0; c < 42; ++c) {
      e.Write(City(c), std::vector<std::uint8_t>(kCitySize, 0));
      e.WriteU32(City(c) + 0x38, kNone);
      for (std::uint32_t s = 0; s < 6; ++s) e.WriteU32(City(c) + 0x14 + 4 * s, kNone);
    }
    e.Map(0x8e8400, 0x400);  // the work area
  }
  void Owner(int c, std::uint32_t owner) { e.WriteU32(City(c) + 0x38, owner); }
  void Neighbours(int c, std::initializer_list<std::uint32_t> list) {
    std::uint32_t s = 0;
    for (std::uint32_t n : list) e.WriteU32(City(c) + 0x14 + 4 * s++, n);
  }
  void Run(std::uint32_t entry) { e.Run(Cdecl(entry)); }
};

// Six cities in a chain, three corps; the random routine always answers 0.
// Corps 3 (three cities) first takes city 0 and then its free neighbour 1;
// corps 7 and 1 tie on one city left, the higher number goes first and
// takes city 2, the first free one; corps 3, without a free neighbour left,
// takes city 3; corps 1 takes city 4.
TEST(RandomScenarioCityPass, EveryCorpsKeepsItsCountAndTheContentsMoveWithTheOwner) {
  GeneratorEmu g;
  const std::uint32_t owners[] = {3, kNone, 7, 3, 3, 1};
  for (int c = 0; c < 6; ++c) {
    g.Owner(c, owners[c]);
    g.Neighbours(c, {c > 0 ? static_cast<std::uint32_t>(c - 1) : kNone, c < 5 ? static_cast<std::uint32_t>(c + 1) : kNone});
    const auto k = static_cast<std::uint32_t>(c);
    g.e.WriteU32(City(c) + 0x44, 1000 + k);  // money moves
    g.e.WriteU32(City(c) + 0x4c, 500 + k);   // city population stays
    g.e.WriteU32(City(c) + 0x50, 3000 + k);  // slot 1 moves
    g.e.WriteU32(City(c) + 0x70, 600 + k);   // rural population stays
    g.e.WriteU32(City(c) + 0x78, 4000 + k);  // slot 11 moves
    g.e.WriteU8(City(c) + 0x84, static_cast<std::uint8_t>(10 + c));  // morale moves
    g.e.WriteU8(City(c) + 0x85, static_cast<std::uint8_t>(20 + c));  // public order moves
  }
  g.Run(blocks::scenario_cities.at("city_pass"));

  const int from[] = {0, 3, 2, 4, 5, 1};  // whose contents each city holds now
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(c);
    const auto f = static_cast<std::uint32_t>(from[c]);
    EXPECT_EQ(g.e.ReadU32(City(c) + 0x38), owners[from[c]]);
    EXPECT_EQ(g.e.ReadU32(City(c) + 0x44), 1000 + f);
    EXPECT_EQ(g.e.ReadU32(City(c) + 0x50), 3000 + f);
    EXPECT_EQ(g.e.ReadU32(City(c) + 0x78), 4000 + f);
    EXPECT_EQ(g.e.ReadU8(City(c) + 0x84), 10 + from[c]);
    EXPECT_EQ(g.e.ReadU8(City(c) + 0x85), 20 + from[c]);
    EXPECT_EQ(g.e.ReadU32(City(c) + 0x4c), 500u + static_cast<std::uint32_t>(c));
    EXPECT_EQ(g.e.ReadU32(City(c) + 0x70), 600u + static_cast<std::uint32_t>(c));
  }
  // All 42 free first; then city 0's one free neighbour; then what is still free.
  EXPECT_EQ(g.ranges, (std::vector<std::uint32_t>{42, 1, 40, 39, 38}));
}

TEST(RandomScenarioCityPass, AWorldWithoutOwnersStaysAsItIs) {
  GeneratorEmu g;
  g.e.WriteU32(City(5) + 0x44, 77);
  g.Run(blocks::scenario_cities.at("city_pass"));
  EXPECT_EQ(g.e.ReadU32(City(5) + 0x44), 77u);
  EXPECT_TRUE(g.ranges.empty());
}

// The general pass with the generator's slots as a writer fills them.
struct GeneralCase {
  const char* what;
  std::uint32_t state;
  std::deque<std::uint32_t> draws;
  std::uint32_t state_after, loyalty, merit, corps, place, rank;
};

TEST(RandomScenarioGeneralPass, RedrawsStatesLoyaltyMeritAndPlaces) {
  // City 4 held by corps 9, cities 0..3 without owner. E 40, D 30,
  // loyalty 90 + random(31), merit (2 + random(4)) x 1000.
  const GeneralCase cases[] = {
      {"r 39: an officer of the city's corps", 3, {39, 3, 30, 0}, 3, 120, 5000, 9, 4, 80},
      {"r 40: free", 1, {40, 2}, 4, 0, 0, kNone, 2, 80},
      {"r 69: free", 7, {69, 0}, 4, 0, 0, kNone, 0, 80},
      {"r 70: undiscovered", 4, {70, 3}, 7, 0, 0, kNone, 3, 80},
      {"a ruler to a city of his corps", 0, {0}, 0, 11, 22, 9, 4, 5},
      {"not yet appeared: a city without owner", 6, {1}, 6, 11, 22, 9, 1, 5},
  };
  for (const GeneralCase& c : cases) {
    SCOPED_TRACE(c.what);
    GeneratorEmu g;
    g.Owner(4, 9);
    const patch::Block& pass = blocks::scenario_generals;
    auto slot = [&](const char* label, std::uint32_t v) {
      const patch::BlockValue& s = pass.value(label);
      if (s.width == 1) g.e.WriteU8(pass.address + s.offset, static_cast<std::uint8_t>(v));
      else g.e.WriteU16(pass.address + s.offset, static_cast<std::uint16_t>(v));
    };
    slot("employed", 40);
    slot("discovered", 30);
    slot("loyalty_base", 90);
    slot("loyalty_range", 31);
    slot("merit_base", 2);
    slot("merit_range", 4);
    for (int n = 0; n < 1100; ++n) {
      g.e.WriteU32(General(n) + 0x98, kNone);  // no place: the pass leaves him
      g.e.WriteU32(General(n) + 0xa0, 8);
    }
    const std::uint32_t gen = General(17);
    g.e.WriteU32(gen + 0x94, 9);
    g.e.WriteU32(gen + 0x98, 4);
    g.e.WriteU32(gen + 0x9c, 4);
    g.e.WriteU32(gen + 0xa0, c.state);
    g.e.WriteU32(gen + 0xa4, 5);
    g.e.WriteU16(gen + 0xac, 11);
    g.e.WriteU16(gen + 0xae, 22);
    g.draws = c.draws;
    g.Run(pass.address);
    EXPECT_EQ(g.e.ReadU32(gen + 0xa0), c.state_after);
    EXPECT_EQ(g.e.ReadU16(gen + 0xac), c.loyalty);
    EXPECT_EQ(g.e.ReadU16(gen + 0xae), c.merit);
    EXPECT_EQ(g.e.ReadU32(gen + 0x94), c.corps);
    EXPECT_EQ(g.e.ReadU32(gen + 0x98), c.place);
    EXPECT_EQ(g.e.ReadU32(gen + 0x9c), c.place);
    EXPECT_EQ(g.e.ReadU32(gen + 0xa4), c.rank);
  }
}

// Employed 0 and discovered 0: every redrawn general is undiscovered.
TEST(RandomScenarioGeneralPass, NoSharesMakeEveryRedrawnGeneralUndiscovered) {
  GeneratorEmu g;
  const patch::Block& pass = blocks::scenario_generals;
  g.e.WriteU16(pass.address + pass.value("employed").offset, 0);
  g.e.WriteU16(pass.address + pass.value("discovered").offset, 0);
  for (int n = 0; n < 1100; ++n) {
    g.e.WriteU32(General(n) + 0x98, n < 6 ? 0 : kNone);
    g.e.WriteU32(General(n) + 0xa0, 1 + static_cast<std::uint32_t>(n) % 5);
  }
  g.Run(pass.address);
  for (int n = 0; n < 6; ++n) EXPECT_EQ(g.e.ReadU32(General(n) + 0xa0), 7u) << n;
}

// With nowhere to go (no city of his corps, no free city) nothing is drawn
// from an empty range and the general stays.
TEST(RandomScenarioGeneralPass, NoFittingCityDrawsNothingAndKeepsThePlace) {
  GeneratorEmu g;
  for (int c = 0; c < 42; ++c) g.Owner(c, 2);
  for (int n = 0; n < 1100; ++n) g.e.WriteU32(General(n) + 0x98, kNone);
  const std::uint32_t gen = General(0);
  g.e.WriteU32(gen + 0x94, 5);
  g.e.WriteU32(gen + 0x98, 7);
  g.e.WriteU32(gen + 0xa0, 0);  // a ruler whose corps holds no city
  g.e.WriteU32(General(1) + 0x98, 8);
  g.e.WriteU32(General(1) + 0xa0, 6);  // not yet appeared, no free city
  g.Run(blocks::scenario_generals.address);
  EXPECT_EQ(g.e.ReadU32(gen + 0x98), 7u);
  EXPECT_EQ(g.e.ReadU32(General(1) + 0x98), 8u);
  EXPECT_TRUE(g.ranges.empty());
}


constexpr std::uint32_t kOutposts = 0x7207b00;  // passes, then ports
constexpr std::uint32_t kOutpostSize = 144;
std::uint32_t Outpost(int place) { return kOutposts + kOutpostSize * static_cast<std::uint32_t>(place - 42); }

// Passes and ports take their city's owner and morale and a share of its
// amounts; the populations (slots 0 and 9) are theirs.
TEST(RandomScenarioOutpostPass, PassesAndPortsTakeAShareOfTheirCity) {
  GeneratorEmu g;
  g.e.Write(kOutposts, std::vector<std::uint8_t>(45 * kOutpostSize, 0));
  const patch::Block& pass = blocks::scenario_outposts;
  for (const char* slot : {"ratio_a", "ratio_b", "ratio_c", "ratio_d"}) g.e.WriteU8(pass.at(slot), 25);
  g.e.Stub(0x4839f0, 4, [](Emu& em) {  // the others belong to no city
    const std::uint32_t place = em.Arg(0);
    return place == 45 || place == 60 ? 3u : 99u;
  });
  g.Owner(3, 8);
  g.e.WriteU32(City(3) + 0x40, 4000);  // troops
  g.e.WriteU32(City(3) + 0x48, 800);   // food
  g.e.WriteU32(City(3) + 0x4c, 999);   // population
  g.e.WriteU32(City(3) + 0x50, 12);    // slot 1
  g.e.WriteU32(City(3) + 0x78, -400);  // slot 11
  g.e.WriteU8(City(3) + 0x84, 66);
  g.e.WriteU32(Outpost(45) + 0x30, 5);  // its own population
  g.e.WriteU32(Outpost(50) + 0x20, 2);
  g.Run(pass.at("outpost_pass"));
  for (int place : {45, 60}) {
    SCOPED_TRACE(place);
    EXPECT_EQ(g.e.ReadU32(Outpost(place) + 0x20), 8u);
    EXPECT_EQ(g.e.ReadU32(Outpost(place) + 0x24), 1000u);
    EXPECT_EQ(g.e.ReadU32(Outpost(place) + 0x2c), 200u);
    EXPECT_EQ(g.e.ReadU32(Outpost(place) + 0x34), 3u);
    EXPECT_EQ(static_cast<std::int32_t>(g.e.ReadU32(Outpost(place) + 0x5c)), -100);
    EXPECT_EQ(g.e.ReadU8(Outpost(place) + 0x60), 66);
  }
  EXPECT_EQ(g.e.ReadU32(Outpost(45) + 0x30), 5u);
  EXPECT_EQ(g.e.ReadU32(Outpost(50) + 0x20), 2u) << "a pass of no city stays";
}

// Every amount times 100 - s + random(2s) percent; a spread of 0 draws
// nothing from the game's random routine and leaves the amounts.
TEST(RandomScenarioResourcePass, VariesEachAmountByTheSpread) {
  for (std::uint32_t spread : {0u, 25u}) {
    SCOPED_TRACE(spread);
    GeneratorEmu g;
    g.e.Write(kOutposts, std::vector<std::uint8_t>(45 * kOutpostSize, 0));
    const patch::Block& pass = blocks::scenario_resources;
    g.e.WriteU32(pass.at("spread"), spread);
    std::map<std::uint32_t, std::uint32_t> places;
    for (int p = 0; p < 87; ++p) places[static_cast<std::uint32_t>(p)] = p < 42 ? City(p) : Outpost(p);
    g.e.StubLookup(0x490d00, 4, places);
    for (std::uint32_t routine : {0x487780u, 0x487e20u}) g.e.Stub(routine, 4, [](Emu&) { return 0u; });
    for (std::uint32_t routine : {0x4bca30u, 0x487150u}) g.e.Stub(routine, 0, [](Emu&) { return 0u; });
    g.e.WriteU32(City(0) + 0x44, 1000);    // money, the second amount
    g.e.WriteU32(City(0) + 0x4c, 1000);    // population: not an amount that varies
    g.e.WriteU32(Outpost(86) + 0x5c, 200);  // the last port's slot 11, its last amount
    g.draws.assign(87 * 13, 0);
    g.draws[1] = 10;                // city 0's money: 75 + 10 percent
    g.draws[87 * 13 - 1] = 49;      // the last port's slot 11: 75 + 49 percent
    g.Run(pass.address);
    if (spread == 0) {
      EXPECT_EQ(g.e.ReadU32(City(0) + 0x44), 1000u);
      EXPECT_EQ(g.e.ReadU32(Outpost(86) + 0x5c), 200u);
      EXPECT_TRUE(g.ranges.empty());
    } else {
      EXPECT_EQ(g.e.ReadU32(City(0) + 0x44), 850u);
      EXPECT_EQ(g.e.ReadU32(Outpost(86) + 0x5c), 248u);
      EXPECT_EQ(g.ranges.size(), 87u * 13u);
      EXPECT_EQ(g.ranges.front(), 50u);
    }
    EXPECT_EQ(g.e.ReadU32(City(0) + 0x4c), 1000u);
  }
}

// The rising's troop kind, ship kind and leader, with six tribe leaders and
// sixteen bandit leaders as the writer sets them.
TEST(RebelTroopChoiceBlock, TribesAndBanditsTakeTheirKindsAndLeaders) {
  struct Case {
    const char* what;
    std::uint32_t rising;
    std::deque<std::uint32_t> draws;
    std::uint32_t land, ship, leader;
    std::vector<std::uint32_t> ranges;
  };
  const Case cases[] = {
      {"西羌", 42, {0}, 4, 9, 721 + 6 * 1, {6}},
      {"南蛮, its last leader", 45, {5}, 2, 11, 744, {6}},
      {"乌丸", 44, {2}, 4, 9, 723, {6}},
      {"bandits", 46, {3, 15}, 1 + 3, 9, 760, {4, 16}},
      {"a rising number below the tribes", 41, {0, 0}, 1, 9, 745, {4, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GeneratorEmu g;  // for the guarded draw
    const patch::Block& choice = blocks::rebel_troop_choice;
    g.e.Load(choice);
    for (const char* slot : {"tribe_count", "tribe_multiplier"}) g.e.WriteU8(choice.at(slot), 6);
    g.e.WriteU8(choice.at("bandit_count"), 16);
    g.draws = c.draws;
    g.e.Stub(0x700000, 0, [&](Emu&) { return c.rising; });
    const std::uint32_t rising = g.e.Alloc(0x40), table = g.e.Alloc(0x80);
    g.e.WriteU32(rising, table);
    g.e.WriteU32(table + 0x40, 0x700000);
    std::uint32_t land = 0, ship = 0, leader = 0;
    g.e.Stub(0x4af1e7, 0, [&](Emu& em) {
      const std::uint32_t esp = em.Reg(UC_X86_REG_ESP);
      land = em.ReadU32(esp + 0x14);
      ship = em.ReadU32(esp + 0x18);
      leader = em.ReadU32(esp + 0x1c);
      return 0u;
    });
    Regs regs;
    regs.ebp = rising;
    g.e.Run(Cdecl(choice.address, std::vector<std::uint32_t>(8, 0), regs));
    EXPECT_EQ(land, c.land);
    EXPECT_EQ(ship, c.ship);
    EXPECT_EQ(leader, c.leader);
    EXPECT_EQ(g.ranges, c.ranges);
  }
}

}  // namespace
}  // namespace kelm::emu
