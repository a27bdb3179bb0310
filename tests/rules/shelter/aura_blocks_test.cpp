// The aura and works blocks under the emulator: the common routines they
// call are the real blocks; the game's routines are stubbed by the
// contracts the blocks' headers state.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "patch/x86.h"
#include "rules/shelter/aura_options.h"
#include "rules/support/continuation.h"

namespace kelm::emu {
namespace {

using test::Continuation;

// These addresses lie in the emulated memory. AuraWorld stubs the three routine addresses and maps
// the army records at kArmyRecords. kAuraOfUnit is either run directly or stubbed, depending on
// the test.
constexpr std::uint32_t kHasSkill = 0x4890f0;
constexpr std::uint32_t kAbilityOf = 0x48e1c0;
constexpr std::uint32_t kGeneralByNumber = 0x490b00;
constexpr std::uint32_t kArmyRecords = 0x736b088;
// Records are packed back to back, so record n starts at kArmyRecords + 244·n. For example,
// Unit(2) = 0x736b088 + 0x1e8 = 0x736b270.
constexpr std::uint32_t kRecordSize = 244;
constexpr std::uint32_t kAuraOfUnit = 0x91284c;

std::uint32_t Unit(int n) { return kArmyRecords + kRecordSize * static_cast<std::uint32_t>(n); }

struct General {
  std::uint32_t object = 0;
  // As the cases use them, index 0 is leadership, 1 is war, 2 is intelligence and 3 is the
  // attribute taken by slot 5 in the unit test.
  std::map<std::uint32_t, std::int32_t> abilities;  // index 0..4
  std::set<std::uint32_t> skills;
};

// The aura routines with the common routines, 1000 empty army records and
// generals whose abilities and skills the test sets.
struct AuraWorld {
  // The stubs capture this. They therefore read the generals of the AuraWorld that installed them,
  // so a world is used in place and never copied.
  Emu e;
  // kGeneralByNumber maps a number to an object through this map, and Of maps an object back by a
  // linear search.
  std::map<std::uint32_t, General> generals;  // by general number
  // Host copy of the aura table. The blocks see a change only after WriteTable copies it into
  // emulated memory.
  shelter::AuraTable table;

  AuraWorld() {
    // The real common blocks are loaded at their own addresses, so the aura routines call actual
    // code for percentages, clamping, troop kind and hex distance. Only the three routines above
    // are stubbed.
    for (const patch::Block* b :
         {&blocks::aura_range, &blocks::aura_value, &blocks::aura_helpers, &blocks::aura_compare,
          &blocks::aura_search, &blocks::aura_base, &blocks::aura_display, &blocks::percent_routine,
          &blocks::at_most_routine, &blocks::troop_kind_routine, &blocks::hex_distance_routine,
          &blocks::clamp_byte_routine})
      e.Load(*b);
    e.Map(kArmyRecords, 1000 * kRecordSize);
    // The leader field at +0x0c is set to 0xFFFFFFFF in every record. Records never passed to
    // AddUnit therefore read as unled, which the "leader -1" and "no leader" cases rely on.
    for (int n = 0; n < 1000; ++n) e.WriteU32(Unit(n) + 0x0c, 0xFFFFFFFF);
    // An unknown general number yields object 0. The range routine turns that into -1, as the "no
    // general 44" case expects.
    e.Stub(kGeneralByNumber, 4, [this](Emu& e) {
      auto it = generals.find(e.Arg(0));
      return it == generals.end() ? 0u : it->second.object;
    });
    // The ability query takes the general object in ECX and the index as its one stack argument.
    // Of throws for an object no general owns, so such a query ends the run with an error instead
    // of returning a value.
    e.Stub(kAbilityOf, 4, [this](Emu& e) {
      General& g = Of(e.Reg(UC_X86_REG_ECX));
      return static_cast<std::uint32_t>(g.abilities[e.Arg(0)]);
    });
    e.Stub(kHasSkill, 4, [this](Emu& e) { return Of(e.Reg(UC_X86_REG_ECX)).skills.count(e.Arg(0)) ? 1u : 0u; });
    // The default table is written once so the routines always read a complete table. Tests that
    // change table afterwards must call WriteTable again.
    WriteTable();
  }

