// The population tab's code blocks under the emulator, in a small game of
// places and records whose routines are stubs that keep to the contracts
// the blocks' headers state: the population routines, the taxes and the
// income scale, the size factor, the facility modifier, the group totals,
// the map levels, growth with its conversions, the losses that compute,
// the patrol fee and the zero guards.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/support/continuation.h"
#include "rules/support/trampoline.h"

namespace kelm::emu {
namespace {

using test::Continuation;

constexpr std::uint32_t kScenario = 0x7201958;

// A game of places: each place an object with its kind at +8 and the
// routine table every place shares, each with a record holding its amount
// array (+0x4c for cities, +0x30 for passes and ports).
struct PopulationGame {
  Emu e;
  std::uint32_t table = 0;
  std::map<std::uint32_t, std::uint32_t> indexOf;          // place -> place index
  std::map<std::uint32_t, std::uint32_t> placeAt;          // place index -> place
  std::map<std::uint32_t, std::uint32_t> records[3];       // number within the kind -> record
  std::map<std::uint32_t, std::uint32_t> recordOf;         // place -> its record
  std::set<std::pair<std::uint32_t, std::uint32_t>> effects;  // (object, effect or question)
  std::set<std::uint32_t> players;
  std::map<std::uint32_t, std::uint32_t> forceOf, corpsOf;  // place -> number
  std::vector<std::uint32_t> draws;                         // ranges the random routine was asked for
  std::uint32_t drawResult = 0;
  std::vector<std::vector<std::uint32_t>> notices;          // (change, kind, object)

  PopulationGame() {
    for (const patch::Block* b : patch::AllBlocks())
      if (b->owner == "WritePopulationRules") e.Load(*b);
    e.Load(blocks::percent_routine);
    e.Load(blocks::clamp_routine);
    e.Map(kScenario, 0x100);
    table = e.Alloc(0x100);
    const auto slot = [&](std::uint32_t at, std::uint32_t removes, Emu::StubFn fn) {
      const std::uint32_t stub = e.Alloc(16);
      e.WriteU32(table + at, stub);
      e.Stub(stub, removes, std::move(fn));
    };
    slot(0x40, 0, [this](Emu& e) { return forceOf[e.Reg(UC_X86_REG_ECX)]; });
    slot(0x44, 0, [this](Emu& e) { return corpsOf[e.Reg(UC_X86_REG_ECX)]; });
    slot(0x48, 0, [this](Emu& e) { return players.count(e.Reg(UC_X86_REG_ECX)) ? 1u : 0u; });
    slot(0x58, 4, [this](Emu& e) { return effects.count({e.Reg(UC_X86_REG_ECX), e.Arg(0)}) ? 1u : 0u; });
    slot(0x60, 4, [](Emu&) { return 0u; });
    e.Stub(0x491770, 4, [this](Emu& e) {
      auto it = indexOf.find(e.Arg(0));
      return it == indexOf.end() ? 999u : it->second;
    });
    const std::uint32_t lookups[] = {0x490a10, 0x490a40, 0x490a70};
    for (int k = 0; k < 3; ++k)
      e.Stub(lookups[k], 4, [this, k](Emu& e) {
        auto it = records[k].find(e.Arg(0));
        return it == records[k].end() ? 0u : it->second;
      });
    e.Stub(0x490d00, 4, [this](Emu& e) {
      auto it = placeAt.find(e.Arg(0));
      return it == placeAt.end() ? 0u : it->second;
    });
    e.Stub(0x472150, 4, [this](Emu& e) {
      draws.push_back(e.Arg(0));
      return drawResult;
    });
    e.Stub(0x588b50, 16, [this](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), 0x96a59d8u);
      notices.push_back({e.Arg(0), e.Arg(1), e.Arg(2)});
      return 0u;
    });
  }

