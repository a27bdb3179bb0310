// The AI blocks that compute, under the emulator: the AI level mask, the
// level compression, the ruler-strength score and bonus, and the heir score
// against small fixture generals. Game routines are stubs that keep to the
// contracts the blocks' headers state.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/support/continuation.h"
#include "rules/support/trampoline.h"

namespace kelm::emu {
namespace {

using test::Continuation;

constexpr std::uint32_t kGenerals = 0x720da14;
constexpr std::uint32_t kGeneralSize = 400;
constexpr std::uint32_t kStubArea = 0x700000;  // addresses for virtual routines

std::uint32_t General(std::uint32_t n) { return kGenerals + kGeneralSize * n; }
void SetAiLevel(Emu& e, std::uint32_t n, std::uint32_t level, std::uint32_t gameBits = 0) {
  e.WriteU32(General(n) + 0x10c, level << 2 | gameBits);
}

// An object whose routine table holds one stub at `slot`.
std::uint32_t ObjectWithVirtual(Emu& e, std::uint32_t slot, std::uint32_t stub) {
  const std::uint32_t object = e.Alloc(0x100);
  const std::uint32_t table = e.Alloc(0x100);
  e.WriteU32(object, table);
  e.WriteU32(table + slot, stub);
  return object;
}

TEST(AiLevelMaskBlock, TheGameSeesOnlyItsOwnTwoBits) {
  for (std::uint32_t dword : {0u, 3u, (11u << 2) | 2u, 0xFFFFFFFFu}) {
    Emu e;
    e.Load(blocks::ai_level_mask);
    Continuation back(e, 0x5ef945);
    const std::uint32_t general = e.Alloc(0x200);
    e.WriteU32(general + 0x10c, dword);
    Regs regs;
    regs.esi = general;
    e.Run(Cdecl(blocks::ai_level_mask.address, {}, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(back.eax, dword & 3) << dword;
  }
}

std::uint32_t Compressed(std::uint32_t v) {
  // 50 and above: 31 + (v - 50) / 2, the shift arithmetic.
  return static_cast<std::int32_t>(v) < 50 ? v : static_cast<std::uint32_t>(31 + (static_cast<std::int32_t>(v) - 50) / 2);
}

TEST(LevelCompressBlocks, ValuesFrom50OnCountHalf) {
  const std::uint32_t values[] = {0, 31, 49, 50, 51, 52, 100, 255, 10000, static_cast<std::uint32_t>(-5)};
  for (std::uint32_t v : values) {
    SCOPED_TRACE(v);
    EXPECT_EQ(Compressed(50), 31u);
    {
      // The argument the game pushed for its call at 0x5dfc1a; that call
      // is a stand-in taking it back.
      Emu e;
      e.Load(blocks::level_compress_argument);
      e.Write(0x5dfc1a, std::vector<std::uint8_t>{0x58, 0xC3});  // pop eax; ret
      const std::uint32_t hook = test::Trampoline(e, test::PushImm(v), blocks::level_compress_argument.address);
      EXPECT_EQ(e.Run(Cdecl(hook)).eax, Compressed(v));
    }
    {
      Emu e;
      e.Load(blocks::level_compress_force);
      Continuation back(e, 0x5dfa66);
      const std::uint32_t force = e.Alloc(0x40);
      e.WriteU32(force + 8, v);
      Regs regs;
      regs.esi = force;
      e.Run(Cdecl(blocks::level_compress_force.address, {}, regs));
      EXPECT_EQ(back.eax, Compressed(v));
    }
  }
  EXPECT_EQ(Compressed(100), 56u);
  EXPECT_EQ(Compressed(51), 31u);
}

// The score in entry esi of the array at [esp+0x30] of the frame, by the
// general's AI level.
TEST(RulerStrengthScoreBlock, TheLevelSetsTheScore) {
  struct Case {
    std::uint32_t level;
    std::int32_t score, expected;
  };
  const Case cases[] = {
      {0, 800, 800},    {1, 801, 400},     {1, -3, -2},       {2, 803, 200},    {2, -8, -2},
      {3, 800, 0},      {4, 800, 1000},    {5, 800, 1300},    {6, 800, 1800},   {7, 1000, 2000},
      {7, 1001, 2501},  {8, 1000, 2000},   {8, 1001, 3001},   {9, 800, 2300},   {10, 800, 2800},
      {11, 800, 3600},  {12, 800, 800},    {63, 800, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Emu e;
    e.Load(blocks::ruler_strength_score);
    constexpr std::uint32_t kEntry = 3;
    Continuation back(e, 0x5e9346, 0x30 + 4 * kEntry);
    SetAiLevel(e, 42, c.level, 1);
    std::vector<std::uint32_t> frame(24, 0);
    frame[11 + kEntry] = static_cast<std::uint32_t>(c.score);  // [esp+0x30] is the twelfth dword past the return
    Regs regs;
    regs.eax = 42;
    regs.esi = kEntry;
    e.Run(Cdecl(blocks::ruler_strength_score.address, frame, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(static_cast<std::int32_t>(back.stackValue), c.expected);
    EXPECT_EQ(back.eax, 42u) << "the general's number stays in eax";
  }
}

// A computer ruler above level 3 adds (level - 3) x 5 to the corps' amount.
TEST(RulerStrengthBonusBlock, AComputerRulersLevelRaisesTheAmount) {
  struct Case {
    const char* what;
    std::uint32_t level;
    bool player;
    std::uint32_t expected;
  };
  const Case cases[] = {{"level 11 (极强)", 11, false, 140}, {"level 4", 4, false, 105}, {"level 3", 3, false, 100},
                        {"level 0", 0, false, 100},        {"a player's ruler", 11, true, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(blocks::ruler_strength_bonus);
    Continuation back(e, 0x5987e9, 0x14);
    e.Stub(kStubArea, 0, [](Emu&) { return 6u; });  // the corps' force number
    e.Stub(kStubArea + 0x10, 0, [&](Emu&) { return c.player ? 1u : 0u; });
    const std::uint32_t corps = ObjectWithVirtual(e, 0x40, kStubArea);
    const std::uint32_t force = ObjectWithVirtual(e, 0x48, kStubArea + 0x10);
    e.WriteU32(force + 4, 77);  // its ruler
    e.StubLookup(0x490aa0, 4, {{6, force}});
    SetAiLevel(e, 77, c.level, 3);
    std::vector<std::uint32_t> frame(8, 0);
    frame[4] = 100;  // [esp+0x14]
    Regs regs;
    regs.esi = corps;
    e.Run(Cdecl(blocks::ruler_strength_bonus.address, frame, regs));
    EXPECT_EQ(back.reached, 1);
    EXPECT_EQ(back.stackValue, c.expected);
  }
}

// The heir score of a candidate against fixture generals.
struct HeirEmu {
  Emu e;
  std::uint32_t ruler = 0, candidate = 0, rank = 0;
  bool rulerValid = true, candidateFound = true;
  std::uint32_t abilities[5] = {80, 70, 60, 50, 90};
  std::uint32_t rivalry = 5;

  HeirEmu() {
    for (const patch::Block* b : {&blocks::heir_score, &blocks::percent_routine, &blocks::at_least_routine})
      e.Load(*b);
    ruler = e.Alloc(0x200);
    candidate = e.Alloc(0x200);
    rank = e.Alloc(0x40);
    e.WriteU8(rank + 0x36, 10);
    e.WriteU32(candidate + 0xa4, 12);  // his rank number
    e.WriteU32(candidate + 0xf4, 3);
    e.WriteU32(candidate + 0x10c, 4 << 2 | 2);  // AI level 4, game bits 2
    e.Stub(0x47a630, 0, [this](Emu& em) {
      const std::uint32_t object = em.Reg(UC_X86_REG_ECX);
      return object == ruler ? (rulerValid ? 1u : 0u) : 1u;
    });
    e.Stub(0x490b00, 4, [this](Emu& em) { return em.Arg(0) == 55 && candidateFound ? candidate : 0u; });
    e.Stub(0x489050, 4, [this](Emu& em) { return abilities[em.Arg(0)]; });
    e.Stub(0x490c10, 4, [this](Emu& em) { return em.Arg(0) == 12 ? rank : 0u; });
    e.Stub(0x489f80, 4, [this](Emu& em) { return em.Arg(0) == candidate ? rivalry : 0u; });
  }
  std::int32_t Score() {
    return static_cast<std::int32_t>(e.Run(Thiscall(blocks::heir_score.address, ruler, {55})).eax);
  }
};

TEST(HeirScoreBlock, WeighsAbilitiesRankMeritAndLevel) {
  // 40% 80 + 0% 70 + 20% 60 + 40% 50 + 100% 90 = 154; + 3 x 10; + 10 x 3;
  // - 10 x 2; + 5 x T[4] = 20; - 4 x 5.
  HeirEmu h;
  EXPECT_EQ(h.Score(), 154 + 30 + 30 - 20 + 20 - 20);
}

TEST(HeirScoreBlock, TheLevelTableAndItsEdges) {
  const std::int32_t table[] = {3, 2, 1, 0, 4, 5, 6, 7, 8, 9, 10, 11};
  for (std::uint32_t level = 0; level < 14; ++level) {
    SCOPED_TRACE(level);
    HeirEmu h;
    h.e.WriteU32(h.candidate + 0x10c, level << 2);
    const std::int32_t bonus = level < 12 ? 5 * table[level] : 0;
    EXPECT_EQ(h.Score(), 154 + 30 + 30 + bonus - 20);
  }
}

TEST(HeirScoreBlock, RejectedAndNegativeScoresAreZero) {
  {
    HeirEmu h;
    h.rulerValid = false;
    EXPECT_EQ(h.Score(), 0);
  }
  {
    HeirEmu h;
    h.candidateFound = false;
    EXPECT_EQ(h.Score(), 0);
  }
  {
    HeirEmu h;
    h.rivalry = 1000;
    EXPECT_EQ(h.Score(), 0);
  }
  {
    HeirEmu h;  // no object for his rank: that term is 0
    h.e.WriteU32(h.candidate + 0xa4, 13);
    EXPECT_EQ(h.Score(), 154 + 30 - 20 + 20 - 20);
  }
}

}  // namespace
}  // namespace kelm::emu
