#pragma once
// The table element ArmyStatus (the seven troop status rows), which the
// army group writes between ComplexCavalry and CommandInitial.

#include "config/schema.h"

namespace kelm::config {

Element ArmyStatusElement();

}  // namespace kelm::config
