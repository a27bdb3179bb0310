#pragma once
// One row of a report list view: caption, sub items and check mark.

#include <string>
#include <vector>

namespace kelm {

struct TListItem {
  std::string Caption;
  std::vector<std::string> SubItems;
  bool Checked = false;

  bool operator==(const TListItem&) const = default;
};

}  // namespace kelm