  // A place of a kind at a place index, with its record; `number` is the
  // record's number within the kind (index - 42 for passes, - 52 for ports).
  std::uint32_t AddPlace(std::uint32_t kind, std::uint32_t index) {
    const std::uint32_t place = e.Alloc(0x100);
    e.WriteU32(place, table);
    e.WriteU32(place + 8, kind);
    indexOf[place] = index;
    placeAt[index] = place;
    const std::uint32_t record = e.Alloc(0x200);
    const std::uint32_t number = kind == 0 ? index : kind == 1 ? index - 42 : index - 52;
    if (kind < 3) records[kind][number] = record;
    recordOf[place] = record;
    return place;
  }
  std::uint32_t Array(std::uint32_t place) {
    const std::uint32_t kind = e.ReadU32(place + 8);
    return recordOf[place] + (kind == 0 ? 0x4c : 0x30);
  }
  void SetPopulation(std::uint32_t place, std::uint32_t city, std::uint32_t rural) {
    e.WriteU32(Array(place), city);
    e.WriteU32(Array(place) + 36, rural);
  }
  std::uint32_t City(std::uint32_t place) { return e.ReadU32(Array(place)); }
  std::uint32_t Rural(std::uint32_t place) { return e.ReadU32(Array(place) + 36); }

  std::uint32_t Call(std::uint32_t entry, std::uint32_t place, std::uint32_t eax = 0) {
    Regs r;
    r.ecx = place;
    r.eax = eax;
    return e.Run(Cdecl(entry, {}, r)).eax;
  }
  std::uint32_t Add(std::uint32_t entry, std::uint32_t place, std::int32_t change) {
    Regs r;
    r.ecx = place;
    return e.Run(Stdcall(entry, {static_cast<std::uint32_t>(change)}, r)).eax;
  }
};

float AsFloat(std::uint32_t bits) { return std::bit_cast<float>(bits); }

