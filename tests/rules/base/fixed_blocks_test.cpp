// The fixed patches' code under the emulator: the division routine, the
// 16-bit cap (its bytes are given), the stale-building check with the map
// modelled, the position check before a cell is used, and the quarterly
// income code against the game state it is written for.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <cstdint>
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

// Base of the building table the stale-building check reads: each entry is 128 bytes, so building
// 9's entry starts at kBuildings + 0x480, and the fixture maps 64 entries.
constexpr std::uint32_t kBuildings = 0x46483b4;
// Dword that KeepAndReturn fills with the register a block leaves behind; each test reads its
// result back from here.
constexpr std::uint32_t kFixedScratch = 0x30000000;

// Reinterprets the bits so signed cases can travel through 32-bit registers: -7 goes in as
// 0xFFFFFFF9, and FixedS32 turns it back into -7.
std::uint32_t FixedU32(std::int32_t v) { return static_cast<std::uint32_t>(v); }
std::int32_t FixedS32(std::uint32_t v) { return static_cast<std::int32_t>(v); }

// The map routines of the common functions these patches call.
void LoadMapRoutines(Emu& e) {
  // Both routines must be loaded before a block that calls them; ASSERT_NE only leaves this helper
  // when a name is not found, so the calling test goes on but is already marked failed.
  for (const char* name : {"map_cell_routine", "map_pos_valid_routine"}) {
    const patch::Block* b = patch::FindBlock(name);
    ASSERT_NE(b, nullptr) << name;
    e.Load(*b);
  }
}

TEST(PercentOfDivisor, ArgumentTimesHundredOverTheDivisor) {
  Emu e;
  e.Load(blocks::percent_of_divisor);
  // The quotient truncates toward zero: 7 x 100 = 700, and 700 / 3 gives 233; -700 / 3 gives -233,
  // not -234.
  const struct {
    std::int32_t value, divisor, expected;
  } cases[] = {
      {50, 200, 25},          {7, 3, 233},   {-7, 3, -233}, {1, -4, -25}, {0, 9, 0},
      {21000000, 7, 300000000},  // the product is past 32 bits
      {5, 0, 0},                 // no division fault
  };
  for (const auto& c : cases) {
    Regs r;
    // The divisor goes in ecx and the value is the one stack argument; Stdcall expects the routine
    // to remove those 4 bytes itself.
    r.ecx = FixedU32(c.divisor);
    auto result = e.Run(Stdcall(0x8ec410, {FixedU32(c.value)}, r));
    EXPECT_EQ(FixedS32(result.eax), c.expected) << c.value << "/" << c.divisor;
    // The routine must hand ecx back as it found it, because the divisor register is checked after
    // every case.
    EXPECT_EQ(result.regs.ecx, FixedU32(c.divisor));
  }
}

// The given bytes at 0x8ea050 end the hooked routine, which saved esi and
// edi before its jump at 0x47a825.
TEST(CapAt24000, CapsTheLowWordAndEndsTheHookedRoutine) {
  Emu e;
  // These are exactly the 16 bytes the fixed patches write at this address, so the test runs the
  // shipped code.
  e.Write(0x8ea050, Bytes{0x66, 0x3D, 0xC0, 0x5D, 0x76, 0x04, 0x66, 0xB8, 0xC0, 0x5D, 0x5F, 0x5E,
                          0xC3, 0xCC, 0xCC, 0xCC});
  // The game side pushes esi and edi, then loads 1 and 2 into them before the jump. If the block's
  // end did not pop both, the registers would differ from their saved values and the run's
  // register check would fail.
  GameCode(0x47a800)
      .Push(test::kEsi)
      .Push(test::kEdi)
      .MovImm(test::kEsi, 1)
      .MovImm(test::kEdi, 2)
      .Jmp(0x8ea050)
      .WriteTo(e);
  // Only the low word is compared and capped, and the high word passes through untouched:
  // 0x12345DC1 has low word 24001, so it becomes 0x12345DC0 (24000), while 0x1234000A keeps its
  // low word of 10.
  const struct {
    std::uint32_t in, out;
  } cases[] = {{0, 0},           {24000, 24000},  {24001, 24000},         {0xFFFF, 24000},
               {0x1234000A, 0x1234000A}, {0x12345DC1, 0x12345DC0}};
  for (const auto& c : cases) {
    Regs r;
    r.eax = c.in;
    // eax carries both the input and the result, and the routine takes no stack arguments.
    EXPECT_EQ(e.Run(Cdecl(0x47a800, {}, r)).eax, c.out) << c.in;
  }
}

