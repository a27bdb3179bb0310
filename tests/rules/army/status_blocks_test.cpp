// The troop status code under the emulator: the mask test, every restriction
// stub with the bit set and clear, the zone-of-control stubs, the per-turn
// step's forced actions and changes, the unit loop, the status name, message
// and animation code. The game's routines are stubbed by the contracts the
// blocks' headers state.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <cstring>
#include <string>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "rules/base/hook_code.h"
#include "rules/support/continuation.h"

namespace kelm::emu {
namespace {

using test::Continuation;

constexpr std::uint32_t kMasks = 0x9128e8;
constexpr std::uint32_t kChanges = 0x912908;
constexpr std::uint32_t kAnims = 0x912928;
constexpr std::uint32_t kNames = 0x9128a8;

constexpr std::uint32_t kHeld = 0x4952c0;
constexpr std::uint32_t kIsValid = 0x47a630;
constexpr std::uint32_t kStatusMoraleChange = 0x4964f0;
constexpr std::uint32_t kStatusDisplay = 0x588bb0;
constexpr std::uint32_t kDisplayView = 0x96a59d8;
constexpr std::uint32_t kOrderHome = 0x4a2f10;
constexpr std::uint32_t kUnitAi = 0x5a1e40;
constexpr std::uint32_t kTurnStep = 0x599b40;
constexpr std::uint32_t kArmyByNumber = 0x490e70;

// Unit object fields.
constexpr std::uint32_t kSoldiers = 0x18, kMorale = 0x1a, kGold = 0x1c, kFood = 0x20,
                        kStatus = 0x24, kOrder = 0x2c, kFlags = 0x40;

// The status blocks, the common routines they call and a unit.
struct StatusEmu {
  Emu e;
  std::uint32_t unit;
  StatusEmu() {
    for (const patch::Block* b : patch::AllBlocks())
      if (b->owner == "WriteArmyStatusTable" || b->owner == "WriteCommonFunctions") e.Load(*b);
    unit = e.Alloc(0x100);
  }
  void SetStatus(std::uint32_t status, std::uint32_t mask) {
    e.WriteU32(unit + kStatus, status);
    if (status <= 7) e.WriteU32(kMasks + 4 * status, mask);
  }
};

TEST(StatusBitTest, AnswersTheBitOfTheMaskOfTheUnitsStatus) {
  StatusEmu s;
  s.e.WriteU32(kMasks + 4 * 3, 0x881);
  s.e.WriteU32(kMasks, 0xFFF);  // slot 0 never holds restrictions, but the test reads it
  struct Case {
    std::uint32_t status, bit, expected;
  } cases[] = {{3, 0, 1}, {3, 7, 1}, {3, 11, 1}, {3, 1, 0}, {3, 12, 0},
               {7, 11, 1},  // the default table's poison: bit 11 only
               {7, 0, 0},  {9, 0, 1}, {0x80000001u, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " bit " + std::to_string(c.bit));
    s.e.WriteU32(s.unit + kStatus, c.status);
    Regs regs;
    regs.ecx = s.unit;
    EXPECT_EQ(s.e.Run(Stdcall(0x912938, {c.bit}, regs)).eax, c.expected);
  }
}

TEST(StatusBitTest, AStatusPastTheTableCountsAsTheNormalState) {
  StatusEmu s;
  s.e.WriteU32(kMasks, 0);
  for (std::uint32_t status : {8u, 200u, 0xFFFFFFFFu}) {
    s.e.WriteU32(s.unit + kStatus, status);
    Regs regs;
    regs.ecx = s.unit;
    EXPECT_EQ(s.e.Run(Stdcall(0x912938, {0}, regs)).eax, 0u) << status;
  }
}

// Every jump and call hook: the site, the bit its stub tests, the game check
// the replaced call reached.
struct Hook {
  std::uint32_t site, stub, bit, check;
  bool call;
};
const Hook kHooks[] = {
    {0x57287d, 0x912950, 0, 0x495300, false}, {0x5a4d37, 0x912968, 0, 0x495300, false},
    {0x5ad9a8, 0x912980, 0, 0x495300, false}, {0x584c4e, 0x912998, 3, 0x495340, false},
    {0x5a6651, 0x9129b0, 3, 0x495340, false}, {0x586c75, 0x9129c8, 3, 0x495340, false},
    {0x5a39e2, 0x9129e0, 4, 0x495380, false}, {0x5a325b, 0x912a00, 4, 0x495380, false},
    {0x5a4426, 0x912a18, 4, 0x495380, false}, {0x5871d5, 0x912a30, 4, 0x495380, false},
    {0x5a3b3b, 0x912a48, 5, 0x4953c0, false}, {0x5a31c6, 0x912a68, 6, 0x495400, false},
    {0x578bed, 0x912a80, 7, 0x495440, true},  {0x5a8372, 0x912a80, 7, 0x495440, true},
    {0x5a3a3b, 0x912aa0, 8, 0x495600, false}, {0x5a3a4c, 0x912ab8, 8, 0x495600, false},
    {0x57c120, 0x912ad8, 8, 0x495600, false}, {0x5a39c7, 0x912b30, 10, 0x495640, false},
    {0x5a39be, 0x912b50, 11, 0x495680, false},
};

// The game's side of a hook: at the site the jump (or call) into the stub,
// behind it the code that reads the check's answer.
TEST(StatusRestrictions, EachStubRefusesForItsBitAndElseMakesTheGamesCheck) {
  for (const Hook& h : kHooks) {
    for (bool set : {true, false}) {
      SCOPED_TRACE(std::to_string(h.bit) + (set ? " set" : " clear") + " at " + std::to_string(h.site));
      StatusEmu s;
      std::vector<std::uint8_t> hook = {static_cast<std::uint8_t>(h.call ? 0xE8 : 0xE9)};
      const std::uint32_t rel = h.stub - (h.site + 5);
      for (int i = 0; i < 4; ++i) hook.push_back(static_cast<std::uint8_t>(rel >> (8 * i)));
      s.e.Write(h.site, hook);
      Continuation back(s.e, h.site + 5);
      int checks = 0;
      std::uint32_t checkedUnit = 0;
      s.e.Stub(h.check, 0, [&](Emu& e) {
        ++checks;
        checkedUnit = e.Reg(UC_X86_REG_ECX);
        return 0x77u;
      });
      s.SetStatus(5, (set ? 1u << h.bit : 0u) | (1u << ((h.bit + 1) % 12)));
      Regs regs;
      regs.ecx = s.unit;
      regs.eax = 0x12345678;
      regs.edx = 0x0EDC0EDC;
      s.e.Run(Cdecl(h.site, {}, regs));
      EXPECT_EQ(back.reached, 1);
      EXPECT_EQ(checks, set ? 0 : 1);
      if (!set) {
        EXPECT_EQ(checkedUnit, s.unit);
      }
      EXPECT_EQ(back.eax, set ? 0u : 0x77u);
    }
  }
}

TEST(StatusRestrictions, TheMapZoneOfControlCallGoesThroughTheUnitsMethodTable) {
  for (bool set : {true, false}) {
    StatusEmu s;
    s.e.Write(0x56e17f, std::vector<std::uint8_t>{0xE9, 0x74, 0x49, 0x3A, 0x00, 0x90});
    Continuation back(s.e, 0x56e185);
    const std::uint32_t methods = s.e.Alloc(0x100);
    s.e.WriteU32(methods + 0x94, 0x495a00);
    int calls = 0;
    s.e.Stub(0x495a00, 0, [&](Emu&) {
      ++calls;
      return 1u;
    });
    s.SetStatus(2, set ? 0x200 : 0xDFF);
    Regs regs;
    regs.ecx = s.unit;
    regs.edx = methods;
    s.e.Run(Cdecl(0x56e17f, {}, regs));
    EXPECT_EQ(calls, set ? 0 : 1) << set;
    EXPECT_EQ(back.eax, set ? 0u : 1u) << set;
  }
}

TEST(StatusRestrictions, TheSupplySearchSkipsAUnitWithoutZoneOfControl) {
  StatusEmu s;
  s.e.Write(0x911f2d, std::vector<std::uint8_t>{0xE9, 0xE6, 0x0B, 0x00, 0x00, 0x90});
  Continuation back(s.e, 0x911f33);
  struct Case {
    bool unit;
    std::uint32_t mask;
    bool kept;
  } cases[] = {{true, 0x200, false}, {true, 0xDFF, true}, {true, 0, true}, {false, 0x200, false}};
  for (const Case& c : cases) {
    s.SetStatus(4, c.mask);
    Regs regs;
    regs.eax = c.unit ? s.unit : 0;
    s.e.Run(Cdecl(0x911f2d, {}, regs));
    EXPECT_EQ(back.eax, c.kept ? s.unit : 0u) << c.mask;
  }
}

// The per-turn step with the game's routines recorded.
struct TurnStep : StatusEmu {
  bool held = false;
  bool valid = true;
  std::vector<std::string> calls;
  std::vector<std::vector<std::int32_t>> shown;  // change, kind
  std::uint32_t maskDuringAi = 0;
  Continuation back{e, 0x599ba3};

