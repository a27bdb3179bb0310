#pragma once
// The generals tab's configuration elements.

#include "config/schema.h"

namespace kelm::config {

// The 32 elements, in writing order (the file lists them the other way
// round, so it begins with ExpandGeneralName).
const ElementGroup& GeneralRuleElements();

}  // namespace kelm::config
