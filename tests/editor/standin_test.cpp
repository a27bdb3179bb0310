// The editor against the stand-in game through the real process layer: a
// load from its records lists every kind, a save reaches it, and a game of
// another build or one that has ended is neither read nor written.
#include "editor_fixture.h"
#include "standin/standin_runner.h"

namespace kelm::test {
namespace {

struct EditorInStandIn : EditorTest {
  StandIn game{{.records = true}};

  EditorInStandIn() {
    main.Processes = &game.Processes();
    main.SpBtnSChn.SetDown(true);  // the stand-in's texts are in the game's codes
  }
};

TEST_F(EditorInStandIn, MemoryLoadListsEveryKind) {
  ASSERT_EQ(AttachToGame(main, true), kAttached);
  editor.SpBtnReadMemory.Click();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(RowCounts(editor), (std::vector<int>{4, 47, 47, 42, 10, 35, 1, 100, 84}));
  EXPECT_EQ(editor.EdSceName.Text(), "示例剧本");
  const TListItem& ruler = editor.LstVwGeneral.Item(0);
  EXPECT_EQ(ruler.SubItems[0], "张甲");
  EXPECT_EQ(ruler.SubItems[2], "张甲");  // his force is named after him
  EXPECT_EQ(ruler.SubItems[6], "君主");
  EXPECT_EQ(editor.LstVwGeneral.Item(2).SubItems[5], "王丙队");
  EXPECT_EQ(editor.LstVwCountry.Item(1).SubItems[1], "李乙");
  EXPECT_EQ(editor.LstVwCountry.Item(1).SubItems[4], "乙国");
  EXPECT_EQ(editor.LstVwCountry.Item(2).SubItems[0], "×");
  EXPECT_EQ(editor.LstVwCity.Item(1).SubItems[3], "李乙");
  EXPECT_EQ(editor.LstVwArmy.Item(0).SubItems[1], "王丙");
  EXPECT_EQ(editor.LstVwTreasure.Item(0).SubItems[0], "宝剑");
  EXPECT_EQ(editor.LstVwTreasure.Item(0).SubItems[6], "张甲");

  // The world passes the checks; an edit reaches the game, and only it.
  records::GeneralObject& general = *editor.Records.GeneralTable[3];
  general.loyalty = 42;
  general.modified = true;
  editor.SpBtnSave.Click();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
  const std::uint32_t at = GameMemory::kGenerals.At(3) + 172;
  EXPECT_EQ(game.WordAt(at) & 0xFFFF, 42u);
  EXPECT_EQ(game.WordAt(at + 28) & 0xFF, 75u);  // his first ability, as seeded
}

TEST_F(EditorInStandIn, AnEndedGameIsNeitherReadNorWritten) {
  ASSERT_EQ(AttachToGame(main, true), kAttached);
  editor.SpBtnReadMemory.Click();
  ASSERT_TRUE(ui.messages.empty());
  editor.Records.GeneralTable[0]->modified = true;
  game.End();
  editor.SpBtnSave.Click();
  editor.SpBtnReadMemory.Click();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"未连接到DORV8内存区！", "未连接到DORV8内存区！"}));
  EXPECT_TRUE(editor.Records.GeneralTable[0]->modified);
  // The general files may be opened again once it has ended.
  Load(editor.SpBtnReadGlobal, PutFile("EditPrsn.dr8", GeneralGlobalFileBytes()));
  EXPECT_EQ(editor.Source, EditorSource::GeneralGlobal);
}

TEST(EditorInStandInOfAnotherBuild, MemoryIsNotRead) {
  StandIn game({.versionMarker = 0x12345678, .records = true});
  TMainForm main;
  FakeUi ui;
  main.ui = &ui;
  main.Processes = &game.Processes();
  TEditorForm editor(main);
  EXPECT_EQ(AttachToGame(main, true), kOtherBuild);
  ASSERT_NE(main.GameProcess, nullptr);  // opened, though another build
  editor.SpBtnReadMemory.Click();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"未连接到DORV8内存区！"}));
  EXPECT_EQ(editor.Source, EditorSource::None);
  // And the general files are not opened while it runs.
  test::TempDir dir;
  const std::string path = dir.file("makedata.dr8");
  const Bytes bytes = NewGeneralFileBytes();
  WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()));
  ui.openAnswers.push_back(path);
  editor.SpBtnReadMake.Click();
  EXPECT_EQ(ui.messages.back(), "修改创作文件需要先关闭游戏，否则数据可能被覆盖！");
}

}  // namespace
}  // namespace kelm::test
