/*
 * Tests GeneralObject against each source it handles: save, scenario and new-general files, the
 * general-global file and game memory. Each file source has a list of expected bytes ("pokes")
 * given from a record start and a matching GeneralFields value. Reads must yield exactly those
 * fields. Writes into a blank pattern file must yield the pattern plus exactly those pokes, so any
 * stray byte fails. Further cases cover id ranges, the two-piece name, packed skill and strategy
 * bits, years, the bounds placed on references, the flag byte and the list texts.
 */
#include "records/general_object.h"

#include <gtest/gtest.h>

#include "record_fixtures.h"
#include "record_print.h"
#include "records/byte_source.h"
#include "records/game_file.h"

namespace kelm::records {
namespace {

using namespace fixtures;

// Distinct values for every member; each source's case keeps those it holds.
GeneralFields Distinct() {
  // The full field set that memory round-trips: the memory test expects FieldsOf to equal it. The
  // file cases start from it and reset the fields their files do not hold.
  GeneralFields g;
  g.surname = "ABCDEF";
  g.givenName = "GH";
  g.styleName = "IJKLM";
  g.corps = 46;
  g.status = 4;
  g.homePlace = 86;
  g.location = 1086;
  g.sex = 1;
  // Files keep this as a 16-bit word: -200 is 65536 - 200 = 0xFF38, the value the file pokes use
  // at offset 58.
  g.birthYear = -200;
  g.appearanceYear = 190;
  g.deathYear = 260;
  g.compatibility = 150;
  g.loyalty = 100;
  g.merit = 60000;
  g.officialRank = 33;
  g.abilities = {90, 91, 92, 93, 94};
  g.shownAbilities = {100, 101, 102, 103, 104};
  g.abilityExp = {1000, 2000, 3000, 4000, 10000};
  g.growthTypes = {1, 2, 3, 4, 5};
  g.aptitudes = {3, 4, 5, 6, 7, 8};
  g.aptitudeExp = {200, 201, 202, 203, 204, 205};
  // Files split the skill. The low byte goes to offset 124: 998 & 0xFF. The high part, 998 / 256 =
  // 3, goes into byte 125 times 4, plus debateTopic 2, so that byte is 3 * 4 + 2 = 14.
  g.skill = 998;
  g.stamina = 77;
  g.health = 2;
  g.stayCounter = 9;
  g.monthsCaptive = 13;
  g.ownForce = 40;
  g.preferredRuler = 700;
  g.forbiddenRuler = 800;
  g.forbiddenTurns = 12;
  g.acted = true;
  g.rewarded = false;
  g.deathScheduled = true;
  g.birthplace = 11;
  g.regionalAttachment = 1;
  g.employmentPreference = 2;
  g.deathManner = 1;
  g.righteousness = 4;
  g.character = 1;
  g.voice = 7;
  g.tone = 15;
  g.ambition = 3;
  g.royalRegard = 2;
  g.strategicTendency = 2;
  // Packed with strategicTendency in one byte, or one memory word: 11 * 4 + 2 = 46, so the
  // tendency takes the low two bits and the ruler strength the bits above.
  g.rulerStrength = 11;
  g.debateTopic = 2;
  g.debateSkills = {true, false, true, true, false};
  g.portrait = 2999;
  g.portraitChangeAge = 100;
  // Matches the Seq(…, 12, 0x30) pokes at memory offset 276 and file offset 135.
  for (std::size_t i = 0; i < g.model3d.size(); ++i) g.model3d[i] = static_cast<std::uint8_t>(0x30 + i);
  g.bloodline = 1234;
  g.generation = 3;
  g.father = 2099;
  g.mother = 5;
  g.spouse = 6;
  g.swornSibling = -1;
  g.liked = {10, 11, 12, 13, 14};
  g.disliked = {20, 21, 22, 23, 24};
  return g;
}

// 0x6D = 0x01 (acted) + 0x04 (death scheduled) + 0x68; bit 0x02 (rewarded) is clear because
// Distinct sets rewarded false.
constexpr std::uint8_t kFlagByte = 0x6D;    // acted, death scheduled, debate skills 1, 3, 4
// 0x68 = 0x08 + 0x20 + 0x40. Skill i sits at bit 3 + i. Bits 0–2 are clear because the scenario
// values carry no state flags.
constexpr std::uint8_t kDebateByte = 0x68;  // the debate skills alone

// Memory keeps most fields as 32-bit words. The surname is split into a 5-byte piece at 4 and a
// 4-byte extension at 19. The skill is stored whole at 232. shownAbilities appears only here, at
// 368.
Pokes MemoryPokes() {
  return {Str(4, "ABCD", 5), Str(19, "EF", 4), Str(9, "GH", 5), Str(23, "", 4), Str(14, "IJKLM", 5),
          U32(60, 2999), U32(64, 1), U32(68, 190), U32(72, -200), U32(76, 260), U32(80, 1),
          U32(84, 1234), U32(88, 2099), U32(92, 5), U32(96, 6), U32(100, -1), U8(104, 3), U8(105, 150),
          U32(108, 10), U32(112, 11), U32(116, 12), U32(120, 13), U32(124, 14),
          U32(128, 20), U32(132, 21), U32(136, 22), U32(140, 23), U32(144, 24),
          U32(148, 46), U32(152, 86), U32(156, 1086), U32(160, 4), U32(164, 33), U32(168, 700),
          U16(172, 100), U16(174, 60000),
          U32(176, 3), U32(180, 4), U32(184, 5), U32(188, 6), U32(192, 7), U32(196, 8),
          Seq(200, 5, 90), U32(208, 1), U32(212, 2), U32(216, 3), U32(220, 4), U32(224, 5),
          U32(228, 11), U32(232, 998), U32(236, 2), U32(240, 4), U32(244, 3), U32(248, 2), U32(252, 1),
          U32(256, 7), U32(260, 15), U32(264, 2), U32(268, 11 * 4 + 2), U32(272, 1), Seq(276, 12, 0x30),
          U32(288, 100), U8(292, kFlagByte), U8(296, 77),
          U16(298, 1000), U16(300, 2000), U16(302, 3000), U16(304, 4000), U16(306, 10000), Seq(308, 6, 200),
          U32(344, 9), U32(348, 2), U32(352, 40), U32(356, 800), U8(360, 12), U8(361, 13), Seq(368, 5, 100)};
}

// Bytes 0-147 of the save, scenario and new-general records.
Pokes FileHeadPokes() {
  // The shared head narrows memory's words to bytes and 16-bit words. -1 becomes 0xFFFF. Here the
  // name pieces sit at 0 and 15.
  return {Str(0, "ABCD", 5), Str(15, "EF", 4), Str(5, "GH", 5), Str(19, "", 4), Str(10, "IJKLM", 5),
          U16(53, 2999), U8(55, 1), U16(56, 190), U16(58, 0xFF38), U16(60, 260), U8(62, 1),
          U16(63, 1234), U16(65, 2099), U16(67, 5), U8(69, 3), U16(70, 6), U16(72, 0xFFFF), U8(74, 150),
          U16(75, 10), U16(77, 11), U16(79, 12), U16(81, 13), U16(83, 14),
          U16(85, 20), U16(87, 21), U16(89, 22), U16(91, 23), U16(93, 24),
          U8(95, 46), U16(96, 86), U16(98, 1086), U8(100, 4), U8(101, 33), U16(102, 700),
          U8(104, 100), U16(105, 60000), Seq(107, 6, 3), Seq(113, 5, 90), Seq(118, 5, 1), U8(123, 11),
          U8(124, 998 & 0xFF), U8(125, (998 / 256) * 4 + 2), U8(126, 4), U8(127, 3), U8(128, 2), U8(129, 1),
          U8(130, 7), U8(131, 15), U8(132, 2), U8(133, 11 * 4 + 2), U8(134, 1), Seq(135, 12, 0x30), U8(147, 100)};
}

Pokes SavePokes() {
  // The save adds a tail from 148 to 200: the flag byte, stamina, experience values, counters and
  // ownForce. That tail is why a save record takes 203 bytes and a scenario record 152.
  return FileHeadPokes() + Pokes{U8(148, kFlagByte), U8(152, 77),
                                 U16(153, 1000), U16(155, 2000), U16(157, 3000), U16(159, 4000), U16(161, 10000),
                                 Seq(163, 6, 200), U8(194, 9), U8(195, 2), U16(196, 800), U8(198, 12), U8(199, 40),
                                 U8(200, 13)};
}

// The scenario record ends at the flag byte, which here carries only the debate bits; the
// new-general cases reuse these pokes.
Pokes ScenarioPokes() { return FileHeadPokes() + Pokes{U8(148, kDebateByte)}; }

Pokes GlobalPokes() {
  // The global record holds 32-bit words. Each debate skill takes a word of its own at 136–152 (1,
  // 0, 1, 1, 0), and the skill sits at 132.
  return {U32(8, 10), U32(12, 11), U32(16, 12), U32(20, 13), U32(24, 14),
          U32(28, 20), U32(32, 21), U32(36, 22), U32(40, 23), U32(44, 24),
          U32(48, 1), U32(52, 7), U32(56, 15), U32(60, 2), U32(64, 4), U32(68, 3), Seq(72, 5, 90),
          U32(88, 1), U32(92, 2), U32(96, 3), U32(100, 4), U32(104, 5),
          U32(108, 3), U32(112, 4), U32(116, 5), U32(120, 6), U32(124, 7), U32(128, 8), U32(132, 998),
          U32(136, 1), U32(140, 0), U32(144, 1), U32(148, 1), U32(152, 0),
          U8(156, 150), U8(157, 100), U16(158, 60000), U32(160, 33)};
}

// shownAbilities is held only in memory, so a save read leaves it at its default.
GeneralFields SaveValues() {
  GeneralFields g = Distinct();
  g.shownAbilities = GeneralFields{}.shownAbilities;
  return g;
}

// Built from the defaults of a fresh GeneralFields for everything beyond the scenario head. The
// flag byte 0x68 has bits 0–2 clear, so all three state flags read false.
GeneralFields ScenarioValues() {
  const GeneralFields d;
  GeneralFields g = SaveValues();
  g.stamina = d.stamina;
  g.abilityExp = d.abilityExp;
  g.aptitudeExp = d.aptitudeExp;
  g.stayCounter = d.stayCounter;
  g.health = d.health;
  g.forbiddenRuler = d.forbiddenRuler;
  g.forbiddenTurns = d.forbiddenTurns;
  g.ownForce = d.ownForce;
  g.monthsCaptive = d.monthsCaptive;
  g.acted = g.rewarded = g.deathScheduled = false;
  return g;
}

// Every field not listed stays at its default. No poke sets bloodline, yet the read is expected to
// yield the id as bloodline.
GeneralFields GlobalValues(std::int32_t id) {
  const GeneralFields d = Distinct();
  GeneralFields g;
  g.bloodline = id;
  g.liked = d.liked;
  g.disliked = d.disliked;
  g.character = d.character;
  g.voice = d.voice;
  g.tone = d.tone;
  g.royalRegard = d.royalRegard;
  g.righteousness = d.righteousness;
  g.ambition = d.ambition;
  g.abilities = d.abilities;
  g.growthTypes = d.growthTypes;
  g.aptitudes = d.aptitudes;
  g.skill = d.skill;
  g.debateSkills = d.debateSkills;
  g.compatibility = d.compatibility;
  g.loyalty = d.loyalty;
  g.merit = d.merit;
  g.officialRank = d.officialRank;
  return g;
}

using Read = bool (GeneralObject::*)(ByteSource&);
using Write = int (GeneralObject::*)(ByteSource&);

// A file source with its member-function pointers, the id under test and where that id's record
// lies.
struct FileCase {
  const char* name;
  RecordSource source;
  Read read;
  Write write;
  std::int32_t id;
  std::uint64_t record;  // where the record starts
  std::size_t size;      // its bytes
  Pokes pokes;
  GeneralFields values;
};

std::vector<FileCase> FileCases() {
  return {
      {"save", RecordSource::Save, &GeneralObject::ReadFromSave, &GeneralObject::WriteToSave, 1099,
       297559 + 1099 * 203, 203, SavePokes(), SaveValues()},
      {"scenario", RecordSource::Scenario, &GeneralObject::ReadFromScenario, &GeneralObject::WriteToScenario, 849,
       17760 + 849 * 152, 152, ScenarioPokes(), ScenarioValues()},
      {"new-general first", RecordSource::NewGeneral, &GeneralObject::ReadFromMake, &GeneralObject::WriteToMake, 850,
       90, 757, ScenarioPokes(), ScenarioValues()},
      {"new-general last", RecordSource::NewGeneral, &GeneralObject::ReadFromMake, &GeneralObject::WriteToMake, 999,
       90 + 149 * 757, 757, ScenarioPokes(), ScenarioValues()},
      {"global", RecordSource::GeneralGlobal, &GeneralObject::ReadFromGlobal, &GeneralObject::WriteToGlobal, 849,
       139240, 164, GlobalPokes(), GlobalValues(849)},
  };
}

// modified is set beforehand, so the check that it reads false proves a successful read clears it.
// The global read leaves present false while the other file reads set it.
TEST(GeneralObjectTest, ReadsEveryFieldOfEachFile) {
  for (const FileCase& c : FileCases()) {
    SCOPED_TRACE(c.name);
    GameFile file = MakeFile(c.source, At(c.record, c.pokes));
    GeneralObject g(c.id, false);
    g.modified = true;
    EXPECT_TRUE((g.*c.read)(file));
    EXPECT_EQ(FieldsOf(g), c.values);
    EXPECT_FALSE(g.modified);
    EXPECT_EQ(g.present, c.source != RecordSource::GeneralGlobal);
  }
}

// The file starts as the bare fixture pattern, so comparing the whole image against pattern plus
// pokes catches any byte written outside the expected fields.
TEST(GeneralObjectTest, WritesEveryFieldOfEachFileAndNothingElse) {
  for (const FileCase& c : FileCases()) {
    SCOPED_TRACE(c.name);
    GameFile file = MakeFile(c.source);
    GeneralObject g(c.id, false);
    static_cast<GeneralFields&>(g) = c.values;
    g.modified = true;
    EXPECT_EQ((g.*c.write)(file), 0);
    EXPECT_EQ(FileImage(file), Applied(FileBytes(c.source), At(c.record, c.pokes)));
    EXPECT_FALSE(g.modified);
  }
}

// The first block reads the poked record. The second writes into untouched memory. It then
// compares a 1200-byte window that starts 400 bytes before the record, so writes spilling into a
// neighbouring record are caught.
TEST(GeneralObjectTest, ReadsAndWritesEveryFieldInMemory) {
  const std::uint64_t record = GameMemory::kGenerals.At(7);
  const Pokes pokes = At(record, MemoryPokes());
  {
    auto game = MemoryGame(pokes);
    MemorySource memory(*game);
    GeneralObject g(7, false);
    EXPECT_TRUE(g.ReadFromMemory(memory));
    EXPECT_EQ(FieldsOf(g), Distinct());
    EXPECT_TRUE(g.present);
  }
  auto game = MemoryGame();
  MemorySource memory(*game);
  CountingSource counted(memory);
  GeneralObject g(7, false);
  static_cast<GeneralFields&>(g) = Distinct();
  EXPECT_EQ(g.WriteToMemory(counted), 0);
  // The window covers the record and its surroundings, and Expected fills it with the pattern
  // wherever no poke lies.
  EXPECT_EQ(game->Peek(record - 400, 1200), Expected(record - 400, 1200, pokes));
  EXPECT_EQ(counted.writeCalls, 1) << "one batched call for the record";
}

// Each id lies just outside its source: saves take 0–1099, scenarios and the global file 0–849,
// new-general files 850–999, and memory stops before 1100. Such calls must not touch the source or
// change the object.
TEST(GeneralObjectTest, IdsOutsideASourceDoNothing) {
  struct Case {
    RecordSource source;
    Read read;
    Write write;
    std::int32_t id;
  };
  const Case cases[] = {
      {RecordSource::Save, &GeneralObject::ReadFromSave, &GeneralObject::WriteToSave, 1100},
      {RecordSource::Save, &GeneralObject::ReadFromSave, &GeneralObject::WriteToSave, -1},
      {RecordSource::Scenario, &GeneralObject::ReadFromScenario, &GeneralObject::WriteToScenario, 850},
      {RecordSource::NewGeneral, &GeneralObject::ReadFromMake, &GeneralObject::WriteToMake, 849},
      {RecordSource::NewGeneral, &GeneralObject::ReadFromMake, &GeneralObject::WriteToMake, 1000},
      {RecordSource::GeneralGlobal, &GeneralObject::ReadFromGlobal, &GeneralObject::WriteToGlobal, 850},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    GameFile file = MakeFile(c.source);
    CountingSource counted(file);
    GeneralObject g(c.id, false);
    g.surname = "X";
    g.modified = true;
    EXPECT_FALSE((g.*c.read)(counted));
    EXPECT_EQ((g.*c.write)(counted), 0);
    EXPECT_EQ(counted.reads + counted.writeCalls, 0);
    EXPECT_TRUE(g.modified);
    EXPECT_EQ(g.surname, "X");
  }
  auto game = MemoryGame();
  MemorySource memory(*game);
  GeneralObject beyond(1100, false);
  EXPECT_FALSE(beyond.ReadFromMemory(memory));
  EXPECT_EQ(beyond.WriteToMemory(memory), 0);
  EXPECT_TRUE(game->Writes().empty());
}

// The first piece carries 4 text bytes and a terminator. The extension is appended only after a
// full first piece, so "AB" ignores XY. A non-zero fifth byte is dropped, not read as text.
TEST(GeneralObjectTest, NamesJoinTheirTwoPieces) {
  struct Case {
    Poke first, extension;
    const char* name;
  };
  const Case cases[] = {
      {Str(0, "AB", 5), Str(15, "XY", 4), "AB"},         // the extension needs a full first part
      {Str(0, "ABCD", 5), Str(15, "EF", 4), "ABCDEF"},
      {Str(0, "ABCD", 5), Str(15, "EFGH", 4), "ABCDEFGH"},
      {Raw(0, {'A', 'B', 'C', 'D', 'Z'}), Str(15, "", 4), "ABCD"},  // byte 5 of the first part is no text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFile file = MakeFile(RecordSource::Save, At(GameSaveFile::kGenerals.At(0), {c.first, c.extension}));
    GeneralObject g(0, false);
    g.ReadFromSave(file);
    EXPECT_EQ(g.surname, c.name);
  }
}

// The name is cut to at most 4 + 4 = 8 bytes, so "ABCDEFGHIJ" keeps ABCDEFGH. Only the extension
// may be full with no terminator.
TEST(GeneralObjectTest, NamesSplitIntoTheirTwoPiecesOnWholeCharacters) {
  struct Case {
    std::string name;
    fixtures::Bytes first, extension;
  };
  // These bytes are two 2-byte characters, so the cut rule can be seen with whole characters
  // rather than bytes.
  const std::string wide = "\xD5\xC5\xB7\xC9";  // two double-byte characters
  const Case cases[] = {
      {"AB", {'A', 'B', 0, 0, 0}, {0, 0, 0, 0}},
      {"ABCDEF", {'A', 'B', 'C', 'D', 0}, {'E', 'F', 0, 0}},
      {"ABCDEFGHIJ", {'A', 'B', 'C', 'D', 0}, {'E', 'F', 'G', 'H'}},
      {wide + wide, {0xD5, 0xC5, 0xB7, 0xC9, 0}, {0xD5, 0xC5, 0xB7, 0xC9}},  // four characters, all of it
      // A character may straddle the two pieces; the name as a whole is cut
      // on a whole character: 7 bytes, not 8.
      {"A" + wide + wide, {'A', 0xD5, 0xC5, 0xB7, 0}, {0xC9, 0xD5, 0xC5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFile file = MakeFile(RecordSource::Save);
    GeneralObject g(0, false);
    g.surname = c.name;
    g.WriteToSave(file);
    const std::uint64_t r = GameSaveFile::kGenerals.At(0);
    EXPECT_EQ(Slice(file, r, 5), c.first);
    EXPECT_EQ(Slice(file, r + 15, 4), c.extension);
  }
}

// Skill = low byte + (high byte / 4) * 256, and the topic is high byte % 4. Byte 0x0E gives 3 *
// 256 + 255 = 1023 and 0x0F gives 1000, both above 999 and so read as -1. 0xE7 with 0x0F gives
// 999, which is kept.
TEST(GeneralObjectTest, SkillBitsInFiles) {
  struct Case {
    std::uint8_t low, high;
    std::int32_t skill, topic;
  };
  const Case reads[] = {
      {0xFF, 0x0E, -1, 2},   // 1023
      {0xE8, 0x0F, -1, 3},   // 1000
      {0xE7, 0x0F, 999, 3},
      {0x05, 0x01, 5, 1},
  };
  for (const Case& c : reads) {
    SCOPED_TRACE(testing::Message() << c.skill << " " << c.topic);
    GameFile file = MakeFile(RecordSource::Save, At(GameSaveFile::kGenerals.At(0), {U8(124, c.low), U8(125, c.high)}));
    GeneralObject g(0, false);
    g.ReadFromSave(file);
    EXPECT_EQ(g.skill, c.skill);
    EXPECT_EQ(g.debateTopic, c.topic);
  }
  GameFile file = MakeFile(RecordSource::Scenario);
  GeneralObject g(0, false);
  g.skill = -1;
  g.debateTopic = 2;
  // Writing -1 stores the largest packed value, 0xFF plus 3 * 4 + 2 = 0x0E, the same 1023 that
  // reads back as -1.
  g.WriteToScenario(file);
  const std::uint64_t r = GameScenarioFile::kGenerals.At(0);
  EXPECT_EQ(file.Bytes()[r + 124], 0xFF);
  EXPECT_EQ(file.Bytes()[r + 125], 0x0E);
}

// Memory and the global file hold the skill as a whole word. Values above 999 read as -1, and
// writing 1500 stores -1 as 0xFFFFFFFF. A global debate word of 2 reads as true and is written
// back as 1.
TEST(GeneralObjectTest, SkillInMemoryAndGlobalFile) {
  const std::uint64_t r = GameMemory::kGenerals.At(0);
  auto game = MemoryGame(At(r, {U32(232, 1000)}));
  MemorySource memory(*game);
  GeneralObject g(0, false);
  g.ReadFromMemory(memory);
  EXPECT_EQ(g.skill, -1);
  g.skill = 5;
  g.WriteToMemory(memory);
  EXPECT_EQ(game->PeekU32(static_cast<std::uint32_t>(r + 232)), 5u);
  g.skill = 1500;
  g.WriteToMemory(memory);
  EXPECT_EQ(game->PeekU32(static_cast<std::uint32_t>(r + 232)), 0xFFFFFFFFu);

  GameFile global = MakeFile(RecordSource::GeneralGlobal, At(4, {U32(132, 1500), U32(136, 2)}));
  GeneralObject h(0, false);
  // A global read must clear these three flags, because the global record holds none of them.
  h.acted = h.rewarded = h.deathScheduled = true;
  h.ReadFromGlobal(global);
  EXPECT_EQ(h.skill, -1);
  EXPECT_TRUE(h.debateSkills[0]);
  EXPECT_FALSE(h.acted || h.rewarded || h.deathScheduled);
  EXPECT_FALSE(h.IsPresent());
  h.surname = "A";
  EXPECT_TRUE(h.IsPresent());
  // Written back whole: the debate word as 1, the skill as -1.
  GeneralObject fresh(0, false);
  static_cast<GeneralFields&>(fresh) = h;
  fresh.skill = 1500;
  fresh.WriteToGlobal(global);
  EXPECT_EQ(global.Bytes()[4 + 136], 1);
  EXPECT_EQ(Slice(global, 4 + 132, 4), Bytes(4, 0xFF));
}

// A stored year of 0 reads as 1, and 0x8000 reads signed as -32768. Byte 0xFF splits into tendency
// 3 (low two bits) and ruler strength 63 (the upper six). In memory, a word of -1 gives tendency 3
// but ruler strength 0.
TEST(GeneralObjectTest, YearsAndStrategy) {
  const std::uint64_t r = GameSaveFile::kGenerals.At(3);
  GameFile file = MakeFile(RecordSource::Save, At(r, {U16(56, 0), U16(58, 0xFF38), U16(60, 0x8000), U8(133, 0xFF)}));
  GeneralObject g(3, false);
  g.ReadFromSave(file);
  EXPECT_EQ(g.appearanceYear, 1);
  EXPECT_EQ(g.birthYear, -200);
  EXPECT_EQ(g.deathYear, -32768);
  EXPECT_EQ(g.strategicTendency, 3);
  EXPECT_EQ(g.rulerStrength, 63);

  const std::uint64_t m = GameMemory::kGenerals.At(3);
  auto game = MemoryGame(At(m, {U32(72, 0), U32(268, -1)}));
  MemorySource memory(*game);
  GeneralObject h(3, false);
  h.ReadFromMemory(memory);
  EXPECT_EQ(h.birthYear, 1);
  EXPECT_EQ(h.strategicTendency, 3);
  EXPECT_EQ(h.rulerStrength, 0);
}

// Each reference reads as -1 once it passes its table. The limits are corps 46, location 1086,
// bloodline 2099, ownForce 46, status 10, official rank 80 and portrait age 127, and homePlace 87
// is already out; 0xFFFF, 255 and 128 fall out the same way.
TEST(GeneralObjectTest, ReferencesAreBoundedByTheirTables) {
  struct Case {
    Poke poke;
    std::int32_t GeneralFields::*member;
    std::int32_t value;
  };
  const Case cases[] = {
      {U8(95, 47), &GeneralFields::corps, -1},        {U8(95, 46), &GeneralFields::corps, 46},
      {U8(95, 255), &GeneralFields::corps, -1},       {U16(98, 1086), &GeneralFields::location, 1086},
      {U16(98, 1087), &GeneralFields::location, -1},  {U16(96, 87), &GeneralFields::homePlace, -1},
      {U16(63, 2100), &GeneralFields::bloodline, -1}, {U16(63, 2099), &GeneralFields::bloodline, 2099},
      {U16(65, 0xFFFF), &GeneralFields::father, -1},  {U8(199, 47), &GeneralFields::ownForce, -1},
      {U8(100, 11), &GeneralFields::status, -1},      {U8(101, 81), &GeneralFields::officialRank, -1},
      {U8(147, 128), &GeneralFields::portraitChangeAge, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.poke.at);
    GameFile file = MakeFile(RecordSource::Save, At(GameSaveFile::kGenerals.At(0), {c.poke}));
    GeneralObject g(0, false);
    g.ReadFromSave(file);
    EXPECT_EQ(g.*c.member, c.value);
  }
  // Memory references are bounded the same way; -1 stays -1.
  const std::uint64_t m = GameMemory::kGenerals.At(0);
  // Memory words out of range, -5 or 1087, also give -1.
  auto game = MemoryGame(At(m, {U32(148, 47), U32(352, 100), U32(84, -5), U32(88, -1), U32(156, 1087)}));
  MemorySource memory(*game);
  GeneralObject g(0, false);
  g.ReadFromMemory(memory);
  EXPECT_EQ(g.corps, -1);
  EXPECT_EQ(g.ownForce, -1);
  EXPECT_EQ(g.bloodline, -1);
  EXPECT_EQ(g.father, -1);
  EXPECT_EQ(g.location, -1);
}

// Scenario writes keep bits 0–2 clear, so the byte is only the debate bits 0x90; a save write adds
// 0x07. Reading a scenario still takes the flags from whatever its byte holds.
TEST(GeneralObjectTest, StateFlagsStayOutOfScenarioAndNewGeneralFiles) {
  GeneralObject g(10, false);
  g.acted = g.rewarded = g.deathScheduled = true;
  g.debateSkills = {false, true, false, false, true};
  GameFile scenario = MakeFile(RecordSource::Scenario);
  g.WriteToScenario(scenario);
  EXPECT_EQ(scenario.Bytes()[GameScenarioFile::kGenerals.At(10) + 148], 0x10 | 0x80);
  GameFile save = MakeFile(RecordSource::Save);
  g.WriteToSave(save);
  EXPECT_EQ(save.Bytes()[GameSaveFile::kGenerals.At(10) + 148], 0x07 | 0x10 | 0x80);

  // Read from a scenario file, the three flags are what its byte says.
  GeneralObject h(10, false);
  GameFile withFlags = MakeFile(RecordSource::Scenario, At(GameScenarioFile::kGenerals.At(10), {U8(148, 0x07)}));
  h.ReadFromScenario(withFlags);
  EXPECT_TRUE(h.acted && h.rewarded && h.deathScheduled);
}

// Fields the scenario does not hold must survive a read, not be reset.
TEST(GeneralObjectTest, FileReadsKeepWhatTheFileDoesNotHold) {
  GameFile scenario = MakeFile(RecordSource::Scenario);
  GeneralObject g(0, false);
  g.stamina = 55;
  g.shownAbilities = {9, 9, 9, 9, 9};
  g.ReadFromScenario(scenario);
  EXPECT_EQ(g.stamina, 55);
  EXPECT_EQ(g.shownAbilities[0], 9);
}

// Status texts exist for 0–9 and come back empty outside that range. Sex 2 and health 4 likewise
// come back empty.
TEST(GeneralObjectTest, ListTexts) {
  GeneralObject g(0, false);
  g.status = 0;
  EXPECT_EQ(g.StatusText(), "\xBE\xFD\xD6\xF7");  // 君主
  g.status = 9;
  EXPECT_EQ(g.StatusText(), "\xCE\xDE");  // 无
  for (std::int32_t bad : {10, -1}) {
    g.status = bad;
    EXPECT_EQ(g.StatusText(), "");
  }
  g.sex = 1;
  EXPECT_EQ(g.SexText(), "\xC5\xAE");  // 女
  g.sex = 2;
  EXPECT_EQ(g.SexText(), "");
  g.health = 3;
  EXPECT_EQ(g.InjuryText(), "\xB1\xF4\xCE\xA3");  // 濒危
  g.health = 4;
  EXPECT_EQ(g.InjuryText(), "");
}

}  // namespace
}  // namespace kelm::records
