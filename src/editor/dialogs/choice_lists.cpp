/*
 * Builds the row texts of the dialogs' choice lists from the editor's loaded records. The linked
 * builders record each shown number under the row it is about to take, so a row's link is always
 * rows.size() just before its push. This keeps the rows dense even though slots are skipped.
 */
#include "editor/dialogs/choice_lists.h"

#include "common/choices.h"
#include "common/gbk.h"
#include "common/numbers.h"
#include "editor/editor_form.h"

namespace kelm {
namespace {

constexpr std::int32_t kPlaces = 87;
constexpr std::int32_t kCorpsNumbers = 8;

}  // namespace

std::vector<std::string> BuildCountryChoiceList(const TEditorForm& editor, IdPositionMap& map) {
  std::vector<std::string> rows{"无"};
  for (std::int32_t id = 0; id < static_cast<std::int32_t>(kCountrySlots); ++id) {
    const std::string name = editor.CountryNameById(id);
    // Slots without a name get no row: with only forces 0 and 2 named, 0 links to row 1 and 2
    // links to row 2.
    if (name.empty()) continue;
    map.Link(id, static_cast<std::int32_t>(rows.size()));
    rows.push_back(name);
  }
  return rows;
}

std::vector<std::string> BuildGroupChoiceList(const TEditorForm& editor, IdPositionMap& map) {
  std::vector<std::string> rows{"无"};
  for (std::int32_t id = 0; id < static_cast<std::int32_t>(kGroupSlots); ++id) {
    const std::string name = editor.GroupCommanderNameById(id);
    if (name.empty()) continue;
    map.Link(id, static_cast<std::int32_t>(rows.size()));
    rows.push_back(name);
  }
  return rows;
}

std::vector<std::string> BuildPlaceChoiceList(const TEditorForm& editor) {
  std::vector<std::string> rows{"无"};
  for (std::int32_t place = 0; place < kPlaces; ++place) rows.push_back(editor.PlaceNameByIndex(place));
  return rows;
}

std::vector<std::string> BuildLocationChoiceList(const TEditorForm& editor, IdPositionMap& map) {
  std::vector<std::string> rows = BuildPlaceChoiceList(editor);
  // Place p is row p + 1. The armies follow, linked at 87 and up, so they never share a number
  // with a place.
  for (std::int32_t place = 0; place < kPlaces; ++place) map.Link(place, place + 1);
  for (std::int32_t army = 0; army < static_cast<std::int32_t>(kArmySlots); ++army) {
    const records::ArmyObject* record = SlotOf(editor.Records.ArmyTable, army);
    // The leader is range-checked before the general table is looked up.
    if (!record || !record->InUse() || record->leader < 0 || record->leader >= static_cast<std::int32_t>(kGeneralSlots))
      continue;
    const records::GeneralObject* leader = SlotOf(editor.Records.GeneralTable, record->leader);
    if (!leader) continue;
    map.Link(kPlaces + army, static_cast<std::int32_t>(rows.size()));
    rows.push_back(Utf8FromGbk(leader->surname + leader->givenName) + "队");
  }
  return rows;
}

std::vector<std::string> BuildMixerChoiceList(const TEditorForm& editor) {
  std::vector<std::string> rows{"无"};
  for (std::int32_t id = 0; id < static_cast<std::int32_t>(kMixerSlots); ++id)
    rows.push_back(std::to_string(id) + ":" + editor.MixerNameById(id));
  return rows;
}

std::vector<std::string> FreeCorpsNumbers(const TEditorForm& editor, std::int32_t corps, std::int32_t force,
                                          IdPositionMap& map) {
  std::vector<std::string> rows;
  for (std::int32_t number = 1; number <= kCorpsNumbers; ++number) {
    bool taken = false;
    // Another corps takes a number only if it has the same force and that force is not -1.
    // Example: if other corps of force 3 hold 1 and 2, the rows are 3 to 8 and number 3 links to
    // row 0.
    for (const auto& other : editor.Records.GroupTable)
      taken = taken || (other && other->Id() != corps && other->force != -1 && other->force == force &&
                        other->number == number);
    if (taken) continue;
    map.Link(number, static_cast<std::int32_t>(rows.size()));
    rows.push_back(std::to_string(number));
  }
  return rows;
}

std::vector<std::string> BuildSkillChoiceList(const TListView* skills, IdPositionMap& map) {
  if (!skills) return {"无"};
  try {
    return ListViewToChoices(skills->Items(), map);
  } catch (const std::exception&) {
    // The map is cleared to drop any links the failed call may have left, then each row is parsed
    // on its own. A caption that StrToInt rejects is skipped, and the name is the first subitem,
    // or empty if there is none.
    map.Clear();
    std::vector<std::string> rows{"无"};
    for (const TListItem& row : skills->Items()) {
      try {
        map.Link(StrToInt(row.Caption), static_cast<std::int32_t>(rows.size()));
      } catch (const std::exception&) {
        continue;
      }
      rows.push_back(row.Caption + ": " + (row.SubItems.empty() ? std::string() : row.SubItems[0]));
    }
    return rows;
  }
}

}  // namespace kelm