TEST(PopulationRoutines, ReadSetAndAddWithinOneHundredAndTheCaps) {
  PopulationGame g;
  const std::uint32_t city = g.AddPlace(0, 3), pass = g.AddPlace(1, 45), port = g.AddPlace(2, 60);
  struct Case {
    const char* what;
    std::uint32_t place;
    std::int32_t value;  // set to this
    std::uint32_t city, rural;
  };
  const Case cases[] = {
      {"city within", city, 700000, 700000, 700000},
      {"city below 100", city, 40, 100, 100},
      {"city above its caps", city, 9000000, 1500000, 7500000},
      {"pass above its caps", pass, 9000000, 100000, 400000},
      {"port above its caps", port, 9000000, 500000, 2000000},
      {"negative", port, -5, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(g.Call(blocks::set_city_population.address, c.place, static_cast<std::uint32_t>(c.value)), c.city);
    EXPECT_EQ(g.Call(blocks::set_rural_population.address, c.place, static_cast<std::uint32_t>(c.value)), c.rural);
    EXPECT_EQ(g.City(c.place), c.city);
    EXPECT_EQ(g.Rural(c.place), c.rural);
    EXPECT_EQ(g.Call(blocks::read_city_population.address, c.place), c.city);
    EXPECT_EQ(g.Call(blocks::read_rural_population.address, c.place), c.rural);
  }
  // Adding gives the change actually made.
  g.SetPopulation(pass, 99000, 1000);
  EXPECT_EQ(g.Add(blocks::add_city_population.address, pass, 5000), 1000u);
  EXPECT_EQ(g.City(pass), 100000u);
  EXPECT_EQ(static_cast<std::int32_t>(g.Add(blocks::add_rural_population.address, pass, -2000)), -900);
  EXPECT_EQ(g.Rural(pass), 100u);
}

TEST(PopulationRoutines, APlaceOutsideItsKindsRangeHasNoPopulation) {
  PopulationGame g;
  const std::uint32_t wrongIndex = g.AddPlace(0, 50);  // a city at a pass's index
  const std::uint32_t noKind = g.AddPlace(3, 10);
  for (std::uint32_t place : {wrongIndex, noKind}) {
    EXPECT_EQ(g.Call(blocks::read_city_population.address, place), 0u);
    EXPECT_EQ(g.Call(blocks::read_rural_population.address, place), 0u);
    EXPECT_EQ(g.Call(blocks::set_city_population.address, place, 1234), 1234u);  // stores nothing
    EXPECT_EQ(g.Add(blocks::add_rural_population.address, place, 777), 777u);    // the whole change
  }
}

TEST(PopulationRoutines, TheGamesAmountReadersNoLongerSeeThePopulations) {
  PopulationGame g;
  for (std::uint32_t slot = 0; slot <= 12; ++slot) {
    Regs r;
    r.esi = slot;
    const bool stored = slot >= 1 && slot <= 11 && slot != 9;
    EXPECT_EQ(g.e.Run(Cdecl(blocks::stored_amount_slot.address, {}, r)).eax, stored ? 1u : 0u) << slot;
  }
  const std::uint32_t record = g.e.Alloc(0x100);
  for (std::uint32_t slot = 0; slot < 12; ++slot) g.e.WriteU32(record + 0x4c + 4 * slot, 1000 + slot);
  Regs r;
  r.ecx = record;
  EXPECT_EQ(g.e.Run(Stdcall(0x47b350, {0}, r)).eax, 0u);
  EXPECT_EQ(g.e.Run(Stdcall(0x47b350, {9}, r)).eax, 0u);
  EXPECT_EQ(g.e.Run(Stdcall(0x47b350, {3}, r)).eax, 1003u);
}

TEST(PopulationTaxes, RootOfThePopulationTimesTheFactorOfItsKind) {
  PopulationGame g;
  const std::uint32_t city = g.AddPlace(0, 1), port = g.AddPlace(2, 53), odd = g.AddPlace(3, 2);
  g.SetPopulation(city, 1000000, 6000000);
  g.SetPopulation(port, 250000, 90000);
  EXPECT_EQ(g.Call(blocks::population_taxes.address, city), 1000u);
  EXPECT_EQ(g.Call(blocks::population_taxes.at("rural_tax"), city), 12247u);
  g.e.WriteF32(blocks::population_taxes.at("city_factors") + 8, 1.5f);
  EXPECT_EQ(g.Call(blocks::population_taxes.address, port), 750u);
  g.e.WriteF32(blocks::population_taxes.at("rural_factors") + 8, 0.0f);
  EXPECT_EQ(g.Call(blocks::population_taxes.at("rural_tax"), port), 0u);
  g.effects.insert({city, 0x119});  // half as much again
  EXPECT_EQ(g.Call(blocks::population_taxes.address, city), 1500u);
  EXPECT_EQ(g.Call(blocks::population_taxes.address, odd), 0u);
}

TEST(PopulationTaxes, TheIncomeScaleOfPassesAndPorts) {
  struct Case {
    std::uint32_t d;
    bool player;
    std::uint32_t percent;
  };
  const Case cases[] = {{0, true, 125}, {1, true, 100}, {4, true, 25}, {0, false, 100}, {2, false, 125}, {3, false, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.d) + (c.player ? " player" : " computer"));
    PopulationGame g;
    const std::uint32_t place = g.AddPlace(1, 42);
    if (c.player) g.players.insert(place);
    g.e.WriteU32(0x7201978, c.d);
    Regs r;
    r.esi = place;
    EXPECT_EQ(g.e.Run(Stdcall(blocks::income_scale.address, {1000}, r)).eax, 10 * c.percent);
  }
}

TEST(GrowthTerms, TheSizeFactorBelowBetweenAndAboveItsThresholds) {
  struct Case {
    std::int32_t p, x, y;
    float factor;
  };
  const Case cases[] = {
      {0, 1000, 6000, 1000.0f / 62},    {500, 1000, 6000, 1000.0f / 531}, {1000, 1000, 6000, 1.0f},
      {6000, 1000, 6000, 1.0f},         {12000, 1000, 6000, 0.25f},       {-32, 1000, 6000, 1000.0f / 32},
  };
  PopulationGame g;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    const auto bits = g.e.Run(Stdcall(blocks::growth_terms.at("size_factor"),
                                      {static_cast<std::uint32_t>(c.p), static_cast<std::uint32_t>(c.x),
                                       static_cast<std::uint32_t>(c.y)}))
                          .eax;
    EXPECT_FLOAT_EQ(AsFloat(bits), c.factor);
  }
}

