#pragma once
// WritePopulationRules: Apply's step 15, the population system: its core
// (storage, views, texts, map mode, income base), caps and taxes, growth,
// migration and technique points, losses, and the public-order and patrol
// rules, in one call. The first bad value shows its message and ends the
// whole writer with nothing of it written.

#include <vector>

#include "patch/site.h"
#include "patch/kept_sites_use.h"

namespace kelm {

class TMainForm;

void WritePopulationRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& PopulationRulesSites();

// The ports' food-share site, whose game bytes the program does not know.
std::vector<patch::KeptSitesUse> PopulationRulesKeptSites(TMainForm& form);

}  // namespace kelm
