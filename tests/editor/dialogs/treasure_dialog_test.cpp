// The treasure dialog: every treasure shown as stored and, closed with OK
// and no change, left as it was in each source that holds treasures (one
// lying in an army, one with a skill the main window does not list, a
// status and kind without a row, a value beyond the bounds); one change
// writes just its field; the place and skill rows; no control disabled;
// the multi-record edit.
#include "editor/dialogs/treasure_dialog.h"

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using records::TreasureFields;
using Dialog = TEditorTreasureForm;

// Used as the place of treasure 52 in the pokes and in the checks.
constexpr std::int32_t kArmyPlace = 90;
// A skill number that the main window's skill list does not hold.
constexpr std::int32_t kUnlistedSkill = 998;

// Treasure 52 in an army, 53 with an unlisted skill, 54 with status 5 and
// kind 9, 55 with value 150.
Pokes PokesOf(Kind kind) {
  // Memory records hold these fields as wider values (U32, U16) at offsets of their own. The file
  // kinds share one layout with one-byte fields and a two-byte skill.
  if (kind == Kind::Memory) {
    const records::Table& t = GameMemory::kTreasures;
    // Memory offsets: place + 68, skill + 46, status + 72, kind + 56, value + 60.
    return {U32(t.At(52) + 68, kArmyPlace), U16(t.At(53) + 46, kUnlistedSkill), U32(t.At(54) + 72, 5),
            U32(t.At(54) + 56, 9), U32(t.At(55) + 60, 150)};
  }
  // Any kind other than Save, Scenario or Memory falls through to the NewGeneral table.
  const records::Table& t = kind == Kind::Save       ? GameSaveFile::kTreasures
                            : kind == Kind::Scenario ? GameScenarioFile::kTreasures
                                                     : NewGeneralFile::kTreasures;
  // File offsets: place + 55, skill + 42, status + 56, kind + 50, value + 51.
  // OneChangeWritesJustItsField uses the same offsets for value, skill and place.
  return {U8(t.At(52) + 55, kArmyPlace), U16(t.At(53) + 42, kUnlistedSkill), U8(t.At(54) + 56, 5),
          U8(t.At(54) + 50, 9), U8(t.At(55) + 51, 150)};
}

struct TreasureDialog : DialogTest {
  records::TreasureObject& Treasure(int id) { return *editor.Records.TreasureTable[static_cast<std::size_t>(id)]; }
  // Replaces the main window's skill rows, each with its number as caption and its name as the
  // first subitem.
  void Skills(std::initializer_list<std::pair<const char*, const char*>> rows) {
    main.LstVwSkill.ClearItems();
    for (const auto& [number, name] : rows) main.LstVwSkill.AddItem(TListItem{number, {name}});
  }
};

