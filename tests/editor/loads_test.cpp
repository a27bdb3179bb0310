// The five loads: what each source lists and keeps, the file tests in
// their order, the extended bytes, the settings lines and the folder of a
// first dialog, and that a load that is refused or fails leaves the editor
// as it was.
#include <filesystem>

#include "common/settings_file.h"
#include "editor_fixture.h"
#include "records/sample_files.h"

namespace kelm::test {
namespace {

// Armies 5 and 900 in the field, no other.
Pokes SaveArmies() {
  // Each of the 1000 army records gets a 16-bit value one byte past its start: 1 for army 5, 2 for
  // army 900 and 0xFFFF for every other. A save built from these therefore lists exactly two
  // armies, which is the 2 in the save case's row counts.
  Pokes pokes;
  for (int i = 0; i < 1000; ++i)
    pokes.push_back(U16(GameSaveFile::kArmies.At(i) + 1, i == 5 ? 1 : i == 900 ? 2 : 0xFFFF));
  return pokes;
}

// A 32-bit value twelve bytes into each army record in memory is 3 for army 7 and -1 for the rest.
// The memory load therefore lists the single army captioned "7".
Pokes MemoryArmies() {
  Pokes pokes;
  for (int i = 0; i < 1000; ++i) pokes.push_back(U32(GameMemory::kArmies.At(i) + 12, i == 7 ? 3 : -1));
  return pokes;
}

struct Loads : EditorTest {
  // Every save built here carries SaveArmies' two armies, with any extra pokes on top. The cases
  // that refuse a load pass their own name, because their arrays write every file before any of
  // them is loaded, and a shared name would leave each case loading the last bytes written.
  std::string SaveFile(const Pokes& pokes = {}, const std::string& name = "save001.dr8") {
    return PutFile(name, Applied(SaveFileBytes(), SaveArmies() + pokes));
  }

