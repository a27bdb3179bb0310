// The general dialog: a row's double click shows every field as stored,
// also values no control could take (merit beyond the bound, a quiver byte
// of 58, a corps without a commander, an army whose leader is not loaded);
// OK without a change leaves the general and, saved, its source byte for
// byte as it was; one change writes just its field; the sources' disabled
// controls; the choice lists from the main window's skills and level names.
#include "editor/dialogs/general_dialog.h"

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using records::GeneralFields;
using Dialog = TEditorGeneralForm;

// Closes the dialog with OK without touching a control, so whatever is committed comes only from
// the values the dialog showed.
ModalResult Ok(Dialog&) { return ModalResult::Ok; }

struct GeneralDialog : DialogTest {
  // Dereferences the table entry for `id` with no check, so `id` must be one the table holds; the
  // result is a reference into the table, not a copy.
  const GeneralFields& Fields(int id) { return *editor.Records.GeneralTable[static_cast<std::size_t>(id)]; }
  // Opens the general dialog for list row `id` and runs `act` while it is shown; every caller
  // asserts that the result is true.
  bool OpenGeneral(int id, std::function<ModalResult(Dialog&)> act) {
    return Open<Dialog>(RecordList::General, id, std::move(act));
  }
  // Every seventh general of the list, and the last.
  std::vector<int> Sample() {
    std::vector<int> ids;
    const TListView& list = editor.LstVwGeneral;
    // The row captions are general ids. Stepping by 7 takes rows 0, 7, 14, …, so a 20-row list
    // gives the rows 0, 7 and 14, and then row 19 as the last.
    for (int row = 0; row < list.Count(); row += 7) ids.push_back(std::stoi(list.Item(row).Caption));
    // The last row is added even when the stride already reached it; a 15-row list gives row 14
    // twice, so one id may be opened twice. An empty list yields no ids.
    if (list.Count() > 0) ids.push_back(std::stoi(list.Item(list.Count() - 1).Caption));
    return ids;
  }
};

// Generals in no corps (the save's checks then pass without touching
// them), general `edge` with values beyond what the controls take.
Pokes FilePokes(const records::Table& generals, int edge) {
  Pokes pokes;
  // Every record from `first` through `last`, inclusive, gets the one-byte poke at +95. `At(id)`
  // is the record's starting offset in the file.
  for (int id = generals.first; id <= generals.last; ++id) pokes.push_back(U8(generals.At(id) + 95, 0xFF));
  // Start of the one general that gets out-of-range values. The pokes below are relative to it,
  // and U8 or U16 gives each field's width.
  const std::uint64_t g = generals.At(edge);
  pokes.push_back(U16(g + 105, 65000));  // merit
  pokes.push_back(U8(g + 135 + 7, 58));  // quiver
  pokes.push_back(U16(g + 58, 0));       // birth year 0
  pokes.push_back(U8(g + 130, 9));       // a voice beyond the items
  pokes.push_back(U8(g + 135, 5));       // a model type beyond the items
  return pokes;
}

Pokes MemoryPokes() {
  Pokes pokes;
  // Covers ids 0 through 1099 and writes a 32-bit -1 at +148 in each memory record.
  for (int id = 0; id < 1100; ++id) pokes.push_back(U32(GameMemory::kGenerals.At(id) + 148, -1));
  const std::uint32_t five = GameMemory::kGenerals.At(5);
  // General 5 gets the same out-of-range merit, quiver and voice as in `FilePokes`, but at memory
  // offsets and widths (voice is 32-bit here). Birth year and model type are not poked.
  pokes.push_back(U16(five + 174, 65000));
  pokes.push_back(U8(five + 276 + 7, 58));
  pokes.push_back(U32(five + 256, 9));
  return pokes;
}

// NewGeneral marks general 855 instead of 5. GeneralGlobal gets a single poke, merit at +158, and
// no corps pokes.
Pokes PokesOf(Kind kind) {
  switch (kind) {
    case Kind::Memory: return MemoryPokes();
    case Kind::Save: return FilePokes(GameSaveFile::kGenerals, 5);
    case Kind::Scenario: return FilePokes(GameScenarioFile::kGenerals, 5);
    case Kind::NewGeneral: return FilePokes(NewGeneralFile::kGenerals, 855);
    case Kind::GeneralGlobal: return {U16(GeneralGlobalFile::kGenerals.At(5) + 158, 65000)};
  }
  // Reached for any `Kind` the switch does not name, and gives no pokes.
  return {};
}

