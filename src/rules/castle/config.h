#pragma once
// The configuration elements of cities and bases.

#include "config/schema.h"

namespace kelm::config {

// In writing order (the file lists them the other way round).
const ElementGroup& CastleRuleElements();

}  // namespace kelm::config
