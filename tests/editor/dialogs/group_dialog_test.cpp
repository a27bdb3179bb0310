// The corps dialog: every corps shown as stored and, closed with OK and no
// change, left as it was in its source (a force without a row, numbers 0
// and 9, a number another corps of the force uses); the free numbers of a
// force and their colours, rebuilt when the force changes; a full force
// disabling OK; the refusal of an absent corps in game memory; the
// controls each source disables; one change writes just its fields; the
// multi-record edit of the action points.
#include "editor/dialogs/group_dialog.h"

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using records::GroupFields;
using Dialog = TEditorGroupForm;

constexpr std::int32_t kAbsentForce = 30;

// Corps 42-46 (which the save's checks pass over): 43 and 44 in an absent
// force with numbers 9 and 0, 45 and 46 in it both with number 2, 42 in
// no force. Every other corps in no force.
struct Odd {
  int id;
  std::int32_t force;
  std::int32_t number;
};
constexpr Odd kOdd[] = {{42, -1, 0}, {43, kAbsentForce, 9}, {44, kAbsentForce, 0},
                        {45, kAbsentForce, 2}, {46, kAbsentForce, 2}};

Pokes PokesOf(Kind kind) {
  Pokes pokes;
  const auto put = [&](const records::Table& table, std::size_t width, int forceAt, int numberAt) {
    for (int id = 0; id < 47; ++id) pokes.push_back(Int(table.At(id) + forceAt, width, -1));
    for (const Odd& odd : kOdd) {
      pokes.push_back(Int(table.At(odd.id) + forceAt, width, odd.force));
      pokes.push_back(Int(table.At(odd.id) + numberAt, width, odd.number));
    }
  };
  switch (kind) {
    case Kind::Memory: put(GameMemory::kCorps, 4, 4, 8); break;
    case Kind::Save: put(GameSaveFile::kCorps, 1, 0, 1); break;
    case Kind::Scenario: put(GameScenarioFile::kCorps, 1, 0, 1); break;
    default: break;
  }
  return pokes;
}

struct GroupDialog : DialogTest {
  records::GroupObject& Corps(int id) { return *editor.Records.GroupTable[static_cast<std::size_t>(id)]; }

  // No force present and nothing in a corps; the corps as loaded.
  void Consistent() {
    std::vector<GroupFields> loaded;
    for (auto& corps : editor.Records.GroupTable) loaded.push_back(*corps);
    MakeConsistent();
    for (std::size_t id = 0; id < loaded.size(); ++id)
      static_cast<GroupFields&>(*editor.Records.GroupTable[id]) = loaded[id];
  }

  // Force `id`, present under a ruler named `ruler`.
  void Force(int id, int ruler, const std::string& name) {
    General(ruler, name);
    Put(editor.Records.CountryTable, id).ruler = ruler;
  }
  records::GroupObject& NewCorps(int id, std::int32_t force, std::int32_t number) {
    records::GroupObject& corps = Put(editor.Records.GroupTable, id);
    corps.force = force;
    corps.number = number;
    return corps;
  }
};

