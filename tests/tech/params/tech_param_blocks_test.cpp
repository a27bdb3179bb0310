// The technology parameter blocks that decide or compute, under the
// emulator: the research-complete hook (every matching operand runs its
// unlock), the weapon and ship technology answers, the facility levels, the
// logistics share, the navigation test with the instruction it covers, the
// bases that slow their enemies, the spear status and the cavalry charge;
// and the troop-effect writer's pierce block with the rates this writer
// puts there, up to 200 percent.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "records/city_object.h"
#include "records/group_object.h"
#include "records/layouts.h"
#include "records/outpost_object.h"
#include "rules/support/continuation.h"

namespace kelm::emu {
namespace {

using test::Continuation;

// The routine StubForceTech replaces with its own answer.
constexpr std::uint32_t kForceTech = 0x4811e0;

// A game object whose method table answers through `answer(slot, argument)`.
struct Object {
  // The emulator address of the object, whose first dword points at its method table.
  std::uint32_t address;
  Object(Emu& e, std::uint32_t stubBase, std::vector<std::uint32_t> slots,
         std::function<std::uint32_t(std::uint32_t, std::uint32_t)> answer) {
    // The object gets 0x200 bytes and its table 0x100, so slots and fields must stay below those
    // sizes.
    address = e.Alloc(0x200);
    const std::uint32_t table = e.Alloc(0x100);
    e.WriteU32(address, table);
    for (std::uint32_t slot : slots) {
      // Each listed slot points at a stub at stubBase + slot. Slot 0x40's stub takes 0 as its
      // second number and passes 0 as the argument; the others take 4 and pass the first stack
      // argument.
      e.WriteU32(table + slot, stubBase + slot);
      e.Stub(stubBase + slot, slot == 0x40 ? 0 : 4,
             [answer, slot](Emu& e) { return answer(slot, slot == 0x40 ? 0 : e.Arg(0)); });
    }
  }
};

// The force record's technology test: researched when the number is in `have`.
void StubForceTech(Emu& e, std::set<std::uint32_t> have) {
  // Only the low byte of the argument is tested, so 0x121 asks for number 0x21.
  e.Stub(kForceTech, 4, [have](Emu& e) { return have.count(e.Arg(0) & 0xFF) ? 1u : 0u; });
}

// --- ResearchCompleteHook ---------------------------------------------------

// The hook with its routines stubbed: the durability routine always, the
// unlock routine only when `unlockKnown` (its slot holds 0 as written).
struct Hook {
  // The emulator with the hook loaded and its routines stubbed.
  Emu e;
  std::uint32_t force;
  // Arguments 1 and 2 of each unlock call, in call order.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> unlocks;
  // The force argument of each durability call.
  std::vector<std::uint32_t> durability;
  // Calls of the stub at 0x4bacd0.
  int refreshes = 0;

  explicit Hook(bool unlockKnown = true) {
    const patch::Block& b = blocks::research_complete_hook;
    e.Load(b);
    force = e.Alloc(0x100);
    // Counts refreshes and checks that ecx holds this hook's force.
    e.Stub(0x4bacd0, 0, [this](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), force);
      ++refreshes;
      return 0u;
    });
    if (unlockKnown) {
      // Takes three stack arguments: the force and the pair the operand unlocks.
      e.Stub(0x7a0000, 12, [this](Emu& e) {
        EXPECT_EQ(e.Arg(0), force);
        unlocks.emplace_back(e.Arg(1), e.Arg(2));
        return 0u;
      });
      // Puts the stub's address in the unlock slot; without it the slot keeps the 0 it is loaded
      // with.
      e.WriteU32(b.at("unlock_routine"), 0x7a0000);
    }
    e.Stub(0x7a0010, 4, [this](Emu& e) {
      durability.push_back(e.Arg(0));
      return 0u;
    });
    e.WriteU32(b.at("durability_routine"), 0x7a0010);
  }

