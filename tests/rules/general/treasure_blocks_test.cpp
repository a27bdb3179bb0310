// The treasure rules' code blocks under the emulator, against a small world
// of treasure records and generals, with the combined-skill base code and
// BitTestRoutine loaded as the program writes them. Emu::Run checks on every
// call that the arguments are removed as declared and EBX, ESI, EDI, EBP kept.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/base/hook_code.h"
#include "rules/general/treasure_rules.h"
#include "rules/support/continuation.h"

namespace kelm {
namespace {

using emu::Cdecl;
using emu::Emu;
using emu::Regs;
using emu::Stdcall;
using emu::Thiscall;
using test::Continuation;
using test::GameCode;

constexpr std::uint32_t kScenario = 0x7201958;
constexpr std::uint32_t kComboRecords = 0x998000;
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint32_t kRecordSize = 84;

std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }

// Treasures 0..99 and the generals the look-ups know, as the scenario
// object's two members 0x490b30 and 0x491310 answer for them.
struct World {
  Emu& e;
  std::uint32_t records;
  std::map<std::uint32_t, std::uint32_t> numbers;  // general object -> number
  std::set<std::uint32_t> absent;                  // treasure numbers the look-up has not
  int wrongObject = 0;                             // look-ups not on the scenario object
  int treasureLookups = 0;