  TurnStep() {
    e.Write(0x599b9e, std::vector<std::uint8_t>{0xE9, 0x3D, 0x90, 0x37, 0x00});
    e.Stub(kHeld, 0, [this](Emu&) { return held ? 1u : 0u; });
    e.Stub(kIsValid, 0, [this](Emu&) { return valid ? 1u : 0u; });
    e.Stub(kOrderHome, 0, [this](Emu& e) {
      calls.push_back(e.Reg(UC_X86_REG_ECX) == unit ? "home" : "home of another");
      return 0u;
    });
    e.Stub(kUnitAi, 0, [this](Emu& e) {
      calls.push_back(e.Reg(UC_X86_REG_ECX) == unit ? "ai" : "ai of another");
      maskDuringAi = e.ReadU32(kMasks + 4 * e.ReadU32(unit + kStatus));
      e.WriteU32(unit + kOrder, 0xBAD);  // the AI rewrites the standing order
      return 0u;
    });
    e.Stub(kStatusMoraleChange, 4, [this](Emu& e) {
      const auto delta = static_cast<std::int32_t>(e.Arg(0));
      calls.push_back("morale " + std::to_string(delta));
      e.WriteU8(unit + kMorale, static_cast<std::uint8_t>(e.ReadU8(unit + kMorale) + delta));
      return static_cast<std::uint32_t>(delta);
    });
    e.Stub(kStatusDisplay, 12, [this](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), kDisplayView);
      EXPECT_EQ(e.Arg(2), unit);
      shown.push_back({static_cast<std::int32_t>(e.Arg(0)), static_cast<std::int32_t>(e.Arg(1))});
      return 0u;
    });
  }
  void Changes(std::int8_t s, std::int8_t m, std::int8_t g, std::int8_t f, std::uint32_t status) {
    e.Write(kChanges + 4 * status, std::vector<std::uint8_t>{static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(m),
                                    static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(f)});
  }
  Result Run() {
    Regs regs;
    regs.esi = unit;
    return e.Run(Cdecl(0x599b9e, {}, regs));
  }
  bool Acted() { return (e.ReadU32(unit + kFlags) & 1) != 0; }
};

