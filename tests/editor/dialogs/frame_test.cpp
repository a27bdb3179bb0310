// The record dialogs' frame: change marks only once the dialog is Loaded,
// spin edits that show a stored value beyond their bounds as it is, texts
// cut to what the game holds at a whole character, the field bindings that
// write back only what the user changed, and the choice boxes that keep a
// stored number without a row.
#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_kinds.h"
#include "editor/editor_fixture.h"

namespace kelm::test {
namespace {

struct Probe : TRecordDialog {
  explicit Probe(TEditorForm& editor) : TRecordDialog(editor, "ProbeForm", "probe") {
    Watch(EdMerit);
    Watch(EdCitizen);
    Watch(EdName, 8);
    Watch(MmText, 10);
    Watch(CbBxKind);
    Watch(CkBxFlag);
    Watch(EdYear);
    SpBtnYear.OnClick = [this] { ChangedMark(EdYear); };
  }
  TSpinEdit EdMerit{this, "EdMerit", 0, 60000, 0};
  TSpinEdit EdCitizen{this, "EdCitizen", 100, 10000000, 100};
  TEdit EdName{this, "EdName"};
  TMemo MmText{this, "MmText"};
  TComboBox CbBxKind{this, "CbBxKind", {"甲", "乙", "丙"}};
  TCheckBox CkBxFlag{this, "CkBxFlag", "标志"};
  TSpinEdit EdYear{this, "EdYear", 1, 3000, 1};
  TSpeedButton SpBtnYear{this, "SpBtnYear", "AD", 1, false, true};
  TComboBox CbBxCorps{this, "CbBxCorps"};
};

struct Rec {
  std::int32_t merit = 0;
  std::int32_t citizens = 100;
  std::string name;  // GBK
  std::string text;
  std::int32_t kind = 0;
  bool flag = false;
  std::int32_t year = 1;
  std::int32_t corps = -1;
  bool operator==(const Rec&) const = default;
};

struct Frame : EditorTest {
  Probe dialog{editor};
  ChoiceBox corps{dialog.CbBxCorps, [](std::int32_t id) { return id == 5 ? std::string("五") : std::string(); }};
  FieldBindings<Rec> table;

  Frame() {
    IdPositionMap map;
    map.Link(3, 1);
    map.Link(7, 2);
    corps.SetLinkedRows({"无", "三", "七"}, map);
    table.Add(SpinField<Rec>(dialog, "merit", dialog.EdMerit, &Rec::merit));
    table.Add(SpinField<Rec>(dialog, "citizens", dialog.EdCitizen, &Rec::citizens))
        .DisabledBy({EditorSource::Scenario});
    table.Add(TextField<Rec>("name", dialog.EdName, &Rec::name)).NotInMultiEdit();
    table.Add(MemoField<Rec>("text", dialog.MmText, &Rec::text));
    table.Add(ItemField<Rec>("kind", dialog.CbBxKind, &Rec::kind));
    table.Add(CheckField<Rec>("flag", dialog.CkBxFlag, &Rec::flag))
        .DisabledBy({EditorSource::Scenario, EditorSource::GeneralGlobal});
    table.Add(YearField<Rec>(dialog, "year", dialog.EdYear, dialog.SpBtnYear, &Rec::year));
    table.Add(ChoiceField<Rec>("corps", corps, &Rec::corps));
  }

  // Each control changed as a user would change it.
  std::vector<std::pair<const char*, std::function<void()>>> Changes() {
    return {
        {"spin", [this] { dialog.EdMerit.SetValue(dialog.EdMerit.Value() + 1); }},
        {"edit", [this] { dialog.EdName.SetText(dialog.EdName.Text() == "新" ? "旧" : "新"); }},
        {"memo", [this] { dialog.MmText.SetText(dialog.MmText.Text() + "言"); }},
        {"combo", [this] { dialog.CbBxKind.Choose((dialog.CbBxKind.ItemIndex() + 1) % 3); }},
        {"check", [this] { dialog.CkBxFlag.SetChecked(!dialog.CkBxFlag.Checked()); }},
        {"sign", [this] { dialog.SpBtnYear.Click(); }},
    };
  }
};

TEST_F(Frame, OnlyALoadedDialogMarksAndAMarkStays) {
  const TControl* changed[] = {&dialog.EdMerit, &dialog.EdName, &dialog.MmText,
                               &dialog.CbBxKind, &dialog.CkBxFlag, &dialog.EdYear};
  auto changes = Changes();
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(changes[i].first);
    changes[i].second();
    EXPECT_FALSE(dialog.Marked(*changed[i]));
    EXPECT_EQ(changed[i]->Color(), -1);
  }
  dialog.Loaded = true;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(changes[i].first);
    changes[i].second();
    EXPECT_TRUE(dialog.Marked(*changed[i]));
    EXPECT_EQ(changed[i]->Color(), kChangedMarkColor);
    changes[i].second();  // and back, or on: it stays marked
    EXPECT_TRUE(dialog.Marked(*changed[i]));
  }
  EXPECT_FALSE(dialog.Marked(dialog.EdCitizen));
  EXPECT_FALSE(dialog.Marked(dialog.SpBtnYear));  // the sign marks its year
}