  explicit World(Emu& emu) : e(emu), records(emu.Alloc(100 * kRecordSize)) {
    for (std::uint32_t t = 0; t < 100; ++t) {
      e.WriteU16(Treasure(t) + 0x2e, 0xFFFF);
      e.WriteU32(Treasure(t) + 0x40, kNone);
      e.WriteU32(Treasure(t) + 0x44, kNone);
    }
    e.Stub(0x490b30, 4, [this](Emu& e) {
      ++treasureLookups;
      if (e.Reg(UC_X86_REG_ECX) != kScenario) ++wrongObject;
      const std::uint32_t n = e.Arg(0);
      return n < 100 && !absent.count(n) ? Treasure(n) : 0u;
    });
    e.Stub(0x491310, 4, [this](Emu& e) {
      if (e.Reg(UC_X86_REG_ECX) != kScenario) ++wrongObject;
      auto it = numbers.find(e.Arg(0));
      return it == numbers.end() ? kNone : it->second;
    });
  }
  std::uint32_t Treasure(std::uint32_t n) const { return records + n * kRecordSize; }
  std::uint32_t General(std::uint32_t number, std::int32_t combo = -1) {
    const std::uint32_t g = e.Alloc(0x200);
    e.WriteU32(g + 0xe8, U(combo));
    numbers[g] = number;
    return g;
  }
  // Treasure t held by general `number` (status 1), or lying found but unheld.
  void Hold(std::uint32_t t, std::uint32_t number, std::uint32_t status = 1) {
    e.WriteU32(Treasure(t) + 0x40, number);
    e.WriteU32(Treasure(t) + 0x48, status);
  }
  void Bonus(std::uint32_t t, std::array<std::uint8_t, 5> bonus) { e.Write(Treasure(t) + 0x30, bonus); }
  void Aptitudes(std::uint32_t t, std::uint8_t mask) { e.WriteU8(Treasure(t) + 0x35, mask); }
  void Combo(std::uint32_t t, std::uint16_t combo) { e.WriteU16(Treasure(t) + 0x2e, combo); }
};

void SetCombo(Emu& e, std::uint32_t number, std::vector<std::uint16_t> effects) {
  effects.resize(12, 0xFFFF);
  for (int i = 0; i < 12; ++i) e.WriteU16(kComboRecords + number * 30 + 2 * i, effects[i]);
}

// ---- 0x8ea1e0: the largest ability bonus -----------------------------------

TEST(TreasureAbilityBonus, TakesTheLargestBonusOfTheAbilityOverTheGeneralsTreasures) {
  struct Case {
    const char* what;
    std::uint32_t ability;
    std::uint32_t expected;
  };
  // General 7 holds 3 (武 3), 40 (武 5, 智 9) and 99 (魅 200); 12 is another's,
  // 13 is found but unheld, 60 is his but the look-up does not find it.
  const Case cases[] = {
      {"统: none of his treasures has it", 0, 0},
      {"武: 3 and 5 give 5, not 8", 1, 5},
      {"智: 9", 2, 9},
      {"政: the other general's 30 does not count", 3, 0},
      {"魅: a bonus past 127 is a large bonus, treasure 99 counts", 4, 200},
  };
  const auto& b = blocks::treasure_ability_bonus;
  EXPECT_EQ(b.address, 0x8ea1e0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(b);
    World w(e);
    const std::uint32_t general = w.General(7);
    w.Hold(3, 7);
    w.Bonus(3, {0, 3, 0, 0, 0});
    w.Hold(40, 7);
    w.Bonus(40, {0, 5, 9, 0, 0});
    w.Hold(99, 7);
    w.Bonus(99, {0, 0, 0, 0, 200});
    w.Hold(12, 8);
    w.Bonus(12, {50, 50, 50, 30, 50});
    w.Hold(13, 7, 0);
    w.Bonus(13, {60, 60, 60, 60, 60});
    w.Hold(60, 7);
    w.Bonus(60, {70, 70, 70, 70, 70});
    w.absent = {60};
    Regs regs;
    regs.esi = general;
    regs.ebp = c.ability;
    regs.ecx = 0x1C1C1C1C;
    regs.edx = 0x2D2D2D2D;
    const emu::Result r = e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(r.eax, c.expected);
    EXPECT_EQ(r.regs.ecx, 0x1C1C1C1Cu) << "every register but eax is kept";
    EXPECT_EQ(r.regs.edx, 0x2D2D2D2Du);
    EXPECT_EQ(w.treasureLookups, 100);
    EXPECT_EQ(w.wrongObject, 0);
  }
}

// ---- 0x8ea338: ability values, with the bonus when the skip is 00 ----------

TEST(TreasureAbilityValue, ClampsAtZeroAndAddsTheBonusOnlyWhenTheSkipIsOpened) {
  struct Case {
    std::int32_t value;
    bool bonus;
    std::uint32_t expected;
  };
  const Case cases[] = {{37, false, 37}, {-4, false, 0}, {37, true, 42}, {-4, true, 5}, {0, true, 5}};
  const auto& b = blocks::treasure_ability_value;
  EXPECT_EQ(b.address + b.value("skip_bonus").offset, 0x8ea344u);
  EXPECT_EQ(b.bytes[0x0c], 0x14) << "the block skips the bonus as written";
  ASSERT_EQ(treasure::AbilityOption().on.size(), 1u);
  EXPECT_EQ(treasure::AbilityOption().on[0].address, 0x8ea344u);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.bonus ? " with the bonus" : " without"));
    Emu e;
    e.Load(b);
    e.Load(blocks::treasure_ability_bonus);
    World w(e);
    const std::uint32_t general = w.General(3);
    w.Hold(8, 3);
    w.Bonus(8, {0, 0, 5, 0, 0});
    if (c.bonus) e.Write(0x8ea344, treasure::AbilityOption().on[0].bytes);
    Continuation back(e, 0x63c27a);
    Regs regs;
    regs.eax = U(c.value);
    regs.esi = general;
    regs.ebp = 2;  // 智
    e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(back.eax, c.expected);
    EXPECT_EQ(w.treasureLookups, c.bonus ? 100 : 0);
  }
}

TEST(TreasureAbilityValue, TheSecondEntryGivesTheGamesValueOfAbilitiesZeroToFourOnly) {
  const auto& b = blocks::treasure_ability_value;
  EXPECT_EQ(b.at("ability_of"), 0x8ea360u);
  for (std::uint32_t index : {0u, 3u, 4u, 5u, 7u, U(-1), U(-10)}) {
    SCOPED_TRACE(std::to_string(static_cast<std::int32_t>(index)));
    Emu e;
    e.Load(b);
    const std::uint32_t general = e.Alloc(0x100);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> asked;  // (general, index)
    e.Stub(0x48e1c0, 4, [&](Emu& e) {
      asked.emplace_back(e.Reg(UC_X86_REG_ECX), e.Arg(0));
      return 60 + e.Arg(0);
    });
    Regs regs;
    regs.ecx = general;
    regs.edx = index;
    const emu::Result r = e.Run(Cdecl(b.at("ability_of"), {}, regs));
    if (index <= 4) {
      EXPECT_EQ(r.eax, 60 + index);
      EXPECT_EQ(asked, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{general, index}}));
    } else {
      EXPECT_EQ(r.eax, 0u);
      EXPECT_TRUE(asked.empty());
    }
  }
}