  // The hook for a force that completed technology `number`.
  void Complete(std::uint32_t number) {
    // Counts arrivals at 0x4bc245, where the hook must go on.
    Continuation back(e, 0x4bc245);
    Regs regs;
    regs.esi = force;
    regs.edi = number;
    // esi holds the force and edi the number, and the hook must give back both unchanged.
    const Result r = e.Run(Cdecl(blocks::research_complete_hook.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(r.regs.esi, force);
    EXPECT_EQ(r.regs.edi, number);
  }
};

TEST(ResearchCompleteHook, EveryOperandHoldingTheNumberRunsItsUnlock) {
  // The operands as the window opens them: 25, 26, 30 and 31 twice each.
  struct Case {
    std::uint32_t number;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> unlocks;
    int durability;
  };
  // Only 26 runs the durability routine; 22 and 40 match no operand.
  const Case cases[] = {
      {25, {{6, 7}, {3, 4}}, 0},   // crossbow tower and fortification
      {26, {{4, 5}}, 1},           // fortress and the wall strength
      {30, {{16, 17}, {18, 19}}, 0},
      {31, {{17, 22}, {19, 21}}, 0},
      {21, {{8, 9}}, 0},
      {22, {}, 0},  // the catapult and the fighting ship: their pairs are not known
      {40, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // A new hook for each case, so unlocks and durability calls of earlier cases do not carry
    // over.
    Hook h;
    h.Complete(c.number);
    EXPECT_EQ(h.unlocks, c.unlocks);
    EXPECT_EQ(static_cast<int>(h.durability.size()), c.durability);
  }
}

TEST(ResearchCompleteHook, RefreshesTheForceForTheNumbersOfItsTable) {
  for (std::uint32_t number : {3u, 20u, 32u, 13u, 0xFFu, 5u}) {
    SCOPED_TRACE(number);
    Hook h;
    h.Complete(number);
    // The numbers the hook's table lists; 5 stands for one that is not there.
    const bool listed = number == 3 || number == 20 || number == 32 || number == 13 || number == 0xFF;
    EXPECT_EQ(h.refreshes, listed ? 1 : 0);
  }
  Hook h;
  // Writing 44 into that byte makes 44 refresh too, so the table is read from memory each time.
  h.e.WriteU8(0x4bc243, 44);  // the writer's number of the transport movement
  h.Complete(44);
  EXPECT_EQ(h.refreshes, 1);
}

TEST(ResearchCompleteHook, CallsNoUnlockWhileItsSlotIsEmpty) {
  Hook h(false);
  EXPECT_EQ(h.e.ReadU32(blocks::research_complete_hook.at("unlock_routine")), 0u);
  // 26 still reaches the durability routine once, with the force, while neither 26 nor 25 calls
  // the empty unlock slot.
  h.Complete(26);
  h.Complete(25);
  EXPECT_TRUE(h.unlocks.empty());
  EXPECT_EQ(h.durability, std::vector<std::uint32_t>{h.force});
}

TEST(ResearchCompleteHook, TheOperandsTheWriterFillsDecide) {
  Hook h;
  const patch::Block& b = blocks::research_complete_hook;
  // Moving both operands to 40 leaves 25 only its other operand, the crossbow tower pair.
  h.e.WriteU8(b.at("fortification"), 40);
  h.e.WriteU8(b.at("wall_strength"), 40);
  h.Complete(25);
  EXPECT_EQ(h.unlocks, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{6, 7}}));
  h.unlocks.clear();
  h.Complete(40);
  // 40 now runs the fortification unlock and, as the new wall strength, the one durability call.
  EXPECT_EQ(h.unlocks, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{3, 4}}));
  EXPECT_EQ(h.durability.size(), 1u);
}

// --- WallDurability ---------------------------------------------------------

// The emulator's memory as the records layer's game memory, so that the
// places are laid out by the record classes the data editor uses.
class EmuMemory final : public records::ByteSource {
 public:
  explicit EmuMemory(Emu& e) : e_(e) {}
  records::RecordSource Kind() const override { return records::RecordSource::Memory; }
  // Copies the emulator bytes and always reports the full length read.
  std::size_t Read(std::uint64_t at, std::span<std::uint8_t> out) override {
    const std::vector<std::uint8_t> bytes = e_.Read(static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(out.size()));
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out.size();
  }
  // Writes every run into the emulator and reports 0.
  int Write(std::span<const records::SourceRun> runs) override {
    for (const records::SourceRun& r : runs) e_.Write(static_cast<std::uint32_t>(r.at), r.bytes);
    return 0;
  }

