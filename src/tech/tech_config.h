#pragma once
// The technology tables and the tree switches in a configuration: the
// elements ExclusiveTech, CommonTech, TechSeries (one child per row, the
// row's columns as prop0, prop1, ...), ShowExclusiveTech and ExpandTech.
//
// A table element is read into a copy of its list, which replaces the list
// only when the whole element was read: for every number of the table's
// range the list ends up with a row exactly when the element has a child
// for it. CommonTech also rebuilds the grid and its arrows.

#include "config/schema.h"

namespace kelm::config {

// These elements of the table group, in writing order.
const ElementGroup& TechTableElements();

}  // namespace kelm::config
