// The army dialog: every army shown as stored and, closed with OK and no
// change, left as it was in its source (status 8 without a row, ability
// maxima and attack 0 below the edits' bounds, and whatever kind,
// direction and levels the source holds); one change writes just its
// field; the kind deciding which controls are enabled; the save file's
// disabled controls keeping their values; the status and level rows of
// the main window; the multi-record edit.
#include "editor/dialogs/army_dialog.h"

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using records::ArmyFields;
using Dialog = TEditorArmyForm;

// Armies 0-3 led by generals 0-3 and so present; 0-2 combat armies, 3 a
// transport; army 1 in status 8; army 2 with leadership maximum and
// attack 0 (game memory only holds them).
Pokes PokesOf(Kind kind) {
  Pokes pokes;
  // Memory layout poked here: each army's id goes into its own record at +12 as a U32, and +8
  // holds 1 only for army 3. Status 8 goes to army 1 at +36, and army 2 gets zero bytes at +196
  // and +201. The first test reads the last two back as EdTS and EdAtk equal to 0.
  if (kind == Kind::Memory) {
    const records::Table& t = GameMemory::kArmies;
    for (int id = 0; id < 4; ++id) {
      pokes.push_back(U32(t.At(id) + 12, id));
      pokes.push_back(U32(t.At(id) + 8, id == 3 ? 1 : 0));
    }
    pokes.push_back(U32(t.At(1) + 36, 8));
    pokes.push_back(U8(t.At(2) + 196, 0));
    pokes.push_back(U8(t.At(2) + 201, 0));
  } else if (kind == Kind::Save) {
    const records::Table& t = GameSaveFile::kArmies;
    for (int id = 0; id < 4; ++id) {
      pokes.push_back(U16(t.At(id) + 1, id));
      pokes.push_back(U8(t.At(id), id == 3 ? 1 : 0));
    }
    pokes.push_back(U8(t.At(1) + 18, 8));
  }
  // Any other kind gets no pokes at all.
  return pokes;
}

struct ArmyDialog : DialogTest {
  // The table entry is dereferenced with no check, so only ids that hold a record may be passed.
  records::ArmyObject& Army(int id) { return *editor.Records.ArmyTable[static_cast<std::size_t>(id)]; }
  records::ArmyObject& NewArmy(int id, int leader) {
    records::ArmyObject& army = Put(editor.Records.ArmyTable, id);
    army.leader = leader;
    return army;
  }
  // Labels are skipped. The names come in ForEachControl's order, and the tests compare them with
  // ordered vectors, so that order is part of what they check.
  static std::vector<std::string> Disabled(Dialog& d) {
    std::vector<std::string> names;
    ForEachControl(d, [&](TControl& control) {
      if (!control.Enabled() && control.Kind() != ControlKind::Label) names.push_back(control.Name());
    });
    return names;
  }
};

