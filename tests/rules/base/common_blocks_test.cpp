// The common routines and extension blocks under the emulator: their
// results against the cases they are specified by, the game routines they
// call (with what, on which object), and their stack discipline (Emu::Run
// checks the arguments removed and EBX, ESI, EDI, EBP kept on every call).
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"

namespace kelm {
namespace {

using emu::Cdecl;
using emu::Emu;
using emu::Regs;
using emu::Stdcall;
using emu::Thiscall;
using Bytes = std::vector<std::uint8_t>;

// Object the game's lookup routines run on; every lookup stub checks that ecx holds it.
constexpr std::uint32_t kCommonScenario = 0x7201958;
// Game routine that finds an army by number; stubbed below with one 4-byte argument.
constexpr std::uint32_t kArmyByNumber = 0x490e70;
constexpr std::uint32_t kPlaceByNumber = 0x490d00;
// Game validity test, stubbed with no arguments and run on the object in ecx.
constexpr std::uint32_t kIsValid = 0x47a630;

// Arguments and registers are unsigned in the emulator, so signed test values pass through these
// casts.
std::uint32_t AsU32(std::int32_t v) { return static_cast<std::uint32_t>(v); }
std::int32_t AsS32(std::uint32_t v) { return static_cast<std::int32_t>(v); }
Bytes BytesOf(const patch::Block& b) { return {b.bytes.begin(), b.bytes.end()}; }
// ecx and edx get marker values so a test can check that a routine left them unchanged.
Regs WithEax(std::uint32_t eax) {
  Regs r;
  r.eax = eax;
  r.ecx = 0xC1C1C1C1;
  r.edx = 0xD1D1D1D1;
  return r;
}

// A game object whose virtual slot at `slot` (a byte offset) is a stub routine
// without arguments that gives `answer`.
std::uint32_t ObjectWithVirtual(Emu& e, std::uint32_t slot, std::uint32_t stubAt,
                                std::function<std::uint32_t(Emu&)> answer) {
  // The object's first dword points to its vtable, and slot is a byte offset into that table.
  const std::uint32_t object = e.Alloc(0x200);
  const std::uint32_t vtable = e.Alloc(0x100);
  e.WriteU32(object, vtable);
  e.WriteU32(vtable + slot, stubAt);
  // The stub removes no argument bytes, matching a virtual call without arguments.
  e.Stub(stubAt, 0, std::move(answer));
  return object;
}

// Types below 0 or above 11 give -1, types 0 to 4 give themselves, 5 to 8 give 5, and 9 to 11 give
// 6; for example type 8 gives 5 and type 12 gives -1.
TEST(TroopKindRoutine, GivesTheClassOfEachType) {
  Emu e;
  e.Load(blocks::troop_kind_routine);
  const std::int32_t types[] = {-1, 0, 4, 5, 8, 9, 11, 12};
  const std::int32_t classes[] = {-1, 0, 4, 5, 5, 6, 6, -1};
  for (int i = 0; i < 8; ++i) {
    // eax is preset so the result must overwrite it; ecx and edx must survive.
    auto r = e.Run(Stdcall(0x8e8800, {AsU32(types[i])}, WithEax(0x12345678)));
    EXPECT_EQ(AsS32(r.eax), classes[i]) << "type " << types[i];
    EXPECT_EQ(r.regs.ecx, 0xC1C1C1C1u);
    EXPECT_EQ(r.regs.edx, 0xD1D1D1D1u);
  }
  // Every type in between, against the rule itself.
  for (std::int32_t t = -3; t <= 14; ++t) {
    // The same rule written out, checked over -3 to 14 to cover both edges of every band.
    const std::int32_t expected = t < 0 || t > 11 ? -1 : t <= 4 ? t : t <= 8 ? 5 : 6;
    EXPECT_EQ(AsS32(e.Run(Stdcall(0x8e8800, {AsU32(t)})).eax), expected) << "type " << t;
  }
}

// The value comes in eax and the percent as the one argument; the result is value times percent
// over 100, truncated toward zero, so -7 x 50% = -350 / 100 = -3.
TEST(PercentRoutine, MultipliesAndDividesTowardZero) {
  Emu e;
  e.Load(blocks::percent_routine);
  const struct {
    std::int32_t value, percent, expected;
  } cases[] = {
      {300, 50, 150}, {-7, 50, -3}, {7, -50, -3}, {-7, -50, 3}, {99, 1, 0}, {-99, 1, 0},
      {12345, 100, 12345}, {1000, 0, 0}, {0, 250, 0}, {60000, 150, 90000}, {1, 199, 1},
  };
  for (const auto& c : cases) {
    // 60000 x 150 = 9,000,000 fits in 32 bits, so that case checks a large product without
    // overflow.
    auto r = e.Run(Stdcall(0x8e8828, {AsU32(c.percent)}, WithEax(AsU32(c.value))));
    EXPECT_EQ(AsS32(r.eax), c.expected) << c.value << " x " << c.percent << "%";
    EXPECT_EQ(r.regs.ecx, 0xC1C1C1C1u);
    EXPECT_EQ(r.regs.edx, 0xD1D1D1D1u);
  }
}

// Two entries into one block: 0x8e8898 holds eax in 0..255 and clamp_byte_from_one holds it in
// 1..255; INT32_MIN giving 0 or 1 shows that the comparison is signed.
TEST(ClampByteRoutine, HoldsTheValueInItsRangeAtBothEntries) {
  Emu e;
  const auto& b = blocks::clamp_byte_routine;
  e.Load(b);
  ASSERT_EQ(b.at("clamp_byte_from_one"), 0x8e88b0u);
  const struct {
    std::int32_t value, fromZero, fromOne;
  } cases[] = {{-5, 0, 1}, {0, 0, 1}, {1, 1, 1}, {100, 100, 100},
               {255, 255, 255}, {256, 255, 255}, {100000, 255, 255}, {INT32_MIN, 0, 1}};
  for (const auto& c : cases) {
    // The routine takes no arguments, only eax.
    EXPECT_EQ(AsS32(e.Run(Stdcall(0x8e8898, {}, WithEax(AsU32(c.value)))).eax), c.fromZero) << c.value;
    auto r = e.Run(Stdcall(0x8e88b0, {}, WithEax(AsU32(c.value))));
    EXPECT_EQ(AsS32(r.eax), c.fromOne) << c.value;
    EXPECT_EQ(r.regs.ecx, 0xC1C1C1C1u);
  }
}

// The value is first raised to the lower bound, then lowered to the upper, so with lower 10 and
// upper 3 the value 5 becomes 10 and then 3.
TEST(ClampRoutine, RaisesToTheFirstPushedBoundThenLowersToTheSecond) {
  Emu e;
  e.Load(blocks::clamp_routine);
  const struct {
    std::int32_t value, lower, upper, expected;
  } cases[] = {{50, 0, 100, 50},  {-5, 0, 100, 0},   {150, 0, 100, 100}, {0, 0, 100, 0},
               {100, 0, 100, 100}, {-50, -20, -10, -20}, {5, 10, 3, 3}, {1, 1, 255, 1}};
  for (const auto& c : cases) {
    // push lower; push upper; call: the upper bound is at [esp+4].
    auto r = e.Run(Stdcall(0x8e8930, {AsU32(c.upper), AsU32(c.lower)}, WithEax(AsU32(c.value))));
    EXPECT_EQ(AsS32(r.eax), c.expected) << c.value << " in " << c.lower << ".." << c.upper;
    EXPECT_EQ(r.regs.ecx, 0xC1C1C1C1u);
  }
}

// Both routines are pinned byte for byte as 16-byte blocks, placed 16 apart at 0x8e8ae0 and
// 0x8e8af0; value -1 against 1 gives 1 as the larger, so the comparison is signed.
TEST(AtLeastAndAtMostRoutines, AreTheGivenBytesAndCompareSigned) {
  EXPECT_EQ(BytesOf(blocks::at_least_routine),
            (Bytes{0x3B, 0x44, 0x24, 0x04, 0x7D, 0x04, 0x8B, 0x44, 0x24, 0x04, 0xC2, 0x04, 0x00, 0xCC, 0xCC, 0xCC}));
  EXPECT_EQ(BytesOf(blocks::at_most_routine),
            (Bytes{0x3B, 0x44, 0x24, 0x04, 0x7E, 0x04, 0x8B, 0x44, 0x24, 0x04, 0xC2, 0x04, 0x00, 0xCC, 0xCC, 0xCC}));
  Emu e;
  e.Load(blocks::at_least_routine);
  e.Load(blocks::at_most_routine);
  const struct {
    std::int32_t value, arg, least, most;
  } cases[] = {{5, 3, 5, 3}, {3, 5, 5, 3}, {-7, -2, -2, -7}, {4, 4, 4, 4}, {-1, 1, 1, -1}};
  for (const auto& c : cases) {
    // The value comes in eax and the other operand as the single argument.
    EXPECT_EQ(AsS32(e.Run(Stdcall(0x8e8ae0, {AsU32(c.arg)}, WithEax(AsU32(c.value)))).eax), c.least);
    EXPECT_EQ(AsS32(e.Run(Stdcall(0x8e8af0, {AsU32(c.arg)}, WithEax(AsU32(c.value)))).eax), c.most);
  }
}

// The mask is passed in ecx and must be left there; an n outside 0..31, including -1, gives 0
// rather than wrapping onto a bit.
TEST(BitTestRoutine, TestsBitNOfTheMaskAndRefusesNAbove31) {
  Emu e;
  e.Load(blocks::bit_test_routine);
  const std::uint32_t mask = 0x80000015;  // bits 0, 2, 4, 31
  const struct {
    std::int32_t n;
    std::uint32_t expected;
  } cases[] = {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}, {30, 0}, {31, 1}, {32, 0}, {36, 0}, {-1, 0}};
  for (const auto& c : cases) {
    auto r = e.Run(Thiscall(0x8e8900, mask, {AsU32(c.n)}));
    EXPECT_EQ(r.eax, c.expected) << "bit " << c.n;
    EXPECT_EQ(r.regs.ecx, mask);
  }
}

// The map routines on a modelled map: cells at 0x6fb0e68, 200 x 200 of 20 bytes.
struct MapFixture : ::testing::Test {
  // Every MapFixture test shares one emulator with all the map routines loaded and the cell area
  // mapped.
  Emu e;
  MapFixture() {
    e.Load(blocks::map_cell_routine);
    e.Load(blocks::map_cell_of_routine);
    e.Load(blocks::cell_terrain_routine);
    e.Load(blocks::cell_territory_routine);
    e.Load(blocks::cell_army_routine);
    e.Load(blocks::cell_building_routine);
    e.Load(blocks::map_pos_valid_routine);
    // Cell memory is mapped zero-filled; SetCell and WriteU16 put in each test's data.
    e.Map(emu::kMapCells, emu::kMapSide * emu::kMapSide * emu::kCellSize);
  }
};

// A cell is at 0x6fb0e68 + (first * 200 + second) * 20, so (10, 20) gives 0x6fb0e68 + 2020 * 20 =
// 0x6fbac38; 0x8e8840 takes the packed position in ecx, and 0x8e8860 takes a pointer to it.
TEST_F(MapFixture, MapCellRoutineGivesTheCellOfAPackedPosition) {
  EXPECT_EQ(BytesOf(blocks::map_cell_of_routine),
            (Bytes{0x8B, 0x09, 0xE8, 0xD9, 0xFF, 0xFF, 0xFF, 0xC3, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC}));
  EXPECT_EQ(BytesOf(blocks::cell_terrain_routine),
            (Bytes{0xE8, 0xCB, 0xFF, 0xFF, 0xFF, 0x8B, 0x40, 0x04, 0x83, 0xE0, 0x1F, 0xC3, 0xCC, 0xCC, 0xCC, 0xCC}));
  const int positions[][2] = {{0, 0}, {0, 1}, {1, 0}, {10, 20}, {199, 0}, {0, 199}, {199, 199}, {123, 45}};
  // A 4-byte slot for the pointer form of the call.
  const std::uint32_t slot = e.Alloc(4);
  for (const auto& p : positions) {
    const std::uint32_t pos = Emu::PackedPos(static_cast<std::int16_t>(p[0]), static_cast<std::int16_t>(p[1]));
    const std::uint32_t expected = 0x6fb0e68 + static_cast<std::uint32_t>(p[0] * 200 + p[1]) * 20;
    // eax starts at 0, so a correct address cannot come from a leftover value.
    auto r = e.Run(Thiscall(0x8e8840, pos, {}, WithEax(0)));
    EXPECT_EQ(r.eax, expected) << p[0] << "," << p[1];
    EXPECT_EQ(r.regs.ecx, pos);
    EXPECT_EQ(r.regs.edx, 0xD1D1D1D1u);
    e.WriteU32(slot, pos);
    EXPECT_EQ(e.Run(Thiscall(0x8e8860, slot, {})).eax, expected);
  }
}

// Terrain is bits 0 to 4 of the cell's second dword and territory is bits 5 to 11; for example
// 0x1F | 86 << 5 gives terrain 31 and territory 86.
TEST_F(MapFixture, TerrainAndTerritoryComeFromTheCellsSecondDword) {
  const struct {
    int first, second;
    std::uint32_t word1, terrain, territory;
  } cases[] = {
      {3, 4, 0x00000007, 7, 0},
      {3, 5, 0x0000001F | (86u << 5), 31, 86},
      {199, 199, 0xFFFFF000 | (41u << 5) | 6, 6, 41},   // bits above 11 belong to neither
      {0, 0, (127u << 5), 0, 127},
  };
  for (const auto& c : cases) {
    e.SetCell(c.first, c.second, 0, c.word1);
    const std::uint32_t pos = Emu::PackedPos(static_cast<std::int16_t>(c.first), static_cast<std::int16_t>(c.second));
    EXPECT_EQ(e.Run(Thiscall(0x8e8870, pos, {})).eax, c.terrain) << c.first << "," << c.second;
    EXPECT_EQ(e.Run(Thiscall(0x8e8880, pos, {})).eax, c.territory) << c.first << "," << c.second;
  }
}

// A cell whose kind word has low part 1 is an army cell: its 16-bit number at offset 8 goes to the
// army lookup. Kinds 0, 2 and 3 give 0 without any lookup, and high bits such as 0x10000000 do not
// change the kind.
TEST_F(MapFixture, CellArmyRoutineLooksUpTheArmyOfAnArmyCellOnly) {
  std::vector<std::uint32_t> asked;
  e.Stub(kArmyByNumber, 4, [&](Emu& emu) {
    EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kCommonScenario);
    asked.push_back(emu.Arg(0));
    return 0x30000000 + emu.Arg(0);
  });
  const struct {
    std::uint32_t word0;
    std::uint16_t number;
    std::uint32_t expected;
  } cases[] = {
      {1, 7, 0x30000007}, {0x10000001, 999, 0x300003E7}, {2, 7, 0}, {0, 7, 0}, {3, 7, 0},
  };
  for (const auto& c : cases) {
    asked.clear();
    // The first argument of SetCell is the kind word and the second is the dword holding terrain
    // and territory.
    e.SetCell(50, 60, c.word0, 0);
    e.WriteU16(Emu::CellAddress(50, 60) + 8, c.number);
    auto r = e.Run(Thiscall(0x8e8a90, Emu::PackedPos(50, 60), {}));
    EXPECT_EQ(r.eax, c.expected) << "kind word " << c.word0;
    EXPECT_EQ(asked, c.expected ? std::vector<std::uint32_t>{c.number} : std::vector<std::uint32_t>{});
  }
}

