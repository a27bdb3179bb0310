#pragma once
// The choice lists of the record dialogs, built afresh from the loaded
// records each time a dialog opens. Texts are UTF-8. The lists with a link
// fill the given (cleared) map: each record number to the row that shows
// it; hand both to ChoiceBox::SetLinkedRows. The others stand for a number
// by their row (ChoiceBox::SetCountedRows with first -1).

#include <cstdint>
#include <string>
#include <vector>

#include "common/id_position_map.h"
#include "form/controls.h"

namespace kelm {

class TEditorForm;

// "无", then each force 0-46 in use, shown by its ruler's name; linked from row 1.
std::vector<std::string> BuildCountryChoiceList(const TEditorForm& editor, IdPositionMap& map);
// "无", then each corps 0-46 in use whose commander is not -1, shown by the
// commander's name; linked from row 1.
std::vector<std::string> BuildGroupChoiceList(const TEditorForm& editor, IdPositionMap& map);
// "无", then the 87 places in place order (row = place + 1): the loaded
// record's name, or the fixed name of a slot without a record.
std::vector<std::string> BuildPlaceChoiceList(const TEditorForm& editor);
// The place rows, each linked under its place, then one row per army
// 0-999 in use whose leader is a loaded general (0-1099), shown as the
// leader's name and "队", linked under 87 + the army's number.
std::vector<std::string> BuildLocationChoiceList(const TEditorForm& editor, IdPositionMap& map);
// "无", then the 84 state titles (row = title + 1) as "number:" and the
// loaded title's name.
std::vector<std::string> BuildMixerChoiceList(const TEditorForm& editor);
// The corps numbers 1-8 that no other corps of `force` uses (the edited
// corps' own number counts as free); no "无" row, linked from row 0 (so
// read the rows back by IdAtPosition for every row: ChoiceBox::SetRows).
std::vector<std::string> FreeCorpsNumbers(const TEditorForm& editor, std::int32_t corps, std::int32_t force,
                                          IdPositionMap& map);
// "无", then each skill of the main window's skill list in its order, as
// "number: name", linked from row 1; a row whose caption is no number is
// left out, and no list gives "无" alone.
std::vector<std::string> BuildSkillChoiceList(const TListView* skills, IdPositionMap& map);

}  // namespace kelm
