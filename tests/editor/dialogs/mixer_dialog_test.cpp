// The state-title dialog: every title shown as stored and, closed with OK
// and no change, left as it was in each source (also an exclusive
// technology the main window does not list and the bits of hidden
// technology boxes); one change writes just its field; the texts keep to
// what the game holds.
#include "editor/dialogs/mixer_dialog.h"

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using records::MixerFields;
using Dialog = TEditorMixerForm;

TListItem ExclusiveTech(int n, const std::string& name) {
  TListItem row;
  row.Caption = std::to_string(n);
  row.SubItems.assign(10, "");
  row.SubItems[0] = name;
  return row;
}

struct MixerDialog : DialogTest {
  MixerDialog() {
    main.LstVwTechE.AddItem(ExclusiveTech(3, "连弩"));
    main.LstVwTechE.AddItem(ExclusiveTech(9, "象兵"));
  }
  const MixerFields& Fields(int id) { return *editor.Records.MixerTable[static_cast<std::size_t>(id)]; }
  bool OpenTitle(int id, std::function<ModalResult(Dialog&)> act) {
    return Open<Dialog>(RecordList::Mixer, id, std::move(act));
  }
};

// Title 6's texts as one the game wrote (zero after the text), its
// exclusive technologies 9 and 100, the second one not listed.
Pokes PokesOf(Kind kind) {
  switch (kind) {
    case Kind::Memory: {
      const std::uint64_t at = GameMemory::kStateTitles.At(6);
      return {Str(at + 4, "Han", 5), U8(at + 12, 9), U8(at + 13, 100), Str(at + 22, "intro", 63)};
    }
    case Kind::Save:
    case Kind::Scenario: {
      const std::uint64_t at =
          kind == Kind::Save ? GameSaveFile::kStateTitles.At(6) : GameScenarioFile::kStateTitles.At(6);
      return {Str(at, "Han", 5), U8(at + 8, 9), U8(at + 9, 100), Str(at + 18, "intro", 63)};
    }
    default:
      return {};
  }
}

