#pragma once
// A choice combo box of a record dialog: its rows and the number each row
// stands for. Show selects the row of a stored number; a number that no row
// stands for (a corps without commander, an army whose leader is not
// loaded, a skill not listed, an index beyond the fixed items) gets a row of
// its own at the end, "number: name" by the box's lookup (the number alone
// when the lookup has no name), so the dialog shows what is stored and gives
// it back unchanged. -1 with no row of its own shows no selection. Value is
// the number of the chosen row, -1 with none chosen.
//
//   ChoiceBox corps(CbBxGroup, [&editor](int id) { return editor.GroupCommanderNameById(id); });
//   IdPositionMap map;
//   corps.SetLinkedRows(BuildGroupChoiceList(editor, map), map);
//   corps.Show(general.corps);
//   ... general.corps = corps.Value();

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/id_position_map.h"
#include "form/controls.h"

namespace kelm {

class ChoiceBox {
 public:
  using Lookup = std::function<std::string(std::int32_t)>;

  // Rows already in the box stand for their index.
  explicit ChoiceBox(TComboBox& box, Lookup lookup = {});
  ChoiceBox(const ChoiceBox&) = delete;
  ChoiceBox& operator=(const ChoiceBox&) = delete;

  TComboBox& Box;

  // The box's rows with the number of each.
  void SetRows(std::vector<std::string> rows, std::vector<std::int32_t> values);
  // A choice list with a link (row 0 "无" stands for -1, row r for the
  // number the map links to r).
  void SetLinkedRows(std::vector<std::string> rows, const IdPositionMap& map);
  // Row r stands for r + first (first -1: row 0 is "none").
  void SetCountedRows(std::vector<std::string> rows, std::int32_t first = 0);

  // Selects the row of `value` (no handler runs, as for a program's fill).
  void Show(std::int32_t value);
  std::int32_t Value() const;
  // The number row `row` stands for; -1 outside the rows.
  std::int32_t ValueAt(int row) const;
  // The row that stands for `value`; -1 for none.
  int RowOf(std::int32_t value) const;

 private:
  Lookup lookup_;
  std::vector<std::int32_t> values_;
};

// The text of a kept row: "number: name", or the number alone.
std::string KeptRowText(std::int32_t value, const std::string& name);

}  // namespace kelm
