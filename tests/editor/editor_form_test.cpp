// The editor window as it is made: its controls, pages and lists, the state
// before the first load, and the fixed name lists.
#include "editor/fixed_names.h"
#include "editor_fixture.h"

namespace kelm::test {
namespace {

using EditorFormTest = EditorTest;

// Checks the editor as it is constructed, before any load: no source, every list empty, the status
// panels at their starting texts, the scenario fields read-only and disabled, and no general
// object in any slot.
TEST_F(EditorFormTest, StartsEmptyWithNothingToSave) {
  EXPECT_EQ(editor.Caption(), "内置修改工具");
  EXPECT_EQ(editor.ClientWidth, 1080);
  EXPECT_EQ(editor.ClientHeight, 600);
  EXPECT_EQ(editor.Source, EditorSource::None);
  EXPECT_EQ(RowCounts(editor), std::vector<int>(kRecordLists, 0));
  // The four status panels, in order; only the third has text other than a count before a load.
  EXPECT_EQ((std::vector<std::string>{Panel(0), Panel(1), Panel(2), Panel(3)}),
            (std::vector<std::string>{"共0个对象", "选中0个对象", "无", ""}));
  EXPECT_FALSE(editor.BtnModifySce.Enabled());
  for (const TEdit* edit : {&editor.EdSceNo, &editor.EdSceName, &editor.EdSceDate}) {
    EXPECT_TRUE(edit->ReadOnly);
    EXPECT_FALSE(edit->Enabled());
  }
  EXPECT_TRUE(editor.ExtendedBytes.empty());
  for (const auto& slot : editor.Records.GeneralTable) EXPECT_EQ(slot, nullptr);

  // Nothing loaded: the save does nothing at all.
  editor.SpBtnSave.Click();
  // With no source loaded, the save click shows no message and opens no dialog.
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.openDialogs.size(), 0u);
}

// A table built whole holds every record under its own number; a slot
// reset or given an object of its own changes only itself, and a move of
// the table keeps every object where it was.
TEST(RecordSlotsTest, BuiltSlotsKeepTheirObjectsThroughResetsAndMoves) {
  // BuildAll(true) puts a new object in every slot, each with text conversion on.
  RecordSlots<records::GroupObject, kGroupSlots> table;
  table.BuildAll(true);
  std::vector<const records::GroupObject*> built;
  for (std::size_t id = 0; id < kGroupSlots; ++id) {
    ASSERT_NE(table[id], nullptr);
    // Each built object carries its slot's index as its Id.
    EXPECT_EQ(table[id]->Id(), static_cast<std::int32_t>(id));
    EXPECT_TRUE(table[id]->TextConversion());
    built.push_back(table[id].get());
  }
  // The next three steps change slots 3, 4 and 5 only: a field edit, a reset to empty, and a
  // replacement object with conversion off.
  table[3]->force = 7;
  table[4].reset();
  table[5] = std::make_unique<records::GroupObject>(5, false);
  const records::GroupObject* own = table[5].get();
  EXPECT_FALSE(table[4]);
  EXPECT_FALSE(own->TextConversion());

  // The target is built with conversion off first, so the move must replace those objects rather
  // than keep them.
  RecordSlots<records::GroupObject, kGroupSlots> moved;
  moved.BuildAll(false);
  moved = std::move(table);
  EXPECT_EQ(moved[4], nullptr);
  EXPECT_EQ(moved[5].get(), own);
  EXPECT_EQ(moved[3]->force, 7);
  // Pointer equality with the first build shows that the move carried the objects themselves,
  // unchanged.
  for (std::size_t id : {0u, 3u, 46u}) EXPECT_EQ(moved[id].get(), built[id]) << id;
  EXPECT_EQ(SlotOf(moved, 46), built[46]);
  EXPECT_EQ(SlotOf(moved, 47), nullptr);

  // A second build replaces every slot, the one that owned its object too.
  moved.BuildAll(true);
  // After the second build, slot 4 (empty before) and slot 5 (its own object before) both hold new
  // objects with conversion on.
  for (const auto& slot : moved) {
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->TextConversion());
  }
}

TEST_F(EditorFormTest, TitleButtonsPagesAndListsAreLaidOut) {
  const std::pair<const TSpeedButton*, const char*> buttons[] = {
      {&editor.SpBtnReadMemory, "修改游戏实时内存数据"}, {&editor.SpBtnReadSave, "修改游戏存档数据"},
      {&editor.SpBtnReadScen, "修改游戏剧本数据"},       {&editor.SpBtnReadMake, "修改新武将和新宝物数据"},
      {&editor.SpBtnReadGlobal, "修改武将全局编辑数据"}, {&editor.SpBtnSave, "保存变动的数据"},
  };
  for (const auto& [button, hint] : buttons) EXPECT_EQ(button->Hint(), hint) << button->Caption();

  std::vector<std::string> pages;
  for (const TTabSheet* sheet : editor.PageCtrl.Pages()) {
    pages.push_back(sheet->Name());
    EXPECT_EQ(sheet->Caption(), "") << sheet->Name();  // icons only
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"TSGeneral", "TSCountry", "TSGroup", "TSCity", "TSPass", "TSPort",
                                             "TSArmy", "TSBuilding", "TSTreasure", "TSOther", "TSExtend"}));

  // Expected column counts in RecordList order, so entry i belongs to static_cast<RecordList>(i);
  // the general list's 50 are the caption plus the 49 visible sub-items that precede the 11 hidden
  // sort keys.
  const int columns[] = {50, 10, 6, 30, 23, 23, 20, 20, 6};
  for (int i = 0; i < kRecordLists; ++i) {
    const auto kind = static_cast<RecordList>(i);
    const TListView& list = editor.ListOf(kind);
    SCOPED_TRACE(list.Name());
    EXPECT_EQ(static_cast<int>(list.Columns.size()), columns[i]);
    EXPECT_EQ(list.Columns[0].caption, "编号");
    EXPECT_TRUE(list.MultiSelect);
    EXPECT_TRUE(list.GridLines);
    // All lists share the one popup menu, and each sits on the page that PageOfList gives for its
    // kind.
    EXPECT_EQ(list.PopupMenu, &editor.PopMenuList);
    EXPECT_EQ(list.Parent(), editor.PageCtrl.Pages()[static_cast<std::size_t>(PageOfList(kind))]);
  }
  ASSERT_EQ(editor.PopMenuList.Items.size(), 1u);
  EXPECT_EQ(editor.PopMenuList.Items[0].Name, "NMultiEdit");
  EXPECT_EQ(editor.PopMenuList.Items[0].Caption, "多项修改");
  EXPECT_EQ(editor.LblBuilding.Caption(), "暂未开放");
}