  General& Of(std::uint32_t object) {
    for (auto& [n, g] : generals)
      if (g.object == object) return g;
    throw EmuError("no such general object");
  }

  // General n of a force, with his status and official rank.
  General& AddGeneral(std::uint32_t n, std::uint32_t force, std::uint32_t status = 3, std::uint32_t rank = 80) {
    General& g = generals[n];
    g.object = e.Alloc(0x200);
    e.WriteU32(g.object + 160, status);
    e.WriteU32(g.object + 164, rank);
    e.WriteU32(g.object + 352, force);
    return g;
  }
  // Army record n led by general `leader`, at a map position, of a troop type.
  std::uint32_t AddUnit(int n, std::uint32_t leader, std::int16_t x, std::int16_t y, std::uint32_t troop = 1) {
    const std::uint32_t u = Unit(n);
    e.WriteU32(u + 0x0c, leader);
    e.WriteU32(u + 0x3c, Emu::PackedPos(x, y));
    e.WriteU32(u + 0xa8, troop);
    return u;
  }

  void WriteTable() {
    const auto bytes = shelter::AuraTableBytes(table);
    e.Write(shelter::kAuraTable, bytes);
  }
  // The base aura's values in the range routine.
  void SetLevels(std::uint8_t attribute, std::uint32_t range, std::uint8_t t1, std::uint8_t t2, std::uint8_t t3) {
    const auto& b = blocks::aura_range;
    e.WriteU8(b.address + b.value("base_attribute").offset, attribute);
    e.WriteU32(b.address + b.value("range").offset, range);
    e.WriteU32(b.address + b.value("skill_range").offset, range);
    e.WriteU8(b.address + b.value("threshold1").offset, t1);
    e.WriteU8(b.address + b.value("threshold2").offset, t2);
    e.WriteU8(b.address + b.value("threshold3").offset, t3);
  }

