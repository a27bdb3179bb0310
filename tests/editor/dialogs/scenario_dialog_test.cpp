// The scenario information dialog: shown as stored (a number of 40 beyond
// the edit's bound, a day of 5, an option beyond its items) and kept so by
// OK, in each source; the year's sign; the extended flag that gives the
// extended bytes a zero block or empties them; what each source disables;
// the title panel after OK.
#include "editor/dialogs/scenario_dialog.h"

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using records::ScenarioFields;
using Dialog = TEditorScenarioForm;

// extendShown counts calls of the editor's ExtendShown hook, which the extended flag triggers.
struct ScenarioDialog : DialogTest {
  int extendShown = 0;
  ScenarioDialog() { editor.ExtendShown = [this] { ++extendShown; }; }

  records::ScenarioObject& Scenario() { return *editor.Records.CurrentScenario; }
  // Installs a modal hook that hands the shown form to act, then clicks the main window's modify
  // button. It returns whether any form was shown.
  bool OpenScenario(std::function<ModalResult(Dialog&)> act) {
    bool opened = false;
    ui.onShowModal = [&](TForm& form) {
      opened = true;
      // A reference dynamic_cast throws std::bad_cast if the shown form is not the scenario
      // dialog.
      return act(dynamic_cast<Dialog&>(form));
    };
    editor.BtnModifySce.Click();
    // Cleared because the hook captures act and opened by reference, and both end with this call.
    ui.onShowModal = nullptr;
    return opened;
  }
  // A scenario file's information, loaded.
  void LoadScenarioFile(const Pokes& pokes = {}) { LoadSource(Kind::Scenario, pokes); }
};

// Every kind that is poked gets scenario number 40. Memory also gets day 5 and an option of 7, at
// + 4, + 16 and + 32 past the version marker. The default branch returns no pokes.
Pokes PokesOf(Kind kind) {
  switch (kind) {
    case Kind::Memory:
      return {U32(GameMemory::kVersionMarker + 4, 40), U32(GameMemory::kVersionMarker + 16, 5),
              U32(GameMemory::kVersionMarker + 32, 7)};
    case Kind::Save: return {U8(435, 40)};
    case Kind::Scenario: return {U8(90, 40)};
    default: return {};
  }
}

