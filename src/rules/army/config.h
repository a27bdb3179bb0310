#pragma once
// The configuration elements of the army tab, with the food rules of
// TSCastle; ArmyStatus between ComplexCavalry and CommandInitial.

#include "config/schema.h"

namespace kelm::config {

// In writing order (the file lists them the other way round).
const ElementGroup& ArmyRuleElements();

}  // namespace kelm::config