 private:
  Emu& e_;
};

// Every place and corps of the game, none of them held by a force, and the
// bonus the writer put in the game's code.
struct Places {
  Emu& e;
  EmuMemory memory;

  // The bonus goes into the dword at 0x47a81e before any run.
  Places(Emu& emu, std::int32_t bonus) : e(emu), memory(emu) {
    e.Load(blocks::wall_durability);
    e.WriteU32(0x47a81e, static_cast<std::uint32_t>(bonus));
    // Every place starts with no corps, maximum 0 and durability 0, and every corps with force -1,
    // so only the places a test sets can match a force.
    for (int p = 0; p <= records::PlaceIndex::kLastPlace; ++p) Put(p, -1, 0, 0);
    for (int c = 0; c <= records::RefBound::kCorps; ++c) Corps(c, -1);
  }

  // Sets the three fields on the record and writes it through its own layout.
  template <class Place>
  void Write(Place place, std::int32_t corps, std::int32_t maximum, std::int32_t durability) {
    place.corps = corps;
    place.maxDurability = maximum;
    place.durability = durability;
    place.WriteToMemory(memory);
  }
  void Put(int p, std::int32_t corps, std::int32_t maximum, std::int32_t durability) {
    // Place indexes below kFirstPass are cities, then passes up to kFirstPort, then ports, each
    // numbered from 0 within its kind.
    if (p < records::PlaceIndex::kFirstPass) Write(records::CityObject(p, false), corps, maximum, durability);
    else if (p < records::PlaceIndex::kFirstPort)
      Write(records::PassObject(p - records::PlaceIndex::kFirstPass, false), corps, maximum, durability);
    else Write(records::PortObject(p - records::PlaceIndex::kFirstPort, false), corps, maximum, durability);
  }
  void Corps(int c, std::int32_t force) {
    records::GroupObject corps(c, false);
    corps.force = force;
    corps.WriteToMemory(memory);
  }
  std::int32_t Durability(int p) {
    // Reads the durability dword at the place's address in kPlaceValues.
    return static_cast<std::int32_t>(e.ReadU32(static_cast<std::uint32_t>(records::GameMemory::kPlaceValues.At(p))));
  }
  std::vector<std::int32_t> All() {
    std::vector<std::int32_t> all;
    for (int p = 0; p <= records::PlaceIndex::kLastPlace; ++p) all.push_back(Durability(p));
    return all;
  }
  // The address of force record `f`, passed to the routine as its argument.
  static std::uint32_t Force(int f) { return static_cast<std::uint32_t>(records::GameMemory::kForces.At(f)); }
};

// The durability is scaled by (maximum + bonus) / maximum and rounded down. With bonus 5000: 5000
// of 10000 gives 7500; 3 of 7 gives 3 * 5007 / 7 = 2145.857, so 2145.
TEST(WallDurability, EachPlaceOfTheForceKeepsItsShareOfTheRaisedMaximum) {
  struct Place {
    const char* what;
    int place;
    std::int32_t corps, maximum, durability, expected;
  };
  // Force 2 holds corps 5 and 9, force 3 corps 6; corps 7 has no force.
  const Place places[] = {
      {"half of its maximum", 0, 5, 10000, 5000, 7500},
      {"full, the last city", 41, 9, 8000, 8000, 13000},
      {"rounded down, a pass", 42, 5, 7, 3, 2145},
      {"the largest maximum at full, the last port", 86, 5, 65535, 65535, 70535},
      {"no durability left", 60, 9, 4000, 0, 0},
      {"another force's", 1, 6, 10000, 5000, 5000},
      {"no corps", 2, -1, 10000, 5000, 5000},
      {"a corps without a force", 3, 7, 10000, 5000, 5000},
      {"no maximum", 4, 5, 0, 5000, 5000},
      {"above its maximum", 5, 5, 1000, 1001, 1001},
      {"below 0", 6, 5, 1000, -1, -1},
  };
  Emu e;
  Places world(e, 5000);
  world.Corps(5, 2);
  world.Corps(9, 2);
  world.Corps(6, 3);
  world.Corps(7, -1);
  for (const Place& p : places) world.Put(p.place, p.corps, p.maximum, p.durability);
  // Every place starts as written, and the listed ones are then replaced by their expected values.
  std::vector<std::int32_t> expected = world.All();
  for (const Place& p : places) expected[p.place] = p.expected;
  // Runs the routine at 0x913700 for force 2's record.
  e.Run(Stdcall(0x913700, {Places::Force(2)}));
  const std::vector<std::int32_t> after = world.All();
  for (const Place& p : places) EXPECT_EQ(after[p.place], p.expected) << p.what;
  // Comparing all places proves that none outside the table changed.
  EXPECT_EQ(after, expected);
}