TEST(StatusTurnStep, TheMaskDecidesTheForcedAction) {
  struct Case {
    std::uint32_t mask;
    bool held;
    std::vector<std::string> calls;
    bool acted;
  } cases[] = {
      {0x1, false, {}, true},         // uncontrollable alone: stands
      {0xFF9, false, {}, true},       // the same with other restrictions
      {0x7, false, {"home"}, true},   // bits 0..2 not exactly 1, bit 1: home
      {0x3, false, {"home"}, true},
      {0x2, false, {"home"}, true},
      {0x5, false, {"ai"}, true},     // bit 2 without bit 1: the AI attacks
      {0x4, false, {"ai"}, true},
      {0x0, false, {}, false},
      {0x880, false, {}, false},
      {0x7, true, {}, false},         // the game holds the unit back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mask) + (c.held ? " held" : ""));
    TurnStep t;
    t.held = c.held;
    t.SetStatus(5, c.mask);
    t.Changes(0, 0, 0, 0, 5);
    t.e.WriteU32(t.unit + kFlags, 0x100);
    t.Run();
    EXPECT_EQ(t.calls, c.calls);
    EXPECT_EQ(t.Acted(), c.acted);
    EXPECT_EQ(t.e.ReadU32(t.unit + kFlags) & 0x100, 0x100u);
    EXPECT_EQ(t.back.reached, 1);
    EXPECT_EQ(t.back.eax, 5u);  // the replaced read of the status
    EXPECT_TRUE(t.shown.empty());
  }
}