  // What a refused load must leave: the state of the last good one.
  struct Snapshot {
    // Row counts of the nine lists, in the order RowCounts gives them; the first is the general
    // list, which panel 0 counts.
    std::vector<int> rows;
    EditorSource source;
    std::string path;
    std::vector<std::string> panels;
    std::vector<std::uint8_t> extended;
    // Raw pointers are kept only to compare identity. A refused load that rebuilt the tables with
    // equal contents would still give new objects and fail here.
    const records::GeneralObject* general0;
    const records::ScenarioObject* scenario;
    std::string sceneName;
    bool modifySce;
  };
  // Must be taken right after a good load. Every refusal in a test is compared with this one
  // snapshot, so refusals cannot slip changes past each other.
  Snapshot Take() {
    return {RowCounts(editor), editor.Source, editor.SourcePath, {Panel(0), Panel(1), Panel(2), Panel(3)},
            editor.ExtendedBytes, editor.Records.GeneralTable[0].get(), editor.Records.CurrentScenario.get(),
            editor.EdSceName.Text(), editor.BtnModifySce.Enabled()};
  }
  // Each field of the snapshot is compared again: lists, source, path, all four status panels, the
  // extended bytes, the object identities and the scenario controls.
  void ExpectUnchanged(const Snapshot& s) {
    EXPECT_EQ(RowCounts(editor), s.rows);
    EXPECT_EQ(editor.Source, s.source);
    EXPECT_EQ(editor.SourcePath, s.path);
    EXPECT_EQ((std::vector<std::string>{Panel(0), Panel(1), Panel(2), Panel(3)}), s.panels);
    EXPECT_EQ(editor.ExtendedBytes, s.extended);
    EXPECT_EQ(editor.Records.GeneralTable[0].get(), s.general0);
    EXPECT_EQ(editor.Records.CurrentScenario.get(), s.scenario);
    EXPECT_EQ(editor.EdSceName.Text(), s.sceneName);
    EXPECT_EQ(editor.BtnModifySce.Enabled(), s.modifySce);
  }
};

// Row counts run over the nine lists; index 6 is the armies, which are 2 for the save and none for
// the scenario. The new-general file lists 49 of the kind at index 7.
TEST_F(Loads, EachFileSourceListsItsRecords) {
  struct Case {
    const char* name;
    TSpeedButton& button;
    Bytes bytes;
    EditorSource source;
    std::vector<int> rows;
    std::string firstGeneral;
    bool scenario;
  } cases[] = {
      {"save007.dr8", editor.SpBtnReadSave, Applied(SaveFileBytes(), SaveArmies()), EditorSource::Save,
       {1100, 47, 47, 42, 10, 35, 2, 100, 84}, "0", true},
      {"scen003.dr8", editor.SpBtnReadScen, ScenarioFileBytes(), EditorSource::Scenario,
       {850, 47, 47, 42, 10, 35, 0, 100, 84}, "0", true},
      {"makedata.dr8", editor.SpBtnReadMake, NewGeneralFileBytes(), EditorSource::NewGeneral,
       {150, 0, 0, 0, 0, 0, 0, 49, 0}, "850", false},
      {"EditPrsn.dr8", editor.SpBtnReadGlobal, GeneralGlobalFileBytes(), EditorSource::GeneralGlobal,
       {850, 0, 0, 0, 0, 0, 0, 0, 0}, "0", false},
  };
  // All cases share one editor and run in order, so each load replaces the one before it. The
  // checks after the loop see the general global file, which is the last case.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PutFile(c.name, c.bytes);
    Load(c.button, path);
    // The last message is printed so that a failing case shows what the editor said.
    EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages.back());
    EXPECT_EQ(RowCounts(editor), c.rows);
    EXPECT_EQ(editor.Source, c.source);
    EXPECT_EQ(editor.SourcePath, path);
    EXPECT_EQ(Panel(2), EditorSourceText(c.source));
    EXPECT_EQ(Panel(3), path);
    // Panel 0 counts the general list's rows, so it follows rows[0]; for example, 1100 for the
    // save.
    EXPECT_EQ(Panel(0), "共" + std::to_string(c.rows[0]) + "个对象");
    EXPECT_EQ(Panel(1), "选中0个对象");
    EXPECT_EQ(editor.PageCtrl.ActivePageIndex(), 0);
    // The new-general file's list begins at general 850, while the other sources begin at 0.
    EXPECT_EQ(editor.LstVwGeneral.Item(0).Caption, c.firstGeneral);
    EXPECT_EQ(editor.Records.CurrentScenario != nullptr, c.scenario);
    EXPECT_EQ(editor.BtnModifySce.Enabled(), c.scenario);
    // The date edit is filled exactly when the source has a scenario.
    EXPECT_EQ(editor.EdSceDate.Text().empty(), !c.scenario);
    EXPECT_FALSE(editor.Locked());
    EXPECT_FALSE(main.Busy);
    ui.messages.clear();
  }
  // The general global data file holds no names: the fixed generals' own.
  EXPECT_EQ(editor.LstVwGeneral.Item(0).SubItems[0], "武将０");
  EXPECT_EQ(editor.LstVwGeneral.Item(0).SubItems[1], "\t");
  EXPECT_EQ(editor.LstVwGeneral.Item(849).SubItems[0], "古代５０");
  EXPECT_EQ(editor.Records.GeneralTable[850]->surname, "");
}

TEST_F(Loads, SaveAndScenarioPlacesTakeTheFixedNames) {
  Load(editor.SpBtnReadScen, PutFile("scen001.dr8", ScenarioFileBytes()));
  // One name is sampled from each of the three place tables. Port 34 is also checked in its list
  // row, as plain text.
  EXPECT_EQ(editor.Records.CityTable[0]->name, G("襄平"));
  EXPECT_EQ(editor.Records.PassTable[9]->name, G("绵竹关"));
  EXPECT_EQ(editor.Records.PortTable[34]->name, G("巫县港"));
  EXPECT_EQ(editor.LstVwPort.Item(34).SubItems[0], "巫县港");
}