// A bonus of 0 keeps the durability, and so does one that leaves no
// positive maximum.
TEST(WallDurability, ABonusThatRaisesNoMaximumKeepsTheDurability) {
  // 0 raises nothing; -10000 leaves maximum 0; -20000 a negative one. INT32_MAX added to 10000
  // wraps past the 32-bit range into a negative sum.
  for (std::int32_t bonus : {0, -10000, -20000, INT32_MAX}) {
    SCOPED_TRACE(bonus);
    Emu e;
    Places world(e, bonus);
    world.Corps(5, 2);
    world.Put(10, 5, 10000, 5000);
    e.Run(Stdcall(0x913700, {Places::Force(2)}));
    EXPECT_EQ(world.Durability(10), 5000);
  }
}

// Completing the wall strength's technology through the hook as written:
// its durability slot reaches the rescale, the empty unlock slot no call.
TEST(WallDurability, TheHookRescalesThePlacesWhenTheWallStrengthIsCompleted) {
  Emu e;
  Places world(e, 3000);
  e.Load(blocks::research_complete_hook);
  // The refresh stub only returns; the unlock slot stays 0, as written.
  e.Stub(0x4bacd0, 0, [](Emu&) { return 0u; });
  Continuation back(e, 0x4bc245);
  world.Corps(5, 2);
  world.Put(20, 5, 10000, 5000);
  const auto complete = [&](std::uint32_t number) {
    Regs regs;
    regs.esi = Places::Force(2);
    regs.edi = number;
    e.Run(Cdecl(blocks::research_complete_hook.address, {}, regs));
  };
  // 25 has no durability operand, so the place keeps 5000.
  complete(25);
  EXPECT_EQ(world.Durability(20), 5000);
  complete(26);
  // 26 rescales with bonus 3000: 5000 / 10000 * 13000 = 6500.
  EXPECT_EQ(world.Durability(20), 6500);
  EXPECT_EQ(back.reached, 2);
}

// --- weapons and ships ----------------------------------------------------

TEST(WeaponTechFunction, AnswersTheNumberOfEachWeaponAndMinusOneForOtherKinds) {
  Emu e;
  e.Load(blocks::weapon_tech_function);
  e.Load(blocks::ship_tech_helpers);
  const patch::Block& w = blocks::weapon_tech_function;
  // Each weapon kind answers the number in its own operand.
  e.WriteU8(w.at("beast_tech"), 40);
  e.WriteU8(w.at("catapult_tech"), 41);
  e.WriteU8(w.at("ship_tech"), 0xFF);
  // Kind 8 answers 40 and kind 7 answers 41. Kinds 10 and 0, and kind 11 with its operand set to
  // 0xFF, answer 0xFFFFFFFF.
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {{8, 40}, {7, 41}, {11, 0xFFFFFFFF}, {10, 0xFFFFFFFF}, {0, 0xFFFFFFFF}};
  for (const auto& [kind, number] : cases)
    EXPECT_EQ(e.Run(Stdcall(w.address, {kind})).eax, number) << kind;
}