// A building cell has kind 2, and the routine returns the first dword of the 128-byte table entry
// for the cell's number. Only every 37th entry is filled, so 555 = 15 * 37 reads back 0xB000022B.
TEST_F(MapFixture, CellBuildingRoutineReadsTheBuildingTableOfABuildingCell) {
  constexpr std::uint32_t kBuildings = 0x46483b4;
  e.Map(kBuildings, 600 * 128);
  for (std::uint32_t n = 0; n < 600; n += 37) e.WriteU32(kBuildings + n * 128, 0xB0000000 + n);
  const struct {
    std::uint32_t word0;
    std::uint16_t number;
    std::uint32_t expected;
  } cases[] = {{2, 0, 0xB0000000}, {2, 37, 0xB0000025}, {0x00400002, 555, 0xB000022B}, {1, 37, 0}, {0, 37, 0}};
  for (const auto& c : cases) {
    e.SetCell(7, 8, c.word0, 0);
    e.WriteU16(Emu::CellAddress(7, 8) + 8, c.number);
    EXPECT_EQ(e.Run(Thiscall(0x8e8ab8, Emu::PackedPos(7, 8), {})).eax, c.expected) << c.number;
  }
}

// Both packed coordinates must lie in 0..199 as signed values, so -1 and 32767 both fail.
TEST_F(MapFixture, MapPosValidRoutineWantsBothCoordinatesWithin0To199) {
  const struct {
    std::int16_t first, second;
    std::uint32_t expected;
  } cases[] = {{0, 0, 1}, {199, 199, 1}, {100, 0, 1}, {200, 0, 0}, {0, 200, 0},
               {-1, 5, 0}, {5, -1, 0}, {-200, -200, 0}, {32767, 3, 0}};
  const std::uint32_t slot = e.Alloc(4);
  for (const auto& c : cases) {
    e.WriteU32(slot, Emu::PackedPos(c.first, c.second));
    // eax is preset to 0x77 so both 0 and 1 must be written in full.
    auto r = e.Run(Thiscall(0x8e8948, slot, {}, WithEax(0x77)));
    EXPECT_EQ(r.eax, c.expected) << c.first << "," << c.second;
    EXPECT_EQ(r.regs.ecx, slot);
  }
}

