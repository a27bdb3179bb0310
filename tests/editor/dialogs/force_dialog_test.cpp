// The force dialog: every force shown as stored and, closed with OK and no
// change, left as it was in each source (also a colour beyond the 55, a
// research without a technology row and the bits of hidden technology
// boxes); one change writes just its field; the diplomacy list writes only
// what the user changed, into both forces; the memory refusal of an absent
// force; and the controls each source disables.
#include "editor/dialogs/force_dialog.h"

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using records::CountryFields;
using Dialog = TEditorCountryForm;

constexpr int kPresent = 43;  // the one present force of the fixtures (no ruler checks past 41)
constexpr int kRuler = 5;

// Every force absent but 43 (ruler 5, corps 43), whose colour is 60 and whose
// research is 50, for which the main window has no technology row; force 3
// absent with the same values.
Pokes PokesOf(Kind kind) {
  Pokes pokes;
  switch (kind) {
    case Kind::Memory:
      for (int id = 0; id < 47; ++id) {
        pokes.push_back(U32(GameMemory::kForces.At(id) + 4, id == kPresent ? kRuler : -1));
        pokes.push_back(U32(GameMemory::kCorps.At(id) + 4, id == kPresent ? kPresent : -1));
      }
      pokes.push_back(U32(GameMemory::kForces.At(kPresent) + 68, 60));
      pokes.push_back(U32(GameMemory::kForces.At(kPresent) + 156, 50));
      break;
    case Kind::Save:
      for (int id = 0; id < 47; ++id) {
        pokes.push_back(U16(GameSaveFile::kForces.At(id), id == kPresent ? kRuler : 0xFFFF));
        pokes.push_back(U8(GameSaveFile::kCorps.At(id), id == kPresent ? kPresent : 0xFF));
      }
      for (int id : {3, kPresent}) {
        pokes.push_back(U8(GameSaveFile::kForces.At(id) + 53, 60));
        pokes.push_back(U8(GameSaveFile::kForces.At(id) + 123, 50));
      }
      break;
    case Kind::Scenario:
      for (int id = 0; id < 47; ++id) {
        pokes.push_back(U16(GameScenarioFile::kForces.At(id), id == kPresent ? kRuler : 0xFFFF));
        pokes.push_back(U8(GameScenarioFile::kCorps.At(id), id == kPresent ? kPresent : 0xFF));
      }
      for (int id : {3, kPresent}) pokes.push_back(U8(GameScenarioFile::kForces.At(id) + 53, 60));
      break;
    default:
      break;
  }
  return pokes;
}

struct ForceDialog : DialogTest {
  records::CountryObject& Force(int id) { return *editor.Records.CountryTable[static_cast<std::size_t>(id)]; }
  bool OpenForce(int id, std::function<ModalResult(Dialog&)> act) {
    return Open<Dialog>(RecordList::Country, id, std::move(act));
  }
  // The fixture's force 43 as the objects hold it, the rest consistent.
  void Consistent() {
    MakeConsistent();
    Force(kPresent).ruler = kRuler;
    editor.Records.GroupTable[kPresent]->force = kPresent;
  }
  // A present force with a loaded ruler, made as a load would.
  records::CountryObject& Present(int id, int ruler, const std::string& name) {
    General(ruler, name.substr(0, 3), name.substr(3));
    records::CountryObject& force = Put(editor.Records.CountryTable, id);
    force.ruler = ruler;
    return force;
  }
};

