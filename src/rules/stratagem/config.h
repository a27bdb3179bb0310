#pragma once
// The configuration elements of stratagems.

#include "config/schema.h"

namespace kelm::config {

// In writing order (the file lists them the other way round).
const ElementGroup& StratagemRuleElements();

}  // namespace kelm::config
