#pragma once
// WriteGeneralRules: Apply's step 3, the generals tab's names, ability and
// aptitude limits, merit and ranks, then its training, loyalty and captive,
// duel and debate rules, in one call. The first bad value shows its message
// and ends the whole writer.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteGeneralRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& GeneralRulesSites();

}  // namespace kelm