// The distance rule itself, to hold the routine against.
int HexDistance(int a1, int b1, int a2, int b2) {
  const int c1 = 2 * b1 - (a1 % 2 == 0 ? 1 : 0);
  const int c2 = 2 * b2 - (a2 % 2 == 0 ? 1 : 0);
  const int da = std::abs(a2 - a1), dc = std::abs(c2 - c1);
  return da + std::max(0, (dc >> 1) - (da >> 1));
}

TEST(HexDistanceRoutine, FollowsTheDistanceRuleOverTheMap) {
  Emu e;
  e.Load(blocks::hex_distance_routine);
  auto distance = [&](int a1, int b1, int a2, int b2) {
    return AsS32(e.Run(Stdcall(0x8e8970, {Emu::PackedPos(static_cast<std::int16_t>(a1), static_cast<std::int16_t>(b1)),
                                      Emu::PackedPos(static_cast<std::int16_t>(a2), static_cast<std::int16_t>(b2))}))
                 .eax);
  };
  // A position with itself, and positions of one column.
  EXPECT_EQ(distance(0, 0, 0, 0), 0);
  EXPECT_EQ(distance(199, 199, 199, 199), 0);
  EXPECT_EQ(distance(37, 12, 37, 12), 0);
  // In one column, (10,3) to (10,17) gives da = 0 and dc = 33 - 5 = 28, so the distance is 28 >> 1
  // = 14.
  EXPECT_EQ(distance(10, 3, 10, 17), 14);
  EXPECT_EQ(distance(11, 17, 11, 3), 14);
  EXPECT_EQ(distance(0, 0, 0, 199), 199);
  // Neighbours across columns, then far apart.
  EXPECT_EQ(distance(4, 5, 5, 5), 1);
  EXPECT_EQ(distance(4, 5, 3, 4), 1);
  EXPECT_EQ(distance(0, 0, 199, 199), HexDistance(0, 0, 199, 199));
  // Every pair on a small grid, covering both parities of each coordinate; ASSERT stops at the
  // first mismatch so a broken routine reports one case.
  for (int a1 = 0; a1 < 6; ++a1)
    for (int b1 = 0; b1 < 4; ++b1)
      for (int a2 = 0; a2 < 9; ++a2)
        for (int b2 = 0; b2 < 7; ++b2)
          ASSERT_EQ(distance(a1, b1, a2, b2), HexDistance(a1, b1, a2, b2))
              << "(" << a1 << "," << b1 << ") to (" << a2 << "," << b2 << ")";
  // Only bytes 0 and 2 of a position count.
  auto r = e.Run(Stdcall(0x8e8970, {0xAB00AB00u | Emu::PackedPos(3, 4), 0xCD00CD00u | Emu::PackedPos(8, 9)}));
  EXPECT_EQ(AsS32(r.eax), HexDistance(3, 4, 8, 9));
}

// Index 5 gives 0 even though the object holds 66 there, and a negative index is refused as well.
TEST(ByteFieldRoutine, ReadsOneOfTheFiveBytesAt0xC4) {
  Emu e;
  e.Load(blocks::byte_field_routine);
  const std::uint32_t object = e.Alloc(0x100);
  // Six bytes are written so that an index of 5 would find a non-zero value if it were not
  // refused.
  e.Write(object + 0xc4, Bytes{11, 22, 33, 44, 255, 66});
  const struct {
    std::int32_t i;
    std::uint32_t expected;
  } cases[] = {{0, 11}, {1, 22}, {2, 33}, {3, 44}, {4, 255}, {5, 0}, {100, 0}, {-1, 0}};
  for (const auto& c : cases) {
    auto r = e.Run(Thiscall(0x8e89d8, object, {AsU32(c.i)}));
    EXPECT_EQ(r.eax, c.expected) << "byte " << c.i;
    EXPECT_EQ(r.regs.ecx, object);
  }
}

// 0x8e8b88 returns the length of the text in ecx; 0x8e8ba0 copies it to the one argument and
// returns the same length. The cases cover empty text, high-bit bytes and 300 bytes, which is
// longer than one byte can count.
TEST(TextRoutines, MeasureAndCopyTextsWithoutTheirNul) {
  Emu e;
  e.Load(blocks::text_length_routine);
  e.Load(blocks::text_copy_routine);
  const std::string texts[] = {"", "a", "Zhao Yun", "\xD5\xD4\xD4\xC6", std::string(300, 'x')};
  for (const auto& t : texts) {
    const std::uint32_t text = e.Alloc(static_cast<std::uint32_t>(t.size()) + 1);
    e.Write(text, Bytes(t.begin(), t.end()));
    auto r = e.Run(Thiscall(0x8e8b88, text, {}, WithEax(0)));
    EXPECT_EQ(r.eax, t.size());
    EXPECT_EQ(r.regs.ecx, text);

    const std::uint32_t out = e.Alloc(static_cast<std::uint32_t>(t.size()) + 8);
    // The output is prefilled with 0xEE so any byte written past the text would show.
    e.Write(out, Bytes(t.size() + 8, 0xEE));
    r = e.Run(Thiscall(0x8e8ba0, text, {out}, WithEax(0)));
    EXPECT_EQ(r.eax, t.size());
    EXPECT_EQ(r.regs.ecx, text);
    Bytes expected(t.begin(), t.end());
    expected.resize(t.size() + 8, 0xEE);  // no NUL written behind the text
    EXPECT_EQ(e.Read(out, static_cast<std::uint32_t>(t.size()) + 8), expected);
  }
}

