// The expanded tree's code blocks under the emulator: the record look-ups
// over their whole ranges, the series abilities, the prerequisite and
// disabled-technology tests, the exclusive technologies' unlocking and
// effects, the computer's research goal, the unlock notice and a panel, on
// a small world of forces, state titles and technology records. Emu::Run
// checks on every call that the arguments are removed as declared and EBX,
// ESI, EDI, EBP kept.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "patch/blocks.h"
#include "patch/emu.h"
#include "patch/installed.h"
#include "tech/expanded_tree_writer.h"
#include "rules/base/hook_code.h"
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
using test::kEbp;
using test::kEbx;
using test::kEdi;
using test::kEsi;

constexpr std::uint32_t kScenario = 0x7201958;
constexpr std::uint32_t kTechRecords = 0x7285280;
constexpr std::uint32_t kExtRecords = 0x9a0000;
constexpr std::uint32_t kExclusive = 0x9a1200;
constexpr std::uint32_t kUiRecords = 0x7f1ad0;
constexpr std::uint32_t kCaller = 0x920000;  // game code the tests place around a hook

std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }
std::uint32_t TechRecord(int n) { return n < 36 ? kTechRecords + 108 * n : kExtRecords + 108 * (n - 36); }

// Every jump the writer gives as bytes reaches an entry of the block it
// lands in (a block's offset 0 or a label it declares an entry).
TEST(TechBlocks, TheGivenJumpsLandOnTheBlocksEntries) {
  int checked = 0;
  for (const patch::Patch& p : ExpandedTechTreeSites().patches) {
    for (const patch::GivenBranch& b : p.branches) {
      const patch::Block* block = patch::BlockHolding(b.target, 1);
      if (!block || block->owner != "WriteExpandedTechTree") continue;
      bool entry = false;
      for (const patch::BlockLabel& e : block->entries) entry = entry || block->address + e.offset == b.target;
      EXPECT_TRUE(entry) << std::hex << p.address << " -> " << b.target << " in " << block->name;
      ++checked;
    }
  }
  EXPECT_GE(checked, 15);
}

TEST(TechBlocks, ExtendedTechRecordOverItsWholeRange) {
  Emu e;
  e.Load(blocks::extended_tech_record);
  std::vector<std::int64_t> numbers;
  for (std::int64_t n = -300; n <= 300; ++n) numbers.push_back(n);
  for (std::int64_t n = INT32_MIN; n <= INT32_MAX; n += 0x3FFFF) numbers.push_back(n);
  numbers.push_back(INT32_MAX);
  for (std::int64_t n : numbers) {
    const std::uint32_t expected = n >= 36 && n <= 63 ? U(0x9a0000 + (n - 36) * 108) : 0;
    ASSERT_EQ(e.Run(Stdcall(0x914000, {U(static_cast<std::int32_t>(n))})).eax, expected) << n;
  }
}

// Past the extended records' end the game's own path takes the pointer.
TEST(TechBlocks, ExtendedTechNumberOverItsWholeRange) {
  Emu e;
  e.Load(blocks::extended_tech_number);
  Continuation found(e, 0x491673), none(e, 0x491670);
  const std::uint32_t kept = e.Alloc(4);
  GameCode(0x491640).Store(kept, kEdi).MovImm(kEdi, Regs{}.edi).Ret().WriteTo(e);
  std::vector<std::uint32_t> pointers;
  for (std::uint32_t p = 0x9a0000 - 400; p <= 0x9a0bd0 + 400; ++p) pointers.push_back(p);
  for (std::uint64_t p = 0; p <= 0xFFFFFFFF; p += 0x3FFFF) pointers.push_back(static_cast<std::uint32_t>(p));
  pointers.push_back(0xFFFFFFFF);
  pointers.push_back(kTechRecords + 108 * 7);
  for (std::uint32_t p : pointers) {
    const int foundBefore = found.reached, noneBefore = none.reached;
    Regs regs;
    regs.ecx = kScenario;
    e.WriteU32(kept, 0);
    e.Run(Cdecl(0x914018, {p}, regs));
    if (p > 0x9a0bd0) {
      ASSERT_EQ(e.ReadU32(kept), kScenario + 0x83928) << std::hex << p;
      continue;
    }
    const std::int64_t n = 36 + static_cast<std::int32_t>(p - 0x9a0000) / 108;
    if (n >= 36 && n <= 63) {
      ASSERT_EQ(found.reached, foundBefore + 1) << std::hex << p;
      ASSERT_EQ(found.eax, U(static_cast<std::int32_t>(n))) << std::hex << p;
    } else {
      ASSERT_EQ(none.reached, noneBefore + 1) << std::hex << p;
    }
  }
}

