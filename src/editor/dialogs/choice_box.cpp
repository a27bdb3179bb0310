/*
 * Keeps values_ parallel to the combo box's rows, values_[r] being the number that row r stands
 * for. The Set*Rows calls replace both together, Show selects or appends a row for a number, and
 * Value and ValueAt read a row back.
 */
#include "editor/dialogs/choice_box.h"

#include <algorithm>

namespace kelm {

std::string KeptRowText(std::int32_t value, const std::string& name) {
  return name.empty() ? std::to_string(value) : std::to_string(value) + ": " + name;
}

ChoiceBox::ChoiceBox(TComboBox& box, Lookup lookup) : Box(box), lookup_(std::move(lookup)) {
  for (int i = 0; i < static_cast<int>(Box.Items().size()); ++i) values_.push_back(i);
}

void ChoiceBox::SetRows(std::vector<std::string> rows, std::vector<std::int32_t> values) {
  // Values are padded with -1 or cut to the row count: three rows with {5} give {5, -1, -1}.
  values.resize(rows.size(), -1);
  values_ = std::move(values);
  Box.SetItemIndex(-1);
  Box.SetItems(std::move(rows));
}

void ChoiceBox::SetLinkedRows(std::vector<std::string> rows, const IdPositionMap& map) {
  std::vector<std::int32_t> values(rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row)
    values[row] = row == 0 ? -1 : map.IdAtPosition(static_cast<std::int32_t>(row));
  SetRows(std::move(rows), std::move(values));
}

void ChoiceBox::SetCountedRows(std::vector<std::string> rows, std::int32_t first) {
  std::vector<std::int32_t> values(rows.size());
  // With first -1, the rows "无", "a", "b" stand for -1, 0 and 1.
  for (std::size_t row = 0; row < rows.size(); ++row) values[row] = first + static_cast<std::int32_t>(row);
  SetRows(std::move(rows), std::move(values));
}

int ChoiceBox::RowOf(std::int32_t value) const {
  // With duplicate values, the first row wins.
  const auto at = std::find(values_.begin(), values_.end(), value);
  return at == values_.end() ? -1 : static_cast<int>(at - values_.begin());
}

void ChoiceBox::Show(std::int32_t value) {
  int row = RowOf(value);
  if (row < 0 && value != -1) {
    // The kept row lasts until the next Set*Rows, so showing the same number again selects it
    // instead of adding another.
    Box.AddItem(KeptRowText(value, lookup_ ? lookup_(value) : std::string()));
    values_.push_back(value);
    row = static_cast<int>(values_.size()) - 1;
  }
  Box.SetItemIndex(row);
}

std::int32_t ChoiceBox::ValueAt(int row) const {
  return row >= 0 && row < static_cast<int>(values_.size()) ? values_[static_cast<std::size_t>(row)] : -1;
}

std::int32_t ChoiceBox::Value() const { return ValueAt(Box.ItemIndex()); }

}  // namespace kelm