TEST_F(Frame, StoredValuesBeyondTheBoundsShowAsTheyAre) {
  TSpinEdit& merit = dialog.EdMerit;
  dialog.ShowValue(merit, 65000);
  EXPECT_EQ(merit.Value(), 65000);
  EXPECT_EQ(merit.MaxValue(), 65000);
  // What the user types keeps to the bounds; the stored value may come back.
  const struct {
    int typed, kept;
  } typed[] = {{64000, 60000}, {65000, 65000}, {500, 500}, {60001, 60000}, {0, 0}};
  for (const auto& t : typed) {
    merit.SetValue(t.typed);
    EXPECT_EQ(merit.Value(), t.kept) << t.typed;
  }
  // A value within the bounds gives them back.
  dialog.ShowValue(merit, 100);
  EXPECT_EQ(merit.MaxValue(), 60000);
  merit.SetValue(65000);
  EXPECT_EQ(merit.Value(), 60000);

  dialog.ShowValue(dialog.EdCitizen, 50);
  EXPECT_EQ(dialog.EdCitizen.Value(), 50);
  dialog.EdCitizen.SetValue(70);
  EXPECT_EQ(dialog.EdCitizen.Value(), 100);
  // A typed value set back still counts as the user's change.
  dialog.Loaded = true;
  dialog.ShowValue(merit, 65000);
  merit.SetValue(64000);
  EXPECT_TRUE(dialog.Marked(merit));
}

TEST_F(Frame, TextsKeepWhatTheGameHoldsAtAWholeCharacter) {
  const struct {
    const char* typed;
    const char* kept;
  } names[] = {
      {"a张三李四", "a张三李"},      // nine bytes: the last character goes whole
      {"张三李四", "张三李四"},      // eight
      {"ab张三李四", "ab张三李"},
      {"ABCDEFGHI", "ABCDEFGH"},
  };
  for (const auto& n : names) {
    dialog.EdName.SetText(n.typed);
    EXPECT_EQ(dialog.EdName.Text(), n.kept) << n.typed;
    EXPECT_LE(GbkFromUtf8(dialog.EdName.Text()).size(), 8u);
  }
  EXPECT_EQ(dialog.EdName.MaxLength, 8);
  // A line break is never cut in half.
  dialog.MmText.SetText("123456789\r\nab");
  EXPECT_EQ(dialog.MmText.Text(), "123456789");
  dialog.MmText.SetText("12345678\r\nab");
  EXPECT_EQ(dialog.MmText.Text(), "12345678\r\n");
}