TEST_F(TreasureDialog, OkWithoutAChangeKeepsEveryTreasureAndItsSource) {
  for (Kind kind : {Kind::Save, Kind::Scenario, Kind::NewGeneral, Kind::Memory}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    MakeConsistent();
    const Bytes before = Saved();
    ASSERT_EQ(Treasure(52).position, kArmyPlace);
    ASSERT_EQ(Treasure(53).bonusSkill, kUnlistedSkill);
    // The ids to open come from the main list's captions. A NewGeneral file lists 49 treasures and
    // every other source lists 100.
    const std::vector<std::string> listed = Captions(editor.LstVwTreasure);
    ASSERT_EQ(listed.size(), kind == Kind::NewGeneral ? 49u : 100u);
    for (const std::string& caption : listed) {
      const int id = std::stoi(caption);
      const TreasureFields shown = Treasure(id);
      ASSERT_TRUE(Open<Dialog>(RecordList::Treasure, id, [&](Dialog& d) {
        if (id == 52) {
          // A place with no row still appears in the combo text, prefixed by its number.
          EXPECT_EQ(d.CbBxPosition.Text().substr(0, 4), "90: ");
        }
        if (id == 53) {
          EXPECT_EQ(d.CbBxSkill.Text(), std::to_string(kUnlistedSkill));
        }
        if (id == 54) {
          EXPECT_EQ(d.CbBxStatus.Text(), "5");
          EXPECT_EQ(d.CbBxType.Text(), "9");
        }
        if (id == 55) {
          EXPECT_EQ(d.EdValue.Value(), 150);
        }
        return ModalResult::Ok;
      })) << id;
      EXPECT_EQ(Treasure(id), shown) << id;
      // OK marks each treasure as modified, and the byte check below shows that nothing different
      // is written.
      EXPECT_TRUE(Treasure(id).modified);
    }
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
}

// Each case changes one control and checks, as in the pass dialog, that every differing byte lies
// inside that field of the record, in both Save and NewGeneral sources.
TEST_F(TreasureDialog, OneChangeWritesJustItsField) {
  const struct {
    const char* what;
    int id;
    std::function<void(Dialog&)> change;
    std::uint64_t at;  // in the file's treasure record
    std::size_t size;
  } cases[] = {
      {"value", 10, [](Dialog& d) { d.EdValue.SetValue(d.EdValue.Value() == 7 ? 8 : 7); }, 51, 1},
      {"no skill", 53, [](Dialog& d) { d.CbBxSkill.Choose(0); }, 42, 2},
      {"a bonus aptitude", 11, [](Dialog& d) { d.CkBxQI.SetChecked(!d.CkBxQI.Checked()); }, 49, 1},
      {"the first place", 52, [](Dialog& d) { d.CbBxPosition.Choose(1); }, 55, 1},
      {"the owner", 60, [](Dialog& d) { d.EdOwnerID.SetValue(d.EdOwnerID.Value() == 12 ? 13 : 12); }, 53, 2},
  };
  for (Kind kind : {Kind::Save, Kind::NewGeneral}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(KindName(kind)) + ": " + c.what);
      // A NewGeneral file holds only treasures 50 to 98, which is the 49 it lists, so cases for
      // ids 10 and 11 run only against the save.
      if (kind == Kind::NewGeneral && (c.id < 50 || c.id > 98)) continue;
      LoadSource(kind, PokesOf(kind));
      MakeConsistent();
      const Bytes before = Saved();
      ASSERT_TRUE(Open<Dialog>(RecordList::Treasure, c.id, [&](Dialog& d) {
        c.change(d);
        return ModalResult::Ok;
      }));
      const std::vector<std::size_t> changed = Differences(Saved(), before);
      ASSERT_FALSE(changed.empty());
      const std::uint64_t record =
          (kind == Kind::Save ? GameSaveFile::kTreasures : NewGeneralFile::kTreasures).At(c.id);
      for (std::size_t at : changed) EXPECT_TRUE(at >= record + c.at && at < record + c.at + c.size) << at - record;
    }
  }
}

