#pragma once
// The configuration elements of defensive works and auras.

#include "config/schema.h"

namespace kelm::config {

// In writing order (the file lists them the other way round).
const ElementGroup& ShelterRuleElements();

}  // namespace kelm::config