TEST_F(EditorFormTest, OpenDialogOffersTheFiveFileKinds) {
  EXPECT_EQ(editor.OpenDlg.defaultExt, "*.dr8");
  // The filter alternates a description and a mask, giving five file kinds.
  EXPECT_EQ(editor.OpenDlg.filter,
            "DORV8所有文件(*.dr8)|*.dr8|DORV8存档文件(save???.dr8)|save???.dr8|"
            "DORV8剧本文件(scen???.dr8)|scen???.dr8|DORV8新武将文件(makedata.dr8)|makedata.dr8|"
            "DORV8武将全局数据文件(editprsn.dr8)|editprsn.dr8");
}

// SlotOfPlace splits one flat index into a kind and an index within that kind: 0–41 are cities,
// 42–51 are passes (51 gives Pass 9), 52–86 are ports, and 87–1086 are armies (1086 gives Army
// 999); -1 and 1087 give a default PlaceSlot.
TEST(PlaceSlots, IndexesSelectPlacesAndArmies) {
  struct Case {
    std::int32_t index;
    PlaceSlot slot;
  } cases[] = {
      {0, {PlaceKind::City, 0}},   {41, {PlaceKind::City, 41}},  {42, {PlaceKind::Pass, 0}},
      {51, {PlaceKind::Pass, 9}},  {52, {PlaceKind::Port, 0}},   {86, {PlaceKind::Port, 34}},
      {87, {PlaceKind::Army, 0}},  {1086, {PlaceKind::Army, 999}}, {-1, {}}, {1087, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SlotOfPlace(c.index), c.slot) << c.index;
}

TEST(FixedNames, PlacesPostsAndTitles) {
  const auto towns = FixTownNames();
  // The 87 town names match the 42 cities, 10 passes and 35 ports that SlotOfPlace uses, so
  // towns[52] is the first port.
  ASSERT_EQ(towns.size(), 87u);
  const std::pair<std::size_t, const char*> places[] = {{0, "襄平"},  {41, "云南"},  {42, "壶关"},
                                                        {51, "绵竹关"}, {52, "安平港"}, {86, "巫县港"}};
  for (const auto& [index, name] : places) EXPECT_STREQ(towns[index], name) << index;

  const auto posts = GlobalOfficerNames();
  ASSERT_EQ(posts.size(), 81u);
  // Every post name ends in a tab, as the post cell of a general row shows it.
  for (const char* post : posts) EXPECT_TRUE(std::string(post).ends_with("\t")) << post;
  EXPECT_STREQ(posts[0], "丞相\t");
  EXPECT_STREQ(posts[80], "无官职\t");

  const auto titles = GlobalTitleNames();
  ASSERT_EQ(titles.size(), 10u);
  // Title names carry their own number before a colon.
  EXPECT_STREQ(titles[0], "0:皇帝");
  EXPECT_STREQ(titles[9], "9:无");
}

// The names the general global data file is listed with: the rows known,
// and every other fixed general by his number.
TEST(FixedNames, GeneralsWithoutGivenNamesAreNamedByTheirNumber) {
  // The given names are full-width digits; 717 and 718 have empty given names, and 850 and -1 give
  // empty strings in all three fields.
  struct Case {
    int general;
    const char* surname;
    const char* given;
    const char* style;
  } cases[] = {
      {0, "武将", "０", "\t"},          {5, "武将", "５", "\t"},         {716, "武将", "７１６", "\t"},
      {717, "武将", "", "\t"},          {718, "武将", "", "\t"},         {831, "武将", "８３１", "\t"},
      {832, "古代", "３３", "\t"},      {849, "古代", "５０", "\t"},     {850, "", "", ""},
      {-1, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.general);
    EXPECT_EQ(FixedSurname(c.general), c.surname);
    EXPECT_EQ(FixedGivenName(c.general), c.given);
    // A listed general's style name is a single tab.
    EXPECT_EQ(FixedStyleName(c.general), c.style);
  }
  // Every name fits the record's name fields: four double-byte characters.
  for (int g = 0; g < kFixedGenerals; ++g) EXPECT_LE(GbkFromUtf8(FixedGivenName(g)).size(), 8u) << g;
}

}  // namespace
}  // namespace kelm::test
