// What every record kind shares: the id guard, change-only writes, reads
// and writes that fail, text conversion, and the one-read-per-table load.
#include <gtest/gtest.h>

#include <functional>

#include "common/edition_tables.h"
#include "record_fixtures.h"
#include "record_print.h"
#include "records/army_object.h"
#include "records/city_object.h"
#include "records/country_object.h"
#include "records/general_object.h"
#include "records/group_object.h"
#include "records/mixer_object.h"
#include "records/outpost_object.h"
#include "records/scenario_object.h"
#include "records/text_field.h"
#include "records/treasure_object.h"

namespace kelm::records {
namespace {

using namespace fixtures;

// Reads every record of one kind from one source and writes each back
// unchanged; the number of write calls that reached the source.
template <class Object>
int RoundTripWrites(ByteSource& source, std::int32_t first, std::int32_t last, bool convert,
                    bool (Object::*read)(ByteSource&), int (Object::*write)(ByteSource&)) {
  // Wrapping the caller's source in a counter is what lets the function return how many write
  // calls got through. The counter, not the source, is handed to every read and write, so calls
  // that the object makes on its own are counted as well.
  CountingSource counted(source);
  // The id range is inclusive at both ends. First 0 and last 1099 visits 1100 records, and a first
  // above last visits none and returns 0.
  for (std::int32_t id = first; id <= last; ++id) {
    Object object(id, convert);
    EXPECT_TRUE((object.*read)(counted)) << id;
    // Forcing modified on before the write makes the write decide field by field whether anything
    // differs from what was read. With no change it must still report 0 failures and clear the
    // flag.
    object.modified = true;
    EXPECT_EQ((object.*write)(counted), 0) << id;
    EXPECT_FALSE(object.modified) << id;
  }
  return counted.writeCalls;
}

// One row of the table: a record kind's label for the trace, the source the row reads from, and a
// callable that round-trips every id of that kind through a given source with the edition
// conversion on or off.
struct Kind {
  const char* name;
  RecordSource source;
  std::function<int(ByteSource&, bool)> roundTrip;
};

// Builds that callable from a class, an inclusive id range and the member names of a matching read
// and write pair. The macro is undefined right after the table, so its name is not seen by the
// tests below.
#define KELM_KIND(Class, first, last, Read, Write)                                                          \
  [](ByteSource& s, bool convert) {                                                                         \
    return RoundTripWrites<Class>(s, first, last, convert, &Class::Read, &Class::Write);                    \
  }

// The id ranges depend on the source. Generals run 0 to 1099 in memory and save, 0 to 849 in
// scenario and global files, and 850 to 999 in the new-general file. Treasures in that file run 50
// to 98, and army has no scenario row.
std::vector<Kind> Kinds() {
  using S = RecordSource;
  return {
      {"general", S::Memory, KELM_KIND(GeneralObject, 0, 1099, ReadFromMemory, WriteToMemory)},
      {"general", S::Save, KELM_KIND(GeneralObject, 0, 1099, ReadFromSave, WriteToSave)},
      {"general", S::Scenario, KELM_KIND(GeneralObject, 0, 849, ReadFromScenario, WriteToScenario)},
      {"general", S::NewGeneral, KELM_KIND(GeneralObject, 850, 999, ReadFromMake, WriteToMake)},
      {"general", S::GeneralGlobal, KELM_KIND(GeneralObject, 0, 849, ReadFromGlobal, WriteToGlobal)},
      {"city", S::Memory, KELM_KIND(CityObject, 0, 41, ReadFromMemory, WriteToMemory)},
      {"city", S::Save, KELM_KIND(CityObject, 0, 41, ReadFromSave, WriteToSave)},
      {"city", S::Scenario, KELM_KIND(CityObject, 0, 41, ReadFromScenario, WriteToScenario)},
      {"pass", S::Memory, KELM_KIND(PassObject, 0, 9, ReadFromMemory, WriteToMemory)},
      {"pass", S::Save, KELM_KIND(PassObject, 0, 9, ReadFromSave, WriteToSave)},
      {"pass", S::Scenario, KELM_KIND(PassObject, 0, 9, ReadFromScenario, WriteToScenario)},
      {"port", S::Memory, KELM_KIND(PortObject, 0, 34, ReadFromMemory, WriteToMemory)},
      {"port", S::Save, KELM_KIND(PortObject, 0, 34, ReadFromSave, WriteToSave)},
      {"port", S::Scenario, KELM_KIND(PortObject, 0, 34, ReadFromScenario, WriteToScenario)},
      {"force", S::Memory, KELM_KIND(CountryObject, 0, 46, ReadFromMemory, WriteToMemory)},
      {"force", S::Save, KELM_KIND(CountryObject, 0, 46, ReadFromSave, WriteToSave)},
      {"force", S::Scenario, KELM_KIND(CountryObject, 0, 46, ReadFromScenario, WriteToScenario)},
      {"corps", S::Memory, KELM_KIND(GroupObject, 0, 46, ReadFromMemory, WriteToMemory)},
      {"corps", S::Save, KELM_KIND(GroupObject, 0, 46, ReadFromSave, WriteToSave)},
      {"corps", S::Scenario, KELM_KIND(GroupObject, 0, 46, ReadFromScenario, WriteToScenario)},
      {"army", S::Memory, KELM_KIND(ArmyObject, 0, 999, ReadFromMemory, WriteToMemory)},
      {"army", S::Save, KELM_KIND(ArmyObject, 0, 999, ReadFromSave, WriteToSave)},
      {"treasure", S::Memory, KELM_KIND(TreasureObject, 0, 99, ReadFromMemory, WriteToMemory)},
      {"treasure", S::Save, KELM_KIND(TreasureObject, 0, 99, ReadFromSave, WriteToSave)},
      {"treasure", S::Scenario, KELM_KIND(TreasureObject, 0, 99, ReadFromScenario, WriteToScenario)},
      {"treasure", S::NewGeneral, KELM_KIND(TreasureObject, 50, 98, ReadFromMake, WriteToMake)},
      {"state title", S::Memory, KELM_KIND(MixerObject, 0, 83, ReadFromMemory, WriteToMemory)},
      {"state title", S::Save, KELM_KIND(MixerObject, 0, 83, ReadFromSave, WriteToSave)},
      {"state title", S::Scenario, KELM_KIND(MixerObject, 0, 83, ReadFromScenario, WriteToScenario)},
  };
}

#undef KELM_KIND

// Every byte the pattern gives: references past their tables, texts that do
// not survive the edition conversion, flag bytes of 2 and more. None of it
// may be rewritten by a save that changes nothing.
TEST(RecordModelTest, ASaveThatChangesNothingWritesNothing) {
  // Both conversion settings go through every row, because a converting read and write must leave
  // the bytes exactly as they were, the same as a plain one.
  for (bool convert : {false, true}) {
    for (const Kind& k : Kinds()) {
      SCOPED_TRACE(testing::Message() << k.name << " source " << static_cast<int>(k.source) << " convert " << convert);
      // Memory rows use a fresh game and check that its write log is empty. File rows compare the
      // whole file image with the bytes it was built from, so a changed byte anywhere fails the
      // row as well as a counted write call.
      if (k.source == RecordSource::Memory) {
        auto game = MemoryGame();
        MemorySource memory(*game);
        EXPECT_EQ(k.roundTrip(memory, convert), 0);
        EXPECT_TRUE(game->Writes().empty());
      } else {
        GameFile file = MakeFile(k.source);
        EXPECT_EQ(k.roundTrip(file, convert), 0);
        EXPECT_EQ(FileImage(file), FileBytes(k.source));
      }
    }
  }
  // The scenario record is one object per source, not an id range, so it is checked on its own.
  // When memory is under test the file is built from the save source only so that it exists; the
  // reference then binds to memory.
  for (RecordSource source : {RecordSource::Memory, RecordSource::Save, RecordSource::Scenario}) {
    auto game = MemoryGame();
    MemorySource memory(*game);
    GameFile file = MakeFile(source == RecordSource::Memory ? RecordSource::Save : source);
    // The cast to the base gives both arms of the conditional the same type, so one reference can
    // name either source.
    ByteSource& s = source == RecordSource::Memory ? static_cast<ByteSource&>(memory) : file;
    CountingSource counted(s);
    ScenarioObject scenario(true);
    // The comma operator runs the read and then the write. Their results are not checked here;
    // only the write calls that reached the source are.
    if (source == RecordSource::Memory) scenario.ReadFromMemory(counted), scenario.WriteToMemory(counted);
    if (source == RecordSource::Save) scenario.ReadFromSave(counted), scenario.WriteToSave(counted);
    if (source == RecordSource::Scenario) scenario.ReadFromScenario(counted), scenario.WriteToScenario(counted);
    EXPECT_EQ(counted.writeCalls, 0) << static_cast<int>(source);
  }
}

TEST(RecordModelTest, OnlyTheChangedFieldsAreWritten) {
  auto game = MemoryGame();
  MemorySource memory(*game);
  GeneralObject g(5, true);
  g.ReadFromMemory(memory);
  // Two changes of different shapes: a two-byte number and a single entry of the debate-skill
  // array.
  g.loyalty = 77;
  g.debateSkills[2] = !g.debateSkills[2];
  EXPECT_EQ(g.WriteToMemory(memory), 0);
  const std::uint32_t r = static_cast<std::uint32_t>(GameMemory::kGenerals.At(5));
  // Peeked after the write, so it holds the byte as it now is, with the toggled bit.
  Bytes flag = game->Peek(r + 292, 1);
  // Loyalty 77 lands as the two bytes 77, 0 at offset 172, and the skill byte at offset 292 is
  // written whole. These two runs are the only ones allowed, so no unchanged field was rewritten.
  EXPECT_EQ(game->WrittenRuns(), (platform::ByteRuns{{r + 172, {77, 0}}, {r + 292, flag}}));

  // Written once, the new values are what later writes compare with.
  game->ClearWrites();
  // Writes are cleared first, so only this second call's writes are seen. It must send nothing,
  // because there was no further change.
  EXPECT_EQ(g.WriteToMemory(memory), 0);
  EXPECT_TRUE(game->Writes().empty());
}

TEST(RecordModelTest, AnObjectNeverReadFromASourceWritesAllItsFields) {
  GameFile save = MakeFile(RecordSource::Save);
  CityObject c(0, false);
  GameFile scenario = MakeFile(RecordSource::Scenario);
  c.ReadFromScenario(scenario);  // read from elsewhere
  // The object holds values from the scenario file but nothing from the save to compare with, so
  // the save write cannot skip any field. The governor, -1, therefore lands as two 0xFF bytes at
  // the record's start.
  c.WriteToSave(save);
  EXPECT_EQ(Slice(save, GameSaveFile::kCities.At(0), 2), (Bytes{0xFF, 0xFF})) << "governor -1 written";
}

TEST(RecordModelTest, AFailedReadKeepsEveryMember) {
  auto game = MemoryGame();
  MemorySource memory(*game);
  // The read of general 3 is expected to fail because its bytes fall inside this 4000-byte
  // unreadable span, which starts at the table's first record.
  game->SetReadable(static_cast<std::uint32_t>(GameMemory::kGenerals.At(0)), 4000, false);
  GeneralObject g(3, false);
  g.surname = "KEEP";
  g.rulerStrength = 5;
  g.strategicTendency = 1;
  g.acted = true;
  g.debateSkills[4] = true;
  g.modified = true;
  // Copying the object into its GeneralFields base keeps only the field values, which is what
  // FieldsOf compares against.
  const GeneralFields before = g;
  EXPECT_FALSE(g.ReadFromMemory(memory));
  EXPECT_EQ(FieldsOf(g), before);
  // modified is cleared even though the read failed.
  EXPECT_FALSE(g.modified);

  // The load's values are kept as read: nothing to write until a change.
  game->SetReadable(static_cast<std::uint32_t>(GameMemory::kGenerals.At(0)), 4000, true);
  // Readability is restored first, so an empty write log here means the object found nothing to
  // send, not that the game refused it.
  EXPECT_EQ(g.WriteToMemory(memory), 0);
  EXPECT_TRUE(game->Writes().empty());

  auto gone = MemoryGame();
  MemorySource goneMemory(*gone);
  gone->Exit();
  // A game that has exited refuses the whole read. troops keeps the 42 it held instead of being
  // zeroed.
  ArmyObject a(0, false);
  a.troops = 42;
  EXPECT_FALSE(a.ReadFromMemory(goneMemory));
  EXPECT_EQ(a.troops, 42);
}

// The in-memory game, like a real one may, answers a read that crosses an
// unreadable page with no bytes at all.
TEST(RecordModelTest, ARecordAcrossARefusedPageKeepsTheFieldsThatCanBeRead) {
  auto game = MemoryGame();
  MemorySource memory(*game);
  // General 3's record runs into the next page at its offset 316.
  const auto r = static_cast<std::uint32_t>(GameMemory::kGenerals.At(3));
  // The test depends on this layout: offset 316 must start a page, so fields before it stay
  // readable and those from 316 onward do not.
  ASSERT_EQ((r + 316) % platform::kMemoryPageSize, 0u);
  game->PresetU32(r + 60, 123);  // portrait
  game->Preset(r + 296, {77});   // stamina
  game->PresetU32(r + 348, 55);  // health, on the next page
  // 84 bytes from offset 316 reach offset 400, so health at 348 is on the refused span, while
  // portrait at 60 and stamina at 296 are not.
  game->SetReadable(r + 316, 84, false);
  GeneralObject g(3, false);
  g.health = 5;
  // The read reports failure yet still decodes every field that lies before the refused page.
  EXPECT_FALSE(g.ReadFromMemory(memory));
  EXPECT_EQ(g.portrait, 123) << "before the refused page: read";
  EXPECT_EQ(g.stamina, 77);
  EXPECT_EQ(g.health, 5) << "on it: kept";

  // Through a preload of the whole table the same.
  GeneralObject h(3, false);
  h.health = 6;
  // Read through a preload of the tables, h must end like g: portrait read, and health left at its
  // own value of 6.
  PreloadedSource loaded(memory, GameMemory::kRecordRanges);
  EXPECT_FALSE(h.ReadFromMemory(loaded));
  EXPECT_EQ(h.portrait, 123);
  EXPECT_EQ(h.health, 6);
}

TEST(RecordModelTest, FailedWritesAreCountedAndLeaveTheObjectModified) {
  auto game = MemoryGame();
  MemorySource memory(*game);
  const std::uint32_t r = static_cast<std::uint32_t>(GameMemory::kCities.At(1));
  CityObject c(1, false);
  c.ReadFromMemory(memory);
  c.troops = 1234;
  c.money = 5678;
  c.modified = true;
  // 584 bytes from city 1's record start are made unwritable, which covers troops at offset 64 and
  // money at offset 68.
  game->SetWritable(r, 584, false);
  // WriteToMemory returns a count of failed writes. Any failure keeps modified set, and the game's
  // bytes are left as they were.
  EXPECT_GT(c.WriteToMemory(memory), 0);
  EXPECT_TRUE(c.modified);
  EXPECT_NE(game->PeekU32(r + 64), 1234u);

  game->SetWritable(r, 584, true);
  // Once the bytes are writable again, the same object writes both fields with no new change or
  // marking. The failed write did not advance what it compares against.
  EXPECT_EQ(c.WriteToMemory(memory), 0);
  EXPECT_FALSE(c.modified);
  EXPECT_EQ(game->PeekU32(r + 64), 1234u);
  EXPECT_EQ(game->PeekU32(r + 68), 5678u);

  game->Exit();
  c.troops = 1;
  // After Exit, one changed field gives a count of exactly 1.
  EXPECT_EQ(c.WriteToMemory(memory), 1);
}

TEST(RecordModelTest, AMergedFieldThatCannotBeReadBackIsAFailedWrite) {
  auto game = MemoryGame();
  MemorySource memory(*game);
  const std::uint32_t r = static_cast<std::uint32_t>(GameMemory::kArmies.At(2));
  ArmyObject a(2, false);
  a.ReadFromMemory(memory);
  // done shares the 4-byte word at offset 64 with bits the object does not own. Writing it means
  // reading that word back to merge the change in.
  const Bytes word = game->Peek(r + 64, 4);
  a.done = !a.done;
  a.troops = 777;
  // The first 244 bytes become unreadable but stay writable, so the read-back fails while plain
  // writes still work.
  game->SetReadable(r, 244, false);
  // Exactly one failure, for the merged word. troops is still written: 777 is 0x0309, so it lands
  // at offset 24 as the bytes 0x09, 0x03.
  EXPECT_EQ(a.WriteToMemory(memory), 1);
  EXPECT_EQ(game->Peek(r + 64, 4), word) << "the game's bits are not guessed";
  EXPECT_EQ(game->Peek(r + 24, 2), (Bytes{0x09, 0x03}));
}

TEST(RecordModelTest, FieldsPastTheEndOfAShortFileKeepTheirValuesAndAreNotWritten) {
  // A new-general file that ends inside general 851's record.
  const std::uint64_t r = NewGeneralFile::kGenerals.At(851);
  // The file ends 100 bytes into general 851's record, so fields at offset 100 or beyond can be
  // neither read nor written.
  GameFile make = MakeFile(RecordSource::NewGeneral, NewGeneralFileBytes(r + 100));
  GeneralObject g(851, false);
  g.portraitChangeAge = 55;
  // The read fails but still fills the fields that lie before the cut, and the surname is among
  // them.
  EXPECT_FALSE(g.ReadFromMake(make));
  EXPECT_EQ(g.portraitChangeAge, 55) << "offset 147 lies past the end";
  EXPECT_NE(g.surname, "");
  g.portraitChangeAge = 56;
  g.portrait = 1;
  // Of the two changes, portrait at offset 53 fits and is written as 1, 0. The age at offset 147
  // does not fit and is the single failure, and the file does not grow to take it.
  EXPECT_EQ(g.WriteToMake(make), 1);
  EXPECT_EQ(make.Size(), r + 100);
  EXPECT_EQ(Slice(make, r + 53, 2), (Bytes{1, 0}));
}

// Reads that stop one byte short of what was asked.
class ShortReads final : public ByteSource {
 public:
  explicit ShortReads(ByteSource& source) : source_(source) {}
  RecordSource Kind() const override { return source_.Kind(); }
  // Asking the wrapped source for one byte fewer than requested, and returning its count, makes
  // every non-empty read come back one byte short. An empty request returns 0 without calling the
  // source.
  std::size_t Read(std::uint64_t at, std::span<std::uint8_t> out) override {
    return out.empty() ? 0 : source_.Read(at, out.first(out.size() - 1));
  }
  // Writes pass straight through, so only reads are cut.
  int Write(std::span<const SourceRun> runs) override { return source_.Write(runs); }

