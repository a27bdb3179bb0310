#pragma once
// The configuration elements of the technology tab's parameters: the 101
// parameter elements and the four technique-point rules, in writing order.

#include "config/schema.h"

namespace kelm::config {

const ElementGroup& TechParameterElements();

}  // namespace kelm::config