TEST_F(ForceDialog, OkWithoutAChangeKeepsEveryForceAndItsSource) {
  for (Kind kind : {Kind::Save, Kind::Scenario, Kind::Memory}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    Consistent();
    const Bytes before = Saved();
    for (int id = 0; id < 47; ++id) {
      const CountryFields shown = Force(id);
      ui.messages.clear();
      const bool opened = OpenForce(id, [&](Dialog& d) {
        if (id == kPresent) {
          EXPECT_EQ(d.CbBxColor.Text(), "60");
          EXPECT_EQ(d.CbBxCurrentResearch.Text(), kind == Kind::Scenario ? "无" : "50");
          EXPECT_EQ(d.LstVwDiplomacy.Count(), 1);
        }
        return ModalResult::Ok;
      });
      // Only game memory refuses an absent force.
      EXPECT_EQ(opened, kind != Kind::Memory || id == kPresent) << id;
      if (!opened) {
        EXPECT_EQ(ui.messages, std::vector<std::string>{kAbsentForceMessage}) << id;
      }
      EXPECT_EQ(Force(id), shown) << id;
    }
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
}

TEST_F(ForceDialog, OneChangeWritesJustItsField) {
  const std::uint64_t save = GameSaveFile::kForces.At(3);
  const std::uint64_t intro = GameScenarioFile::kForceDescriptions.At(3);
  const struct {
    const char* what;
    Kind kind;
    std::function<void(Dialog&)> change;
    std::uint64_t at;
    std::size_t size;
  } cases[] = {
      {"rank", Kind::Save, [](Dialog& d) { d.CbBxTitle.Choose(2); }, save + 51, 1},
      {"state title", Kind::Save, [](Dialog& d) { d.CbBxName.Choose(11); }, save + 52, 1},
      {"colour", Kind::Save, [](Dialog& d) { d.CbBxColor.Choose(7); }, save + 53, 1},
      {"technology series", Kind::Save, [](Dialog& d) { d.EdExclusiveTech.SetValue(12); }, save + 54, 1},
      {"a technology", Kind::Save, [](Dialog& d) { d.Techs.Box(9).SetChecked(!d.Techs.Box(9).Checked()); },
       save + 65, 1},
      {"player", Kind::Save, [](Dialog& d) { d.EdPlayerNo.SetValue(2); }, save + 72, 1},
      {"research", Kind::Save, [](Dialog& d) { d.CbBxCurrentResearch.Choose(4); }, save + 123, 1},
      {"technique points", Kind::Save, [](Dialog& d) { d.EdTechPoint.SetValue(1234); }, save + 125, 2},
      {"difficulty", Kind::Scenario, [](Dialog& d) { d.EdDifficulty.SetValue(5); }, intro, 1},
      {"description", Kind::Scenario, [](Dialog& d) { d.MmIntro.SetText("乱世"); }, intro + 1, 368},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadSource(c.kind, PokesOf(c.kind));
    Consistent();
    const Bytes before = Saved();
    ASSERT_TRUE(OpenForce(3, [&](Dialog& d) {
      c.change(d);
      return ModalResult::Ok;
    }));
    const std::vector<std::size_t> changed = Differences(Saved(), before);
    ASSERT_FALSE(changed.empty());
    for (std::size_t at : changed) EXPECT_TRUE(at >= c.at && at < c.at + c.size) << at;
  }
}

TEST_F(ForceDialog, StoredValuesShowAsTheyAre) {
  editor.Source = EditorSource::Scenario;
  records::CountryObject& force = Present(4, 7, "关羽");
  force.colour = 60;
  force.difficulty = 0;
  force.rank = -1;
  force.stateTitle = 90;
  force.techSeries = -1;
  const CountryFields stored = force;
  editor.ListRecords();
  ASSERT_TRUE(OpenForce(4, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "势力 - 关羽");
    EXPECT_EQ(d.EdNumber.Text(), "4");
    EXPECT_EQ(d.EdLeaderName.Text(), "关羽");
    EXPECT_EQ(d.CbBxColor.Items().size(), 56u);
    EXPECT_EQ(d.CbBxColor.Text(), "60");
    EXPECT_EQ(d.EdDifficulty.Value(), 1);
    EXPECT_EQ(d.CbBxTitle.ItemIndex(), -1);
    EXPECT_EQ(d.CbBxName.Items().front(), "无");
    EXPECT_EQ(d.CbBxName.Items().size(), 86u);
    EXPECT_EQ(d.CbBxName.Text(), "90");
    EXPECT_EQ(d.EdExclusiveTech.Value(), -1);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(static_cast<const CountryFields&>(force), stored);
  EXPECT_TRUE(force.modified);
}

struct Diplomacy : ForceDialog {
  records::CountryObject* f3 = nullptr;
  records::CountryObject* f5 = nullptr;
  records::CountryObject* f7 = nullptr;
  Diplomacy() {
    editor.Source = EditorSource::Save;
    f3 = &Present(3, 10, "刘备");
    f5 = &Present(5, 11, "曹操");
    f7 = &Present(7, 12, "孙权");
    Put(editor.Records.CountryTable, 9);  // absent: no row
    f3->intimacy[5] = 40;
    f3->armistice[5] = 2;
    f3->intimacy[7] = 90;
    f3->armistice[7] = 6;
    f3->SetAllied(7, true);
    f5->intimacy[3] = 1;
    f7->intimacy[3] = 2;
    editor.ListRecords();
  }
  static std::vector<std::string> Row(const Dialog& d, int row) { return d.LstVwDiplomacy.Item(row).SubItems; }
  // A user's click on the rows.
  static void ClickRows(Dialog& d, std::initializer_list<int> rows) {
    d.LstVwDiplomacy.ClearSelection();
    for (int row : rows) d.LstVwDiplomacy.SetSelected(row, true);
    d.LstVwDiplomacy.Click();
  }
};

TEST_F(Diplomacy, ARowPerPresentForceWithTheEditedForcesValues) {
  ASSERT_TRUE(OpenForce(3, [](Dialog& d) {
    EXPECT_EQ(Captions(d.LstVwDiplomacy), (std::vector<std::string>{"3", "5", "7"}));
    EXPECT_EQ(Row(d, 1), (std::vector<std::string>{"曹操", "40", "", "2", ""}));
    EXPECT_EQ(Row(d, 2), (std::vector<std::string>{"孙权", "90", "◎", "6", ""}));
    return ModalResult::Cancel;
  }));
}

TEST_F(Diplomacy, TheAllianceOfARowGoesIntoBothForces) {
  ASSERT_TRUE(OpenForce(3, [](Dialog& d) {
    ClickRows(d, {1});
    EXPECT_EQ(d.PnlCountry.Caption(), "5 - 曹操");
    EXPECT_EQ(d.EdIntimacy.Value(), 40);
    EXPECT_FALSE(d.CkBxAlliance.Checked());
    EXPECT_EQ(d.EdArmistice.Value(), 2);
    d.CkBxAlliance.SetChecked(true);
    EXPECT_EQ(Row(d, 1), (std::vector<std::string>{"曹操", "40", "◎", "2", "Y"}));
    return ModalResult::Ok;
  }));
  EXPECT_TRUE(f3->IsAllied(5));
  EXPECT_TRUE(f5->IsAllied(3));
  EXPECT_EQ(f5->intimacy[3], 40);
  EXPECT_EQ(f5->armistice[3], 2);
  EXPECT_TRUE(f5->modified);
  EXPECT_TRUE(f3->IsAllied(7));
  EXPECT_FALSE(f7->IsAllied(3));  // an unmarked row changes nothing
  EXPECT_EQ(f7->intimacy[3], 2);
  EXPECT_FALSE(f7->modified);
}

TEST_F(Diplomacy, ClickingRowsWritesNothing) {
  const CountryFields b3 = *f3, b5 = *f5, b7 = *f7;
  ASSERT_TRUE(OpenForce(3, [](Dialog& d) {
    for (int row : {1, 2, 0, 1}) ClickRows(d, {row});
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Row(d, row)[diplomacy_col::kMark], "") << row;
    return ModalResult::Ok;
  }));
  EXPECT_EQ(static_cast<const CountryFields&>(*f3), b3);
  EXPECT_EQ(static_cast<const CountryFields&>(*f5), b5);
  EXPECT_EQ(static_cast<const CountryFields&>(*f7), b7);
  EXPECT_FALSE(f5->modified);
  EXPECT_FALSE(f7->modified);
}

TEST_F(Diplomacy, AClickOnTwoRowsShowsTheFirstAndLeavesTheSecond) {
  ASSERT_TRUE(OpenForce(3, [](Dialog& d) {
    ClickRows(d, {1, 2});
    EXPECT_EQ(d.EdIntimacy.Value(), 40);
    EXPECT_EQ(Row(d, 2), (std::vector<std::string>{"孙权", "90", "◎", "6", ""}));
    // A change by the user goes into both.
    d.EdIntimacy.SetValue(77);
    EXPECT_EQ(Row(d, 1), (std::vector<std::string>{"曹操", "77", "", "2", "Y"}));
    EXPECT_EQ(Row(d, 2), (std::vector<std::string>{"孙权", "77", "◎", "6", "Y"}));
    return ModalResult::Ok;
  }));
  for (records::CountryObject* partner : {f5, f7}) {
    EXPECT_EQ(f3->intimacy[static_cast<std::size_t>(partner->Id())], 77);
    EXPECT_EQ(partner->intimacy[3], 77);
    EXPECT_TRUE(partner->modified);
  }
  EXPECT_TRUE(f3->IsAllied(7));
  EXPECT_TRUE(f7->IsAllied(3));
  EXPECT_EQ(f7->armistice[3], 6);
  EXPECT_FALSE(f5->IsAllied(3));
}

TEST_F(Diplomacy, CancelWritesNoRow) {
  ASSERT_TRUE(OpenForce(3, [](Dialog& d) {
    ClickRows(d, {1});
    d.EdArmistice.SetValue(9);
    return ModalResult::Cancel;
  }));
  EXPECT_EQ(f3->armistice[5], 2);
  EXPECT_EQ(f5->armistice[3], 0);
  EXPECT_FALSE(f5->modified);
}

TEST_F(ForceDialog, AnAbsentForceIsRefusedInMemoryOnly) {
  General(4, "张", "飞");
  Put(editor.Records.CountryTable, 2);
  editor.Source = EditorSource::Memory;
  editor.ListRecords();
  EXPECT_FALSE(OpenForce(2, [](Dialog&) { return ModalResult::Ok; }));
  EXPECT_EQ(ui.messages, std::vector<std::string>{kAbsentForceMessage});
  EXPECT_FALSE(Force(2).modified);

  editor.Source = EditorSource::Scenario;
  editor.ListRecords();
  ASSERT_EQ(Captions(editor.LstVwCountry), std::vector<std::string>{"2"});
  EXPECT_EQ(editor.LstVwCountry.Item(0).SubItems[0], "×");
  ASSERT_TRUE(OpenForce(2, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "势力 - ");
    EXPECT_EQ(d.EdLeaderID.Value(), -1);
    d.EdLeaderID.SetValue(4);
    EXPECT_EQ(d.EdLeaderName.Text(), "张飞");
    return ModalResult::Ok;
  }));
  EXPECT_TRUE(Force(2).IsPresent());
  EXPECT_EQ(editor.LstVwCountry.Item(0).SubItems[0], "◎");
  EXPECT_EQ(editor.LstVwCountry.Item(0).SubItems[1], "张飞");
}