// Values 0 to 15 give 1 and all others give 0. Cdecl means the caller removes the argument, and
// Emu::Run checks that the routine did not. eax starts as all ones so a result of 0 is really
// written.
TEST(NibbleRangeRoutine, AcceptsZeroTo15AndLeavesTheArgumentToTheCaller) {
  Emu e;
  e.Load(blocks::nibble_range_routine);
  const struct {
    std::int32_t v;
    std::uint32_t expected;
  } cases[] = {{-1, 0}, {0, 1}, {7, 1}, {15, 1}, {16, 0}, {INT32_MIN, 0}};
  for (const auto& c : cases) EXPECT_EQ(e.Run(Cdecl(0x8e8bc8, {AsU32(c.v)}, WithEax(0xFFFFFFFF))).eax, c.expected) << c.v;
}

// The person's place number is at +0x9c, and numbers from 87 up name army place - 87, so 90 looks
// up army 3. Lower numbers, an empty slot, or a missing army give 0 with no further calls, and
// only a found army is passed to the validity test.
TEST(PlaceArmyRoutine, FindsTheValidArmyOfAPersonsPlaceNumber) {
  Emu e;
  e.Load(blocks::place_army_routine);
  std::vector<std::uint32_t> looked, tested;
  bool valid = true;
  e.Stub(kArmyByNumber, 4, [&](Emu& emu) {
    EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kCommonScenario);
    looked.push_back(emu.Arg(0));
    // Army 66 is made missing, so that case shows that no validity test follows a failed lookup.
    return emu.Arg(0) == 66 ? 0u : 0x31000000 + emu.Arg(0);
  });
  e.Stub(kIsValid, 0, [&](Emu& emu) {
    tested.push_back(emu.Reg(UC_X86_REG_ECX));
    return valid ? 1u : 0u;
  });
  const std::uint32_t slot = e.Alloc(4), person = e.Alloc(0x100);
  struct Case {
    const char* what;
    bool empty;
    std::uint32_t place;
    bool valid;
    std::uint32_t expected;
    std::vector<std::uint32_t> looked, tested;
  };
  const Case cases[] = {
      {"army 3", false, 90, true, 0x31000003, {3}, {0x31000003}},
      {"army 0", false, 87, true, 0x31000000, {0}, {0x31000000}},
      {"invalid army", false, 90, false, 0, {3}, {0x31000003}},
      {"no such army", false, 87 + 66, true, 0, {66}, {}},
      {"in a city", false, 12, true, 0, {}, {}},
      {"in the last port", false, 86, true, 0, {}, {}},
      {"empty slot", true, 90, true, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    looked.clear();
    tested.clear();
    valid = c.valid;
    e.WriteU32(person + 0x9c, c.place);
    e.WriteU32(slot, c.empty ? 0 : person);
    EXPECT_EQ(e.Run(Thiscall(0x8e88c8, slot, {})).eax, c.expected);
    EXPECT_EQ(looked, c.looked);
    EXPECT_EQ(tested, c.tested);
  }
}

// Numbers below 87 go to the place lookup unchanged, and 87 and above go to the army lookup less
// 87, so 100 asks for army 13. Each call makes exactly one lookup.
TEST(PlaceObjectRoutine, LooksUpPlacesBelow87AndArmiesFrom87) {
  Emu e;
  e.Load(blocks::place_object_routine);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> calls;  // routine, number
  for (std::uint32_t routine : {kPlaceByNumber, kArmyByNumber})
    e.Stub(routine, 4, [&calls, routine](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kCommonScenario);
      calls.emplace_back(routine, emu.Arg(0));
      return (routine == kPlaceByNumber ? 0x40000000u : 0x50000000u) + emu.Arg(0);
    });
  const struct {
    std::uint32_t number, routine, looked, expected;
  } cases[] = {{0, kPlaceByNumber, 0, 0x40000000}, {41, kPlaceByNumber, 41, 0x40000029},
               {86, kPlaceByNumber, 86, 0x40000056}, {87, kArmyByNumber, 0, 0x50000000},
               {100, kArmyByNumber, 13, 0x5000000D}};
  for (const auto& c : cases) {
    calls.clear();
    EXPECT_EQ(e.Run(Stdcall(0x8e8b00, {c.number})).eax, c.expected) << c.number;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(c.routine, c.looked));
  }
}

// The object stands at (20,30) through its position at +0x3c; Territory puts a place into bits 5
// and up of that cell, with terrain 3 in the low bits.
struct TerritoryFixture : MapFixture {
  std::uint32_t object = 0;
  TerritoryFixture() {
    e.Load(blocks::own_territory_routine);
    e.Load(blocks::territory_place_routine);
    object = e.Alloc(0x100);
    e.WriteU32(object + 0x3c, Emu::PackedPos(20, 30));
  }
  void Territory(std::uint32_t place) { e.SetCell(20, 30, 0, (place << 5) | 3); }
};

// The object's record comes from the game routine at 0x495a40; the result is 1 when the record's
// place at +0x98 equals the cell's territory, and 0 when there is no record.
TEST_F(TerritoryFixture, OwnTerritoryRoutineComparesTheCellsPlaceWithTheRecords) {
  std::uint32_t record = e.Alloc(0x100);
  bool hasRecord = true;
  e.Stub(0x495a40, 0, [&](Emu& emu) {
    EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), object);
    return hasRecord ? record : 0u;
  });
  const struct {
    std::uint32_t territory, recordPlace;
    bool hasRecord;
    std::uint32_t expected;
  } cases[] = {{5, 5, true, 1}, {5, 6, true, 0}, {0, 0, true, 1}, {86, 86, true, 1}, {5, 5, false, 0}};
  for (const auto& c : cases) {
    Territory(c.territory);
    e.WriteU32(record + 0x98, c.recordPlace);
    hasRecord = c.hasRecord;
    EXPECT_EQ(e.Run(Thiscall(0x8e89f8, object, {})).eax, c.expected) << c.territory << " vs " << c.recordPlace;
  }
}

// Territory 12 is looked up as a place and tested for validity, and only a found, valid place is
// passed to 0x495c20 on the object, whose answer becomes the result; otherwise the result is 0.
TEST_F(TerritoryFixture, TerritoryPlaceRoutineAsksTheGameAboutAValidPlace) {
  bool found = true, valid = true;
  std::vector<std::uint32_t> lookedUp, asked;
  e.Stub(kPlaceByNumber, 4, [&](Emu& emu) {
    EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kCommonScenario);
    lookedUp.push_back(emu.Arg(0));
    return found ? 0x41000000 + emu.Arg(0) : 0u;
  });
  e.Stub(kIsValid, 0, [&](Emu& emu) {
    // 0x4100000C is what the lookup stub returns for place 12.
    EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), 0x4100000Cu);
    return valid ? 1u : 0u;
  });
  e.Stub(0x495c20, 4, [&](Emu& emu) {
    EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), object);
    asked.push_back(emu.Arg(0));
    return 0x77u;
  });
  Territory(12);
  const struct {
    bool found, valid;
    std::uint32_t expected;
    std::size_t asks;
  } cases[] = {{true, true, 0x77, 1}, {true, false, 0, 0}, {false, true, 0, 0}};
  for (const auto& c : cases) {
    found = c.found;
    valid = c.valid;
    lookedUp.clear();
    asked.clear();
    EXPECT_EQ(e.Run(Thiscall(0x8e8a20, object, {})).eax, c.expected);
    // The place lookup happens in every case, before the found and valid checks.
    EXPECT_EQ(lookedUp, std::vector<std::uint32_t>{12});
    ASSERT_EQ(asked.size(), c.asks);
    if (c.asks) {
      EXPECT_EQ(asked[0], 0x4100000Cu);
    }
  }
}