TEST(GrowthTerms, PublicOrderIsTenLessAtPassesAndPortsWithinZeroAndOneHundred) {
  PopulationGame g;
  const std::uint32_t city = g.AddPlace(0, 0), pass = g.AddPlace(1, 42);
  const std::uint32_t record = g.e.Alloc(0x100);
  const std::pair<std::uint8_t, std::uint32_t> orders[][2] = {
      {{85, 85}, {85, 75}}, {{5, 5}, {5, 0}}, {{200, 100}, {200, 100}}};
  for (const auto& row : orders) {
    g.e.WriteU8(record + 0x85, row[0].first);
    Regs r;
    r.edi = record;
    r.esi = city;
    EXPECT_EQ(g.e.Run(Cdecl(blocks::growth_terms.address, {}, r)).eax, row[0].second);
    r.esi = pass;
    EXPECT_EQ(g.e.Run(Cdecl(blocks::growth_terms.address, {}, r)).eax, row[1].second);
  }
}

// The market modifier scales the facility's value in ebx and goes on in the
// game's income code.
TEST(FacilityModifiers, TheValueByPopulationWithinTheBounds) {
  struct Case {
    const char* what;
    std::uint32_t population, lowest, highest;
    bool fifth;
    std::uint32_t value;
  };
  const Case cases[] = {
      {"below one divisor: the lowest", 500, 10, 150, false, 100},
      {"within", 80000, 10, 150, false, 800},
      {"above: the highest", 900000, 10, 150, false, 1500},
      {"lowest above highest: the highest", 0, 90, 40, false, 400},
      {"a fifth more", 80000, 10, 150, true, 960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PopulationGame g;
    const std::uint32_t place = g.AddPlace(0, 4);
    g.SetPopulation(place, c.population, 0);
    if (c.fifth) g.effects.insert({place, 0x120});
    const std::uint32_t record = g.e.Alloc(0x40);
    g.e.Stub(0x47c4c0, 0, [&](Emu& e) { return e.Reg(UC_X86_REG_ECX) == record ? place : 0u; });
    const auto& b = blocks::facility_modifiers;
    g.e.WriteU8(b.address + b.value("market_lowest").offset, static_cast<std::uint8_t>(c.lowest));
    g.e.WriteU32(b.address + b.value("market_highest").offset, c.highest);
    std::uint32_t value = 0;
    g.e.Stub(0x49e650, 0, [&](Emu& e) {
      value = e.Reg(UC_X86_REG_EBX);
      return 0u;
    });
    Regs r;
    r.edi = record;
    r.ebx = 1000;  // the facility's income value
    // ebx goes back scaled, so the check of kept registers is left to the stub.
    try {
      g.e.Run(Cdecl(b.address, {}, r));
    } catch (const EmuError&) {
    }
    EXPECT_EQ(value, c.value);
  }
}

TEST(GroupTotals, ThePlacesWhoseSlotGivesTheRecordsGroup) {
  PopulationGame g;
  const std::uint32_t a = g.AddPlace(0, 0), b = g.AddPlace(1, 44), c = g.AddPlace(2, 86);
  g.SetPopulation(a, 1000, 10);
  g.SetPopulation(b, 2000, 20);
  g.SetPopulation(c, 4000, 40);
  g.corpsOf = {{a, 7}, {b, 8}, {c, 7}};
  const std::uint32_t shown = g.e.Alloc(0x40), empty = g.e.Alloc(0x40);
  g.e.Stub(0x4912c0, 4, [&](Emu& e) { return e.Arg(0) == shown ? 7u : 9u; });
  const std::uint32_t total = blocks::view_c_totals.at("group_total");
  Regs r;
  r.edi = shown;
  EXPECT_EQ(g.e.Run(Stdcall(total, {blocks::read_city_population.address, 0x4912c0, 0x44}, r)).eax, 5000u);
  EXPECT_EQ(g.e.Run(Stdcall(total, {blocks::read_rural_population.address, 0x4912c0, 0x44}, r)).eax, 50u);
  r.edi = empty;
  EXPECT_EQ(g.e.Run(Stdcall(total, {blocks::read_city_population.address, 0x4912c0, 0x44}, r)).eax, 0u);
}

TEST(MapColour, SixLevelsOfTheTotalPopulation) {
  struct Case {
    std::uint32_t index, city, rural, colour;
  };
  const Case cases[] = {
      {5, 49999, 0, 0xFFFFFFE0},  {5, 25000, 25000, 0xFFFFFFA0}, {5, 150000, 49999, 0xFFFFFF60},
      {5, 799999, 0, 0xFFFFC000}, {5, 300000, 500000, 0xFFE09000}, {5, 2000000, 900000, 0xFFE09000},
      {0xFF, 0, 0, 0xFF000000},   {87, 0, 0, 0},                  {30, 0, 0, 0},  // no place there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.city + c.rural));
    PopulationGame g;
    g.SetPopulation(g.AddPlace(0, 5), c.city, c.rural);
    EXPECT_EQ(g.e.Run(Stdcall(blocks::map_colour.address, {c.index})).eax, c.colour);
  }
  PopulationGame g;
  EXPECT_EQ(g.e.Run(Stdcall(blocks::map_levels.address, {4})).eax, 800000u);
  EXPECT_EQ(g.e.Run(Stdcall(blocks::map_levels.address, {9})).eax, 2000000u);
  const std::uint32_t out = g.e.Alloc(16);
  g.e.Run(Stdcall(blocks::map_levels.at("colour"), {out, 1}));
  EXPECT_EQ(g.e.ReadU32(out), 0xFFFFFFA0u);
}

// One place through GrowthPass: both populations grow by the formula, the
// change is noticed, and the rural-to-city conversion runs.
TEST(GrowthPass, OnePlaceGrowsAndConvertsAsTheFormulaSays) {
  PopulationGame g;
  const std::uint32_t place = g.AddPlace(0, 0);
  const std::uint32_t record = g.recordOf[place];
  g.SetPopulation(place, 1000000, 6000000);
  g.e.WriteU8(record + 0x7c, 20);  // the weight
  g.e.WriteU8(record + 0x7e, 50);
  g.e.WriteU8(record + 0x7f, 20);
  g.e.WriteU8(record + 0x85, 90);  // public order
  const std::uint32_t general = g.e.Alloc(0x40);
  g.e.WriteU32(record + 0x34, 12);
  g.e.Stub(0x4829d0, 0, [](Emu&) { return 1u; });
  g.e.Stub(0x487920, 0, [](Emu&) { return 0u; });
  g.e.Stub(0x490b00, 4, [&](Emu& e) { return e.Arg(0) == 12 ? general : 0u; });
  g.e.Stub(0x47a630, 0, [](Emu&) { return 1u; });
  g.e.Stub(0x489030, 4, [](Emu& e) { return e.Arg(0) == 3 ? 80u : 0u; });
  g.e.Stub(0x4c0c30, 4, [](Emu&) { return 0u; });
  g.e.Stub(0x4952e0, 0, [](Emu&) { return 0u; });
  g.e.Stub(0x491180, 4, [](Emu&) { return 0u; });
  g.e.WriteU8(0x58bbd4, 5);  // no extra rural growth
  g.e.WriteF32(0x910ed4, 0.002f);
  const std::uint32_t sizes[] = {30000, 2000, 10000, 180000, 12000, 60000, 150000, 8000, 40000, 900000, 48000, 240000};
  for (std::uint32_t k = 0; k < 12; ++k) g.e.WriteU32(0x910ed8 + 4 * k, sizes[k]);

  g.e.Run(Cdecl(blocks::growth_pass.address));
  // City: sqrt(1e6) x 0.002 x 180000 / 2e6 x (10 x (40 + 50)) = 162.
  // Rural: sqrt(6e6) x 0.002 x 900000 / 12e6 x (30 x (40 + 20)) = 661.
  // Then 1 % of the rural population x 10 / 20 goes to the city.
  EXPECT_EQ(g.City(place), 1000162u + 30003u);
  EXPECT_EQ(g.Rural(place), 6000661u - 30003u);
  ASSERT_EQ(g.notices.size(), 1u);
  EXPECT_EQ(g.notices[0], (std::vector<std::uint32_t>{823, 5, place}));
  EXPECT_EQ(g.draws, (std::vector<std::uint32_t>{3}));  // min(90 - 80, 20) / 4 + 1
}

// A city whose weight byte is 0 converts nothing instead of dividing by it,
// and a range of 0 never reaches the game's random routine.
TEST(ZeroGuards, NoDivisionByAZeroWeightAndNoDrawFromAnEmptyRange) {
  PopulationGame g;
  const std::uint32_t place = g.AddPlace(0, 0);
  const std::uint32_t record = g.recordOf[place];
  g.SetPopulation(place, 1000, 100000);
  g.e.WriteU8(record + 0x85, 100);
  Regs r;
  r.esi = place;
  r.edi = record;
  g.e.Run(Cdecl(blocks::population_conversions.at("rural_to_city"), {}, r));
  EXPECT_EQ(g.City(place), 1000u);
  EXPECT_EQ(g.Rural(place), 100000u);
  EXPECT_TRUE(g.draws.empty());

  for (std::uint32_t n : {0u, 0x80000000u}) {
    Regs d;
    d.eax = n;
    EXPECT_EQ(g.e.Run(Cdecl(0x9100b8, {}, d)).eax, 0u);
  }
  EXPECT_TRUE(g.draws.empty());
  g.drawResult = 4;
  Regs d;
  d.eax = 5;
  EXPECT_EQ(g.e.Run(Cdecl(0x9100b8, {}, d)).eax, 4u);
  EXPECT_EQ(g.draws, (std::vector<std::uint32_t>{5}));
}

TEST(TechniquePoints, TheScaleAtTheRulersSeatAndElsewhere) {
  PopulationGame g;
  const std::uint32_t seat = g.AddPlace(0, 0), other = g.AddPlace(0, 1);
  g.e.Stub(0x8e8be0, 4, [&](Emu& e) { return e.Arg(0) == seat ? 1u : 0u; });
  Regs r;
  r.esi = seat;
  EXPECT_EQ(g.e.Run(Stdcall(blocks::technique_point_scale.address, {5, 1000}, r)).eax, 100u);  // 1000 x 5 % x 200 %
  r.esi = other;
  EXPECT_EQ(g.e.Run(Stdcall(blocks::technique_point_scale.address, {5, 1000}, r)).eax, 25u);  // x 50 %
}

// Conscription up to N (200000 built in) scales the amount the routine
// returns; the block ends the routine (three pops, the amount in eax) as
// the jump's bytes did.
TEST(ConscriptionScaling, SmallPlacesRaiseFewerTroops) {
  struct Case {
    std::uint32_t city, rural, amount, result;
  };
  const Case cases[] = {{100000, 100000, 1000, 1000},  // at N: 200 - 200 x N / 2N = 100 %
                        {0, 0, 1000, 0},               // 200 - 200 = 0 %
                        {20000, 16000, 1000, 310},     // 200 - 200 x 200000 / 236000 = 31 %
                        {100001, 100000, 1000, 1000}}; // above N: unchanged
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city + c.rural);
    PopulationGame g;
    const std::uint32_t place = g.AddPlace(0, 2);
    g.SetPopulation(place, c.city, c.rural);
    // The routine's end: its three saved registers on the stack, the amount in esi, the place in edi.
    const std::uint32_t at = g.e.Alloc(32);
    const std::uint32_t rel = blocks::conscription_scaling.address - (at + 20);
    g.e.Write(at, std::vector<std::uint8_t>{0x55, 0x53, 0x57, 0xBE, static_cast<std::uint8_t>(c.amount),
                                            static_cast<std::uint8_t>(c.amount >> 8), 0, 0, 0xBF,
                                            static_cast<std::uint8_t>(place), static_cast<std::uint8_t>(place >> 8),
                                            static_cast<std::uint8_t>(place >> 16), static_cast<std::uint8_t>(place >> 24),
                                            0x90, 0x90, 0xE9, static_cast<std::uint8_t>(rel), static_cast<std::uint8_t>(rel >> 8),
                                            static_cast<std::uint8_t>(rel >> 16), static_cast<std::uint8_t>(rel >> 24)});
    Continuation back(g.e, 0x5c3779);
    Regs r;
    r.esi = 0;  // the trampoline sets esi and edi; the pops give back ebp, ebx, edi
    r.edi = 0;
    try {
      g.e.Run(Cdecl(at, {}, r));
    } catch (const EmuError&) {  // esi carries the amount back
    }
    ASSERT_EQ(back.reached, 1);
    EXPECT_EQ(back.eax, c.result);
  }
}