// A source that holds fewer kinds leaves the others' objects as they were,
// unlisted; a scenario has no armies.
TEST_F(Loads, SourcesReplaceOnlyTheKindsTheyHold) {
  // A save is loaded first, because it holds every kind, so the later loads' effect on each kind
  // can be seen.
  Load(editor.SpBtnReadSave, SaveFile());
  // Kept only for identity comparison; these pointers are never dereferenced after the later
  // loads.
  const records::CountryObject* force = editor.Records.CountryTable[3].get();
  const records::GeneralObject* general = editor.Records.GeneralTable[3].get();
  ASSERT_NE(editor.Records.ArmyTable[5], nullptr);

  // The new-general file holds generals but no countries. The country objects stay the same, while
  // the generals, the scenario and the country list's rows go.
  Load(editor.SpBtnReadMake, PutFile("makedata.dr8", NewGeneralFileBytes()));
  EXPECT_EQ(editor.Records.CountryTable[3].get(), force);
  EXPECT_NE(editor.Records.GeneralTable[3].get(), general);
  EXPECT_EQ(editor.Records.CurrentScenario, nullptr);
  EXPECT_EQ(editor.LstVwCountry.Count(), 0);
  EXPECT_FALSE(editor.BtnModifySce.Enabled());
  // Treasures 0-49 and 99 are new objects as built; 50-98 are listed.
  EXPECT_EQ(editor.Records.TreasureTable[99]->name, "");
  EXPECT_EQ(Captions(editor.LstVwTreasure).front(), "50");
  EXPECT_EQ(Captions(editor.LstVwTreasure).back(), "98");

  // A scenario holds countries but no armies, so every army slot is emptied and the countries are
  // rebuilt.
  Load(editor.SpBtnReadScen, PutFile("scen001.dr8", ScenarioFileBytes()));
  for (const auto& army : editor.Records.ArmyTable) EXPECT_EQ(army, nullptr);
  EXPECT_NE(editor.Records.CountryTable[3].get(), force);
}