TEST_F(GroupDialog, OkWithoutAChangeKeepsEveryCorpsAndItsSource) {
  for (Kind kind : {Kind::Save, Kind::Scenario, Kind::Memory}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    Consistent();
    const Bytes before = Saved();
    ASSERT_EQ(Corps(43).number, 9);
    for (int id = 0; id < 47; ++id) {
      const GroupFields shown = Corps(id);
      ui.messages.clear();
      const bool opened = Open<Dialog>(RecordList::Group, id, [&](Dialog& d) {
        EXPECT_TRUE(d.BtnOk.Enabled());
        if (id == 43) {
          EXPECT_EQ(d.CbBxCountry.Text(), std::to_string(kAbsentForce));
          EXPECT_EQ(d.CbBxIndex.Text(), "9");
        }
        if (id == 46) {
          EXPECT_EQ(d.CbBxIndex.Items(), (std::vector<std::string>{"1", "3", "4", "5", "6", "7", "8", "2"}));
          EXPECT_EQ(d.CbBxIndex.Text(), "2");
        }
        return ModalResult::Ok;
      });
      // Game memory refuses the corps of no force.
      EXPECT_EQ(opened, kind != Kind::Memory || shown.force != -1) << id;
      if (!opened) {
        EXPECT_EQ(ui.messages, std::vector<std::string>{kAbsentCorpsMessage}) << id;
      }
      EXPECT_EQ(Corps(id), shown) << id;
    }
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
}

TEST_F(GroupDialog, OneChangeWritesJustItsFields) {
  const struct {
    const char* what;
    Kind kind;
    std::function<void(Dialog&)> change;
    std::uint64_t at;  // in the file's corps record
    std::size_t size;
  } cases[] = {
      {"action points", Kind::Save, [](Dialog& d) { d.EdActionPoint.SetValue(77); }, 14, 1},
      {"commander", Kind::Save, [](Dialog& d) { d.EdCommanderID.SetValue(5); }, 2, 2},
      {"number", Kind::Scenario, [](Dialog& d) { d.CbBxIndex.Choose(0); }, 1, 1},
      // To a force with free numbers: the force and the lowest free number.
      {"force", Kind::Scenario, [](Dialog& d) { d.CbBxCountry.Choose(1); }, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadSource(c.kind, PokesOf(c.kind));
    Consistent();
    Force(45, 3, "曹");  // beyond the forces the save checks for a ruler
    Corps(42).force = 45;  // its one corps, as the checks want; number 0
    const Bytes before = Saved();
    ASSERT_TRUE(Open<Dialog>(RecordList::Group, 43, [&](Dialog& d) {
      c.change(d);
      return ModalResult::Ok;
    }));
    const std::vector<std::size_t> changed = Differences(Saved(), before);
    ASSERT_FALSE(changed.empty());
    const std::uint64_t record = (c.kind == Kind::Save ? GameSaveFile::kCorps : GameScenarioFile::kCorps).At(43);
    for (std::size_t at : changed) EXPECT_TRUE(at >= record + c.at && at < record + c.at + c.size) << at - record;
  }
  EXPECT_EQ(Corps(43).force, 45);
  EXPECT_EQ(Corps(43).number, 1);
}

TEST_F(GroupDialog, FreeNumbersInTheirColoursFollowTheForce) {
  editor.Source = EditorSource::Scenario;
  Force(3, 7, "刘");
  Force(4, 8, "孙");
  const std::int32_t used[] = {1, 6, 4, 5, 6, 7};
  for (int id = 0; id < 6; ++id) NewCorps(id, 3, used[id]);
  NewCorps(6, 3, 0);   // the edited corps
  NewCorps(7, -1, 3);  // in no force: uses no number
  for (int id = 10; id < 18; ++id) NewCorps(id, 4, id - 9);  // force 4 full
  General(9, "张", "飞");
  Corps(6).commander = 9;
  Corps(6).actionPoints = 40;
  editor.ListRecords();
  ASSERT_TRUE(Open<Dialog>(RecordList::Group, 6, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "军团 - 张飞");
    EXPECT_EQ(d.CbBxCountry.Items(), (std::vector<std::string>{"无", "刘", "孙"}));
    EXPECT_EQ(d.CbBxCountry.ItemIndex(), 1);
    // Numbers 2, 3 and 8 are free; 0, the corps' own, is kept at the end.
    EXPECT_EQ(d.CbBxIndex.Items(), (std::vector<std::string>{"2", "3", "8", "0"}));
    EXPECT_EQ(d.CbBxIndex.ItemIndex(), 3);
    const std::vector<std::int64_t> colours{d.IndexColor(0), d.IndexColor(1), d.IndexColor(2), d.IndexColor(3)};
    EXPECT_EQ(colours, (std::vector<std::int64_t>{128 | 182 << 8 | 102 << 16, 174 | 62 << 8 | 56 << 16,
                                                  0 | 132 << 8 | 60 << 16, -1}));

    // A full force: no number, OK disabled until another force is chosen.
    d.CbBxCountry.Choose(2);
    EXPECT_TRUE(d.CbBxIndex.Items().empty());
    EXPECT_EQ(d.CbBxIndex.ItemIndex(), -1);
    EXPECT_FALSE(d.BtnOk.Enabled());
    // "无": all eight, the lowest chosen.
    d.CbBxCountry.Choose(0);
    EXPECT_EQ(d.CbBxIndex.Items(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(d.CbBxIndex.ItemIndex(), 0);
    EXPECT_EQ(d.IndexColor(4), 212 | 132 << 8 | 86 << 16);
    EXPECT_TRUE(d.BtnOk.Enabled());
    d.CbBxIndex.Choose(4);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(ui.messages, std::vector<std::string>{kForceFullMessage});
  EXPECT_EQ(Corps(6).force, -1);
  EXPECT_EQ(Corps(6).number, 5);
  EXPECT_EQ(Corps(6).commander, 9);
  EXPECT_EQ(Corps(6).actionPoints, 40);
}

TEST_F(GroupDialog, AForceWithoutAFreeNumberAtOpeningKeepsTheNumber) {
  editor.Source = EditorSource::Save;
  Force(4, 8, "孙");
  for (int id = 10; id < 18; ++id) NewCorps(id, 4, id - 9);
  NewCorps(18, 4, 3);  // number 3 twice in force 4
  editor.ListRecords();
  ASSERT_TRUE(Open<Dialog>(RecordList::Group, 18, [](Dialog& d) {
    EXPECT_EQ(d.CbBxIndex.Items(), std::vector<std::string>{"3"});
    EXPECT_EQ(d.CbBxIndex.ItemIndex(), 0);
    EXPECT_TRUE(d.BtnOk.Enabled());
    d.EdActionPoint.SetValue(9);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(Corps(18).number, 3);
  EXPECT_EQ(Corps(18).force, 4);
  EXPECT_EQ(Corps(18).actionPoints, 9);
}

TEST_F(GroupDialog, EachSourceDisablesWhatItDoesNotChangeAndMemoryRefusesAnAbsentCorps) {
  const struct {
    EditorSource source;
    bool absentOpens;
    std::vector<std::string> disabled;
  } cases[] = {
      {EditorSource::Memory, false, {"CbBxCountry"}},
      {EditorSource::Save, true, {"CbBxCountry"}},
      {EditorSource::Scenario, true, {"EdActionPoint"}},
  };
  NewCorps(0, 5, 1);
  NewCorps(1, -1, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(EditorSourceText(c.source));
    editor.Source = c.source;
    editor.ListRecords();
    ASSERT_TRUE(Open<Dialog>(RecordList::Group, 0, [&](Dialog& d) {
      std::vector<std::string> disabled;
      ForEachControl(d, [&](TControl& control) {
        if (!control.Enabled() && control.Kind() != ControlKind::Label) disabled.push_back(control.Name());
      });
      EXPECT_EQ(disabled, c.disabled);
      return ModalResult::Cancel;
    }));
    ui.messages.clear();
    EXPECT_EQ(Open<Dialog>(RecordList::Group, 1, [](Dialog&) { return ModalResult::Cancel; }), c.absentOpens);
    EXPECT_EQ(ui.messages.empty(), c.absentOpens);
  }
}

// The multi-record edit writes the action points alone; a scenario file
// holds none, so there OK only flags the corps.
TEST_F(GroupDialog, MultiRecordEditWritesTheActionPointsAlone) {
  Force(3, 7, "刘");
  const auto corps = [this] {
    for (int id : {0, 1, 2}) {
      records::GroupObject& c = NewCorps(id, id == 1 ? -1 : 3, id + 1);
      c.commander = 7;
      c.actionPoints = 10;
    }
    editor.ListRecords();
  };
  const struct {
    EditorSource source;
    std::vector<std::string> disabled;
    std::int32_t points;  // of the selected corps after OK
  } cases[] = {
      {EditorSource::Memory, {"CbBxCountry", "EdCommanderID", "EdCommanderName", "CbBxIndex"}, 99},
      {EditorSource::Scenario,
       {"CbBxCountry", "EdCommanderID", "EdCommanderName", "CbBxIndex", "EdActionPoint"}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EditorSourceText(c.source));
    editor.Source = c.source;
    corps();
    ASSERT_TRUE(EditMany<Dialog>(RecordList::Group, {0, 1}, [&](Dialog& d) {
      EXPECT_EQ(d.Caption(), "军团多项修改");
      std::vector<std::string> disabled;
      ForEachControl(d, [&](TControl& control) {
        if (!control.Enabled() && control.Kind() != ControlKind::Label) disabled.push_back(control.Name());
      });
      EXPECT_EQ(disabled, c.disabled);
      d.EdActionPoint.SetValue(99);  // the absent corps 1 too
      return ModalResult::Ok;
    }));
    for (int id : {0, 1, 2}) {
      SCOPED_TRACE(id);
      EXPECT_EQ(Corps(id).actionPoints, id == 2 ? 10 : c.points);
      EXPECT_EQ(Corps(id).modified, id != 2);
      EXPECT_EQ(Corps(id).force, id == 1 ? -1 : 3);
      EXPECT_EQ(Corps(id).number, id + 1);
      EXPECT_EQ(Corps(id).commander, 7);
    }
  }
}

}  // namespace
}  // namespace kelm::test
