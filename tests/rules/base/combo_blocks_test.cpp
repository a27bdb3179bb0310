// The combined-skill code under the emulator: the look-ups, the has-skill
// test and the marking routines against the tables they read, the layouts
// that the treasure and technology writers rely on, and the in-place code
// against the game state it is written for. Emu::Run checks on every call
// that the arguments are removed as declared and EBX, ESI, EDI, EBP kept.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "patch/block.h"
#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/base/hook_code.h"

namespace kelm {
namespace {

using emu::Cdecl;
using emu::Emu;
using emu::Regs;
using emu::Stdcall;
using emu::Thiscall;
using test::GameCode;
using Bytes = std::vector<std::uint8_t>;

// The scenario object that the game's own calls take in ECX. The stubs of 0x490b00 and 0x491770
// check that the code under test hands it on unchanged.
constexpr std::uint32_t kScenario = 0x7201958;
// SkillComboRecord table: record n starts at 0x998000 + 30 * n, so record 7 is at 0x9980D2. Each
// record holds twelve 16-bit effect entries in bytes 0..23 and six troop-kind flag bytes in bytes
// 24..29.
constexpr std::uint32_t kComboRecords = 0x998000;
// Skill list of 8-byte entries. SkillNameBytes reads a number at +0 and name bytes at +4 of an
// entry; SkillListNumber reads the dword at +0.
constexpr std::uint32_t kSkillList = 0x99f800;
// One byte per place, indexed by place number. PlaceSkillTest and PlaceSkillLoop read these bytes.
constexpr std::uint32_t kPlaceBytes = 0x58bbd4;
constexpr std::uint32_t kScratch = 0x30000000;  // where game-side test code keeps what it saw

// Reinterpret the same 32 bits as the other signedness, so U(-1) is 0xFFFFFFFF and S(0xFFFFFFFF)
// is -1. The emulator takes and gives unsigned values, while the cases use signed numbers.
std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }
std::int32_t S(std::uint32_t v) { return static_cast<std::int32_t>(v); }

// SkillComboRecord `number`: the effect entries as given (0xFFFF where they
// stop short of twelve), then the six troop-kind flags.
void SetCombo(Emu& e, std::uint32_t number, std::vector<std::uint16_t> effects,
              std::array<std::uint8_t, 6> flags = {}) {
  // Records are 30 bytes apart: 12 entries of 2 bytes, then 6 flags.
  const std::uint32_t at = kComboRecords + number * 30;
  // Padding with 0xFFFF puts an end mark right after the given entries, so the routines stop
  // there. A full list of twelve has no end mark at all.
  effects.resize(12, 0xFFFF);
  for (int i = 0; i < 12; ++i) e.WriteU16(at + 2 * i, effects[i]);
  // The flags follow the 24 bytes of entries directly.
  e.Write(at + 24, flags);
}

// A general object whose combined-skill number sits at +0xe8. Other tests use +0x98 (place), +0xa0
// (status) and +0xec (topic) of the same 0x200-byte allocation.
std::uint32_t General(Emu& e, std::int32_t combo) {
  const std::uint32_t g = e.Alloc(0x200);
  e.WriteU32(g + 0xe8, U(combo));
  return g;
}

// The real TroopKindRoutine when the program has it, else a stub with its rule.
void LoadTroopKind(Emu& e) {
  // FindBlock gives null when the program has no such block, and then the stub below stands in at
  // the same address.
  if (const patch::Block* b = patch::FindBlock("troop_kind_routine")) {
    e.Load(*b);
    return;
  }
  // Stdcall with one argument, so the stub removes 4 bytes. Types 0..4 keep their value, 5..8 give
  // 5, 9..11 give 6, and anything else gives -1. For example, type 8 gives 5, type 11 gives 6 and
  // type 12 gives -1.
  e.Stub(0x8e8800, 4, [](Emu& emu) {
    const std::int32_t t = S(emu.Arg(0));
    return U(t < 0 || t > 11 ? -1 : t <= 4 ? t : t <= 8 ? 5 : 6);
  });
}

// The has-skill tests load the effect counter beside the has-skill block, so both are in place
// whenever the has-skill routine runs.
void LoadHasSkill(Emu& e) {
  e.Load(blocks::has_skill);
  e.Load(blocks::effect_count);
}

// Numbers 100..999 map to 0x980000 + (number - 100) * 108, and everything else gives 0. For
// example, 101 gives 0x980000 + 0x6c, and 999 gives the record 899 steps in.
TEST(SkillRecordLookup, NumbersGiveTheirRecordsAndOthersNothing) {
  Emu e;
  e.Load(blocks::skill_record_lookup);
  const struct {
    std::int32_t number;
    std::uint32_t record;
  } cases[] = {{100, 0x980000}, {101, 0x98006c},  {999, 0x980000 + 899 * 108}, {99, 0},
               {0, 0},          {1000, 0},        {-1, 0},                     {-100, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(e.Run(Stdcall(0x90a000, {U(c.number)})).eax, c.record) << c.number;
}

// The game's reverse look-up around the hook: it saves one register, jumps
// (at 0x4915ea) and ends at 0x491620 (-1) or 0x491623 with the number in eax;
// 0x4915f0 is its own path, here giving edx, which the instruction the jump
// overwrote sets.
struct ReverseLookup {
  Emu e;
  static constexpr std::uint32_t kEntry = 0x4915e0;
  ReverseLookup() {
    // A local copy, so the displaced bytes can be replaced without changing the shared block.
    Bytes block(blocks::skill_record_lookup.bytes.begin(), blocks::skill_record_lookup.bytes.end());
    const Bytes gameInstruction{0xBA, 0x44, 0x33, 0x22, 0x11, 0x90};  // mov edx, 0x11223344; nop
    // The offset of the "displaced" label from the block's start at 0x90a000 is where the game's
    // overwritten instruction is kept.
    std::copy(gameInstruction.begin(), gameInstruction.end(),
              block.begin() + (blocks::skill_record_lookup.at("displaced") - 0x90a000));
    // The block goes in at its own address, and the three pieces below are the game's side that it
    // returns to.
    e.Write(0x90a000, block);
    // The game's entry pushes ESI and jumps into the hook at 0x90a020, as the real jump does.
    GameCode(kEntry).Push(test::kEsi).Jmp(0x90a020).WriteTo(e);
    // Both endings pop the saved ESI and remove the one stdcall argument.
    GameCode(0x4915f0).Raw({0x89, 0xD0}).Pop(test::kEsi).Ret(4).WriteTo(e);  // mov eax, edx
    GameCode(0x491620).Raw({0x83, 0xC8, 0xFF}).Pop(test::kEsi).Ret(4).WriteTo(e);  // or eax, -1
  }
};

// Addresses up to 0x9a0000 are answered by the hook: a record's number, rounded down inside a
// record, or -1 outside 100..999. Addresses above 0x9a0000 take the game's path, which here
// returns 0x11223344 from the displaced instruction.
TEST(SkillRecordLookup, RecordsGiveTheirNumbersAndGameRecordsTakeTheGamesPath) {
  ReverseLookup g;
  const struct {
    std::uint32_t record;
    std::int32_t number;
  } cases[] = {
      {0x980000, 100},
      {0x980000 + 108 + 50, 101},        // inside a record
      {0x980000 + 899 * 108, 999},
      {0x980000 + 900 * 108, -1},        // past the last skill, still below 0x9a0000
      {0x980000 - 108, -1},              // 99
      {0x400000, -1},                    // far below: a negative quotient
      {0x9a0000, -1},
      {0x9a0001, 0x11223344},            // the game's own records
      {0x7300000, 0x11223344},
  };
  // Each run starts with ECX set to the scenario object, as the game's caller would leave it.
  for (const auto& c : cases) {
    Regs r;
    r.ecx = kScenario;
    auto result = g.e.Run(Stdcall(ReverseLookup::kEntry, {c.record}, r));
    EXPECT_EQ(S(result.eax), c.number) << std::hex << c.record;
  }
}

// With the displaced instruction turned into NOPs and the game's path returning at once, any
// change the hook made to EAX, EDX or ECX would show in the result.
TEST(SkillRecordLookup, TheGamesPathGoesOnWithEveryRegisterAsTheGameHadIt) {
  ReverseLookup g;
  // The game's instruction here changes nothing, and its path hands back
  // eax and edx as they reach it.
  g.e.Write(blocks::skill_record_lookup.at("displaced"), Bytes(6, 0x90));
  // Only pop and return, so EAX and EDX come back exactly as they were when the game's path was
  // reached.
  GameCode(0x4915f0).Pop(test::kEsi).Ret(4).WriteTo(g.e);
  GameCode(ReverseLookup::kEntry)
      .Push(test::kEsi)
      .MovImm(test::kEax, 0xA1A1A1A1)
      .MovImm(test::kEdx, 0xD2D2D2D2)
      .Jmp(0x90a020)
      .WriteTo(g.e);
  Regs r;
  r.ecx = kScenario;
  auto result = g.e.Run(Stdcall(ReverseLookup::kEntry, {0x7300000}, r));
  EXPECT_EQ(result.eax, 0xA1A1A1A1u);
  EXPECT_EQ(result.regs.edx, 0xD2D2D2D2u);
  EXPECT_EQ(result.regs.ecx, kScenario);
}

// The hook reads its argument where it would sit above the pushed ESI. Entered without that push,
// that place is the second stack argument, so a dummy 0 goes first. Record 0x980000 + 5 * 108 must
// come out as 105.
TEST(SkillRecordLookup, GoesOnWithTheNumberAndTheScenarioObjectKept) {
  ReverseLookup g;
  std::uint32_t ecx = 0;
  // The continuation at 0x491623 is stubbed with ret 8 to remove both arguments. It records ECX to
  // show the scenario object survives the hook.
  g.e.Stub(0x491623, 8, [&](Emu& emu) {
    ecx = emu.Reg(UC_X86_REG_ECX);
    return emu.Reg(UC_X86_REG_EAX);
  });
  // Entered without the saved register, so the stub's ret 8 ends the call.
  GameCode(ReverseLookup::kEntry).Jmp(0x90a020).WriteTo(g.e);
  Regs r;
  r.ecx = kScenario;
  auto result = g.e.Run(Stdcall(ReverseLookup::kEntry, {0, 0x980000 + 5 * 108}, r));
  EXPECT_EQ(result.eax, 105u);
  EXPECT_EQ(ecx, kScenario);
}

// The setter stores only -1 or 0..999. Any other value leaves the previous 55, so a fresh general
// per case keeps one case's store from hiding the next case's result.
TEST(SetComboSkill, TakesMinusOneAndZeroToNineHundredNinetyNineOnly) {
  Emu e;
  e.Load(blocks::set_combo_skill);
  const struct {
    std::int32_t value, stored;
  } cases[] = {{-1, -1}, {0, 0}, {7, 7}, {999, 999}, {1000, 55}, {-2, 55}, {65535, 55}};
  for (const auto& c : cases) {
    const std::uint32_t g = General(e, 55);
    e.Run(Thiscall(0x4899d0, g, {U(c.value)}));
    EXPECT_EQ(S(e.ReadU32(g + 0xe8)), c.stored) << c.value;
  }
}

// Stdcall (number, effect) with the running counter in EAX. The counter grows by one when the
// effect is among the entries before the first 0xFFFF. Numbers outside 0..999 leave the counter as
// it was.
TEST(EffectCount, AddsOneWhenTheEffectIsAmongTheEntriesBeforeTheEnd) {
  Emu e;
  e.Load(blocks::effect_count);
  SetCombo(e, 7, {5, 300, 64999, 0xFFFF, 42});
  SetCombo(e, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {13, 0, 0, 0, 0, 0});
  // A 5 where record 1000's first entry would be: case {1000, 5} would count it if the routine
  // read a record past 999.
  e.WriteU16(kComboRecords + 1000 * 30, 5);  // where a record 1000 would lie
  const struct {
    std::int32_t number, effect;
    std::uint32_t counter, expected;
  } cases[] = {
      {7, 5, 0, 1},     {7, 300, 4, 5},  {7, 64999, 0, 1}, {7, 6, 0, 0},
      {7, 42, 0, 0},    // after the end mark
      {7, 0xFFFF, 9, 9},
      {7, 0x10005, 0, 0},  // compared in full, not by its low 16 bits
      {8, 12, 0, 1},    // the twelfth entry
      {8, 13, 0, 0},    // the flag bytes are not entries
      {1000, 5, 0, 0},  {-1, 5, 3, 3},
  };
  for (const auto& c : cases) {
    Regs r;
    r.eax = c.counter;
    EXPECT_EQ(e.Run(Stdcall(0x90a060, {U(c.number), U(c.effect)}, r)).eax, c.expected)
        << c.number << "/" << c.effect;
  }
}

// Thiscall on the general. The answer is 1 when its combined-skill record lists the skill and the
// skill is below 65000. Combo 0 is a real record, while -1 and 1000 mean none.
TEST(HasSkill, AnswersFromTheGeneralsCombinedSkill) {
  Emu e;
  LoadHasSkill(e);
  SetCombo(e, 7, {91, 335, 65000, 64999});
  SetCombo(e, 0, {335});
  const struct {
    std::int32_t combo, skill;
    std::uint32_t expected;
  } cases[] = {
      {7, 335, 1},   {7, 91, 1},    {7, 92, 0},   {7, 64999, 1},
      {7, 65000, 0},  // 65000 and above answer 0 even when listed
      {7, 70000, 0}, {0, 335, 1},   {-1, 335, 0}, {1000, 335, 0},
  };
  for (const auto& c : cases) {
    const std::uint32_t g = General(e, c.combo);
    EXPECT_EQ(e.Run(Thiscall(0x4890f0, g, {U(c.skill)})).eax, c.expected)
        << c.combo << "/" << c.skill;
  }
}

// The layout other writers patch: a compare with 65000 at offset 4, a jae at offset 9, and at
// offset 0x0b a jump with displacement 0. That jump lands on "lookup" at 0x489100, the next byte,
// until a treasure writer fills the one slot.
TEST(HasSkill, KeepsTheLayoutTheTreasureAndTechnologyWritersWriteInto) {
  const patch::Block& b = blocks::has_skill;
  const Bytes compare{0x3D, 0xE8, 0xFD, 0x00, 0x00};  // cmp eax, 65000
  EXPECT_EQ(Bytes(b.bytes.begin() + 4, b.bytes.begin() + 9), compare);
  EXPECT_EQ(b.bytes[9], 0x73);  // jae
  EXPECT_EQ(Bytes(b.bytes.begin() + 0x0b, b.bytes.begin() + 0x10), (Bytes{0xE9, 0, 0, 0, 0}));
  EXPECT_EQ(b.at("range_test"), 0x4890f4u);
  EXPECT_EQ(b.at("range_branch"), 0x4890f9u);
  EXPECT_EQ(b.at("treasure_hook"), 0x4890fbu);
  EXPECT_EQ(b.at("lookup"), 0x489100u);
  ASSERT_EQ(b.slots.size(), 1u);
  EXPECT_EQ(b.slots[0].offset, 0x0bu);
}

// Jumping from the slot to a stub that answers 1 and removes 4 bytes shows that the slot sees ECX
// as the general, EAX as the skill and the skill still on the stack. Skill 336 is not listed, so
// the 1 can only come from the stub.
TEST(HasSkill, TheTreasureSlotSeesTheGeneralAndTheSkillAndMayAnswerForTheRoutine) {
  Emu e;
  LoadHasSkill(e);
  SetCombo(e, 7, {335});
  const std::uint32_t g = General(e, 7);
  // The treasure writer's jump in the slot, to a part that answers itself.
  e.Write(0x4890fb, patch::JumpBytes(0x4890fb, 0x8ea258));
  std::uint32_t seenEcx = 0, seenEax = 0, seenArg = 0;
  e.Stub(0x8ea258, 4, [&](Emu& emu) {
    seenEcx = emu.Reg(UC_X86_REG_ECX);
    seenEax = emu.Reg(UC_X86_REG_EAX);
    seenArg = emu.Arg(0);
    return 1u;
  });
  EXPECT_EQ(e.Run(Thiscall(0x4890f0, g, {336})).eax, 1u);
  EXPECT_EQ(seenEcx, g);
  EXPECT_EQ(seenEax, 336u);
  EXPECT_EQ(seenArg, 336u);
  // 65000 and above still answer 0 without reaching the slot.
  seenEcx = 0;
  EXPECT_EQ(e.Run(Thiscall(0x4890f0, g, {65000})).eax, 0u);
  // The range test comes before the slot, so the stub never ran and seenEcx stays 0.
  EXPECT_EQ(seenEcx, 0u);
}

// A treasure part that jumps back to 0x489100 leaves the answer to the combined-skill look-up: 335
// is listed and 336 is not.
TEST(HasSkill, ATreasurePartThatFindsNothingGoesOnWithTheCombinedSkill) {
  Emu e;
  LoadHasSkill(e);
  SetCombo(e, 7, {335});
  const std::uint32_t g = General(e, 7);
  e.Write(0x4890fb, patch::JumpBytes(0x4890fb, 0x8ea258));
  GameCode(0x8ea258).Jmp(0x489100).WriteTo(e);
  EXPECT_EQ(e.Run(Thiscall(0x4890f0, g, {335})).eax, 1u);
  EXPECT_EQ(e.Run(Thiscall(0x4890f0, g, {336})).eax, 0u);
}

// One marking routine and the size of its buffer entries: 1 byte, or 4 bytes for the wide form.
struct MarkCase {
  const patch::Block* block;
  std::uint32_t stride;
};

class MarkEffects : public ::testing::TestWithParam<MarkCase> {};

// Entry i of a buffer of `count` entries of `stride` bytes, each preset to 0xAA.
std::uint32_t Buffer(Emu& e, std::uint32_t count, std::uint32_t stride) {
  const std::uint32_t at = e.Alloc(count * stride + 16);
  e.Write(at, Bytes(count * stride + 16, 0xAA));
  return at;
}

// Base 142 and count 34 cover effects 142..175, so 142, 150 and 175 mark entries 0, 8 and 33. 141
// is below the range, 176 would be entry 34, and 143 comes after the end mark. Only the first byte
// of a wide entry is set.
TEST_P(MarkEffects, MarksTheEffectsInTheRangeAndLeavesTheRest) {
  const auto [block, stride] = GetParam();
  Emu e;
  e.Load(*block);
  SetCombo(e, 7, {142, 150, 175, 141, 176, 0xFFFF, 143});
  const std::uint32_t g = General(e, 7);
  const std::uint32_t buf = Buffer(e, 34, stride);
  e.Run(Thiscall(block->address, g, {buf, 34, 142}));
  for (std::uint32_t i = 0; i < 34 + 4; ++i) {
    const bool marked = i == 0 || i == 8 || i == 33;
    EXPECT_EQ(e.ReadU8(buf + i * stride), marked ? 1 : 0xAA) << "entry " << i;
    for (std::uint32_t k = 1; k < stride; ++k) EXPECT_EQ(e.ReadU8(buf + i * stride + k), 0xAA);
  }
}

// Record 0 lists 142, so marking anything for combos -1, 1000 or 5000 would mean an out-of-range
// number was read as a record.
TEST_P(MarkEffects, AGeneralWithoutACombinedSkillMarksNothing) {
  const auto [block, stride] = GetParam();
  Emu e;
  e.Load(*block);
  SetCombo(e, 0, {142});
  for (std::int32_t combo : {-1, 1000, 5000}) {
    const std::uint32_t buf = Buffer(e, 34, stride);
    e.Run(Thiscall(block->address, General(e, combo), {buf, 34, 142}));
    EXPECT_EQ(e.Read(buf, 34 * stride), Bytes(34 * stride, 0xAA)) << combo;
  }
}

// The treasure writer's off form of the tail: mov ebp,
// stride and a jump to its exit, which pops the four saved registers.
TEST_P(MarkEffects, EndsThroughTheTreasureWritersTailAndExit) {
  const auto [block, stride] = GetParam();
  Emu e;
  e.Load(*block);
  const std::uint32_t tail = block->at("tail");
  EXPECT_EQ(tail, stride == 1 ? 0x90a111u : 0x90a252u);
  EXPECT_EQ(tail + 10, block->end() - (stride == 1 ? 5 : 4));
  const Bytes asWritten(block->bytes.begin() + (tail - block->address),
                        block->bytes.begin() + (tail - block->address) + 5);
  EXPECT_EQ(asWritten, (Bytes{0xBD, static_cast<std::uint8_t>(stride), 0, 0, 0}));

  // The off form adds a jump after the mov. For both strides the displacement works out to
  // 0x8ea330, the exit written next.
  const Bytes offForm = stride == 1 ? Bytes{0xBD, 0x01, 0, 0, 0, 0xE9, 0x15, 0x02, 0xFE, 0xFF}
                                    : Bytes{0xBD, 0x04, 0, 0, 0, 0xE9, 0xD4, 0x00, 0xFE, 0xFF};
  e.Write(tail, offForm);
  // The exit pops EBP, EBX, EDI and ESI and then returns with ret 0x0c, removing the three
  // arguments.
  e.Write(0x8ea330, Bytes{0x5D, 0x5B, 0x5F, 0x5E, 0xC2, 0x0C, 0x00});
  SetCombo(e, 7, {150});
  const std::uint32_t g = General(e, 7);
  const std::uint32_t buf = Buffer(e, 34, stride);
  e.Run(Thiscall(block->address, g, {buf, 34, 142}));
  // Entry 8 is marked even though the run ends through the treasure writer's exit, so the marking
  // is done before the tail.
  EXPECT_EQ(e.ReadU8(buf + 8 * stride), 1);
}

// The on form reaches the treasure part with the general in esi, the stride
// in ebp and the arguments above the four saved registers.
TEST_P(MarkEffects, TheTreasureWritersPartFindsTheGeneralStrideAndArguments) {
  const auto [block, stride] = GetParam();
  Emu e;
  e.Load(*block);
  const std::uint32_t tail = block->at("tail");
  // The on form: a jump at tail + 5 into the treasure part at 0x8ea2c0.
  e.Write(tail + 5, patch::JumpBytes(tail + 5, 0x8ea2c0));
  e.Write(0x8ea330, Bytes{0x5D, 0x5B, 0x5F, 0x5E, 0xC2, 0x0C, 0x00});
  e.Map(kScratch, 16);
  // After four pushes and the return address, the first argument is at [esp+0x14] and the third at
  // [esp+0x1c]. The part saves ESI, EBP, the buffer and the base, then leaves by the shared exit.
  GameCode(0x8ea2c0)
      .Store(kScratch, test::kEsi)
      .Store(kScratch + 4, test::kEbp)
      .Raw({0x8B, 0x44, 0x24, 0x14})  // mov eax, [esp+0x14]
      .Store(kScratch + 8, test::kEax)
      .Raw({0x8B, 0x44, 0x24, 0x1C})  // mov eax, [esp+0x1c]
      .Store(kScratch + 12, test::kEax)
      .Jmp(0x8ea330)
      .WriteTo(e);
  SetCombo(e, 7, {150});
  const std::uint32_t g = General(e, 7);
  const std::uint32_t buf = Buffer(e, 34, stride);
  e.Run(Thiscall(block->address, g, {buf, 34, 142}));
  EXPECT_EQ(e.ReadU32(kScratch), g);
  EXPECT_EQ(e.ReadU32(kScratch + 4), stride);
  EXPECT_EQ(e.ReadU32(kScratch + 8), buf);
  EXPECT_EQ(e.ReadU32(kScratch + 12), 142u);
  EXPECT_EQ(e.ReadU8(buf + 8 * stride), 1);
}

// Runs every MarkEffects test for the byte buffer of mark_effects and the dword buffer of
// mark_effects_wide.
INSTANTIATE_TEST_SUITE_P(ByteAndDwordBuffers, MarkEffects,
                         ::testing::Values(MarkCase{&blocks::mark_effects, 1},
                                           MarkCase{&blocks::mark_effects_wide, 4}));

// Generals 3, 5 and 9 with skills 20, 21 and 22 whose effects are 142, 150
// and 160; the look-up 0x490b00 finds them by number.
struct GeneralsFixture {
  Emu e;
  std::map<std::uint32_t, std::uint32_t> generals;
  std::vector<std::uint32_t> asked;
  GeneralsFixture() {
    e.Load(blocks::mark_effects);
    SetCombo(e, 20, {142});
    SetCombo(e, 21, {150});
    SetCombo(e, 22, {160});
    generals[3] = General(e, 20);
    generals[5] = General(e, 21);
    generals[9] = General(e, 22);
    // Stdcall look-up by general number. It checks ECX, logs each number asked for, and gives 0
    // for a number with no general.
    e.Stub(0x490b00, 4, [this](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kScenario);
      asked.push_back(emu.Arg(0));
      auto it = generals.find(emu.Arg(0));
      return it == generals.end() ? 0u : it->second;
    });
  }
  // The marks for base 142 and count 34 as the indices set to 1.
  std::vector<int> Marked(std::uint32_t buf) {
    std::vector<int> out;
    for (int i = 0; i < 34; ++i)
      if (e.ReadU8(buf + i) == 1) out.push_back(i);
    return out;
  }
};

// General numbers sit at +0x0c, +0x10 and +0x14 of the record, and each one is looked up, -1
// included. -1 finds nothing, so only generals 3 (effect 142, entry 0) and 9 (effect 160, entry
// 18) are marked.
TEST(MarkRecordGenerals, MarksEachGeneralTheLookUpFinds) {
  GeneralsFixture f;
  f.e.Load(blocks::mark_record_generals);
  const std::uint32_t record = f.e.Alloc(0x40);
  f.e.WriteU32(record + 0x0c, 3);
  f.e.WriteU32(record + 0x10, U(-1));
  f.e.WriteU32(record + 0x14, 9);
  const std::uint32_t buf = Buffer(f.e, 34, 1);
  f.e.Run(Thiscall(0x90a120, record, {buf, 34, 142}));
  EXPECT_EQ(f.Marked(buf), (std::vector<int>{0, 18}));
  EXPECT_EQ(f.asked, (std::vector<std::uint32_t>{3, U(-1), 9}));
}

// The unit holds general objects at +0x0c and +0x14 rather than numbers, so the marks 8 and 18
// come without a single look-up.
TEST(MarkUnitGenerals, MarksEachGeneralThatIsThere) {
  GeneralsFixture f;
  f.e.Load(blocks::mark_unit_generals);
  const std::uint32_t unit = f.e.Alloc(0x40);
  f.e.WriteU32(unit + 0x0c, f.generals[5]);
  f.e.WriteU32(unit + 0x14, f.generals[9]);
  const std::uint32_t buf = Buffer(f.e, 34, 1);
  f.e.Run(Thiscall(0x90a160, unit, {buf, 34, 142}));
  EXPECT_EQ(f.Marked(buf), (std::vector<int>{8, 18}));
  EXPECT_TRUE(f.asked.empty());
}

// A general is marked when it is in the place, has status 3 or less, and is valid by the check at
// 0x47a630. Effects 142..148 are entries 0..6. Every number from 0 to 1099 is looked up, giving
// 1100 calls. For places 87 and -1 the cases expect no look-up and no mark.
TEST(MarkPlaceGenerals, MarksTheValidGeneralsOfThePlaceUpToTheLastOne) {
  const struct Person {
    std::uint32_t number;
    std::uint32_t place, status;
    bool valid;
    std::uint16_t effect;
    bool marked;
  } people[] = {
      {0, 5, 0, true, 142, true},
      {500, 5, 3, true, 143, true},
      {501, 5, 4, true, 144, false},   // status above 3
      {502, 6, 0, true, 145, false},   // another place
      {503, 5, 0, false, 146, false},  // not valid
      {1098, 5, 1, true, 147, true},
      {1099, 5, 2, true, 148, true},   // the game's last general
  };
  for (std::int32_t place : {5, 87, -1}) {
    SCOPED_TRACE(place);
    Emu e;
    e.Load(blocks::mark_effects);
    e.Load(blocks::mark_place_generals);
    std::map<std::uint32_t, std::uint32_t> byNumber;
    std::map<std::uint32_t, bool> valid;
    // Each person gets a record of their own, from 10 upward, so a mark points to exactly one
    // person.
    std::uint32_t combo = 10;
    for (const Person& p : people) {
      SetCombo(e, combo, {p.effect});
      const std::uint32_t g = General(e, static_cast<std::int32_t>(combo++));
      e.WriteU32(g + 0x98, p.place);
      e.WriteU32(g + 0xa0, p.status);
      byNumber[p.number] = g;
      valid[g] = p.valid;
    }
    const std::uint32_t object = e.Alloc(0x40);
    std::uint32_t highest = 0, lookUps = 0;
    // The place routine must be given the object the marking routine was called with.
    e.Stub(0x491770, 4, [&](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kScenario);
      EXPECT_EQ(emu.Arg(0), object);
      return U(place);
    });
    e.Stub(0x490b00, 4, [&](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kScenario);
      highest = std::max(highest, emu.Arg(0));
      ++lookUps;
      auto it = byNumber.find(emu.Arg(0));
      return it == byNumber.end() ? 0u : it->second;
    });
    // Validity is answered per general object, with no stack arguments to remove.
    e.Stub(0x47a630, 0, [&](Emu& emu) { return valid[emu.Reg(UC_X86_REG_ECX)] ? 1u : 0u; });
    const std::uint32_t buf = Buffer(e, 34, 1);
    e.Run(Thiscall(0x90a198, object, {buf, 34, 142}), 5'000'000);
    for (const Person& p : people)
      EXPECT_EQ(e.ReadU8(buf + p.effect - 142), place == 5 && p.marked ? 1 : 0xAA) << p.number;
    if (place == 5) {
      EXPECT_EQ(lookUps, 1100u);
      EXPECT_EQ(highest, 1099u);
    } else {
      EXPECT_EQ(lookUps, 0u);
    }
  }
}