// The game's ring routine: appends the 6r positions at distance r (r in the
// high half, the index in the low) and gives their count.
void StubRings(Emu& e, std::vector<std::uint32_t>& distances, std::uint32_t expectedEcx = 0) {
  // The stub removes 12 argument bytes, the buffer, the radius and the centre, and checks ecx only
  // when a value is given.
  e.Stub(0x483c80, 12, [&distances, expectedEcx](Emu& emu) {
    if (expectedEcx) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), expectedEcx);
    }
    const std::uint32_t buffer = emu.Arg(0), r = emu.Arg(1);
    distances.push_back(r);
    // Entry i of ring r is written as (r << 16) | i, so the test can tell which ring and index
    // reached each buffer slot.
    for (std::uint32_t i = 0; i < 6 * r; ++i) emu.WriteU32(buffer + 4 * i, (r << 16) | i);
    return 6 * r;
  });
}

// Rings go from the radius down to 1, each appended after the one before. Radius 3 fills slots 0
// to 17 with ring 3, 18 to 29 with ring 2 and 30 to 35 with ring 1, giving 36; ecx is passed on to
// the ring routine unchanged.
TEST(CollectCellsRoutine, GathersTheRingsFromTheRadiusDownToOne) {
  Emu e;
  e.Load(blocks::collect_cells_routine);
  std::vector<std::uint32_t> distances;
  StubRings(e, distances, 0x6A6A6A6A);
  const std::uint32_t buffer = e.Alloc(4 * 200);
  auto r = e.Run(Stdcall(0x8e8a58, {buffer, 3, Emu::PackedPos(9, 9)}, [] {
    Regs regs;
    regs.ecx = 0x6A6A6A6A;
    return regs;
  }()));
  EXPECT_EQ(r.eax, 36u);  // 18 + 12 + 6
  EXPECT_EQ(distances, (std::vector<std::uint32_t>{3, 2, 1}));
  EXPECT_EQ(e.ReadU32(buffer), 3u << 16);
  EXPECT_EQ(e.ReadU32(buffer + 4 * 17), (3u << 16) | 17);
  EXPECT_EQ(e.ReadU32(buffer + 4 * 18), 2u << 16);
  EXPECT_EQ(e.ReadU32(buffer + 4 * 30), 1u << 16);
  EXPECT_EQ(e.ReadU32(buffer + 4 * 35), (1u << 16) | 5);

  for (std::int32_t radius : {0, -2}) {
    distances.clear();
    // A radius of 0 or below returns 0 without calling the ring routine.
    EXPECT_EQ(e.Run(Stdcall(0x8e8a58, {buffer, AsU32(radius), 0})).eax, 0u);
    EXPECT_TRUE(distances.empty());
  }
}

// The routine counts the armies in cells around the object that pass the game's test at 0x495c50.
// The radius is capped at 5: rings 5 down to 1 hold 6 * 15 = 90 positions.
TEST_F(MapFixture, CountArmiesNearRoutineCountsArmiesThatPassAndClampsItsRadius) {
  e.Load(blocks::collect_cells_routine);
  e.Load(blocks::count_armies_near_routine);
  std::vector<std::uint32_t> distances;
  // Rings of real positions around (100, 100): ring r holds (100 + r, 100 + i).
  e.Stub(0x483c80, 12, [&](Emu& emu) {
    const std::uint32_t buffer = emu.Arg(0), r = emu.Arg(1);
    EXPECT_EQ(emu.Arg(2), Emu::PackedPos(100, 100));
    distances.push_back(r);
    for (std::uint32_t i = 0; i < 6 * r; ++i)
      emu.WriteU32(buffer + 4 * i, Emu::PackedPos(static_cast<std::int16_t>(100 + r), static_cast<std::int16_t>(100 + i)));
    return 6 * r;
  });
  // Armies 1..3 stand in rings 1 and 2; army 2 is a friend of the object.
  const std::uint32_t object = ObjectWithVirtual(e, 0x3c, 0x401100, [](Emu& emu) { return emu.Reg(UC_X86_REG_ECX) + 0x3c; });
  e.WriteU32(object + 0x3c, Emu::PackedPos(100, 100));
  // (101,100) and (101,103) are in ring 1 at indexes 0 and 3, and (102,105) is in ring 2 at index
  // 5.
  const int armyCells[][3] = {{101, 100, 1}, {102, 105, 2}, {101, 103, 3}};
  for (const auto& a : armyCells) {
    e.SetCell(a[0], a[1], 1, 0);
    e.WriteU16(Emu::CellAddress(a[0], a[1]) + 8, static_cast<std::uint16_t>(a[2]));
  }
  e.StubLookup(kArmyByNumber, 4, {{1, 0x51000001}, {2, 0x51000002}, {3, 0x51000003}});
  std::vector<std::uint32_t> tested;
  // The test runs on the army in ecx with the object as argument, and army 2 gets 0; the expected
  // counts show that an army whose test returns non-zero is counted.
  e.Stub(0x495c50, 4, [&](Emu& emu) {
    EXPECT_EQ(emu.Arg(0), object);
    tested.push_back(emu.Reg(UC_X86_REG_ECX));
    return emu.Reg(UC_X86_REG_ECX) == 0x51000002 ? 0u : 7u;
  });

  const struct {
    std::int32_t radius;
    std::uint32_t expected;
    std::vector<std::uint32_t> distances;
    std::size_t tests;
  } cases[] = {
      {1, 2, {1}, 2},                       // armies 1 and 3
      {2, 2, {2, 1}, 3},                    // army 2 is there too, but does not pass
      {5, 2, {5, 4, 3, 2, 1}, 3},           // 90 positions, the most the buffer takes
      {9, 2, {5, 4, 3, 2, 1}, 3},           // lowered to 5: no overrun of the buffer
      {0, 0, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    distances.clear();
    tested.clear();
    EXPECT_EQ(e.Run(Stdcall(0x8e8b28, {AsU32(c.radius), object})).eax, c.expected);
    EXPECT_EQ(distances, c.distances);
    EXPECT_EQ(tested.size(), c.tests);
  }
}

// The place's virtual at 0x40 gives a number whose record at 0x490aa0 holds a ruler number at +4,
// looked up at 0x490b00. The result is 1 when that ruler's place at +0x98 equals the place's
// number from 0x491770, and a missing record stops the chain where it fails.
TEST(GeneralPlaceMatchRoutine, ComparesTheRulersPlaceWithThePlace) {
  Emu e;
  e.Load(blocks::general_place_match_routine);
  std::vector<std::uint32_t> slotEcx;
  const std::uint32_t place = ObjectWithVirtual(e, 0x40, 0x401200, [&](Emu& emu) {
    slotEcx.push_back(emu.Reg(UC_X86_REG_ECX));
    return 4u;
  });
  const std::uint32_t force = e.Alloc(0x100), ruler = e.Alloc(0x100);
  e.WriteU32(force + 4, 321);
  bool forceFound = true, rulerFound = true;
  std::vector<std::uint32_t> seen;
  e.Stub(0x490aa0, 4, [&](Emu& emu) {
    EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kCommonScenario);
    seen.push_back(emu.Arg(0));
    return forceFound && emu.Arg(0) == 4 ? force : 0u;
  });
  e.Stub(0x490b00, 4, [&](Emu& emu) {
    EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kCommonScenario);
    seen.push_back(emu.Arg(0));
    return rulerFound && emu.Arg(0) == 321 ? ruler : 0u;
  });
  e.Stub(0x491770, 4, [&](Emu& emu) {
    EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kCommonScenario);
    EXPECT_EQ(emu.Arg(0), place);
    return 17u;
  });
  const struct {
    const char* what;
    std::uint32_t rulerPlace;
    bool forceFound, rulerFound;
    std::uint32_t expected;
    std::vector<std::uint32_t> seen;
  } cases[] = {
      {"ruler at the place", 17, true, true, 1, {4, 321}},
      {"ruler elsewhere", 18, true, true, 0, {4, 321}},
      {"no force", 17, false, true, 0, {4}},
      {"no ruler", 17, true, false, 0, {4, 321}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    e.WriteU32(ruler + 0x98, c.rulerPlace);
    forceFound = c.forceFound;
    rulerFound = c.rulerFound;
    seen.clear();
    slotEcx.clear();
    EXPECT_EQ(e.Run(Stdcall(0x8e8be0, {place})).eax, c.expected);
    EXPECT_EQ(seen, c.seen);
    // The place's virtual is called exactly once per case, on the place itself, even when a lookup
    // fails.
    EXPECT_EQ(slotEcx, std::vector<std::uint32_t>{place});
  }
}

