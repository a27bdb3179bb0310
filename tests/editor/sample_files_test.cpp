// The sample game files open in the editor as the game's own would: each
// through its button, with the conversion the editor starts with, listing
// the records the maker wrote under their names. Each saves after one edit
// of a record (and of the raw view, where there is one) with every check
// passed, and its file then differs from the sample just at those bytes.
#include "editor/dialogs/city_dialog.h"
#include "editor/dialogs/dialog_fixture.h"
#include "editor/dialogs/general_dialog.h"
#include "editor/dialogs/treasure_dialog.h"
#include "records/sample_files.h"

namespace kelm::test {
namespace {

struct SampleFiles : DialogTest {
  SampleFiles() { main.SpBtnSChn.SetDown(true); }
};

// Dword k of the bytes from `at` holds k.
bool CountsUp(const Bytes& bytes, std::size_t at, std::size_t size) {
  for (std::size_t k = 0; k < size / 4; ++k) {
    std::uint32_t dword = 0;
    for (std::size_t b = 0; b < 4; ++b) dword |= static_cast<std::uint32_t>(bytes[at + 4 * k + b]) << (8 * b);
    if (dword != k) return false;
  }
  return true;
}

TEST_F(SampleFiles, EachOpensThroughItsButtonWithItsRecords) {
  const std::vector<std::string> paths = records::WriteSampleFiles(files.file("samples"));
  ASSERT_EQ(paths.size(), 4u);
  struct Case {
    TSpeedButton& button;
    EditorSource source;
    std::vector<int> rows;
    std::string firstGeneral;  // caption and name of the first row
    std::string firstName;
    std::string scenarioName;  // empty: the file holds no scenario information
    std::size_t extended;      // the bytes of the raw view
  } cases[] = {
      {editor.SpBtnReadSave, EditorSource::Save, {3, 47, 47, 42, 10, 35, 1, 100, 84}, "0", "甲子文", "样本存档",
       GameSaveFile::kExtendedSize},
      {editor.SpBtnReadScen, EditorSource::Scenario, {3, 47, 47, 42, 10, 35, 0, 100, 84}, "0", "甲子文", "样本剧本",
       GameScenarioFile::kExtendedSize},
      {editor.SpBtnReadMake, EditorSource::NewGeneral, {3, 0, 0, 0, 0, 0, 0, 49, 0}, "850", "甲子文", "", 0},
      {editor.SpBtnReadGlobal, EditorSource::GeneralGlobal, {850, 0, 0, 0, 0, 0, 0, 0, 0}, "0", "武将０", "", 0},
  };
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(paths[i]);
    Load(c.button, paths[i]);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.back();
    EXPECT_EQ(editor.Source, c.source);
    EXPECT_EQ(RowCounts(editor), c.rows);
    EXPECT_EQ(editor.LstVwGeneral.Item(0).Caption, c.firstGeneral);
    EXPECT_EQ(editor.LstVwGeneral.Item(0).SubItems[0], c.firstName);
    EXPECT_EQ(editor.EdSceName.Text(), c.scenarioName);
    // The save and the scenario carry their whole extended block: dword k
    // holds k.
    ASSERT_EQ(editor.ExtendedBytes.size(), c.extended);
    EXPECT_TRUE(CountsUp(editor.ExtendedBytes, 0, c.extended));
  }
  // The global data file's values came through, under the fixed names.
  EXPECT_EQ(editor.Records.GeneralTable[2]->abilities[0], 80);
}

// The small game of the save and the scenario, as the editor reads it: the
// save's checks pass, and the people and things it names are of the force.
TEST_F(SampleFiles, TheSaveAndTheScenarioHoldOneConsistentForce) {
  const std::vector<std::string> paths = records::WriteSampleFiles(files.file("samples"));
  for (std::size_t i : {0u, 1u}) {
    const bool save = i == 0;
    SCOPED_TRACE(paths[i]);
    Load(save ? editor.SpBtnReadSave : editor.SpBtnReadScen, paths[i]);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.back();
    std::vector<std::string> found;
    EXPECT_TRUE(editor.ValidateRecords(found)) << found.front();

    const RecordTables& t = editor.Records;
    // The corps of a general, -2 for none loaded.
    const auto corpsOf = [&t](std::int32_t id) {
      const records::GeneralObject* g = SlotOf(t.GeneralTable, id);
      return g && g->InUse() ? g->corps : -2;
    };
    const records::CountryObject& force = *t.CountryTable[0];
    const records::GroupObject& corps = *t.GroupTable[0];
    const records::CityObject& city = *t.CityTable[0];
    EXPECT_EQ(corps.number, 1);
    EXPECT_EQ(corpsOf(corps.commander), 0);
    EXPECT_EQ(corpsOf(force.adviser), 0);
    EXPECT_EQ(city.corps, 0);
    if (save) {
      EXPECT_EQ(corpsOf(city.governor), 0);
    }
    EXPECT_LE(city.troops, city.maxTroops);
    EXPECT_LE(city.durability, city.maxDurability);
    EXPECT_EQ(corpsOf(t.TreasureTable[0]->owner), 0);
    for (std::int32_t id = 0; id < 3; ++id) EXPECT_EQ(t.GeneralTable[static_cast<std::size_t>(id)]->homePlace, 0);
    // The save's army is led by a general of the force, who is in it.
    if (save) {
      const records::ArmyObject& army = *t.ArmyTable[0];
      EXPECT_EQ(corpsOf(army.leader), 0);
      EXPECT_EQ(t.GeneralTable[static_cast<std::size_t>(army.leader)]->location, records::PlaceIndex::OfArmy(0));
    }
  }
}

// One field of one record changed through its dialog (and, for the save and
// the scenario, one byte typed into the raw view), then saved: the file is
// the sample with just those bytes changed.
TEST_F(SampleFiles, EachSavesJustTheEditedBytes) {
  struct Case {
    const char* name;
    TSpeedButton TEditorForm::* button;
    std::function<bool(SampleFiles&)> edit;  // whether the dialog opened
    std::uint64_t at;                        // the field in the file
    Bytes written;                           // its new bytes
    std::uint64_t rawBase;                   // where the extended bytes begin; 0: none
    const char* rawAddress;                  // the byte typed into the raw view
    const char* rawTyped;
  } cases[] = {
      {"save001.dr8", &TEditorForm::SpBtnReadSave,
       [](SampleFiles& t) {
         return t.Open<TEditorGeneralForm>(RecordList::General, 1, [](TEditorGeneralForm& d) {
           d.EdLoyalty.SetValue(77);
           return ModalResult::Ok;
         });
       },
       GameSaveFile::kGenerals.At(1) + 104, {77}, GameSaveFile::kBaseSize, "12345", "A7"},
      {"scen001.dr8", &TEditorForm::SpBtnReadScen,
       [](SampleFiles& t) {
         return t.Open<TEditorCityForm>(RecordList::City, 0, [](TEditorCityForm& d) {
           d.EdMoney.SetValue(0x1234);
           return ModalResult::Ok;
         });
       },
       GameScenarioFile::kCities.At(0) + 9, {0x34, 0x12, 0, 0}, GameScenarioFile::kBaseSize, "3FFFF", "5C"},
      {"makedata.dr8", &TEditorForm::SpBtnReadMake,
       [](SampleFiles& t) {
         return t.Open<TEditorTreasureForm>(RecordList::Treasure, 50, [](TEditorTreasureForm& d) {
           d.EdValue.SetValue(7);
           return ModalResult::Ok;
         });
       },
       NewGeneralFile::kTreasures.At(50) + 51, {7}, 0, "", ""},
      {"EditPrsn.dr8", &TEditorForm::SpBtnReadGlobal,
       [](SampleFiles& t) {
         return t.Open<TEditorGeneralForm>(RecordList::General, 2, [](TEditorGeneralForm& d) {
           d.EdLoyalty.SetValue(77);
           return ModalResult::Ok;
         });
       },
       GeneralGlobalFile::kGenerals.At(2) + 157, {77}, 0, "", ""},
  };
  const std::vector<records::SampleFile> samples = records::MakeSampleFiles();
  const std::vector<std::string> paths = records::WriteSampleFiles(files.file("samples"));
  ASSERT_EQ(paths.size(), std::size(cases));
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const Case& c = cases[i];
    const std::string& path = paths[i];
    SCOPED_TRACE(path);
    ASSERT_EQ(samples[i].name, c.name);
    const Bytes original = FileAt(path);
    ASSERT_EQ(original, samples[i].bytes);
    ui.messages.clear();
    Load(editor.*c.button, path);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.back();

    ASSERT_TRUE(c.edit(*this));
    Bytes expected = original;
    ASSERT_NE(Bytes(expected.begin() + static_cast<std::ptrdiff_t>(c.at),
                    expected.begin() + static_cast<std::ptrdiff_t>(c.at + c.written.size())),
              c.written);
    std::copy(c.written.begin(), c.written.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.at));
    if (c.rawBase != 0) {
      editor.PageCtrl.SetActivePageIndex(kExtendPage);
      editor.Raw.EdAddress.SetText(c.rawAddress);
      editor.Raw.EdAddressKeyPress('\r');
      for (const char* key = c.rawTyped; *key; ++key)
        editor.Raw.StrGridExtendKeyPress(static_cast<unsigned char>(*key));
      std::uint8_t& byte = expected[c.rawBase + std::stoul(c.rawAddress, nullptr, 16)];
      const auto typed = static_cast<std::uint8_t>(std::stoul(c.rawTyped, nullptr, 16));
      ASSERT_NE(byte, typed);
      byte = typed;
    }

    ui.messages.clear();
    editor.SpBtnSave.Click();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"保存成功！"});
    EXPECT_EQ(Differences(FileAt(path), expected), std::vector<std::size_t>{});
  }
}

}  // namespace
}  // namespace kelm::test
