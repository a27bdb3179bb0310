/*
 * Checks the force record (CountryObject) and the corps record (GroupObject) against save files,
 * scenario files and game memory. The pattern is the same each time: poke one distinct value per
 * field, read it back, then write into a blank image and compare with the pokes applied. The save
 * force record starts with the same bytes as the scenario one and adds player, armistice and
 * research fields from offset 72, while the scenario keeps a separate description entry for forces
 * up to 41. Other tests pin which raw values read as no reference, how the description is cut to
 * its slot, and how the tech and alliance bit sets map indices to bits.
 */
#include <gtest/gtest.h>

#include "record_fixtures.h"
#include "record_print.h"
#include "records/country_object.h"
#include "records/group_object.h"

namespace kelm::records {
namespace {

using namespace fixtures;

// Short enough to fit the 368-byte text slot together with its closing zero.
const std::string kDescription = "A force of the south.";

// Intimacy runs 100 to 146 and armistice 1 to 47 across the 47 forces, and the techSet bytes are
// 0xA0 to 0xA7, matching the Seq pokes that lay consecutive values.
CountryFields Distinct() {
  CountryFields f;
  f.ruler = 2050;
  f.adviser = 33;
  f.stateTitle = 83;
  f.rank = 3;
  f.colour = 54;
  f.player = 7;
  f.techSeries = 82;
  f.research = 63;
  f.researchLeft = 12;
  f.techniquePoints = 3000;
  f.allianceSet = {0x01, 0x80, 0, 0, 0, 0x40};  // forces 0, 15 and 46
  for (std::size_t i = 0; i < 8; ++i) f.techSet[i] = static_cast<std::uint8_t>(0xA0 + i);
  for (std::size_t i = 0; i < 47; ++i) {
    f.intimacy[i] = static_cast<std::uint8_t>(100 + i);
    f.armistice[i] = static_cast<std::uint8_t>(1 + i);
  }
  return f;
}

// Same bytes as allianceSet in Distinct, poked raw in every layout.
const Bytes kAlliance = {0x01, 0x80, 0, 0, 0, 0x40};

// Memory holds most fields as 32-bit words; research left and technique points share two 16-bit
// halves at 160 and 162.
Pokes MemoryPokes(std::int32_t id) {
  return At(GameMemory::kForces.At(id),
            {U32(4, 2050), U32(8, 33), Seq(12, 47, 100), U32(60, 3), U32(64, 83), U32(68, 54), U32(72, 82),
             Raw(80, kAlliance), Seq(88, 8, 0xA0), U32(96, 7), Seq(100, 47, 1), U32(156, 63), U16(160, 12),
             U16(162, 3000)});
}

// The leading part shared by the scenario and save force records: ruler and adviser in 16 bits, 47
// intimacy bytes from 4, one-byte rank, title, colour and tech series at 51 to 54, then the
// alliance set at 56 and the tech set at 64.
Pokes ScenarioHead() {
  return {U16(0, 2050), U16(2, 33), Seq(4, 47, 100), U8(51, 3), U8(52, 83), U8(53, 54), U8(54, 82),
          Raw(56, kAlliance), Seq(64, 8, 0xA0)};
}

// Appends the save-only fields from offset 72: player, 47 armistice bytes at 73 to 119, then
// research, research left and technique points.
Pokes SavePokes(std::int32_t id) {
  return At(GameSaveFile::kForces.At(id),
            ScenarioHead() + Pokes{U8(72, 7), Seq(73, 47, 1), U8(123, 63), U8(124, 12), U16(125, 3000)});
}

// Only forces 0 to 41 get a description entry: one difficulty byte followed by the 368-byte text,
// 369 bytes per entry.
Pokes ScenarioPokes(std::int32_t id) {
  Pokes pokes = At(GameScenarioFile::kForces.At(id), ScenarioHead());
  if (id <= 41) pokes = pokes + At(GameScenarioFile::kForceDescriptions.At(id), {U8(0, 4), Str(1, kDescription, 368)});
  return pokes;
}

// Fields the scenario does not hold read as -1 or 0. For forces past 41, difficulty and
// description keep their defaults.
CountryFields ScenarioValues(std::int32_t id) {
  CountryFields f = Distinct();
  f.player = -1;
  f.armistice = {};
  f.research = -1;
  f.researchLeft = 0;
  f.techniquePoints = 0;
  if (id <= 41) {
    f.difficulty = 4;
    f.description = kDescription;
  }
  return f;
}

// Force 46 is the last in the save; scenario forces 41 and 42 sit on either side of the last
// description entry.
TEST(CountryObjectTest, ReadsAndWritesEveryFieldOfEverySource) {
  struct Case {
    RecordSource source;
    bool (CountryObject::*read)(ByteSource&);
    int (CountryObject::*write)(ByteSource&);
    std::int32_t id;
    Pokes pokes;
    CountryFields values;
  };
  const Case cases[] = {
      {RecordSource::Save, &CountryObject::ReadFromSave, &CountryObject::WriteToSave, 46, SavePokes(46), Distinct()},
      {RecordSource::Scenario, &CountryObject::ReadFromScenario, &CountryObject::WriteToScenario, 41,
       ScenarioPokes(41), ScenarioValues(41)},
      // Forces 42-46 have no description entry: 685 + 42 x 369 is the scenario's tail.
      {RecordSource::Scenario, &CountryObject::ReadFromScenario, &CountryObject::WriteToScenario, 42,
       ScenarioPokes(42), ScenarioValues(42)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.source) << " force " << c.id);
    GameFile file = MakeFile(c.source, c.pokes);
    CountryObject read(c.id, false);
    EXPECT_TRUE((read.*c.read)(file));
    EXPECT_EQ(FieldsOf(read), c.values);
    EXPECT_TRUE(read.present);

    GameFile blank = MakeFile(c.source);
    CountryObject written(c.id, false);
    static_cast<CountryFields&>(written) = c.values;
    if (c.values.description.empty()) {  // where they are not held, they must not be written
      written.difficulty = 3;
      written.description = "none";
    }
    EXPECT_EQ((written.*c.write)(blank), 0);
    EXPECT_EQ(FileImage(blank), Applied(FileBytes(c.source), c.pokes));
  }