TEST_F(ForceDialog, EachSourceDisablesWhatItDoesNotHold) {
  const struct {
    EditorSource source;
    int force;
    std::vector<std::string> disabled;
    int lowestRuler;
  } cases[] = {
      {EditorSource::Memory, 3, {"EdDifficulty", "MmIntro"}, 0},
      {EditorSource::Save, 3, {"EdDifficulty", "MmIntro"}, 0},
      {EditorSource::Scenario,
       41,
       {"EdPlayerNo", "EdResearchRemain", "EdTechPoint", "CbBxCurrentResearch", "EdArmistice"},
       -1},
      {EditorSource::Scenario,
       42,
       {"EdPlayerNo", "EdTechPoint", "CbBxCurrentResearch", "EdResearchRemain", "EdArmistice", "EdDifficulty",
        "MmIntro"},
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(EditorSourceText(c.source)) + " " + std::to_string(c.force));
    Present(c.force, 8, "赵云");
    editor.Source = c.source;
    editor.ListRecords();
    ASSERT_TRUE(OpenForce(c.force, [&](Dialog& d) {
      std::vector<std::string> disabled;
      ForEachControl(d, [&](TControl& control) {
        if (!control.Enabled() && control.Kind() != ControlKind::Label) disabled.push_back(control.Name());
      });
      std::sort(disabled.begin(), disabled.end());
      std::vector<std::string> expected = c.disabled;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(disabled, expected);
      EXPECT_EQ(d.EdLeaderID.MinValue(), c.lowestRuler);
      d.EdLeaderID.SetValue(-1);
      EXPECT_EQ(d.EdLeaderID.Value(), c.lowestRuler);
      return ModalResult::Cancel;
    }));
  }
}

