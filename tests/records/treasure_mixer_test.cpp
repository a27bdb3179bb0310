/*
 * Checks that treasure and mixer records carry every field through each source: the save file, the
 * scenario file, the new-general file and live game memory. Each round trip builds an image from
 * byte pokes at one record offset, reads it into a fresh object and compares the fields with a
 * fixture. It then writes the fixture into a blank image and requires the whole image to equal the
 * blank bytes with the same pokes applied. Other tests pin sentinel values read or written as -1,
 * the id range of the new-general file and the disabled-technology bit set.
 */
#include <gtest/gtest.h>

#include "record_fixtures.h"
#include "record_print.h"
#include "records/mixer_object.h"
#include "records/treasure_object.h"

namespace kelm::records {
namespace {

using namespace fixtures;

// The position is a parameter because the same fixture is expected to hold 86 when read from a
// file record but 1086 when read from memory.
TreasureFields Treasure(std::int32_t position) {
  TreasureFields t;
  t.name = "TREASURE-NAME";
  t.bonusSkill = 999;
  t.bonusAbilities = {10, 11, 12, 13, 14};
  // Aptitudes pack least significant bit first: bits 0, 2, 3 and 5 give 1 + 4 + 8 + 32 = 45.
  t.bonusAptitudes = {true, false, true, true, false, true};  // 0x2D
  t.kind = 7;
  t.value = 250;
  t.owner = 2099;
  t.position = position;
  t.status = 1;
  t.picture = 99;
  return t;
}

// File record layout: a 13-byte name at 0, a u16 skill at 42, abilities 10 to 14 in bytes 44 to
// 48, then single bytes up to 56, with the owner as a u16 at 53. Save records are 57 bytes apart.
Pokes TreasureFilePokes(std::uint64_t record) {
  return At(record, {Str(0, "TREASURE-NAME", 13), U16(42, 999), Seq(44, 5, 10), U8(49, 0x2D), U8(50, 7), U8(51, 250),
                     U8(52, 99), U16(53, 2099), U8(55, 86), U8(56, 1)});
}

TEST(TreasureObjectTest, ReadsAndWritesEveryFieldOfEverySource) {
  struct Case {
    const char* name;
    RecordSource source;
    bool (TreasureObject::*read)(ByteSource&);
    int (TreasureObject::*write)(ByteSource&);
    std::int32_t id;
    std::uint64_t record;
  };
  // Save records sit at a base plus id × 57, the scenario case uses one fixed offset, and the
  // new-general file uses stride 322. Ids 50 and 98 are the two ends of the range that file holds.
  const Case cases[] = {
      {"save", RecordSource::Save, &TreasureObject::ReadFromSave, &TreasureObject::WriteToSave, 99,
       520859 + 99 * 57},
      {"scenario", RecordSource::Scenario, &TreasureObject::ReadFromScenario, &TreasureObject::WriteToScenario, 0,
       146960},
      {"new-general 50", RecordSource::NewGeneral, &TreasureObject::ReadFromMake, &TreasureObject::WriteToMake, 50,
       97540 + 50 * 322},
      {"new-general 98", RecordSource::NewGeneral, &TreasureObject::ReadFromMake, &TreasureObject::WriteToMake, 98,
       97540 + 98 * 322},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFile file = MakeFile(c.source, TreasureFilePokes(c.record));
    TreasureObject read(c.id, false);
    EXPECT_TRUE((read.*c.read)(file));
    EXPECT_EQ(FieldsOf(read), Treasure(86));
    EXPECT_TRUE(read.present);

    GameFile blank = MakeFile(c.source);
    TreasureObject written(c.id, false);
    // Assigning through the base reference replaces only the record fields, so the id given to the
    // constructor stays.
    static_cast<TreasureFields&>(written) = Treasure(86);
    EXPECT_EQ((written.*c.write)(blank), 0);
    // Comparing the whole image proves the write changes no byte outside the poked fields.
    EXPECT_EQ(FileImage(blank), Applied(FileBytes(c.source), TreasureFilePokes(c.record)));
  }

  const std::uint64_t r = GameMemory::kTreasures.At(99);
  // The memory layout is wider: the name starts at 4, and kind, value, owner, position, status and
  // picture are u32 words from 56.
  const Pokes memoryPokes = At(r, {Str(4, "TREASURE-NAME", 13), U16(46, 999), Seq(48, 5, 10), U8(53, 0x2D), U32(56, 7),
                                   U32(60, 250), U32(64, 2099), U32(68, 1086), U32(72, 1), U32(76, 99)});
  auto game = MemoryGame(memoryPokes);
  MemorySource memory(*game);
  TreasureObject m(99, false);
  EXPECT_TRUE(m.ReadFromMemory(memory));
  EXPECT_EQ(FieldsOf(m), Treasure(1086));
  auto blank = MemoryGame();
  MemorySource blankMemory(*blank);
  TreasureObject written(99, false);
  static_cast<TreasureFields&>(written) = Treasure(1086);
  EXPECT_EQ(written.WriteToMemory(blankMemory), 0);
  // The 168-byte window starts 84 bytes before the record, so bytes next to it must stay zero
  // after the write.
  EXPECT_EQ(blank->Peek(static_cast<std::uint32_t>(r - 84), 168), Expected(r - 84, 168, memoryPokes));
}

// Ids outside 50 to 98 touch nothing: the counting source sees no read or write call, the read
// fails, the write returns 0 and `modified` stays set.
TEST(TreasureObjectTest, NewGeneralFileHoldsOnly50To98) {
  for (std::int32_t id : {0, 49, 99}) {
    GameFile make = MakeFile(RecordSource::NewGeneral);
    CountingSource counted(make);
    TreasureObject t(id, false);
    t.name = "X";
    t.modified = true;
    EXPECT_FALSE(t.ReadFromMake(counted));
    EXPECT_EQ(t.WriteToMake(counted), 0);
    EXPECT_EQ(counted.reads + counted.writeCalls, 0) << id;
    EXPECT_TRUE(t.modified);
  }
}

TEST(TreasureObjectTest, ValueEdges) {
  const std::uint64_t r = GameSaveFile::kTreasures.At(3);
  // A zero first name byte marks the record absent. Skill 0x03E8 (1000), position 0xFF and owner
  // 2100 are all read as -1.
  GameFile save = MakeFile(RecordSource::Save, At(r, {U8(0, 0), U16(42, 0x03E8), U8(55, 0xFF), U16(53, 2100)}));
  TreasureObject t(3, false);
  t.ReadFromSave(save);
  EXPECT_FALSE(t.present) << "a name that begins with a zero byte";
  EXPECT_EQ(t.bonusSkill, -1);
  EXPECT_EQ(t.position, -1);
  EXPECT_EQ(t.owner, -1);

  GameFile other = MakeFile(RecordSource::Save, At(r, {U16(42, 999)}));
  TreasureObject u(3, false);
  u.ReadFromSave(other);
  EXPECT_EQ(u.bonusSkill, 999);
  // Writing 1000 stores 0xFFFF and also resets the field in memory to -1, while 999 is kept on
  // read.
  u.bonusSkill = 1000;
  EXPECT_EQ(u.WriteToSave(other), 0);
  EXPECT_EQ(u.bonusSkill, -1);
  EXPECT_EQ(Slice(other, r + 42, 2), (Bytes{0xFF, 0xFF}));

  // Kind 8 and status 3 have no text, while 0 and 2 do.
  u.kind = 8;
  u.status = 3;
  EXPECT_EQ(u.KindText(), "");
  EXPECT_EQ(u.StatusText(), "");
  u.kind = 0;
  u.status = 2;
  EXPECT_EQ(u.KindText(), "\xC3\xFB\xC2\xED");      // 名马
  EXPECT_EQ(u.StatusText(), "\xB2\xBB\xB4\xE6\xD4\xDA");  // 不存在
}

MixerFields Mixer() {
  MixerFields x;
  x.name = "TITLE";
  x.introduction = "An introduction of the title.";
  x.emperorSelectable = true;
  x.exclusiveTech1 = 127;
  x.exclusiveTech2 = 5;
  for (std::size_t i = 0; i < 8; ++i) x.disabledTechs[i] = static_cast<std::uint8_t>(0x11 + i);
  return x;
}

// Mixer file layout: the name at 0, two technology bytes at 8 and 9, eight disabled-set bytes at
// 10, a 63-byte introduction at 18 and the selectable flag at 83. Records are 87 bytes apart.
Pokes MixerFilePokes(std::uint64_t record) {
  return At(record, {Str(0, "TITLE", 5), U8(8, 127), U8(9, 5), Seq(10, 8, 0x11),
                     Str(18, "An introduction of the title.", 63), U8(83, 1)});
}

TEST(MixerObjectTest, ReadsAndWritesEveryFieldOfEverySource) {
  struct Case {
    RecordSource source;
    bool (MixerObject::*read)(ByteSource&);
    int (MixerObject::*write)(ByteSource&);
    std::uint64_t record;
  };
  const Case cases[] = {
      {RecordSource::Save, &MixerObject::ReadFromSave, &MixerObject::WriteToSave, 544919 + 83 * 87},
      {RecordSource::Scenario, &MixerObject::ReadFromScenario, &MixerObject::WriteToScenario, 162702 + 83 * 87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    GameFile file = MakeFile(c.source, MixerFilePokes(c.record));
    MixerObject read(83, false);
    EXPECT_TRUE((read.*c.read)(file));
    EXPECT_EQ(FieldsOf(read), Mixer());
    GameFile blank = MakeFile(c.source);
    MixerObject written(83, false);
    static_cast<MixerFields&>(written) = Mixer();
    EXPECT_EQ((written.*c.write)(blank), 0);
    EXPECT_EQ(FileImage(blank), Applied(FileBytes(c.source), MixerFilePokes(c.record)));
  }
  const std::uint64_t r = GameMemory::kStateTitles.At(83);
  // In memory every field moves 4 bytes later, and the flag becomes a u32 at 96.
  const Pokes memoryPokes = At(r, {Str(4, "TITLE", 5), U8(12, 127), U8(13, 5), Seq(14, 8, 0x11),
                                   Str(22, "An introduction of the title.", 63), U32(96, 1)});
  auto game = MemoryGame(memoryPokes);
  MemorySource memory(*game);
  MixerObject m(83, false);
  EXPECT_TRUE(m.ReadFromMemory(memory));
  EXPECT_EQ(FieldsOf(m), Mixer());
  auto blank = MemoryGame();
  MemorySource blankMemory(*blank);
  MixerObject written(83, false);
  static_cast<MixerFields&>(written) = Mixer();
  EXPECT_EQ(written.WriteToMemory(blankMemory), 0);
  EXPECT_EQ(blank->Peek(static_cast<std::uint32_t>(r), 104), Expected(r, 104, memoryPokes));
  // Id 83 is the last one the memory table holds here, so reading id 84 fails.
  MixerObject beyond(84, false);
  EXPECT_FALSE(beyond.ReadFromMemory(memory));
}

TEST(MixerObjectTest, ExclusiveTechnologiesAndDisabledSet) {
  const std::uint64_t r = GameSaveFile::kStateTitles.At(0);
  // Byte 0xFF reads as -1 and 63 is kept; -1 written back becomes 0xFF.
  GameFile save = MakeFile(RecordSource::Save, At(r, {U8(8, 0xFF), U8(9, 63)}));
  MixerObject x(0, false);
  x.ReadFromSave(save);
  EXPECT_EQ(x.exclusiveTech1, -1);
  EXPECT_EQ(x.exclusiveTech2, 63);
  x.exclusiveTech2 = -1;
  x.WriteToSave(save);
  EXPECT_EQ(save.Bytes()[r + 9], 0xFF);

  MixerObject y(0, false);
  // Technology 10 is bit 10 % 8 = 2 of byte 10 / 8 = 1, giving 0x04. Technology 64 would fall past
  // the 8 bytes, so it is ignored and the array is unchanged.
  y.SetTechDisabled(10, true);
  EXPECT_EQ(y.disabledTechs[1], 0x04);
  EXPECT_TRUE(y.IsTechDisabled(10));
  y.SetTechDisabled(64, true);
  EXPECT_FALSE(y.IsTechDisabled(64));
  EXPECT_EQ(y.disabledTechs, (std::array<std::uint8_t, 8>{0, 0x04, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(y.present);
}

}  // namespace
}  // namespace kelm::records
