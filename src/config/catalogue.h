#pragma once
// The element groups of the main window, in writing order.

#include <span>
#include <string>
#include <vector>

#include "config/schema.h"

namespace kelm::config {

using Catalogue = std::span<const ElementGroup* const>;

// Every registered group, in the order the writer writes them.
Catalogue ConfigGroups();

// What is wrong with a set of groups: element names used twice, attribute
// names used twice within an element, names that are no XML names, null
// controls or hooks, a readOrder that is no permutation of the steps. Empty
// when all is well.
std::vector<std::string> CatalogueProblems(Catalogue groups);

}  // namespace kelm::config