TEST_F(ArmyDialog, OkWithoutAChangeKeepsEveryArmyAndItsSource) {
  for (Kind kind : {Kind::Save, Kind::Memory}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    MakeConsistent();
    const Bytes before = Saved();
    ASSERT_EQ(Army(1).status, 8);
    const std::vector<std::string> listed = Captions(editor.LstVwArmy);
    ASSERT_GE(listed.size(), 4u);
    // Each list caption starts with the army id, which std::stoi reads up to the first non-digit.
    for (const std::string& caption : listed) {
      const int id = std::stoi(caption);
      const ArmyFields shown = Army(id);
      ASSERT_TRUE(Open<Dialog>(RecordList::Army, id, [&](Dialog& d) {
        if (id == 1) {
          EXPECT_EQ(d.CbBxStatus.Text(), "8");
        }
        if (id == 2 && kind == Kind::Memory) {
          EXPECT_EQ(d.EdTS.Value(), 0);
          EXPECT_EQ(d.EdAtk.Value(), 0);
        }
        return ModalResult::Ok;
      })) << id;
      // Fields equal to the shown copy, but still flagged as modified: OK counts as an edit even
      // when nothing differs.
      EXPECT_EQ(Army(id), shown) << id;
      EXPECT_TRUE(Army(id).modified);
    }
    // An empty difference list means that writing every army back reproduced the source's bytes
    // exactly. This includes status 8 and the zeros that lie below the edits' bounds.
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
}

TEST_F(ArmyDialog, OneChangeWritesJustItsField) {
  const struct {
    const char* what;
    int id;
    std::function<void(Dialog&)> change;
    std::uint64_t at;  // in the save's army record
    std::size_t size;
  } cases[] = {
      {"troops", 0, [](Dialog& d) { d.EdQuantity.SetValue(4321); }, 7, 2},
      {"status", 1, [](Dialog& d) { d.CbBxStatus.Choose(2); }, 18, 1},
      {"the first slot's kind", 0, [](Dialog& d) { d.CbBxEQ01.Choose(d.CbBxEQ01.ItemIndex() == 0 ? 1 : 0); }, 37, 1},
      {"the ninth slot's amount", 3, [](Dialog& d) { d.EdEQ09.SetValue(800); }, 78, 4},
      {"direction", 2, [](Dialog& d) { d.CbBxDirect.Choose(d.CbBxDirect.ItemIndex() == 5 ? 4 : 5); }, 97, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadSource(Kind::Save, PokesOf(Kind::Save));
    MakeConsistent();
    const Bytes before = Saved();
    // Each case reloads the source, so the earlier cases' writes do not carry over.
    ASSERT_TRUE(Open<Dialog>(RecordList::Army, c.id, [&](Dialog& d) {
      c.change(d);
      return ModalResult::Ok;
    }));
    const std::vector<std::size_t> changed = Differences(Saved(), before);
    ASSERT_FALSE(changed.empty());
    const std::uint64_t record = GameSaveFile::kArmies.At(c.id);
    // Every changed byte must fall in [record + at, record + at + size). For troops that means
    // offsets 7 and 8 of army 0's record; a failure prints the stray offset relative to the
    // record.
    for (std::size_t at : changed) EXPECT_TRUE(at >= record + c.at && at < record + c.at + c.size) << at - record;
  }
}

TEST_F(ArmyDialog, ATransportEnablesSlotsThreeToTwelve) {
  editor.Source = EditorSource::Memory;
  NewArmy(0, 5).kind = 1;
  NewArmy(1, 6);
  editor.ListRecords();
  const std::vector<std::string> combat{"CbBxEQ03", "EdEQ03", "CbBxEQ04", "EdEQ04", "CbBxEQ05", "EdEQ05",
                                        "CbBxEQ06", "EdEQ06", "CbBxEQ07", "EdEQ07", "CbBxEQ08", "EdEQ08",
                                        "CbBxEQ09", "EdEQ09", "CbBxEQ10", "EdEQ10", "CbBxEQ11", "EdEQ11",
                                        "CbBxEQ12", "EdEQ12"};
  // A transport disables these four, while a combat army disables slots 3 to 12 instead.
  const std::vector<std::string> transport{"EdCommand", "EdOutTurn", "CbBxReActionFlag", "EdReActionMove"};
  ASSERT_TRUE(Open<Dialog>(RecordList::Army, 0, [&](Dialog& d) {
    EXPECT_EQ(Disabled(d), transport);
    d.EdEQ12.SetValue(1200);
    // The enabled set switches at once. Slot 12's amount was set while it was enabled and is still
    // saved, into equipmentAmounts[11], though slot 12 ends up disabled.
    d.CbBxType.Choose(0);  // at once the other way
    EXPECT_EQ(Disabled(d), combat);
    EXPECT_FALSE(d.Marked(d.CbBxType));
    return ModalResult::Ok;
  }));
  EXPECT_EQ(Army(0).kind, 0);
  EXPECT_EQ(Army(0).equipmentAmounts[11], 1200);
  ASSERT_TRUE(Open<Dialog>(RecordList::Army, 1, [&](Dialog& d) {
    EXPECT_EQ(Disabled(d), combat);
    // Cancel, since army 1 is only looked at.
    return ModalResult::Cancel;
  }));
}

TEST_F(ArmyDialog, ASaveFileDisablesTheAbilitiesAndKeepsThem) {
  records::ArmyObject& army = NewArmy(0, 5);
  // Values past what the edits allow, such as 251, and -1 as an aptitude test that the stored
  // values are shown as they are.
  army.abilityMaxima = {0, 90, 251, 1, 2};
  army.aptitudes = {3, 20, -1, 0, 15, 1};
  army.movement = 0;
  const ArmyFields stored = army;
  const std::vector<std::string> slots{"CbBxEQ03", "EdEQ03", "CbBxEQ04", "EdEQ04", "CbBxEQ05", "EdEQ05",
                                       "CbBxEQ06", "EdEQ06", "CbBxEQ07", "EdEQ07", "CbBxEQ08", "EdEQ08",
                                       "CbBxEQ09", "EdEQ09", "CbBxEQ10", "EdEQ10", "CbBxEQ11", "EdEQ11",
                                       "CbBxEQ12", "EdEQ12"};
  std::vector<std::string> save = slots;
  for (const char* name : {"EdTS", "EdWL", "EdZL", "EdZZ", "EdML", "EdAtk", "EdDef", "EdCon", "EdMov", "CbBxQA",
                           "CbBxJI", "CbBxNU", "CbBxQI", "CbBxWP", "CbBxSP"})
    save.push_back(name);
  const struct {
    EditorSource source;
    std::vector<std::string> disabled;
  } cases[] = {{EditorSource::Save, save}, {EditorSource::Memory, slots}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EditorSourceText(c.source));
    editor.Source = c.source;
    editor.ListRecords();
    ASSERT_TRUE(Open<Dialog>(RecordList::Army, 0, [&](Dialog& d) {
      EXPECT_EQ(Disabled(d), c.disabled);
      // Disabled controls still show the stored values. The aptitude of -1 shows as no selected
      // item.
      EXPECT_EQ(d.EdTS.Value(), 0);
      EXPECT_EQ(d.EdZL.Value(), 251);
      EXPECT_EQ(d.EdMov.Value(), 0);
      EXPECT_EQ(d.CbBxJI.Text(), "20");
      EXPECT_EQ(d.CbBxNU.ItemIndex(), -1);
      d.EdMoney.SetValue(10);
      return ModalResult::Ok;
    }));
    // In both sources only money changes: the ability and aptitude controls give back exactly what
    // they were loaded with.
    EXPECT_EQ(army.abilityMaxima, stored.abilityMaxima);
    EXPECT_EQ(army.aptitudes, stored.aptitudes);
    EXPECT_EQ(army.movement, 0);
    EXPECT_EQ(army.money, 10);
  }
}

TEST_F(ArmyDialog, StatusesLevelsAndGeneralsAsTheMainWindowNamesThem) {
  // The dialog's status list is "普通" followed by the main window's items. Status 2 therefore shows
  // "伪报", which is item 1 in the main window's list.
  main.CbBxStraFBStat.SetItems({"混乱", "伪报", "- 3 -", "- 4 -", "- 5 -", "- 6 -", "- 7 -"});
  main.CbBxLvLimit.SetItems({"甲", "乙", "丙"});
  editor.Source = EditorSource::Memory;
  General(5, "关", "羽");
  General(6, "周", "仓");
  records::ArmyObject& army = NewArmy(4, 5);
  army.status = 2;
  // The combo boxes follow aptitudes in the order QA, JI, NU, QI, WP, SP. aptitudes[3] = 1 shows
  // as "乙", and choosing item 2 in CbBxQA later writes aptitudes[0] = 2.
  army.aptitudes[3] = 1;
  army.equipmentKinds[0] = 4;
  editor.ListRecords();
  ASSERT_TRUE(Open<Dialog>(RecordList::Army, 4, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "部队 - 关羽队");
    EXPECT_EQ(d.EdGeneral1Name.Text(), "关羽");
    EXPECT_EQ(d.CbBxStatus.Items(),
              (std::vector<std::string>{"普通", "混乱", "伪报", "- 3 -", "- 4 -", "- 5 -", "- 6 -", "- 7 -"}));
    EXPECT_EQ(d.CbBxStatus.Text(), "伪报");
    EXPECT_EQ(d.CbBxQI.Items(), (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_EQ(d.CbBxQI.Text(), "乙");
    EXPECT_EQ(d.CbBxEQ01.Text(), "骑");
    EXPECT_EQ(d.CbBxEQ02.Text(), "无");
    d.CbBxStatus.Choose(0);
    d.CbBxQA.Choose(2);
    d.CbBxEQ01.Choose(0);
    // A slot's combo index is its kind plus one, with index 0 being "无". Choosing 0 writes -1,
    // choosing 12 writes 11, and kind 4 showed as item 5.
    d.CbBxEQ02.Choose(12);
    // A deputy id fills in that general's name and goes to firstDeputy. The caption keeps the
    // leader's name.
    d.EdGeneral2ID.SetValue(6);
    EXPECT_EQ(d.EdGeneral2Name.Text(), "周仓");
    EXPECT_EQ(d.Caption(), "部队 - 关羽队");
    return ModalResult::Ok;
  }));
  EXPECT_EQ(army.status, 0);
  EXPECT_EQ(army.aptitudes[0], 2);
  EXPECT_EQ(army.equipmentKinds[0], -1);
  EXPECT_EQ(army.equipmentKinds[1], 11);
  EXPECT_EQ(army.firstDeputy, 6);
}

// The multi-record edit: a slot's kind marked "无" writes -1 and leaves the
// amount; the generals and the second move are never written, and a save
// file's ability maxima and aptitudes neither.
TEST_F(ArmyDialog, MultiRecordEditWritesWhatWasMarked) {
  // The armies are rebuilt for each source because the first pass changes them. Their leaders are
  // 10 to 12, so each one's values are distinct.
  const auto armies = [this] {
    for (int id : {0, 1, 2}) {
      records::ArmyObject& army = NewArmy(id, id + 10);
      army.equipmentKinds[4] = 3;
      army.equipmentAmounts[4] = 100 + id;
      army.secondMove = 2;
      army.abilityMaxima[0] = 80;
    }
    editor.ListRecords();
  };
  std::vector<std::string> always{"EdGeneral1ID", "EdGeneral1Name", "EdGeneral2ID", "EdGeneral2Name",
                                  "EdGeneral3ID", "EdGeneral3Name", "CbBxReActionFlag", "EdReActionMove"};
  const struct {
    EditorSource source;
    bool abilities;  // enabled
  } cases[] = {{EditorSource::Memory, true}, {EditorSource::Save, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EditorSourceText(c.source));
    editor.Source = c.source;
    armies();
    // Armies 0 and 2 are edited, and army 1 is left out to show that nothing outside the selection
    // is written.
    ASSERT_TRUE(EditMany<Dialog>(RecordList::Army, {0, 2}, [&](Dialog& d) {
      EXPECT_EQ(d.Caption(), "部队多项修改");
      EXPECT_EQ(d.EdNumber.Text(), "");
      for (const std::string& name : always) EXPECT_FALSE(FindControl(d, name)->Enabled()) << name;
      for (TControl* ability : std::initializer_list<TControl*>{&d.EdTS, &d.EdMov, &d.CbBxQA, &d.CbBxSP})
        EXPECT_EQ(ability->Enabled(), c.abilities) << ability->Name();
      // A transport enables slots 3-12; the second move stays closed.
      d.CbBxType.Choose(1);
      // The reaction move stays disabled after switching back to combat. The kind is then left as
      // a transport, which re-enables slot 5.
      d.CbBxType.Choose(0);
      EXPECT_FALSE(d.CbBxReActionFlag.Enabled());
      d.CbBxType.Choose(1);
      EXPECT_TRUE(d.CbBxEQ05.Enabled());
      d.CbBxEQ05.Choose(0);
      // This is written to abilityMaxima[0] only when the edit is enabled, that is, only for game
      // memory.
      d.EdTS.SetValue(120);  // not applied where disabled
      return ModalResult::Ok;
    }));
    for (int id : {0, 1, 2}) {
      SCOPED_TRACE(id);
      const bool selected = id != 1;
      EXPECT_EQ(Army(id).equipmentKinds[4], selected ? -1 : 3);
      // Marking a kind as "无" leaves the slot's amount, 100 + id, untouched.
      EXPECT_EQ(Army(id).equipmentAmounts[4], 100 + id);
      EXPECT_EQ(Army(id).kind, selected ? 1 : 0);
      EXPECT_EQ(Army(id).abilityMaxima[0], selected && c.abilities ? 120 : 80);
      EXPECT_EQ(Army(id).leader, id + 10);
      EXPECT_EQ(Army(id).secondMove, 2);
    }
  }
}

}  // namespace
}  // namespace kelm::test
