#pragma once
// WriteArmyStatusTable: Apply's step 7, the troop status table.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteArmyStatusTable(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& ArmyStatusTableSites();

}  // namespace kelm
