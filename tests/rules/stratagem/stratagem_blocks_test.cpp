// The stratagem tab's code blocks under the emulator, with the common
// routines they call loaded as the common-functions writer installs them and
// the game's routines stubbed by their contracts.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <set>
#include <string>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/support/continuation.h"

namespace kelm::emu {
namespace {

using test::Continuation;

// This is the zero flag's bit in the x86 EFLAGS register.
constexpr std::uint32_t kZeroFlag = 0x40;

// A unit object whose method table answers the skill (0x58) and technology
// (0x60) queries from sets; the queries it was asked, in order.
struct Unit {
  // The unit's first word points at a method table whose entries at 0x58 and 0x60 lead to two
  // stubs. Each stub checks that `ecx` holds this unit, records its argument, and returns 1 when
  // the argument is in the matching set.
  std::uint32_t address = 0;
  std::set<std::uint32_t> skills, technologies;
  std::vector<std::uint32_t> askedSkills, askedTechnologies;
  Unit(Emu& e, std::uint32_t methods) {
    address = e.Alloc(0x100);
    const std::uint32_t table = e.Alloc(0x80);
    e.WriteU32(address, table);
    e.WriteU32(table + 0x58, methods);
    e.WriteU32(table + 0x60, methods + 0x10);
    // The stubs capture `this`, so a `Unit` must stay where it was built; a copy or move would
    // leave them writing to the old object.
    e.Stub(methods, 4, [this](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), address);
      askedSkills.push_back(e.Arg(0));
      return skills.count(e.Arg(0)) ? 1u : 0u;
    });
    e.Stub(methods + 0x10, 4, [this](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), address);
      askedTechnologies.push_back(e.Arg(0));
      return technologies.count(e.Arg(0)) ? 1u : 0u;
    });
  }
};

TEST(StratagemHitsClamp, KeepsTheRateWithinTheBoundsTheUpperOneLast) {
  const auto& b = blocks::stra_hits_clamp;
  // The lower and upper bounds each appear at two byte positions, and the writer must write both
  // positions of each.
  EXPECT_EQ(b.address + b.value("lower").offset, 0x8ea066u);
  EXPECT_EQ(b.address + b.value("lower_load").offset, 0x8ea06au);
  EXPECT_EQ(b.address + b.value("upper").offset, 0x8ea070u);
  EXPECT_EQ(b.address + b.value("upper_load").offset, 0x8ea074u);
  struct Case {
    std::int32_t rate;
    std::uint8_t lower, upper;
    std::int32_t expected;
  };
  // The upper bound is applied after the lower one, so when lower exceeds upper the result is the
  // upper bound: with bounds 80 and 60, both 10 and 90 give 60.
  const Case cases[] = {{50, 1, 99, 50}, {0, 1, 99, 1},    {-5, 1, 99, 1},  {100, 1, 99, 99},
                        {140, 1, 99, 99}, {30, 30, 70, 30}, {71, 30, 70, 70}, {10, 80, 60, 60},
                        {90, 80, 60, 60}, {5, 0, 100, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " in " + std::to_string(c.lower) + ".." +
                 std::to_string(c.upper));
    Emu e;
    e.Load(b);
    // As the writer writes them: the byte at each of the four places.
    for (const char* v : {"lower", "lower_load"}) e.WriteU8(b.address + b.value(v).offset, c.lower);
    for (const char* v : {"upper", "upper_load"}) e.WriteU8(b.address + b.value(v).offset, c.upper);
    // The continuation stops the run at the game's return address and reads the stack slot at
    // +0x10, which is where the clamped rate must be stored.
    Continuation back(e, 0x5af4b3, 0x10);  // the rate
    // The rate is passed as the fourth argument, in the slot the continuation reads.
    e.Run(Cdecl(b.address, {0, 0, 0, static_cast<std::uint32_t>(c.rate)}));
    ASSERT_EQ(back.reached, 1);
    EXPECT_EQ(static_cast<std::int32_t>(back.stackValue), c.expected);
    EXPECT_EQ(static_cast<std::int32_t>(back.eax), c.expected);
  }
}