TEST(ShipTechHelpers, AskTheForceForTheFightingShipAndTheFirstAnswersTheOtherWay) {
  const patch::Block& b = blocks::ship_tech_helpers;
  const char* const entries[] = {"asks_ship_a", "asks_ship_b", "asks_ship_c", "asks_ship_d",
                                 "asks_ship_e", "asks_ship_f", "asks_ship_g"};
  for (bool has : {false, true}) {
    Emu e;
    e.Load(b);
    StubForceTech(e, has ? std::set<std::uint32_t>{33} : std::set<std::uint32_t>{});
    for (const char* label : {"ship_a", "ship_b", "ship_c", "ship_d", "ship_e", "ship_f", "ship_g"})
      e.WriteU8(b.at(label), 33);
    const std::uint32_t force = e.Alloc(16);
    for (const char* entry : entries) {
      SCOPED_TRACE(std::string(entry) + (has ? " with" : " without"));
      const std::uint32_t answer = e.Run(Thiscall(b.at(entry), force)).eax;
      // asks_ship_a answers 1 without the technology and 0 with it; the other six answer as the
      // force test does.
      EXPECT_EQ(answer, (std::string(entry) == "asks_ship_a") != has ? 1u : 0u);
    }
  }
}

// --- FacilityLevelFunction --------------------------------------------------

