#pragma once
// The seven items the lists that offer troop statuses start with (item i =
// status row i): what the status list's change shows for its starting rows,
// a name for an enabled row and "- n -" for one that is not (rows 2..6).

#include <string>
#include <vector>

namespace kelm {

inline const std::vector<std::string>& DefaultStatusNames() {
  static const std::vector<std::string> names = {"混乱",  "伪报",  "- 3 -", "- 4 -",
                                                 "- 5 -", "- 6 -", "- 7 -"};
  return names;
}

}  // namespace kelm
