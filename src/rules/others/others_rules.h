#pragma once
// WriteOthersRules: Apply's step 21, the other-rules tab's random mode, its
// support for modified game data, the random scenarios and the rebels.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include <vector>

#include "patch/site.h"
#include "patch/kept_sites_use.h"

namespace kelm {

class TMainForm;

void WriteOthersRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& OthersRulesSites();

// The critical-hit picture test and table, whose game bytes the program does not know.
std::vector<patch::KeptSitesUse> OthersRulesKeptSites(TMainForm& form);

}  // namespace kelm