// The game's call of 0x47b820 runs first and sees the place as it was; then
// A = S x the owner's rate, L of it (by the city's weight) from the rural
// population and the rest from the city population; the call's result goes
// on to 0x5c3bdc.
TEST(ConscriptionLoss, TakenAfterTheGamesCallRuralFirstThenCity) {
  struct Case {
    const char* what;
    bool player, effect294;
    std::uint8_t weight;
    std::uint32_t rural, cityAfter, ruralAfter;
  };
  // S = 1000; built-in rates: computer 50 %, player 100 %.
  const Case cases[] = {
      {"player, half from the rural population", true, false, 10, 200000, 99500, 199500},
      {"computer with effect 294, weight 0: all from the city", false, true, 0, 200000, 99600, 200000},
      {"rural population at its floor: the rest from the city", true, false, 10, 300, 99200, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PopulationGame g;
    const std::uint32_t place = g.AddPlace(0, 3);
    const std::uint32_t record = g.recordOf[place];
    g.SetPopulation(place, 100000, c.rural);
    g.e.WriteU8(record + 0x7c, c.weight);
    if (c.player) g.players.insert(place);
    if (c.effect294) g.effects.insert({place, 294});
    g.e.Stub(0x47c4c0, 0, [&](Emu& e) { return e.Reg(UC_X86_REG_ECX) == record ? place : 0u; });
    std::vector<std::uint32_t> seen;  // record, S, city and rural population at the game's call
    g.e.Stub(0x47b820, 4, [&](Emu& e) {
      seen = {e.Reg(UC_X86_REG_ECX), e.Arg(0), g.City(place), g.Rural(place)};
      return 777u;
    });
    Continuation back(g.e, 0x5c3bdc);
    Regs r;
    r.ecx = record;
    g.e.Run(Cdecl(test::Trampoline(g.e, test::PushImm(1000), blocks::conscription_loss.address), {}, r));
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{record, 1000, 100000, c.rural}));
    ASSERT_EQ(back.reached, 1);
    EXPECT_EQ(back.eax, 777u);
    EXPECT_EQ(g.City(place), c.cityAfter);
    EXPECT_EQ(g.Rural(place), c.ruralAfter);
  }
}

