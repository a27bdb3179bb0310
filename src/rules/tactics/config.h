#pragma once
// The configuration elements of tactics.

#include "config/schema.h"

namespace kelm::config {

// In writing order (the file lists them the other way round).
const ElementGroup& TacticsRuleElements();

}  // namespace kelm::config