TEST(TechBlocks, SeriesAbilityFromItsTable) {
  Emu e;
  e.Load(blocks::series_ability);
  const std::uint32_t table[] = {0, 0, 0, 0, 1, 2, 3, 2, 3};
  for (std::int32_t n : {-100, -1, 0, 1, 4, 5, 6, 7, 8, 9, 255, 0x7fffffff}) {
    const std::uint32_t expected = n >= 0 && n <= 8 ? table[n] : 0xFFFFFFFF;
    EXPECT_EQ(e.Run(Stdcall(0x5d77a0, {U(n)})).eax, expected) << n;
  }
  e.WriteU8(0x5d77b8 + 5, 4);  // as the table writer fills it
  EXPECT_EQ(e.Run(Stdcall(0x5d77a0, {5})).eax, 4u);
}

TEST(TechBlocks, ThePrerequisiteIsTheRecordsDwordOrMinusOne) {
  Emu e;
  e.Load(blocks::prerequisite_test);
  Continuation after(e, 0x4cbf08);
  const std::uint32_t record = e.Alloc(108);
  for (std::int32_t pre : {-1, -7, INT32_MIN, 0, 5, 63}) {
    e.WriteU32(record + 0x64, U(pre));
    Regs regs;
    regs.esi = record;
    e.Run(Cdecl(0x4cbef5, {}, regs));
    EXPECT_EQ(after.eax, pre < 0 ? 0xFFFFFFFFu : U(pre)) << pre;
  }
}

// Forces with state titles, the technologies they researched, and the
// records of common and exclusive technologies.
struct World {
  Emu& e;
  std::map<std::uint32_t, std::uint32_t> titles;  // title number -> record
  std::map<std::uint32_t, std::uint32_t> forces;  // force number -> object
  std::map<std::uint32_t, std::set<std::uint32_t>> researched;  // force -> technologies
  int wrongObject = 0;

  explicit World(Emu& emu) : e(emu) {
    e.Map(0x8e8000, 0x1000);  // the scratch area the texts are built in
    e.Load(blocks::disabled_tech_test);
    e.Load(blocks::disabled_unresearched);
    e.Load(blocks::exclusive_tech_support);
    e.Load(blocks::extended_tech_record);
    e.Load(blocks::exclusive_unlock_notice);  // holds TECH_RECORD
    e.Stub(0x490c30, 4, [this](Emu& e) {
      if (e.Reg(UC_X86_REG_ECX) != kScenario) ++wrongObject;
      auto it = titles.find(e.Arg(0));
      return it == titles.end() ? 0u : it->second;
    });
    e.Stub(0x490aa0, 4, [this](Emu& e) {
      if (e.Reg(UC_X86_REG_ECX) != kScenario) ++wrongObject;
      auto it = forces.find(e.Arg(0));
      return it == forces.end() ? 0u : it->second;
    });
    e.Stub(0x4811e0, 4, [this](Emu& e) {
      const std::uint32_t n = e.Arg(0);
      if (!IsForce(e.Reg(UC_X86_REG_ECX))) ++wrongObject;
      if (n == 64) return 1u;
      auto it = researched.find(e.Reg(UC_X86_REG_ECX));
      return it != researched.end() && it->second.count(n) ? 1u : 0u;
    });
    for (int n = 0; n < 64; ++n) e.WriteU32(TechRecord(n) + 0x64, 0xFFFFFFFF);
    for (int k = 0; k < 128; ++k) {
      e.WriteU8(kExclusive + 68 * k + 58, 0xFF);
      e.WriteU8(kExclusive + 68 * k + 59, 0xFF);
      for (int i = 0; i < 4; ++i) e.WriteU16(kExclusive + 68 * k + 60 + 2 * i, 0xFFFF);
    }
  }

