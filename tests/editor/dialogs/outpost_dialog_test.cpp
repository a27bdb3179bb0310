// The pass and port dialog: every pass and port shown as stored and, closed
// with OK and no change, left as it was in its source (a corps without a
// row, citizens below and morale above the edits' bounds); one change
// writes just its field, into the right table; the scenario file's disabled
// controls; the name's limit in game bytes; the multi-record edit.
#include "editor/dialogs/outpost_dialog.h"

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using records::OutpostFields;
using Dialog = TEditorPassPortForm;

// Pass 3 is pointed at this corps both by PokesOf in the source and by Consistent in the loaded
// tables.
constexpr int kOddCorps = 44;  // present, without a commander: no row

// Pass and Port hand out references into the editor's record tables, so a read after a dialog
// closes sees what the dialog wrote.
struct OutpostDialog : DialogTest {
  const OutpostFields& Pass(int id) { return *editor.Records.PassTable[static_cast<std::size_t>(id)]; }
  const OutpostFields& Port(int id) { return *editor.Records.PortTable[static_cast<std::size_t>(id)]; }

  // The checks of a save pass: no force or corps but the odd one, which
  // pass 3 belongs to.
  void Consistent() {
    // MakeConsistent runs first and the two values follow it, so they hold whatever it does to the
    // tables and match what PokesOf wrote into the source: force 30, and pass 3 in corps 44.
    MakeConsistent();
    editor.Records.GroupTable[kOddCorps]->force = 30;
    editor.Records.PassTable[3]->corps = kOddCorps;
  }
};

// Where a source holds the fields the fixture sets.
struct Layout {
  // The pass, port and corps tables of one source, used with At(id) to find a record's start.
  records::Table passes, ports, corps;
  std::size_t refWidth;  // of a pass's corps and a corps' force
  // Offsets inside a record: corpsAt and citizensAt and moraleAt in a pass or port, commanderAt in
  // a corps.
  std::uint64_t corpsAt, citizensAt, moraleAt, commanderAt;
  std::size_t commanderWidth;
};

// Save and Scenario share one set of offsets, with one-byte references and a two-byte commander.
// Memory uses four-byte references and a four-byte commander. The default branch covers Scenario
// and any other kind.
Layout LayoutOf(Kind kind) {
  switch (kind) {
    case Kind::Memory:
      // For example, a memory pass has its corps at record + 32, citizens at + 48 and morale at +
      // 96. A memory corps has its commander at + 12, four bytes wide.
      return {GameMemory::kPasses, GameMemory::kPorts, GameMemory::kCorps, 4, 32, 48, 96, 12, 4};
    case Kind::Save:
      return {GameSaveFile::kPasses, GameSaveFile::kPorts, GameSaveFile::kCorps, 1, 0, 13, 61, 2, 2};
    default:
      return {GameScenarioFile::kPasses, GameScenarioFile::kPorts, GameScenarioFile::kCorps, 1, 0, 13, 61, 2, 2};
  }
}

// Every pass and port in no corps but pass 3 (in the odd corps), pass 3
// with 50 citizens and morale 251.
Pokes PokesOf(Kind kind) {
  const Layout l = LayoutOf(kind);
  // A corps' force sits four bytes into the record where references are four bytes wide (Memory),
  // and at the record's start otherwise.
  const std::uint64_t corpsForceAt = l.refWidth == 4 ? 4 : 0;
  Pokes pokes;
  // All 10 passes and 35 ports start with corps -1, so pass 3 is the only one that belongs to a
  // corps.
  for (int id = 0; id < 10; ++id) pokes.push_back(Int(l.passes.At(id) + l.corpsAt, l.refWidth, -1));
  for (int id = 0; id < 35; ++id) pokes.push_back(Int(l.ports.At(id) + l.corpsAt, l.refWidth, -1));
  // Pushed after the loop's -1 at the same address, so pass 3 ends in the odd corps.
  pokes.push_back(Int(l.passes.At(3) + l.corpsAt, l.refWidth, kOddCorps));
  pokes.push_back(U32(l.passes.At(3) + l.citizensAt, 50));
  // Citizens are written as four bytes and morale as one byte, so 251 fits the field even though
  // it lies above the edit's bound.
  pokes.push_back(U8(l.passes.At(3) + l.moraleAt, 251));
  pokes.push_back(Int(l.corps.At(kOddCorps) + corpsForceAt, l.refWidth, 30));
  // A commander of -1, in the source's commander width, leaves the odd corps with no general to
  // name.
  pokes.push_back(Int(l.corps.At(kOddCorps) + l.commanderAt, l.commanderWidth, -1));
  return pokes;
}