// The result is base + multiplier x the record's answer to the technology query. With no record
// the result is the base alone and no query is made; the corps' virtual at 0x40 gives the record
// number, 9 here.
TEST(DirectCityLimitRoutine, IsBasePlusMultiplierTimesTheTechnologyAnswer) {
  const auto& b = blocks::direct_city_limit_routine;
  // The operands the technology and politics writers fill, as written here.
  EXPECT_EQ(b.at("tech"), 0x8e8c45u);
  EXPECT_EQ(b.at("multiplier"), 0x8e8c4fu);
  EXPECT_EQ(b.at("base"), 0x8e8c52u);
  // Default operand bytes as assembled: tech 0xFF, multiplier 2, base 6.
  EXPECT_EQ(b.bytes[0x15], 0xFFu);
  EXPECT_EQ(b.bytes[0x1f], 2u);
  EXPECT_EQ(b.bytes[0x22], 6u);

  struct Case {
    const char* what;
    std::uint8_t tech, multiplier, base;  // as the other writers fill them
    bool hasRecord;
    std::uint32_t answer, expected;
    std::vector<std::uint32_t> techAsked;
  };
  const Case cases[] = {
      {"as written", 0xFF, 2, 6, true, 3, 12, {0xFFFFFFFF}},
      {"no record: the base alone", 0xFF, 2, 6, false, 3, 6, {}},
      {"filled in", 25, 4, 10, true, 2, 18, {25}},
      {"filled in, no record", 25, 4, 10, false, 2, 10, {}},
      {"a signed multiplier", 25, 0xFF, 10, true, 2, 8, {25}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh emulator per case: the value bytes are code it must not have run before.
    Emu e;
    e.Load(b);
    e.WriteU8(0x8e8c45, c.tech);
    e.WriteU8(0x8e8c4f, c.multiplier);
    e.WriteU8(0x8e8c52, c.base);
    std::vector<std::uint32_t> slotEcx, techAsked;
    const std::uint32_t corps = ObjectWithVirtual(e, 0x40, 0x401300, [&](Emu& emu) {
      slotEcx.push_back(emu.Reg(UC_X86_REG_ECX));
      return 9u;
    });
    const std::uint32_t record = e.Alloc(0x100);
    e.Stub(0x490aa0, 4, [&](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), kCommonScenario);
      EXPECT_EQ(emu.Arg(0), 9u);
      return c.hasRecord ? record : 0u;
    });
    e.Stub(0x4811e0, 4, [&](Emu& emu) {
      EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), record);
      techAsked.push_back(emu.Arg(0));
      return c.answer;
    });
    EXPECT_EQ(e.Run(Thiscall(0x8e8c30, corps, {})).eax, c.expected);
    EXPECT_EQ(techAsked, c.techAsked);
    EXPECT_EQ(slotEcx, std::vector<std::uint32_t>{corps});
  }
}

// Troop counts fall into bands of 2048 after adding 1600, counts above 16000 count as 16000, and
// the band index is capped at 7. For example 2495 + 1600 = 4095 >> 11 = 1 gives 12, and 2496 gives
// 4096 >> 11 = 2, which gives 16.
TEST(TroopCountBandRoutine, GivesTheBandValueOfATroopCount) {
  const auto& b = blocks::troop_count_band_routine;
  // The eight band values are the block's one data entry, at offset 0x26.
  ASSERT_EQ(b.data.size(), 1u);
  EXPECT_EQ(b.data[0].offset, 0x26u);
  EXPECT_EQ(Bytes(b.bytes.begin() + 0x26, b.bytes.begin() + 0x2e), (Bytes{4, 12, 16, 24, 32, 44, 52, 52}));
  Emu e;
  e.Load(b);
  e.Load(blocks::at_most_routine);
  const std::uint32_t table[] = {4, 12, 16, 24, 32, 44, 52, 52};
  const struct {
    std::int32_t v;
    std::uint32_t expected;
  } cases[] = {{0, 4}, {500, 12}, {16000, 52}, {16001, 52}, {60000, 52}, {2495, 12}, {2496, 16}, {10687, 44}, {10688, 52}};
  for (const auto& c : cases) {
    auto r = e.Run(Stdcall(0x56dc70, {AsU32(c.v)}, WithEax(0)));
    EXPECT_EQ(r.eax, c.expected) << c.v;
    EXPECT_EQ(r.regs.ecx, 0xC1C1C1C1u);
    // No stub is reached because the real at_most_routine is loaded.
    EXPECT_EQ(r.stubCalls.size(), 0u);  // AtMostRoutine is the real one
  }
  for (std::int32_t v = 0; v <= 17000; v += 97) {
    // The rule written out, checked every 97 counts up to 17000.
    const std::int32_t band = std::min((std::min(v, 16000) + 1600) >> 11, 7);
    ASSERT_EQ(e.Run(Stdcall(0x56dc70, {AsU32(v)})).eax, table[band]) << v;
  }
}

struct TerrainCostFixture : ::testing::Test {
  // Addresses of the two game kind getters: terrain 7 or 8 calls the water getter and any other
  // terrain the land getter.
  static constexpr std::uint32_t kWaterKind = 0x495490, kLandKind = 0x495480;
  Emu e;
  std::uint32_t army = 0, cell = 0;
  std::vector<std::uint32_t> getters;
  TerrainCostFixture() {
    e.Load(blocks::terrain_cost_routine);
    army = e.Alloc(0x100);
    // The army's number at +8 selects its 244-byte record in the table at 0x736b088, which is what
    // the getters must receive in ecx.
    e.WriteU32(army + 8, 25);
    cell = e.Alloc(20);
    e.Map(0x736b088, 400 * 244);
    for (std::uint32_t k = 0; k < 12; ++k)
      for (std::uint32_t t = 0; t < 32; ++t) e.WriteU8(0x9549830 + k * 32 + t, static_cast<std::uint8_t>(k * 10 + t));
    for (std::uint32_t getter : {kWaterKind, kLandKind})
      e.Stub(getter, 0, [this, getter](Emu& emu) {
        EXPECT_EQ(emu.Reg(UC_X86_REG_ECX), 0x736b088u + 25 * 244);
        getters.push_back(getter);
        return getter == kWaterKind ? 9u : 2u;
      });
  }
  // Fills the cell's two dwords, clears the getter log, and returns the routine's cost for the
  // army on that cell.
  std::uint32_t Cost(std::uint32_t word0, std::uint32_t word1) {
    e.WriteU32(cell, word0);
    e.WriteU32(cell + 4, word1);
    getters.clear();
    return e.Run(Thiscall(0x56dd00, army, {cell})).eax;
  }
};

