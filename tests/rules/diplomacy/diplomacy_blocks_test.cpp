// The diplomacy tab's code blocks under the emulator: the cost routines and
// the cost blocks' entries, the amicable routine, the friendship routine,
// the end of alliances and the income's pieces that read the game's
// records, with the game's routines stubbed by their contracts.
#include <gtest/gtest.h>

#include <unicorn/unicorn.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "patch/blocks.h"
#include "patch/emu.h"

namespace kelm::emu {
namespace {

// Force records start at kForces and are kForceSize bytes apart. The two flag masks are the EFLAGS
// zero bit (bit 6) and carry bit (bit 0).
constexpr std::uint32_t kForces = 0x7209450;
constexpr std::uint32_t kForceSize = 300;
constexpr std::uint32_t kZeroFlag = 0x40, kCarryFlag = 0x01;

// For example, Force(2) is kForces + 600.
std::uint32_t Force(std::uint32_t n) { return kForces + n * kForceSize; }

// Ally sets the alliance bit in both records. In force x's record the bit for y is byte 80 + y/8,
// bit y%8. Ally(2, 11), for instance, sets force 2's byte 81 bit 3 and force 11's byte 80 bit 2.
void Ally(Emu& e, std::uint32_t a, std::uint32_t b) {
  for (auto [x, y] : {std::pair{a, b}, {b, a}}) {
    const std::uint32_t at = Force(x) + 80 + y / 8;
    e.WriteU8(at, static_cast<std::uint8_t>(e.ReadU8(at) | (1u << (y % 8))));
  }
}

// An object whose method-table entry `slot` answers from `answer`, given
// its one argument (removed), or 0 for an entry without arguments.
std::uint32_t ObjectWithMethod(Emu& e, std::uint32_t slot, std::uint32_t stub,
                               std::function<std::uint32_t(std::uint32_t)> answer,
                               std::uint32_t removes = 4) {
  // The object's first dword points to its method table. slot is a byte offset into that table and
  // must stay below its 0x80 bytes. The entry holds the stub address, which removes `removes`
  // bytes of arguments on return.
  const std::uint32_t object = e.Alloc(0x40);
  const std::uint32_t table = e.Alloc(0x80);
  e.WriteU32(object, table);
  e.WriteU32(table + slot, stub);
  e.Stub(stub, removes, [answer, removes](Emu& e) { return answer(removes ? e.Arg(0) : 0); });
  return object;
}

// The block's sixteen bytes must equal `given` exactly, and its percent value must lie at
// 0x8ec1e1, the address written to below.
TEST(AmicableCost, IsTheGivenRoutineAndTakesItsPercentage) {
  const auto& b = blocks::amicable_cost;
  const std::vector<std::uint8_t> given = {0x6A, 0x32, 0xE8, 0x41, 0xC6, 0xFF, 0xFF, 0xC3,
                                           0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC};
  EXPECT_EQ(std::vector<std::uint8_t>(b.bytes.begin(), b.bytes.end()), given);
  EXPECT_EQ(b.address + b.value("percent").offset, 0x8ec1e1u);
  Emu e;
  e.Load(b);
  e.Load(blocks::percent_routine);
  Regs regs;
  // percent_routine scales eax by the stored percentage. 1000 gives 500 with the loaded value, and
  // 1000 × 30 / 100 = 300 after 30 is written.
  regs.eax = 1000;
  EXPECT_EQ(e.Run(Cdecl(b.address, {}, regs)).eax, 500u);
  e.WriteU8(0x8ec1e1, 30);  // the diplomacy office's 100 - 70
  EXPECT_EQ(e.Run(Cdecl(b.address, {}, regs)).eax, 300u);
}

TEST(RuseCost, TheBaseCostHalvedForAGeneralWithTest344) {
  struct Case {
    std::uint32_t index;
    std::uint16_t base;
    std::uint32_t answer;
    std::uint32_t expected;
  };
  // Each case gives index, base cost, the method's answer and the expected cost. A nonzero answer
  // halves the base with truncation: 333 gives 166 and 10000 gives 5000. A zero answer keeps the
  // base, and a base of 0 stays 0.
  const Case cases[] = {{0, 200, 0, 200}, {0, 200, 1, 100}, {1, 333, 1, 166}, {2, 10000, 0, 10000},
                        {2, 10000, 7, 5000}, {1, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + ": " + std::to_string(c.base));
    Emu e;
    e.Load(blocks::ruse_cost);
    e.Load(blocks::percent_routine);
    // The base costs are three u16 values from 0x8e8304. The entries not under test hold 9999, so
    // reading the wrong index shows up as a wrong cost.
    for (std::uint32_t i = 0; i < 3; ++i)
      e.WriteU16(0x8e8304 + 2 * i, i == c.index ? c.base : static_cast<std::uint16_t>(9999));
    std::vector<std::uint32_t> asked;
    const std::uint32_t general = ObjectWithMethod(e, 0x58, 0x7700000, [&](std::uint32_t id) {
      asked.push_back(id);
      return c.answer;
    });
    EXPECT_EQ(e.Run(Stdcall(0x8ec078, {c.index, general})).eax, c.expected);
    // In every case the routine asks the general's method at slot 0x58 exactly once, with 344,
    // even when the base is 0.
    EXPECT_EQ(asked, std::vector<std::uint32_t>{344});
  }
}

// For one ruse cost block: its index in the cost table, the dword whose low half receives the
// cost, and the four sites whose +5 the four entries return to.
struct CostBlock {
  const patch::Block& block;
  std::uint32_t index, store;
  std::uint32_t sites[4];
};

TEST(RuseCostBlocks, FourEntriesStoreCompareAndPushTheCost) {
  const CostBlock cost[] = {
      {blocks::ruse_cost_faction, 0, 0x84c350, {0x5c01a0, 0x5c01b8, 0x5c046f, 0x5f30ac}},
      {blocks::ruse_cost_rebell, 1, 0x84bf70, {0x5b7d16, 0x5b7d2e, 0x5b8016, 0x5f36a8}},
      {blocks::ruse_cost_rumor, 2, 0x84cd10, {0x5d0a9e, 0x5d0ab6, 0x5d0d05, 0x5f3b01}}};
  for (const CostBlock& c : cost) {
    SCOPED_TRACE(std::string(c.block.name));
    // The four entries are the block start and the labels at offsets 0x20, 0x30 and 0x48, so
    // moving code inside a block fails here.
    const std::uint32_t entries[] = {c.block.address, c.block.at("push_cost"),
                                     c.block.at("push_payment"), c.block.at("compute")};
    EXPECT_EQ(entries[1] - entries[0], 0x20u);
    EXPECT_EQ(entries[2] - entries[0], 0x30u);
    EXPECT_EQ(entries[3] - entries[0], 0x48u);
    Emu e;
    e.Load(c.block);
    e.Load(blocks::ruse_cost);
    e.Load(blocks::percent_routine);
    // The base of 300 is halved by the general's nonzero answer to a cost of 150, which is 0x96 in
    // the stored low half.
    e.WriteU16(0x8e8304 + 2 * c.index, 300);
    const std::uint32_t general = ObjectWithMethod(e, 0x58, 0x7700000, [](std::uint32_t) { return 1u; });
    e.WriteU32(c.store, 0xABCD0000);  // the upper half is not the cost's
    // Each entry goes on behind its site; record what it leaves there.
    std::uint32_t eax = 0, ecx = 0, edx = 0, flags = 0;
    // Entries 0 and 3 return to their site + 5, where these stubs record the registers and flags
    // the entry left.
    for (std::uint32_t site : {c.sites[0], c.sites[3]})
      e.Stub(site + 5, 0, [&](Emu& e) {
        eax = e.Reg(UC_X86_REG_EAX);
        ecx = e.Reg(UC_X86_REG_ECX);
        edx = e.Reg(UC_X86_REG_EDX);
        flags = e.Reg(UC_X86_REG_EFLAGS);
        return eax;
      });
    Regs regs;
    regs.esi = general;
    regs.ecx = 0x1111;
    regs.edx = 0x2222;

    // Entry 0 stores the cost, keeps eax, ecx and edx, and leaves the flags of comparing funds
    // with the cost. 149 against 150 sets carry.
    regs.eax = 149;  // funds below the halved cost 150
    e.Run(Cdecl(entries[0], {}, regs));
    EXPECT_EQ(e.ReadU32(c.store), 0xABCD0096u);
    EXPECT_EQ(eax, 149u);
    EXPECT_EQ(ecx, 0x1111u);
    EXPECT_EQ(edx, 0x2222u);
    EXPECT_TRUE(flags & kCarryFlag) << "149 below 150";
    // Funds equal to the cost set zero and clear carry.
    regs.eax = 150;
    e.Run(Cdecl(entries[0], {}, regs));
    EXPECT_TRUE(flags & kZeroFlag);
    EXPECT_FALSE(flags & kCarryFlag);

    // The pushes leave one dword more on the stack: test code behind their
    // sites takes it into ecx (pop ecx; ret).
    for (std::uint32_t site : {c.sites[1], c.sites[2]})
      e.Write(site + 5, std::vector<std::uint8_t>{0x59, 0xC3});
    // The push entries keep eax. push_cost leaves 150 and push_payment leaves -150, which the test
    // bytes pop into ecx.
    regs.eax = 77;
    Result r = e.Run(Cdecl(entries[1], {}, regs));
    EXPECT_EQ(r.regs.ecx, 150u);
    EXPECT_EQ(r.regs.eax, 77u);
    r = e.Run(Cdecl(entries[2], {}, regs));
    EXPECT_EQ(r.regs.ecx, static_cast<std::uint32_t>(-150));
    EXPECT_EQ(r.regs.eax, 77u);

    // compute halves a base of 41 to 20 (0x14), writes it into the low half only, and keeps ecx.
    e.WriteU16(0x8e8304 + 2 * c.index, 41);
    e.Run(Cdecl(entries[3], {}, regs));
    EXPECT_EQ(eax, 20u);
    EXPECT_EQ(e.ReadU32(c.store), 0xABCD0014u);
    EXPECT_EQ(ecx, 0x1111u);
  }
}

// Each case gives the change, whether forces 3 and 9 are allied, the byte written at 0x8ed14e, and
// the expected result. With 0x18 a loss between allies becomes 0. With 0x00 it stays because the
// neighbour test finds nothing. Gains and a zero change pass through unchanged.
TEST(FriendshipKeep, ANegativeChangeIsCancelledBetweenAlliesWhileTheBranchSaysSo) {
  struct Case {
    const char* what;
    std::int32_t change;
    bool allied;
    std::uint8_t branch;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"allies, kept", -3, true, 0x18, 0},
      {"allies, not kept, no neighbour office", -3, true, 0x00, -3},
      {"no allies", -3, false, 0x18, -3},
      {"a gain stays", 2, true, 0x18, 2},
      {"no change", 0, true, 0x18, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(blocks::friendship_keep);
    e.Load(blocks::alliance_bonuses);
    e.Load(blocks::alliance_break);
    e.Map(kForces, 47 * kForceSize);
    if (c.allied) Ally(e, 3, 9);
    // The branch byte is patched into the loaded friendship_keep code itself.
    e.WriteU8(0x8ed14e, c.branch);
    e.StubLookup(0x490d00, 4, {});  // no place: the neighbour test finds nothing
    // The arguments are the change and the two forces, and eax returns the change after
    // adjustment.
    const Result r = e.Run(Stdcall(0x8ed128, {static_cast<std::uint32_t>(c.change), 3, 9}));
    EXPECT_EQ(static_cast<std::int32_t>(r.eax), c.expected);
  }
}

// Cities 0..41 as place objects: their force through method entry 0x40,
// their six neighbour slots at +0x14; the facility test answers from a set.
struct Map {
  // One place object per city 0 to 41, registered with the lookup stub below.
  std::uint32_t places[42] = {};
  std::set<std::pair<std::uint32_t, std::uint32_t>> offices;  // (city, kind)
  Map(Emu& e, const std::map<std::uint32_t, std::uint32_t>& owners,
      const std::map<std::uint32_t, std::vector<std::uint32_t>>& neighbours) {
    std::map<std::uint32_t, std::uint32_t> table;
    for (std::uint32_t c = 0; c < 42; ++c) {
      // A city missing from `owners` answers 0xFFFFFFFF as its force.
      const std::uint32_t owner = owners.count(c) ? owners.at(c) : 0xFFFFFFFF;
      places[c] = ObjectWithMethod(
          e, 0x40, 0x7700000 + 0x10 * c, [owner](std::uint32_t) { return owner; }, 0);
      // All six neighbour slots are filled with 999 first, so any slot not listed holds no city of
      // 0 to 41.
      for (std::uint32_t k = 0; k < 6; ++k) e.WriteU32(places[c] + 0x14 + 4 * k, 999);
      if (neighbours.count(c))
        for (std::size_t k = 0; k < neighbours.at(c).size(); ++k)
          e.WriteU32(places[c] + 0x14 + 4 * static_cast<std::uint32_t>(k), neighbours.at(c)[k]);
      table[c] = places[c];
    }
    // The lookup at 0x490d00 maps a city number to its place object.
    e.StubLookup(0x490d00, 4, table);
    // The facility stub answers 1 only if (city, kind) is in `offices`. It captures `this`, so
    // later changes to `offices` take effect, and a Map must not be copied or moved after
    // construction.
    e.Stub(0x49dab0, 8, [this](Emu& e) {
      for (std::uint32_t c = 0; c < 42; ++c)
        if (places[c] == e.Arg(0)) return offices.count({c, e.Arg(1)}) ? 1u : 0u;
      return 0u;
    });
  }
};

TEST(FriendshipKeep, TheNeighbourTestLooksForAnOfficeOnEitherSideOfACommonBorder) {
  struct Case {
    const char* what;
    std::set<std::pair<std::uint32_t, std::uint32_t>> offices;
    std::uint8_t first, second;
    bool holds;
  };
  // City 4 of force 3 borders city 7 of force 9; city 5 of force 3 borders nothing of 9.
  const Case cases[] = {
      {"the office in a's border city", {{4, 43}}, 43, 43, true},
      {"the office in b's border city", {{7, 43}}, 43, 43, true},
      {"an office away from the border", {{5, 43}}, 43, 43, false},
      {"no office asked (63)", {{4, 43}, {7, 43}}, 63, 63, false},
      {"the second byte asks b's city", {{7, 41}}, 43, 41, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emu e;
    e.Load(blocks::friendship_keep);
    e.Load(blocks::alliance_break);
    e.Load(blocks::alliance_bonuses);
    Map map(e, {{4, 3}, {5, 3}, {7, 9}, {8, 9}}, {{4, {2, 7}}, {5, {6}}, {7, {4, 8}}});
    map.offices = c.offices;
    // The two bytes give the kinds asked of a's border city and of b's. The 63 case finds nothing
    // because only kind 43 is present, and 41 in the second byte matches the office in city 7.
    e.WriteU8(0x8ed0b0, c.first);
    e.WriteU8(0x8ed0e9, c.second);
    // The neighbour test returns nonzero for forces 3 and 9 when an asked office stands on either
    // side of a shared border, as in cities 4 and 7.
    const Result r = e.Run(Stdcall(0x8ed088, {3, 9}));
    EXPECT_EQ(r.eax != 0, c.holds);
    // Through the friendship routine: a loss between the two is cancelled.
    e.Map(kForces, 47 * kForceSize);
    const Result f = e.Run(Stdcall(0x8ed128, {static_cast<std::uint32_t>(-4), 3, 9}));
    EXPECT_EQ(static_cast<std::int32_t>(f.eax), c.holds ? 0 : -4);
  }
}

// The end of an alliance is tested around the game's update call: a friendship of 20 or less ends
// the alliance on both sides.
TEST(AllianceBreak, EndsALowFriendshipAllianceOnBothSidesAroundTheGamesCall) {
  const auto& b = blocks::alliance_break;
  EXPECT_EQ(b.at("after_update"), 0x8ed728u);
  // The Big5 texts of the message.
  const std::vector<std::uint8_t> texts(b.bytes.begin() + b.at("we_and") - b.address,
                                        b.bytes.begin() + b.at("message_routine") - b.address);
  // The message bytes between the labels we_and and message_routine must match this table exactly.
  const std::vector<std::uint8_t> expected = {
      0xA7, 0xDA, 0xAD, 0x78, 0xC9, 0x4F, 0,    0x1B, 0x5B, 0x31, 0x78, 0,    0x1B, 0x5B, 0x30,
      0x78, 0,    0xAD, 0x78, 0,    0xA6, 0x5D, 0xC3, 0xF6, 0xA8, 0x74, 0xB4, 0x63, 0xA6, 0x48,
      0xB8, 0xD1, 0xB0, 0xA3, 0xA6, 0x50, 0xB7, 0xF9, 0xA1, 0x49, 0};
  EXPECT_EQ(texts, expected);

  struct Case {
    std::uint8_t friendship;
    bool allied, ends;
  };
  // Friendship of 20 and of 0 ends the alliance, 21 keeps it, and forces that are not allied stay
  // unallied.
  for (const Case& c : {Case{20, true, true}, {0, true, true}, {21, true, false}, {5, false, false}}) {
    SCOPED_TRACE(std::to_string(c.friendship) + (c.allied ? " allied" : ""));
    Emu e;
    e.Load(b);
    e.Load(blocks::text_copy_routine);
    e.Map(kForces, 47 * kForceSize);
    if (c.allied) Ally(e, 2, 11);
    Ally(e, 2, 5);  // another alliance stays
    // The game's update is what sets the friendship the block then reads.
    e.Stub(0x4b5050, 4, [&](Emu& e) {
      EXPECT_EQ(e.Arg(0), 0x5EEDu);
      e.WriteU8(Force(2) + 12 + 11, c.friendship);
      return 0x600Du;
    });
    std::uint32_t eax = 0;
    // The stub at 0x58ccd2 records the eax that reaches it.
    e.Stub(0x58ccd2, 0, [&](Emu& e) { return eax = e.Reg(UC_X86_REG_EAX); });
    // Test code in place of the game's: push the call's argument, jump.
    const std::uint32_t at = 0x7600000;
    // The jump's displacement is taken from the end of the 10-byte push-and-jump sequence.
    const std::uint32_t rel = 0x8ed728 - (at + 10);
    e.Write(at, std::vector<std::uint8_t>{0x68, 0xED, 0x5E, 0x00, 0x00, 0xE9,
                                          static_cast<std::uint8_t>(rel), static_cast<std::uint8_t>(rel >> 8),
                                          static_cast<std::uint8_t>(rel >> 16),
                                          static_cast<std::uint8_t>(rel >> 24)});
    Regs regs;
    // esi and edi carry the two forces, 2 and 11.
    regs.esi = 2;
    regs.edi = 11;
    e.Run(Cdecl(at, {}, regs));
    EXPECT_EQ(eax, 0x600Du) << "the call's result goes on";
    const bool aOfB = e.ReadU8(Force(2) + 80 + 1) & (1u << 3);  // force 11: byte 1, bit 3
    const bool bOfA = e.ReadU8(Force(11) + 80) & (1u << 2);
    EXPECT_EQ(aOfB, c.allied && !c.ends);
    EXPECT_EQ(bOfA, c.allied && !c.ends);
    // Ally(2, 5) sets force 2's byte 80 bit 5, which must survive the end of the 2–11 alliance.
    EXPECT_TRUE(e.ReadU8(Force(2) + 80) & (1u << 5)) << "2 and 5 stay allied";
  }
}

// The sum counts techniques the ally owns and the own force does not.
TEST(AllianceBonuses, TheTechniqueSumCountsWhatTheAllyHasAndTheOwnForceLacks) {
  Emu e;
  e.Load(blocks::alliance_bonuses);
  e.Map(kForces, 47 * kForceSize);
  e.Map(0x7285280, 36 * 108);
  e.Map(0x9a0000, 28 * 108);
  // There are 64 technique records: 36 from 0x7285280 and 28 from 0x9a0000, each 108 bytes. The
  // u16 at +0x60 is set to 100 + j.
  auto record = [](std::uint32_t j) { return j < 36 ? 0x7285280 + j * 108 : 0x9a0000 + (j - 36) * 108; };
  for (std::uint32_t j = 0; j < 64; ++j) e.WriteU16(record(j) + 0x60, static_cast<std::uint16_t>(100 + j));
  auto own = [&](std::uint32_t force, std::uint32_t j) {
    const std::uint32_t at = Force(force) + 88 + j / 8;
    e.WriteU8(at, static_cast<std::uint8_t>(e.ReadU8(at) | (1u << (j % 8))));
  };
  // Ownership bit j is byte 88 + j/8, bit j%8 of the force record. Force 4 owns 0, 7, 35, 36 and
  // 63; force 6 owns 7 and 40.
  for (std::uint32_t j : {0u, 7u, 35u, 36u, 63u}) own(4, j);  // the ally
  for (std::uint32_t j : {7u, 40u}) own(6, j);               // the own force
  Regs regs;
  regs.eax = 4;
  regs.edx = 6;
  // eax gives the ally and edx the own force. 7 is owned by both and 40 only by the own force, so
  // the sum is 100 + 135 + 136 + 163 = 534.
  EXPECT_EQ(e.Run(Cdecl(0x8ed468, {}, regs)).eax, 100u + 135 + 136 + 163);

  // The allied entry returns 1 once forces 4 and 6 are allied, and 0 for force 5.
  Ally(e, 4, 6);
  regs.eax = 6;
  regs.edx = 4;
  EXPECT_EQ(e.Run(Cdecl(blocks::alliance_bonuses.at("allied"), {}, regs)).eax, 1u);
  regs.edx = 5;
  EXPECT_EQ(e.Run(Cdecl(blocks::alliance_bonuses.at("allied"), {}, regs)).eax, 0u);
}

TEST(AllianceBonuses, LearningAndTradeAddTheirPercentagesAndHalfMoreWithTheEffect) {
  struct Case {
    bool trade;
    bool property, effect;
    std::uint8_t percent;
    std::int32_t in, expected;
  };
  // The property adds the percentage: 1000 with 50 gives 1500, and 999 with 30 gives 999 + 299 =
  // 1298 with truncation. The effect then adds half of that: 1500 gives 2250, while 1000 without
  // the property gives 1500. 400 with 0 percent and the effect gives 600.
  const Case cases[] = {
      {false, false, false, 50, 1000, 1000}, {false, true, false, 50, 1000, 1500},
      {false, true, true, 50, 1000, 2250},   {false, false, true, 50, 1000, 1500},
      {true, true, false, 30, 999, 1298},    {true, true, true, 0, 400, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trade ? "trade" : "learning") + (c.property ? " property" : "") +
                 (c.effect ? " effect" : ""));
    const auto& b = blocks::alliance_bonuses;
    Emu e;
    e.Load(b);
    e.Load(blocks::percent_routine);
    e.WriteU8(b.address + b.value(c.trade ? "trade_percent" : "learning_percent").offset, c.percent);
    const std::uint32_t place = e.Alloc(0x100);
    // The property stub is called with the place in ecx and 0 for trade or 2 for learning.
    e.Stub(0x913860, 4, [&](Emu& e) {
      EXPECT_EQ(e.Reg(UC_X86_REG_ECX), place);
      EXPECT_EQ(e.Arg(0), c.trade ? 0u : 2u);
      return c.property ? 1u : 0u;
    });
    // The effect stub gets a byte address, 1, and 380 for trade or 379 for learning.
    e.Stub(0x90a198, 12, [&](Emu& e) {  // marks the effect when the place has it
      EXPECT_EQ(e.Arg(2), c.trade ? 380u : 379u);
      EXPECT_EQ(e.Arg(1), 1u);
      if (c.effect) e.WriteU8(e.Arg(0), 1);
      return 0u;
    });
    Regs regs;
    // eax carries the amount in and esi the place object.
    regs.eax = static_cast<std::uint32_t>(c.in);
    regs.esi = place;
    EXPECT_EQ(static_cast<std::int32_t>(e.Run(Cdecl(b.at(c.trade ? "trade" : "learning"), {}, regs)).eax),
              c.expected);
  }
}

}  // namespace
}  // namespace kelm::emu