TEST(StatusTurnStep, TheForcedAttackRunsTheAiWithBitZeroClearedAndKeepsTheOrder) {
  TurnStep t;
  t.SetStatus(6, 0xD85);
  for (std::uint32_t i = 0; i < 4; ++i) t.e.WriteU32(t.unit + kOrder + 4 * i, 0x100 + i);
  t.Run();
  EXPECT_EQ(t.calls, std::vector<std::string>{"ai"});
  EXPECT_EQ(t.maskDuringAi, 0xD84u);
  EXPECT_EQ(t.e.ReadU32(kMasks + 4 * 6), 0xD85u);
  for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(t.e.ReadU32(t.unit + kOrder + 4 * i), 0x100 + i);
}

TEST(StatusTurnStep, EachChangeAddsItsPercentOfTheUnitsAmountAndIsShown) {
  TurnStep t;
  t.SetStatus(7, 0x800);
  t.Changes(-2, 5, -50, 100, 7);
  t.e.WriteU16(t.unit + kSoldiers, 1000);
  t.e.WriteU8(t.unit + kMorale, 80);
  t.e.WriteU32(t.unit + kGold, 301);
  t.e.WriteU32(t.unit + kFood, 4000);
  t.Run();
  EXPECT_EQ(t.e.ReadU16(t.unit + kSoldiers), 980);
  EXPECT_EQ(t.e.ReadU8(t.unit + kMorale), 84);
  EXPECT_EQ(t.e.ReadU32(t.unit + kGold), 151u);  // -150: toward zero
  EXPECT_EQ(t.e.ReadU32(t.unit + kFood), 8000u);
  EXPECT_EQ(t.calls, std::vector<std::string>{"morale 4"});
  EXPECT_EQ(t.shown, (std::vector<std::vector<std::int32_t>>{{-20, 0}, {4, 2}, {-150, 1}, {4000, 3}}));
  EXPECT_FALSE(t.Acted());
}

TEST(StatusTurnStep, ChangesStayWithinTheFieldsAndSmallOnesRoundToNothing) {
  struct Case {
    std::int8_t s, g;
    std::uint16_t soldiers;
    std::uint32_t gold;
    std::uint16_t soldiersAfter;
    std::uint32_t goldAfter;
    std::size_t shown;
  } cases[] = {
      {100, 100, 40000, 20000000, 0xFFFF, 40000000, 2},  // soldiers capped
      {-100, -100, 5, 7, 0, 0, 2},
      {-2, -1, 40, 99, 40, 99, 0},  // under one: no change, nothing shown
  };
  for (const Case& c : cases) {
    TurnStep t;
    t.SetStatus(3, 0);
    t.Changes(c.s, 0, c.g, 0, 3);
    t.e.WriteU16(t.unit + kSoldiers, c.soldiers);
    t.e.WriteU32(t.unit + kGold, c.gold);
    t.Run();
    EXPECT_EQ(t.e.ReadU16(t.unit + kSoldiers), c.soldiersAfter);
    EXPECT_EQ(t.e.ReadU32(t.unit + kGold), c.goldAfter);
    EXPECT_EQ(t.shown.size(), c.shown);
  }
}

TEST(StatusTurnStep, TheNormalStateAndARefusedUnitChangeNothing) {
  {
    TurnStep t;
    t.SetStatus(0, 0x7);
    t.Changes(-50, -50, -50, -50, 0);
    t.e.WriteU16(t.unit + kSoldiers, 1000);
    t.Run();
    EXPECT_TRUE(t.calls.empty());
    EXPECT_EQ(t.e.ReadU16(t.unit + kSoldiers), 1000);
    EXPECT_EQ(t.back.eax, 0u);
  }
  {
    TurnStep t;
    t.valid = false;
    t.SetStatus(2, 0x2);
    t.Changes(-50, 0, 0, 0, 2);
    t.e.WriteU16(t.unit + kSoldiers, 1000);
    t.Run();
    EXPECT_EQ(t.calls, std::vector<std::string>{"home"});
    EXPECT_EQ(t.e.ReadU16(t.unit + kSoldiers), 1000);
  }
}

