#pragma once
// WriteGeneralRules: Apply's step 3, the generals tab's names, ability and
// aptitude limits, merit and ranks, then its training, loyalty and captive,
// duel and debate rules, in one call. The first bad value shows its message
// and ends the whole writer.

#include <vector>

#include "patch/site.h"
#include "patch/kept_sites_use.h"

namespace kelm {

class TMainForm;

void WriteGeneralRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& GeneralRulesSites();

// The appointment rule's sites, whose game bytes the program does not know.
std::vector<patch::KeptSitesUse> GeneralRulesKeptSites(TMainForm& form);

}  // namespace kelm
