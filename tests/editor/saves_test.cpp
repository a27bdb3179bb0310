// The save: the cross-record checks, the city colour bytes, and what each
// source gets written: only the fields edited since the load, the extended
// block written or cut, nothing at all when a check refuses, and a message
// that says truly whether everything went in.
#include <filesystem>

#include "editor_fixture.h"

namespace kelm::test {
namespace {

// The bytes at which two images differ (and past the shorter one's end).
std::vector<std::size_t> Differences(const Bytes& a, const Bytes& b) {
  // Walks to the longer of the two sizes, so every byte one image has past the other's end counts
  // as a difference; two equal images give an empty list.
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) at.push_back(i);
  return at;
}

// Returns true for an empty list, as std::all_of does, so callers first assert that something
// changed and only then use this to prove the change stayed inside [from, from + size).
bool AllWithin(const std::vector<std::size_t>& at, std::uint64_t from, std::size_t size) {
  return std::all_of(at.begin(), at.end(), [&](std::size_t i) { return i >= from && i < from + size; });
}

// Each helper clears ui.messages before it acts, so a test sees only the messages of its own step.
struct Saves : EditorTest {

  // A consistent world: force 0 ruled by general 0 from corps 0, which
  // holds city 0; every other slot empty.
  void World() {
    RecordTables& t = editor.Records;
    // General 0 belongs to corps 0 and commands it, corps 0 belongs to force 0 whose ruler is
    // general 0, and city 0 is held by corps 0; each case below breaks one of these links.
    records::GeneralObject& ruler = Put(t.GeneralTable, 0);
    // A surname is set because a general without one is not treated as present, as
    // ChecksOfPlacesAndGeneralsInCorps shows with general 5.
    ruler.surname = G("张");
    ruler.status = 0;
    ruler.corps = 0;
    Put(t.CountryTable, 0).ruler = 0;
    records::GroupObject& corps = Put(t.GroupTable, 0);
    corps.force = 0;
    // The ruler's corps must be number 1; the case that sets 2 gets the not-first-corps message.
    corps.number = 1;
    corps.commander = 0;
    Put(t.CityTable, 0).corps = 0;
  }

  std::vector<std::string> Check() {
    std::vector<std::string> messages;
    const bool fine = editor.ValidateRecords(messages);
    // ValidateRecords must return true exactly when it produced no message; a mismatch fails here,
    // whatever the case expects.
    EXPECT_EQ(fine, messages.empty());
    return messages;
  }

  std::string LoadSave(const Bytes& bytes, const std::string& name = "save001.dr8") {
    const std::string path = PutFile(name, bytes);
    ui.messages.clear();
    // The load must leave no message, so a load that complains fails the test here rather than at
    // the later save.
    Load(editor.SpBtnReadSave, path);
    EXPECT_TRUE(ui.messages.empty());
    MakeConsistent();
    return path;
  }