// Memory last: the general files are not loaded while a game runs.
constexpr Kind kKinds[] = {Kind::Save, Kind::Scenario, Kind::NewGeneral, Kind::GeneralGlobal, Kind::Memory};

TEST_F(GeneralDialog, OkWithoutAChangeKeepsEveryGeneralAndItsSource) {
  for (Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    MakeConsistent();
    // The baseline is taken after `MakeConsistent`, so the comparison below sees only what the
    // dialogs' OKs add.
    const Bytes before = Saved();
    for (int id : Sample()) {
      // A copy taken before the dialog opens, because `Fields` returns a reference into the table
      // that OK rewrites.
      const GeneralFields shown = Fields(id);
      ASSERT_TRUE(OpenGeneral(id, Ok)) << id;
      EXPECT_EQ(Fields(id), shown) << id;
      // OK flags the record as modified even when no field changed, yet the saved bytes must still
      // match.
      EXPECT_TRUE(editor.Records.GeneralTable[static_cast<std::size_t>(id)]->modified) << id;
    }
    // An empty list of differing offsets means the save after all the OKs matches the baseline
    // byte for byte.
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
}

TEST_F(GeneralDialog, StoredValuesShowAsTheyAre) {
  LoadSource(Kind::Save, PokesOf(Kind::Save));
  // Confirms the poke reached the record before checking that the dialog shows it.
  ASSERT_EQ(Fields(5).merit, 65000);
  ASSERT_TRUE(OpenGeneral(5, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "武将 - " + Utf8FromGbk(d.Editor.Records.GeneralTable[5]->surname +
                                                 d.Editor.Records.GeneralTable[5]->givenName));
    EXPECT_EQ(d.EdNumber.Text(), "5");
    // 65000 shows unchanged, above the spin edit's own bounds.
    EXPECT_EQ(d.EdContribution.Value(), 65000);
    EXPECT_TRUE(d.CkBx3DArrow.Checked());
    // The poked birth year of 0 shows as 1.
    EXPECT_EQ(d.EdBirthYear.Value(), 1);
    // Voice 9 and model type 5 have no item, so each box shows the bare number as its text.
    EXPECT_EQ(d.CbBxPropVoice.Text(), "9");
    EXPECT_EQ(d.CbBx3DModelType.Text(), "5");
    EXPECT_EQ(d.CbBxPropVoice.Items()[6], "专用声音1");
    EXPECT_EQ(d.CbBxPropVoice.Items()[7], "专用声音2");
    return ModalResult::Cancel;
  }));
}