// The game's side of 0x4bfe41 as the writer gives it: index - 10, then the call.
TEST(TreasureAbilityValue, TheGivenCallSiteTakesTheIndexLessTen) {
  Emu e;
  e.Load(blocks::treasure_ability_value);
  const patch::Patch& site = treasure::AbilityValueHooks()[2];
  ASSERT_EQ(site.address, 0x4bfe41u);
  e.Write(site.address, site.bytes);
  e.Write(site.address + site.bytes.size(), std::vector<std::uint8_t>{0xC3});
  const std::uint32_t general = e.Alloc(0x100);
  e.Stub(0x48e1c0, 4, [](Emu& e) { return 100 + e.Arg(0); });
  Regs regs;
  regs.esi = general;
  regs.edx = 12;  // the game's index 12: ability 2
  EXPECT_EQ(e.Run(Cdecl(site.address, {}, regs)).eax, 102u);
  regs.edx = 9;  // below 10: none
  EXPECT_EQ(e.Run(Cdecl(site.address, {}, regs)).eax, 0u);
}

// ---- 0x484de0 and 0x8ea230: giving a treasure -------------------------------

TEST(TreasureGive, MovesTheTreasureAndRecomputesTheOldAndTheNewHolder) {
  struct Case {
    const char* what;
    std::uint32_t oldOwner, oldPlace;
    std::uint32_t general, place;
    std::uint32_t owner, where;
    std::vector<std::uint32_t> recomputed;  // general numbers
  };
  const Case cases[] = {
      {"from general 7 to general 12", 7, kNone, 12, kNone, 12, kNone, {7, 12}},
      {"from a place to general 1099", kNone, 30, 1099, 5, 1099, kNone, {1099}},
      {"from general 7 to place 5", 7, kNone, kNone, 5, kNone, 5, {7}},
      {"general 1100 is none: place 41", kNone, kNone, 1100, 41, kNone, 41, {}},
      {"place 42 is none either: nowhere", 7, kNone, kNone, 42, kNone, kNone, {7}},
      {"a dead old holder is not recomputed", 9, kNone, 12, kNone, 12, kNone, {12}},
      {"an old holder the look-up has not", 11, kNone, 12, kNone, 12, kNone, {12}},
  };
  const auto& give = blocks::treasure_give;
  EXPECT_EQ(give.address, 0x484de0u);
  EXPECT_EQ(blocks::treasure_recompute.address, 0x8ea230u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(give);
    e.Load(blocks::treasure_recompute);
    std::map<std::uint32_t, std::uint32_t> objects;  // number -> general object
    std::map<std::uint32_t, std::uint32_t> numberOf;
    for (std::uint32_t n : {7u, 9u, 12u, 1099u}) {
      objects[n] = e.Alloc(0x100);
      numberOf[objects[n]] = n;
    }
    int wrongObject = 0;
    e.Stub(0x490b00, 4, [&](Emu& e) {
      if (e.Reg(UC_X86_REG_ECX) != kScenario) ++wrongObject;
      auto it = objects.find(e.Arg(0));
      return it == objects.end() ? 0u : it->second;
    });
    e.Stub(0x47a630, 0, [&](Emu& e) { return numberOf[e.Reg(UC_X86_REG_ECX)] == 9 ? 0u : 1u; });
    std::vector<std::uint32_t> recomputed;
    e.Stub(0x48a2d0, 0, [&](Emu& e) {
      recomputed.push_back(numberOf.at(e.Reg(UC_X86_REG_ECX)));
      return 0u;
    });
    const std::uint32_t treasure = e.Alloc(kRecordSize);
    e.WriteU32(treasure + 0x40, c.oldOwner);
    e.WriteU32(treasure + 0x44, c.oldPlace);
    e.WriteU32(treasure + 0x48, 1);
    e.Run(Thiscall(give.address, treasure, {c.general, c.place}));
    EXPECT_EQ(e.ReadU32(treasure + 0x40), c.owner);
    EXPECT_EQ(e.ReadU32(treasure + 0x44), c.where);
    EXPECT_EQ(e.ReadU32(treasure + 0x48), 1u) << "the status is the game's";
    EXPECT_EQ(recomputed, c.recomputed);
    EXPECT_EQ(wrongObject, 0);
  }
}

// ---- 0x8ea258: the has-skill test through treasures --------------------------