  void Save() {
    ui.messages.clear();
    editor.SpBtnSave.Click();
  }
};

TEST_F(Saves, ChecksOfForcesAndCorps) {
  using Change = std::function<void(RecordTables&)>;
  struct Case {
    const char* what;
    Change change;
    std::vector<std::string> messages;
  } cases[] = {
      {"consistent", [](RecordTables&) {}, {}},
      {"ruler missing", [](RecordTables& t) { t.GeneralTable[0].reset(); },
       {"势力[0] 君主武将不存在！", "军团[0] 军团长不存在！"}},
      {"ruler beyond the table", [](RecordTables& t) { t.CountryTable[0]->ruler = 1500; }, {"势力[0] 君主武将不存在！"}},
      {"ruler no ruler", [](RecordTables& t) { t.GeneralTable[0]->status = 3; }, {"势力[0] 君主武将身份不是君主！"}},
      {"ruler in no corps",
       [](RecordTables& t) {
         // The commander is cleared as well, which is why corps 0 reports a missing commander next
         // to the ruler's missing corps.
         t.GeneralTable[0]->corps = -1;
         t.GroupTable[0]->commander = -1;
       },
       {"势力[0] 君主武将没有归属！", "军团[0] 军团长不存在！"}},
      {"ruler in an absent corps",
       [](RecordTables& t) {
         // Corps 9 is absent, so the general's own check fires too; commander 1500 lies past the
         // general table.
         t.GeneralTable[0]->corps = 9;
         t.GroupTable[0]->commander = 1500;
       },
       {"势力[0] 君主武将没有归属！", "军团[0] 军团长不存在！", "武将[0] 所属军团不存在！"}},
      {"ruler in another force's corps",
       [](RecordTables& t) {
         // Moving corps 0 to force 1 leaves force 0 with no corps and puts its ruler in a foreign
         // corps; force 1 gets an out-of-range ruler and so reports its own.
         t.GroupTable[0]->force = 1;
         t.CountryTable[1] = std::make_unique<records::CountryObject>(1, false);
         t.CountryTable[1]->ruler = 1500;
       },
       {"势力[0] 没有归属的军团（至少1个）！", "势力[0] 君主武将不归属于本势力！", "势力[1] 君主武将不存在！"}},
      {"ruler in a second corps", [](RecordTables& t) { t.GroupTable[0]->number = 2; },
       {"势力[0] 君主武将不归属于第一军团！"}},
      {"corps of an absent force, holding nothing, led from elsewhere",
       [](RecordTables& t) {
         // Corps 5 names the absent force 7, holds no city and points at general 0, whose corps is
         // 0; this gives the three corps-5 messages in that order.
         t.GroupTable[5] = std::make_unique<records::GroupObject>(5, false);
         t.GroupTable[5]->force = 7;
         t.GroupTable[5]->commander = 0;
       },
       {"军团[5] 所属势力不存在！", "军团[5] 没有归属的据点（至少1个）！", "军团[5] 军团长不归属于本军团！"}},
      {"corps without a commander",
       [](RecordTables& t) {
         t.GroupTable[5] = std::make_unique<records::GroupObject>(5, false);
         t.GroupTable[5]->force = 0;
         t.GroupTable[5]->commander = -1;
         // City 0 and the ruler move to corps 5, which has no commander; corps 0 is left holding
         // nothing with an out-of-range commander, and the messages come by force, then corps
         // index.
         t.CityTable[0]->corps = 5;
         t.GeneralTable[0]->corps = 5;
         t.GroupTable[0]->commander = 1500;
       },
       {"势力[0] 君主武将不归属于第一军团！", "军团[0] 没有归属的据点（至少1个）！", "军团[0] 军团长不存在！",
        "军团[5] 军团长不存在！"}},
      // Forces 42-46 are checked for a corps only, corps 42-46 not at all.
      {"force 42 without corps",
       [](RecordTables& t) {
         t.CountryTable[42] = std::make_unique<records::CountryObject>(42, false);
         t.CountryTable[42]->ruler = 1500;
       },
       {"势力[42] 没有归属的军团（至少1个）！"}},
      {"force 42 with a corps of any kind",
       [](RecordTables& t) {
         t.CountryTable[42] = std::make_unique<records::CountryObject>(42, false);
         t.CountryTable[42]->ruler = 0;
         // Corps 46 is given only a force, so its empty commander and missing cities add nothing.
         t.GroupTable[46] = std::make_unique<records::GroupObject>(46, false);
         t.GroupTable[46]->force = 42;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The records are replaced wholesale before each case, so no change from an earlier case leaks
    // into the next.
    editor.Records = RecordTables();
    World();
    c.change(editor.Records);
    EXPECT_EQ(Check(), c.messages);
  }
}

// Generals and cities are checked whether edited or not; passes and ports
// only once edited.
TEST_F(Saves, ChecksOfPlacesAndGeneralsInCorps) {
  World();
  RecordTables& t = editor.Records;
  Put(t.GeneralTable, 4).surname = G("李");
  t.GeneralTable[4]->corps = 8;
  Put(t.GeneralTable, 5).corps = 8;  // no name: not present
  Put(t.CityTable, 2).corps = 8;
  Put(t.PassTable, 1).corps = 8;
  Put(t.PortTable, 3).corps = 8;
  EXPECT_EQ(Check(), (std::vector<std::string>{"武将[4] 所属军团不存在！", "城市[2] 所属军团不存在！"}));
  // Marking the pass and port as edited is all it takes for their messages to follow, in general,
  // city, pass, port order.
  t.PassTable[1]->modified = true;
  t.PortTable[3]->modified = true;
  EXPECT_EQ(Check(), (std::vector<std::string>{"武将[4] 所属军团不存在！", "城市[2] 所属军团不存在！",
                                               "关隘[1] 所属军团不存在！", "港口[3] 所属军团不存在！"}));
}

TEST_F(Saves, CityColourIsTheHoldingForces) {
  World();
  RecordTables& t = editor.Records;
  t.CountryTable[0]->colour = 17;
  Put(t.CityTable, 1).corps = 42;
  Put(t.CityTable, 2).corps = 3;  // absent corps
  Put(t.GroupTable, 4).force = 43;
  Put(t.CityTable, 4).corps = 4;  // a corps of force 43
  Put(t.GroupTable, 6).force = 6;
  Put(t.CityTable, 6).corps = 6;  // a force that is not there
  // Only city 0 reaches a present force through a present corps, so only it gets force 0's colour
  // 17; broken links, unset cities and the out-of-range indices -1 and 42 all give -1.
  const std::pair<int, std::int32_t> cases[] = {{0, 17}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {6, -1}, {-1, -1}, {42, -1}};
  for (const auto& [city, colour] : cases) EXPECT_EQ(editor.CityForceByte(city), colour) << city;
}

TEST_F(Saves, SaveWithoutEditsChangesOnlyTheExtendedBlock) {
  // Each case gives the file length after a save with no edits; the bytes up to that length must
  // equal the loaded file, zero-padded where it was shorter.
  const std::size_t base = GameSaveFile::kBaseSize, block = GameSaveFile::kExtendedSize;
  struct Case {
    const char* what;
    Bytes file;
    std::size_t length;  // after the save
  } cases[] = {
      {"no block", SaveFileBytes(), base},
      {"bytes past the base, flag clear", Applied(SaveFileBytes(300), {U8(444, 0)}), base},
      {"part of a block", SaveFileBytes(1000), base + block},
      {"more than a block", SaveFileBytes(block + 700), base + block + 700},
  };
  // Traced: the 1000-byte tail is padded with zeros up to base + block, block + 700 keeps its 700
  // bytes past the block, and with the byte at 444 zeroed the 300 trailing bytes are cut back to
  // base.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = LoadSave(c.file);
    Save();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
    const Bytes after = FileAt(path);
    ASSERT_EQ(after.size(), c.length);
    // The expected image is the loaded one, cut or zero-extended to the new length, so any byte
    // the save touched shows up in Differences.
    Bytes expected(c.file.begin(), c.file.begin() + static_cast<std::ptrdiff_t>(std::min(c.file.size(), c.length)));
    expected.resize(c.length, 0);  // the block padded with zeros
    EXPECT_EQ(Differences(after, expected), std::vector<std::size_t>{});
  }
}

TEST_F(Saves, ScenarioSaveRewritesTheCityColoursAndTheBlock) {
  const std::size_t base = GameScenarioFile::kBaseSize, block = GameScenarioFile::kExtendedSize;
  const Bytes file = ScenarioFileBytes();
  const std::string path = PutFile("scen001.dr8", file);
  Load(editor.SpBtnReadScen, path);
  MakeConsistent();
  Save();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
  // No city held by a force: every colour byte 0xFF.
  EXPECT_EQ(Differences(FileAt(path), Applied(file, {Raw(475, Bytes(42, 0xFF))})), std::vector<std::size_t>{});

  // The scenario editor switches the block on, then off.
  editor.Records.CurrentScenario->extended = true;
  // A full-size buffer with one marked byte shows that the save appends ExtendedBytes verbatim
  // after the base.
  editor.ExtendedBytes.assign(block, 0);
  editor.ExtendedBytes[3] = 0x5A;
  Save();
  Bytes on = FileAt(path);
  ASSERT_EQ(on.size(), base + block);
  EXPECT_EQ(Bytes(on.begin() + base, on.end()), editor.ExtendedBytes);
  // The file is cut to the base so the head can be compared alone: besides the colour bytes, only
  // the byte at 16192 is expected to become 1.
  on.resize(base);
  // The flag itself is the scenario information's.
  EXPECT_EQ(Differences(on, Applied(file, {Raw(475, Bytes(42, 0xFF)), U8(16192, 1)})), std::vector<std::size_t>{});
  // Switching the block off must cut the file back to the base size, dropping the block written by
  // the save before.
  editor.Records.CurrentScenario->extended = false;
  editor.ExtendedBytes.clear();
  Save();
  EXPECT_EQ(FileAt(path).size(), base);
}

// An edited record puts only its changed fields; nothing else of the file
// changes (the scenario's colour bytes aside).
TEST_F(Saves, FileSavesWriteOnlyWhatWasEdited) {
  using Edit = std::function<void(RecordTables&)>;
  struct Case {
    const char* what;
    TSpeedButton& button;
    const char* name;
    Bytes file;
    Edit edit;
    // record and size bound the bytes the save may change: every differing offset must lie in
    // [record, record + size).
    std::uint64_t record;
    std::size_t size;
  } cases[] = {
      {"save general", editor.SpBtnReadSave, "save001.dr8", SaveFileBytes(),
       [](RecordTables& t) { t.GeneralTable[1099]->merit = 123; t.GeneralTable[1099]->modified = true; },
       GameSaveFile::kGenerals.At(1099), 203},
      {"save army", editor.SpBtnReadSave, "save002.dr8",
       Applied(SaveFileBytes(), {U16(GameSaveFile::kArmies.At(3) + 1, 4)}),
       [](RecordTables& t) { t.ArmyTable[3]->troops = 4321; t.ArmyTable[3]->modified = true; },
       GameSaveFile::kArmies.At(3), 98},
      {"scenario state title", editor.SpBtnReadScen, "scen001.dr8", ScenarioFileBytes(),
       [](RecordTables& t) {
         t.MixerTable[83]->emperorSelectable = !t.MixerTable[83]->emperorSelectable;
         t.MixerTable[83]->modified = true;
       },
       GameScenarioFile::kStateTitles.At(83), 87},
      {"new-general general", editor.SpBtnReadMake, "makedata.dr8", NewGeneralFileBytes(),
       [](RecordTables& t) { t.GeneralTable[999]->loyalty = 55; t.GeneralTable[999]->modified = true; },
       NewGeneralFile::kGenerals.At(999), 149},
      {"new-general treasure", editor.SpBtnReadMake, "makedata.dr8", NewGeneralFileBytes(),
       [](RecordTables& t) {
         t.TreasureTable[98]->value = 77;
         t.TreasureTable[98]->modified = true;
         t.TreasureTable[99]->modified = true;  // the file holds no treasure 99
       },
       NewGeneralFile::kTreasures.At(98), 322},
      {"global general", editor.SpBtnReadGlobal, "EditPrsn.dr8", GeneralGlobalFileBytes(),
       [](RecordTables& t) {
         t.GeneralTable[849]->compatibility = 99;
         t.GeneralTable[849]->modified = true;
         t.GeneralTable[850]->modified = true;  // the file holds no general 850
       },
       GeneralGlobalFile::kGenerals.At(849), 164},
  };
  // Each case loads its own file, edits one record in memory and saves; the whole file is then
  // compared with what was loaded.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = PutFile(c.name, c.file);
    Load(c.button, path);
    MakeConsistent();
    c.edit(editor.Records);
    Save();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
    std::vector<std::size_t> changed = Differences(FileAt(path), c.file);
    // Scenario saves always rewrite the 42 colour bytes at 475, so those offsets are dropped
    // before the bound check.
    if (editor.Source == EditorSource::Scenario)
      std::erase_if(changed, [](std::size_t i) { return i >= 475 && i < 475 + 42; });
    // Without this an empty diff would pass AllWithin vacuously.
    ASSERT_FALSE(changed.empty());
    EXPECT_TRUE(AllWithin(changed, c.record, c.size)) << changed.front();
  }
}

// The save reads the file again: what another program changed in it since
// the load stays beside the edit.
TEST_F(Saves, ChangesMadeToTheFileSinceTheLoadStay) {
  const std::string path = LoadSave(SaveFileBytes());
  Bytes disk = FileAt(path);
  // The last flipped byte is the base's final one, so a save that wrote the loaded image back
  // whole would undo it.
  for (std::uint64_t at : std::initializer_list<std::uint64_t>{GameSaveFile::kGenerals.At(7) + 100, 600,
                                                             GameSaveFile::kBaseSize - 1})
    disk[at] ^= 0xFF;
  WriteFileAtomically(path, std::string(disk.begin(), disk.end()));
  records::GeneralObject& edited = *editor.Records.GeneralTable[5];
  edited.merit = 321;
  edited.modified = true;
  Save();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
  // The comparison is against the altered disk image, not the loaded file, so the flipped bytes
  // count as unchanged only if the save kept them.
  const std::vector<std::size_t> changed = Differences(FileAt(path), disk);
  ASSERT_FALSE(changed.empty());
  EXPECT_TRUE(AllWithin(changed, GameSaveFile::kGenerals.At(5), 203));
}

TEST_F(Saves, ARefusedOrFailedFileSaveWritesNothingAndKeepsTheEdits) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> arrange;
    std::string message;  // its start
  } cases[] = {
      {"checks fail",
       [this](const std::string&) {
         editor.Records.GroupTable[3]->force = 40;  // a corps of an absent force
       },
       "军团[3] 所属势力不存在！"},
      {"header changed since the load",
       [this](const std::string& path) { WriteFileAtomically(path, std::string(FileAt(path).size(), '\0')); },
       "非Dorv8存档文件，无法打开！"},
      {"type changed since the load",
       [this](const std::string& path) {
         // Only byte 4 changes, and the save reads that as a type mismatch with the loaded file.
         Bytes bytes = FileAt(path);
         bytes[4] = 22;
         WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()));
       },
       "存档文件类型不匹配，无法打开！"},
      {"file gone", [](const std::string& path) { std::filesystem::remove(path); }, "保存失败，文件未改动："},
      {"a folder in its place",
       [](const std::string& path) {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
       },
       "保存失败，文件未改动："},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case loads afresh under the same name and edits general 5 before arranging, so an edit
    // is pending when the save is refused or fails.
    const std::string path = LoadSave(SaveFileBytes(), "save009.dr8");
    editor.Records.GeneralTable[5]->loyalty = 1;
    editor.Records.GeneralTable[5]->modified = true;
    c.arrange(path);
    // Read after arranging, so the check is only that the save itself changed nothing.
    const Bytes before = FileAt(path);
    Save();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].starts_with(c.message)) << ui.messages[0];
    // Failures to write must also name the file's path in the message.
    if (c.message.starts_with("保存失败")) {
      EXPECT_NE(ui.messages[0].find(path), std::string::npos);
    }
    EXPECT_EQ(FileAt(path), before);
    EXPECT_TRUE(editor.Records.GeneralTable[5]->modified);
    // remove_all with an error code clears a file, a folder or nothing, so the next case can load
    // at the same path.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
}

