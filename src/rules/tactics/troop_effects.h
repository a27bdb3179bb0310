#pragma once
// WriteTroopSpecialEffects: Apply's step 9, the troop special effects, siege and navy.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include <vector>

#include "patch/hand_over.h"
#include "patch/site.h"
#include "patch/kept_sites_use.h"

namespace kelm {

class TMainForm;

void WriteTroopSpecialEffects(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& TroopSpecialEffectsSites();

// The hand-overs the writer leaves for later writers (Tags), with what the
// game holds without its writes.
patch::HandOvers TroopEffectsHandOvers(TMainForm& form);

// The navy rule's terrain data, whose game bytes the program does not know:
// copied while the rule is on without its advanced box.
std::vector<patch::KeptSitesUse> TroopSpecialEffectsKeptSites(TMainForm& form);

}  // namespace kelm
