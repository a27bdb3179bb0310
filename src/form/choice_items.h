#pragma once
// Item lists that controls of several tabs start with.

#include <string>
#include <vector>

namespace kelm {

// The five abilities of a general, item i = ability i.
inline std::vector<std::string> AttributeItems() { return {"统", "武", "智", "政", "魅"}; }

}  // namespace kelm