// For each source, the bytes a save would write are taken before any dialog opens. Every pass and
// port is then opened and closed with OK, and at the end the saved bytes must not differ in a
// single position.
TEST_F(OutpostDialog, OkWithoutAChangeKeepsEveryPassAndPortAndTheirSource) {
  for (Kind kind : {Kind::Save, Kind::Scenario, Kind::Memory}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    Consistent();
    const Bytes before = Saved();
    ASSERT_EQ(Pass(3).corps, kOddCorps);
    ASSERT_EQ(Pass(3).citizens, 50);
    ASSERT_EQ(Pass(3).morale, 251);
    for (int id = 0; id < 10; ++id) {
      const OutpostFields shown = Pass(id);
      ASSERT_TRUE(Open<Dialog>(RecordList::Pass, id, [&](Dialog& d) {
        if (id == 3) {
          // With no row for the odd corps, the combo box shows its bare number as text.
          EXPECT_EQ(d.CbBxGroup.Text(), std::to_string(kOddCorps));
          EXPECT_EQ(d.EdCitizen.Value(), 50);
          EXPECT_EQ(d.EdMoral.Value(), 251);
        }
        return ModalResult::Ok;
      })) << id;
      EXPECT_EQ(Pass(id), shown) << id;
      // OK marks the record as modified even when nothing changed. The byte comparison below shows
      // that this writes nothing different.
      EXPECT_TRUE(editor.Records.PassTable[static_cast<std::size_t>(id)]->modified);
    }
    for (int id = 0; id < 35; ++id) {
      const OutpostFields shown = Port(id);
      ASSERT_TRUE(Open<Dialog>(RecordList::Port, id, [](Dialog&) { return ModalResult::Ok; })) << id;
      EXPECT_EQ(Port(id), shown) << id;
    }
    // An empty list of differing offsets means the source is byte for byte what it was.
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
}

// Each case changes one control on one Save record. Every byte that then differs must lie in the
// half-open range [record + at, record + at + size) of that record's table.
TEST_F(OutpostDialog, OneChangeWritesJustItsField) {
  const struct {
    const char* what;
    RecordList list;
    int id;
    std::function<void(Dialog&)> change;
    std::uint64_t at;  // in the save's record
    std::size_t size;
  } cases[] = {
      {"a pass's money", RecordList::Pass, 2, [](Dialog& d) { d.EdMoney.SetValue(12345); }, 5, 4},
      {"a pass's corps", RecordList::Pass, 3, [](Dialog& d) { d.CbBxGroup.Choose(0); }, 0, 1},
      {"a port's trained flag", RecordList::Port, 4,
       [](Dialog& d) { d.CkBxTrain.SetChecked(!d.CkBxTrain.Checked()); }, 66, 4},
      {"a port's catapults", RecordList::Port, 34, [](Dialog& d) { d.EdWPTS.SetValue(7); }, 41, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The source is reloaded for each case, so one case's write cannot show up in the next case's
    // differences.
    LoadSource(Kind::Save, PokesOf(Kind::Save));
    Consistent();
    const Bytes before = Saved();
    ASSERT_TRUE(Open<Dialog>(c.list, c.id, [&](Dialog& d) {
      c.change(d);
      return ModalResult::Ok;
    }));
    const std::vector<std::size_t> changed = Differences(Saved(), before);
    // Without this check, a change that was never written would pass the range loop with nothing
    // to test.
    ASSERT_FALSE(changed.empty());
    // For example, pass 2's money allows differences only at GameSaveFile::kPasses.At(2) + 5
    // through + 8.
    const std::uint64_t record =
        (c.list == RecordList::Pass ? GameSaveFile::kPasses : GameSaveFile::kPorts).At(c.id);
    for (std::size_t at : changed) EXPECT_TRUE(at >= record + c.at && at < record + c.at + c.size) << at - record;
  }
}

// General 3 commands corps 2, which gives the corps list a row "张飞" after "无". Pass 1 shows index
// 0, and port 1, set to corps 2, shows index 1.
TEST_F(OutpostDialog, CaptionNameAndChoices) {
  editor.Source = EditorSource::Memory;
  General(3, "张", "飞");
  auto& corps = Put(editor.Records.GroupTable, 2);
  corps.force = 0;
  corps.commander = 3;
  auto& pass = Put(editor.Records.PassTable, 1);
  pass.name = G("虎牢");
  auto& port = Put(editor.Records.PortTable, 1);
  port.name = G("濡须");
  port.corps = 2;
  editor.ListRecords();
  ASSERT_TRUE(Open<Dialog>(RecordList::Pass, 1, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "关隘 - 虎牢");
    EXPECT_EQ(d.EdNumber.Text(), "1");
    EXPECT_EQ(d.CbBxGroup.Items(), (std::vector<std::string>{"无", "张飞"}));
    EXPECT_EQ(d.CbBxGroup.ItemIndex(), 0);
    d.EdName.SetText("一二三四");  // seven bytes of game text at most
    EXPECT_EQ(d.EdName.Text(), "一二三");
    // Setting the governor's number fills the name edit with that general's name, and OK stores 3
    // as the governor.
    d.EdMayorID.SetValue(3);
    EXPECT_EQ(d.EdMayorName.Text(), "张飞");
    return ModalResult::Ok;
  }));
  EXPECT_EQ(pass.name, G("一二三"));
  EXPECT_EQ(pass.governor, 3);
  // Cancel discards the money of 99: the port keeps 0 and is not marked modified.
  ASSERT_TRUE(Open<Dialog>(RecordList::Port, 1, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "港口 - 濡须");
    EXPECT_EQ(d.CbBxGroup.ItemIndex(), 1);
    d.EdMoney.SetValue(99);
    return ModalResult::Cancel;
  }));
  EXPECT_EQ(port.money, 0);
  EXPECT_FALSE(port.modified);
}