// The cost is the table byte for the getter's kind and the cell's terrain. Any of the bits in
// 0x3800000 in the first dword multiplies it by four, while bits 0x400000 and 0x4000000 leave it
// unchanged.
TEST_F(TerrainCostFixture, TakesTheKindFromTheGetterOfTheTerrainAndTheCostFromTheTable) {
  const struct {
    std::uint32_t word0, word1;
    std::uint32_t getter, cost;
  } cases[] = {
      {0, 3, kLandKind, 2 * 10 + 3},
      {0, 7, kWaterKind, 9 * 10 + 7},
      {0, 8, kWaterKind, 9 * 10 + 8},
      {0, 6, kLandKind, 2 * 10 + 6},
      {0, 0xFFE0 | 31, kLandKind, 2 * 10 + 31},      // only bits 0-4 are the terrain
      {0x0800000, 3, kLandKind, 4 * (2 * 10 + 3)},    // any of the bits 0x3800000: four times
      {0x2000000, 7, kWaterKind, 4 * (9 * 10 + 7)},
      {0x0400000 | 0x4000000, 3, kLandKind, 2 * 10 + 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cost(c.word0, c.word1), c.cost) << std::hex << c.word0 << " " << c.word1;
    EXPECT_EQ(getters, std::vector<std::uint32_t>{c.getter});
  }
}

TEST_F(TerrainCostFixture, KeepsThePlacesOtherWritersRewrite) {
  const auto& b = blocks::terrain_cost_routine;
  // Returns n block bytes starting at a game address, for checking the places other writers
  // rewrite.
  auto at = [&](std::uint32_t address, std::size_t n) {
    return Bytes(b.bytes.begin() + (address - b.address), b.bytes.begin() + (address - b.address + n));
  };
  // The water test in the game's form A (register esi, second jump 07) with
  // its jumps reaching the two getter calls; the calls; the epilogue.
  EXPECT_EQ(at(0x56dd1f, 10), (Bytes{0x83, 0xFE, 0x07, 0x74, 0x05, 0x83, 0xFE, 0x08, 0x75, 0x07}));
  EXPECT_EQ(at(0x56dd29, 5), (Bytes{0xE8, 0x62, 0x77, 0xF2, 0xFF}));
  EXPECT_EQ(at(0x56dd30, 5), (Bytes{0xE8, 0x4B, 0x77, 0xF2, 0xFF}));
  EXPECT_EQ(b.at("epilogue"), 0x56dd4cu);
  EXPECT_EQ(at(0x56dd4c, 6), (Bytes{0x5F, 0x5E, 0xC2, 0x04, 0x00, 0xCC}));
  // The block has four sites in all.
  ASSERT_EQ(b.sites.size(), 4u);

  // The navy writer's form of the test makes terrain 6 water as well.
  e.Write(0x56dd1f, Bytes{0x83, 0xFE, 0x06, 0x7C, 0x0C, 0x83, 0xFE, 0x08, 0x7F, 0x07});
  const struct {
    std::uint32_t terrain, getter;
  } cases[] = {{5, kLandKind}, {6, kWaterKind}, {7, kWaterKind}, {8, kWaterKind}, {9, kLandKind}};
  for (const auto& c : cases) {
    Cost(0, c.terrain);
    EXPECT_EQ(getters, std::vector<std::uint32_t>{c.getter}) << c.terrain;
  }
}

// The extension blocks go on into the game after their work; a stub at the
// continuation returns to the test, reporting the eax the block left.
struct HookFixture : ::testing::Test {
  Emu e;
  std::uint32_t continuedEax = 0;
  void Continue(std::uint32_t at) {
    e.Stub(at, 0, [this](Emu& emu) { return continuedEax = emu.Reg(UC_X86_REG_EAX); });
  }
};

// The serialiser is passed in esi, and the dword at +8 is 1 when reading and 0 when writing. The
// game routine at 0x43b060 runs first, and its eax reaches the continuation.
TEST_F(HookFixture, FlagBytesTravelInTheUpperBytesOfTheFlagWord) {
  e.Load(blocks::flag_bytes_routine);
  e.Stub(0x43b060, 0, [](Emu&) { return 0xABCD; });
  Continue(0x48319d);
  const std::uint32_t serialiser = e.Alloc(0x20), file = e.Alloc(16);
  Regs regs;
  regs.esi = serialiser;

  // Reading: the word as the file had it, then the flags taken out of it.
  e.WriteU32(serialiser + 8, 1);
  e.Write(0x7201950, Bytes{9, 9, 9, 9});
  e.Write(0x7201970, Bytes{0x11, 0x22, 0x33, 0x44, 0x55});
  auto r = e.Run(Cdecl(0x8e9000, {}, regs));
  EXPECT_EQ(r.stubCalls, (std::vector<std::uint32_t>{0x43b060, 0x48319d}));
  EXPECT_EQ(continuedEax, 0xABCDu);
  // Reading copies the dword at 0x7201971 to 0x7201950 and clears 0x7201971 to 0x7201973; byte
  // 0x55 stays at 0x7201974.
  EXPECT_EQ(e.Read(0x7201950, 4), (Bytes{0x22, 0x33, 0x44, 0x55}));
  EXPECT_EQ(e.Read(0x7201970, 5), (Bytes{0x11, 0, 0, 0, 0x55}));

  // Writing: the flags go into the word just written, before the position.
  e.WriteU32(serialiser + 8, 0);
  // The serialiser's pointer at +0x14 is file + 4, so the three bytes before it, file + 1 to file
  // + 3, receive bytes 0 to 2 of 0x7201950, while bytes 0 and 4 are kept.
  e.WriteU32(serialiser + 0x14, file + 4);
  e.Write(file, Bytes{0x11, 0, 0, 0, 0xEE});
  e.Write(0x7201950, Bytes{1, 0, 7, 0xFF});
  e.Run(Cdecl(0x8e9000, {}, regs));
  EXPECT_EQ(e.Read(file, 5), (Bytes{0x11, 1, 0, 7, 0xEE}));
  EXPECT_EQ(continuedEax, 0xABCDu);
}

struct ScenarioExtFixture : HookFixture {
  // A table of ten call slots, zero as assembled; filled slots are called with ExtMem in ecx.
  static constexpr std::uint32_t kSlots = 0x8e909c;
  std::uint32_t object = 0, data = 0, extMem = 0;
  std::vector<std::uint32_t> callbackEcx;
  ScenarioExtFixture() {
    e.Load(blocks::scenario_ext_routine);
    e.Stub(0x4937b0, 0, [](Emu&) { return 0x5151; });
    Continue(0x43b9f0);
    object = e.Alloc(0x40);
    // The object's pointer at +0x1c points here; the mark byte is at +0x3f40 and the 0x40000 bytes
    // to copy start at +0x2981a.
    data = e.Alloc(0x2981a + 0x40000 + 16);
    e.WriteU32(object + 0x1c, data);
    Bytes pattern(0x40000 + 16);
    // A pattern that does not repeat every 256 bytes, so a copy from a wrong offset shows.
    for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    e.Write(data + 0x2981a, pattern);
    extMem = e.Alloc(0x100000);
    // The ExtMem pointer is read from 0x7201954.
    e.WriteU32(0x7201954, extMem);
    for (std::uint32_t at : {0x401400u, 0x401410u})
      e.Stub(at, 0, [this](Emu& emu) {
        callbackEcx.push_back(emu.Reg(UC_X86_REG_ECX));
        return 0u;
      });
  }
  Regs WithObject() {
    Regs r;
    r.esi = object;
    return r;
  }
};

