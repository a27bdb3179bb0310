#pragma once
// The package tab's configuration element: CMPAutoOrder, the load order of
// the custom packages (one child Order<n> per package with an order, its
// text the package name). It is the first element the writer writes.

#include "config/schema.h"

namespace kelm::config {

const ElementGroup& PackageOrderElements();

}  // namespace kelm::config