// With EAX = 12, the routine copies the name dword of skill-list entry 12 (at +4) to 0x7998ab4. It
// then continues at 0x4c816e with EAX, ECX and EDX unchanged.
TEST(SkillNameBytes, StoresTheNameBytesOfTheEntryAndKeepsEveryRegister) {
  Emu e;
  e.Load(blocks::skill_name_bytes);
  e.WriteU32(kSkillList + 12 * 8, 412);
  e.WriteU32(kSkillList + 12 * 8 + 4, 0xB0A1C4D3);
  e.WriteU32(0x7998ab4, 0);
  Regs seen;
  e.Stub(0x4c816e, 0, [&](Emu& emu) {
    seen.eax = emu.Reg(UC_X86_REG_EAX);
    seen.ecx = emu.Reg(UC_X86_REG_ECX);
    seen.edx = emu.Reg(UC_X86_REG_EDX);
    return seen.eax;
  });
  Regs r;
  r.eax = 12;
  r.ecx = 0xC1C1C1C1;
  r.edx = 0xD1D1D1D1;
  e.Run(Cdecl(0x90a290, {}, r));
  EXPECT_EQ(e.ReadU32(0x7998ab4), 0xB0A1C4D3u);
  EXPECT_EQ(seen.eax, 12u);
  EXPECT_EQ(seen.ecx, 0xC1C1C1C1u);
  EXPECT_EQ(seen.edx, 0xD1D1D1D1u);
}

