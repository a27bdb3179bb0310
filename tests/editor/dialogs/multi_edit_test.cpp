// The multi-record edit from the lists' popup: which pages have one, the
// dialog shown unfilled with its caption and disables, Cancel, OK without a
// mark (every selected record modified and refilled, no field changed, a
// save writing the same bytes), marks that apply a value even when set
// back, the general's like and dislike slots one by one, a city field into
// the selected cities only, and a marked control the source disables.
#include "editor/dialogs/multi_edit.h"

#include "dialog_fixture.h"
#include "editor/dialogs/city_dialog.h"
#include "editor/dialogs/general_dialog.h"

namespace kelm::test {
namespace {

using records::CityFields;
using records::GeneralFields;
using GeneralForm = TEditorGeneralForm;
using CityForm = TEditorCityForm;

struct MultiEdit : DialogTest {
  bool MenuEnabled() {
    editor.PopMenuList.Popup();
    return editor.PopMenuList.Find("NMultiEdit")->Enabled;
  }

  records::GeneralObject& Gen(int id) { return *editor.Records.GeneralTable[static_cast<std::size_t>(id)]; }
  records::CityObject& City(int id) { return *editor.Records.CityTable[static_cast<std::size_t>(id)]; }

  // Generals 1, 2 and 3 with their own likes and dislikes, cities 0, 1, 2.
  void Records(EditorSource source) {
    editor.Source = source;
    for (int id : {1, 2, 3}) {
      records::GeneralObject& g = General(id, "甲", "乙");
      for (int slot = 0; slot < 5; ++slot) {
        g.liked[static_cast<std::size_t>(slot)] = id * 10 + slot;
        g.disliked[static_cast<std::size_t>(slot)] = id * 100 + slot;
      }
      g.abilities = {70, 71, 72, 73, 74};
      g.abilityExp = {5, 5, 5, 5, 5};
    }
    for (int id : {0, 1, 2}) {
      records::CityObject& c = Put(editor.Records.CityTable, id);
      c.name = G("城");
      c.money = 1000 + id;
      c.corps = 3;
      c.commerce = 10;
      c.farming = 2;
      c.lp7E = 2 * 256 + 10;
    }
    editor.ListRecords();
  }
};

TEST_F(MultiEdit, ThePagesWithAnEditAndTheirDialogs) {
  Records(EditorSource::Memory);
  const struct {
    int page;
    const char* dialog;  // none: nothing opens and the entry is unavailable
    const char* caption;
  } cases[] = {
      {0, "EditorGeneralForm", "武将多项修改"},
      {3, "EditorCityForm", "城市多项修改"},
      {2, nullptr, nullptr},
      {7, nullptr, nullptr},
      {kExtendPage, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    for (int i = 0; i < kRecordLists; ++i) editor.ListOf(static_cast<RecordList>(i)).SelectAll();
    editor.PageCtrl.SetActivePageIndex(c.page);
    EXPECT_EQ(MenuEnabled(), c.dialog != nullptr);
    ui.modalForms.clear();
    std::string caption, number = "unset";
    ui.onShowModal = [&](TForm& form) {
      caption = form.Caption();
      if (auto* edit = dynamic_cast<TEdit*>(FindControl(form, "EdNumber"))) number = edit->Text();
      return ModalResult::Ok;
    };
    editor.PopMenuList.Find("NMultiEdit")->Enabled = true;  // chosen all the same
    editor.PopMenuList.Choose(0);
    ui.onShowModal = nullptr;
    if (!c.dialog) {
      EXPECT_TRUE(ui.modalForms.empty());
      continue;
    }
    EXPECT_EQ(ui.modalForms, std::vector<std::string>{c.dialog});
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(number, "");
  }
  EXPECT_TRUE(ui.messages.empty());

  // No row selected: no dialog.
  editor.LstVwGeneral.ClearSelection();
  editor.PageCtrl.SetActivePageIndex(0);
  EXPECT_FALSE(ChooseMultiEdit<GeneralForm>([](GeneralForm&) { return ModalResult::Ok; }));
}

TEST_F(MultiEdit, CancelChangesNothingAndOkWithoutAMarkOnlyFlagsAndRefills) {
  Records(EditorSource::Save);
  const GeneralFields kept[] = {Gen(1), Gen(2), Gen(3)};
  ASSERT_TRUE(EditMany<GeneralForm>(RecordList::General, {1, 3}, [](GeneralForm& d) {
    d.EdTS.SetValue(99);
    return ModalResult::Cancel;
  }));
  for (int id : {1, 2, 3}) {
    EXPECT_EQ(Gen(id), kept[id - 1]) << id;
    EXPECT_FALSE(Gen(id).modified) << id;
  }

  // Changed behind the list: the refill shows it on the selected rows only.
  for (int id : {1, 2, 3}) Gen(id).loyalty = 77;
  const TListItem stale = editor.LstVwGeneral.Item(1);
  ASSERT_TRUE(EditMany<GeneralForm>(RecordList::General, {1, 3}, [](GeneralForm& d) {
    EXPECT_EQ(d.EdNumber.Text(), "");
    int marked = 0;
    ForEachControl(d, [&](TControl& c) { marked += d.Marked(c) ? 1 : 0; });
    EXPECT_EQ(marked, 0);
    return ModalResult::Ok;
  }));
  for (int id : {1, 2, 3}) {
    SCOPED_TRACE(id);
    GeneralFields expected = kept[id - 1];
    expected.loyalty = 77;
    EXPECT_EQ(Gen(id), expected);
    EXPECT_EQ(Gen(id).modified, id != 2);
  }
  const TListView& list = editor.LstVwGeneral;
  for (int row = 0; row < list.Count(); ++row) {
    const int id = std::stoi(list.Item(row).Caption);
    if (id == 2) {
      EXPECT_EQ(list.Item(row).SubItems, stale.SubItems);
    } else {
      EXPECT_EQ(list.Item(row).SubItems, editor.RowOf(RecordList::General, id).SubItems) << id;
    }
  }
}

TEST_F(MultiEdit, AMarkedValueReachesEverySelectedRecordEvenSetBack) {
  Records(EditorSource::Save);
  Gen(3).abilities[0] = 40;
  // A row whose slot was emptied after listing is passed over.
  editor.Records.GeneralTable[2].reset();
  ASSERT_TRUE(EditMany<GeneralForm>(RecordList::General, {1, 2, 3}, [](GeneralForm& d) {
    d.EdTS.SetValue(50);
    d.EdTS.SetValue(1);  // as it showed
    d.CkBxDebateSkillGB.SetChecked(true);
    d.CkBxDebateSkillGB.SetChecked(false);  // marked, left unchecked
    d.CbBxSkill.Choose(0);                  // "无"
    return ModalResult::Ok;
  }));
  for (int id : {1, 3}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Gen(id).abilities, (std::array<std::int32_t, 5>{1, 71, 72, 73, 74}));
    EXPECT_FALSE(Gen(id).debateSkills[1]);
    EXPECT_EQ(Gen(id).skill, -1);
    EXPECT_EQ(Gen(id).surname, G("甲"));
    EXPECT_TRUE(Gen(id).modified);
  }
}

TEST_F(MultiEdit, LikesAndDislikesAreSetSlotBySlot) {
  const struct {
    const char* what;
    std::function<void(GeneralForm&)> mark;
    std::array<int, 5> liked;  // of general 1; -1: its own
    std::array<int, 5> disliked;
  } cases[] = {
      {"third like", [](GeneralForm& d) { d.EdLove3ID.SetValue(7); }, {-1, -1, 7, -1, -1}, {-1, -1, -1, -1, -1}},
      {"first dislike", [](GeneralForm& d) { d.EdHate1ID.SetValue(9); }, {-1, -1, -1, -1, -1}, {9, -1, -1, -1, -1}},
      {"last of both",
       [](GeneralForm& d) {
         d.EdLove5ID.SetValue(4);
         d.EdHate5ID.SetValue(5);
       },
       {-1, -1, -1, -1, 4},
       {-1, -1, -1, -1, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Records(EditorSource::Memory);
    ASSERT_TRUE(EditMany<GeneralForm>(RecordList::General, {1, 2}, [&](GeneralForm& d) {
      c.mark(d);
      return ModalResult::Ok;
    }));
    for (int id : {1, 2, 3}) {
      SCOPED_TRACE(id);
      for (std::size_t slot = 0; slot < 5; ++slot) {
        const int own = id * 10 + static_cast<int>(slot);
        const int ownDislike = id * 100 + static_cast<int>(slot);
        EXPECT_EQ(Gen(id).liked[slot], id != 3 && c.liked[slot] >= 0 ? c.liked[slot] : own) << slot;
        EXPECT_EQ(Gen(id).disliked[slot], id != 3 && c.disliked[slot] >= 0 ? c.disliked[slot] : ownDislike)
            << slot;
      }
    }
  }
}

TEST_F(MultiEdit, WhatTheSourceOrTheEditNeverWritesStaysDisabledAndUnapplied) {
  const struct {
    EditorSource source;
    std::vector<std::string> disabled;
    std::vector<std::string> enabled;
  } cases[] = {
      {EditorSource::Memory,
       {"EdLastName", "EdFirstName", "EdNickName", "CbBx3DModelType", "Ed3DHead", "CkBx3DArrow", "CbBx3DHorse"},
       {"EdTSExp", "CbBxOwned", "EdPhotoID", "EdLove1ID"}},
      {EditorSource::Scenario, {"EdTSExp", "EdStrength", "CbBxOwned", "CkBxBookDead", "Ed3DFace"}, {"EdTS", "EdLoyalty"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EditorSourceText(c.source));
    Records(c.source);
    ASSERT_TRUE(EditMany<GeneralForm>(RecordList::General, {1, 2}, [&](GeneralForm& d) {
      for (const std::string& name : c.disabled) EXPECT_FALSE(FindControl(d, name)->Enabled()) << name;
      for (const std::string& name : c.enabled) EXPECT_TRUE(FindControl(d, name)->Enabled()) << name;
      // Set by the program on disabled controls: marked all the same.
      d.EdTSExp.SetValue(3000);
      d.EdLastName.SetText("丙");
      d.EdTS.SetValue(88);
      return ModalResult::Ok;
    }));
    for (int id : {1, 2}) {
      SCOPED_TRACE(id);
      EXPECT_EQ(Gen(id).abilityExp[0], c.source == EditorSource::Scenario ? 5 : 3000);
      EXPECT_EQ(Gen(id).surname, G("甲"));
      EXPECT_EQ(Gen(id).abilities[0], 88);
    }
  }
}

TEST_F(MultiEdit, ACityFieldGoesToTheSelectedCitiesOnly) {
  Records(EditorSource::Save);
  ASSERT_TRUE(EditMany<CityForm>(RecordList::City, {0, 2}, [](CityForm& d) {
    EXPECT_FALSE(d.EdName.Enabled());
    EXPECT_FALSE(d.EdMayorID.Enabled());
    EXPECT_FALSE(d.EdMayorName.Enabled());
    EXPECT_EQ(d.CbBxGroup.Items().front(), "无");
    d.EdMoney.SetValue(5555);
    d.CbBxGroup.Choose(0);
    d.EdFarming.SetValue(4);
    return ModalResult::Ok;
  }));
  for (int id : {0, 1, 2}) {
    SCOPED_TRACE(id);
    const bool chosen = id != 1;
    EXPECT_EQ(City(id).money, chosen ? 5555 : 1000 + id);
    EXPECT_EQ(City(id).corps, chosen ? -1 : 3);
    EXPECT_EQ(City(id).farming, chosen ? 4 : 2);
    EXPECT_EQ(City(id).lp7E, chosen ? 4 * 256 + 10 : 2 * 256 + 10);
    EXPECT_EQ(City(id).commerce, 10);
    EXPECT_EQ(City(id).name, G("城"));
    EXPECT_EQ(City(id).modified, chosen);
  }

  // A scenario file: the state flags cannot be marked.
  Records(EditorSource::Scenario);
  ASSERT_TRUE(EditMany<CityForm>(RecordList::City, {0, 1}, [](CityForm& d) {
    EXPECT_FALSE(d.CkBxStatPlag.Enabled());
    EXPECT_FALSE(d.EdEmptyBY.Enabled());
    d.CkBxStatPlag.SetChecked(true);
    d.CkBxPropJZ.SetChecked(true);
    return ModalResult::Ok;
  }));
  for (int id : {0, 1}) {
    EXPECT_FALSE(City(id).stateFlags[0]) << id;
    EXPECT_TRUE(City(id).properties[4]) << id;
  }
}

// Every record of the lists selected, OK without a mark: each is written
// back, and the file or the game holds the bytes it held.
TEST_F(MultiEdit, ASaveAfterOkWithoutAMarkWritesTheSameBytes) {
  const auto from = static_cast<std::uint32_t>(GameMemory::kCities.At(0));
  const auto span = static_cast<std::size_t>(GameMemory::kGenerals.End() - from);
  for (Kind kind : {Kind::Save, Kind::Scenario, Kind::NewGeneral, Kind::GeneralGlobal, Kind::Memory}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind);
    MakeConsistent();
    // The cities' word as their commerce and farming give it, which the
    // city edit keeps; saved, so that the file or the game holds the
    // consistent records from here, and none left modified.
    for (auto& city : editor.Records.CityTable)
      if (city) city->lp7E = city->farming * 256 + city->commerce;
    const auto flagAll = [&](bool modified) {
      for (auto& g : editor.Records.GeneralTable)
        if (g) g->modified = modified;
      for (auto& c : editor.Records.CityTable)
        if (c) c->modified = modified;
    };
    flagAll(true);
    Saved();
    flagAll(false);
    const Bytes before = Saved();
    const Bytes held = game ? game->Peek(from, span) : Bytes();
    std::vector<RecordList> kinds{RecordList::General};
    if (editor.LstVwCity.Count() > 0) kinds.push_back(RecordList::City);
    for (RecordList list : kinds) {
      editor.PageCtrl.SetActivePageIndex(PageOfList(list));
      editor.ListOf(list).SelectAll();
      ASSERT_GT(editor.ListOf(list).SelCount(), 0);
      ui.onShowModal = [](TForm&) { return ModalResult::Ok; };
      editor.PopMenuList.Choose(0);
      ui.onShowModal = nullptr;
    }
    for (const TListItem& row : editor.LstVwGeneral.Items())
      EXPECT_TRUE(Gen(std::stoi(row.Caption)).modified) << row.Caption;
    const Bytes after = Saved();
    if (game) {
      EXPECT_EQ(Differences(game->Peek(from, span), held), std::vector<std::size_t>{});
    } else {
      EXPECT_EQ(Differences(after, before), std::vector<std::size_t>{});
    }
  }
}

}  // namespace
}  // namespace kelm::test
