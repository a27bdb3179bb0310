/*
 * Tests GameRecord's per-source dispatch with a record of one field. Each read or write method
 * uses the layout registered for its own source kind, so one id lands at different offsets in a
 * save and in a scenario. A source that has no layout, or whose kind differs from the one the
 * method names, is left untouched. In those cases nothing is read or written, and the record keeps
 * its values and its modified flag.
 */
#include <gtest/gtest.h>

#include "record_fixtures.h"
#include "records/game_record.h"

namespace kelm::records {
namespace {

using namespace fixtures;

struct OneValue {
  std::int32_t value = 0;

  bool InUse() const { return value != 0; }
  bool operator==(const OneValue&) const = default;
};

// The one row covers the first two bytes of each record and binds them to OneValue::value; the
// tests read and write exactly those two bytes at At(3).
constexpr auto kRows = std::to_array<Field<OneValue>>({Row(0, 2, records::Int<&OneValue::value>)});
// The two tables differ, so id 3 sits at different byte offsets in a save and in a scenario.
constexpr Table kSaveTable{600, 2, 0, 3};
constexpr Table kScenarioTable{900, 4, 0, 3};
constexpr Block<OneValue> kSaveBlocks[] = {BlockOf<kRows>(kSaveTable)};
constexpr Block<OneValue> kScenarioBlocks[] = {BlockOf<kRows>(kScenarioTable)};
constexpr Layout<OneValue> kLayouts[] = {
    {RecordSource::Save, kSaveBlocks},
    {RecordSource::Scenario, kScenarioBlocks},
};

// Held in saves and scenarios; it offers the new-general pair as well,
// which its table has no layout for.
class OneValueRecord : public GameRecord<OneValue> {
 public:
  explicit OneValueRecord(std::int32_t id) : GameRecord(id, false, false, kLayouts) {}
  using GameRecord::ReadFromSave, GameRecord::WriteToSave;
  using GameRecord::ReadFromScenario, GameRecord::WriteToScenario;
  using GameRecord::ReadFromMake, GameRecord::WriteToMake;
};

TEST(GameRecordTest, EachSourceGoesThroughItsOwnLayout) {
  GameFile save = MakeFile(RecordSource::Save, {U16(kSaveTable.At(3), 0x1234)});
  GameFile scenario = MakeFile(RecordSource::Scenario, {U16(kScenarioTable.At(3), 0x0567)});
  OneValueRecord fromSave(3), fromScenario(3);
  EXPECT_TRUE(fromSave.ReadFromSave(save));
  EXPECT_EQ(fromSave.value, 0x1234);
  EXPECT_TRUE(fromSave.present);
  EXPECT_TRUE(fromScenario.ReadFromScenario(scenario));
  EXPECT_EQ(fromScenario.value, 0x0567);

  fromScenario.value = 0x0789;
  fromScenario.modified = true;
  // A successful write returns 0 and clears modified; the value goes out little-endian, so 0x0789
  // lands as 89 07.
  EXPECT_EQ(fromScenario.WriteToScenario(scenario), 0);
  EXPECT_FALSE(fromScenario.modified);
  EXPECT_EQ(Slice(scenario, kScenarioTable.At(3), 2), (Bytes{0x89, 0x07}));
  // The save was never written, so it still holds the 0x1234 it was built with.
  EXPECT_EQ(Slice(save, kSaveTable.At(3), 2), (Bytes{0x34, 0x12})) << "the save is another source";
}

// The new-general file has no entry in kLayouts, and a scenario passed to ReadFromSave/WriteToSave
// is of the wrong kind; CountingSource shows that neither case reaches the source at all.
TEST(GameRecordTest, ASourceWithoutALayoutOrOfAnotherKindIsLeftAlone) {
  GameFile make = MakeFile(RecordSource::NewGeneral);
  GameFile scenario = MakeFile(RecordSource::Scenario);
  const Bytes makeBefore = FileImage(make);
  const Bytes scenarioBefore = FileImage(scenario);
  CountingSource countedMake(make), countedScenario(scenario);
  OneValueRecord r(3);
  r.value = 42;
  r.modified = true;
  EXPECT_FALSE(r.ReadFromMake(countedMake));
  EXPECT_EQ(r.WriteToMake(countedMake), 0);
  EXPECT_FALSE(r.ReadFromSave(countedScenario));
  EXPECT_EQ(r.WriteToSave(countedScenario), 0);
  EXPECT_EQ(countedMake.reads + countedMake.writeCalls + countedScenario.reads + countedScenario.writeCalls, 0);
  EXPECT_EQ(r.value, 42);
  EXPECT_TRUE(r.modified);
  EXPECT_EQ(FileImage(make), makeBefore);
  EXPECT_EQ(FileImage(scenario), scenarioBefore);
}

}  // namespace
}  // namespace kelm::records
