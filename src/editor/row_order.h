#pragma once
// The order of the data editor's record lists, by one sort column and
// direction: the caption column by the records' numbers; a column whose Tag
// is 1 by its text (character codes, a-z taken as A-Z, then the length);
// any other by the decimal key in the sub-item its Tag names (Tag 0: its
// own), a cell that is no number sorting with the empty ones.

#include <cstdint>
#include <string>

#include "common/list_item.h"
#include "form/controls.h"

namespace kelm {

// A cell as a decimal key: an empty cell or one that is no number is -60000.
std::int64_t RowKey(const std::string& text);
// Sub-item `index` of the row; empty past its sub-items.
const std::string& RowCell(const TListItem& row, int index);
// Negative, 0 or positive as row a comes before, with or after row b by
// `column` of `list`, times `direction`.
int CompareRows(const TListView& list, int column, int direction, const TListItem& a, const TListItem& b);

}  // namespace kelm
