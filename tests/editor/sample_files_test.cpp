// The sample game files open in the editor as the game's own would: each
// through its button, with the conversion the editor starts with, listing
// the records the maker wrote under their names.
#include "editor_fixture.h"
#include "records/sample_files.h"

namespace kelm::test {
namespace {

struct SampleFiles : EditorTest {
  SampleFiles() { main.SpBtnSChn.SetDown(true); }
};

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
  } cases[] = {
      {editor.SpBtnReadSave, EditorSource::Save, {3, 47, 47, 42, 10, 35, 1, 100, 84}, "0", "甲子文", "样本存档"},
      {editor.SpBtnReadScen, EditorSource::Scenario, {3, 47, 47, 42, 10, 35, 0, 100, 84}, "0", "甲子文", "样本剧本"},
      {editor.SpBtnReadMake, EditorSource::NewGeneral, {3, 0, 0, 0, 0, 0, 0, 49, 0}, "850", "甲子文", ""},
      {editor.SpBtnReadGlobal, EditorSource::GeneralGlobal, {850, 0, 0, 0, 0, 0, 0, 0, 0}, "0", "武将０", ""},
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
    // The save and the scenario carry extended bytes: dword k holds k.
    if (c.source == EditorSource::Save || c.source == EditorSource::Scenario) {
      ASSERT_GE(editor.ExtendedBytes.size(), records::kSampleExtendedBytes);
      EXPECT_EQ(editor.ExtendedBytes[4 * 7], 7);
      EXPECT_EQ(editor.ExtendedBytes[4 * 300 + 1], 1);  // 300 = 0x12C
      EXPECT_EQ(editor.ExtendedBytes[records::kSampleExtendedBytes], 0);
    } else {
      EXPECT_TRUE(editor.ExtendedBytes.empty());
    }
  }
  // The global data file's values came through, under the fixed names.
  EXPECT_EQ(editor.Records.GeneralTable[2]->abilities[0], 80);
}

}  // namespace
}  // namespace kelm::test