  bool IsForce(std::uint32_t object) const {
    for (const auto& [number, force] : forces)
      if (force == object) return true;
    return false;
  }

  // A force with its title: two exclusive technologies, the disabled set.
  std::uint32_t Force(std::uint32_t number, std::int8_t first, std::int8_t second,
                      std::initializer_list<int> disabled = {}) {
    const std::uint32_t force = e.Alloc(0x100), title = e.Alloc(32);
    e.WriteU32(force + 0x48, 100 + number);
    titles[100 + number] = title;
    forces[number] = force;
    e.WriteU8(title + 12, static_cast<std::uint8_t>(first));
    e.WriteU8(title + 13, static_cast<std::uint8_t>(second));
    std::uint64_t set = 0;
    for (int n : disabled) set |= 1ull << n;
    for (int i = 0; i < 8; ++i) e.WriteU8(title + 14 + i, static_cast<std::uint8_t>(set >> (8 * i)));
    return force;
  }
  void Exclusive(int k, std::int8_t unlock1, std::int8_t unlock2, std::vector<std::uint16_t> effects = {},
                 const std::string& name = "") {
    const std::uint32_t r = kExclusive + 68 * k;
    e.WriteU8(r + 58, static_cast<std::uint8_t>(unlock1));
    e.WriteU8(r + 59, static_cast<std::uint8_t>(unlock2));
    for (std::size_t i = 0; i < effects.size(); ++i) e.WriteU16(r + 60 + 2 * static_cast<std::uint32_t>(i), effects[i]);
    e.Write(r, std::vector<std::uint8_t>(name.begin(), name.end()));
    e.Write(r + 10, std::vector<std::uint8_t>{'d', static_cast<std::uint8_t>('0' + k % 10), 0});
  }
  void Prerequisite(int n, int pre) { e.WriteU32(TechRecord(n) + 0x64, U(pre)); }
  void Name(int n, const std::string& name) {
    std::vector<std::uint8_t> bytes(name.begin(), name.end());
    bytes.push_back(0);
    e.Write(TechRecord(n) + 4, bytes);
  }
};

TEST(TechBlocks, DisabledAndUnresearchedTechnologiesOfAForce) {
  Emu e;
  World w(e);
  const std::uint32_t force = w.Force(3, -1, -1, {3, 40, 63});
  w.researched[force] = {3, 10};
  const std::uint32_t untitled = e.Alloc(0x100);
  e.WriteU32(untitled + 0x48, 999);
  for (int n = -2; n <= 66; ++n) {
    const bool disabled = n == 3 || n == 40 || n == 63;
    EXPECT_EQ(e.Run(Stdcall(0x9140d8, {force, U(n)})).eax, disabled ? 1u : 0u) << n;
    EXPECT_EQ(e.Run(Stdcall(0x914bc0, {force, U(n)})).eax, disabled && n != 3 ? 1u : 0u) << n;
  }
  EXPECT_EQ(e.Run(Stdcall(0x9140d8, {0, 40})).eax, 0u);
  EXPECT_EQ(e.Run(Stdcall(0x9140d8, {untitled, 40})).eax, 0u);
  EXPECT_EQ(e.Run(Stdcall(0x914bc0, {0, 40})).eax, 0u);  // the game's test is not asked of no force
  EXPECT_EQ(w.wrongObject, 0);
}

// The two screens' stubs around a world: the research screen's hook keeps
// its force, the text setter records what each record is given.
struct Screens {
  Emu& e;
  World& w;
  const std::uint32_t screen;
  std::map<std::uint32_t, std::string> texts;  // record -> its last text
  int wrongScreen = 0;

  Screens(Emu& emu, World& world) : e(emu), w(world), screen(emu.Alloc(16)) {
    e.Load(blocks::research_screen_stubs);
    e.Load(blocks::info_screen_stubs);
    e.Load(blocks::tech_info_entry);
    e.Stub(0x4d7b00, 12, [this](Emu& e) {
      if (e.Reg(UC_X86_REG_ECX) != screen) ++wrongScreen;
      texts[e.Arg(0)] = Text(e.Arg(1));
      return 0u;
    });
    for (std::uint32_t n = 0; n < 64; ++n) e.WriteU32(0x9a0e80 + 12 * n, 3066 + 3 * n);
  }
  std::string Text(std::uint32_t at) {
    std::string text;
    for (; e.ReadU8(at); ++at) text += static_cast<char>(e.ReadU8(at));
    return text;
  }