// --- Memory --------------------------------------------------------------------

struct MemorySaves : Saves {
  platform::MemoryProcess* game = nullptr;
  void LoadMemory(const Pokes& pokes = {}) {
    game = &Attach(pokes);
    ui.messages.clear();
    editor.SpBtnReadMemory.Click();
    ASSERT_TRUE(ui.messages.empty());
    // Writes are cleared after the load, so later checks of Writes see only what the save wrote.
    game->ClearWrites();
  }
  // Marks the general as edited before handing it back, so a caller can set a field in the same
  // expression.
  records::GeneralObject& Edit(int id) {
    records::GeneralObject& g = *editor.Records.GeneralTable[static_cast<std::size_t>(id)];
    g.modified = true;
    return g;
  }
};

TEST_F(MemorySaves, OnlyEditedFieldsGoInAndTheGamesOwnChangesStay) {
  LoadMemory();
  const std::uint32_t general = GameMemory::kGenerals.At(5);
  // Meanwhile the game moves on: the general's loyalty and an army's troops.
  game->Preset(general + 172, {9, 0});
  game->Preset(GameMemory::kArmies.At(0) + 24, {1, 2});
  Edit(5).merit = 4000;
  editor.Records.ArmyTable[0]->modified = true;  // opened and closed with OK
  Save();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
  // The only write is merit at offset 174: 4000 is 0x0FA0, stored little-endian as A0 0F; army 0
  // was marked but not changed, so it writes nothing.
  EXPECT_EQ(game->WrittenRuns(), (platform::ByteRuns{{general + 174, {0xA0, 0x0F}}}));
  // Loyalty at 172 still holds the game's preset 9, so the save did not write the loaded value
  // back.
  EXPECT_EQ(game->Peek(general + 172, 2), (Bytes{9, 0}));
  EXPECT_FALSE(editor.Records.GeneralTable[5]->modified);
  EXPECT_FALSE(editor.Records.ArmyTable[0]->modified);

  // Nothing edited: nothing written, and it says so truly.
  game->ClearWrites();
  Save();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
  EXPECT_TRUE(game->Writes().empty());
}