TEST(StatusUnitLoop, EveryUnitOfTheListThatTheGameHasGoesThroughTheStep) {
  StatusEmu s;
  const std::uint32_t other = s.e.Alloc(0x100);
  const std::uint32_t dead = s.e.Alloc(0x100);
  s.e.StubLookup(kArmyByNumber, 4, {{3, s.unit}, {8, other}, {9, dead}});
  s.e.Stub(kIsValid, 0, [&](Emu& e) { return e.Reg(UC_X86_REG_ECX) == dead ? 0u : 1u; });
  std::vector<std::uint32_t> stepped;
  s.e.Stub(kTurnStep, 0, [&](Emu& e) {
    stepped.push_back(e.Reg(UC_X86_REG_ECX));
    return 0u;
  });
  const std::uint32_t list = s.e.Alloc(32);
  const std::uint32_t numbers[] = {3, 5, 9, 8};
  for (std::uint32_t i = 0; i < 4; ++i) s.e.WriteU32(list + 4 * i, numbers[i]);
  // The game's pass around the loop: its list in esi .. edi, then on.
  using test::kEdi;
  using test::kEsi;
  test::GameCode pass(0x59a000);
  pass.Push(kEsi).Push(kEdi).MovImm(kEsi, list).MovImm(kEdi, list + 16).Jmp(0x59a11e);
  pass.WriteTo(s.e);
  test::GameCode after(0x59a148);
  after.Store(list + 16, kEsi).Pop(kEdi).Pop(kEsi).Ret();
  after.WriteTo(s.e);
  s.e.Run(Cdecl(0x59a000));
  EXPECT_EQ(stepped, (std::vector<std::uint32_t>{s.unit, other}));
  EXPECT_EQ(s.e.ReadU32(list + 16), list + 16);  // the whole list walked
}

TEST(StatusTexts, TheShownNameAndTheMessageNameComeFromTheSlots) {
  StatusEmu s;
  Continuation shown(s.e, 0x64466a);
  for (std::uint32_t status : {0u, 1u, 7u, 8u}) {
    s.e.WriteU32(s.unit + kStatus, status);
    Regs regs;
    regs.ecx = s.unit;
    s.e.Run(Cdecl(0x644646, {}, regs));
    EXPECT_EQ(shown.eax, kNames + 8 * (status <= 7 ? status : 0)) << status;
  }

  // The message: the name of index + 1 after the game's text.
  Continuation back(s.e, 0x4aec3a);
  s.e.Write(0x4aec35, std::vector<std::uint8_t>{0xE9, 0xC6, 0x40, 0x46, 0x00});
  s.e.Write(kNames + 8 * 3, std::vector<std::uint8_t>{'A', 'B', 'C', 0});
  const std::uint32_t text = s.e.Alloc(32);
  s.e.Write(text, std::vector<std::uint8_t>{'x', 'y', 0, 'z', 'z', 'z', 'z', 'z'});
  Regs regs;
  regs.eax = 2;
  regs.edi = text;
  s.e.Run(Cdecl(0x4aec35, {}, regs));
  EXPECT_EQ(back.reached, 1);
  EXPECT_EQ(s.e.Read(text, 7), (std::vector<std::uint8_t>{'x', 'y', 'A', 'B', 'C', 0, 'z'}));
}

TEST(StatusTexts, TheMessageIndexIsTheStatusLessOneUpToSix) {
  StatusEmu s;
  Continuation message(s.e, 0x4aeb0e);
  Continuation none(s.e, 0x4aec13);
  for (std::uint32_t status : {1u, 7u, 0u, 8u}) {
    s.e.WriteU32(s.unit + kStatus, status);
    Regs regs;
    regs.esi = s.unit;
    s.e.Run(Cdecl(0x4aeaec, {}, regs));
  }
  EXPECT_EQ(message.reached, 2);
  EXPECT_EQ(message.eax, 6u);
  EXPECT_EQ(none.reached, 2);
}

TEST(StatusAnimation, ANonZeroTableIdReplacesTheGamesOwn) {
  StatusEmu s;
  s.e.Write(0x565ac6, std::vector<std::uint8_t>{0xE9, 0xDD, 0xD2, 0x3A, 0x00});
  s.e.Stub(0x56dba0, 0, [](Emu&) { return 0x33u; });
  Continuation back(s.e, 0x565af6);
  s.e.WriteU8(kAnims + 6, 0);
  struct Case {
    std::uint32_t status, expected;
  } cases[] = {{1, 0x1F}, {7, 0x05}, {6, 0x33}, {0, 0x33}, {8, 0x33}};
  for (const Case& c : cases) {
    s.e.WriteU32(s.unit + kStatus, c.status);
    Regs regs;
    regs.esi = s.unit;
    s.e.Run(Cdecl(0x565ac6, {}, regs));
    EXPECT_EQ(back.eax, c.expected) << c.status;
  }
}

}  // namespace
}  // namespace kelm::emu
