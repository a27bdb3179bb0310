/*
 * Tests PassObject and PortObject, which share OutpostFields, against memory, save and scenario
 * sources. One templated check reads a record filled with known values. It then writes the same
 * values into a blank source and compares the whole image with the pattern plus the expected
 * bytes. Last, it checks that an id one past the range touches nothing. Durability is stored
 * outside the record, in a place-value table indexed by firstPlace + id.
 */
#include "records/outpost_object.h"

#include <gtest/gtest.h>

#include "record_fixtures.h"
#include "record_print.h"

namespace kelm::records {
namespace {

using namespace fixtures;

// Troops to war junks, in the order all three sources keep them.
const std::initializer_list<std::int64_t> kQuantities = {40001, 30002, 20003, 10004, 1005, 1006, 1007, 1008,
                                                         9,     10,    11,    12,    5013, 14,   15};

OutpostFields Distinct() {
  OutpostFields o;
  o.name = "GATE-07";
  o.governor = 2001;
  o.corps = 45;
  o.troops = 40001;
  o.money = 30002;
  o.food = 20003;
  o.citizens = 10004;
  o.spears = 1005;
  o.halberds = 1006;
  o.crossbows = 1007;
  o.horses = 1008;
  o.batteringRams = 9;
  o.siegeTowers = 10;
  o.catapults = 11;
  o.woodenBeasts = 12;
  o.villagers = 5013;
  o.towerShips = 14;
  o.warJunks = 15;
  o.maxDurability = 6000;
  o.durability = 4321;
  o.morale = 66;
  o.trained = true;
  return o;
}

// firstPlace is the first index of the kind in the place-value tables; lastId is its highest valid
// id.
struct Kind {
  const char* name;
  Table memory, save, scenario;
  std::int32_t firstPlace;
  std::int32_t lastId;
};
// Pass ids 0–9 use places 42–51; port ids 0–34 use places 52–86.
const Kind kPass{"pass", GameMemory::kPasses, GameSaveFile::kPasses, GameScenarioFile::kPasses, 42, 9};
const Kind kPort{"port", GameMemory::kPorts, GameSaveFile::kPorts, GameScenarioFile::kPorts, 52, 34};

// In memory, 15 quantities of 4 bytes run from 36 to 96, followed by morale, max durability,
// governor and the trained word; durability sits in the place-value table.
Pokes MemoryPokes(const Kind& k, std::int32_t id) {
  return At(k.memory.At(id), Pokes{Str(4, "GATE-07", 7), U32(32, 45)} + Numbers(36, 4, kQuantities) +
                                 Pokes{U8(96, 66), U16(98, 6000), U32(100, 2001), U32(104, 1)}) +
         Pokes{U32(GameMemory::kPlaceValues.At(k.firstPlace + id), 4321)};
}

// The scenario packs the same 15 quantities from 1 to 61 and holds no name, governor or trained
// flag.
Pokes ScenarioPokes(const Kind& k, std::int32_t id) {
  return At(k.scenario.At(id), Pokes{U8(0, 45)} + Numbers(1, 4, kQuantities) + Pokes{U8(61, 66), U16(62, 6000)}) +
         Pokes{U16(GameScenarioFile::kPlaceValues.At(k.firstPlace + id), 4321)};
}

// The save adds a 16-bit governor at 64 and a 32-bit trained word at 66.
Pokes SavePokes(const Kind& k, std::int32_t id) {
  return At(k.save.At(id), Pokes{U8(0, 45)} + Numbers(1, 4, kQuantities) +
                               Pokes{U8(61, 66), U16(62, 6000), U16(64, 2001), U32(66, 1)}) +
         Pokes{U16(GameSaveFile::kPlaceValues.At(k.firstPlace + id), 4321)};
}

// Reads, then writes into a blank source, the same record through either class.
template <class Object>
void CheckFiles(const Kind& k) {
  SCOPED_TRACE(k.name);
  // File records carry no name. The scenario also lacks the governor, which reads -1, and the
  // trained flag, which reads false.
  OutpostFields fileValues = Distinct();
  fileValues.name.clear();
  OutpostFields scenarioValues = fileValues;
  scenarioValues.governor = -1;
  scenarioValues.trained = false;
  struct Case {
    RecordSource source;
    bool (Object::*read)(ByteSource&);
    int (Object::*write)(ByteSource&);
    Pokes pokes;
    OutpostFields values;
  };
  const Case cases[] = {
      {RecordSource::Save, &Object::ReadFromSave, &Object::WriteToSave, SavePokes(k, k.lastId), fileValues},
      {RecordSource::Scenario, &Object::ReadFromScenario, &Object::WriteToScenario, ScenarioPokes(k, k.lastId),
       scenarioValues},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    GameFile file = MakeFile(c.source, c.pokes);
    Object read(k.lastId, false);
    // Set beforehand, so a scenario read must clear it rather than leave it.
    read.trained = true;
    EXPECT_TRUE((read.*c.read)(file));
    EXPECT_EQ(FieldsOf(read), c.values);

    GameFile blank = MakeFile(c.source);
    Object written(k.lastId, false);
    static_cast<OutpostFields&>(written) = c.values;
    EXPECT_EQ((written.*c.write)(blank), 0);
    EXPECT_EQ(FileImage(blank), Applied(FileBytes(c.source), c.pokes));
  }

  auto game = MemoryGame(MemoryPokes(k, k.lastId));
  MemorySource memory(*game);
  Object m(k.lastId, false);
  EXPECT_TRUE(m.ReadFromMemory(memory));
  EXPECT_EQ(FieldsOf(m), Distinct());
  auto blank = MemoryGame();
  MemorySource blankMemory(*blank);
  Object written(k.lastId, false);
  static_cast<OutpostFields&>(written) = Distinct();
  EXPECT_EQ(written.WriteToMemory(blankMemory), 0);
  for (const Poke& p : MemoryPokes(k, k.lastId)) EXPECT_EQ(blank->Peek(static_cast<std::uint32_t>(p.at), p.bytes.size()), p.bytes);
  const std::uint64_t r = k.memory.At(k.lastId);
  // The 144-byte window must match the pattern everywhere except the poked fields, which catches
  // writes beyond them.
  EXPECT_EQ(blank->Peek(static_cast<std::uint32_t>(r), 144), Expected(r, 144, MemoryPokes(k, k.lastId)));

  // One past the range: nothing happens in any source.
  Object beyond(k.lastId + 1, false);
  beyond.modified = true;
  GameFile save = MakeFile(RecordSource::Save);
  EXPECT_FALSE(beyond.ReadFromSave(save));
  EXPECT_EQ(beyond.WriteToSave(save), 0);
  EXPECT_FALSE(beyond.ReadFromMemory(blankMemory));
  EXPECT_EQ(FileImage(save), FileBytes(RecordSource::Save));
  // Neither the failed read nor the zero-return write changed the file or the modified flag.
  EXPECT_TRUE(beyond.modified);
}

TEST(OutpostObjectTest, PassesAndPortsReadAndWriteEveryFieldOfEverySource) {
  CheckFiles<PassObject>(kPass);
  CheckFiles<PortObject>(kPort);
}

// 0xFF for corps and 0xFFFF for governor both read as -1. Writing -1 after 12 must store FF FF
// again, not leave 12's bytes.
TEST(OutpostObjectTest, GovernorAndCorpsEdges) {
  const std::uint64_t r = GameSaveFile::kPasses.At(0);
  GameFile save = MakeFile(RecordSource::Save, At(r, {U8(0, 0xFF), U16(64, 0xFFFF)}));
  PassObject p(0, false);
  p.ReadFromSave(save);
  EXPECT_EQ(p.corps, -1);
  EXPECT_EQ(p.governor, -1);
  p.governor = 12;
  p.WriteToSave(save);
  p.governor = -1;
  p.WriteToSave(save);
  EXPECT_EQ(Slice(save, r + 64, 2), (Bytes{0xFF, 0xFF}));

  auto game = MemoryGame(At(GameMemory::kPasses.At(3), {U32(104, 0)}));
  MemorySource memory(*game);
  PassObject q(3, false);
  q.ReadFromMemory(memory);
  q.trained = true;
  q.WriteToMemory(memory);
  // The memory word was 0, and setting trained true and writing must store 1.
  EXPECT_EQ(game->PeekU32(static_cast<std::uint32_t>(GameMemory::kPasses.At(3) + 104)), 1u);
}

}  // namespace
}  // namespace kelm::records