TEST_F(MemorySaves, FingerprintChangedSinceTheLoadRefusesUntilReloaded) {
  LoadMemory();
  Edit(5).merit = 4000;
  // One byte inside the compared region changes after the load, and that makes the save refuse.
  game->Preset(kFingerprintAddress + 500, {0x42});
  // The refusal repeats on a second try with the edit still pending, until memory is read again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Save();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"内存数据已在外部发生变动，请重新刷新内存数据后再进行修改！"}));
    EXPECT_TRUE(game->Writes().empty());
    EXPECT_TRUE(editor.Records.GeneralTable[5]->modified);
  }
  editor.SpBtnReadMemory.Click();
  // The edit is made again after the reload, before the save that is expected to succeed.
  Edit(5).merit = 4000;
  Save();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
}

// Our own writes inside the compared bytes do not refuse the next save.
TEST_F(MemorySaves, FingerprintFollowsTheSavesOwnWrites) {
  LoadMemory();
  records::CityObject& city = *editor.Records.CityTable[0];
  city.troops = 12345;
  city.modified = true;
  Save();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
  // The first save wrote into memory; the second must still succeed rather than take that write
  // for an outside change.
  EXPECT_FALSE(game->Writes().empty());
  city.troops = 54321;
  city.modified = true;
  Save();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
}