  // The hook at 0x6111aa as the writer gives it, with eax the force.
  void ResearchScreenOpens(std::uint32_t force) {
    for (const patch::Patch& p : ExpandedTechTreeSites().patches)
      if (p.address == 0x6111aa) e.Write(p.address, p.bytes);
    GameCode(0x6111b0).Ret().WriteTo(e);
    Regs regs;
    regs.eax = force;
    e.Run(Cdecl(0x6111aa, {}, regs));
  }
  // The research screen's name of technology n: the setter's call pushed,
  // then the jump into the name stub.
  std::string ResearchName(std::uint32_t n) {
    GameCode(kCaller).MovImm(test::kEax, 0xFFFFFFFF).Push(test::kEax).MovImm(test::kEax, TechRecord(n) + 4)
        .Push(test::kEax).MovImm(test::kEax, 4096 + n).Push(test::kEax).Jmp(0x914118).WriteTo(e);
    GameCode(0x6111ed).Ret().WriteTo(e);
    Regs regs;
    regs.ecx = screen;
    regs.ebx = n;
    e.Run(Cdecl(kCaller, {}, regs));
    return texts.at(4096 + n);
  }
  // The description the research screen pushes for technology n.
  std::string Description(std::uint32_t n) {
    const std::uint32_t own = e.Alloc(16);
    e.Write(own, std::vector<std::uint8_t>{'o', 'w', 'n', 0});
    GameCode(0x6107c6).Pop(test::kEax).Ret().WriteTo(e);
    Regs regs;
    regs.ebx = n;
    regs.edi = own;
    return Text(e.Run(Cdecl(0x914148, {}, regs)).regs.eax);
  }
  std::string InfoName(std::uint32_t n) {
    e.Run(Stdcall(0x9147e8, {screen, n}));
    return texts.at(3066 + 3 * n);
  }
  // Whether the information screen draws technology n of `force` banned.
  bool InfoBanned(std::uint32_t n, std::uint32_t force) {
    Continuation banned(e, 0x62a8c1), own(e, 0x62a89a);
    Regs regs;
    regs.ebx = n;
    regs.edi = force;
    e.Run(Cdecl(0x914180, {}, regs));
    EXPECT_EQ(banned.reached + own.reached, 1);
    if (banned.reached) {
      EXPECT_EQ(banned.eax, 402u);
      EXPECT_EQ(banned.edx, 0xFFA0A0A0u);
    }
    return banned.reached == 1;
  }
};

const std::string kBar = "\xa2\x77\xa2\x77\xa2\x77";

// The work area at 0x8e8400 holds whatever the last game action's blocks
// left there (a count of chosen generals, a place number): the screens take
// their force from the research screen's hook alone.
TEST(TechBlocks, TheScreensTakeTheResearchScreensForceWhateverTheWorkAreaHolds) {
  Emu e;
  World w(e);
  Screens s(e, w);
  w.Name(5, "Wu");
  w.Name(7, "Li");
  const std::uint32_t force = w.Force(2, -1, -1, {5});
  w.researched[force] = {7};
  e.WriteU32(0x8e8400, 3);  // the research screen not opened since the stubs were written
  EXPECT_EQ(s.InfoName(5), "Wu");
  EXPECT_EQ(s.ResearchName(5), "Wu");
  EXPECT_EQ(s.Description(5), "own");

  s.ResearchScreenOpens(force);
  for (std::uint32_t other : {3u, 41u, 0u}) {
    SCOPED_TRACE(other);
    e.WriteU32(0x8e8400, other);
    EXPECT_EQ(s.InfoName(5), kBar);
    EXPECT_EQ(s.InfoName(7), "Li");
    EXPECT_EQ(s.ResearchName(5), kBar);
    EXPECT_EQ(s.Description(7), "own");
  }
  EXPECT_EQ(w.wrongObject, 0);
  EXPECT_EQ(s.wrongScreen, 0);
}

