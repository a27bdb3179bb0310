// The multi-record edit of corps, passes, ports, armies and treasures with
// nothing marked: every selected record is flagged, none changes, and the
// save writes the same bytes.
#include "editor/dialogs/multi_edit.h"

#include <optional>

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using MultiEditKinds = DialogTest;

// The fields of every record of a table.
template <class Fields, class Record, std::size_t N>
std::vector<std::optional<Fields>> FieldsOf(const RecordSlots<Record, N>& table) {
  std::vector<std::optional<Fields>> fields;
  for (const auto& record : table)
    fields.push_back(record ? std::optional<Fields>(static_cast<const Fields&>(*record)) : std::nullopt);
  return fields;
}

// The corps in no force and the passes and ports in no corps, as the
// checks of the save want them.
Pokes PokesOf(Kind kind) {
  const bool save = kind == Kind::Save;
  const records::Table corps = save ? GameSaveFile::kCorps : GameScenarioFile::kCorps;
  const records::Table passes = save ? GameSaveFile::kPasses : GameScenarioFile::kPasses;
  const records::Table ports = save ? GameSaveFile::kPorts : GameScenarioFile::kPorts;
  Pokes pokes;
  for (int id = 0; id < 47; ++id) pokes.push_back(U8(corps.At(id), 0xFF));
  for (int id = 0; id < 10; ++id) pokes.push_back(U8(passes.At(id), 0xFF));
  for (int id = 0; id < 35; ++id) pokes.push_back(U8(ports.At(id), 0xFF));
  // Two armies led by generals 0 and 1 (the save holds armies).
  if (save)
    for (int id = 0; id < 2; ++id) pokes.push_back(U16(GameSaveFile::kArmies.At(id) + 1, id));
  return pokes;
}

// Every listed record flagged, its fields as they were.
template <class Fields, class Record, std::size_t N>
void ExpectFlaggedAndUnchanged(const RecordSlots<Record, N>& table, const std::vector<std::optional<Fields>>& before,
                               const TListView& list) {
  for (const TListItem& row : list.Items()) {
    const std::size_t id = static_cast<std::size_t>(std::stoi(row.Caption));
    ASSERT_TRUE(table[id] && before[id]) << id;
    EXPECT_TRUE(table[id]->modified) << id;
    EXPECT_EQ(static_cast<const Fields&>(*table[id]), *before[id]) << id;
  }
}

TEST_F(MultiEditKinds, OkWithNothingMarkedFlagsEveryRecordAndChangesNoField) {
  for (Kind kind : {Kind::Save, Kind::Scenario}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    MakeConsistent();
    const Bytes before = Saved();
    RecordTables& t = editor.Records;
    const auto corps = FieldsOf<records::GroupFields>(t.GroupTable);
    const auto passes = FieldsOf<records::OutpostFields>(t.PassTable);
    const auto ports = FieldsOf<records::OutpostFields>(t.PortTable);
    const auto armies = FieldsOf<records::ArmyFields>(t.ArmyTable);
    const auto treasures = FieldsOf<records::TreasureFields>(t.TreasureTable);
    int opened = 0;
    for (RecordList list : {RecordList::Group, RecordList::Pass, RecordList::Port, RecordList::Army,
                            RecordList::Treasure}) {
      editor.PageCtrl.SetActivePageIndex(PageOfList(list));
      editor.ListOf(list).SelectAll();
      if (editor.ListOf(list).Count() == 0) continue;
      ui.onShowModal = [&](TForm&) {
        ++opened;
        return ModalResult::Ok;
      };
      editor.PopMenuList.Popup();
      editor.PopMenuList.Choose(0);
      ui.onShowModal = nullptr;
    }
    EXPECT_EQ(opened, kind == Kind::Save ? 5 : 4);
    ExpectFlaggedAndUnchanged(t.GroupTable, corps, editor.LstVwGroup);
    ExpectFlaggedAndUnchanged(t.PassTable, passes, editor.LstVwPass);
    ExpectFlaggedAndUnchanged(t.PortTable, ports, editor.LstVwPort);
    ExpectFlaggedAndUnchanged(t.ArmyTable, armies, editor.LstVwArmy);
    ExpectFlaggedAndUnchanged(t.TreasureTable, treasures, editor.LstVwTreasure);
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
}

}  // namespace
}  // namespace kelm::test