// The hook at 0x57eb88 into 0x8ec2b0 with the map and the building table
// modelled; the game goes on at 0x57eb9c, where a stub takes what it finds.
struct BuildingCell {
  Emu e;
  // Registers and the zero flag as they stand when control reaches 0x57eb9c, so tests can see what
  // the block handed to the game.
  struct Seen {
    std::uint32_t eax = 0, ecx = 0, edx = 0;
    // Bit 0x40 of EFLAGS, which is ZF.
    bool zero = false;
  } seen;
  BuildingCell() {
    LoadMapRoutines(e);
    e.Load(blocks::building_cell_hook);
    e.Load(blocks::building_cell_check);
    // Room for 64 entries of 128 bytes, so building numbers 0 to 63 can be written.
    e.Map(kBuildings, 128 * 64);
    // The function registered at 0x57eb9c removes no bytes and returns eax unchanged, so the run
    // ends with the register the block left there.
    e.Stub(0x57eb9c, 0, [this](Emu& emu) {
      seen = {emu.Reg(UC_X86_REG_EAX), emu.Reg(UC_X86_REG_ECX), emu.Reg(UC_X86_REG_EDX),
              (emu.Reg(UC_X86_REG_EFLAGS) & 0x40) != 0};
      return seen.eax;
    });
  }
  void Run(std::uint32_t position, std::uint16_t stackValue) {
    Regs r;
    // The hook takes the packed map position in eax.
    r.eax = position;
    e.Run(Cdecl(0x57eb88, {0, 0, 0, stackValue}, r));  // [esp+0x10] at the hook
  }
};

TEST(BuildingCellCheck, ClearsTheMarkOfABuildingWhoseEntryIsEmpty) {
  const struct {
    const char* what;
    std::uint32_t word0;
    std::uint16_t number;
    std::uint32_t entry;  // first dword of the building's table entry
    std::uint32_t word0After;
    std::uint16_t numberAfter;
  } cases[] = {
      {"stale building", 0x00000002, 9, 0, 0x00000000, 0xFFFF},
      {"live building", 0x00000002, 9, 0x00401000, 0x00000002, 9},
      {"army", 0x00000001, 9, 0, 0x00000001, 9},
      {"stale, other bits kept", 0x03800003, 12, 0, 0x03800001, 0xFFFF},
      {"empty cell", 0x00000000, 9, 0, 0x00000000, 9},
  };
  // A new fixture for each case, so no cell or table entry written by one case carries over to the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BuildingCell f;
    // The cell's first two dwords are set here; its 16-bit building number is the word at offset
    // 8, written on the next line.
    f.e.SetCell(10, 20, c.word0, 0x00000045);
    f.e.WriteU16(emu::Emu::CellAddress(10, 20) + 8, c.number);
    // The first dword of entry number x 128 decides the outcome: 0 makes the building stale. In
    // the "stale, other bits kept" case only bit 1 of 0x03800003 is cleared, giving 0x03800001,
    // and the number becomes 0xFFFF; word0 values without bit 1 set are left alone.
    f.e.WriteU32(kBuildings + c.number * 128, c.entry);
    f.Run(Emu::PackedPos(10, 20), 0x1234);
    EXPECT_EQ(f.e.ReadU32(Emu::CellAddress(10, 20)), c.word0After);
    EXPECT_EQ(f.e.ReadU16(Emu::CellAddress(10, 20) + 8), c.numberAfter);
  }
}