TEST(StratagemHitsPatch, StoresTheRateAndPassesItsEmptySlotsToTheClamp) {
  Emu e;
  e.Load(blocks::stra_hits_patch);
  Continuation clamp(e, 0x8ea060, 0x10);
  Regs regs;
  regs.eax = 42;
  // The argument 7 sits in the slot; the patch must overwrite it with `eax` before jumping to the
  // clamp, so the clamp sees 42 and not 7.
  e.Run(Cdecl(0x5af4a0, {0, 0, 0, 7}, regs));
  EXPECT_EQ(clamp.reached, 1);
  EXPECT_EQ(clamp.stackValue, 42u);
  // Behind the clamp the empty slot leads on into the game.
  Continuation game(e, 0x5af4b8);
  // Entered at its `behind_clamp` label, the patch must continue into the game at 0x5af4b8.
  e.Run(Cdecl(blocks::stra_hits_patch.at("behind_clamp")));
  EXPECT_EQ(game.reached, 1);
}

TEST(StratagemPoint, CostsFromTheTablesTheSkillsAndTheLimits) {
  struct Case {
    const char* what;
    std::uint32_t s;
    std::uint8_t base, skillCost;
    std::set<std::uint32_t> skills;
    std::uint32_t expected;
  };
  // The stratagem's own skill (127 + s) is asked first and, if present, its cost-table entry
  // replaces the base. Otherwise skill 69 gives 1% (15 → 0.15 → 1, 250 → 2) and skill 70 gives a
  // fifth (50 → 10). The result is then kept within 1..120.
  const Case cases[] = {
      {"no skill", 3, 15, 99, {}, 15},
      {"skill 69: one percent, at least 1", 3, 15, 99, {69}, 1},
      {"skill 69 on a large base", 7, 250, 99, {69}, 2},
      {"skill 70: a fifth", 7, 50, 99, {70}, 10},
      {"skill 69 comes before 70", 7, 50, 99, {69, 70}, 1},
      {"own skill 127 + s", 4, 10, 33, {131}, 33},
      {"own skill wins over 69", 4, 10, 33, {131, 69}, 33},
      {"another stratagem's skill does nothing", 4, 10, 33, {130}, 10},
      {"cost 0 gives 1", 0, 0, 99, {}, 1},
      {"own cost 0 gives 1", 8, 50, 0, {135}, 1},
      {"above 120 gives 120", 1, 200, 99, {}, 120},
      {"own cost above 120 gives 120", 2, 10, 255, {129}, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(blocks::stra_point_patch);
    e.Load(blocks::stra_point_block);
    e.Load(blocks::percent_routine);
    // Entries that don't belong to the stratagem hold 77 and 88, so reading the wrong index shows
    // up in the result.
    for (std::uint32_t s = 0; s < 9; ++s) {
      e.WriteU8(0x8e8030 + s, s == c.s ? c.base : 77);
      e.WriteU8(0x8e8050 + s, s == c.s ? c.skillCost : 88);
    }
    Unit unit(e, 0x7700000);
    unit.skills = c.skills;
    const Result r = e.Run(Thiscall(0x495170, unit.address, {c.s}));
    EXPECT_EQ(r.eax, c.expected);
    ASSERT_FALSE(unit.askedSkills.empty());
    // The first skill query must always be the stratagem's own skill, whatever skills the unit
    // has.
    EXPECT_EQ(unit.askedSkills.front(), 127 + c.s);
  }
}

// The percent routine is not loaded because no path here reaches it.
TEST(StratagemPoint, AStratagemPastTheTableCostsNothingAndAsksNothing) {
  Emu e;
  e.Load(blocks::stra_point_patch);
  e.Load(blocks::stra_point_block);
  Unit unit(e, 0x7700000);
  // An index of 9 or more, including 0xFFFFFFFF, must return 0 before any skill query.
  for (std::uint32_t s : {9u, 200u, 0xFFFFFFFFu}) {
    EXPECT_EQ(e.Run(Thiscall(0x495170, unit.address, {s})).eax, 0u);
  }
  EXPECT_TRUE(unit.askedSkills.empty());
}

TEST(CalmStatus, TellsThroughZeroFlagWhetherTheStatusIsInTheMask) {
  const auto& b = blocks::calm_status;
  EXPECT_EQ(b.address + b.value("mask").offset, 0x912d3du);
  struct Case {
    std::uint32_t mask, status;
    bool lifts;
  };
  // Bit n of the mask marks status n. For example, 0x3E has bits 1–5, so status 5 is lifted while
  // statuses 6 and 0 are not.
  const Case cases[] = {{0x3E, 1, true},  {0x3E, 5, true},  {0x3E, 6, false}, {0x3E, 0, false},
                        {0x8A, 7, true},  {0x8A, 2, false}, {0, 1, false},    {0xFE, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " against " + std::to_string(c.mask));
    Emu e;
    e.Load(b);
    e.Load(blocks::bit_test_routine);
    e.WriteU32(0x912d3d, c.mask);
    std::uint32_t flags = 0, eax = 0, ecx = 0, edx = 0;
    // The stub at the block's exit records the flags and registers there; `eax`, `ecx` and `edx`
    // must be unchanged by the block.
    e.Stub(0x5a3e74, 0, [&](Emu& e) {
      flags = e.Reg(UC_X86_REG_EFLAGS);
      eax = e.Reg(UC_X86_REG_EAX);
      ecx = e.Reg(UC_X86_REG_ECX);
      edx = e.Reg(UC_X86_REG_EDX);
      return eax;
    });
    Regs regs;
    regs.eax = c.status;
    regs.ecx = 0x1234;
    regs.edx = 0x5678;
    e.Run(Cdecl(b.address, {}, regs));
    // A cleared zero flag means the status is in the mask.
    EXPECT_EQ((flags & kZeroFlag) == 0, c.lifts);
    EXPECT_EQ(eax, c.status);
    EXPECT_EQ(ecx, 0x1234u);
    EXPECT_EQ(edx, 0x5678u);
  }
}

// Test code standing in for a game routine that saves esi, loads it with
// `value` and jumps to `target`.
constexpr std::uint32_t kRoutine = 0x7600000;
// This builds 11 bytes: push esi (1), mov esi, imm32 (5) and jmp rel32 (5).
std::vector<std::uint8_t> RoutineUpToTheHook(std::uint32_t value, std::uint32_t target) {
  std::vector<std::uint8_t> code = {0x56, 0xBE};  // push esi; mov esi, value
  for (int i = 0; i < 4; ++i) code.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  // The jump's displacement is measured from the end of the routine, which is why the base is
  // `kRoutine + 11`.
  const std::uint32_t rel = target - (kRoutine + 11);
  code.push_back(0xE9);  // jmp target
  for (int i = 0; i < 4; ++i) code.push_back(static_cast<std::uint8_t>(rel >> (8 * i)));
  return code;
}

TEST(AmbushDamage, ScalesTheRecordsDamageAndEndsTheGamesRoutine) {
  const auto& b = blocks::ambush_damage;
  EXPECT_EQ(b.address + b.value("multiplier").offset, 0x8ea16cu);
  struct Case {
    std::int32_t damage;
    std::uint32_t percent;
    std::int32_t expected;
  };
  // The damage becomes damage × percent / 100 with the fraction dropped, so 999 at 30% gives 299
  // and 80 at 400% gives 320.
  for (const Case& c : {Case{1000, 100, 1000}, {1000, 30, 300}, {999, 30, 299}, {80, 400, 320},
                        {500, 0, 0}}) {
    Emu e;
    e.Load(b);
    e.Load(blocks::percent_routine);
    e.WriteU32(0x8ea16c, c.percent);
    const std::uint32_t record = e.Alloc(0x20);
    e.WriteU32(record + 0x0c, static_cast<std::uint32_t>(c.damage));
    // The game's routine up to the hook: it saved esi and holds the record there.
    e.Write(kRoutine, RoutineUpToTheHook(record, b.address));
    e.Run(Cdecl(kRoutine));
    EXPECT_EQ(static_cast<std::int32_t>(e.ReadU32(record + 0x0c)), c.expected);
  }
}

TEST(AmbushArea, TheMaskBitOfTheTargetsTerrainDecides) {
  struct Case {
    std::uint32_t mask, terrain;
    bool allowed;
  };
  const Case cases[] = {{1u << 5, 5, true}, {1u << 5, 4, false}, {0, 5, false},
                        {0xFFFFF, 19, true}, {0xFFFFF, 20, false}, {1u << 31, 31, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("terrain " + std::to_string(c.terrain));
    Emu e;
    e.Load(blocks::ambush_area);
    e.Load(blocks::cell_terrain_routine);
    e.Load(blocks::map_cell_routine);
    e.Load(blocks::bit_test_routine);
    e.WriteU32(0x8e80b0, c.mask);
    // The 0x20 × 9 part sets bits above the terrain value; the cases show the mask is tested by
    // the terrain alone.
    e.SetCell(12, 34, 0, 0x20 * 9 + c.terrain);  // the territory bits above stay out of it
    int yes = 0, no = 0;
    std::uint32_t ecx = 0;
    // Each exit counts its arrivals, and exactly one of the two must be reached once. `ecx` must
    // arrive unchanged at either exit.
    for (auto [address, count] : {std::pair{0x5a3f1fu, &yes}, {0x5a3f33u, &no}})
      e.Stub(address, 0, [&ecx, counter = count](Emu& e) {
        ++*counter;
        ecx = e.Reg(UC_X86_REG_ECX);
        return 0u;
      });
    Regs regs;
    // `edi` carries the target cell's packed position.
    regs.edi = Emu::PackedPos(12, 34);
    regs.ecx = 0xC0C0;
    e.Run(Cdecl(blocks::ambush_area.address, {}, regs));
    EXPECT_EQ(yes, c.allowed ? 1 : 0);
    EXPECT_EQ(no, c.allowed ? 0 : 1);
    EXPECT_EQ(ecx, 0xC0C0u);
  }
}

TEST(FireTrapDamage, BothEntriesLoadTheTrapsTwoValues) {
  const auto& b = blocks::fire_trap_damage;
  EXPECT_EQ(b.at("buildings"), 0x8ea09au);
  for (std::uint32_t t = 0; t < 7; ++t) {
    SCOPED_TRACE("trap " + std::to_string(t));
    for (bool buildings : {false, true}) {
      Emu e;
      e.Load(b);
      // Each table holds a base plus the index, so the values read show both which table was used
      // and which index.
      for (std::uint32_t k = 0; k < 7; ++k) {
        e.WriteU16(0x8e8070 + 2 * k, static_cast<std::uint16_t>(1000 + k));
        e.WriteU16(0x8e8080 + 2 * k, static_cast<std::uint16_t>(2000 + k));
        e.WriteU16(0x8e8090 + 2 * k, static_cast<std::uint16_t>(3000 + k));
        e.WriteU16(0x8e80a0 + 2 * k, static_cast<std::uint16_t>(4000 + k));
      }
      std::uint32_t value = 0, second = 0;
      e.Stub(0x5b161f, 0, [&](Emu& e) {
        value = e.Reg(UC_X86_REG_EAX);
        second = e.Reg(UC_X86_REG_EDX);
        return value;
      });
      Regs regs;
      regs.eax = t;
      // `eax` holds the trap index. The main entry reads the 0x8e8070 and 0x8e8080 tables, and the
      // building entry reads the 0x8e8090 and 0x8e80a0 tables, giving the result in `eax` and
      // `edx`.
      e.Run(Cdecl(buildings ? b.at("buildings") : b.address, {}, regs));
      EXPECT_EQ(value, (buildings ? 3000 : 1000) + t);
      EXPECT_EQ(second, (buildings ? 4000 : 2000) + t);
    }
  }
}

TEST(FireReduceRoutines, TroopsBelowTheThresholdScaleTheDamage) {
  const auto& b = blocks::fire_reduce_routines;
  EXPECT_EQ(b.address + b.value("threshold").offset, 0x8ea0b3u);
  struct Case {
    std::uint32_t threshold;
    std::uint16_t troops;
    std::int32_t damage, expected;
  };
  // Below the threshold, damage becomes damage × troops / threshold (250 of 500 halves 300 to 150,
  // and 499 gives 299). At or above the threshold, or with a threshold of 0, the damage is
  // unchanged.
  const Case cases[] = {{500, 250, 300, 150}, {500, 499, 300, 299}, {500, 500, 300, 300},
                        {500, 9000, 300, 300}, {500, 0, 300, 0},    {3000, 1000, 1500, 500},
                        {0, 0, 300, 300},      {0, 10, 300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.troops) + " of " + std::to_string(c.threshold));
    Emu e;
    e.Load(b);
    e.WriteU32(0x8ea0b3, c.threshold);
    const std::uint32_t unit = e.Alloc(0x100);
    e.WriteU16(unit + 0x18, c.troops);
    const Result r = e.Run(Thiscall(b.address, unit, {static_cast<std::uint32_t>(c.damage)}));
    EXPECT_EQ(static_cast<std::int32_t>(r.eax), c.expected);
  }
}

TEST(FireReduceRoutines, TheAttributeReducesOnlyWithTechnology11) {
  const auto& b = blocks::fire_reduce_routines;
  EXPECT_EQ(b.at("attribute"), 0x8ea0d0u);
  EXPECT_EQ(b.address + b.value("attribute_offset").offset, 0x8ea0e5u);
  EXPECT_EQ(b.address + b.value("percent").offset, 0x8ea0ebu);
  struct Case {
    bool technology;
    std::uint32_t attribute;  // 0..4
    std::uint8_t value, percent;
    std::int32_t damage, expected;
  };
  // With technology 11, damage becomes damage × (12000 − value × percent) / 12000, floored at 0.
  // For example, 80 × 50 = 4000 turns 1200 into 800. Without the technology the damage is
  // unchanged.
  const Case cases[] = {
      {true, 0, 80, 50, 1200, 1200 * (12000 - 4000) / 12000},
      {false, 0, 80, 50, 1200, 1200},
      {true, 2, 100, 100, 600, 100},
      {true, 4, 120, 100, 600, 0},     // 12000 - 12000
      {true, 4, 255, 100, 600, 0},     // never below 0
      {true, 3, 90, 0, 777, 777},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("attribute " + std::to_string(c.attribute) + " = " + std::to_string(c.value));
    Emu e;
    e.Load(b);
    // The operand picks which attribute byte is read: 0xC4 plus the attribute index.
    e.WriteU32(0x8ea0e5, 0xC4 + c.attribute);
    e.WriteU8(0x8ea0eb, c.percent);
    Unit unit(e, 0x7700000);
    if (c.technology) unit.technologies = {11};
    for (std::uint32_t k = 0; k < 5; ++k)
      e.WriteU8(unit.address + 0xC4 + k, k == c.attribute ? c.value : 1);
    const Result r =
        e.Run(Thiscall(0x8ea0d0, unit.address, {static_cast<std::uint32_t>(c.damage)}));
    EXPECT_EQ(static_cast<std::int32_t>(r.eax), c.expected);
    // The technology is asked exactly once, with 11, even in the cases where it leaves the damage
    // unchanged.
    EXPECT_EQ(unit.askedTechnologies, std::vector<std::uint32_t>{11});
  }
}

// The two hook blocks: where the damage is, which units, where they go on.
struct FireHook {
  const patch::Block& block;
  // `onward` is where the hook continues after the reductions; `none` is where it goes when the
  // game's call gave 0.
  std::uint32_t onward, none;
  bool damageAtFrame;  // [ebp], else +0x0c of the record in esi
  bool swapped;        // edi the fire-setting unit, ebx the unit hit
};

TEST(FireReduceHooks, RunTheReductionsTheirSkipBytesLetThrough) {
  const FireHook hooks[] = {{blocks::fire_reduce_hook1, 0x5b1262, 0x5b1280, false, false},
                            {blocks::fire_reduce_hook2, 0x5b1683, 0x5b1698, true, true}};
  for (const FireHook& h : hooks) {
    SCOPED_TRACE(std::string(h.block.name));
    // Each reduction has a skip byte at a fixed offset. With the block's own byte the reduction is
    // skipped, and writing 0 there lets it run (pattern 0 keeps 1000).
    EXPECT_EQ(h.block.value("troops_skip").offset, 0x0fu);
    EXPECT_EQ(h.block.value("attribute_skip").offset, 0x19u);
    for (int pattern = 0; pattern < 4; ++pattern) {
      const bool troops = pattern & 1, attribute = pattern & 2;
      SCOPED_TRACE(pattern);
      Emu e;
      e.Load(h.block);
      e.Load(blocks::fire_reduce_routines);
      e.WriteU32(0x8ea0b3, 500);
      e.WriteU8(0x8ea0eb, 50);
      if (troops) e.WriteU8(h.block.address + 0x0f, 0x00);
      if (attribute) e.WriteU8(h.block.address + 0x19, 0x00);
      Unit setter(e, 0x7700000), hit(e, 0x7710000);
      // Troops come from the unit that set the fire: 250 of 500 halves the damage.
      e.WriteU16(setter.address + 0x18, 250);  // half the threshold
      e.WriteU16(hit.address + 0x18, 9999);
      hit.technologies = {11};
      // The attribute comes from the unit hit: 120 × 50 = 6000 halves the damage again, so both
      // reductions turn 1000 into 250.
      e.WriteU8(hit.address + 0xC4, 120);      // 12000 - 6000: half again
      e.WriteU8(setter.address + 0xC4, 0);
      const std::uint32_t damage = e.Alloc(0x20);
      e.WriteU32(damage + 0x0c, 1000);
      Regs regs;
      regs.eax = 1;
      regs.ecx = 0x1111;
      regs.edx = 0x2222;
      // The first hook keeps the damage at +0x0c of the record in `esi`; the second reads it at
      // `[ebp]`.
      if (h.damageAtFrame) regs.ebp = damage + 0x0c;
      else regs.esi = damage;
      regs.ebx = h.swapped ? hit.address : setter.address;
      regs.edi = h.swapped ? setter.address : hit.address;
      std::uint32_t eax = 0, ecx = 0, edx = 0;
      int onward = 0;
      e.Stub(h.onward, 0, [&](Emu& e) {
        ++onward;
        eax = e.Reg(UC_X86_REG_EAX);
        ecx = e.Reg(UC_X86_REG_ECX);
        edx = e.Reg(UC_X86_REG_EDX);
        return eax;
      });
      e.Run(Cdecl(h.block.address, {}, regs));
      ASSERT_EQ(onward, 1);
      std::uint32_t expected = 1000;
      if (troops) expected /= 2;
      if (attribute) expected /= 2;
      EXPECT_EQ(e.ReadU32(damage + 0x0c), expected);
      // No technology query is made unless the attribute reduction runs, and any query goes to the
      // unit hit.
      EXPECT_EQ(setter.askedTechnologies.empty() && hit.askedTechnologies.empty(), !attribute);
      EXPECT_TRUE(setter.askedTechnologies.empty());
      // `eax`, `ecx` and `edx` must reach the game's continuation unchanged.
      EXPECT_EQ(eax, 1u);
      EXPECT_EQ(ecx, 0x1111u);
      EXPECT_EQ(edx, 0x2222u);
    }
    // The game's call gave 0: nothing is touched.
    Emu e;
    // The routines block is not loaded, because a zero result must lead straight to `none` without
    // reaching it.
    e.Load(h.block);
    const std::uint32_t damage = e.Alloc(0x20);
    e.WriteU32(damage + 0x0c, 1000);
    Regs regs;
    regs.eax = 0;
    regs.esi = damage;
    regs.ebp = damage + 0x0c;
    Continuation none(e, h.none);
    e.Run(Cdecl(h.block.address, {}, regs));
    EXPECT_EQ(none.reached, 1);
    EXPECT_EQ(e.ReadU32(damage + 0x0c), 1000u);
  }
}

}  // namespace
}  // namespace kelm::emu