// The has-skill test (0x4890f0) and the effect search (0x90a060) of the base
// code, with the treasure slot filled as the writer fills it.
void LoadHasSkill(Emu& e, bool treasureSkills) {
  e.Load(blocks::has_skill);
  e.Load(blocks::effect_count);
  e.Load(blocks::treasure_has_skill);
  if (treasureSkills) e.Write(0x4890fb, treasure::SkillOption().on[0].bytes);
}

TEST(TreasureHasSkill, AGeneralHasTheEffectsOfTheCombinedSkillsOfHisTreasures) {
  struct Case {
    const char* what;
    bool treasureSkills;
    std::uint32_t effect;
    std::uint32_t expected;
    int lookups;  // treasures asked for
  };
  // General 5's own skill 20 has effect 100; his treasures carry skills 21
  // (effect 300) and 1000 (none); treasure 2 with skill 22 (effect 400) is
  // general 6's.
  const Case cases[] = {
      {"his own skill's effect, after all his treasures", true, 100, 1, 100},
      {"a treasure's skill's effect: found at the first", true, 300, 1, 1},
      {"another general's treasure", true, 400, 0, 100},
      {"in none", true, 77, 0, 100},
      {"65000 and above: none, without asking the treasures", true, 65000, 0, 0},
      {"treasure skills off: only his own", false, 300, 0, 0},
      {"treasure skills off, his own", false, 100, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    LoadHasSkill(e, c.treasureSkills);
    World w(e);
    SetCombo(e, 20, {100, 101});
    SetCombo(e, 21, {299, 300});
    SetCombo(e, 22, {400});
    const std::uint32_t general = w.General(5, 20);
    w.Hold(0, 5);
    w.Combo(0, 21);
    w.Hold(1, 5);
    w.Combo(1, 1000);
    w.Hold(2, 6);
    w.Combo(2, 22);
    Regs regs;
    regs.edx = 0x2D2D2D2D;
    const emu::Result r = e.Run(Thiscall(0x4890f0, general, {c.effect}, regs));
    EXPECT_EQ(r.eax, c.expected);
    EXPECT_EQ(w.treasureLookups, c.lookups);
    EXPECT_EQ(w.wrongObject, 0);
  }
}

// ---- 0x8ea2c0: the marking routines through treasures ------------------------

TEST(TreasureMarkEffects, BothMarkingRoutinesAlsoMarkTheEffectsOfHisTreasuresSkills) {
  struct Case {
    const char* what;
    std::uint32_t routine;
    std::uint32_t stride;
    bool treasureSkills;
  };
  const Case cases[] = {
      {"bytes, treasure skills on", 0x90a0c8, 1, true},
      {"words, treasure skills on", 0x90a208, 4, true},
      {"bytes, off: the tail goes straight to the exit", 0x90a0c8, 1, false},
      {"words, off", 0x90a208, 4, false},
  };
  const auto& part = blocks::treasure_mark_effects;
  EXPECT_EQ(part.at("exit"), 0x8ea330u);
  // The exit that the technology writer rewrites: pop ebp, ebx, edi, esi; ret 12.
  EXPECT_EQ(std::vector<std::uint8_t>(part.bytes.begin() + 0x70, part.bytes.begin() + 0x77),
            (std::vector<std::uint8_t>{0x5D, 0x5B, 0x5F, 0x5E, 0xC2, 0x0C, 0x00}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(blocks::mark_effects);
    e.Load(blocks::mark_effects_wide);
    e.Load(part);
    for (const patch::Patch& p : c.treasureSkills ? treasure::SkillOption().on : treasure::SkillOption().off)
      if (p.address != 0x4890fb) e.Write(p.address, p.bytes);
    World w(e);
    // His own skill 20: 102, 105. Treasure 4 (skill 21): 100, 103, 99, 110.
    // Treasure 5 (skill 22, also his): 101. Treasure 6 (skill 23) is general
    // 9's: 104. Treasure 7 has skill 1000.
    SetCombo(e, 20, {102, 105});
    SetCombo(e, 21, {100, 103, 99, 110});
    SetCombo(e, 22, {101});
    SetCombo(e, 23, {104});
    const std::uint32_t general = w.General(8, 20);
    w.Hold(4, 8);
    w.Combo(4, 21);
    w.Hold(5, 8);
    w.Combo(5, 22);
    w.Hold(6, 9);
    w.Combo(6, 23);
    w.Hold(7, 8);
    w.Combo(7, 1000);
    constexpr std::uint32_t kBase = 100, kCount = 10;
    const std::uint32_t buffer = e.Alloc(kCount * c.stride + 16);
    e.Run(Thiscall(c.routine, general, {buffer, kCount, kBase}));
    std::set<std::uint32_t> marked = {102, 105};
    if (c.treasureSkills) marked.insert({100, 101, 103});
    for (std::uint32_t effect = kBase; effect < kBase + kCount + 4; ++effect) {
      SCOPED_TRACE(effect);
      const std::uint32_t at = buffer + (effect - kBase) * c.stride;
      EXPECT_EQ(e.ReadU8(at), marked.count(effect) ? 1 : 0);
      if (c.stride == 4) {
        EXPECT_EQ(e.Read(at + 1, 3), std::vector<std::uint8_t>(3, 0));
      }
    }
    EXPECT_EQ(w.treasureLookups, c.treasureSkills ? 100 : 0);
  }
}

// ---- 0x8ea370: aptitudes -----------------------------------------------------

TEST(TreasureAptitude, ThePlainEntryReadsTheAptitudeAndSeesNoTreasure) {
  const auto& b = blocks::treasure_aptitude;
  Emu e;
  e.Load(b);
  World w(e);
  const std::uint32_t general = w.General(2);
  for (std::uint32_t i = 0; i < 6; ++i) e.WriteU32(general + 0xb0 + 4 * i, 3 + i);
  w.Hold(0, 2);
  w.Aptitudes(0, 0x3F);
  for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(e.Run(Stdcall(b.address, {general, i})).eax, 3 + i);
  EXPECT_EQ(w.treasureLookups, 0);
  for (const patch::Patch& site : treasure::AptitudeCallSites()) {
    ASSERT_EQ(site.branches.size(), 1u);
    EXPECT_EQ(site.branches[0].target, b.address) << std::hex << site.address;
  }
}

// The game's own read at 0x488d4d replaced by the writer's bytes: push eax,
// push ecx, call the entry with treasures; the game goes on with eax.
TEST(TreasureAptitude, WithTreasuresOneLevelMoreWhateverTheNumberOfTreasures) {
  struct Case {
    const char* what;
    std::uint32_t aptitude;
    std::uint32_t expected;
  };
  // General 4 at 骑 (3) level 6, at 水 (5) level 15, at 枪 (0) level 2.
  // Treasures 10, 11 and 98 of his carry 骑 (bit 3), 10 also 水 (bit 5); 20
  // of his carries none;
  // 30 (all bits) is another general's, 31 (all bits) found but unheld.
  const Case cases[] = {
      {"three treasures with the bit: one level", 3, 7},
      {"no treasure of his has the bit", 0, 2},
      {"past the last level as well", 5, 16},
  };
  const patch::Patch& read = treasure::AdaptionOption().on[0];
  ASSERT_EQ(read.address, 0x488d4du);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(blocks::treasure_aptitude);
    e.Load(blocks::bit_test_routine);
    e.Write(read.address, read.bytes);
    e.Write(read.address + read.bytes.size(), std::vector<std::uint8_t>{0xC3});
    World w(e);
    const std::uint32_t general = w.General(4);
    e.WriteU32(general + 0xb0 + 0 * 4, 2);
    e.WriteU32(general + 0xb0 + 3 * 4, 6);
    e.WriteU32(general + 0xb0 + 5 * 4, 15);
    for (std::uint32_t t : {10u, 11u, 98u}) {
      w.Hold(t, 4);
      w.Aptitudes(t, t == 10 ? (1 << 3) | (1 << 5) : 1 << 3);
    }
    w.Hold(20, 4);
    w.Hold(30, 5);
    w.Aptitudes(30, 0x3F);
    w.Hold(31, 4, 0);
    w.Aptitudes(31, 0x3F);
    Regs regs;
    regs.eax = c.aptitude;
    regs.ecx = general;
    regs.edx = 0x2D2D2D2D;
    const emu::Result r = e.Run(Cdecl(read.address, {}, regs));
    EXPECT_EQ(r.eax, c.expected);
    EXPECT_EQ(r.regs.ecx, general) << "the game's code goes on with its registers";
    EXPECT_EQ(r.regs.edx, 0x2D2D2D2Du);
    EXPECT_EQ(w.wrongObject, 0);
  }
}

}  // namespace
}  // namespace kelm