TEST_F(GeneralDialog, OneChangeWritesJustItsField) {
  // The liked list starts at +75 with two bytes per entry, so the third entry is at 75 + 2·2 = 79.
  // The model type case spans 8 bytes from +135 because the quiver byte at +142 changes with it.
  struct Case {
    const char* what;
    std::function<void(Dialog&)> change;
    std::uint64_t at;  // in the save's general record
    std::size_t size;
  } cases[] = {
      {"loyalty", [](Dialog& d) { d.EdLoyalty.SetValue(77); }, 104, 1},
      {"birth year's sign", [](Dialog& d) { d.SpBtnBirth.Click(); }, 58, 2},
      {"liked general 3", [](Dialog& d) { d.EdLove3ID.SetValue(12); }, 75 + 4, 2},
      {"model type, and the quiver with it", [](Dialog& d) { d.CbBx3DModelType.Choose(1); }, 135, 8},
      {"surname", [](Dialog& d) { d.EdLastName.SetText("诸葛"); }, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case reloads the poked save, so a change from one case never shows up among the next
    // case's differences.
    LoadSource(Kind::Save, PokesOf(Kind::Save));
    MakeConsistent();
    const Bytes before = Saved();
    ASSERT_TRUE(OpenGeneral(5, [&](Dialog& d) {
      c.change(d);
      return ModalResult::Ok;
    }));
    const std::vector<std::size_t> changed = Differences(Saved(), before);
    // At least one byte must differ, so a change that wrote nothing fails here instead of passing
    // the range check with nothing to check.
    ASSERT_FALSE(changed.empty());
    const std::uint64_t record = GameSaveFile::kGenerals.At(5);
    // Each differing offset, taken from general 5's record start, must lie in [at, at + size). For
    // example, the surname case allows only offsets 0 to 19.
    for (std::size_t at : changed) EXPECT_TRUE(at >= record + c.at && at < record + c.at + c.size) << at - record;
  }
}

TEST_F(GeneralDialog, YearsSignsAndTheQuiver) {
  editor.Source = EditorSource::Memory;
  // `g` is the live record, so each check after a dialog sees what that OK wrote.
  records::GeneralObject& g = General(7, "张", "飞");
  g.birthYear = -190;
  g.model3d[7] = 58;
  // Relists so that the General list has a row for id 7 before the dialog opens.
  editor.ListRecords();
  ASSERT_TRUE(OpenGeneral(7, [](Dialog& d) {
    // -190 shows as 190 with the sign button down.
    EXPECT_EQ(d.EdBirthYear.Value(), 190);
    EXPECT_TRUE(d.SpBtnBirth.Down());
    EXPECT_EQ(d.SpBtnBirth.Caption(), "BC");  // on show
    d.SpBtnBirth.Click();
    EXPECT_EQ(d.SpBtnBirth.Caption(), "AD");
    d.EdStageYear.SetValue(0);
    EXPECT_EQ(d.EdStageYear.Value(), 1);
    d.CkBx3DArrow.SetChecked(false);
    return ModalResult::Ok;
  }));
  // The click turned the sign off, so OK writes +190.
  EXPECT_EQ(g.birthYear, 190);
  EXPECT_EQ(g.appearanceYear, 1);
  // An unchecked arrow stores 0xFF. Checked again it stores 20, and after model type 1 it stores
  // 11.
  EXPECT_EQ(g.model3d[7], 0xFF);
  ASSERT_TRUE(OpenGeneral(7, [](Dialog& d) {
    d.CkBx3DArrow.SetChecked(true);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(g.model3d[7], 20);
  ASSERT_TRUE(OpenGeneral(7, [](Dialog& d) {
    d.CbBx3DModelType.Choose(1);  // 1-娇小 has a quiver of its own
    return ModalResult::Ok;
  }));
  EXPECT_EQ(g.model3d[7], 11);
  // Cancel keeps the record as it is.
  const GeneralFields kept = g;
  // Cleared so the check below can show that Cancel does not set the flag again.
  g.modified = false;
  ASSERT_TRUE(OpenGeneral(7, [](Dialog& d) {
    d.EdLoyalty.SetValue(1);
    return ModalResult::Cancel;
  }));
  // Compared as `GeneralFields`, which leaves out whatever `GeneralObject` adds beyond the fields.
  EXPECT_EQ(static_cast<const GeneralFields&>(g), kept);
  EXPECT_FALSE(g.modified);
}

TEST_F(GeneralDialog, ChoicesKeepWhatHasNoRow) {
  editor.Source = EditorSource::Save;
  General(3, "张", "飞");
  Put(editor.Records.GroupTable, 5).force = 0;  // a corps without commander
  auto& army = Put(editor.Records.ArmyTable, 12);
  army.leader = 1500;  // not loaded
  records::GeneralObject& g = General(7, "关", "羽");
  g.corps = 5;
  // Location 99 is army 12 (87 + 12). It shows as "99: 12队" even though that army's leader, 1500,
  // has no record.
  g.location = 87 + 12;
  g.ownForce = 9;  // no such force
  g.skill = 500;   // not in the skill list
  g.homePlace = 30;
  g.officialRank = 80;
  // The skill choices are rebuilt from the main window's list. A row whose caption is not a number
  // is skipped, and the stored 500, which has no row, is appended as a bare number.
  main.LstVwSkill.ClearItems();
  main.LstVwSkill.AddItem({"1", {"突击"}});
  main.LstVwSkill.AddItem({"10", {"神速"}});
  main.LstVwSkill.AddItem({"x", {"不是编号"}});  // left out
  editor.ListRecords();
  const GeneralFields stored = g;
  ASSERT_TRUE(OpenGeneral(7, [](Dialog& d) {
    // Corps 5 exists but has no commander, so only its number shows.
    EXPECT_EQ(d.CbBxGroup.Text(), "5");
    EXPECT_EQ(d.CbBxLocation.Text(), "99: 12队");
    EXPECT_EQ(d.CbBxOwned.Text(), "9");
    EXPECT_EQ(d.CbBxSkill.Items(), (std::vector<std::string>{"无", "1: 突击", "10: 神速", "500"}));
    EXPECT_EQ(d.CbBxSkill.Text(), "500");
    EXPECT_EQ(d.CbBxBelongTo.Text(), d.Editor.PlaceNameByIndex(30));
    // Rank 80 is shown at index 81, one past the rank, in a box of 82 items.
    EXPECT_EQ(d.CbBxOfficer.ItemIndex(), 81);
    EXPECT_EQ(d.CbBxOfficer.Items().size(), 82u);
    EXPECT_EQ(d.CbBxQA.Items(), d.Editor.Main.CbBxLvLimit.Items());
    return ModalResult::Ok;
  }));
  // OK without a change writes every value that has no row back unchanged.
  EXPECT_EQ(static_cast<const GeneralFields&>(g), stored);
  ASSERT_TRUE(OpenGeneral(7, [](Dialog& d) {
    // Skill row 2 is "10: 神速", so skill becomes 10. Corps row 0 stands for none and gives -1.
    d.CbBxSkill.Choose(2);
    d.CbBxGroup.Choose(0);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(g.skill, 10);
  EXPECT_EQ(g.corps, -1);
}

TEST_F(GeneralDialog, SourcesDisableWhatTheyDoNotHold) {
  General(7, "关", "羽");
  General(900, "新", "人");
  // Collects the enabled input controls in the order `ForEachControl` visits them, with `EdNumber`
  // left out.
  const auto enabledInputs = [](Dialog& d) {
    std::vector<std::string> names;
    ForEachControl(d, [&](TControl& c) {
      const bool input = c.Kind() == ControlKind::Edit || c.Kind() == ControlKind::SpinEdit ||
                         c.Kind() == ControlKind::ComboBox || c.Kind() == ControlKind::CheckBox ||
                         c.Kind() == ControlKind::SpeedButton;
      if (input && c.Enabled() && c.Name() != "EdNumber") names.push_back(c.Name());
    });
    return names;
  };
  const struct {
    EditorSource source;
    int id;
    std::vector<std::string> disabled;  // some of them
    std::vector<std::string> enabled;
  } cases[] = {
      {EditorSource::Memory, 7, {}, {"EdTSExp", "CbBxOwned", "EdLastName"}},
      {EditorSource::Scenario, 7, {"EdTSExp", "EdMLShow", "EdSPExp", "CbBxOwned", "EdForbidLeaderID", "EdForbidLeaderName",
                                "CkBxBookDead"},
       {"CbBxGroup", "EdLoyalty", "EdPreferLeaderID"}},
      {EditorSource::NewGeneral, 900, {"CbBxGroup", "CbBxLocation", "EdContribution", "CbBxOfficer", "EdCapture"},
       {"EdLastName", "EdPhotoID"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EditorSourceText(c.source));
    editor.Source = c.source;
    editor.ListRecords();
    ASSERT_TRUE(OpenGeneral(c.id, [&](Dialog& d) {
      const std::vector<std::string> on = enabledInputs(d);
      // A count of 0 means the control is disabled or is not an input; a count of 1 means it is
      // enabled.
      for (const std::string& name : c.disabled) EXPECT_EQ(std::count(on.begin(), on.end(), name), 0) << name;
      for (const std::string& name : c.enabled) EXPECT_EQ(std::count(on.begin(), on.end(), name), 1) << name;
      return ModalResult::Cancel;
    }));
  }
  // The general global data file: what stays is the abilities, skill,
  // aptitudes, the signs, growth, debate skills, six personality values
  // and the liked and disliked generals.
  editor.Source = EditorSource::GeneralGlobal;
  editor.ListRecords();
  // This is an exact list in control order, so any extra enabled input, a missing one, or a change
  // of order fails.
  ASSERT_TRUE(OpenGeneral(7, [&](Dialog& d) {
    EXPECT_EQ(enabledInputs(d),
              (std::vector<std::string>{
                  "SpBtnBirth",        "SpBtnStage",        "SpBtnDeath",        "EdTS",
                  "EdWL",              "EdZL",              "EdZZ",              "EdML",
                  "CbBxSkill",         "CbBxQA",            "CbBxJI",            "CbBxNU",
                  "CbBxQI",            "CbBxWP",            "CbBxSP",            "CbBxAbGrowTS",
                  "CbBxAbGrowWL",      "CbBxAbGrowZL",      "CbBxAbGrowZZ",      "CbBxAbGrowML",
                  "CkBxDebateSkillDH", "CkBxDebateSkillGB", "CkBxDebateSkillWS", "CkBxDebateSkillZJ",
                  "CkBxDebateSkillNS", "CbBxPropMorality",  "CbBxPropCharacter", "CbBxPropVoice",
                  "CbBxPropTone",      "CbBxPropAmbition",  "CbBxPropRoyalFaith", "EdLove1ID",
                  "EdLove1Name",       "EdLove2ID",         "EdLove2Name",       "EdLove3ID",
                  "EdLove3Name",       "EdLove4ID",         "EdLove4Name",       "EdLove5ID",
                  "EdLove5Name",       "EdHate1ID",         "EdHate1Name",       "EdHate2ID",
                  "EdHate2Name",       "EdHate3ID",         "EdHate3Name",       "EdHate4ID",
                  "EdHate4Name",       "EdHate5ID",         "EdHate5Name",
              }));
    return ModalResult::Cancel;
  }));
}

TEST_F(GeneralDialog, NamesKeepWhatTheGameHolds) {
  editor.Source = EditorSource::Memory;
  records::GeneralObject& g = General(7, "关", "羽");
  editor.ListRecords();
  ASSERT_TRUE(OpenGeneral(7, [](Dialog& d) {
    d.EdLastName.SetText("a诸葛孔明");  // nine bytes
    EXPECT_EQ(d.EdLastName.Text(), "a诸葛孔");
    d.EdNickName.SetText("孔明a");  // five bytes fit
    d.EdFirstName.SetText("abcdefghij");
    return ModalResult::Ok;
  }));
  // OK stores GBK. "a诸葛孔明" is 9 bytes, so the cut drops 明 whole and leaves 7 bytes.
  EXPECT_EQ(g.surname, G("a诸葛孔"));
  EXPECT_EQ(g.styleName, G("孔明a"));
  // ASCII is stored as typed, and the ten letters are cut to eight.
  EXPECT_EQ(g.givenName, "abcdefgh");
}

TEST_F(GeneralDialog, MultiRecordEditWritesTheMarkedFieldsOnly) {
  editor.Source = EditorSource::Save;
  records::GeneralObject& a = General(1, "甲", "");
  records::GeneralObject& b = General(2, "乙", "");
  a.liked = {1, 2, 3, 4, 5};
  b.liked = {6, 7, 8, 9, 10};
  // Built without `Open`, so the choices are loaded here by hand before the multi-record edit.
  Dialog dialog(editor);
  dialog.LoadChoices();
  dialog.Bindings.DisableForMultiEdit(editor.Source);
  // Fields the multi-record edit never writes are disabled, so the surname and the 3D head cannot
  // be marked by a user.
  EXPECT_FALSE(dialog.EdLastName.Enabled());
  EXPECT_FALSE(dialog.Ed3DHead.Enabled());
  // Changes mark only from here on, following the frame's rule that only a Loaded dialog marks.
  dialog.Loaded = true;
  dialog.EdLove3ID.SetValue(2);
  dialog.EdTS.SetValue(99);
  // Each marked field is copied into both generals; every unmarked field keeps that general's own
  // value.
  for (records::GeneralObject* g : {&a, &b}) dialog.Bindings.ApplyMarked(*g, dialog);
  // Only the third liked slot was marked, so it is the only slot written; the other four keep each
  // general's own ids.
  EXPECT_EQ(a.liked, (std::array<std::int32_t, 5>{1, 2, 2, 4, 5}));
  EXPECT_EQ(b.liked, (std::array<std::int32_t, 5>{6, 7, 2, 9, 10}));
  EXPECT_EQ(a.abilities[0], 99);
  // `EdTS` writes `abilities[0]`; the second ability was not marked, so b keeps it.
  EXPECT_EQ(b.abilities[1], 1);
  EXPECT_EQ(a.surname, G("甲"));
}

}  // namespace
}  // namespace kelm::test