TEST_F(Loads, FileTestsRunInOrderAndARefusalChangesNothing) {
  Load(editor.SpBtnReadSave, SaveFile({U8(444, 1)}));  // with its extended bytes
  ASSERT_TRUE(ui.messages.empty());
  // A good load shows page 0. Page 3 is active when the snapshot is taken, so a refusal that went
  // on to list records would show up in the recorded panels.
  editor.PageCtrl.SetActivePageIndex(3);
  const Snapshot before = Take();

  // A folder with the global file's name makes the last case's path hold that name only as a
  // folder; the check goes by the file's own name.
  std::filesystem::create_directories(files.path() / "EditPrsn.dr8");
  // The pairs set two faults at once. Bad magic with a bad type gives the magic message, and a bad
  // type with byte 32 set gives the type message, which fixes the order of checks: magic, then
  // type, then compression.
  struct Case {
    const char* what;
    TSpeedButton& button;
    std::string path;
    std::string message;
  } cases[] = {
      {"magic's zero byte", editor.SpBtnReadSave, SaveFile({U8(18, 'X')}, "save101.dr8"), "非Dorv8存档文件，无法打开！"},
      {"magic before type", editor.SpBtnReadSave, SaveFile({U8(9, 'X'), U8(4, 22)}, "save102.dr8"),
       "非Dorv8存档文件，无法打开！"},
      {"save type", editor.SpBtnReadSave, SaveFile({U8(4, 22)}, "save103.dr8"), "存档文件类型不匹配，无法打开！"},
      {"type before compression", editor.SpBtnReadSave, SaveFile({U8(4, 2), U8(32, 1)}, "save104.dr8"),
       "存档文件类型不匹配，无法打开！"},
      {"compressed", editor.SpBtnReadSave, SaveFile({U8(32, 1)}, "save105.dr8"), "存档文件是压缩存档，无法打开！"},
      {"scenario type", editor.SpBtnReadScen, PutFile("scen001.dr8", Applied(ScenarioFileBytes(), {U8(4, 26)})),
       "剧本文件类型不匹配，无法打开！"},
      {"new-general type", editor.SpBtnReadMake, PutFile("makedata.dr8", Applied(NewGeneralFileBytes(), {U8(4, 26)})),
       "创作文件类型不匹配，无法打开！"},
      {"not that name", editor.SpBtnReadGlobal, PutFile("EditPrsn.dr8.bak", GeneralGlobalFileBytes()),
       "非Dorv8编辑文件，无法打开！"},
      {"name of a folder only", editor.SpBtnReadGlobal, PutFile("EditPrsn.dr8/other.dr8", GeneralGlobalFileBytes()),
       "非Dorv8编辑文件，无法打开！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    Load(c.button, c.path);
    // Exactly one message per refusal, and it is the one for the first failing check.
    EXPECT_EQ(ui.messages, (std::vector<std::string>{c.message}));
    // The same snapshot is used on each pass, so every refusal leaves the state of the first good
    // load.
    ExpectUnchanged(before);
  }
}

// A file too short for its records or that cannot be read fails before
// anything is read from it.
TEST_F(Loads, ShortOrMissingFilesFailAndChangeNothing) {
  // A good load first, so there is a state for each failure to keep.
  Load(editor.SpBtnReadSave, SaveFile());
  const Snapshot before = Take();
  struct Case {
    const char* what;
    TSpeedButton& button;
    std::string path;
    std::string message;
  } cases[] = {
      {"short save", editor.SpBtnReadSave, PutFile("save002.dr8", Pattern(0, GameSaveFile::kBaseSize - 1)),
       "无法打开文件 或 错误的DORV8存档文件格式！"},
      {"short scenario", editor.SpBtnReadScen, PutFile("scen002.dr8", Pattern(0, GameScenarioFile::kBaseSize - 1)),
       "无法打开文件 或 错误的DORV8剧本文件格式！"},
      {"short new-general file", editor.SpBtnReadMake,
       PutFile("makedata.dr8", NewGeneralFileBytes(NewGeneralFile::kKnownSize - 1)),
       "无法打开文件 或 错误的DORV8创作文件格式！"},
      {"short global file", editor.SpBtnReadGlobal,
       PutFile("EditPrsn.dr8", GeneralGlobalFileBytes(GeneralGlobalFile::kKnownSize - 1)),
       "无法打开文件 或 错误的DORV8编辑文件格式！"},
      {"missing", editor.SpBtnReadSave, files.file("gone.dr8"), "无法打开文件 或 错误的DORV8存档文件格式！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    Load(c.button, c.path);
    ASSERT_EQ(ui.messages.size(), 1u);
    // Only the start is compared, because the message may go on with more text.
    EXPECT_TRUE(ui.messages[0].starts_with(c.message)) << ui.messages[0];
    ExpectUnchanged(before);
  }
}

TEST_F(Loads, FilesThatPassAlthoughTheyLookOdd) {
  // These contrast with the refusals above. Byte 4 set to 2 passes for a scenario but is refused
  // for a save; byte 32 is refused only at 1; the global file's name is matched in any case; and a
  // global file longer than its known size is read.
  struct Case {
    const char* what;
    TSpeedButton& button;
    std::string path;
  } cases[] = {
      {"old scenario type", editor.SpBtnReadScen, PutFile("scen005.dr8", Applied(ScenarioFileBytes(), {U8(4, 2)}))},
      {"byte 32 not 1", editor.SpBtnReadSave, SaveFile({U8(32, 2)}, "save106.dr8")},
      {"name in other case", editor.SpBtnReadGlobal, PutFile("editprsn.DR8", GeneralGlobalFileBytes())},
      {"global file with more bytes", editor.SpBtnReadGlobal,
       PutFile("EDITPRSN.dr8", GeneralGlobalFileBytes(GeneralGlobalFile::kKnownSize + 16))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    Load(c.button, c.path);
    EXPECT_TRUE(ui.messages.empty());
    // The path is kept exactly as given, letter case included.
    EXPECT_EQ(editor.SourcePath, c.path);
  }
}

TEST_F(Loads, ExtendedBytesAreAlwaysTheWholeBlock) {
  // However many bytes follow the base part, the block is always n bytes long.
  const std::size_t n = GameSaveFile::kExtendedSize;
  struct Case {
    const char* what;
    Bytes file;
    std::size_t held;  // of the file's bytes after the base part
  } cases[] = {
      {"none held", Applied(SaveFileBytes(), {U8(444, 1)}), 0},
      {"part held", SaveFileBytes(10), 10},
      {"whole block", SaveFileBytes(n), n},
      {"more than the block", SaveFileBytes(n + 100), n},
  };
  // The block is the bytes after the base part up to `held`, with zeros added up to n. For "part
  // held", that is 10 file bytes and then n-10 zeros; for "more than the block", the extra 100
  // bytes are dropped.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(editor.SpBtnReadSave, PutFile("save001.dr8", c.file));
    ASSERT_EQ(editor.ExtendedBytes.size(), n);
    Bytes expected(c.file.begin() + GameSaveFile::kBaseSize, c.file.begin() + GameSaveFile::kBaseSize + c.held);
    expected.resize(n, 0);
    EXPECT_EQ(editor.ExtendedBytes, expected);
  }
  // The flag clear: no block, whatever follows the base part.
  Load(editor.SpBtnReadSave, PutFile("save001.dr8", Applied(SaveFileBytes(64), {U8(444, 0)})));
  EXPECT_TRUE(editor.ExtendedBytes.empty());
  // A scenario followed by only 5 bytes still gets a whole block, with no flag byte poked.
  Load(editor.SpBtnReadScen, PutFile("scen001.dr8", ScenarioFileBytes(5)));
  EXPECT_EQ(editor.ExtendedBytes.size(), GameScenarioFile::kExtendedSize);
}

TEST_F(Loads, CancelledDialogChangesNothing) {
  Load(editor.SpBtnReadSave, SaveFile());
  const Snapshot before = Take();
  for (TSpeedButton* button : {&editor.SpBtnReadSave, &editor.SpBtnReadScen, &editor.SpBtnReadMake,
                               &editor.SpBtnReadGlobal}) {
    // No dialog answer is queued, so the open dialog reports a cancel.
    button->Click();  // no answer: cancelled
    ExpectUnchanged(before);
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Loads, DialogsOpenInTheRememberedFolders) {
  SettingsFile settings(main.AppDir);
  settings.SetLine(0, "game.exe");
  for (int line : {3, 4, 5}) settings.SetLine(line, "/folder" + std::to_string(line) + "/");
  struct Case {
    TSpeedButton& button;
    std::string name;
    Bytes bytes;
    int filterIndex;
    int line;
  } cases[] = {
      {editor.SpBtnReadSave, "save001.dr8", SaveFileBytes(), 2, 4},
      {editor.SpBtnReadScen, "scen001.dr8", ScenarioFileBytes(), 3, 5},
      {editor.SpBtnReadMake, "makedata.dr8", NewGeneralFileBytes(), 4, 4},
      {editor.SpBtnReadGlobal, "EditPrsn.dr8", GeneralGlobalFileBytes(), 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = settings.Line(c.line);
    Load(c.button, PutFile(c.name, c.bytes));
    const FileDialogSpec& shown = ui.openDialogs.back();
    EXPECT_EQ(shown.filterIndex, c.filterIndex);
    EXPECT_EQ(shown.initialDir, before);
    EXPECT_EQ(shown.fileName, "");
    // After a load, the line holds the loaded file's folder with a trailing slash.
    EXPECT_EQ(settings.Line(c.line), files.str() + "/");
  }
  EXPECT_EQ(settings.Line(0), "game.exe");
}

// With no folder remembered a dialog opens on the program folder's sample
// files, once there are any; a remembered folder comes first.
TEST_F(Loads, BeforeAFolderIsRememberedTheDialogsOpenOnTheSampleFiles) {
  const std::filesystem::path samples = std::filesystem::path(main.AppDir) / "samples";
  // With no answer queued each click is a cancel, so the lambda only reads the folder the dialog
  // offered.
  const auto shownFolder = [this](TSpeedButton& button) {
    button.Click();  // cancelled
    return ui.openDialogs.back().initialDir;
  };
  EXPECT_EQ(shownFolder(editor.SpBtnReadSave), "");
  std::filesystem::create_directories(samples);
  // A file of another kind and a folder whose name ends in .dr8 do not count as game files.
  WriteFileAtomically((samples / "SampleEffect.kcp").string(), "<P/>");
  std::filesystem::create_directories(samples / "folder.dr8");
  EXPECT_EQ(shownFolder(editor.SpBtnReadSave), "") << "no game file there";

  // Once real game files are there, all four dialogs open on the samples folder.
  records::WriteSampleFiles(samples.string());
  for (TSpeedButton* button : {&editor.SpBtnReadSave, &editor.SpBtnReadScen, &editor.SpBtnReadMake,
                               &editor.SpBtnReadGlobal})
    EXPECT_EQ(shownFolder(*button), main.AppDir + "/samples/");
  // Loading a scenario remembers its folder only on the scenario's line, so the save dialog still
  // opens on the samples.
  Load(editor.SpBtnReadScen, PutFile("scen001.dr8", ScenarioFileBytes()));
  EXPECT_EQ(shownFolder(editor.SpBtnReadScen), files.str() + "/");
  EXPECT_EQ(shownFolder(editor.SpBtnReadSave), main.AppDir + "/samples/");
}

// The settings file only remembers the folder: one that cannot be written
// fails no load.
TEST_F(Loads, UnwritableSettingsFailNoLoad) {
  // A folder takes the settings file's path, so writing the settings file fails.
  std::filesystem::create_directories(std::filesystem::path(main.AppDir) / "DORV8KELM.ini");
  Load(editor.SpBtnReadSave, SaveFile());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(editor.Source, EditorSource::Save);
  EXPECT_EQ(editor.LstVwGeneral.Count(), 1100);
}

// The game keeps these two files open while it runs, and only then.
TEST_F(Loads, GeneralFilesAreRefusedWhileTheGameRuns) {
  Load(editor.SpBtnReadSave, SaveFile());
  const Snapshot before = Take();
  const std::string make = PutFile("makedata.dr8", NewGeneralFileBytes());
  const std::string global = PutFile("EditPrsn.dr8", GeneralGlobalFileBytes());

  // Running, though not yet attached.
  platform::MemoryProcess& game = system.Add("DORV8QX.EXE");
  Load(editor.SpBtnReadMake, make);
  Load(editor.SpBtnReadGlobal, global);
  // One message for each of the two refused files, in the order of the loads.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"修改创作文件需要先关闭游戏，否则数据可能被覆盖！",
                                                   "修改编辑文件需要先关闭游戏，否则数据可能被覆盖！"}));
  ExpectUnchanged(before);

  // Ended: the handle the main window keeps does not count.
  main.GameProcess = system.Open(game.Id());
  game.Exit();
  ui.messages.clear();
  Load(editor.SpBtnReadMake, make);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(editor.Source, EditorSource::NewGeneral);
}

TEST_F(Loads, MemoryListsEveryKind) {
  // A 5-byte text at offset 4 and a 16-bit 77 at offset 172 of general 9. The 77 must show in the
  // general list's eighth sub-item.
  const Pokes marks = {Str(GameMemory::kGenerals.At(9) + 4, "AB", 5), U16(GameMemory::kGenerals.At(9) + 172, 77)};
  Attach(MemoryArmies() + marks);
  editor.SpBtnReadMemory.Click();
  EXPECT_TRUE(ui.messages.empty());
  // Army count 1 comes from MemoryArmies, where only army 7 is set.
  EXPECT_EQ(RowCounts(editor), (std::vector<int>{1100, 47, 47, 42, 10, 35, 1, 100, 84}));
  EXPECT_EQ(editor.Source, EditorSource::Memory);
  // A memory source has no file path, so panel 3 is empty.
  EXPECT_EQ((std::vector<std::string>{Panel(2), Panel(3)}), (std::vector<std::string>{"内存", ""}));
  EXPECT_EQ(Captions(editor.LstVwArmy), (std::vector<std::string>{"7"}));
  EXPECT_EQ(editor.LstVwGeneral.Item(9).SubItems[7], "77");
  EXPECT_TRUE(editor.BtnModifySce.Enabled());
  // What the save compares with, as the game held it at the load.
  EXPECT_EQ(Bytes(editor.MemoryFingerprint.begin(), editor.MemoryFingerprint.end()),
            Pattern(kFingerprintAddress, kFingerprintSize));
}

// A good save load first; each failing memory read must keep it.
TEST_F(Loads, MemoryNeedsARunningGameOfTheSupportedBuild) {
  Load(editor.SpBtnReadSave, SaveFile());
  const Snapshot before = Take();
  struct Case {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {"no game", [] {}},
      {"other build", [this] { Attach({}, 0x12345678); }},
      {"game ended", [this] { Attach().Exit(); }},
      {"the handle of an ended game while another runs",
       [this] {
         platform::MemoryProcess& ended = Attach();
         // The main window keeps the handle of the first game while a second one runs. The load
         // must not fall back on the running one once the held game ends.
         std::unique_ptr<platform::Process> handle = std::move(main.GameProcess);
         Attach();
         main.GameProcess = std::move(handle);
         ended.Exit();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset on each pass so that no case inherits the previous case's handle.
    main.GameProcess.reset();
    c.arrange();
    ui.messages.clear();
    editor.SpBtnReadMemory.Click();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"未连接到DORV8内存区！"}));
    ExpectUnchanged(before);
  }
}

// Part of the tables cannot be read: nothing of the load is kept.
TEST_F(Loads, AFailingMemoryReadFailsTheLoad) {
  Load(editor.SpBtnReadSave, SaveFile());
  const Snapshot before = Take();
  platform::MemoryProcess& game = Attach();
  // Only part of the army table, from army 500 on, is unreadable. Earlier tables that read fine
  // must still not be kept.
  game.SetReadable(GameMemory::kArmies.At(500), 244, false);
  editor.SpBtnReadMemory.Click();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"读取DORV8内存失败，数据未载入！"}));
  ExpectUnchanged(before);
}

}  // namespace
}  // namespace kelm::test