TEST_F(MixerDialog, OkWithoutAChangeKeepsEveryTitleAndItsSource) {
  for (Kind kind : {Kind::Save, Kind::Scenario, Kind::Memory}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    MakeConsistent();
    const Bytes before = Saved();
    for (int id = 0; id < 84; ++id) {
      const MixerFields shown = Fields(id);
      ASSERT_TRUE(OpenTitle(id, [&](Dialog& d) {
        if (id == 6) {
          EXPECT_EQ(d.Caption(), "杂项 - 6");
          EXPECT_EQ(d.EdName.Text(), "Han");
          EXPECT_EQ(d.CbBxExclusive1.Text(), "9: 象兵");
          EXPECT_EQ(d.CbBxExclusive2.Text(), "100");
        }
        return ModalResult::Ok;
      })) << id;
      EXPECT_EQ(Fields(id), shown) << id;
    }
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
}

TEST_F(MixerDialog, OneChangeWritesJustItsField) {
  const std::uint64_t title = GameSaveFile::kStateTitles.At(6);
  const struct {
    const char* what;
    std::function<void(Dialog&)> change;
    std::uint64_t at;
    std::size_t size;
  } cases[] = {
      {"name", [](Dialog& d) { d.EdName.SetText("蜀"); }, title, 5},
      {"first exclusive technology", [](Dialog& d) { d.CbBxExclusive1.Choose(1); }, title + 8, 1},
      {"second exclusive technology", [](Dialog& d) { d.CbBxExclusive2.Choose(0); }, title + 9, 1},
      {"a disabled technology", [](Dialog& d) { d.Techs.Box(20).SetChecked(!d.Techs.Box(20).Checked()); },
       title + 12, 1},
      {"introduction", [](Dialog& d) { d.MmIntro.SetText("汉室"); }, title + 18, 63},
      {"emperor-selectable", [](Dialog& d) { d.CkBxAvailable.SetChecked(!d.CkBxAvailable.Checked()); }, title + 83,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadSource(Kind::Save, PokesOf(Kind::Save));
    MakeConsistent();
    const Bytes before = Saved();
    ASSERT_TRUE(OpenTitle(6, [&](Dialog& d) {
      c.change(d);
      return ModalResult::Ok;
    }));
    const std::vector<std::size_t> changed = Differences(Saved(), before);
    ASSERT_FALSE(changed.empty());
    for (std::size_t at : changed) EXPECT_TRUE(at >= c.at && at < c.at + c.size) << at - title;
  }
}

TEST_F(MixerDialog, ChoicesBoxesAndTexts) {
  editor.Source = EditorSource::Scenario;
  records::MixerObject& title = Put(editor.Records.MixerTable, 2);
  title.exclusiveTech1 = 3;
  title.exclusiveTech2 = -1;
  title.SetTechDisabled(1, true);   // technology 1 has a row: shown ticked
  title.SetTechDisabled(40, true);  // no row of technology 40: hidden, kept
  editor.ListRecords();
  ASSERT_TRUE(OpenTitle(2, [](Dialog& d) {
    EXPECT_EQ(d.CbBxExclusive1.Items(), (std::vector<std::string>{"无", "3: 连弩", "9: 象兵"}));
    EXPECT_EQ(d.CbBxExclusive1.ItemIndex(), 1);
    EXPECT_EQ(d.CbBxExclusive2.ItemIndex(), 0);
    EXPECT_TRUE(d.Techs.Box(1).Checked());
    EXPECT_FALSE(d.Techs.Box(40).Visible());
    EXPECT_EQ(d.Techs.Box(1).Hint(), "勾选表示禁用该科技");
    // No source disables anything.
    ForEachControl(d, [](TControl& c) { EXPECT_TRUE(c.Enabled()) << c.Name(); });
    d.EdName.SetText("大汉国");  // 6 bytes: the game holds 5
    EXPECT_EQ(d.EdName.Text(), "大汉");
    d.Techs.Box(1).SetChecked(false);
    d.CbBxExclusive2.Choose(2);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(title.name, G("大汉"));
  EXPECT_FALSE(title.IsTechDisabled(1));
  EXPECT_TRUE(title.IsTechDisabled(40));
  EXPECT_EQ(title.exclusiveTech2, 9);
  EXPECT_TRUE(title.modified);
  ASSERT_TRUE(OpenTitle(2, [](Dialog& d) {
    d.EdName.SetText("魏");
    return ModalResult::Cancel;
  }));
  EXPECT_EQ(title.name, G("大汉"));
}

// "杂项多项修改": a name marked empty empties every selected title's name; a
// marked box sets its one bit; the rest is kept.
TEST_F(MixerDialog, MultiRecordEditOfTitles) {
  editor.Source = EditorSource::Save;
  records::MixerObject& a = Put(editor.Records.MixerTable, 0);
  records::MixerObject& b = Put(editor.Records.MixerTable, 1);
  records::MixerObject& c = Put(editor.Records.MixerTable, 2);
  for (records::MixerObject* title : {&a, &b, &c}) title->name = G("汉");
  a.introduction = G("甲");
  b.exclusiveTech1 = 9;
  c.SetTechDisabled(5, true);
  editor.ListRecords();
  ASSERT_TRUE(EditMany<Dialog>(RecordList::Mixer, {0, 1}, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "杂项多项修改");
    EXPECT_TRUE(d.EdName.Enabled());
    EXPECT_EQ(d.CbBxExclusive1.Items().size(), 3u);
    d.EdName.SetText("x");
    d.EdName.SetText("");
    d.Techs.Box(3).SetChecked(true);
    return ModalResult::Ok;
  }));
  for (records::MixerObject* title : {&a, &b}) {
    EXPECT_EQ(title->name, "");
    EXPECT_TRUE(title->IsTechDisabled(3));
    EXPECT_FALSE(title->IsTechDisabled(2));
    EXPECT_TRUE(title->modified);
  }
  EXPECT_EQ(a.introduction, G("甲"));
  EXPECT_EQ(b.exclusiveTech1, 9);
  EXPECT_EQ(c.name, G("汉"));
  EXPECT_FALSE(c.IsTechDisabled(3));
  EXPECT_FALSE(c.modified);
}

}  // namespace
}  // namespace kelm::test