// Labels are left out of the list. Only the scenario file disables anything, and it disables
// exactly these four controls, in this order.
TEST_F(OutpostDialog, AScenarioFileHoldsNoNameGovernorOrTrainedFlag) {
  const struct {
    EditorSource source;
    std::vector<std::string> disabled;
  } cases[] = {
      {EditorSource::Scenario, {"EdName", "EdMayorID", "EdMayorName", "CkBxTrain"}},
      {EditorSource::Save, {}},
      {EditorSource::Memory, {}},
  };
  // One port is placed once; each case switches the source and lists the records again before
  // opening it.
  Put(editor.Records.PortTable, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(EditorSourceText(c.source));
    editor.Source = c.source;
    editor.ListRecords();
    ASSERT_TRUE(Open<Dialog>(RecordList::Port, 0, [&](Dialog& d) {
      std::vector<std::string> disabled;
      ForEachControl(d, [&](TControl& control) {
        if (!control.Enabled() && control.Kind() != ControlKind::Label) disabled.push_back(control.Name());
      });
      EXPECT_EQ(disabled, c.disabled);
      return ModalResult::Cancel;
    }));
  }
}

// The multi-record edit: "无" detaches every selected pass or port from its
// corps; the name and governor are never written; a scenario file's
// trained flag neither.
TEST_F(OutpostDialog, MultiRecordEditOfPassesAndPorts) {
  General(3, "张", "飞");
  auto& corps = Put(editor.Records.GroupTable, 2);
  corps.force = 0;
  corps.commander = 3;
  // Rebuilt at the start of each case, so the Scenario case starts from the same records as the
  // Save case.
  const auto outposts = [this] {
    for (int id : {0, 1, 2}) {
      auto& pass = Put(editor.Records.PassTable, id);
      pass.name = G("关");
      pass.corps = 2;
      pass.governor = 3;
      auto& port = Put(editor.Records.PortTable, id);
      port.corps = 2;
      port.money = 500;
    }
    editor.ListRecords();
  };
  const struct {
    EditorSource source;
    std::vector<std::string> disabled;
  } cases[] = {
      {EditorSource::Save, {"EdName", "EdMayorID", "EdMayorName"}},
      {EditorSource::Scenario, {"EdName", "EdMayorID", "EdMayorName", "CkBxTrain"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EditorSourceText(c.source));
    editor.Source = c.source;
    outposts();
    // Only passes 0 and 2 are selected; pass 1 is the control that must stay untouched.
    ASSERT_TRUE(EditMany<Dialog>(RecordList::Pass, {0, 2}, [&](Dialog& d) {
      EXPECT_EQ(d.Caption(), "关隘多项修改");
      EXPECT_EQ(d.CbBxGroup.Items(), (std::vector<std::string>{"无", "张飞"}));
      std::vector<std::string> disabled;
      ForEachControl(d, [&](TControl& control) {
        if (!control.Enabled() && control.Kind() != ControlKind::Label) disabled.push_back(control.Name());
      });
      EXPECT_EQ(disabled, c.disabled);
      d.CbBxGroup.Choose(0);
      d.EdMoney.SetValue(7);
      return ModalResult::Ok;
    }));
    for (int id : {0, 1, 2}) {
      SCOPED_TRACE(id);
      // Worked: ids 0 and 2 get corps -1 and money 7, while id 1 keeps corps 2 and money 0.
      // Governor 3 and the name stay the same on every id.
      EXPECT_EQ(Pass(id).corps, id == 1 ? 2 : -1);
      EXPECT_EQ(Pass(id).money, id == 1 ? 0 : 7);
      EXPECT_EQ(Pass(id).governor, 3);
      EXPECT_EQ(Pass(id).name, G("关"));
    }
  }
  // This runs after the loop, so the source is still Scenario. Money is not touched and stays 500,
  // and unselected port 0 keeps corps 2.
  ASSERT_TRUE(EditMany<Dialog>(RecordList::Port, {1}, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "港口多项修改");
    d.CbBxGroup.Choose(0);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(Port(1).corps, -1);
  EXPECT_EQ(Port(0).corps, 2);
  EXPECT_EQ(Port(1).money, 500);
}


}  // namespace
}  // namespace kelm::test