TEST(FacilityLevelFunction, SetsTheLevelsOfTheWorksFromTheForcesTechnologies) {
  const patch::Block& b = blocks::facility_level_function;
  struct Case {
    std::set<std::uint32_t> have;
    // The five level bytes the routine writes, in this order.
    std::vector<std::uint8_t> levels;  // fortification, crossbow tower, fire seed, fire ball, stone wall
  };
  // Fortress (3) alone gives fortification level 2, as with 1 and 3 together. Fire seed 4 with
  // hellfire seed 6 gives 2, and hellfire ball 7 alone gives fire ball level 2.
  const Case cases[] = {
      {{}, {0, 0, 0, 0, 0}},
      {{1}, {1, 0, 0, 0, 0}},
      {{1, 3}, {2, 0, 0, 0, 0}},
      {{3}, {2, 0, 0, 0, 0}},
      {{2, 4, 5, 8}, {0, 1, 1, 1, 1}},
      {{4, 6, 7}, {0, 0, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    Emu e;
    e.Load(b);
    StubForceTech(e, c.have);
    // Each operand holds its own number, 1 to 8, so the test numbers in `have` pick the works.
    const std::pair<const char*, std::uint8_t> operands[] = {{"fortification", 1}, {"crossbow_tower", 2}, {"fortress", 3},
                                                             {"fire_seed", 4},     {"fire_ball", 5},      {"hellfire_seed", 6},
                                                             {"hellfire_ball", 7}, {"stone_wall", 8}};
    for (const auto& [label, n] : operands) e.WriteU8(b.at(label), n);
    const std::uint32_t levels = e.Alloc(8);
    // Six bytes of 9 show which bytes the routine writes.
    e.Write(levels, std::vector<std::uint8_t>{9, 9, 9, 9, 9, 9});
    e.Run(Thiscall(b.address, e.Alloc(16), {levels}));
    EXPECT_EQ(e.Read(levels, 5), c.levels);
    EXPECT_EQ(e.ReadU8(levels + 5), 9) << "the byte behind the five stays";
  }
}

// --- logistics --------------------------------------------------------------

TEST(LogisticsBlock, TakesThePercentOfTheFoodWhenTheForceHasTheTechnology) {
  for (bool has : {false, true}) {
    SCOPED_TRACE(has);
    Emu e;
    e.Load(blocks::logistics_block);
    e.Load(blocks::percent_routine);
    const patch::Block& b = blocks::logistics_block;
    e.WriteU8(b.at("technology"), 12);
    // With the technology, 70 percent of the food 10000 is 7000.
    e.WriteU8(b.at("percent"), 70);
    // Where the base supply block goes on: it takes the food from the stack.
    const std::uint32_t taken = e.Alloc(4);
    // The stub placed where the base block goes on keeps the value it takes in `taken`, which the
    // test reads.
    std::vector<std::uint8_t> back = {0x58, 0xA3};
    for (int i = 0; i < 4; ++i) back.push_back(static_cast<std::uint8_t>(taken >> (8 * i)));
    back.push_back(0xC3);
    e.Write(0x91213a, back);
    // The free slot's jump with the food on the stack.
    const std::uint32_t slot = e.Alloc(16);
    std::vector<std::uint8_t> enter = {0x68, 0x10, 0x27, 0x00, 0x00, 0xE9};  // push 10000; jmp block
    // The jump's offset counts from the end of the ten-byte entry, slot + 10.
    const std::int32_t rel = static_cast<std::int32_t>(b.address - (slot + 10));
    for (int i = 0; i < 4; ++i) enter.push_back(static_cast<std::uint8_t>(rel >> (8 * i)));
    e.Write(slot, enter);
    // The unit's slot 0x60 answers the technology test for number 12 only when `has` is set.
    const Object unit(e, 0x7b0000, {0x60}, [has](std::uint32_t, std::uint32_t n) { return has && n == 12 ? 1u : 0u; });
    Regs regs;
    regs.esi = unit.address;
    // esi holds the unit the block asks.
    e.Run(Cdecl(slot, {}, regs));
    EXPECT_EQ(e.ReadU32(taken), has ? 7000u : 10000u);
  }
}

// --- navigation -------------------------------------------------------------

TEST(NavigationBlock, KeepsTheAnswerAndRunsTheInstructionItsJumpCovers) {
  for (bool has : {false, true}) {
    SCOPED_TRACE(has);
    Emu e;
    const patch::Block& b = blocks::navigation_block;
    e.Load(b);
    StubForceTech(e, has ? std::set<std::uint32_t>{64} : std::set<std::uint32_t>{});
    // The block must run these covered bytes itself, so the eax they set must reach the
    // continuation.
    e.Write(b.at("covered"), std::vector<std::uint8_t>{0xB8, 0x78, 0x56, 0x34, 0x12});  // mov eax, 0x12345678
    // 7 is written first, so that 1 or 0 afterwards shows the block stored the answer.
    e.WriteU32(0x8a5e18, 7);
    Continuation back(e, 0x57fca2);
    e.Run(Thiscall(b.address, e.Alloc(16)));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(back.eax, 0x12345678u);
    EXPECT_EQ(e.ReadU32(0x8a5e18), has ? 1u : 0u);
  }
}

// --- bases that slow their enemies --------------------------------------------

struct CostCase {
  const char* what;
  std::uint32_t terrain;
  std::uint8_t cost;
  bool hostile;
  bool researched;
  // Whether the kind getters keep ecx, which holds the army record.
  bool recordInEcx;
  // The cost the routine returns.
  std::uint32_t expected;
};

TEST(FortSlowCost, AddsToTheCostOfLandCellsOfHostileBasesWithTheTechnology) {
  // With the technology, a hostile base's land cell gets the extra 3: 10 becomes 13. The sum is
  // held to 1..255, so 254 + 3 = 257 gives 255, and 0 gives 1 even with no extra.
  const CostCase cases[] = {
      {"a hostile base with the technology", 3, 10, true, true, true, 13},
      {"water", 7, 10, true, true, true, 10},
      {"a friendly base", 3, 10, false, true, true, 10},
      {"without the technology", 3, 10, true, false, true, 10},
      {"no army record in ecx", 3, 10, true, true, false, 10},
      {"a cost of 0 is held to 1", 3, 0, false, false, true, 1},
      {"held to 255", 3, 254, true, true, true, 255},
  };
  for (const CostCase& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(blocks::terrain_cost_routine);
    e.Load(blocks::fort_slow_cost);
    e.Load(blocks::clamp_byte_routine);
    const patch::Block& b = blocks::fort_slow_cost;
    e.Write(0x56dd4c, std::vector<std::uint8_t>{0xE9, 0xBF, 0xEF, 0x39, 0x00, 0xCC});
    e.WriteU32(b.at("technology"), 17);
    e.WriteU8(b.at("extra"), 3);
    // The kind getters: kind 1, keeping ecx (or not, for the case without).
    const std::vector<std::uint8_t> keeps = {0x31, 0xC0, 0x40, 0xC3};        // xor eax, eax; inc eax; ret
    // In this case ecx is cleared, and the hostility stub, which checks ecx, must not be asked, or
    // its check fails.
    const std::vector<std::uint8_t> loses = {0x31, 0xC9, 0x31, 0xC0, 0x40, 0xC3};  // also xor ecx, ecx
    e.Write(0x495480, c.recordInEcx ? keeps : loses);
    e.Write(0x495490, c.recordInEcx ? keeps : loses);
    // The cost table has 32 bytes per kind; the getters answer kind 1, so the cost stands at row 1
    // in the column of the terrain.
    e.WriteU8(0x9549830 + 1 * 32 + c.terrain, c.cost);
    constexpr std::uint32_t kPlace = 12;
    // The cell keeps the terrain in its low five bits and the place number above them.
    e.SetCell(5, 6, 0, c.terrain | (kPlace << 5));
    // Army 3; its record answers hostility.
    const std::uint32_t record = 0x736b088 + 3 * 244;
    e.Map(record, 244);
    e.Stub(0x495c50, 4, [&c, record](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), record);
      return c.hostile ? 1u : 0u;
    });
    // The place's slot 0x40 answers 4, which the stub at 0x490aa0 turns into forceRecord for the
    // technology test.
    const Object place(e, 0x7c0000, {0x40}, [](std::uint32_t, std::uint32_t) { return 4u; });
    e.Stub(0x490d00, 4, [&place](Emu& e) { return e.Arg(0) == kPlace ? place.address : 0u; });
    const std::uint32_t forceRecord = e.Alloc(16);
    e.Stub(0x490aa0, 4, [forceRecord](Emu& e) { return e.Arg(0) == 4 ? forceRecord : 0u; });
    StubForceTech(e, c.researched ? std::set<std::uint32_t>{17} : std::set<std::uint32_t>{});
    const std::uint32_t army = e.Alloc(16);
    e.WriteU32(army + 8, 3);
    EXPECT_EQ(e.Run(Thiscall(0x56dd00, army, {Emu::CellAddress(5, 6)})).eax, c.expected);
  }
}