  // The routine is stdcall with (slot, unit). The signed result is the aura's radius, or -1 for no
  // aura.
  std::int32_t Range(std::uint32_t slot, std::uint32_t unit) {
    return static_cast<std::int32_t>(e.Run(Stdcall(blocks::aura_range.at("range_routine"), {slot, unit})).eax);
  }
  std::int32_t Value(std::uint32_t slot, std::uint32_t general, std::uint32_t troopClass) {
    return static_cast<std::int32_t>(e.Run(Stdcall(blocks::aura_value.address, {slot, general, troopClass})).eax);
  }
  // The result is the object of the best source general, or 0 when none qualifies.
  std::uint32_t Search(std::uint32_t slot, std::uint32_t unit) {
    return e.Run(Stdcall(blocks::aura_search.address, {slot, unit})).eax;
  }
};

TEST(AuraValue, ScalesTheAttributeOverItsThresholdWithinMinimumAndMaximum) {
  struct Case {
    const char* what;
    std::int32_t ability;
    std::uint8_t threshold, mul, min, max;
    std::set<std::uint32_t> skills;
    std::uint32_t troopClass;
    std::int32_t expected;
  };
  // Worked from the first case: (100 − 90) × 50 / 100 = 5, plus the minimum 5, gives 10. The cases
  // fix the bonuses as follows. Skill 248 adds half of the unscaled value (15). Skill 248 + class
  // adds 20% of it for classes 1 to 6 (10 + 2 = 12). Both together give 10 + 5 + 2 = 17. Class 0
  // and class -1 get no class bonus.
  const Case cases[] = {
      {"10 over at 50%, plus 5", 100, 90, 50, 5, 50, {}, 1, 10},
      {"below the threshold: the minimum", 80, 90, 50, 5, 50, {}, 1, 5},
      {"at most the maximum", 250, 90, 200, 5, 100, {}, 1, 100},
      {"coefficient 0", 120, 0, 0, 3, 50, {}, 1, 3},
      {"skill 248 raises by half", 100, 90, 50, 5, 50, {248}, 1, 15},
      {"skill 248 + class 2 adds the class's 20%", 100, 90, 50, 5, 50, {250}, 2, 12},
      {"both", 100, 90, 50, 5, 50, {248, 250}, 2, 17},
      {"class 6 with skill 254", 100, 90, 50, 5, 50, {254}, 6, 12},
      {"class 0 has no bonus", 100, 90, 50, 5, 50, {248, 247, 249}, 0, 15},
      {"class -1 (no troops) has no bonus", 100, 90, 50, 5, 50, {249}, 0xFFFFFFFF, 10},
      {"the bonus of another class does not count", 100, 90, 50, 5, 50, {251}, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AuraWorld w;
    General& g = w.AddGeneral(7, 1);
    g.abilities[1] = c.ability;
    g.skills = c.skills;
    // Slot 2 is told to read ability index 1, which the case sets through g.abilities[1].
    w.table.attribute[2] = 1;
    w.table.threshold[2] = c.threshold;
    w.table.mul[2] = c.mul;
    w.table.min[2] = c.min;
    w.table.max[2] = c.max;
    w.WriteTable();
    EXPECT_EQ(w.Value(2, g.object, c.troopClass), c.expected);
  }
}

TEST(AuraValue, ASlotWithoutAnAttributeGivesItsMinimum) {
  AuraWorld w;
  General& g = w.AddGeneral(7, 1);
  g.abilities[0] = 200;
  w.table.min[3] = 9;
  w.WriteTable();  // row 0 of slot 3 is 0xFF
  EXPECT_EQ(w.Value(3, g.object, 1), 9);
}

TEST(AuraRange, StepsFromTheBaseAttributeForGeneralsWhoReachTheSlotsThreshold) {
  struct Case {
    const char* what;
    std::int32_t leadership, war;
    bool skill247;
    std::int32_t expected;
  };
  // Slot 1 takes 武 from 80; the steps are measured in 统 at 90, 96, 100 with R 1.
  const Case cases[] = {
      {"war 79: no aura", 120, 79, false, -1},
      {"war 79 with skill 247: still none", 120, 79, true, -1},
      {"leadership 89: none", 89, 80, false, -1},
      {"leadership 89 with skill 247: R", 89, 80, true, 1},
      {"leadership 90: R", 90, 80, false, 1},
      {"leadership 96: R + 1", 96, 80, false, 2},
      {"leadership 100: R + 2", 100, 80, false, 3},
      {"leadership 250: R + 2", 250, 80, false, 3},
      {"leadership 100 with skill 247: one step more", 100, 80, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AuraWorld w;
    // Base attribute 0 (leadership), R = 1, levels 90/96/100. Each level reached adds one to R.
    w.SetLevels(0, 1, 90, 96, 100);
    w.table.attribute[1] = 1;
    w.table.threshold[1] = 80;
    w.WriteTable();
    General& g = w.AddGeneral(12, 1);
    g.abilities[0] = c.leadership;
    g.abilities[1] = c.war;
    if (c.skill247) g.skills.insert(247);
    EXPECT_EQ(w.Range(1, w.AddUnit(5, 12, 10, 10)), c.expected);
  }
}

TEST(AuraRange, WithoutABaseAttributeTheSlotsOwnStandsIn) {
  AuraWorld w;
  // With the base attribute 0xFF, slot 4's own attribute (index 2) is measured against 90/96/100:
  // 97 reaches 96, giving 1 + 1 = 2. Slot 0, the base aura, then has no attribute at all and gives
  // -1.
  w.SetLevels(0xFF, 1, 90, 96, 100);  // the base aura off
  w.table.attribute[4] = 2;
  w.table.threshold[4] = 90;
  w.WriteTable();
  General& g = w.AddGeneral(3, 1);
  g.abilities[0] = 0;  // leadership plays no part
  g.abilities[2] = 97;
  const std::uint32_t unit = w.AddUnit(0, 3, 1, 1);
  EXPECT_EQ(w.Range(4, unit), 2) << "intelligence 97: R + 1";
  EXPECT_EQ(w.Range(0, unit), -1) << "the base aura has no attribute";
}

TEST(AuraRange, AUnitWithoutALeaderOrAGeneralHasNone) {
  AuraWorld w;
  // All thresholds are 0, so any general would qualify. The two -1 results can come only from the
  // missing leader and the missing general.
  w.SetLevels(0, 1, 0, 0, 0);
  w.table.attribute[1] = 0;
  w.table.threshold[1] = 0;
  w.WriteTable();
  EXPECT_EQ(w.Range(1, Unit(8)), -1) << "leader -1";
  EXPECT_EQ(w.Range(1, w.AddUnit(9, 44, 1, 1)), -1) << "no general 44";
}

TEST(AuraKey, LowerRankFirstThenLargerValue) {
  AuraWorld w;
  const std::uint32_t key = blocks::aura_compare.address;
  // Every call re-adds general 1 with a fresh object, so each key reflects only that call's status
  // and rank.
  auto keyOf = [&](std::uint32_t status, std::uint32_t rank, std::uint32_t value) {
    General& g = w.AddGeneral(1, 1, status, rank);
    return w.e.Run(Stdcall(key, {g.object, value})).eax;
  };
  // As the cases show, the key is (rank << 16) + value. A ruler (status 0) gets 11, official rank
  // r below 10 gets 10 − r, and rank 10 or above gets 0. In the last case, 6·65536 + 1 = 393217
  // beats 5·65536 + 100 = 327780.
  EXPECT_EQ(keyOf(0, 80, 7), (11u << 16) + 7) << "a ruler ranks 0";
  EXPECT_EQ(keyOf(1, 0, 7), (10u << 16) + 7) << "official rank 0 ranks 1";
  EXPECT_EQ(keyOf(3, 9, 7), (1u << 16) + 7) << "official rank 9 ranks 10";
  EXPECT_EQ(keyOf(3, 10, 70), 70u) << "rank 11 from official rank 10 on";
  EXPECT_EQ(keyOf(3, 80, 70), 70u) << "no office";
  EXPECT_GT(keyOf(3, 4, 1), keyOf(3, 5, 100)) << "the lower rank wins whatever the values";
}

TEST(AuraSearch, TheBestSourceOfTheUnitsForceWithinItsRange) {
  AuraWorld w;
  w.SetLevels(0, 1, 90, 96, 100);
  w.table.attribute[1] = 1;
  w.table.threshold[1] = 50;
  w.table.mul[1] = 100;
  w.table.min[1] = 0;
  w.table.max[1] = 100;
  w.WriteTable();
  auto general = [&](std::uint32_t n, std::uint32_t force, std::int32_t leadership, std::int32_t war,
                     std::uint32_t status = 3) -> General& {
    General& g = w.AddGeneral(n, force, status);
    g.abilities[0] = leadership;
    g.abilities[1] = war;
    return g;
  };
  // The target's own leader starts below the war threshold of 50, so at first he is no source.
  general(1, 1, 10, 10);
  const std::uint32_t target = w.AddUnit(500, 1, 20, 20);
  // Range 1 (leadership 90) at distance 1, value 60 - 50 = 10.
  general(2, 1, 90, 60);
  w.AddUnit(3, 2, 21, 20);
  EXPECT_EQ(w.Search(1, target), w.generals[2].object);
  // A larger value of the same rank wins: range 2 at distance 2, value 30.
  general(3, 1, 96, 80);
  w.AddUnit(700, 3, 22, 20);
  EXPECT_EQ(w.Search(1, target), w.generals[3].object);
  // Another force's general, better still, does not count.
  general(4, 2, 100, 150, 0);
  // This ruler of force 2 would have range 3 and the best key, so the result staying with general
  // 3 shows that other forces are skipped.
  w.AddUnit(10, 4, 20, 21);
  EXPECT_EQ(w.Search(1, target), w.generals[3].object);
  // Out of his range (range 1, distance 3), a ruler does not count either.
  general(5, 1, 90, 60, 0);
  w.AddUnit(11, 5, 23, 20);
  EXPECT_EQ(w.Search(1, target), w.generals[3].object);
  // Within it, the ruler's rank beats the larger value.
  w.AddUnit(11, 5, 20, 19);
  EXPECT_EQ(w.Search(1, target), w.generals[5].object);
  // The target's own leader is a source too.
  general(1, 1, 100, 200, 0);
  EXPECT_EQ(w.Search(1, target), w.generals[1].object);
  // A slot nobody reaches the threshold of has no source.
  EXPECT_EQ(w.Search(2, target), 0u);
}

TEST(AuraSearch, AUnitWithoutALeaderFindsNoSource) {
  AuraWorld w;
  // Unit(2) was never given a leader, so it keeps the 0xFFFFFFFF from construction. General 2's
  // unit at Unit(1) would otherwise qualify under zero thresholds and range 2.
  w.SetLevels(0, 2, 0, 0, 0);
  w.table.attribute[1] = 0;
  w.table.threshold[1] = 0;
  w.WriteTable();
  General& g = w.AddGeneral(2, 1);
  g.abilities[0] = 100;
  w.AddUnit(1, 2, 5, 5);
  EXPECT_EQ(w.Search(1, Unit(2)), 0u);
}

TEST(AuraOfUnit, TheBestSourcesValueForTheUnitsTroopClass) {
  AuraWorld w;
  // Zero levels give every qualifying general range 1 + 2 = 3, enough for distance 1 to both
  // targets.
  w.SetLevels(0, 1, 0, 0, 0);
  w.table.attribute[5] = 3;
  w.table.threshold[5] = 60;
  w.table.mul[5] = 100;
  w.table.min[5] = 1;
  w.table.max[5] = 100;
  w.WriteTable();
  General& source = w.AddGeneral(2, 1);
  source.abilities[0] = 10;
  source.abilities[3] = 90;
  // Skill 253 is 248 + 5, the bonus skill for class 5. The value is (90 − 60) × 100 / 100 + 1 =
  // 31, and 20% of 31 truncates to 6.
  source.skills = {249 + 4};  // class 5 (siege) bonus: 20% of 31
  w.AddUnit(1, 2, 5, 5);
  // His abilities are all 0, below slot 5's threshold of 60, so he is no source even though he
  // leads both targets.
  w.AddGeneral(3, 1);  // the units' own leader, no source himself
  const std::uint32_t siege = w.AddUnit(2, 3, 5, 6, 6);  // troop type 6: class 5
  const std::uint32_t spear = w.AddUnit(4, 3, 5, 4, 1);
  EXPECT_EQ(w.e.Run(Stdcall(kAuraOfUnit, {5, siege})).eax, 31u + 6);
  EXPECT_EQ(w.e.Run(Stdcall(kAuraOfUnit, {5, spear})).eax, 31u);
  EXPECT_EQ(w.e.Run(Stdcall(kAuraOfUnit, {6, spear})).eax, 0u) << "no source: 0";
}

TEST(AuraDisplay, TheActiveAurasTakeTurnsWithARisingAndFallingTopByte) {
  Emu e;
  e.Load(blocks::aura_display);
  const std::set<std::uint32_t> active = {1, 4};
  // The stub at 0x912390 answers per slot: 1 for slots 1 and 4, 0xFFFFFFFF for the rest. This
  // makes the active set {1, 4}.
  e.Stub(0x912390, 8, [&](Emu& e) { return active.count(e.Arg(0)) ? 1u : 0xFFFFFFFFu; });
  shelter::AuraTable t;
  t.color[1] = 0x123456;
  t.color[4] = 0xABCDEF;
  e.Write(shelter::kAuraTable, shelter::AuraTableBytes(t));
  const std::uint32_t color = blocks::aura_display.at("color");
  struct Case {
    std::uint32_t tick;
    std::uint32_t expected;
  };
  // Each turn lasts 52 ticks and shows the next active aura in order; turn 2 wraps back to aura 1.
  // Within a turn the top byte climbs as tick × 64 / 26 up to 64 at tick 26, then falls
  // symmetrically.
  const Case cases[] = {
      {0, 0x00123456},            // turn 0: aura 1, top byte 0
      {13, 0x20123456},           // 13 x 64 / 26 = 32
      {26, 0x40123456},           // the top of the turn: 64
      {51, 0x02123456},           // falling: 1 x 64 / 26 = 2
      {52 + 26, 0x40ABCDEF},      // turn 1: aura 4
      {2 * 52 + 1, 0x02123456},   // turn 2: aura 1 again
  };
  for (const Case& c : cases)
    EXPECT_EQ(e.Run(Stdcall(color, {0x1000, c.tick})).eax, c.expected) << "tick " << c.tick;
}

TEST(AuraDisplay, NoColourWhenNoAuraApplies) {
  Emu e;
  e.Load(blocks::aura_display);
  int asked = 0;
  e.Stub(0x912390, 8, [&](Emu&) {
    ++asked;
    return 0xFFFFFFFFu;
  });
  EXPECT_EQ(e.Run(Stdcall(blocks::aura_display.at("color"), {0x1000, 99})).eax, 0u);
  // With nothing active, each of the seven slots is asked once and the colour is 0.
  EXPECT_EQ(asked, 7) << "slots 0 to 6";
}

TEST(AuraBase, AddsTheValueToAttackAndDefenceWithinOneTo255) {
  struct Case {
    std::uint8_t attack, defence;
    std::uint32_t value;
    std::uint8_t attackAfter, defenceAfter;
  };
  // Each byte gets the value added and is capped at 255: 250 + 30 gives 255. A value of 0 leaves 1
  // and 2 unchanged.
  const Case cases[] = {{100, 80, 30, 130, 110}, {250, 200, 30, 255, 230}, {1, 2, 0, 1, 2}};
  for (const Case& c : cases) {
    AuraWorld w;
    const std::uint32_t record = w.e.Alloc(0x40);
    const std::uint32_t unit = w.AddUnit(3, 1, 1, 1);
    w.e.WriteU8(record + 0x1d, c.attack);
    w.e.WriteU8(record + 0x1e, c.defence);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> asked;
    // The stub at 0x8e88c8 takes the record in ECX and returns its unit. The block must look up
    // the unit from the ESI record before asking for slot 0's value.
    w.e.Stub(0x8e88c8, 0, [&](Emu& e) { return e.Reg(UC_X86_REG_ECX) == record ? unit : 0u; });
    w.e.Stub(kAuraOfUnit, 8, [&](Emu& e) {
      asked.emplace_back(e.Arg(0), e.Arg(1));
      return c.value;
    });
    // The block ends by jumping to 0x496a1b. back counts the arrivals there and captures EAX,
    // which must still hold 0x1234.
    Continuation back(w.e, 0x496a1b);
    Regs regs;
    regs.esi = record;
    regs.eax = 0x1234;
    w.e.Run(Cdecl(blocks::aura_base.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(back.eax, 0x1234u) << "registers as they came";
    EXPECT_EQ(w.e.ReadU8(record + 0x1d), c.attackAfter);
    EXPECT_EQ(w.e.ReadU8(record + 0x1e), c.defenceAfter);
    EXPECT_EQ(asked, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, unit}}));
  }
}

TEST(AuraHooks, RatesAndDamageTakeTheSlotsValue) {
  struct Case {
    const char* what;
    const patch::Block& block;
    std::uint32_t slot;
    std::uint32_t value;
    std::uint32_t eax;
    std::uint32_t expected;
  };
  // Rate adds the value: 30 + 12 = 42. Damage is scaled by percent: 200 × (100 + 50) / 100 = 300.
  // A zero value leaves 201 unchanged.
  const Case cases[] = {
      {"critical rate + value", blocks::aura_crit_rate, 1, 12, 30, 42},
      {"critical damage x (100 + value) / 100", blocks::aura_crit_damage, 2, 50, 200, 300},
      {"critical damage without a source", blocks::aura_crit_damage, 2, 0, 201, 201},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(c.block);
    e.Load(blocks::percent_routine);
    const std::uint32_t unit = Unit(17);
    e.Map(unit, kRecordSize);
    std::vector<std::uint32_t> slots;
    e.Stub(kAuraOfUnit, 8, [&](Emu& e) {
      slots.push_back(e.Arg(0));
      EXPECT_EQ(e.Arg(1), unit);
      return c.value;
    });
    Regs regs;
    regs.eax = c.eax;
    regs.esi = unit;
    regs.ecx = 0x11;
    regs.edx = 0x22;
    // ECX and EDX are checked afterwards because the block must return them untouched, with only
    // EAX changed.
    const Result r = e.Run(Cdecl(c.block.address, {}, regs));
    EXPECT_EQ(r.eax, c.expected);
    EXPECT_EQ(r.regs.ecx, 0x11u);
    EXPECT_EQ(r.regs.edx, 0x22u);
    EXPECT_EQ(slots, std::vector<std::uint32_t>{c.slot});
  }
}

TEST(AuraHooks, StratagemRateAndResistanceChangeTheStoredRate) {
  struct Case {
    const char* what;
    const patch::Block& block;
    std::uint32_t target;  // edi
    std::uint32_t value;
    std::uint32_t rate;
    std::uint32_t expected;
    std::uint32_t back;
  };
  // Resistance subtracts the value and clamps at 0 (30 − 50 gives 0). A target outside the army
  // records skips the aura query entirely, which the asked count checks.
  const Case cases[] = {
      {"success + value", blocks::aura_stratagem_rate, 0, 15, 60, 75, 0x5af4a9},
      {"seen through: rate - the target's value", blocks::aura_stratagem_resist, Unit(40), 20, 80, 60, 0x5af4ae},
      {"not below 0", blocks::aura_stratagem_resist, Unit(40), 50, 30, 0, 0x5af4ae},
      {"a target that is no unit keeps the rate", blocks::aura_stratagem_resist, 0x12345678, 50, 80, 80, 0x5af4ae},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(c.block);
    e.Load(blocks::clamp_byte_routine);
    e.Map(Unit(40), kRecordSize);
    int asked = 0;
    e.Stub(kAuraOfUnit, 8, [&](Emu&) {
      ++asked;
      return c.value;
    });
    Continuation back(e, c.back);
    Regs regs;
    regs.eax = c.rate;
    regs.esi = Unit(40);
    regs.edi = c.target;
    // The rate lies at [esp+0x10] where the host jumps from: the fourth argument here.
    e.Run(Cdecl(c.block.address, {0, 0, 0, c.rate}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(back.eax, c.expected);
    EXPECT_EQ(asked, c.target == 0x12345678 ? 0 : 1);
  }
}

TEST(AuraHooks, AssistMakesTheGamesCallThenAddsTheValue) {
  Emu e;
  e.Load(blocks::aura_assist);
  // Run's own return address lies where the host's jump leaves none: the
  // game's arguments follow it.
  e.Stub(0x585510, 0, [](Emu& e) { return e.Arg(1) + e.Arg(2); });
  e.Stub(kAuraOfUnit, 8, [](Emu& e) { return e.Arg(0) == 5 ? 7u : 0u; });
  Continuation back(e, 0x58721f);
  Regs regs;
  regs.esi = Unit(1);
  // The game's two arguments stay pushed as at its own call.
  e.Run(Cdecl(blocks::aura_assist.address, {30, 4}, regs));
  EXPECT_EQ(back.eax, 41u);
}

struct EnergyCase {
  const char* what;
  // source is the object the search stub returns; 0 means no source. change is what the change
  // routine reports back. command rewrites the block's call site.
  std::uint32_t source;
  std::uint32_t change;
  bool command;
};

TEST(AuraEnergy, GivesTheValueThroughItsRoutineAndShowsAChangeMade) {
  const EnergyCase cases[] = {
      {"morale: shown with kind 2", 0x5000, 6, false},
      {"no change: nothing shown", 0x5000, 0, false},
      {"no source: no change asked", 0, 0, false},
      {"command power, written over the morale call: kind 7", 0x5000, 4, true},
  };
  for (const EnergyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    const auto& b = blocks::aura_energy;
    e.Load(b);
    e.Load(blocks::troop_kind_routine);
    const std::uint32_t unit = Unit(3);
    e.Map(unit, kRecordSize);
    e.WriteU32(unit + 0xa8, 9);  // a boat: class 6
    if (c.command) {
      // CallBytes rewrites the morale_call site to call kCommandPowerAdd, and the kind byte
      // becomes 7. The same block then serves command power.
      e.Write(b.at("morale_call"), patch::CallBytes(b.at("morale_call"), shelter::kCommandPowerAdd));
      e.WriteU8(b.address + b.value("kind").offset, 7);
    }
    // The stub at 0x912558 must be asked for slot 6. Its result, the source, must reach the stub
    // at 0x912400 together with the unit's class, 6 for troop 9. That stub's 9 is the amount
    // passed on.
    e.Stub(0x912558, 8, [&](Emu& e) {
      EXPECT_EQ(e.Arg(0), 6u);
      return c.source;
    });
    e.Stub(0x912400, 12, [&](Emu& e) {
      EXPECT_EQ(e.Arg(1), c.source);
      EXPECT_EQ(e.Arg(2), 6u) << "the unit's class";
      return 9u;
    });
    std::vector<std::pair<std::uint32_t, std::uint32_t>> changes;  // (unit, delta)
    auto change = [&](Emu& e) {
      changes.emplace_back(e.Reg(UC_X86_REG_ECX), e.Arg(0));
      return c.change;
    };
    e.Stub(0x4964f0, 4, change);
    std::vector<std::uint32_t> command;
    // Command calls are forwarded to the same recorder, so changes holds the unit and 9 whichever
    // routine the call site targets.
    e.Stub(shelter::kCommandPowerAdd, 4, [&](Emu& e) {
      command.push_back(e.Arg(0));
      return change(e);
    });
    std::vector<std::vector<std::uint32_t>> shown;
    e.Stub(0x588bb0, 12, [&](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), 0x96a59d8u);
      shown.push_back({e.Arg(0), e.Arg(1), e.Arg(2)});
      return 0u;
    });
    Regs regs;
    regs.esi = unit;
    regs.eax = 0xA;
    const Result r = e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(r.eax, 0xAu) << "every register kept";
    if (c.source == 0) {
      EXPECT_TRUE(changes.empty());
    } else {
      EXPECT_EQ(changes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{unit, 9}}));
      EXPECT_EQ(command.size(), c.command ? 1u : 0u);
    }
    // A display is expected only for a non-zero change, with arguments (change, kind, unit).
    if (c.change == 0)
      EXPECT_TRUE(shown.empty());
    else
      EXPECT_EQ(shown, (std::vector<std::vector<std::uint32_t>>{{c.change, c.command ? 7u : 2u, unit}}));
  }
}

TEST(DrumTowerBlock, KeepsTheCountAndGivesItTimesTheStep) {
  for (const bool building : {false, true}) {
    SCOPED_TRACE(building ? "building entry" : "unit entry");
    Emu e;
    const auto& b = blocks::drum_tower_attack;
    e.Load(b);
    // Each entry has its own step byte. Only the one for the entry being run is set to 4.
    e.WriteU8(b.address + b.value(building ? "building_step" : "unit_step").offset, 4);
    e.Stub(0x4843a0, 0, [](Emu&) { return 3u; });
    Continuation back(e, building ? 0x5b07d7 : 0x5afe22);
    // EBP points 0x20 into the allocation, so the count written at [ebp − 0x10] stays inside
    // mapped memory.
    const std::uint32_t frame = e.Alloc(0x40) + 0x20;
    Regs regs;
    regs.ebp = frame;
    e.Run(Cdecl(building ? b.at("building") : b.address, {}, regs));
    // The stub's count of 3 times the step of 4 gives 12 in EAX at the continuation, and the count
    // itself is kept at [ebp − 0x10].
    EXPECT_EQ(back.eax, 12u);
    EXPECT_EQ(e.ReadU32(frame - 0x10), 3u);
  }
}

}  // namespace
}  // namespace kelm::emu