TEST_F(Frame, OkWritesOnlyWhatTheControlsGiveBackOtherwise) {
  // Values no control shows as they stand: beyond a spin edit, an item
  // beyond the items, a corps without a row, a year 0.
  const Rec stored{65000, 50, G("张三"), G("一\r\n二"), 7, true, -190, 5};
  Rec r = stored;
  table.Fill(r);
  EXPECT_EQ(dialog.EdYear.Value(), 190);
  EXPECT_TRUE(dialog.SpBtnYear.Down());
  EXPECT_EQ(dialog.CbBxKind.Text(), "7");
  EXPECT_EQ(dialog.CbBxCorps.Text(), "5: 五");
  EXPECT_EQ(table.Commit(r), 0);
  EXPECT_EQ(r, stored);

  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void(Rec&)> expect;
  } cases[] = {
      {"merit", [&] { dialog.EdMerit.SetValue(100); }, [](Rec& e) { e.merit = 100; }},
      {"name", [&] { dialog.EdName.SetText("李四"); }, [](Rec& e) { e.name = GbkFromUtf8("李四"); }},
      {"kind", [&] { dialog.CbBxKind.Choose(1); }, [](Rec& e) { e.kind = 1; }},
      {"flag", [&] { dialog.CkBxFlag.SetChecked(false); }, [](Rec& e) { e.flag = false; }},
      {"sign", [&] { dialog.SpBtnYear.Click(); }, [](Rec& e) { e.year = 190; }},
      {"corps", [&] { dialog.CbBxCorps.Choose(2); }, [](Rec& e) { e.corps = 7; }},
      {"corps none", [&] { dialog.CbBxCorps.Choose(0); }, [](Rec& e) { e.corps = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rec record = stored;
    table.Fill(record);
    c.change();
    EXPECT_EQ(table.Commit(record), 1);
    Rec expected = stored;
    c.expect(expected);
    EXPECT_EQ(record, expected);
  }
  // A change undone is no change.
  Rec record = stored;
  table.Fill(record);
  dialog.EdMerit.SetValue(10);
  dialog.EdMerit.SetValue(65000);
  EXPECT_EQ(table.Commit(record), 0);
}

TEST_F(Frame, MultiEditAppliesTheMarkedFieldsToEveryRecord) {
  table.DisableForMultiEdit(EditorSource::Save);
  EXPECT_FALSE(dialog.EdName.Enabled());  // never written by the multi-record edit
  EXPECT_TRUE(dialog.CkBxFlag.Enabled());
  dialog.Loaded = true;
  dialog.EdMerit.SetValue(300);
  dialog.CkBxFlag.SetChecked(true);
  dialog.CkBxFlag.SetChecked(false);  // marked, and applied as it ends
  dialog.EdName.SetText("名");        // (a user could not; marked all the same)
  dialog.SpBtnYear.Click();
  Rec a{1, 200, "a", "t", 2, true, 184, 3};
  Rec b{2, 300, "b", "u", 0, true, -5, 7};
  for (Rec* r : {&a, &b}) EXPECT_EQ(table.ApplyMarked(*r, dialog), 3);
  EXPECT_EQ(a, (Rec{300, 200, "a", "t", 2, false, -1, 3}));
  EXPECT_EQ(b, (Rec{300, 300, "b", "u", 0, false, -1, 7}));
}

TEST_F(Frame, FieldsASourceLacksAreDisabled) {
  const struct {
    EditorSource source;
    bool citizens, flag;
  } cases[] = {
      {EditorSource::Memory, true, true},
      {EditorSource::Scenario, false, false},
      {EditorSource::GeneralGlobal, true, false},
  };
  for (const auto& c : cases) {
    Probe fresh(editor);
    FieldBindings<Rec> bindings;
    bindings.Add(SpinField<Rec>(fresh, "citizens", fresh.EdCitizen, &Rec::citizens)).DisabledBy({EditorSource::Scenario});
    bindings.Add(CheckField<Rec>("flag", fresh.CkBxFlag, &Rec::flag))
        .DisabledBy({EditorSource::Scenario, EditorSource::GeneralGlobal});
    bindings.Disable(c.source);
    EXPECT_EQ(fresh.EdCitizen.Enabled(), c.citizens) << EditorSourceText(c.source);
    EXPECT_EQ(fresh.CkBxFlag.Enabled(), c.flag) << EditorSourceText(c.source);
  }
}

TEST_F(Frame, ChoiceBoxKeepsANumberWithoutARow) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int first;  // counted rows, or linked (first -2)
    std::int32_t stored;
    std::string shown;
    std::int32_t value;
  } cases[] = {
      {"linked", {"无", "三", "七"}, -2, 7, "七", 7},
      {"linked none", {"无", "三", "七"}, -2, -1, "无", -1},
      {"linked kept", {"无", "三", "七"}, -2, 5, "5: 五", 5},
      {"counted from -1", {"无", "a", "b"}, -1, 1, "b", 1},
      {"counted kept", {"无", "a", "b"}, -1, -3, "-3", -3},
      {"items none", {"a", "b"}, 0, -1, "", -1},
      {"items beyond", {"a", "b"}, 0, 9, "9", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TComboBox box(nullptr, "CbBx");
    ChoiceBox choice(box, [](std::int32_t id) { return id == 5 ? std::string("五") : std::string(); });
    if (c.first == -2) {
      IdPositionMap map;
      map.Link(3, 1);
      map.Link(7, 2);
      choice.SetLinkedRows(c.rows, map);
    } else {
      choice.SetCountedRows(c.rows, c.first);
    }
    choice.Show(c.stored);
    EXPECT_EQ(box.Text(), c.shown);
    EXPECT_EQ(choice.Value(), c.value);
  }
}

}  // namespace
}  // namespace kelm::test