TEST_F(MemorySaves, FailedWritesAreCountedAndStayEdited) {
  LoadMemory();
  const std::uint32_t unwritable = GameMemory::kGenerals.At(100);
  // 400 bytes from general 100's start are made unwritable, which covers its fields at 172 and
  // 174.
  game->SetWritable(unwritable, 400, false);
  Edit(100).merit = 1000;
  Edit(100).loyalty = 50;
  Edit(900).merit = 2000;
  Save();
  ASSERT_EQ(ui.messages.size(), 1u);
  // The count reads 1 although two fields of general 100 were edited; general 900's write goes
  // through and its mark is cleared.
  EXPECT_TRUE(ui.messages[0].starts_with("有1处写入游戏内存失败")) << ui.messages[0];
  EXPECT_TRUE(editor.Records.GeneralTable[100]->modified);
  EXPECT_FALSE(editor.Records.GeneralTable[900]->modified);

  game->SetWritable(unwritable, 400, true);
  Save();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
  EXPECT_FALSE(editor.Records.GeneralTable[100]->modified);
  // Loyalty 50 is 32 00 in hex and merit 1000 is 0x03E8, so the four bytes from 172 read 50, 0,
  // E8, 03.
  EXPECT_EQ(game->Peek(unwritable + 172, 4), (Bytes{50, 0, 0xE8, 0x03}));
}

