#pragma once
// The configuration elements of internal affairs.

#include "config/schema.h"

namespace kelm::config {

// In writing order (the file lists them the other way round).
const ElementGroup& PoliticRuleElements();

}  // namespace kelm::config
