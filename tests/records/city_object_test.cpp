/*
 * Checks that a city record reads and writes every field the same way in a save file, a scenario
 * file and game memory, each of which puts the fields at its own offsets and widths. Each source
 * has a poke list that places one distinct value per field. A read of those bytes must give the
 * expected fields, and a write of the fields into a blank image must reproduce exactly the poked
 * bytes and nothing else. Durability lives outside the record in a per-place table, so each poke
 * list also sets that table's entry. Further tests pin the split of the commerce word, the rebuild
 * of the three done flags, out-of-range references and the event and specialty texts.
 */
#include "records/city_object.h"

#include <gtest/gtest.h>

#include "record_fixtures.h"
#include "record_print.h"

namespace kelm::records {
namespace {

using namespace fixtures;

// Maximum troops to war junks, in the order all three sources keep them.
const std::initializer_list<std::int64_t> kQuantities = {500000, 400001, 300002, 200003, 100004, 1005, 1006, 1007,
                                                         1008,   9,      10,     11,     12,     50013, 14,   15};

// One distinct value per field, so a field read from or written to a wrong offset shows up as a
// mismatch. Commerce 200 and farming 3 are the low and high bytes of lp7E 0x03C8. The flag arrays
// put their first element in the lowest bit, so stateFlags {true,false,true} is poked as 5 and
// scheduledFlags {false,true,true} as 6.
CityFields Distinct() {
  CityFields c;
  c.name = "CITY1";
  c.governor = 1500;
  c.corps = 46;
  c.maxTroops = 500000;
  c.troops = 400001;
  c.money = 300002;
  c.food = 200003;
  c.citizens = 100004;
  c.spears = 1005;
  c.halberds = 1006;
  c.crossbows = 1007;
  c.horses = 1008;
  c.batteringRams = 9;
  c.siegeTowers = 10;
  c.catapults = 11;
  c.woodenBeasts = 12;
  c.villagers = 50013;
  c.towerShips = 14;
  c.warJunks = 15;
  c.marketRate = 77;
  c.commerce = 200;
  c.farming = 3;
  c.lp7E = 0x03C8;
  c.lp80 = 0x1234;
  c.maxDurability = 9999;
  c.durability = 7777;
  c.morale = 88;
  c.publicOrder = 99;
  c.specialty = {true, false, false, true, false, true};
  c.properties = {true, false, true, false, false, true, true, false};  // 0x65
  c.stateFlags = {true, false, true};
  c.scheduledFlags = {false, true, true};
  c.inspected = true;
  c.traded = false;
  c.trained = true;
  c.emptyFacilities = {1, 2, 3, 4, 5};
  c.cannotFight = true;
  return c;
}

// Sixteen quantities of 4 bytes each start at offset 60 and end at 124, where the one-byte market
// rate follows. The bytes at 126 and 127 are commerce and farming, not lp7E. The done word at 164
// is 0x11 because inspected and trained are set. Durability is a 32-bit word in the place table,
// not inside the record.
Pokes MemoryPokes(std::int32_t id) {
  return At(GameMemory::kCities.At(id),
            Pokes{Str(4, "CITY1", 5), U32(52, 1500), U32(56, 46)} + Numbers(60, 4, kQuantities) +
                Pokes{U8(124, 77), U8(125, 0x65), U8(126, 0xC8), U8(127, 3), U16(128, 0x1234), U16(130, 9999),
                      U8(132, 88), U8(133, 99), Raw(134, {1, 0, 0, 1, 0, 1}), U32(144, 1), U32(156, 5), U32(160, 6),
                      U32(164, 0x11), Seq(168, 5, 1)}) +
         Pokes{U32(GameMemory::kPlaceValues.At(id), 7777)};
}

// Same values as memory in narrower slots: governor in 16 bits, corps in one byte, quantities from
// 3 up to 67, and durability as 16 bits in the place table. No name is poked, since this layout
// has no name field.
Pokes SavePokes(std::int32_t id) {
  return At(GameSaveFile::kCities.At(id),
            Pokes{U16(0, 1500), U8(2, 46)} + Numbers(3, 4, kQuantities) +
                Pokes{U8(67, 77), U8(68, 0x65), U8(69, 0xC8), U8(70, 3), U16(71, 0x1234), U16(73, 9999), U8(75, 88),
                      U8(76, 99), Raw(77, {1, 0, 0, 1, 0, 1}), U8(84, 1), U32(90, 5), U32(94, 6), U32(98, 0x11),
                      Seq(102, 5, 1)}) +
         Pokes{U16(GameSaveFile::kPlaceValues.At(id), 7777)};
}

// The scenario record starts with corps at 0 and has no governor, name or flag words after the
// specialty bytes at 75, so a write must leave all those bytes as they were in the blank file.
Pokes ScenarioPokes(std::int32_t id) {
  return At(GameScenarioFile::kCities.At(id),
            Pokes{U8(0, 46)} + Numbers(1, 4, kQuantities) +
                Pokes{U8(65, 77), U8(66, 0x65), U8(67, 0xC8), U8(68, 3), U16(69, 0x1234), U16(71, 9999), U8(73, 88),
                      U8(74, 99), Raw(75, {1, 0, 0, 1, 0, 1})}) +
         Pokes{U16(GameScenarioFile::kPlaceValues.At(id), 7777)};
}

// Expected fields after a save read: everything except the name, which the save record does not
// carry.
CityFields SaveValues() {
  CityFields c = Distinct();
  c.name.clear();
  return c;
}

// Expected fields after a scenario read: the governor reads as -1, and every flag the scenario
// lacks reads as false or empty, whatever the object held before.
CityFields ScenarioValues() {
  CityFields c = SaveValues();
  c.governor = -1;
  c.stateFlags = c.scheduledFlags = {};
  c.inspected = c.traded = c.trained = c.cannotFight = false;
  c.emptyFacilities = {};
  return c;
}

// Each case reads a poked file into a fresh object, then writes the expected fields into a blank
// file of the same kind. Save ids 0 and 41 check that the record offset steps with the id. The
// written image must equal the blank file with the same pokes applied, so any stray byte fails.
TEST(CityObjectTest, ReadsAndWritesEveryFieldOfEachFile) {
  struct Case {
    RecordSource source;
    bool (CityObject::*read)(ByteSource&);
    int (CityObject::*write)(ByteSource&);
    std::int32_t id;
    Pokes pokes;
    CityFields values;
  };
  const Case cases[] = {
      {RecordSource::Save, &CityObject::ReadFromSave, &CityObject::WriteToSave, 0, SavePokes(0), SaveValues()},
      {RecordSource::Save, &CityObject::ReadFromSave, &CityObject::WriteToSave, 41, SavePokes(41), SaveValues()},
      {RecordSource::Scenario, &CityObject::ReadFromScenario, &CityObject::WriteToScenario, 41, ScenarioPokes(41),
       ScenarioValues()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.source) << " city " << c.id);
    GameFile file = MakeFile(c.source, c.pokes);
    CityObject read(c.id, false);
    read.cannotFight = read.inspected = true;  // a scenario read clears them
    EXPECT_TRUE((read.*c.read)(file));
    EXPECT_EQ(FieldsOf(read), c.values);
    EXPECT_TRUE(read.IsPresent());

    GameFile blank = MakeFile(c.source);
    CityObject written(c.id, false);
    // Assigns only the field part of the object, leaving the id it was constructed with.
    static_cast<CityFields&>(written) = c.values;
    // Zero from a write means every byte landed inside the file.
    EXPECT_EQ((written.*c.write)(blank), 0);
    EXPECT_EQ(FileImage(blank), Applied(FileBytes(c.source), c.pokes));
  }
}

TEST(CityObjectTest, ReadsAndWritesEveryFieldInMemory) {
  auto game = MemoryGame(MemoryPokes(41));
  MemorySource memory(*game);
  CityObject c(41, false);
  EXPECT_TRUE(c.ReadFromMemory(memory));
  EXPECT_EQ(FieldsOf(c), Distinct());

  auto blank = MemoryGame();
  MemorySource blankMemory(*blank);
  CityObject written(41, false);
  static_cast<CityFields&>(written) = Distinct();
  EXPECT_EQ(written.WriteToMemory(blankMemory), 0);
  const std::uint64_t r = GameMemory::kCities.At(41);
  // The compared window starts 584 bytes before the record and spans three such lengths, so a
  // write that strays just before or after the record also fails.
  EXPECT_EQ(blank->Peek(static_cast<std::uint32_t>(r - 584), 3 * 584), Expected(r - 584, 3 * 584, MemoryPokes(41)));
  const std::uint64_t p = GameMemory::kPlaceValues.At(41);
  // The place-table entry is checked the same way, with 56-byte margins on each side.
  EXPECT_EQ(blank->Peek(static_cast<std::uint32_t>(p - 56), 3 * 56), Expected(p - 56, 3 * 56, MemoryPokes(41)));
}

// lp7E reads as the raw 16-bit word 0x03C8: its low byte 0xC8 is commerce 200 and its high byte 3
// is farming. A write emits commerce, then farming, as two bytes and ignores lp7E, so setting
// farming to 4 gives the bytes C8 04.
TEST(CityObjectTest, CommerceAndFarmingComeFromTheRawWordAndGoOutAsTwoBytes) {
  const std::uint64_t r = GameSaveFile::kCities.At(5);
  GameFile save = MakeFile(RecordSource::Save, At(r, {U16(69, 0x03C8)}));
  CityObject c(5, false);
  c.ReadFromSave(save);
  EXPECT_EQ(c.lp7E, 0x03C8);
  EXPECT_EQ(c.commerce, 200);
  EXPECT_EQ(c.farming, 3);
  c.lp7E = 0x7777;  // never written
  c.farming = 4;
  c.WriteToSave(save);
  EXPECT_EQ(Slice(save, r + 69, 2), (Bytes{0xC8, 0x04}));
}

// The done word 0xFFFFFF00 has none of the three flag bits set, so all three read false. The write
// rebuilds the whole word from the flags alone, which drops the high bits and leaves only
// trained's 0x10.
TEST(CityObjectTest, DoneFlagsAreRebuiltFromTheirThreeBits) {
  const std::uint64_t r = GameMemory::kCities.At(2);
  auto game = MemoryGame(At(r, {U32(164, 0xFFFFFF00)}));
  MemorySource memory(*game);
  CityObject c(2, false);
  c.ReadFromMemory(memory);
  EXPECT_FALSE(c.inspected || c.traded || c.trained);
  c.trained = true;
  c.WriteToMemory(memory);
  EXPECT_EQ(game->PeekU32(static_cast<std::uint32_t>(r + 164)), 0x10u);
}

// Governors 0 to 2099 and corps 0 to 46 are kept as read; 2100, 0xFFFF, 47, 128 and 0xFF all read
// as -1.
TEST(CityObjectTest, ReferenceEdges) {
  struct Case {
    Pokes pokes;
    std::int32_t governor, corps;
  };
  const Case cases[] = {
      {{U16(0, 2100), U8(2, 128)}, -1, -1},
      {{U16(0, 0xFFFF), U8(2, 0xFF)}, -1, -1},
      {{U16(0, 2099), U8(2, 47)}, 2099, -1},  // no corps beyond the table
      {{U16(0, 0), U8(2, 46)}, 0, 46},
  };
  for (const Case& c : cases) {
    GameFile save = MakeFile(RecordSource::Save, At(GameSaveFile::kCities.At(1), c.pokes));
    CityObject city(1, false);
    city.ReadFromSave(save);
    EXPECT_EQ(city.governor, c.governor);
    EXPECT_EQ(city.corps, c.corps);
  }
  // The test starts from a real governor, so writing -1 must change the bytes to 0xFFFF in the
  // 16-bit slot.
  GameFile save = MakeFile(RecordSource::Save, At(GameSaveFile::kCities.At(1), {U16(0, 7)}));
  CityObject city(1, false);
  city.ReadFromSave(save);
  city.governor = -1;
  city.WriteToSave(save);
  EXPECT_EQ(Slice(save, GameSaveFile::kCities.At(1), 2), (Bytes{0xFF, 0xFF}));
}

// SpecialtyText gives one fixed text when no specialty bit is set and a shorter one when bits 0
// and 5 are set. EventText gives a default when no state flag is set and otherwise joins one text
// per set flag with '|'.
TEST(CityObjectTest, Texts) {
  CityObject c(0, false);
  EXPECT_EQ(c.SpecialtyText(), "\xB4\xF3\xB3\xC7\xCA\xD0");  // 大城市
  c.specialty[0] = c.specialty[5] = true;
  EXPECT_EQ(c.SpecialtyText(), "\xC7\xB9\xCB\xAE");  // 枪水
  EXPECT_EQ(c.EventText(), "\xD5\xFD\xB3\xA3");  // 正常
  c.stateFlags = {true, true, false};
  EXPECT_EQ(c.EventText(), "\xCE\xC1\xD2\xDF|\xBB\xC8\xB3\xE6");  // 瘟疫|蝗虫

  // A scenario read clears stateFlags, so the default event text comes back even from an empty
  // scenario file.
  c.stateFlags = {false, false, true};
  GameFile scenario = MakeFile(RecordSource::Scenario);
  c.ReadFromScenario(scenario);
  EXPECT_EQ(c.EventText(), "\xD5\xFD\xB3\xA3");
}

}  // namespace
}  // namespace kelm::records
