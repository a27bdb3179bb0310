#pragma once
// The names of the seven troop statuses as the window starts with them
// (item i = status row i); the lists that offer statuses start with these.

#include <string>
#include <vector>

namespace kelm {

inline const std::vector<std::string>& DefaultStatusNames() {
  static const std::vector<std::string> names = {"混乱", "伪报", "禁锢", "沉默",
                                                 "激怒", "破甲", "中毒"};
  return names;
}

}  // namespace kelm