// A siege ratio B of 0 reaches the block now: it draws nothing and loses
// 1 %, as B = 1 does.
TEST(SiegeLoss, OnePercentAndADrawOfBHalvedWithEffect280) {
  struct Case {
    std::uint8_t ratio;
    bool halved;
    std::uint32_t draw, city;
    std::vector<std::uint32_t> draws;
  };
  const Case cases[] = {{5, false, 2, 97000, {5}}, {5, true, 2, 98500, {5}}, {0, false, 0, 99000, {}}, {1, false, 0, 99000, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.ratio} << (c.halved ? " halved" : ""));
    PopulationGame g;
    const std::uint32_t place = g.AddPlace(0, 6);
    g.SetPopulation(place, 100000, 5000);
    if (c.halved) g.effects.insert({place, 280});
    g.drawResult = c.draw;
    g.e.Stub(0x4b99b0, 4, [&](Emu& e) { return e.Arg(0) == place ? 1u : 0u; });
    g.e.Stub(0x486df0, 0, [](Emu&) { return 0u; });  // no food left
    const auto& b = blocks::siege_loss;
    g.e.WriteU8(b.address + b.value("ratio").offset, c.ratio);
    Continuation back(g.e, 0x599b75);
    Regs r;
    r.esi = place;
    g.e.Run(Cdecl(b.address, {}, r));
    ASSERT_EQ(back.reached, 1);
    EXPECT_EQ(g.City(place), c.city);
    EXPECT_EQ(g.draws, c.draws);
  }
}

