// The tactics tab's code blocks that compute, under the emulator, against the
// rules they implement; the common routines are the real blocks.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"

namespace kelm::emu {
namespace {

// U and S reinterpret between signed and unsigned so that negative values pass through the 32-bit
// registers unchanged; for example, U(-1) is 0xFFFFFFFF and S(0xFFFFFFFF) is -1.
std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }
std::int32_t S(std::uint32_t v) { return static_cast<std::int32_t>(v); }
// Truncates toward zero, as C++ integer division does: Pct(157, 50) is 78 and Pct(-15, 10) is -1.
std::int32_t Pct(std::int32_t x, std::int32_t p) { return x * p / 100; }

// The shared routines that the tested blocks call; the troop counter test loads its block without
// them.
void LoadCommon(Emu& e) {
  for (const patch::Block* b : {&blocks::percent_routine, &blocks::clamp_routine,
                                &blocks::clamp_byte_routine, &blocks::at_least_routine,
                                &blocks::hex_distance_routine, &blocks::troop_kind_routine})
    e.Load(*b);
}

// A unit object whose method table answers through `answer(slot, argument)`.
struct Unit {
  std::uint32_t object;
  // The object's first word points to its method table, and each of slots 0x54, 0x58 and 0x60
  // points to a stub at stubBase plus the slot, so two units need different bases. Slot 0x54 takes
  // no argument and `answer` receives 0; the other two slots pass on their one argument read with
  // e.Arg(0).
  Unit(Emu& e, std::uint32_t stubBase, std::function<std::uint32_t(std::uint32_t, std::uint32_t)> answer) {
    object = e.Alloc(0x200);
    const std::uint32_t table = e.Alloc(0x100);
    e.WriteU32(object, table);
    for (std::uint32_t slot : {0x54u, 0x58u, 0x60u}) {
      const std::uint32_t at = stubBase + slot;
      e.WriteU32(table + slot, at);
      e.Stub(at, slot == 0x54 ? 0 : 4, [answer, slot](Emu& e) { return answer(slot, slot == 0x54 ? 0 : e.Arg(0)); });
    }
  }
};

// Where a block goes back to the game: returns to the test's caller.
std::uint32_t Continue(Emu& e, std::uint32_t address) {
  // Returns eax untouched, so the run ends with the block's result in eax at the address where the
  // block hands control back.
  e.Stub(address, 0, [](Emu& e) { return e.Reg(UC_X86_REG_EAX); });
  return address;
}

// The reference in double: r = 1 + (p3 + c) / (p2 + c) + (p3 − p2) / max(p2, p3), where each term
// is skipped if its divisor is 0. For 1000, 80, 120, c 100, k 0.02 this gives r = 1 + 1.222 +
// 0.333 = 2.556, and 1000 × 0.02 × 2.556 = 51.1, which rounds to 51.
double Core(double p1, double p2, double p3, double c, double k) {
  double r = 1;
  if (p2 + c != 0) r += (p3 + c) / (p2 + c);
  const double larger = std::max(p2, p3);
  if (larger != 0) r += (p3 - p2) / larger;
  return p1 * k * r;
}

TEST(NewDamageCore, FollowsTheFormulaRoundedToTheNearest) {
  Emu e;
  e.Load(blocks::new_damage_core);
  struct Case { std::int32_t p1, p2, p3, c; float k; };
  // The cases include zero divisors: for 3000, 0, 0, 0 both terms drop out, giving 3000 × 0.5 =
  // 1500; for 777, 0, 90, 0 only the second term counts, so r is 2.
  const Case cases[] = {{1000, 80, 120, 100, 0.02f}, {5000, 200, 50, 100, 0.02f}, {3000, 0, 0, 0, 0.5f},
                        {777, 0, 90, 0, 0.345f},     {12000, 150, 150, 1000, 1.0f}, {0, 10, 20, 30, 0.02f},
                        {2500, 90, 10, 0, 0.125f}};
  for (const Case& c : cases) {
    // Slope and factor are written into the block's data before each case, so a case's values
    // replace those of the one before it in the same emulator.
    e.WriteU32(blocks::new_damage_core.at("slope"), U(c.c));
    e.WriteF32(blocks::new_damage_core.at("factor"), c.k);
    const auto r = e.Run(Stdcall(blocks::new_damage_core.address, {U(c.p1), U(c.p2), U(c.p3)}));
    // nearbyint rounds in the current mode, which is to nearest unless changed.
    const double expected = std::nearbyint(Core(c.p1, c.p2, c.p3, c.c, c.k));
    EXPECT_EQ(S(r.eax), static_cast<std::int32_t>(expected)) << c.p1 << " " << c.p2 << " " << c.p3;
  }
}

TEST(NewDamageFormula, ScalesTheCoreByPowerAndFalloff) {
  Emu e;
  LoadCommon(e);
  e.Load(blocks::new_damage_core);
  e.Load(blocks::new_damage_formula);
  e.WriteU8(blocks::new_damage_formula.at("floor"), 50);
  struct Case { std::int32_t q1, q2, q3, q4, q5, troops; };
  const Case cases[] = {{60, 70, 30, 2, 100, 4000}, {90, 40, 0, 0, 80, 1500}, {10, 100, 200, 5, 64, 9000}};
  for (const Case& c : cases) {
    Regs regs;
    regs.ebx = U(c.troops);
    // Slope and factor are not written here, so the reference's 100 and 0.02 are the values the
    // test expects the loaded core to hold. Troops come in through ebx, and the third input is q1
    // + 10 × q4.
    const auto core = static_cast<std::int32_t>(std::nearbyint(Core(c.troops, c.q2, c.q1 + 10 * c.q4, 100, 0.02f)));
    const auto r = e.Run(Stdcall(blocks::new_damage_formula.address, {U(c.q1), U(c.q2), U(c.q3), U(c.q4), U(c.q5)}, regs));
    // Two truncating steps. For the first case, Core(4000, 70, 80, 100, 0.02) is about 174.7,
    // which rounds to 175; then (30 + 50) × 175 = 14000, divided by 10 gives 1400, and 100% of
    // that is 1400.
    EXPECT_EQ(S(r.eax), Pct(Pct((c.q3 + 50) * core, 10), c.q5));
  }
}

struct AdjustCase {
  std::int32_t sum, actor, target;
  bool unitClass;
  std::uint8_t higher, lower, lowerBound, upperBound;
  std::int32_t expected;
};

TEST(TacticHitsAdjustBlock, AddsTheAttributeTermAndHoldsTheBounds) {
  // The difference between actor and target is scaled by the higher or the lower percentage,
  // depending on its sign, and the result is clamped: 130 falls to 100, and −5 rises to the lower
  // bound 3.
  const AdjustCase cases[] = {
      {50, 90, 60, true, 20, 10, 0, 100, 56},    // +30 x 20%
      {50, 60, 90, true, 20, 10, 0, 100, 47},    // -30 x 10%
      {50, 10, 99, true, 20, 0, 0, 100, 50},     // L = 0: unchanged
      {50, 90, 60, false, 20, 10, 0, 100, 50},   // not a unit
      {50, 90, 60, true, 20, 10, 90, 10, 10},    // lower above upper: the upper
      {130, 50, 50, true, 0, 0, 0, 100, 100},
      {-5, 50, 50, true, 0, 0, 3, 100, 3},
  };
  for (const AdjustCase& c : cases) {
    Emu e;
    LoadCommon(e);
    e.Load(blocks::tactic_hits_adjust_block);
    const patch::Block& b = blocks::tactic_hits_adjust_block;
    // Both attribute offsets are set to the offset at which the actor's and the target's bytes are
    // written below.
    e.WriteU32(b.at("actor_attr"), 0xC5);
    e.WriteU32(b.at("target_attr"), 0xC5);
    e.WriteU8(b.at("higher_pct"), c.higher);
    e.WriteU8(b.at("lower_pct"), c.lower);
    e.WriteU8(b.at("lower_bound"), c.lowerBound);
    e.WriteU8(b.at("upper_bound"), c.upperBound);
    Continue(e, 0x5afadf);
    const std::uint32_t actor = e.Alloc(0x100), target = e.Alloc(0x100);
    e.WriteU8(actor + 0xC5, static_cast<std::uint8_t>(c.actor));
    e.WriteU8(target + 0xC5, static_cast<std::uint8_t>(c.target));
    // The target's first word is one of two values, which decides whether the case counts as a
    // unit.
    e.WriteU32(target, c.unitClass ? 0x79cc18 : 0x79cc20);
    Regs regs;
    // The sum goes in through both eax and ebx.
    regs.eax = regs.ebx = U(c.sum);
    regs.esi = actor;
    regs.edi = target;
    EXPECT_EQ(S(e.Run(Cdecl(b.address, {}, regs)).eax), c.expected) << c.sum << " " << c.actor << " " << c.target;
  }
}

TEST(MoraleCritBlock, AddsTheMoraleTermAndHoldsTheRateWithin0To100) {
  struct Case { std::int32_t sum, morale; std::uint8_t threshold, percent; std::int32_t expected; };
  // Only morale above the threshold adds anything: at 100 over 80, 20 × 50% = 10 is added, making
  // 20, while 80 and 60 add nothing. At 250 over 120, 130 × 7% = 9.1 is truncated to 9, giving 39.
  // The rate is held between 0 and 100, so 210 becomes 100 and −4 becomes 0.
  const Case cases[] = {{10, 100, 80, 50, 20}, {10, 60, 80, 50, 10}, {10, 80, 80, 50, 10},
                        {90, 120, 0, 100, 100}, {-4, 0, 0, 0, 0}, {30, 250, 120, 7, 39}};
  for (const Case& c : cases) {
    Emu e;
    LoadCommon(e);
    e.Load(blocks::morale_crit_block);
    e.WriteU8(blocks::morale_crit_block.at("threshold"), c.threshold);
    e.WriteU8(blocks::morale_crit_block.at("percent"), c.percent);
    // Only slot 0x54 answers, with the case's morale; capturing by reference is sound because `c`
    // outlives the run.
    Unit unit(e, 0x00600000, [&](std::uint32_t slot, std::uint32_t) { return slot == 0x54 ? U(c.morale) : 0; });
    Regs regs;
    regs.eax = U(c.sum);
    regs.esi = unit.object;
    EXPECT_EQ(S(e.Run(Cdecl(blocks::morale_crit_block.address, {}, regs)).eax), c.expected) << c.morale;
  }
}

TEST(GeneralAttrDamageBlock, AddsTheBonusOfTheGeneralsItCounts) {
  const patch::Block& b = blocks::general_attr_damage_block;
  struct Case {
    std::uint8_t filter[3];
    std::uint8_t scope;
    std::int32_t tactic;
    std::int32_t expected;
  };
  // Generals' attribute 1 (武): 250, 70 (at the threshold), none; threshold 200 on the
  // leader means 50 x 50% = 25%.
  const Case cases[] = {
      {{0xC5, 0xC5, 0xC5}, 0x24, 3, 1000 + 250},
      {{0xC0, 0xC5, 0xC5}, 0x24, 3, 1000},
      {{0xC5, 0xC5, 0xC5}, 0x24, -1, 1000},
      {{0xC5, 0xC5, 0xC5}, 0x00, -1, 1250},
  };
  // The leader's 250 is 50 over the threshold, and 50% of that is 25%, so 25% of 1000 adds 250.
  // The deputy's 199 is below 200 and adds nothing. Changing the leader's filter removes his
  // share, and scope 0x24 adds nothing for tactic −1 while scope 0 does.
  for (const Case& c : cases) {
    Emu e;
    LoadCommon(e);
    e.Load(b);
    e.WriteU32(b.at("attribute"), 1);
    e.WriteU8(b.at("threshold"), 200);
    e.WriteU8(b.at("percent"), 50);
    e.WriteU8(b.at("scope"), c.scope);
    e.WriteU8(b.at("leader_filter"), c.filter[0]);
    e.WriteU8(b.at("deputy1_filter"), c.filter[1]);
    e.WriteU8(b.at("deputy2_filter"), c.filter[2]);
    Continue(e, 0x5b03a6);
    const std::uint32_t unit = e.Alloc(0x100), leader = e.Alloc(0x100), deputy = e.Alloc(0x100);
    // Each general's attribute byte lies at offset 112 plus the attribute number, which is 1 here
    // as written above.
    e.WriteU8(leader + 112 + 1, 250);
    e.WriteU8(deputy + 112 + 1, 199);
    // The leader sits at +0x70, the deputy at +0x74, and the 0 at +0x78 means no second deputy.
    e.WriteU32(unit + 0x70, leader);
    e.WriteU32(unit + 0x74, deputy);
    e.WriteU32(unit + 0x78, 0);
    Regs regs;
    regs.eax = 1000;
    regs.esi = unit;
    regs.edi = U(c.tactic);
    // The run starts at the block's "hook" label, not at its start address.
    EXPECT_EQ(S(e.Run(Cdecl(b.at("hook"), {}, regs)).eax), c.expected);
  }
}

TEST(TroopCounterBlock, MultipliesTheDamageUnlessTheSkillSavesIt) {
  struct Case {
    std::int32_t actorKind, targetKind;
    bool targetSkill, actorSkill;
    std::int32_t tactic;
    std::uint8_t scope;
    bool asked;       // whether a skill test is made at all
    float expected;
  };
  // Factor of spear (row 0) against halberd (column 1): 0.85; of halberd against spear: 1.15.
  const Case cases[] = {
      {1, 0, false, false, 3, 0x54, true, 100 * 1.15f},   // 戟 against 枪
      {1, 0, true, false, 3, 0x54, true, 100},            // the target's skill 256
      {0, 1, false, false, 3, 0x54, true, 100 * 0.85f},
      {0, 1, false, true, 3, 0x54, true, 100},            // below 1: the actor's skill
      {1, 0, false, false, -1, 0x54, false, 100},         // a normal attack
      {1, 0, false, false, -1, 0x00, true, 100 * 1.15f},
      {11, 0, false, false, 3, 0x54, false, 100},         // no factor for kind 11
  };
  for (const Case& c : cases) {
    Emu e;
    e.Load(blocks::troop_counter_block);
    e.WriteU8(blocks::troop_counter_block.at("scope"), c.scope);
    Continue(e, 0x5b0128);
    const std::uint8_t map[12] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 7, 7, 0xFF};
    e.Write(0x8e80b8, map);
    // A 9 × 9 table of factors, all 1 except index 1 (0.85) and index 9 (1.15). The cases read it
    // at actor index × 9 + target index: kind 1 against kind 0 is index 9, and kind 0 against kind
    // 1 is index 1.
    for (int i = 0; i < 81; ++i) e.WriteF32(0x8e80c4 + 4 * i, 1.0f);
    e.WriteF32(0x8e80c4 + 4 * 1, 0.85f);
    e.WriteF32(0x8e80c4 + 36, 1.15f);
    // The floating damage lies at esp+0x14 of the game's frame; at the skill
    // test that is 44 bytes above the test's stack pointer.
    std::uint32_t damage = 0;
    std::vector<std::uint32_t> asked;
    // Builds the answer for one unit: only slot 0x58 counts as a skill test. It records which unit
    // was asked (1 for the actor, 2 for the target), notes where the damage lies from esp at the
    // call, and answers true only for argument 256 on a unit that has the skill.
    auto skill = [&](std::uint32_t unit, bool has) {
      return [&, unit, has](std::uint32_t slot, std::uint32_t arg) -> std::uint32_t {
        if (slot != 0x58) return 0;
        asked.push_back(unit);
        damage = e.Reg(UC_X86_REG_ESP) + 44;
        return arg == 256 && has;
      };
    };
    Unit actor(e, 0x00600000, skill(1, c.actorSkill));
    Unit target(e, 0x00700000, skill(2, c.targetSkill));
    e.WriteU32(actor.object + 0xA8, U(c.actorKind));
    e.WriteU32(target.object + 0xA8, U(c.targetKind));
    Regs regs;
    regs.esi = actor.object;
    regs.edi = target.object;
    regs.ebx = U(c.tactic);
    // The float 100 goes in as the fifth stack word, with its bits copied unchanged.
    const float hundred = 100.0f;
    std::uint32_t bits;
    std::memcpy(&bits, &hundred, 4);
    e.Run(Cdecl(blocks::troop_counter_block.address, {0, 0, 0, 0, bits}, regs));
    // Each case either makes exactly one skill test or makes none; kind 11 maps to 0xFF and a
    // normal attack under scope 0x54 makes none.
    ASSERT_EQ(asked.size(), c.asked ? 1u : 0u) << c.actorKind << " " << c.tactic;
    if (!c.asked) continue;
    // A factor above 1 asks the target and one below 1 asks the actor; when the skill saves the
    // damage, the 100 expected comes from the actor's case, which is why actorSkill also picks
    // unit 1.
    EXPECT_EQ(asked[0], c.expected < 100 || c.actorSkill ? 1u : 2u);
    EXPECT_FLOAT_EQ(e.ReadF32(damage), c.expected);
  }
}