// A technology the force may not research is described and drawn as such
// whether it researched it or not; only its name stays while researched.
TEST(TechBlocks, TheScreensMarkEveryDisabledTechnologyResearchedOrNot) {
  Emu e;
  World w(e);
  Screens s(e, w);
  for (int n : {5, 6, 7, 8}) w.Name(n, "T" + std::to_string(n));
  const std::uint32_t force = w.Force(2, -1, -1, {5, 6});
  w.researched[force] = {6, 7};
  s.ResearchScreenOpens(force);
  const std::string forbidden =
      "\xb6\xd5\xa4\x4f\xb8\x54\xa4\xee\xac\xe3\xa8\x73\xa6\xb9\xb6\xb5\xac\xec\xa7\xde";
  struct Case {
    std::uint32_t n;
    bool nameHidden, banned;
  };
  for (const Case c : {Case{5, true, true}, Case{6, false, true}, Case{7, false, false}, Case{8, false, false}}) {
    SCOPED_TRACE(c.n);
    const std::string name = "T" + std::to_string(c.n);
    EXPECT_EQ(s.ResearchName(c.n), c.nameHidden ? kBar : name);
    EXPECT_EQ(s.InfoName(c.n), c.nameHidden ? kBar : name);
    EXPECT_EQ(s.Description(c.n), c.banned ? forbidden : "own");
    EXPECT_EQ(s.InfoBanned(c.n, force), c.banned);
  }
  EXPECT_EQ(w.wrongObject, 0);
}

TEST(TechBlocks, AnExclusiveTechnologyIsUnlockedByBothItsTechnologiesAndGrantsItsEffects) {
  Emu e;
  World w(e);
  const std::uint32_t force = w.Force(1, 5, 9);
  w.researched[force] = {10, 20, 40};
  w.Exclusive(5, 10, 20, {300, 301});
  w.Exclusive(9, 40, -1, {400});
  w.Exclusive(7, 10, 21, {500});  // not the force's
  w.Exclusive(8, 21, -1, {600});
  const std::uint32_t support = 0x9141e8;
  struct Unlocked {
    std::uint32_t n, expected;
  };
  for (const Unlocked c : {Unlocked{5, 1}, Unlocked{9, 1}, Unlocked{7, 0}, Unlocked{8, 0}, Unlocked{128, 0},
                           Unlocked{0xFFFFFFFF, 0}})
    EXPECT_EQ(e.Run(Stdcall(blocks::exclusive_tech_support.at("excl_unlocked"), {force, c.n})).eax, c.expected)
        << c.n;
  EXPECT_EQ(e.Run(Stdcall(support, {force, 0})).eax, 5u);
  EXPECT_EQ(e.Run(Stdcall(support, {force, 1})).eax, 9u);
  EXPECT_EQ(e.Run(Stdcall(support, {force, 2})).eax, 0xFFFFFFFFu);

  const std::uint32_t general = e.Alloc(0x100);
  e.WriteU32(general + 0x94, 1);
  const std::uint32_t stranger = e.Alloc(0x100);
  e.WriteU32(stranger + 0x94, 77);
  struct Effect {
    std::uint32_t general, effect, expected;
  };
  const Effect effects[] = {{general, 300, 1}, {general, 301, 1}, {general, 400, 1}, {general, 500, 0},
                            {general, 302, 0}, {general, 0xFFFF, 0}, {stranger, 300, 0}, {0, 300, 0}};
  const std::uint32_t grants = blocks::exclusive_tech_support.at("general_excl_effect");
  for (const Effect& c : effects)
    EXPECT_EQ(e.Run(Stdcall(grants, {c.general, c.effect})).eax, c.expected) << c.effect;

  // The has-skill test: yes at once for a granted effect, otherwise back
  // to the comparison's jump.
  int wentOn = 0;
  e.Stub(0x4890f9, 4, [&wentOn](Emu& e) {
    ++wentOn;
    return e.Reg(UC_X86_REG_EAX);
  });
  Regs regs;
  regs.eax = 400;
  EXPECT_EQ(e.Run(Thiscall(0x9142f8, general, {400}, regs)).eax, 1u);
  EXPECT_EQ(wentOn, 0);
  regs.eax = 302;
  EXPECT_EQ(e.Run(Thiscall(0x9142f8, general, {302}, regs)).eax, 302u);
  EXPECT_EQ(wentOn, 1);

  // The treasure routine's end: flags of the range's granted effects.
  const std::uint32_t buffer = e.Alloc(64);
  GameCode(kCaller).Push(kEsi).Push(kEdi).Push(kEbx).Push(kEbp)
      .MovImm(kEsi, general).MovImm(kEbp, 4).Jmp(0x914318).WriteTo(e);
  e.Run(Stdcall(kCaller, {buffer, 10, 295}));
  for (std::uint32_t i = 0; i < 10; ++i)
    EXPECT_EQ(e.ReadU8(buffer + 4 * i), (295 + i == 300 || 295 + i == 301) ? 1 : 0) << i;
  EXPECT_EQ(w.wrongObject, 0);
}

