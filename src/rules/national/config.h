#pragma once
// The configuration elements of the population system.

#include "config/schema.h"

namespace kelm::config {

// In writing order (the file lists them the other way round).
const ElementGroup& PopulationRuleElements();

}  // namespace kelm::config
