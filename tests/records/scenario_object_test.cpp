/*
 * Tests the scenario record against save files, scenario files and game memory. Known values are
 * poked at fixed offsets into a patterned blank, then both the decoded fields and the bytes
 * written back are checked. Distinct gives one value per field, and SavePokes, ScenarioPokes and
 * MemoryPokes say where and how each value lands in that source. ScenarioValues zeroes the fields
 * a scenario file does not carry. Further tests pin the flag bytes that share space with other
 * data, the emperor and year edges, the two start copies in a scenario file, text cutting, and the
 * date text.
 */
#include "records/scenario_object.h"

#include <gtest/gtest.h>

#include "record_fixtures.h"
#include "record_print.h"

namespace kelm::records {
namespace {

using namespace fixtures;

// The memory tests place each scenario field at an offset from this address.
constexpr std::uint32_t B = GameMemory::kVersionMarker;

// A flag's byte: bit 0 the flag, the other bits as the pattern left them.
Poke FlagBit(std::uint64_t at, bool on) { return U8(at, (PatternByte(at) & ~1) | (on ? 1 : 0)); }

ScenarioFields Distinct() {
  ScenarioFields s;
  s.number = 17;
  s.name = "SCENARIO-NAME-16";
  // A negative year checks the signed two-byte form: -5 is stored as 0xFFFB.
  s.year = -5;
  s.month = 3;
  s.day = 21;
  s.emperor = 2099;
  s.ageIgnored = true;
  s.randomScenario = true;
  s.extended = true;
  s.tenDays = 12345;
  s.difficulty = 10;
  s.battleDeaths = 11;
  s.abilityChange = 12;
  s.portraitChange = 13;
  s.magic = 14;
  s.femaleGenerals = 15;
  s.lifetime = 16;
  s.events = 17;
  return s;
}

// Save layout: number at 435, year at 436, then month and day, emperor at 440, and three flag
// bytes from 442. Seq at 474 supplies the eight settings valued 10 to 17, the ten-day count is at
// 495, and the name takes 17 bytes at 581.
Pokes SavePokes() {
  return {U8(435, 17), U16(436, 0xFFFB), U8(438, 3), U8(439, 21), U16(440, 2099), FlagBit(442, true),
          FlagBit(443, true), U8(444, 1), Seq(474, 8, 10), U32(495, 12345), Str(581, "SCENARIO-NAME-16", 17)};
}

const std::string kDescription = "A description of the scenario.";

// A scenario file keeps the start in a head block at offset 90 and again at 16183, with the
// description in 305 bytes at 112. Emperor and the flags appear only in the later block.
Pokes ScenarioPokes() {
  return {U8(90, 17), U16(91, 0xFFFB), U8(93, 3), U8(94, 21), Str(95, "SCENARIO-NAME-16", 17),
          Str(112, kDescription, 305), U8(16183, 17), U16(16184, 0xFFFB), U8(16186, 3), U8(16187, 21),
          U16(16188, 2099), FlagBit(16190, true), FlagBit(16191, true), U8(16192, 1)};
}

ScenarioFields ScenarioValues() {
  ScenarioFields s = Distinct();
  s.description = kDescription;
  // Chained assignment zeroes every field a scenario file lacks, so they match what a read of such
  // a file yields.
  s.tenDays = s.difficulty = s.battleDeaths = s.abilityChange = s.portraitChange = 0;
  s.magic = s.femaleGenerals = s.lifetime = s.events = 0;
  return s;
}

// The name is read from memory but never written there.
Pokes MemoryPokes() {
  // Two flag bytes sit at fixed addresses apart from B. The other fields are 32-bit values at
  // offsets from B, except extended, a single byte at B + 24.
  return {U8(0x07201950, 1), U8(0x07201951, 1), U32(B + 4, 17), U32(B + 8, -5), U32(B + 12, 3), U32(B + 16, 21),
          U32(B + 20, 2099), U8(B + 24, 1), U32(B + 32, 10), U32(B + 36, 11), U32(B + 40, 12), U32(B + 44, 13),
          U32(B + 48, 14), U32(B + 52, 15), U32(B + 56, 16), U32(B + 60, 17), U32(B + 92, 12345)};
}

TEST(ScenarioObjectTest, ReadsAndWritesEveryFieldOfSaveAndScenarioFiles) {
  struct Case {
    RecordSource source;
    bool (ScenarioObject::*read)(ByteSource&);
    int (ScenarioObject::*write)(ByteSource&);
    Pokes pokes;
    ScenarioFields values;
  };
  const Case cases[] = {
      {RecordSource::Save, &ScenarioObject::ReadFromSave, &ScenarioObject::WriteToSave, SavePokes(), Distinct()},
      {RecordSource::Scenario, &ScenarioObject::ReadFromScenario, &ScenarioObject::WriteToScenario, ScenarioPokes(),
       ScenarioValues()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    GameFile file = MakeFile(c.source, c.pokes);
    ScenarioObject read(false);
    // Both members start with values no source gives, so the equality shows that each read sets
    // them as well.
    read.description = "left from before";
    read.tenDays = 99;
    EXPECT_TRUE((read.*c.read)(file));
    EXPECT_EQ(FieldsOf(read), c.values);

    GameFile blank = MakeFile(c.source);
    ScenarioObject written(false);
    // Assigning through the fields base sets only values. The object has read nothing, so its
    // write sends every field, and the whole image must equal the pattern with exactly these
    // pokes.
    static_cast<ScenarioFields&>(written) = c.values;
    EXPECT_EQ((written.*c.write)(blank), 0);
    EXPECT_EQ(FileImage(blank), Applied(FileBytes(c.source), c.pokes));
  }
}

TEST(ScenarioObjectTest, ReadsAndWritesEveryFieldInMemory) {
  const Pokes name = {Str(B + 178, "MEMORY-NAME", 17)};
  auto game = MemoryGame(MemoryPokes() + name);
  MemorySource memory(*game);
  ScenarioObject s(false);
  s.description = "not in memory";
  EXPECT_TRUE(s.ReadFromMemory(memory));
  ScenarioFields expected = Distinct();
  expected.name = "MEMORY-NAME";
  EXPECT_EQ(FieldsOf(s), expected);

  auto blank = MemoryGame();
  MemorySource blankMemory(*blank);
  ScenarioObject written(false);
  static_cast<ScenarioFields&>(written) = expected;
  EXPECT_EQ(written.WriteToMemory(blankMemory), 0);
  const std::uint32_t from = GameMemory::kScenarioFlags;
  // The 0x300 bytes from kScenarioFlags must match MemoryPokes alone, so the name handed to the
  // write left memory as the blank had it.
  EXPECT_EQ(blank->Peek(from, 0x300), Expected(from, 0x300, MemoryPokes()));
}

TEST(ScenarioObjectTest, FlagWordKeepsTheBitsItDoesNotOwn) {
  // First flag set, second clear (other bits of its byte set), third's byte 2, a
  // byte of someone else's at the top.
  GameFile save = MakeFile(RecordSource::Save, {U8(442, 0x01), U8(443, 0xFE), U8(444, 0x02), U8(445, 0xAB)});
  ScenarioObject s(false);
  // The three flags come from separate bytes at 442, 443 and 444. The byte at 445 belongs to other
  // data.
  s.ReadFromSave(save);
  EXPECT_TRUE(s.ageIgnored);
  EXPECT_FALSE(s.randomScenario);
  EXPECT_TRUE(s.extended) << "any non-zero byte marks extended data";
  // With no change the write sends nothing, so the odd bits in these bytes stay.
  EXPECT_EQ(s.WriteToSave(save), 0);
  EXPECT_EQ(Slice(save, 442, 4), (Bytes{0x01, 0xFE, 0x02, 0xAB})) << "nothing changed, nothing written";

  s.randomScenario = true;
  s.ageIgnored = false;
  EXPECT_EQ(s.WriteToSave(save), 0);
  // Only bit 0 of each flag byte changes: clearing ageIgnored turns 0x01 into 0x00, and setting
  // randomScenario turns 0xFE into 0xFF.
  EXPECT_EQ(Slice(save, 442, 4), (Bytes{0x00, 0xFF, 0x02, 0xAB}));
  s.extended = false;
  s.WriteToSave(save);
  // Clearing extended writes its whole byte as 0, not just bit 0.
  EXPECT_EQ(Slice(save, 442, 4), (Bytes{0x00, 0xFF, 0x00, 0xAB}));

  // In a scenario file the flags form a 32-bit word at 16190. 0x00010001 has its first and third
  // bytes set, giving ageIgnored and extended.
  GameFile word = MakeFile(RecordSource::Scenario, {U32(16190, 0x00010001)});
  ScenarioObject t(false);
  t.ReadFromScenario(word);
  EXPECT_TRUE(t.ageIgnored && !t.randomScenario && t.extended);
  ScenarioObject fresh(false);
  static_cast<ScenarioFields&>(fresh) = t;
  GameFile blank = MakeFile(RecordSource::Scenario, {U32(16190, 0)});
  fresh.WriteToScenario(blank);
  // A fresh object holding those values writes them into a zeroed word as a 1 in the first byte
  // and a 1 in the third.
  EXPECT_EQ(Slice(blank, 16190, 4), (Bytes{0x01, 0x00, 0x01, 0x00}));
}

TEST(ScenarioObjectTest, MemoryFlagBytes) {
  // Each of the three memory flag bytes is set to 2, a value other than the 1 the other tests use.
  auto game = MemoryGame({U8(0x07201950, 2), U8(0x07201951, 2), U8(B + 24, 2)});
  MemorySource memory(*game);
  ScenarioObject s(false);
  s.ReadFromMemory(memory);
  EXPECT_FALSE(s.randomScenario) << "the second flag is set only by a 1";
  EXPECT_FALSE(s.ageIgnored);
  EXPECT_TRUE(s.extended) << "the game takes any non-zero byte as extended data";
  s.ageIgnored = true;
  EXPECT_EQ(s.WriteToMemory(memory), 0);
  EXPECT_EQ(game->Peek(B + 24, 1), Bytes{1});
  EXPECT_EQ(game->Peek(0x07201950, 2), (Bytes{2, 2})) << "unchanged flags are left alone";
}

TEST(ScenarioObjectTest, EmperorAndYearEdges) {
  struct Case {
    std::int64_t raw;
    std::int32_t emperor;
  };
  // The save's emperor is two bytes. 2100 and 0xFFFF both read as -1, while 2099 and 0 pass
  // through unchanged.
  for (const Case& c : {Case{2100, -1}, Case{0xFFFF, -1}, Case{2099, 2099}, Case{0, 0}}) {
    GameFile save = MakeFile(RecordSource::Save, {U16(440, c.raw)});
    ScenarioObject s(false);
    s.ReadFromSave(save);
    EXPECT_EQ(s.emperor, c.emperor) << c.raw;
  }
  // In memory the emperor is a 32-bit value at B + 20 and gets the same treatment. Year 0 there
  // reads as 0.
  auto game = MemoryGame({U32(B + 20, 2100), U32(B + 8, 0)});
  MemorySource memory(*game);
  ScenarioObject m(false);
  m.ReadFromMemory(memory);
  EXPECT_EQ(m.emperor, -1);
  EXPECT_EQ(m.year, 0) << "a scenario's year 0 is no general's year";

  GameFile save = MakeFile(RecordSource::Save, {U16(436, 100), U16(440, 5)});
  ScenarioObject s(false);
  s.ReadFromSave(save);
  s.year = -5;
  s.emperor = -1;
  s.WriteToSave(save);
  // year -5 is written as FB FF, and emperor -1 as FF FF, over the 100 and 5 the file held.
  EXPECT_EQ(Slice(save, 436, 2), (Bytes{0xFB, 0xFF}));
  EXPECT_EQ(Slice(save, 440, 2), (Bytes{0xFF, 0xFF}));
}

TEST(ScenarioObjectTest, AChangedStartIsWrittenToBothCopiesInAScenarioFile) {
  GameFile file = MakeFile(RecordSource::Scenario, ScenarioPokes());
  ScenarioObject s(false);
  s.ReadFromScenario(file);
  s.month = 7;
  // The changed month goes to both copies: offset 93 in the head and 16186 in the later block.
  EXPECT_EQ(s.WriteToScenario(file), 0);
  EXPECT_EQ(file.Bytes()[93], 7);
  EXPECT_EQ(file.Bytes()[16186], 7);
  // Reads take the head only.
  GameFile other = MakeFile(RecordSource::Scenario, {U8(93, 2), U8(16186, 9)});
  ScenarioObject t(false);
  t.ReadFromScenario(other);
  EXPECT_EQ(t.month, 2);
}

TEST(ScenarioObjectTest, TextsAreCutOnWholeCharactersAndZeroFilled) {
  struct Case {
    std::string name;
    Bytes field;  // the 17 bytes of the save's name field
  };
  const std::string wide = "\xD5\xC5";
  // The save's name field is 17 bytes, room for 16 text bytes and a zero. Twenty letters keep 16.
  // After 15 n's, a two-byte character would need byte 16 as well, so it is dropped and zeros
  // follow.
  Bytes twenty(17, 0), three(17, 0), cut(17, 0);
  for (int i = 0; i < 16; ++i) twenty[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('a' + i);
  three[0] = 'x', three[1] = 'y', three[2] = 'z';
  for (int i = 0; i < 15; ++i) cut[static_cast<std::size_t>(i)] = 'n';
  const Case cases[] = {
      {"abcdefghijklmnopqrst", twenty},
      {"xyz", three},
      {std::string(15, 'n') + wide, cut},  // the character would not fit whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFile save = MakeFile(RecordSource::Save);
    ScenarioObject s(false);
    s.name = c.name;
    s.WriteToSave(save);
    EXPECT_EQ(Slice(save, 581, 17), c.field);
  }
  // The force description's 367 text bytes are cut the same way, with a
  // zero always at the field's end.
  GameFile scenario = MakeFile(RecordSource::Scenario);
  ScenarioObject s(false);
  // After 303 d's the two-byte character would start at byte 303 and does not fit whole. The bytes
  // from 303 on are zero.
  s.description = std::string(303, 'd') + wide;
  s.WriteToScenario(scenario);
  EXPECT_EQ(Slice(scenario, 112 + 302, 3), (Bytes{'d', 0, 0}));
}

TEST(ScenarioObjectTest, DateText) {
  ScenarioObject s(false);
  // A default object gives year 184, month 1, day 1.
  EXPECT_EQ(s.DateText(), "184\xC4\xEA" "1\xD4\xC2" "1\xC8\xD5");  // 184年1月1日
  s.year = -5;
  s.month = 3;
  s.day = 21;
  // A negative year is written as a two-byte prefix followed by its absolute value, here 5.
  EXPECT_EQ(s.DateText(), "\xC7\xB0" "5\xC4\xEA" "3\xD4\xC2" "21\xC8\xD5");  // 前5年3月21日
  s.year = 0;
  // Year 0 is written as 0 with no prefix.
  EXPECT_EQ(s.DateText().substr(0, 3), "0\xC4\xEA");
}

}  // namespace
}  // namespace kelm::records