TEST(BuildingCellCheck, HandsTheGameTheCellItsSecondDwordAndTheTestOfBit0x40000) {
  // Three second dwords: bit 0x40000 alone, without it, and every bit except it. The last one
  // shows that this bit alone decides ZF.
  for (std::uint32_t word1 : {0x00040000u, 0x00000045u, 0xFFFBFFFFu}) {
    BuildingCell f;
    f.e.SetCell(3, 199, 0x00000002, word1);
    f.e.WriteU16(Emu::CellAddress(3, 199) + 8, 4);
    // An empty entry makes this building stale. Even so, the game must still receive the cell's
    // address in eax.
    f.e.WriteU32(kBuildings + 4 * 128, 0);
    f.Run(Emu::PackedPos(3, 199), 0xBEEF);
    EXPECT_EQ(f.seen.eax, Emu::CellAddress(3, 199));
    EXPECT_EQ(f.seen.ecx, word1);
    // edx receives the low word taken from the stack, 0xBEEF here.
    EXPECT_EQ(f.seen.edx, 0xBEEFu);
    EXPECT_EQ(f.seen.zero, (word1 & 0x40000) == 0) << std::hex << word1;
  }
}

TEST(CellPositionCheck, TakesTheCellOnlyForAPositionOnTheMap) {
  const struct {
    std::int16_t first, second;
    bool valid;
  } cases[] = {{10, 20, true}, {0, 0, true},    {199, 199, true}, {200, 5, false},
               {5, 200, false}, {-1, 5, false}, {5, -1, false}};
  for (const auto& c : cases) {
    Emu e;
    LoadMapRoutines(e);
    e.Load(blocks::cell_position_check);
    // Where the block returns to the game, eax is saved to scratch and reset to 0 so that the
    // register check still holds.
    test::KeepAndReturn(e, 0x5a82df, test::kEax, kFixedScratch, 0);
    // Only valid positions get a cell. Its second dword, 0xAE5, is what must come back in eax; for
    // positions off the map, eax must hold 0.
    if (c.valid) e.SetCell(c.first, c.second, 1, 0x00000AE5);
    const std::uint32_t unit = e.Alloc(0x100);
    // The unit that esi points to keeps its packed position at offset 0x3c.
    e.WriteU32(unit + 0x3c, Emu::PackedPos(c.first, c.second));
    Regs r;
    r.esi = unit;
    e.Run(Cdecl(0x5a82b6, {}, r));
    EXPECT_EQ(e.ReadU32(kFixedScratch), c.valid ? 0x00000AE5u : 0u) << c.first << "," << c.second;
  }
}

TEST(QuarterlyIncome, AddsTheIncomeInTheMonthsItIsDue) {
  // The object passed in ecx to 0x4ceae0, which hands back the calendar.
  constexpr std::uint32_t kGameObject = 0x780b3cc;
  const struct {
    std::int32_t month;
    std::uint16_t flag;
    std::uint32_t total;
  } cases[] = {
      {1, 0, 50 + 300},  {1, 1, 50 + 100}, {4, 1, 50 + 100}, {7, 1, 50 + 100}, {4, 0, 50},
      {2, 1, 50},        {3, 1, 50},       {12, 1, 50},      {0, 1, 50},
  };
  for (const auto& c : cases) {
    Emu e;
    e.Load(blocks::quarterly_income);
    // Saves edi, the running total, to scratch and puts 50 back into edi, the value the run
    // started with, so the register check holds.
    test::KeepAndReturn(e, 0x4c6f3c, test::kEdi, kFixedScratch, 50);
    const std::uint32_t calendar = e.Alloc(0x10);
    const std::uint32_t caller = e.Alloc(0x10);
    // The block's call chain: the game object gives the calendar, the calendar gives the month,
    // and the routine at 0x4c69a0 is then called on the object in esi with argument 25, removing 4
    // bytes.
    e.Stub(0x4ceae0, 0, [&](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kGameObject);
      return calendar;
    });
    e.Stub(0x49d3e0, 0, [&](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), calendar);
      return FixedU32(c.month);
    });
    int incomeCalls = 0;
    e.Stub(0x4c69a0, 4, [&](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), caller);
      EXPECT_EQ(emu.Arg(0), 25u);
      ++incomeCalls;
      return 300u;
    });
    Regs r;
    r.esi = caller;
    r.edi = 50;
    e.Run(Cdecl(0x4c6edc, {0, 0, 0, c.flag}, r));  // the flag word at [esp+0x10]
    EXPECT_EQ(e.ReadU32(kFixedScratch), c.total) << c.month << "/" << c.flag;
    // The income routine must be called only in months where something is added, and at most once.
    EXPECT_EQ(incomeCalls, c.total != 50 ? 1 : 0);
  }
}

}  // namespace
}  // namespace kelm
