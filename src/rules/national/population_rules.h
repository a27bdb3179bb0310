#pragma once
// WritePopulationRules: Apply's step 15, the population system: its core
// (storage, views, texts, map mode, income base), caps and taxes, growth,
// migration and technique points, losses, and the public-order and patrol
// rules, in one call. The first bad value shows its message and ends the
// whole writer with nothing of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WritePopulationRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& PopulationRulesSites();

}  // namespace kelm