// The skill rows are out of number order, and the row "x" has no number. The combo keeps list
// order and leaves "x" out, so skill 3 is at index 2 and Choose(1) stores 12.
TEST_F(TreasureDialog, PlacesAndSkillsByTheirNumbers) {
  editor.Source = EditorSource::Scenario;
  Skills({{"12", "鬼谋"}, {"3", "神速"}, {"x", "无号"}});  // not in number order; a row without a number
  General(8, "赵", "云");
  records::TreasureObject& treasure = Put(editor.Records.TreasureTable, 7);
  treasure.name = G("青釭剑");
  treasure.bonusSkill = 3;
  treasure.owner = 8;
  editor.ListRecords();
  ASSERT_TRUE(Open<Dialog>(RecordList::Treasure, 7, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "宝物 - 青釭剑");
    EXPECT_EQ(d.EdOwnerName.Text(), "赵云");
    EXPECT_EQ(d.CbBxPosition.Items().size(), 88u);
    EXPECT_EQ(d.CbBxPosition.ItemIndex(), 0);
    EXPECT_EQ(d.CbBxSkill.Items(), (std::vector<std::string>{"无", "12: 鬼谋", "3: 神速"}));
    EXPECT_EQ(d.CbBxSkill.ItemIndex(), 2);
    d.EdName.SetText("一二三四五六七");  // thirteen bytes of game text at most
    // Six two-byte characters fill the thirteen-byte limit; a seventh would not fit.
    EXPECT_EQ(d.EdName.Text(), "一二三四五六");
    // Item index i stores place i - 1: 1 gives 0 here, and 43 gives 42 in the multi-record edit.
    d.CbBxPosition.Choose(1);
    d.CbBxSkill.Choose(1);
    // Switching to the second page before OK keeps the edits made on the first.
    d.PageCtrl.SetActivePageIndex(1);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(treasure.name, G("一二三四五六"));
  EXPECT_EQ(treasure.position, 0);
  EXPECT_EQ(treasure.bonusSkill, 12);
  EXPECT_EQ(treasure.owner, 8);
}

// In every source, the only control disabled, labels aside, is the panel of the page not opened.
TEST_F(TreasureDialog, NoSourceDisablesAControl) {
  Put(editor.Records.TreasureTable, 60).name = G("玉玺");
  for (EditorSource source :
       {EditorSource::Memory, EditorSource::Save, EditorSource::Scenario, EditorSource::NewGeneral}) {
    SCOPED_TRACE(EditorSourceText(source));
    editor.Source = source;
    editor.ListRecords();
    ASSERT_TRUE(Open<Dialog>(RecordList::Treasure, 60, [](Dialog& d) {
      std::vector<std::string> disabled;
      ForEachControl(d, [&](TControl& control) {
        if (!control.Enabled() && control.Kind() != ControlKind::Label) disabled.push_back(control.Name());
      });
      EXPECT_EQ(disabled, std::vector<std::string>{"PnlNotOpen"});  // the closed page's panel
      return ModalResult::Cancel;
    }));
  }
}

// The multi-record edit: the name never changes; "无" as skill writes -1.
TEST_F(TreasureDialog, MultiRecordEditKeepsTheNames) {
  // Three NewGeneral treasures share skill 3 and value 40; only 50 and 52 are selected.
  Skills({{"3", "神速"}});
  editor.Source = EditorSource::NewGeneral;
  for (int id : {50, 51, 52}) {
    records::TreasureObject& t = Put(editor.Records.TreasureTable, id);
    t.name = G("宝" + std::to_string(id));
    t.bonusSkill = 3;
    t.value = 40;
  }
  editor.ListRecords();
  ASSERT_TRUE(EditMany<Dialog>(RecordList::Treasure, {50, 52}, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "宝物多项修改");
    EXPECT_FALSE(d.EdName.Enabled());
    EXPECT_TRUE(d.CbBxSkill.Enabled());
    EXPECT_EQ(d.CbBxSkill.Items(), (std::vector<std::string>{"无", "3: 神速"}));
    // Choosing 1 and then 0 leaves "无", which writes skill -1 to each selected treasure.
    d.CbBxSkill.Choose(1);
    d.CbBxSkill.Choose(0);
    d.CbBxPosition.Choose(43);
    return ModalResult::Ok;
  }));
  for (int id : {50, 51, 52}) {
    SCOPED_TRACE(id);
    const bool selected = id != 51;
    EXPECT_EQ(Treasure(id).name, G("宝" + std::to_string(id)));
    EXPECT_EQ(Treasure(id).bonusSkill, selected ? -1 : 3);
    // Selected treasures get place 42 from index 43. Treasure 51 keeps -1, and value 40 stays
    // everywhere because it was not edited.
    EXPECT_EQ(Treasure(id).position, selected ? 42 : -1);
    EXPECT_EQ(Treasure(id).value, 40);
  }
}

}  // namespace
}  // namespace kelm::test
