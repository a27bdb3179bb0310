#pragma once
// The configuration elements of diplomacy.

#include "config/schema.h"

namespace kelm::config {

// In writing order (the file lists them the other way round).
const ElementGroup& DiplomacyRuleElements();

}  // namespace kelm::config