// --- spear status -----------------------------------------------------------

TEST(SpearStatusBlock, GivesTheAttackerTheStatusWhenAllTestsPass) {
  struct Case {
    const char* what;
    std::uint32_t tactic;
    std::uint32_t targetKind;
    bool researched;
    bool chance;
    bool given;
  };
  // Tactics 10 and 11 give the status; 12 does not, and 0x40 lies beyond the table. Each other
  // case fails one test: target kind, technology or chance.
  const Case cases[] = {
      {"a charge on spears", 10, 1, true, true, true},
      {"tactic 11", 11, 1, true, true, true},
      {"a tactic not marked", 12, 1, true, true, false},
      {"not spears", 9, 2, true, true, false},
      {"without the technology", 9, 1, false, true, false},
      {"the chance fails", 9, 1, true, false, false},
      {"a tactic number beyond the table", 0x40, 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    const patch::Block& b = blocks::spear_status_block;
    e.Load(b);
    e.WriteU8(b.at("technology"), 30);
    e.WriteU8(b.at("status"), 4);
    e.WriteU8(b.at("turns"), 2);
    e.WriteU8(b.at("chance"), 35);
    // The technology is asked of the target's slot 0x60, and the target's kind at 0xa8 is 1 for
    // spears.
    const Object target(e, 0x7d0000, {0x60}, [&c](std::uint32_t, std::uint32_t n) { return c.researched && n == 30 ? 1u : 0u; });
    e.WriteU32(target.address + 0xa8, c.targetKind);
    const std::uint32_t attacker = e.Alloc(0x100);
    e.WriteU32(attacker + 0x24, 0);
    e.WriteU32(attacker + 0x28, 0);
    // The chance routine must be asked with the chance operand, 35.
    e.Stub(0x4721d0, 4, [&c](Emu& e) {
      EXPECT_EQ(e.Arg(0), 35u);
      return c.chance ? 1u : 0u;
    });
    // ecx points at a frame holding the tactic at 0x10, the attacker at 0x14 and the target at
    // 0x18.
    const std::uint32_t frame = e.Alloc(0x40);
    e.WriteU32(frame + 0x10, c.tactic);
    e.WriteU32(frame + 0x14, attacker);
    e.WriteU32(frame + 0x18, target.address);
    Regs regs;
    regs.ecx = frame;
    const Result r = e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(r.regs.ecx, frame) << "every register is kept";
    // The status operand goes to attacker + 0x24 and the turns to attacker + 0x28; both stay 0
    // when any test fails.
    EXPECT_EQ(e.ReadU32(attacker + 0x24), c.given ? 4u : 0u);
    EXPECT_EQ(e.ReadU32(attacker + 0x28), c.given ? 2u : 0u);
  }
}

// --- cavalry charge ---------------------------------------------------------

TEST(CavalryChargeBlock, GrowsTheDamageWithTheTilesMoved) {
  struct Case {
    const char* what;
    std::uint32_t kind;
    bool researched;
    bool skill;
    float expected;
  };
  // With 3 tiles moved: the technology gives 100 * 1.15 = 115, and the skill effect 216 multiplies
  // by 2.5, giving 287.5 with both and 250 alone. Kind 3 keeps 100 even with both.
  const Case cases[] = {
      {"cavalry with the technology", 4, true, false, 100.0f * (0.05f * 3 + 1)},
      {"and the skill effect", 4, true, true, 100.0f * (0.05f * 3 + 1) * (0.5f * 3 + 1)},
      {"the skill effect alone", 4, false, true, 100.0f * (0.5f * 3 + 1)},
      {"not cavalry", 3, true, true, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    const patch::Block& b = blocks::cavalry_charge_block;
    e.Load(b);
    e.WriteU8(b.at("technology"), 31);
    // The constants read from these addresses: 1.0, the 0.05 per tile and the 0.5 per tile of the
    // skill effect.
    e.WriteF32(0x8e8020, 1.0f);
    e.WriteF32(0x8e821c, 0.05f);
    e.WriteF32(0x8e8220, 0.5f);
    // Slot 0x60 answers the technology 31 and slot 0x58 the skill effect 216.
    const Object unit(e, 0x7e0000, {0x58, 0x60}, [&c](std::uint32_t slot, std::uint32_t n) {
      if (slot == 0x60) return c.researched && n == 31 ? 1u : 0u;
      return c.skill && n == 216 ? 1u : 0u;
    });
    e.WriteU32(unit.address + 0xa8, c.kind);
    // The tiles moved, a byte at 0xcc.
    e.WriteU8(unit.address + 0xcc, 3);
    const std::uint32_t damage = e.Alloc(4);
    e.WriteF32(damage, 100.0f);
    e.Run(Stdcall(b.address, {damage, unit.address}));
    EXPECT_FLOAT_EQ(e.ReadF32(damage), c.expected);
  }
}

// --- the pierce block of the troop-effect writer -----------------------------

TEST(PierceDamageBlock, TakesTheRateWithTheTechnologyUnsignedUpTo200Percent) {
  struct Case {
    std::uint8_t rate;
    bool researched;
    std::uint32_t expected;  // of a damage of 100
  };
  // A damage of 100 gains the rate in percent: 200 gives 300 and 75 gives 175. Without the
  // technology the rate is 25, giving 125. Read signed, 200 would be -56.
  const Case cases[] = {{200, true, 300}, {150, true, 250}, {75, true, 175}, {200, false, 125}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    Emu e;
    const patch::Block& b = blocks::pierce_damage_block;
    e.Load(b);
    e.Load(blocks::percent_routine);
    e.WriteU8(b.at("technology"), 8);
    e.WriteU8(b.at("technology_rate"), c.rate);  // rate without it: 25 as written
    const Object unit(e, 0x7f0000, {0x60}, [&c](std::uint32_t, std::uint32_t n) { return c.researched && n == 8 ? 1u : 0u; });
    Continuation back(e, 0x5b153a);
    Regs regs;
    regs.esi = unit.address;
    // eax holds the damage on entry, and the result is read from the unit's dword at 0xc.
    regs.eax = 100;
    e.Run(Cdecl(b.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(e.ReadU32(unit.address + 0xc), c.expected);
  }
}

}  // namespace
}  // namespace kelm::emu
