// The emulator harness: calls, stubs, game memory, and the faults it must report.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include "emu.h"
#include "patch_test/test_blocks.h"

namespace kelm::emu {
namespace {

// Each case passes one value in EAX and the other as the only stack argument, and expects the
// larger one back. The -7 against -2 case gives -2, so the comparison must be signed.
TEST(EmuHarness, RunsAKnownRoutineWithStackArgumentsAndRegisters) {
  Emu e;
  e.Load(test_blocks::at_least_example);
  const struct {
    std::int32_t value, arg, expected;
  } cases[] = {{5, 3, 5}, {3, 5, 5}, {-7, -2, -2}, {0, 0, 0}};
  for (const auto& c : cases) {
    Regs regs;
    regs.eax = static_cast<std::uint32_t>(c.value);
    auto r = e.Run(Stdcall(0x8e8ae0, {static_cast<std::uint32_t>(c.arg)}, regs));
    EXPECT_EQ(static_cast<std::int32_t>(r.eax), c.expected) << c.value << " vs " << c.arg;
  }
}

// The same Emu runs the routine twice. The second run must execute the byte that WriteU8 changed,
// not the code as it stood when it first ran.
TEST(EmuHarness, CodeRewrittenAfterItRanRunsAsRewritten) {
  Emu e;
  e.Load(test_blocks::at_least_example);
  Regs regs;
  regs.eax = 3;
  EXPECT_EQ(e.Run(Stdcall(0x8e8ae0, {5}, regs)).eax, 5u);
  e.WriteU8(0x8e8ae4, 0x7E);  // jge becomes jle: the routine now gives the smaller value
  EXPECT_EQ(e.Run(Stdcall(0x8e8ae0, {5}, regs)).eax, 3u);
}

// With arguments {10, 7}, the stub sees only 7 and returns 14, and the block gives 10 + 14 = 24.
// stubCalls lists the stub once because it is reached once.
TEST(EmuHarness, StubsSeeTheirArgumentsAndRemoveThem) {
  Emu e;
  e.Load(test_blocks::emu_sum);
  std::vector<std::uint32_t> seen;
  e.Stub(0x401000, 4, [&](Emu& emu) {
    seen.push_back(emu.Arg(0));
    return emu.Arg(0) * 2;
  });
  auto r = e.Run(Stdcall(0x920000, {10, 7}));
  EXPECT_EQ(r.eax, 24u);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{7}));
  EXPECT_EQ(r.stubCalls, (std::vector<std::uint32_t>{0x401000}));
}

// The stub leaves the 4 argument bytes the block expects it to remove, so ESP is off on return and
// Run must throw.
TEST(EmuHarness, AStubThatRemovesTooLittleBreaksTheCaller) {
  Emu e;
  e.Load(test_blocks::emu_sum);
  e.Stub(0x401000, 0, [](Emu& emu) { return emu.Arg(0); });  // cdecl where stdcall is meant
  EXPECT_THROW(e.Run(Stdcall(0x920000, {10, 7})), EmuError);
}

// Each entry is called as Cdecl with one argument and a 1000-instruction limit. removes is set
// after Cdecl so that keeps_no_args declares 4 bytes it never removes. Each message only has to
// appear somewhere in the error text.
TEST(EmuHarness, ReportsEachBreachOfTheCallingRules) {
  const auto& b = test_blocks::emu_faults;
  const struct {
    const char* entry;
    std::uint32_t removes;
    const char* message;
  } cases[] = {
      {"keeps_no_args", 4, "removed 0 argument bytes, expected 4"},
      {"clobbers_ebx", 0, "ebx changed from 0xb0b0b0b to 0x1"},
      {"runs_into_padding", 0, "reached int3 (0xCC padding) at 0x92011b"},
      {"reads_nowhere", 0, "read of unmapped 0x1000"},
      {"loops", 0, "did not return within 1000 instructions"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    Emu e;
    e.Load(b);
    try {
      CallSpec call = Cdecl(b.at(c.entry), {1});
      call.removes = c.removes;
      e.Run(call, 1000);
      ADD_FAILURE() << "no error";
    } catch (const EmuError& err) {
      EXPECT_NE(std::string(err.what()).find(c.message), std::string::npos) << err.what();
    }
  }
}

// trusts_ecx relies on ECX after its stub call; because the stub scrambles ECX, the result must
// not come out as 5.
TEST(EmuHarness, StubsScrambleTheRegistersACallDoesNotKeep) {
  const auto& b = test_blocks::emu_faults;
  Emu e;
  e.Load(b);
  e.Stub(0x401000, 4, [](Emu&) { return 0u; });
  auto r = e.Run(Cdecl(b.at("trusts_ecx")));
  EXPECT_NE(r.eax, 5u);
}

// PackedPos(-1, 2) puts 0xFFFF in the low half and 2 in the high half. CellAddress(1, 2) lies
// (1*200 + 2) * 20 = 4040 bytes past kMapCells.
TEST(EmuHarness, ModelsTheMapAndGameMemory) {
  Emu e;
  EXPECT_EQ(Emu::PackedPos(3, 199), 0x00C70003u);
  EXPECT_EQ(Emu::PackedPos(-1, 2), 0x0002FFFFu);
  EXPECT_EQ(Emu::CellAddress(1, 2), 0x6fb0e68u + (200 + 2) * 20);
  e.SetCell(199, 199, 2, 0x1f);
  EXPECT_EQ(e.ReadU32(Emu::CellAddress(199, 199)), 2u);
  EXPECT_EQ(e.ReadU32(Emu::CellAddress(199, 199) + 4), 0x1fu);
  EXPECT_EQ(e.ReadU32(Emu::CellAddress(0, 0)), 0u);
  std::uint32_t a = e.Alloc(244), b = e.Alloc(8);
  EXPECT_GE(b, a + 244);
  EXPECT_EQ(b % 16, 0u);
  e.WriteF32(a, 0.5f);
  EXPECT_EQ(e.ReadF32(a), 0.5f);
  EXPECT_THROW(e.ReadU32(0x1000), EmuError);
}

// Key 7 maps to 100, so 1 + 100 = 101. Key 8 is absent, so the stub gives 0 and the result is 1.
TEST(EmuHarness, LookUpStubsAnswerFromTheirTable) {
  Emu e;
  e.Load(test_blocks::emu_sum);
  e.StubLookup(0x401000, 4, {{7, 100}});
  EXPECT_EQ(e.Run(Stdcall(0x920000, {1, 7})).eax, 101u);
  EXPECT_EQ(e.Run(Stdcall(0x920000, {1, 8})).eax, 1u);
}

}  // namespace
}  // namespace kelm::emu