TEST_F(ScenarioExtFixture, CopiesTheScenariosExtendedBytesAndCallsTheFilledSlots) {
  const auto& b = blocks::scenario_ext_routine;
  ASSERT_EQ(b.data.size(), 1u);
  EXPECT_EQ(b.address + b.data[0].offset, kSlots);
  EXPECT_EQ(Bytes(b.bytes.begin() + 0x54, b.bytes.begin() + 0x54 + 40), Bytes(40, 0));

  e.WriteU8(data + 0x3f40, 1);
  e.WriteU32(kSlots + 0, 0x401400);
  e.WriteU32(kSlots + 9 * 4, 0x401410);
  // The step limit is raised because the copy runs over 0x40000 bytes.
  auto r = e.Run(Cdecl(0x8e9048, {}, WithObject()), 2'000'000);
  EXPECT_EQ(e.Read(extMem, 0x40000), e.Read(data + 0x2981a, 0x40000));
  EXPECT_EQ(e.Read(extMem + 0x40000, 4), Bytes(4, 0));  // no more than 0x40000 bytes
  // Slots 0 and 9 are called in order, and the empty slots between them are skipped.
  EXPECT_EQ(callbackEcx, (std::vector<std::uint32_t>{extMem, extMem}));
  EXPECT_EQ(r.stubCalls, (std::vector<std::uint32_t>{0x4937b0, 0x401400, 0x401410, 0x43b9f0}));
  EXPECT_EQ(continuedEax, 0x5151u);
}

// Without the mark, or with a zero ExtMem pointer, only the entry call and the continuation are
// reached and ExtMem stays untouched.
TEST_F(ScenarioExtFixture, DoesNothingWithoutTheMarkOrWithoutExtMem) {
  e.WriteU32(kSlots, 0x401400);
  const struct {
    const char* what;
    std::uint8_t mark;
    bool extMemThere;
  } cases[] = {{"no mark", 0, true}, {"no ExtMem", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    e.WriteU8(data + 0x3f40, c.mark);
    e.WriteU32(0x7201954, c.extMemThere ? extMem : 0);
    callbackEcx.clear();
    auto r = e.Run(Cdecl(0x8e9048, {}, WithObject()));
    EXPECT_EQ(r.stubCalls, (std::vector<std::uint32_t>{0x4937b0, 0x43b9f0}));
    EXPECT_EQ(e.Read(extMem, 16), Bytes(16, 0));
    EXPECT_EQ(continuedEax, 0x5151u);
  }
}

struct SaveLoadExtFixture : HookFixture {
  static constexpr std::uint32_t kSaveSlots = 0x8e912c, kLoadSlots = 0x8e91bc;
  static constexpr std::uint32_t kFileByte = 0x479620;
  std::uint32_t file = 0, extMem = 0;
  // The file-byte stub checks that each call passes the address of the next byte, starting at
  // ExtMem + 0x40000, with the file in ecx.
  std::uint32_t nextByte = 0, byteCalls = 0;
  bool inOrder = true;
  std::vector<std::uint32_t> callbackEcx;
  SaveLoadExtFixture() {
    e.Load(blocks::save_load_ext_routines);
    e.Stub(0x4937b0, 0, [](Emu&) { return 0x6161; });
    Continue(0x43bc35);
    Continue(0x43bada);
    file = e.Alloc(0x40);
    extMem = e.Alloc(0x100000);
    e.WriteU32(0x7201954, extMem);
    // The flag byte both routines test before doing anything.
    e.WriteU8(0x7201951, 1);
    e.Stub(kFileByte, 4, [this](Emu& emu) {
      inOrder = inOrder && emu.Reg(UC_X86_REG_ECX) == file && emu.Arg(0) == nextByte;
      ++nextByte;
      ++byteCalls;
      return 1u;
    });
    e.Stub(0x401500, 0, [this](Emu& emu) {
      callbackEcx.push_back(emu.Reg(UC_X86_REG_ECX));
      return 0u;
    });
  }
  // Resets the byte tracking, puts the file in esi and runs one entry with a step budget large
  // enough for 0xC0000 per-byte calls.
  emu::Result Run(std::uint32_t entry) {
    nextByte = extMem + 0x40000;
    byteCalls = 0;
    inOrder = true;
    callbackEcx.clear();
    Regs r;
    r.esi = file;
    return e.Run(Cdecl(entry, {}, r), 20'000'000);
  }
  // The stubs reached, with the run of per-byte calls shown once.
  static std::vector<std::uint32_t> Squeezed(const std::vector<std::uint32_t>& calls) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t c : calls)
      if (out.empty() || c != kFileByte || out.back() != kFileByte) out.push_back(c);
    return out;
  }
};

// Saving calls the filled save slots with ecx = ExtMem + 0x40000 and then passes 0xC0000 bytes,
// from that address to the end of the 0x100000 ExtMem, one call per byte.
TEST_F(SaveLoadExtFixture, SavingCallsTheSaveSlotsThenPassesEveryExtendedByte) {
  const auto& b = blocks::save_load_ext_routines;
  EXPECT_EQ(b.at("LoadExtRoutine"), 0x8e9158u);
  EXPECT_EQ(b.at("SaveExtCallbacks"), kSaveSlots);
  EXPECT_EQ(b.at("LoadExtCallbacks"), kLoadSlots);
  EXPECT_EQ(Bytes(b.bytes.begin() + 0x64, b.bytes.begin() + 0x64 + 40), Bytes(40, 0));
  EXPECT_EQ(Bytes(b.bytes.begin() + 0xf4, b.bytes.begin() + 0xf4 + 40), Bytes(40, 0));

  e.WriteU32(kSaveSlots + 4, 0x401500);
  // A filled load slot must not be called while saving.
  e.WriteU32(kLoadSlots, 0x401500);  // not the save's
  auto r = Run(0x8e90c8);
  EXPECT_EQ(byteCalls, 0xC0000u);
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(callbackEcx, std::vector<std::uint32_t>{extMem + 0x40000});
  EXPECT_EQ(Squeezed(r.stubCalls), (std::vector<std::uint32_t>{0x4937b0, 0x401500, kFileByte, 0x43bc35}));
  EXPECT_EQ(continuedEax, 0x6161u);
}

// Loading passes the bytes first and then calls the load slots, the reverse of the save order.
TEST_F(SaveLoadExtFixture, LoadingPassesEveryExtendedByteThenCallsTheLoadSlots) {
  e.WriteU32(kLoadSlots + 36, 0x401500);
  auto r = Run(0x8e9158);
  EXPECT_EQ(byteCalls, 0xC0000u);
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(callbackEcx, std::vector<std::uint32_t>{extMem + 0x40000});
  EXPECT_EQ(Squeezed(r.stubCalls), (std::vector<std::uint32_t>{0x4937b0, kFileByte, 0x401500, 0x43bada}));
  EXPECT_EQ(continuedEax, 0x6161u);
}

// With the flag at 0 or ExtMem at 0, each entry reaches only its first call and its continuation,
// and no byte is passed.
TEST_F(SaveLoadExtFixture, BothDoNothingWhileTheFlagIsOffOrExtMemIsMissing) {
  e.WriteU32(kSaveSlots, 0x401500);
  e.WriteU32(kLoadSlots, 0x401500);
  const struct {
    std::uint8_t flag;
    bool extMemThere;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& c : cases) {
    e.WriteU8(0x7201951, c.flag);
    e.WriteU32(0x7201954, c.extMemThere ? extMem : 0);
    EXPECT_EQ(Run(0x8e90c8).stubCalls, (std::vector<std::uint32_t>{0x4937b0, 0x43bc35}));
    EXPECT_EQ(Run(0x8e9158).stubCalls, (std::vector<std::uint32_t>{0x4937b0, 0x43bada}));
    EXPECT_EQ(byteCalls, 0u);
  }
}

}  // namespace
}  // namespace kelm