  auto game = MemoryGame(MemoryPokes(46));
  MemorySource memory(*game);
  CountryObject m(46, false);
  EXPECT_TRUE(m.ReadFromMemory(memory));
  EXPECT_EQ(FieldsOf(m), Distinct());
  auto blank = MemoryGame();
  MemorySource blankMemory(*blank);
  CountryObject written(46, false);
  static_cast<CountryFields&>(written) = Distinct();
  EXPECT_EQ(written.WriteToMemory(blankMemory), 0);
  const std::uint64_t r = GameMemory::kForces.At(46);
  // The 300 compared bytes run well past the last poked field at 162, so the write must leave the
  // rest of that span untouched.
  EXPECT_EQ(blank->Peek(static_cast<std::uint32_t>(r), 300), Expected(r, 300, MemoryPokes(46)));
}

// Each of these fields reads as -1 from the first value past its range and above: ruler from 2100,
// title and tech series from 84, research from 64. In these cases the record is present only when
// the ruler is valid.
TEST(CountryObjectTest, ReferenceEdges) {
  struct Case {
    Pokes pokes;
    std::int32_t ruler, stateTitle, techSeries, research;
    bool present;
  };
  const Case cases[] = {
      {{U16(0, 0xFFFF), U8(52, 84), U8(54, 84), U8(123, 64)}, -1, -1, -1, -1, false},
      {{U16(0, 0), U8(52, 83), U8(54, 83), U8(123, 63)}, 0, 83, 83, 63, true},
      {{U16(0, 2100), U8(52, 47), U8(54, 0xFF), U8(123, 0xFF)}, -1, 47, -1, -1, false},
  };
  for (const Case& c : cases) {
    GameFile save = MakeFile(RecordSource::Save, At(GameSaveFile::kForces.At(3), c.pokes));
    CountryObject f(3, false);
    f.ReadFromSave(save);
    EXPECT_EQ(f.ruler, c.ruler);
    EXPECT_EQ(f.stateTitle, c.stateTitle);
    EXPECT_EQ(f.techSeries, c.techSeries);
    EXPECT_EQ(f.research, c.research);
    EXPECT_EQ(f.present, c.present);
  }
  // Writing tech series 70 stores it as the single byte at offset 54.
  const std::uint64_t r = GameSaveFile::kForces.At(3);
  GameFile save = MakeFile(RecordSource::Save, At(r, {U8(54, 1)}));
  CountryObject f(3, false);
  f.ReadFromSave(save);
  f.techSeries = 70;
  EXPECT_EQ(f.WriteToSave(save), 0);
  EXPECT_EQ(save.Bytes()[r + 54], 70);
}

// The text slot is 368 bytes and its last byte is always zero, so 400 characters keep only the
// first 367.
TEST(CountryObjectTest, DescriptionIsCutAndAlwaysEndsInAZero) {
  GameFile scenario = MakeFile(RecordSource::Scenario);
  CountryObject f(0, false);
  f.description = std::string(400, 'x');
  f.WriteToScenario(scenario);
  const std::uint64_t e = GameScenarioFile::kForceDescriptions.At(0);
  EXPECT_EQ(Slice(scenario, e + 1, 368), Applied(Bytes(368, 'x'), {U8(367, 0)}));
  // A double-byte character that would end past the text's 367 bytes is left out whole.
  f.description.assign(366, 'y');
  f.description.append("\xD5\xC5");
  f.WriteToScenario(scenario);
  // These are text bytes 365 to 367: the last 'y', then a zero where the left-out character would
  // have started, then the closing zero.
  EXPECT_EQ(Slice(scenario, e + 366, 3), (Bytes{'y', 0, 0}));

  // A difficulty byte of 5 reads as 0.
  GameFile hard = MakeFile(RecordSource::Scenario, At(e, {U8(0, 5)}));
  CountryObject g(0, false);
  g.ReadFromScenario(hard);
  EXPECT_EQ(g.difficulty, 0);
}

// Tech index 10 is byte 1, bit 2 (10 = 8 + 2), so that byte becomes 0x04. SetTech ignores indices
// outside 0 to 63, and HasTech reads them as false.
TEST(CountryObjectTest, BitSets) {
  CountryObject f(0, false);
  f.SetTech(10, true);
  EXPECT_EQ(f.techSet[1], 0x04);
  EXPECT_TRUE(f.HasTech(10));
  EXPECT_FALSE(f.HasTech(64));
  EXPECT_FALSE(f.HasTech(-1));
  f.SetTech(-1, true);
  f.SetTech(64, true);
  EXPECT_EQ(f.techSet, (std::array<std::uint8_t, 8>{0, 0x04, 0, 0, 0, 0, 0, 0}));
  f.SetTech(10, false);
  EXPECT_FALSE(f.HasTech(10));

  f.allianceSet[5] = 0x80;  // bit 47 is no force's
  f.SetAllied(0, true);
  f.SetAllied(46, true);
  // Index 47 is past force 46, so SetAllied and IsAllied refuse it. The bit set by hand survives
  // both the set of force 46, giving 0xC0, and the later clear.
  f.SetAllied(47, false);
  EXPECT_TRUE(f.IsAllied(0));
  EXPECT_TRUE(f.IsAllied(46));
  EXPECT_FALSE(f.IsAllied(47));
  EXPECT_EQ(f.allianceSet, (std::array<std::uint8_t, 6>{0x01, 0, 0, 0, 0, 0xC0}));
  f.SetAllied(46, false);
  EXPECT_EQ(f.allianceSet[5], 0x80);
}

// The force comes first; the last value, 77, is the field the scenario read resets to 0, action
// points.
GroupFields DistinctCorps() { return {46, 8, 1999, 77}; }

TEST(GroupObjectTest, ReadsAndWritesEveryFieldOfEverySource) {
  struct Case {
    RecordSource source;
    bool (GroupObject::*read)(ByteSource&);
    int (GroupObject::*write)(ByteSource&);
    Pokes pokes;
    GroupFields values;
  };
  const Case cases[] = {
      {RecordSource::Save, &GroupObject::ReadFromSave, &GroupObject::WriteToSave,
       At(GameSaveFile::kCorps.At(46), {U8(0, 46), U8(1, 8), U16(2, 1999), U8(14, 77)}), DistinctCorps()},
      {RecordSource::Scenario, &GroupObject::ReadFromScenario, &GroupObject::WriteToScenario,
       At(GameScenarioFile::kCorps.At(46), {U8(0, 46), U8(1, 8), U16(2, 1999)}), {46, 8, 1999, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    GameFile file = MakeFile(c.source, c.pokes);
    GroupObject read(46, false);
    // Preset so the scenario case proves that a read resets action points to 0 rather than keeping
    // the old value.
    read.actionPoints = 5;
    EXPECT_TRUE((read.*c.read)(file));
    EXPECT_EQ(FieldsOf(read), c.values);
    EXPECT_TRUE(read.present);

    GameFile blank = MakeFile(c.source);
    GroupObject written(46, false);
    static_cast<GroupFields&>(written) = DistinctCorps();
    EXPECT_EQ((written.*c.write)(blank), 0);
    EXPECT_EQ(FileImage(blank), Applied(FileBytes(c.source), c.pokes));
  }
  // Memory keeps each of the four fields as a 32-bit word; the 80-byte check below also covers the
  // bytes past the word at 44.
  const Pokes pokes = At(GameMemory::kCorps.At(46), {U32(4, 46), U32(8, 8), U32(12, 1999), U32(44, 77)});
  auto game = MemoryGame(pokes);
  MemorySource memory(*game);
  GroupObject m(46, false);
  EXPECT_TRUE(m.ReadFromMemory(memory));
  EXPECT_EQ(FieldsOf(m), DistinctCorps());
  auto blank = MemoryGame();
  MemorySource blankMemory(*blank);
  GroupObject written(46, false);
  static_cast<GroupFields&>(written) = DistinctCorps();
  EXPECT_EQ(written.WriteToMemory(blankMemory), 0);
  const std::uint64_t r = GameMemory::kCorps.At(46);
  EXPECT_EQ(blank->Peek(static_cast<std::uint32_t>(r), 80), Expected(r, 80, pokes));
}

// Force bytes of 47 and above, up to 255, read as no force and leave the corps not present.
TEST(GroupObjectTest, ForceBeyondTheTableIsNone) {
  for (std::int64_t raw : {47, 127, 255}) {
    GameFile save = MakeFile(RecordSource::Save, At(GameSaveFile::kCorps.At(0), {U8(0, raw)}));
    GroupObject g(0, false);
    g.ReadFromSave(save);
    EXPECT_EQ(g.force, -1) << raw;
    EXPECT_FALSE(g.present);
  }
  // Id 47 is past the corps table: the read fails, and the write does nothing yet still returns 0,
  // leaving the file unchanged.
  GroupObject outside(47, false);
  GameFile save = MakeFile(RecordSource::Save);
  EXPECT_FALSE(outside.ReadFromSave(save));
  EXPECT_EQ(outside.WriteToSave(save), 0);
  EXPECT_EQ(FileImage(save), FileBytes(RecordSource::Save));
}

}  // namespace
}  // namespace kelm::records