TEST(DisasterLoss, MinimumPlusADrawOfTheSpanHalvedWithEffect280) {
  struct Case {
    std::uint32_t index;
    bool halved;
    std::uint32_t draw, city, rural, notice;
  };
  // plague (2, 2, 4, 4), locusts (0, 2, 0, 4) as built in
  const Case cases[] = {{0, false, 1, 97000, 190000, static_cast<std::uint32_t>(-13000)},
                        {0, true, 1, 98500, 195000, static_cast<std::uint32_t>(-6500)},
                        {1, false, 0, 100000, 200000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    PopulationGame g;
    const std::uint32_t place = g.AddPlace(0, 9);
    g.SetPopulation(place, 100000, 200000);
    if (c.halved) g.effects.insert({place, 280});
    g.drawResult = c.draw;
    g.e.Run(Stdcall(blocks::disaster_loss.address, {place, c.index}));
    EXPECT_EQ(g.City(place), c.city);
    EXPECT_EQ(g.Rural(place), c.rural);
    EXPECT_EQ(g.draws, (std::vector<std::uint32_t>{3, 5}));  // spans + 1
    ASSERT_EQ(g.notices.size(), 1u);
    EXPECT_EQ(g.notices[0], (std::vector<std::uint32_t>{c.notice, 5, place}));
  }
}

TEST(PatrolFee, FixedOrPerUnitOfPopulationHalvedWithEffect340) {
  struct Case {
    const char* what;
    bool perUnit, effect;
    std::uint32_t total, fee;
  };
  const Case cases[] = {
      {"fixed", false, false, 250000, 100},      {"fixed with the effect", false, true, 250000, 50},
      {"per unit", true, false, 250000, 300},    {"per unit below one unit", true, false, 99999, 100},
      {"per unit with the effect", true, true, 250000, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PopulationGame g;
    const std::uint32_t place = g.AddPlace(1, 43);
    g.SetPopulation(place, c.total / 2, c.total - c.total / 2);
    if (c.effect) g.effects.insert({place, 340});
    if (c.perUnit) g.e.Write(blocks::patrol_fee.at("fee_kind"), std::vector<std::uint8_t>{0x8B, 0xC5});
    Regs r;
    r.ecx = 0x1234;
    r.edx = 0x5678;
    const Result out = g.e.Run(Stdcall(blocks::patrol_fee.address, {place}, r));
    EXPECT_EQ(out.eax, c.fee);
    EXPECT_EQ(out.regs.ecx, 0x1234u);
    EXPECT_EQ(out.regs.edx, 0x5678u);
  }
}

TEST(PatrolEffect, TheValueTimesTheMultiplierOver2800) {
  PopulationGame g;
  const auto& b = blocks::patrol_effect;
  EXPECT_EQ(b.address + b.value("multiplier").offset, 0x5cba85u);
  g.e.Write(b.address + b.length(), std::vector<std::uint8_t>{0xC3});  // back to the test behind the patch
  for (const auto& [v, value, effect] : {std::tuple{100u, 2800u, 100u}, std::tuple{500u, 2800u, 500u},
                                         std::tuple{0u, 2800u, 0u}, std::tuple{100u, static_cast<std::uint32_t>(-5600), static_cast<std::uint32_t>(-200)}}) {
    g.e.WriteU32(0x5cba85, v);
    Regs r;
    r.eax = value;
    r.ecx = 7;
    r.edx = 9;
    const Result out = g.e.Run(Cdecl(b.address, {}, r));
    EXPECT_EQ(out.eax, effect);
    EXPECT_EQ(out.regs.ecx, 7u);
    EXPECT_EQ(out.regs.edx, 9u);
  }
}

}  // namespace
}  // namespace kelm::emu