// The computer's choice: the routine at the hook pushed ebx, esi, edi and
// holds the force in ebx; without a goal its own choice answers 999.
struct Goal {
  Emu& e;
  World& w;
  Goal(Emu& emu, World& world) : e(emu), w(world) {
    e.Load(blocks::exclusive_research_goal);
    GameCode(0x5d78c4).MovImm(test::kEax, 999).Pop(kEdi).Pop(kEsi).Pop(kEbx).Ret().WriteTo(e);
  }
  std::uint32_t Choose(std::uint32_t force) {
    GameCode(kCaller).Push(kEbx).Push(kEsi).Push(kEdi).MovImm(kEbx, force).Jmp(0x914920).WriteTo(e);
    const std::uint32_t object = e.Alloc(16), table = e.Alloc(16);
    e.WriteU32(object, table);
    Regs regs;
    regs.esi = object;
    return e.Run(Cdecl(kCaller, {}, regs)).eax;
  }
};

TEST(TechBlocks, TheComputerResearchesTowardsItsExclusiveTechnologies) {
  Emu e;
  World w(e);
  Goal goal(e, w);
  for (int n = 1; n < 64; ++n) w.Prerequisite(n, n - 1);  // one chain 0 <- 1 <- ... <- 63
  struct Case {
    const char* name;
    std::int8_t first, second;
    std::set<std::uint32_t> researched;
    std::uint32_t expected;
  };
  w.Exclusive(0, 20, -1);
  w.Exclusive(1, 23, -1);
  w.Exclusive(2, 12, 30);
  w.Exclusive(3, 5, 6);
  const Case cases[] = {
      {"the unlocking technology itself", 0, -1, {19}, 20},
      {"down the chain to the first not researched", 1, -1, {19, 20}, 21},
      {"the second exclusive technology after the first", 2, 0, {11, 28}, 12},
      {"the second unlocking technology after the first", 2, -1, {11, 28}, 29},
      {"unlocked already: the game's own choice", 3, -1, {0, 1, 2, 3, 4, 5, 6}, 999},
      {"no exclusive technology", -1, -1, {}, 999},
      {"from the bottom of the chain", 0, -1, {}, 0},
  };
  std::uint32_t number = 10;
  for (const Case& c : cases) {
    const std::uint32_t force = w.Force(number++, c.first, c.second);
    w.researched[force] = c.researched;
    EXPECT_EQ(goal.Choose(force), c.expected) << c.name;
  }
}

TEST(TechBlocks, ALoopOfPrerequisitesGivesNoGoal) {
  Emu e;
  World w(e);
  Goal goal(e, w);
  w.Prerequisite(40, 41);
  w.Prerequisite(41, 40);
  w.Exclusive(0, 40, -1);
  const std::uint32_t force = w.Force(1, 0, -1);
  EXPECT_EQ(goal.Choose(force), 999u);
}