// EAX = 141 + k gives the dword of entry k, for example EAX 178 reads entry 37 and hands 637 to
// the continuation at 0x4c8802.
TEST(SkillListNumber, GivesTheNumberOfEntryValueMinus141) {
  Emu e;
  e.Load(blocks::skill_list_number);
  for (std::uint32_t k : {0u, 1u, 37u}) e.WriteU32(kSkillList + k * 8, 600 + k);
  for (std::uint32_t k : {0u, 1u, 37u}) {
    std::uint32_t eax = 0;
    e.Stub(0x4c8802, 0, [&](Emu& emu) { return eax = emu.Reg(UC_X86_REG_EAX); });
    Regs r;
    r.eax = 141 + k;
    e.Run(Cdecl(0x90a2a8, {}, r));
    EXPECT_EQ(eax, 600 + k) << k;
  }
}

// Stdcall (combined skill, troop type). Types 1..4 read flag bytes 0..3, types 5..8 read byte 4
// and types 9..11 read byte 5. Types outside 1..11 and combined skills outside 0..999 give 0.
TEST(ComboTroopFlag, GivesTheFlagOfTheTroopKindsClass) {
  Emu e;
  LoadTroopKind(e);
  e.Load(blocks::combo_troop_flag);
  SetCombo(e, 7, {1}, {10, 11, 12, 13, 14, 15});
  SetCombo(e, 0, {1}, {20, 21, 22, 23, 24, 25});
  // Nonzero flags where record 1000's flags would lie, so case {1000, 1} would pick one up if that
  // record were read.
  e.WriteU32(kComboRecords + 1000 * 30 + 24, 0x01010101);  // where a record 1000 would lie
  const struct {
    std::int32_t skill, type;
    std::uint32_t expected;
  } cases[] = {
      {7, 1, 10},  {7, 2, 11}, {7, 4, 13}, {7, 5, 14}, {7, 8, 14},  {7, 9, 15},
      {7, 11, 15}, {7, 0, 0},  {7, 12, 0}, {7, -1, 0}, {0, 3, 22}, {1000, 1, 0},
      {-1, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(e.Run(Stdcall(0x90a260, {U(c.skill), U(c.type)})).eax, c.expected)
        << c.skill << "/" << c.type;
}

// Thiscall comparing +0xe8 with the argument as a whole, so -1 matches -1 and 0 does not match -1.
TEST(GeneralComboIs, OneForTheGeneralsOwnNumberOnly) {
  Emu e;
  e.Load(blocks::general_combo_is);
  const struct {
    std::int32_t combo, asked;
    std::uint32_t expected;
  } cases[] = {{7, 7, 1}, {7, 8, 0}, {-1, -1, 1}, {0, 0, 1}, {0, -1, 0}, {999, 999, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(e.Run(Thiscall(0x90a2c0, General(e, c.combo), {U(c.asked)})).eax, c.expected)
        << c.combo << "/" << c.asked;
}

// In these cases, skill 91 + the place's byte answers 1 for bytes 0..3. Byte 4 (place 5) and byte
// 9 (place 0) answer 0 for every skill tried.
TEST(PlaceSkillTest, BothEntriesAgainstThePlaceBytes) {
  Emu e;
  e.Load(blocks::place_skill_test);
  LoadHasSkill(e);
  const std::uint8_t places[] = {9, 9, 9, 2, 0, 4, 3};  // bytes of places 0..6
  e.Write(kPlaceBytes, Bytes(std::begin(places), std::end(places)));
  const struct {
    std::uint32_t place;
    std::int32_t skill;
    std::uint32_t expected;
  } byNumber[] = {{3, 93, 1}, {3, 92, 0}, {3, 90, 0}, {4, 91, 1}, {4, 92, 0}, {6, 94, 1},
                  {5, 95, 0}, {5, 91, 0}, {5, 94, 0}, {0, 91, 0}, {3, -1, 0}, {3, 1093, 0}};
  for (const auto& c : byNumber)
    EXPECT_EQ(e.Run(Stdcall(0x90a2d8, {c.place, U(c.skill)})).eax, c.expected)
        << c.place << "/" << c.skill;

  // Combo 40 lists 93, 91 and 95, so places 3 (byte 2) and 4 (byte 0) answer 1. Place 5 gives 0
  // although 95 is listed, the same as in the by-number cases.
  SetCombo(e, 40, {93, 91, 95});
  const std::uint32_t g = General(e, 40);
  const struct {
    std::uint32_t place, expected;
  } byGeneral[] = {{3, 1}, {4, 1}, {6, 0}, {5, 0}, {0, 0}};
  for (const auto& c : byGeneral)
    EXPECT_EQ(e.Run(Stdcall(0x90a300, {c.place, g})).eax, c.expected) << c.place;
}

// The game's transfer routine of a serialiser: saving reads the two bytes,
// loading puts the file's two bytes there.
struct Serialiser {
  Emu& e;
  std::uint32_t object;
  std::uint32_t address = 0, count = 0;
  Bytes saved;
  Bytes loaded;  // empty when saving
  explicit Serialiser(Emu& emu) : e(emu), object(emu.Alloc(0x20)) {
    e.Stub(0x47ae00, 8, [this](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), object);
      address = emu.Arg(0);
      count = emu.Arg(1);
      saved = emu.Read(address, 2);
      if (!loaded.empty()) emu.Write(address, loaded);
      return 0u;
    });
  }
};

// Cases with an empty file check the two bytes the serialiser saw, and that the fields come back
// unchanged. Cases with a file check what the unpack makes of its two bytes; by the cases'
// comments, 1000 and the editor's 1023 read as none.
TEST(GeneralSkillPacking, SavesTenBitsAndTheTopicInTwoBytesAndReadsThemBack) {
  const struct {
    std::int32_t combo, topic;
    Bytes file;        // empty: saving
    Bytes expectSaved;  // the two bytes the serialiser saw
    std::int32_t combo2, topic2;
  } cases[] = {
      {999, 2, {}, {0xE7, 0x0E}, 999, 2},
      {0, 1, {}, {0x00, 0x01}, 0, 1},
      {256, 3, {}, {0x00, 0x07}, 256, 3},
      {-1, 2, {}, {0xFF, 0xFE}, -1, 2},
      {5, 0, {0xE7, 0x0E}, {0x05, 0x00}, 999, 2},
      {5, 0, {0xE8, 0x0E}, {0x05, 0x00}, -1, 2},   // 1000 reads as none
      {5, 0, {0xFF, 0x0E}, {0x05, 0x00}, -1, 2},   // the editor's 1023
      {5, 0, {0x2A, 0x05}, {0x05, 0x00}, 298, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.combo);
    Emu e;
    e.Load(blocks::general_skill_pack);
    e.Load(blocks::general_skill_unpack);
    // The stub at 0x48b98f ends the run where the pack and unpack code hands back to the game.
    e.Stub(0x48b98f, 0, [](Emu& emu) { return emu.Reg(UC_X86_REG_EAX); });
    Serialiser s(e);
    s.loaded = c.file;
    const std::uint32_t g = General(e, c.combo);
    e.WriteU32(g + 0xec, U(c.topic));
    // A marker past the two fields: it must survive, so the code writes nothing beyond +0xec.
    e.WriteU32(g + 0xf0, 0x77777777);
    Regs r;
    r.esi = g;
    r.edi = s.object;
    e.Run(Cdecl(0x48b973, {}, r));
    EXPECT_EQ(s.address, g + 0xe8);
    EXPECT_EQ(s.count, 2u);
    EXPECT_EQ(s.saved, c.expectSaved);
    EXPECT_EQ(S(e.ReadU32(g + 0xe8)), c.combo2);
    EXPECT_EQ(S(e.ReadU32(g + 0xec)), c.topic2);
    EXPECT_EQ(e.ReadU32(g + 0xf0), 0x77777777u);
  }
}

// The 101-dword table has one slot past the hundred entries. Effects 0, 57 and 99 set their
// entries to 1, while 100 and 300 fall outside and must leave entry 100 at 0.
TEST(GeneralEffectTable, FillsTheCallersTableOfAHundredEntries) {
  Emu e;
  e.Load(blocks::general_effect_table);
  e.Load(blocks::mark_effects_wide);
  e.Stub(0x4cea51, 0, [](Emu& emu) { return emu.Reg(UC_X86_REG_EAX); });
  SetCombo(e, 3, {0, 57, 99, 100, 300});
  const std::uint32_t g = General(e, 3);
  const std::uint32_t table = e.Alloc(101 * 4);
  Regs r;
  r.esi = g;
  r.edi = table;
  e.Run(Cdecl(0x4cea3b, {}, r));
  for (std::uint32_t i = 0; i <= 100; ++i)
    EXPECT_EQ(e.ReadU32(table + 4 * i), i == 0 || i == 57 || i == 99 ? 1u : 0u) << i;
}

// Records 1 and 2 list 99 and 98. The counter enters in EBX as 40 and is kept at kScratch when the
// code reaches 0x48a297; it rises by one when either general has skill 99, never by two.
TEST(Skill99Count, CountsOnceWhenEitherGeneralHasTheSkill) {
  const struct {
    bool first, second;
    std::uint32_t bonus;  // 0: the treasure writer's site as written here
    std::uint32_t expected;
  } cases[] = {
      {false, false, 0, 40}, {true, false, 0, 41}, {false, true, 0, 41}, {true, true, 0, 41},
      {false, false, 5, 45}, {true, true, 5, 46},
  };
  for (const auto& c : cases) {
    Emu e;
    LoadHasSkill(e);
    e.Load(blocks::skill99_count);
    SetCombo(e, 1, {99});
    SetCombo(e, 2, {98});
    test::KeepAndReturn(e, 0x48a297, test::kEbx, kScratch, 40);
    if (c.bonus) {
      // The treasure writer's call of its bonus routine, adding to the counter.
      EXPECT_EQ(blocks::skill99_count.at("treasure_bonus"), 0x48a290u);
      // A call to 0x8ea1e0 whose result is added to EBX, as the treasure writer places it, so its
      // bonus adds to the skill's count: 40 + 5 + 1 = 46.
      e.Write(0x48a290, Bytes{0xE8, 0x4B, 0xFF, 0x45, 0x00, 0x01, 0xC3});
      e.Stub(0x8ea1e0, 0, [&](Emu&) { return c.bonus; });
    }
    Regs r;
    r.ebx = 40;
    r.esi = General(e, c.first ? 1 : 2);
    r.edi = General(e, c.second ? 1 : 2);
    e.Run(Cdecl(0x48a271, {}, r));
    EXPECT_EQ(e.ReadU32(kScratch), c.expected) << c.first << c.second << c.bonus;
  }
}

TEST(PlaceSkillLoop, RunsTheGamesBodyForThePlacesFortyOneDownToOneThatMatch) {
  Emu e;
  e.Load(blocks::place_skill_loop);
  // The tail counts EBX down and falls through to 0x5f8486 once it reaches zero, which the driver
  // below returns from.
  e.Write(0x5f8480, Bytes{0x8D, 0x7F, 0x00, 0x4B, 0x75, 0xC1});  // the loop tail as given
  Bytes bytes(43, 0);
  // Places 0, 1, 20, 41 and 42 hold byte 2 and place 7 holds byte 3. Only places 41 down to 1 are
  // visited, so value 93 runs the body for 1, 20 and 41. Value 94 runs it for 7, and 92 runs it
  // for none.
  for (int i : {0, 1, 20, 41, 42}) bytes[i] = 2;
  bytes[7] = 3;
  e.Write(kPlaceBytes, bytes);
  // The game's body: keeps the places it ran for, one bit each.
  GameCode(0x5f845e)
      .Raw({0x0F, 0xAB, 0x1D})  // bts [kScratch], ebx
      .Raw({0x00, 0x00, 0x00, 0x30})
      .Jmp(0x5f8480)
      .WriteTo(e);
  const std::uint32_t driver = 0x5f8400;
  // The driver saves EBX and EDI and enters the loop at 0x5f843d. The epilogue at 0x5f8486
  // restores them in reverse order.
  GameCode(driver).Push(test::kEbx).Push(test::kEdi).Jmp(0x5f843d).WriteTo(e);
  GameCode(0x5f8486).Pop(test::kEdi).Pop(test::kEbx).Ret().WriteTo(e);
  for (const auto& [value, places] :
       std::vector<std::pair<std::uint32_t, std::uint64_t>>{
           {93, (1ull << 1) | (1ull << 20) | (1ull << 41)}, {94, 1ull << 7}, {92, 0}}) {
    e.Write(kScratch, Bytes(8, 0));
    Regs r;
    r.eax = value;
    e.Run(Cdecl(driver, {}, r));
    // Bits 0..31 come from the first dword and 32..63 from the second, since BTS with place 41
    // sets a bit in the second dword.
    const std::uint64_t seen = e.ReadU32(kScratch) | (std::uint64_t{e.ReadU32(kScratch + 4)} << 32);
    EXPECT_EQ(seen, places) << value;
  }
}

}  // namespace
}  // namespace kelm
