// The editor beside the main window: its toolbar button, and what a load
// or save that lets events run keeps from starting meanwhile, in the
// editor (every control of it) and in the main window (the scan, which
// would replace the game's handle the save writes through, and Apply).
#include "app/wiring.h"
#include "editor_fixture.h"

namespace kelm::test {
namespace {

struct EditorBusy : EditorTest {
  EditorBusy() { WireMainForm(main); }
};

TEST_F(EditorBusy, ToolbarButtonShowsTheEditor) {
  main.EditorForm = std::make_unique<TEditorForm>(main);
  EXPECT_TRUE(main.SpBtnEditor.Enabled());
  EXPECT_EQ(main.SpBtnEditor.Hint(), "数据编辑工具");
  main.SpBtnEditor.Click();
  main.SpBtnEditor.Click();  // already open: shown again, in front
  EXPECT_EQ(ui.shownForms, (std::vector<std::string>{"EditorForm", "EditorForm"}));
  main.Busy = true;
  main.SpBtnEditor.Click();
  EXPECT_EQ(ui.shownForms.size(), 2u);
}

// What each pumped event finds: everything that would start something is
// refused, and the game's handle stays the one the save writes through.
TEST_F(EditorBusy, ATickDuringAPumpedSaveWaits) {
  platform::MemoryProcess& game = Attach();
  AttachToGame(main, true);  // as the scan found it
  editor.SpBtnReadMemory.Click();
  ASSERT_TRUE(ui.messages.empty());
  const int opens = game.OpenCount();
  const auto colour = main.PnlStatus.Color();
  for (int id = 0; id < 1100; id += 3) {
    editor.Records.GeneralTable[static_cast<std::size_t>(id)]->merit = 100 + id;
    editor.Records.GeneralTable[static_cast<std::size_t>(id)]->modified = true;
  }
  int applies = 0, edits = 0, pumps = 0;
  main.BtnApply.OnClick = [&] { ++applies; };
  editor.RowEditors[0] = [&] { ++edits; };
  editor.MultiEditors[0] = [&] { ++edits; };
  editor.LstVwGeneral.Select(0);
  EventsEveryRecord();
  ui.onProcessMessages = [&] {
    ++pumps;
    EXPECT_TRUE(main.Busy);
    EXPECT_TRUE(editor.Locked());
    main.TimerScan.Tick();
    main.BtnApply.Click();
    editor.SpBtnReadMemory.Click();
    editor.SpBtnSave.Click();
    editor.LstVwGeneral.DblClick();
    editor.PopMenuList.Choose(0);
  };
  editor.SpBtnSave.Click();
  ui.onProcessMessages = nullptr;

  EXPECT_GT(pumps, 300);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"保存成功！"}));
  EXPECT_EQ(game.OpenCount(), opens);      // no attach opened it again
  EXPECT_EQ(main.PnlStatus.Color(), colour);
  EXPECT_EQ(applies, 0);
  EXPECT_EQ(edits, 0);
  EXPECT_EQ(game.PeekU32(GameMemory::kGenerals.At(999) + 174) & 0xFFFF, 1099u);
  EXPECT_FALSE(main.Busy);
  EXPECT_FALSE(editor.Locked());

  // Once it has ended the scan runs again.
  main.TimerScan.Tick();
  EXPECT_GT(game.OpenCount(), opens);
}

TEST_F(EditorBusy, TheWindowIsLockedWhileALoadLists) {
  Attach();
  EventsEveryRecord();
  int columnClicks = 0;
  std::vector<bool> enabled;
  ui.onProcessMessages = [&] {
    for (const TControl* c : std::initializer_list<const TControl*>{
             &editor.SpBtnReadMemory, &editor.SpBtnReadSave, &editor.SpBtnReadScen, &editor.SpBtnReadMake,
             &editor.SpBtnReadGlobal, &editor.SpBtnSave, &editor.BtnModifySce, &editor.PopMenuList, &editor.TSExtend})
      enabled.push_back(c->Enabled());
    // Clicks that come in anyway do nothing: no dialog, no sort.
    editor.SpBtnReadSave.Click();
    const std::vector<std::string> before = Captions(editor.LstVwGeneral);
    editor.LstVwGeneral.ColumnClick(0);
    columnClicks += Captions(editor.LstVwGeneral) != before || editor.SortDirection != 1;
    // Switching tabs shows the counts of the tab's list.
    editor.PageCtrl.SetActivePageIndex(1);
    editor.PageCtrl.SetActivePageIndex(0);
  };
  editor.SpBtnReadMemory.Click();
  ui.onProcessMessages = nullptr;
  ASSERT_FALSE(enabled.empty());
  EXPECT_EQ(std::count(enabled.begin(), enabled.end(), true), 0);
  EXPECT_TRUE(ui.openDialogs.empty());
  EXPECT_EQ(columnClicks, 0);
  EXPECT_EQ(editor.LstVwGeneral.Count(), 1100);

  for (const TControl* c : std::initializer_list<const TControl*>{&editor.SpBtnReadSave, &editor.SpBtnSave,
                                                                  &editor.BtnModifySce, &editor.PopMenuList,
                                                                  &editor.TSExtend})
    EXPECT_TRUE(c->Enabled()) << c->Name();
}

// While Apply or a configuration runs, the editor starts nothing.
TEST_F(EditorBusy, NothingStartsWhileTheMainWindowIsBusy) {
  Attach();
  main.Busy = true;
  for (TSpeedButton* button : {&editor.SpBtnReadMemory, &editor.SpBtnReadSave, &editor.SpBtnReadScen,
                               &editor.SpBtnReadMake, &editor.SpBtnReadGlobal})
    button->Click();
  EXPECT_TRUE(ui.openDialogs.empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(editor.Source, EditorSource::None);
  EXPECT_TRUE(main.Busy);
}

}  // namespace
}  // namespace kelm::test
