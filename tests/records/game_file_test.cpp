/*
 * Tests the loaded game file. It covers loading a whole file of a given kind, rejecting paths and
 * contents that cannot be such a file with a typed fault and a message, keeping writes inside the
 * file's current size, and resizing without going below the base part. Saving is checked against
 * the file changing on disk between load and save: only bytes written here since the previous save
 * are laid over the current disk contents. A file that vanished or no longer passes the header
 * checks is refused and left untouched. The header helpers and reads and writes through a running
 * game process come last.
 */
#include "records/game_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "common/file_io.h"
#include "common/temp_dir.h"
#include "record_fixtures.h"
#include "records/general_object.h"
#include "records/scenario_object.h"
#include "records/treasure_object.h"
#include "standin/standin_runner.h"

namespace kelm::records {
namespace {

using fixtures::Bytes;
namespace fs = std::filesystem;

// Overwrites path with bytes; used both to set up files and to change them behind a loaded
// GameFile.
void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Loads path, returns the fault of the GameFileError the load must throw, and requires a nonempty
// message. If the load succeeds, the test fails and NoFileKind is returned only so the caller has
// a value.
GameFileFault FaultOf(const std::string& path, RecordSource kind) {
  try {
    GameFile::Load(path, kind);
  } catch (const GameFileError& e) {
    EXPECT_NE(std::string(e.what()), "");
    return e.fault;
  }
  ADD_FAILURE() << path << " was accepted";
  return GameFileFault::NoFileKind;
}

// A save with 0x1000 bytes past its base part must load intact. After a one-byte treasure change
// it must save with those extra bytes kept.
TEST(GameFileTest, LoadsAWholeFileAndSavesItBack) {
  kelm::test::TempDir dir;
  const std::string path = dir.file("save.dr8");
  const Bytes bytes = fixtures::SaveFileBytes(0x1000);  // with extended bytes after the base part
  WriteBytes(path, bytes);
  GameFile save = GameFile::Load(path, RecordSource::Save);
  EXPECT_EQ(save.Kind(), RecordSource::Save);
  EXPECT_EQ(save.Path(), path);
  EXPECT_EQ(fixtures::FileImage(save), bytes);

  TreasureObject t(0, false);
  t.ReadFromSave(save);
  t.value = 9;
  EXPECT_EQ(t.WriteToSave(save), 0);
  save.Save();
  const Bytes saved = ReadBytes(path);
  // The treasure value sits at offset 51 of treasure record 0, so the saved file differs from the
  // original in that byte alone.
  EXPECT_EQ(saved, fixtures::Applied(bytes, {fixtures::U8(GameSaveFile::kTreasures.At(0) + 51, 9)}));
  EXPECT_EQ(saved.size(), GameSaveFile::kBaseSize + 0x1000) << "the extended bytes stay";
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << "no temporary left";
}

// Each unfit input gives its own fault: a missing path, a folder or a named pipe cannot be opened,
// a file below the base size is too short, and one past the maximum is too large.
TEST(GameFileTest, RefusesWhatIsNoFitFile) {
  kelm::test::TempDir dir;
  EXPECT_EQ(FaultOf(dir.file("missing.dr8"), RecordSource::Save), GameFileFault::CannotOpen);
  EXPECT_EQ(FaultOf(dir.str(), RecordSource::Scenario), GameFileFault::CannotOpen);
#ifndef _WIN32
  const std::string fifo = dir.file("pipe.dr8");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(FaultOf(fifo, RecordSource::NewGeneral), GameFileFault::CannotOpen) << "and does not wait on it";
#endif

  Bytes save = fixtures::SaveFileBytes();
  save.pop_back();
  WriteBytes(dir.file("short.sav"), save);
  EXPECT_EQ(FaultOf(dir.file("short.sav"), RecordSource::Save), GameFileFault::TooShort);
  Bytes scenario = fixtures::ScenarioFileBytes();
  scenario.resize(GameScenarioFile::kBaseSize - 1);
  WriteBytes(dir.file("short.s"), scenario);
  EXPECT_EQ(FaultOf(dir.file("short.s"), RecordSource::Scenario), GameFileFault::TooShort);

  const std::string huge = dir.file("huge.dr8");
  WriteBytes(huge, {});
  // Grown by resize_file rather than written, so the file is one byte past the save maximum
  // without any content being written.
  fs::resize_file(huge, MaximumFileSize(RecordSource::Save) + 1);
  EXPECT_EQ(FaultOf(huge, RecordSource::Save), GameFileFault::TooLarge);

  // In-memory bytes are checked too: an empty buffer is refused for the Memory kind, and a
  // 100-byte save is too short, with the given name in the message.
  EXPECT_THROW(GameFile::FromBytes({}, RecordSource::Memory), GameFileError);
  try {
    GameFile::FromBytes(Bytes(100), RecordSource::Save, "x.sav");
    ADD_FAILURE();
  } catch (const GameFileError& e) {
    EXPECT_EQ(e.fault, GameFileFault::TooShort);
    EXPECT_NE(std::string(e.what()).find("x.sav"), std::string::npos);
  }
}

// New-general and global files have no minimum size. A 10-byte new-general file loads, the read of
// general 850 fails and leaves its defaults, and the write returns nonzero because its bytes lie
// past the end.
TEST(GameFileTest, NewGeneralAndGlobalFilesMayBeShort) {
  GameFile make = GameFile::FromBytes(Bytes(10), RecordSource::NewGeneral);
  GeneralObject g(850, false);
  EXPECT_FALSE(g.ReadFromMake(make));
  EXPECT_EQ(g.surname, "");
  EXPECT_EQ(g.status, 9);
  g.surname = "A";
  EXPECT_GT(g.WriteToMake(make), 0);
  EXPECT_EQ(make.Size(), 10u) << "a write never extends a file";
  EXPECT_NO_THROW(GameFile::FromBytes({}, RecordSource::GeneralGlobal));
}

// A run that would cross the end is skipped whole, not cut. Write returns the number of skipped
// runs, 2 here, and the byte at base-1 keeps the 2 from the inside run. Resize refuses to go below
// the base size, fills growth with zeros and can shrink back to the base size.
TEST(GameFileTest, WritesStayInsideTheFileAndResizeKeepsTheBasePart) {
  GameFile save = fixtures::MakeFile(RecordSource::Save);
  const Bytes two{1, 2};
  const SourceRun inside[] = {{GameSaveFile::kBaseSize - 2, two}};
  const SourceRun past[] = {{GameSaveFile::kBaseSize - 1, two}, {GameSaveFile::kBaseSize + 5, two}};
  EXPECT_EQ(save.Write(inside), 0);
  EXPECT_EQ(save.Write(past), 2);
  EXPECT_EQ(save.Size(), GameSaveFile::kBaseSize);
  EXPECT_THROW(save.Resize(GameSaveFile::kBaseSize - 1), GameFileError);
  save.Resize(GameSaveFile::kBaseSize + 3);
  EXPECT_EQ(fixtures::Slice(save, GameSaveFile::kBaseSize - 2, 5), (Bytes{1, 2, 0, 0, 0}));
  save.Resize(GameSaveFile::kBaseSize);
  EXPECT_EQ(save.Size(), GameSaveFile::kBaseSize);
}

// The target lies in a folder that does not exist, so writing fails with FileError rather than
// GameFileError.
TEST(GameFileTest, SavingWhereNoFileCanBeWrittenRaises) {
  kelm::test::TempDir dir;
  GameFile save = GameFile::FromBytes(fixtures::SaveFileBytes(), RecordSource::Save, dir.file("no/such/folder.sav"));
  EXPECT_THROW(save.Save(), FileError);
}

// Another program (the game itself, say) may change the file while it is
// loaded here: a save lays only the bytes changed here over the file as it
// is then.
TEST(GameFileTest, ASaveKeepsWhatChangedOnDiskSinceTheLoad) {
  kelm::test::TempDir dir;
  const std::string path = dir.file("save.dr8");
  const Bytes bytes = fixtures::SaveFileBytes();
  WriteBytes(path, bytes);
  GameFile save = GameFile::Load(path, RecordSource::Save);
  // ours is a treasure byte changed here; theirs is a general byte changed on disk by another
  // writer.
  const std::uint64_t ours = GameSaveFile::kTreasures.At(0) + 51, theirs = GameSaveFile::kGenerals.At(7) + 3;
  const Bytes nine{9}, seven{7};
  const SourceRun run[] = {{ours, nine}};
  ASSERT_EQ(save.Write(run), 0);

  Bytes meanwhile = fixtures::Applied(bytes, {fixtures::U8(theirs, 0x5A)});
  meanwhile.resize(meanwhile.size() + 4, 0xEE);  // and grown at its end
  WriteBytes(path, meanwhile);
  save.Save();
  EXPECT_EQ(ReadBytes(path), fixtures::Applied(meanwhile, {fixtures::U8(ours, 9)}));

  // The next save starts from what this one wrote.
  WriteBytes(path, fixtures::Applied(meanwhile, {fixtures::U8(ours, 1)}));
  // Only theirs+1 changed here since the last save, so the 1 put on disk at ours must survive this
  // save.
  const SourceRun other[] = {{theirs + 1, seven}};
  ASSERT_EQ(save.Write(other), 0);
  save.Save();
  EXPECT_EQ(ReadBytes(path), fixtures::Applied(meanwhile, {fixtures::U8(ours, 1), fixtures::U8(theirs + 1, 7)}));

  // A length set here is the file's length: the extended bytes cut off.
  save.Resize(GameSaveFile::kBaseSize);
  save.Save();
  EXPECT_EQ(ReadBytes(path).size(), GameSaveFile::kBaseSize);
}

// Between load and save the file is deleted, has its magic broken at byte 9, has byte 4 set to 22
// (the scenario type), is marked compressed at byte 32, or is cut to 1000 bytes. Each save must
// throw the listed fault and message and leave the disk as it was.
TEST(GameFileTest, ASaveRefusesAFileThatWentOrChangedKind) {
  kelm::test::TempDir dir;
  const std::string path = dir.file("save.dr8");
  const Bytes bytes = fixtures::SaveFileBytes();
  const struct {
    const char* what;
    std::function<void()> meanwhile;
    GameFileFault fault;
    const char* message;
  } cases[] = {
      {"deleted", [&] { fs::remove(path); }, GameFileFault::CannotOpen, "文件不存在"},
      {"no magic", [&] { WriteBytes(path, fixtures::Applied(bytes, {fixtures::U8(9, 'X')})); },
       GameFileFault::BadHeader, "非Dorv8存档文件，无法打开！"},
      {"a scenario now", [&] { WriteBytes(path, fixtures::Applied(bytes, {fixtures::U8(4, 22)})); },
       GameFileFault::BadHeader, "存档文件类型不匹配，无法打开！"},
      {"compressed", [&] { WriteBytes(path, fixtures::Applied(bytes, {fixtures::U8(32, 1)})); },
       GameFileFault::BadHeader, "存档文件是压缩存档，无法打开！"},
      {"cut short", [&] { WriteBytes(path, Bytes(bytes.begin(), bytes.begin() + 1000)); }, GameFileFault::TooShort,
       "过短"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, bytes);
    GameFile save = GameFile::Load(path, RecordSource::Save);
    const Bytes nine{9};
    const SourceRun run[] = {{GameSaveFile::kTreasures.At(0) + 51, nine}};
    ASSERT_EQ(save.Write(run), 0);
    c.meanwhile();
    // Taken after the change, so the check afterwards shows that the failed save added nothing of
    // its own.
    const bool existed = fs::exists(path);
    const Bytes before = existed ? ReadBytes(path) : Bytes{};
    try {
      save.Save();
      ADD_FAILURE() << "saved";
    } catch (const GameFileError& e) {
      EXPECT_EQ(e.fault, c.fault);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(fs::exists(path), existed) << "a file that went is not made again";
    if (existed) {
      EXPECT_EQ(ReadBytes(path), before);
    }
  }
}

TEST(GameFileTest, AMissingFileSaysItDoesNotExist) {
  kelm::test::TempDir dir;
  try {
    GameFile::Load(dir.file("missing.dr8"), RecordSource::Scenario);
    ADD_FAILURE();
  } catch (const GameFileError& e) {
    EXPECT_EQ(std::string(e.what()), "无法打开剧本文件 " + dir.file("missing.dr8") + "：文件不存在");
  }
  try {
    GameFile::Load(dir.str(), RecordSource::Scenario);
    ADD_FAILURE();
  } catch (const GameFileError& e) {
    EXPECT_NE(std::string(e.what()).find("不是文件"), std::string::npos) << e.what();
  }
}

#ifndef _WIN32
// With the file made read-only, the save must throw FileError and leave the bytes on disk as they
// were.
TEST(GameFileTest, AReadOnlyFileIsNotSavedOver) {
  kelm::test::TempDir dir;
  const std::string path = dir.file("save.dr8");
  const Bytes bytes = fixtures::SaveFileBytes();
  WriteBytes(path, bytes);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  GameFile save = GameFile::Load(path, RecordSource::Save);
  const Bytes nine{9};
  const SourceRun run[] = {{GameSaveFile::kTreasures.At(0) + 51, nine}};
  ASSERT_EQ(save.Write(run), 0);
  EXPECT_THROW(save.Save(), FileError);
  EXPECT_EQ(ReadBytes(path), bytes);
}
#endif

// The save, scenario and new-general fixtures give file types 26, 22 and 8, and a 4-byte buffer
// gives -1. The global-file fixture and an 18-byte buffer carry no magic. A nonzero byte 32 marks
// a compressed save.
TEST(GameFileTest, HeaderFields) {
  const Bytes save = fixtures::SaveFileBytes();
  EXPECT_EQ(FileType(save), 26);
  EXPECT_TRUE(HasGameMagic(save));
  EXPECT_FALSE(IsCompressedSave(save));
  EXPECT_EQ(FileType(fixtures::ScenarioFileBytes()), 22);
  EXPECT_EQ(FileType(fixtures::NewGeneralFileBytes()), 8);
  EXPECT_FALSE(HasGameMagic(fixtures::GeneralGlobalFileBytes()));
  Bytes compressed = save;
  compressed[32] = 1;
  EXPECT_TRUE(IsCompressedSave(compressed));
  Bytes open = save;
  open[18] = 'X';  // the magic text must end in its zero byte
  EXPECT_FALSE(HasGameMagic(open));
  EXPECT_EQ(FileType(Bytes(4)), -1);
  EXPECT_FALSE(HasGameMagic(Bytes(18)));
}

// The same records through the real process layer, in the stand-in game.
TEST(GameFileTest, RecordsOfTheStandInGame) {
  // Writes a general record into the running game's memory, reads it through a source preloaded
  // with the record ranges, then writes the loyalty change directly to process memory.
  kelm::test::StandIn game;
  std::unique_ptr<platform::Process> process = game.Processes().Open(game.Id());
  ASSERT_TRUE(process);
  const std::uint64_t r = GameMemory::kGenerals.At(1099);
  ASSERT_TRUE(fixtures::WritePattern(*process, fixtures::At(r, {fixtures::Str(4, "ZHAO", 5), fixtures::Str(19, "", 4), fixtures::U32(172, 88)})));
  MemorySource memory(*process);
  PreloadedSource loaded(memory, GameMemory::kRecordRanges);
  GeneralObject g(1099, false);
  EXPECT_TRUE(g.ReadFromMemory(loaded));
  EXPECT_EQ(g.surname, "ZHAO");
  EXPECT_EQ(g.loyalty, 88);
  g.loyalty = 99;
  EXPECT_EQ(g.WriteToMemory(memory), 0);
  // Loyalty occupies the low 16 bits of the word at 172, so only those bits are compared.
  EXPECT_EQ(game.WordAt(static_cast<std::uint32_t>(r + 172)) & 0xFFFF, 99u);
  // The scenario object reads from the same preloaded ranges.
  ScenarioObject s(false);
  EXPECT_TRUE(s.ReadFromMemory(loaded));
}

}  // namespace
}  // namespace kelm::records
