#pragma once
// WriteAiRules: Apply's step 22, right after the other rules: the AI group
// of the other-rules tab and the changes of computer play that no control
// switches. The first bad value shows its message and ends the writer with
// nothing of it written. Its writes into the army writer's block and the
// internal-affairs writer's recovery routine go in only where those are in
// the game; otherwise they are skipped and named in the Apply log.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteAiRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& AiRulesSites();

}  // namespace kelm
