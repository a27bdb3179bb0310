/*
 * Checks that ArmyObject carries each army field between its struct and both record layouts, the
 * save file and the game's memory, in both directions. Each layout's expected bytes are built as
 * pokes at offsets from one army's record start. Reading those bytes must give the fields, and
 * writing the fields into a blank source must give the blank bytes with exactly those pokes
 * applied. Further cases pin three rules: the kind decides what the bytes after slot 1 hold, the
 * done flag is merged into bit 0 of its word, and certain stored kinds and leaders read as -1.
 */
#include "records/army_object.h"

#include <gtest/gtest.h>

#include "record_fixtures.h"
#include "record_print.h"

namespace kelm::records {
namespace {

using namespace fixtures;

// The done flag's byte: bit 0 the flag, the game's bits as the pattern left them.
Poke DoneBit(std::uint64_t at, bool on) { return U8(at, (PatternByte(at) & ~1) | (on ? 1 : 0)); }

// A combat army with two equipment slots, the second deputy at -1, and nonzero combat-only values.
// The poke builders place those four values in the bytes that a transport uses for slot 11.
ArmyFields Combat() {
  ArmyFields a;
  a.leader = 1500;
  a.firstDeputy = 2000;
  a.secondDeputy = -1;
  a.kind = 0;
  a.direction = 5;
  a.troops = 30000;
  a.morale = 120;
  a.combatPower = 99;
  a.money = 5000;
  a.food = 60000;
  a.status = 3;
  a.statusCounter = 4;
  a.done = true;
  a.x = 300;
  a.y = 400;
  a.abilityMaxima = {100, 101, 102, 103, 104};
  a.aptitudes = {5, 6, 7, 8, 9, 10};
  a.attack = 200;
  a.defence = 201;
  a.construction = 202;
  a.movement = 15;
  a.equipmentKinds[0] = 0;
  a.equipmentKinds[1] = 4;
  a.equipmentAmounts[0] = 1000;
  a.equipmentAmounts[1] = 2000;
  a.secondMove = 1;
  a.secondMoveMovement = 6;
  a.campaignTurns = 20;
  return a;
}

// The same army as a transport: slot k holds kind k and amount 1000+k for all 12 slots. The four
// combat values are zero because their bytes now carry slot 11's amount.
ArmyFields Transport() {
  ArmyFields a = Combat();
  a.kind = 1;
  for (int k = 0; k < 12; ++k) {
    a.equipmentKinds[static_cast<std::size_t>(k)] = k;
    a.equipmentAmounts[static_cast<std::size_t>(k)] = 1000 + k;
  }
  a.secondMove = a.secondMoveMovement = a.combatPower = a.campaignTurns = 0;
  return a;
}

// What a save read is expected to give: the ability maxima, aptitudes, attack, defence,
// construction and movement stay at a fresh ArmyFields' defaults, since SavePokes sets no bytes
// for them.
ArmyFields InSave(ArmyFields a) {
  const ArmyFields d;
  a.abilityMaxima = d.abilityMaxima;
  a.aptitudes = d.aptitudes;
  a.attack = d.attack;
  a.defence = d.defence;
  a.construction = d.construction;
  a.movement = d.movement;
  return a;
}

// The memory bytes of army 999. The kind is a 32-bit word at offset 8 and the done flag is bit 0
// at offset 64. Slot k is an 8-byte kind/amount pair at 72+8k, so slot 11's amount spans 164..167.
// That is exactly where a combat army keeps its four combat bytes.
Pokes MemoryPokes(bool transport) {
  const std::uint64_t r = GameMemory::kArmies.At(999);
  Pokes pokes = At(r, {U32(4, 5), U32(8, transport ? 1 : 0), U32(12, 1500), U32(16, 2000), U32(20, -1),
                       U16(24, 30000), U8(26, 120), U32(28, 5000), U32(32, 60000), U32(36, 3), U32(40, 4),
                       U16(60, 300), U16(62, 400), Seq(196, 5, 100), U8(201, 200), U8(202, 201), U8(203, 202),
                       U32(204, 15)}) +
                  At(r + 208, Numbers(0, 4, {5, 6, 7, 8, 9, 10})) + Pokes{DoneBit(r + 64, true)};
  if (!transport) {
    return pokes + At(r, {U32(72, 0), U32(76, 1000), U32(80, 4), U32(84, 2000), U8(164, 1), U8(165, 6), U8(166, 99),
                          U8(167, 20)});
  }
  for (int k = 0; k < 12; ++k) pokes = pokes + At(r + 72 + 8 * k, {U32(0, k), U32(4, 1000 + k)});
  return pokes;
}

// The save layout is packed: slot k is a kind byte plus a 32-bit amount at 37+5k. Slot 11's amount
// therefore spans 93..96 (37+55+1), the same bytes as the combat values. The second deputy's -1 is
// stored in 16 bits as 0xFFFF.
Pokes SavePokes(bool transport) {
  const std::uint64_t r = GameSaveFile::kArmies.At(999);
  Pokes pokes = At(r, {U8(0, transport ? 1 : 0), U16(1, 1500), U16(3, 2000), U16(5, 0xFFFF), U16(7, 30000),
                       U8(9, 120), U32(10, 5000), U32(14, 60000), U8(18, 3), U8(19, 4), U16(24, 300), U16(26, 400),
                       U8(97, 5)}) +
                Pokes{DoneBit(r + 32, true)};
  if (!transport) {
    return pokes + At(r, {U8(37, 0), U32(38, 1000), U8(42, 4), U32(43, 2000), U8(93, 1), U8(94, 6), U8(95, 99),
                          U8(96, 20)});
  }
  for (int k = 0; k < 12; ++k) pokes = pokes + At(r + 37 + 5 * k, {U8(0, k), U32(1, 1000 + k)});
  return pokes;
}

TEST(ArmyObjectTest, ReadsAndWritesEveryFieldOfBothSourcesForBothKinds) {
  for (bool transport : {false, true}) {
    SCOPED_TRACE(transport ? "transport" : "combat");
    const ArmyFields values = transport ? Transport() : Combat();

    GameFile save = MakeFile(RecordSource::Save, SavePokes(transport));
    ArmyObject read(999, false);
    EXPECT_TRUE(read.ReadFromSave(save));
    EXPECT_EQ(FieldsOf(read), InSave(values));
    EXPECT_TRUE(read.present);
    GameFile blank = MakeFile(RecordSource::Save);
    ArmyObject written(999, false);
    static_cast<ArmyFields&>(written) = values;
    EXPECT_EQ(written.WriteToSave(blank), 0);
    // The written file must equal the blank bytes with SavePokes applied, so any stray byte
    // written elsewhere fails the comparison.
    EXPECT_EQ(FileImage(blank), Applied(FileBytes(RecordSource::Save), SavePokes(transport)));

    auto game = MemoryGame(MemoryPokes(transport));
    MemorySource memory(*game);
    ArmyObject m(999, false);
    EXPECT_TRUE(m.ReadFromMemory(memory));
    EXPECT_EQ(FieldsOf(m), values);
    auto blankGame = MemoryGame();
    MemorySource blankMemory(*blankGame);
    ArmyObject w(999, false);
    static_cast<ArmyFields&>(w) = values;
    EXPECT_EQ(w.WriteToMemory(blankMemory), 0);
    const std::uint64_t r = GameMemory::kArmies.At(999);
    // The span compared runs from 244 bytes before the record to 244 bytes after its start, so a
    // write that strays into either side of that span shows up.
    EXPECT_EQ(blankGame->Peek(static_cast<std::uint32_t>(r - 244), 2 * 244),
              Expected(r - 244, 2 * 244, MemoryPokes(transport)));
  }
}

// Bytes 164..167 hold 1, 2, 3, 4. Kind 0 reads them as the four combat values; kind 1 reads them
// as slot 11's amount 0x04030201, with the combat values left at zero.
TEST(ArmyObjectTest, TheKindDecidesWhatTheSharedBytesAre) {
  const std::uint64_t r = GameMemory::kArmies.At(4);
  const Pokes shared = At(r, {U8(164, 1), U8(165, 2), U8(166, 3), U8(167, 4)});
  for (std::int32_t kind : {0, 1}) {
    auto game = MemoryGame(shared + At(r, {U32(8, kind)}));
    MemorySource memory(*game);
    ArmyObject a(4, false);
    a.ReadFromMemory(memory);
    if (kind == 0) {
      EXPECT_EQ((std::array{a.secondMove, a.secondMoveMovement, a.combatPower, a.campaignTurns}),
                (std::array{1, 2, 3, 4}));
      EXPECT_EQ(a.equipmentKinds[2], -1) << "slots 3-12 keep their defaults";
    } else {
      EXPECT_EQ(a.equipmentAmounts[11], 0x04030201);
      EXPECT_EQ(a.secondMove + a.secondMoveMovement + a.combatPower + a.campaignTurns, 0);
    }
  }
}

// Turning a combat army into a transport writes all 12 slots. Slots 2..10 get kind 0xFFFFFFFF and
// amount 0, and slot 11 gets its changed amount of 7.
TEST(ArmyObjectTest, BecomingATransportWritesEverySlot) {
  const std::uint64_t r = GameMemory::kArmies.At(4);
  auto game = MemoryGame(At(r, {U32(8, 0)}));
  MemorySource memory(*game);
  ArmyObject a(4, false);
  a.ReadFromMemory(memory);
  a.kind = 1;
  a.equipmentAmounts[11] = 7;
  EXPECT_EQ(a.WriteToMemory(memory), 0);
  for (int k = 2; k < 12; ++k) {
    EXPECT_EQ(game->PeekU32(static_cast<std::uint32_t>(r + 72 + 8 * k)), 0xFFFFFFFFu) << k;
    EXPECT_EQ(game->PeekU32(static_cast<std::uint32_t>(r + 76 + 8 * k)), k == 11 ? 7u : 0u) << k;
  }

  GameFile save = MakeFile(RecordSource::Save, At(GameSaveFile::kArmies.At(4), {U8(0, 0)}));
  ArmyObject s(4, false);
  s.ReadFromSave(save);
  s.kind = 1;
  // Writing a transport to the save zeroes the combat values on the object itself, not only in the
  // file.
  s.secondMove = s.combatPower = 9;
  s.WriteToSave(save);
  EXPECT_EQ(s.secondMove + s.combatPower, 0) << "a transport keeps no combat values";
}

// Only bit 0 belongs to the flag. For example, 3 with done off becomes 2, and 0x80000001 keeps its
// high bit. Each case is checked in the save word at 32 and in the memory word at 64.
TEST(ArmyObjectTest, DoneFlagWordIsMerged) {
  struct Case {
    std::uint32_t before;
    bool done;
    std::uint32_t after;
  };
  for (const Case& c : {Case{3, false, 2}, Case{2, true, 3}, Case{0x80000001, false, 0x80000000}}) {
    const std::uint64_t r = GameSaveFile::kArmies.At(1);
    GameFile save = MakeFile(RecordSource::Save, At(r, {U32(32, c.before)}));
    ArmyObject a(1, false);
    a.ReadFromSave(save);
    a.done = c.done;
    a.WriteToSave(save);
    EXPECT_EQ(Slice(save, r + 32, 4), U32(0, c.after).bytes);

    const std::uint64_t m = GameMemory::kArmies.At(1);
    auto game = MemoryGame(At(m, {U32(64, c.before)}));
    MemorySource memory(*game);
    ArmyObject b(1, false);
    b.ReadFromMemory(memory);
    b.done = c.done;
    b.WriteToMemory(memory);
    EXPECT_EQ(game->PeekU32(static_cast<std::uint32_t>(m + 64)), c.after);
  }
}

TEST(ArmyObjectTest, EquipmentKindsAndLeaders) {
  const std::uint64_t r = GameSaveFile::kArmies.At(2);
  // A stored kind of 12 or 0xFF reads as -1, while 11 reads as itself. A leader of 2100 reads as
  // -1, and the army reads as not present.
  GameFile save = MakeFile(RecordSource::Save, At(r, {U8(0, 1), U8(37, 12), U8(42, 0xFF), U8(47, 11), U16(1, 2100)}));
  ArmyObject a(2, false);
  a.ReadFromSave(save);
  EXPECT_EQ(a.equipmentKinds[0], -1);
  EXPECT_EQ(a.equipmentKinds[1], -1);
  EXPECT_EQ(a.equipmentKinds[2], 11);
  EXPECT_EQ(a.leader, -1);
  EXPECT_FALSE(a.present);
  EXPECT_FALSE(a.IsPresent());
  a.equipmentKinds[2] = -1;
  a.WriteToSave(save);
  // Writing a kind of -1 back stores 0xFF in its byte.
  EXPECT_EQ(save.Bytes()[r + 47], 0xFF);

  EXPECT_EQ(a.KindText(), "\xD4\xCB\xCA\xE4");  // 运输
  a.kind = 0;
  EXPECT_EQ(a.KindText(), "\xD5\xBD\xB6\xB7");  // 战斗
  a.kind = 2;
  EXPECT_EQ(a.KindText(), "");
  a.done = false;
  EXPECT_EQ(a.DoneText(), "\xCE\xB4");  // 未
  a.done = true;
  EXPECT_EQ(a.DoneText(), "\xCD\xEA");  // 完
}

}  // namespace
}  // namespace kelm::records
