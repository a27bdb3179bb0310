#pragma once
// Choice lists built from list-view rows.

#include <string>
#include <vector>

#include "common/id_position_map.h"
#include "common/list_item.h"

namespace kelm {

// "无" at position 0, then caption + ": " + first sub item per row; each
// row's caption, read as a decimal number, is linked to its position
// (row + 1). The map is not cleared first. A caption that is no number
// raises ConvertError; that row and the later ones are not linked.
std::vector<std::string> ListViewToChoices(const std::vector<TListItem>& rows, IdPositionMap& map);

}  // namespace kelm