// "势力多项修改": a marked box sets or clears its one bit in every selected
// force; difficulty and description reach forces 0-41 only; unmarked fields
// keep each force's own value; diplomacy, player and the rulers stay off.
TEST_F(ForceDialog, MultiRecordEditOfForces) {
  editor.Source = EditorSource::Scenario;
  records::CountryObject& low = Put(editor.Records.CountryTable, 41);  // absent: changed all the same
  records::CountryObject& high = Present(42, 6, "袁绍");
  low.techSet = {0x01, 0, 0, 0, 0, 0, 0, 0};
  high.techSet = {0xFE, 0xFF, 0, 0, 0, 0, 0, 0x80};
  low.colour = 3;
  high.colour = 4;
  high.description = G("旧");
  editor.ListRecords();
  ASSERT_TRUE(EditMany<Dialog>(RecordList::Country, {41, 42}, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "势力多项修改");
    EXPECT_EQ(d.EdNumber.Text(), "");
    EXPECT_EQ(d.LstVwDiplomacy.Count(), 0);
    for (TControl* off : std::initializer_list<TControl*>{&d.EdLeaderID, &d.EdAdviserName, &d.EdPlayerNo,
                                                          &d.EdIntimacy, &d.CkBxAlliance, &d.EdArmistice,
                                                          &d.CbBxCurrentResearch, &d.EdTechPoint})
      EXPECT_FALSE(off->Enabled()) << off->Name();
    EXPECT_TRUE(d.EdDifficulty.Enabled());
    d.Techs.Box(9).SetChecked(true);
    d.Techs.Box(0).SetChecked(true);
    d.Techs.Box(0).SetChecked(false);  // marked, unticked: clears bit 0
    d.EdDifficulty.SetValue(4);
    d.MmIntro.SetText("新");
    return ModalResult::Ok;
  }));
  EXPECT_EQ(low.techSet, (std::array<std::uint8_t, 8>{0x00, 0x02, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(high.techSet, (std::array<std::uint8_t, 8>{0xFE, 0xFF, 0, 0, 0, 0, 0, 0x80}));
  EXPECT_EQ(low.difficulty, 3);
  EXPECT_EQ(low.description, G("新"));
  EXPECT_EQ(high.difficulty, 0);
  EXPECT_EQ(high.description, G("旧"));
  EXPECT_EQ(low.colour, 3);
  EXPECT_EQ(high.colour, 4);
  EXPECT_TRUE(low.modified && high.modified);

  // A save file holds no difficulty: its edit cannot be marked.
  editor.Source = EditorSource::Save;
  ASSERT_TRUE(EditMany<Dialog>(RecordList::Country, {41}, [](Dialog& d) {
    EXPECT_FALSE(d.EdDifficulty.Enabled());
    EXPECT_FALSE(d.MmIntro.Enabled());
    EXPECT_TRUE(d.EdPlayerNo.Value() == -1 && !d.EdPlayerNo.Enabled());
    return ModalResult::Ok;
  }));
  EXPECT_EQ(low.difficulty, 3);
}

}  // namespace
}  // namespace kelm::test
