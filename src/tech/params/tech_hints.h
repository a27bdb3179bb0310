#pragma once
// The hints of the granting-technology spin edits: the name of the common
// technology whose number the spin edit holds.

#include <string>

#include "form/controls.h"
#include "tech/param_controls.h"

namespace kelm::tech {

// "无须科技" for 64; the name (first sub item) of the row of `commonTechs`
// whose caption is that number; "无" when no row has it.
std::string TechNumberHint(const TListView& commonTechs, int number);

// Every spin edit of the 101 parameters gets the hint of its number.
void RefreshTechHints(TechParamControls& controls, const TListView& commonTechs);

// Keeps the hints current: a spin edit's when its value changes, all of
// them when the common technologies change.
void FollowTechHints(TechParamControls& controls, TListView& commonTechs);

}  // namespace kelm::tech