TEST(TechBlocks, TheUnlockNoticeNamesTheTechnologyForTheForcesGeneral) {
  Emu e;
  World w(e);
  std::vector<std::pair<std::uint32_t, std::string>> said;
  e.Stub(0x588c00, 8, [&](Emu& e) {
    std::string text;
    for (std::uint32_t a = e.Arg(1); e.ReadU8(a); ++a) text += static_cast<char>(e.ReadU8(a));
    said.emplace_back(e.Arg(0), text);
    return 0u;
  });
  int completions = 0;
  e.Stub(0x589780, 0, [&completions](Emu&) {
    ++completions;
    return 0x55u;
  });
  GameCode(0x5d7c1f).Pop(kEdi).Pop(kEbx).Ret().WriteTo(e);
  const auto complete = [&](std::uint32_t force, std::uint32_t tech) {
    GameCode(kCaller).Push(kEbx).Push(kEdi).MovImm(kEbx, force).MovImm(kEdi, tech).Jmp(0x914828).WriteTo(e);
    return e.Run(Cdecl(kCaller)).eax;
  };
  w.Exclusive(4, 10, 20, {}, "Ba");
  w.Exclusive(6, 20, -1, {}, "Wang");
  const std::uint32_t force = w.Force(1, 4, 6);
  e.WriteU32(force + 0x08, 1200);  // no general of that number: 715 speaks
  w.researched[force] = {10, 20};
  EXPECT_EQ(complete(force, 20), 0x55u);
  const std::string title = "\xb1\x4d\xc4\xdd\xac\xec\xa7\xde\x1b[1x";
  const std::string tail = "\x1b[0x\xa4\x77\xb8\xd1\xc2\xea\xa1\x49";
  EXPECT_EQ(said, (std::vector<std::pair<std::uint32_t, std::string>>{
                      {715, title + "Ba" + tail}, {715, title + "Wang" + tail}}));
  said.clear();
  e.WriteU32(force + 0x08, 33);
  complete(force, 10);  // unlocks 4 only
  EXPECT_EQ(said.size(), 1u);
  EXPECT_EQ(said.at(0).first, 33u);
  said.clear();
  e.WriteU32(force + 0x60, 8);  // not a playing force
  complete(force, 20);
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(completions, 3);
}

TEST(TechBlocks, ThePanelShowsBothSlotsOfTheForce) {
  Emu e;
  World w(e);
  e.Load(blocks::exclusive_info_panel);
  e.Map(kUiRecords & ~0xFFFu, 0x1d000);  // the interface records
  struct Text {
    std::uint32_t record;
    std::string text;
    std::uint32_t colour;
    bool operator==(const Text&) const = default;
  };
  std::vector<Text> texts;
  const std::uint32_t screen = e.Alloc(16);
  int wrongScreen = 0;
  e.Stub(0x4d7b00, 12, [&](Emu& e) {
    if (e.Reg(UC_X86_REG_ECX) != screen) ++wrongScreen;
    std::string text;
    for (std::uint32_t a = e.Arg(1); e.ReadU8(a); ++a) text += static_cast<char>(e.ReadU8(a));
    texts.push_back({e.Arg(0), text, e.Arg(2)});
    return 0u;
  });
  e.Stub(0x707b1a, 0, [](Emu&) { return 0u; });
  GameCode(0x62a982).Pop(kEbp).Ret().WriteTo(e);
  w.Name(3, "Gong");
  w.Name(40, "Xin");
  w.Exclusive(2, 3, 40, {}, "Zhu");
  const std::uint32_t force = w.Force(1, -1, 2);
  w.researched[force] = {3};  // not unlocked yet
  GameCode(kCaller).Push(kEbp).MovImm(kEbp, force).Jmp(0x914358).WriteTo(e);
  Regs regs;
  regs.esi = screen;
  e.Run(Cdecl(kCaller, {}, regs));
  const std::string bar = "\xa2\x77\xa2\x77\xa2\x77";
  EXPECT_EQ(texts, (std::vector<Text>{{3057, bar, 0xFF525252},
                                      {3058, "", 0xFFFFFFFF},
                                      {3059, "", 0xFFFFFFFF},
                                      {3061, "Zhu", 0xFF525252},
                                      {3062, "Gong\xa1\x42Xin", 0xFF7FD77F},
                                      {3063, "d2", 0xFFFFFFFF}}));
  EXPECT_EQ(e.ReadU16(kUiRecords + 3056 * 24 + 10), 1205);
  EXPECT_EQ(e.ReadU16(kUiRecords + 3060 * 24 + 10), 1205);
  w.researched[force] = {3, 40};
  texts.clear();
  e.Run(Cdecl(kCaller, {}, regs));
  EXPECT_EQ(e.ReadU16(kUiRecords + 3060 * 24 + 10), 1214);
  EXPECT_EQ(texts.at(3), (Text{3061, "Zhu", 0xFFFFFFFF}));
  EXPECT_EQ(wrongScreen, 0);
}

}  // namespace
}  // namespace kelm