TEST_F(MemorySaves, ChecksRefuseBeforeAnythingIsWritten) {
  LoadMemory();
  Edit(5).corps = 20;  // an absent corps
  Save();
  // The message ends with a newline, and the refusal comes before any byte is written.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"武将[5] 所属军团不存在！\n"}));
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_TRUE(editor.Records.GeneralTable[5]->modified);
}

TEST_F(MemorySaves, NoRunningGameOfTheBuildNoSave) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {"game ended", [this] { game->Exit(); }},
      {"other build now", [this] { game->PresetU32(kVersionMarkerAddress, 0x12345678); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadMemory();
    Edit(5).merit = 4000;
    // The game ends or its version marker changes after the load, with an edit already pending.
    c.arrange();
    Save();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"未连接到DORV8内存区！"}));
    EXPECT_TRUE(game->Writes().empty());
    // A refused memory save drops the source and resets the status panels; the general list is
    // emptied while the city list keeps its 42 rows.
    EXPECT_EQ(editor.Source, EditorSource::None);
    EXPECT_EQ((std::vector<std::string>{Panel(0), Panel(2), Panel(3)}), (std::vector<std::string>{"共0个对象", "无", ""}));
    EXPECT_EQ(editor.LstVwGeneral.Count(), 0);
    EXPECT_EQ(editor.LstVwCity.Count(), 42);  // the other lists keep their rows
  }
}

}  // namespace
}  // namespace kelm::test