TEST_F(ScenarioDialog, OkWithoutAChangeKeepsTheInformationAndItsSource) {
  for (Kind kind : {Kind::Save, Kind::Scenario, Kind::Memory}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    MakeConsistent();
    const Bytes before = Saved();
    const ScenarioFields shown = Scenario();
    const std::vector<std::uint8_t> extended = editor.ExtendedBytes;
    ASSERT_TRUE(OpenScenario([&](Dialog& d) {
      EXPECT_EQ(d.EdScenarioID.Value(), 40);
      // The hint gives the range 0-31, yet the stored 40 is shown unclamped.
      EXPECT_EQ(d.EdScenarioID.Hint(), "范围：0-31");
      if (kind == Kind::Memory) {
        EXPECT_EQ(d.EdScenarioDate.Value(), 5);
        EXPECT_EQ(d.CbBxHandicap.Text(), "7");
      }
      return ModalResult::Ok;
    }));
    // Only the ScenarioFields part of the object is compared.
    EXPECT_EQ(static_cast<const ScenarioFields&>(Scenario()), shown);
    EXPECT_EQ(editor.ExtendedBytes, extended);
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
  // The extended flag was never changed, so the hook never ran.
  EXPECT_EQ(extendShown, 0);
}

// A negative year is shown as its magnitude, with the era button down and captioned BC.
TEST_F(ScenarioDialog, TheYearsSignAndTheTitlePanel) {
  LoadScenarioFile();
  Scenario().year = -200;
  Scenario().number = 3;
  ASSERT_TRUE(OpenScenario([](Dialog& d) {
    EXPECT_EQ(d.EdScenarioYear.Value(), 200);
    EXPECT_TRUE(d.SpBtnADBC.Down());
    EXPECT_EQ(d.SpBtnADBC.Caption(), "BC");
    return ModalResult::Ok;
  }));
  EXPECT_EQ(Scenario().year, -200);
  ASSERT_TRUE(OpenScenario([](Dialog& d) {
    // Clicking the era button flips it to AD, so OK stores the year as +200.
    d.SpBtnADBC.Click();
    EXPECT_EQ(d.SpBtnADBC.Caption(), "AD");
    d.EdScenarioName.SetText("新剧本名称很长很长很长");  // eleven characters, 16 bytes kept
    d.EdScenarioMonth.SetValue(3);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(Scenario().year, 200);
  // Eleven characters are cut to the first eight, which take the 16 game bytes kept.
  EXPECT_EQ(Scenario().name, G("新剧本名称很长很"));
  // After OK the main window's number, name and date edits show the new values.
  EXPECT_EQ(editor.EdSceNo.Text(), "3");
  EXPECT_EQ(editor.EdSceName.Text(), "新剧本名称很长很");
  EXPECT_EQ(editor.EdSceDate.Text(), Utf8FromGbk(Scenario().DateText()));
  // Cancel keeps everything.
  const ScenarioFields kept = Scenario();
  ASSERT_TRUE(OpenScenario([](Dialog& d) {
    d.EdScenarioMonth.SetValue(9);
    d.EdEmperorID.SetValue(4);
    return ModalResult::Cancel;
  }));
  EXPECT_EQ(static_cast<const ScenarioFields&>(Scenario()), kept);
  EXPECT_EQ(editor.EdSceNo.Text(), "3");
}

// Checking the flag gives a block of 262144 zero bytes and one ExtendShown call. OK with the flag
// left alone keeps the block and makes no call. Unchecking empties the block and makes a second
// call.
TEST_F(ScenarioDialog, TheExtendedFlagGivesOrTakesTheBlock) {
  LoadScenarioFile();
  ASSERT_FALSE(Scenario().extended);
  ASSERT_TRUE(editor.ExtendedBytes.empty());
  ASSERT_TRUE(OpenScenario([](Dialog& d) {
    EXPECT_TRUE(d.CkBxExtend.Enabled());
    d.CkBxExtend.SetChecked(true);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(editor.ExtendedBytes, std::vector<std::uint8_t>(262144, 0));
  EXPECT_EQ(extendShown, 1);
  // A marker byte shows that the later OK keeps the existing block instead of making a new one.
  editor.ExtendedBytes[7] = 0x42;
  ASSERT_TRUE(OpenScenario([](Dialog&) { return ModalResult::Ok; }));
  EXPECT_EQ(editor.ExtendedBytes.size(), 262144u);
  EXPECT_EQ(editor.ExtendedBytes[7], 0x42);
  EXPECT_EQ(extendShown, 1);
  ASSERT_TRUE(OpenScenario([](Dialog& d) {
    d.CkBxExtend.SetChecked(false);
    return ModalResult::Ok;
  }));
  EXPECT_TRUE(editor.ExtendedBytes.empty());
  EXPECT_EQ(extendShown, 2);
}

// Unlike the other dialogs' tests, labels are not filtered out here, so the lists hold every
// disabled control.
TEST_F(ScenarioDialog, SourcesDisableWhatTheyDoNotHold) {
  const struct {
    Kind kind;
    std::vector<std::string> disabled;
  } cases[] = {
      {Kind::Save, {"EdScenarioName", "MmScenarioInfo", "CkBxExtend"}},
      {Kind::Scenario,
       {"CbBxHandicap", "CbBxDeath", "CbBxAbilityChange", "CbBxPhotoChange", "CbBxFemale", "CbBxEvent", "CbBxLifetime",
        "CbBxEnableMagic", "EdTenDay"}},
      {Kind::Memory, {"EdScenarioName", "MmScenarioInfo", "CkBxExtend"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(KindName(c.kind));
    LoadSource(c.kind);
    ASSERT_TRUE(OpenScenario([&](Dialog& d) {
      std::vector<std::string> disabled;
      ForEachControl(d, [&](TControl& control) {
        if (!control.Enabled()) disabled.push_back(control.Name());
      });
      EXPECT_EQ(disabled, c.disabled);
      return ModalResult::Cancel;
    }));
  }
}

TEST_F(ScenarioDialog, EmperorDescriptionAndDay) {
  LoadScenarioFile();
  General(4, "刘", "协");
  Scenario().description = G("第一行");
  Scenario().day = 5;
  ASSERT_TRUE(OpenScenario([](Dialog& d) {
    EXPECT_EQ(d.EdScenarioDate.Value(), 5);
    d.EdEmperorID.SetValue(4);
    EXPECT_EQ(d.EdEmperorName.Text(), "刘协");
    // A number with no general shows itself in the name edit.
    d.EdEmperorID.SetValue(1500);
    EXPECT_EQ(d.EdEmperorName.Text(), "1500");
    d.EdEmperorID.SetValue(4);
    // After the number is set back to a general's, the field is no longer marked.
    EXPECT_FALSE(d.Marked(d.EdEmperorID));
    // Only a second double click or a row closes the list here.
    d.Pickers()[0]->NameDblClick();
    d.FormClick();
    EXPECT_TRUE(d.LstBxEmperorFilter.Visible());
    d.Pickers()[0]->NameDblClick();
    EXPECT_FALSE(d.LstBxEmperorFilter.Visible());
    d.MmScenarioInfo.SetText(d.MmScenarioInfo.Text() + "\r\n第二行");
    return ModalResult::Ok;
  }));
  EXPECT_EQ(Scenario().emperor, 4);
  EXPECT_EQ(Scenario().description, G("第一行\r\n第二行"));
  EXPECT_EQ(Scenario().day, 5);
  ASSERT_TRUE(OpenScenario([](Dialog& d) {
    // 310 characters are cut to 304, and OK stores the cut text.
    d.MmScenarioInfo.SetText(std::string(310, 'a'));
    EXPECT_EQ(d.MmScenarioInfo.Text(), std::string(304, 'a'));
    return ModalResult::Ok;
  }));
  EXPECT_EQ(Scenario().description, std::string(304, 'a'));
}

}  // namespace
}  // namespace kelm::test