TEST(RangeFalloffBlock, LosesAShareOfTheDamagePerHexBeyondTheFirst) {
  struct Case { std::int16_t dx; bool crossbow; bool skill; std::int32_t tech; std::uint8_t reduce, step; std::int32_t expected; };
  // Per hex beyond the first, the damage loses `reduce`% of what remains, with each step
  // truncated: at dx 4 with 50%, 100 becomes 50, then 25, then 12. A tech level of 1 lowers the
  // share by `step` to 10%, so 100 becomes 90, then 81.
  const Case cases[] = {
      {1, false, false, 0, 20, 10, 100},
      {3, false, false, 0, 20, 10, 64},     // 100 -> 80 -> 64
      {3, false, false, 1, 20, 10, 81},     // f = 90
      {3, false, true, 0, 20, 10, 100},     // skill 299
      {3, true, false, 0, 20, 10, 80},      // crossbow: one hex less
      {4, false, false, 0, 50, 10, 12},     // 100 -> 50 -> 25 -> 12
  };
  for (const Case& c : cases) {
    Emu e;
    LoadCommon(e);
    e.Load(blocks::new_damage_formula);
    e.Load(blocks::range_falloff_block);
    e.WriteU8(blocks::range_falloff_block.at("reduce"), c.reduce);
    e.WriteU8(blocks::range_falloff_block.at("step"), c.step);
    Unit unit(e, 0x00600000, [&](std::uint32_t slot, std::uint32_t arg) -> std::uint32_t {
      if (slot == 0x58) return arg == 299 && c.skill;
      if (slot == 0x60) return U(c.tech);
      return 0;
    });
    // The unit stands at (20, 20) and the target 20 + dx along the same row; the cases expect that
    // to be dx hexes apart.
    e.WriteU32(unit.object + 0x3c, Emu::PackedPos(20, 20));
    e.WriteU32(unit.object + 0xA8, c.crossbow ? 2 : 0);
    const auto r = e.Run(Stdcall(blocks::range_falloff_block.address,
                                 {Emu::PackedPos(static_cast<std::int16_t>(20 + c.dx), 20), unit.object}));
    EXPECT_EQ(S(r.eax), c.expected) << c.dx;
  }
}

}  // namespace
}  // namespace kelm::emu