 private:
  ByteSource& source_;
};

TEST(RecordModelTest, AShortReadDecodesWhatItGotAsAWholeReadWould) {
  GameFile save = MakeFile(RecordSource::Save);
  ShortReads shortReads(save);
  GeneralObject whole(8, true), part(8, true);
  EXPECT_TRUE(whole.ReadFromSave(save));
  part.monthsCaptive = 123;
  // monthsCaptive sits in the last byte of the block read for general 8. Cutting that byte makes
  // the read report failure and leaves the member at 123.
  EXPECT_FALSE(part.ReadFromSave(shortReads));
  EXPECT_EQ(part.monthsCaptive, 123) << "its byte, the block's last, was not read";
  // With that one member copied over, every other field must equal the whole read's. The short
  // read decoded the rest as usual.
  part.monthsCaptive = whole.monthsCaptive;
  EXPECT_EQ(FieldsOf(part), FieldsOf(whole));
}

TEST(RecordModelTest, AnotherSourcesFileIsNotTouched) {
  GameFile save = MakeFile(RecordSource::Save);
  CountingSource counted(save);
  GeneralObject g(0, false);
  // The source is a save file, so the scenario calls must refuse at once. The read returns false,
  // the write reports no failures, and the counter shows neither a read nor a write call.
  EXPECT_FALSE(g.ReadFromScenario(counted));
  EXPECT_EQ(g.WriteToScenario(counted), 0);
  ScenarioObject s(false);
  EXPECT_FALSE(s.ReadFromScenario(counted));
  EXPECT_EQ(counted.reads + counted.writeCalls, 0);
}

TEST(RecordModelTest, TextsPassThroughTheEditionCodes) {
  GameFile save = MakeFile(RecordSource::Save);
  TreasureObject t(0, true);
  t.name = "\xD5\xC5\xB7\xC9";  // 张飞
  // The converting object turns the stored text into the file's edition codes on write. The 13
  // bytes checked are the four converted name bytes followed by zero fill.
  t.WriteToSave(save);
  const std::uint64_t r = GameSaveFile::kTreasures.At(0);
  EXPECT_EQ(Slice(save, r, 13), (Bytes{0xB1, 0x69, 0xAD, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  TreasureObject back(0, true);
  back.ReadFromSave(save);
  EXPECT_EQ(back.name, t.name);
  // An object made with convert false reads the same bytes back unchanged.
  TreasureObject plain(0, false);
  plain.ReadFromSave(save);
  EXPECT_EQ(plain.name, "\xB1\x69\xAD\xB8") << "without the flag the bytes pass unchanged";
}

// A text field holds its text up to the first zero byte, or the whole
// field when it has none; what the member held before is gone.
TEST(RecordModelTest, ATextEndsAtItsFirstZeroByteOrAtTheFieldsEnd) {
  // Each case pairs a field's raw bytes and the convert flag with the text expected out. When a
  // zero sits inside the bytes, only those before it are converted, so the two-byte case yields
  // just one converted character.
  const struct {
    Bytes field;
    bool convert;
    std::string text;
  } cases[] = {
      {{0, 'a', 'b'}, false, ""},
      {{'a', 0, 'b', 0}, false, "a"},
      {{'a', 'b', 'c'}, false, "abc"},
      {{0xB1, 0x69, 0xAD, 0xB8, 0}, true, "\xD5\xC5\xB7\xC9"},  // 张飞
      {{0xB1, 0x69, 0xAD, 0xB8}, true, "\xD5\xC5\xB7\xC9"},
      {{0xB1, 0x69, 0xAD, 0xB8}, false, "\xB1\x69\xAD\xB8"},
      {{0xB1, 0x69, 0, 0xB8}, true, "\xD5\xC5"},
      {Bytes(40, 'x'), false, std::string(40, 'x')},  // longer than a short text's own storage
  };
  for (const auto& c : cases) {
    // out starts non-empty, so each case also shows that the old contents are replaced rather than
    // added to.
    std::string out = "held before, and longer than the field";
    DecodeText(c.field, c.convert, out);
    EXPECT_EQ(out, c.text) << testing::PrintToString(c.field);
  }
}

TEST(RecordModelTest, ATextWithoutAConversionSurvivesASaveOfOtherFields) {
  // A game code whose character has no simplified counterpart.
  std::uint16_t code = 0;
  // Walks the table in order for the first entry whose value is 0xA1A1, whose own code is not
  // 0xA1A1, and whose lead byte is below 0xF9.
  for (int i = 0; i < kBig5ToGbkCount && code == 0; ++i) {
    // Index i gives a two-byte code. The lead byte is 0xA1 plus i / kBig5ToGbkColumns. The trail
    // byte comes from the column: the first 63 columns count up from 0x40 and the rest from 0xA1,
    // so column 62 gives 0x7E and column 63 gives 0xA1.
    const int lead = 0xA1 + i / kBig5ToGbkColumns, column = i % kBig5ToGbkColumns;
    const int trail = column < 63 ? 0x40 + column : 0xA1 + column - 63;
    if (Big5ToGbkTable[static_cast<std::size_t>(i)] == 0xA1A1 && (lead != 0xA1 || trail != 0xA1) && lead < 0xF9) {
      code = static_cast<std::uint16_t>(lead << 8 | trail);
    }
  }
  ASSERT_NE(code, 0);
  const std::uint64_t r = GameSaveFile::kTreasures.At(4);
  // The name field holds that code, then 'X' and a zero. With convert on, the code cannot be
  // mapped, so the write of the changed kind must leave these four bytes as they were found.
  const Poke name = Raw(r, {static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code), 'X', 0});
  GameFile save = MakeFile(RecordSource::Save, {name});
  TreasureObject t(4, true);
  t.ReadFromSave(save);
  t.kind = 3;
  EXPECT_EQ(t.WriteToSave(save), 0);
  EXPECT_EQ(Slice(save, r, 4), name.bytes);
  // kind sits at offset 50 of the treasure record and must carry the new value.
  EXPECT_EQ(save.Bytes()[r + 50], 3);
}

TEST(RecordModelTest, ALoadFromMemoryReadsEachTableOnce) {
  auto game = MemoryGame();
  MemorySource memory(*game);
  CountingSource counted(memory);
  // Building the preload reads its ranges through the counter. Four reads in all, after the
  // scenario and every general, army, port and state-title record has been read, means no record
  // read went back to the game.
  PreloadedSource loaded(counted, GameMemory::kRecordRanges);
  std::vector<GeneralObject> preloaded, direct;
  ScenarioObject scenario(true);
  scenario.ReadFromMemory(loaded);
  for (std::int32_t id = 0; id <= 1099; ++id) preloaded.emplace_back(id, true).ReadFromMemory(loaded);
  for (std::int32_t id = 0; id <= 999; ++id) ArmyObject(id, true).ReadFromMemory(loaded);
  for (std::int32_t id = 0; id <= 34; ++id) PortObject(id, true).ReadFromMemory(loaded);
  for (std::int32_t id = 0; id <= 83; ++id) MixerObject(id, true).ReadFromMemory(loaded);
  EXPECT_EQ(counted.reads, 4);
  // The same generals read straight from memory must decode exactly like the ones read from the
  // copy.
  for (std::int32_t id = 0; id <= 1099; ++id) direct.emplace_back(id, true).ReadFromMemory(memory);
  for (std::size_t i = 0; i < direct.size(); ++i) EXPECT_EQ(FieldsOf(preloaded[i]), FieldsOf(direct[i])) << i;

  // A write goes to the game, and later reads of the copy see it.
  preloaded[3].loyalty = 12;
  // The write through the preload reaches the game. The later read of general 3 is still answered
  // from the copy, so the copy must show the written value too.
  EXPECT_EQ(preloaded[3].WriteToMemory(loaded), 0);
  GeneralObject again(3, true);
  again.ReadFromMemory(loaded);
  EXPECT_EQ(again.loyalty, 12);
  EXPECT_EQ(counted.reads, 4) << "answered from the copy";
  EXPECT_EQ(game->Peek(static_cast<std::uint32_t>(GameMemory::kGenerals.At(3) + 172), 2), (Bytes{12, 0}));
}


// Bytes 0-999 of a pattern; a read past them gets what lies before the end.
class PatternSource final : public ByteSource {
 public:
  RecordSource Kind() const override { return RecordSource::Save; }
  // Copies pattern bytes until out is full or the 1000-byte end is reached, and counts each call.
  // A read of 20 bytes at 990 returns 10.
  std::size_t Read(std::uint64_t at, std::span<std::uint8_t> out) override {
    ++reads;
    std::size_t n = 0;
    for (; n < out.size() && at + n < kSize; ++n) out[n] = PatternByte(at + n);
    return n;
  }
  // Every write reports one failure; the preload test makes none.
  int Write(std::span<const SourceRun>) override { return 1; }
  static constexpr std::uint64_t kSize = 1000;
  int reads = 0;
};

// Views taken in any order, jumping between the copies, each give the
// source's bytes; a view that a copy does not hold whole gives nothing,
// and a read of it goes to the source.
TEST(RecordModelTest, APreloadAnswersEachViewFromTheCopyThatHoldsIt) {
  // Each case lists the ranges to preload, views that one copy holds whole, and views that none
  // does. A view across two copies, such as 95 for 10 beside copies 0-99 and 100-199, counts as
  // not held.
  const struct {
    std::vector<ByteRange> ranges;
    std::vector<std::pair<std::uint64_t, std::size_t>> held, notHeld;
  } cases[] = {
      {{{100, 50}, {300, 50}, {980, 40}},  // the last copy holds only 20 bytes
       {{310, 8}, {100, 4}, {340, 10}, {120, 30}, {990, 10}, {300, 50}, {149, 1}},
       {{345, 10}, {150, 1}, {995, 10}, {99, 4}, {200, 4}}},
      {{{0, 100}, {50, 100}},  // overlapping
       {{60, 10}, {120, 10}, {0, 100}, {50, 50}, {130, 20}},
       {{140, 20}}},
      {{{0, 100}, {100, 100}},  // side by side
       {{150, 10}, {10, 10}, {190, 10}},
       {{95, 10}}},
  };
  for (const auto& c : cases) {
    PatternSource source;
    PreloadedSource loaded(source, c.ranges);
    // Building the preload reads each range once. That includes the last range of the first case,
    // which runs past the source's end.
    EXPECT_EQ(source.reads, static_cast<int>(c.ranges.size()));
    for (const auto& [at, size] : c.held) {
      const std::span<const std::uint8_t> view = loaded.View(at, size);
      EXPECT_EQ(Bytes(view.begin(), view.end()), Pattern(at, size)) << at << " " << size;
      Bytes read(size);
      EXPECT_EQ(loaded.Read(at, read), size);
      EXPECT_EQ(read, Pattern(at, size)) << at << " " << size;
    }
    EXPECT_EQ(source.reads, static_cast<int>(c.ranges.size())) << "answered from the copies";
    for (const auto& [at, size] : c.notHeld) {
      EXPECT_TRUE(loaded.View(at, size).empty()) << at << " " << size;
      const int before = source.reads;
      Bytes read(size);
      // An unheld read goes to the source once and gets what the source has. For example, 995 for
      // 10 returns 5, because the rest lies past 1000.
      EXPECT_EQ(loaded.Read(at, read), std::min<std::uint64_t>(size, PatternSource::kSize - at));
      EXPECT_EQ(source.reads, before + 1) << at << " " << size;
    }
  }
}

}  // namespace
}  // namespace kelm::records
