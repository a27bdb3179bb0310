#pragma once
// WriteTechParameters: Apply's step 17, the technique-point rules and the
// 101 fixed technology parameters of tab TSTechnical. Most parameters write
// into code the earlier writers of the same Apply installed (the army,
// tactics, troop-effect, stratagem, castle and politics writers, the common
// functions, the population rules); a parameter whose host code is not in
// the game writes nothing and is named in the Apply log. The first bad value
// shows its message and ends the writer with nothing of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteTechParameters(TMainForm& form);

// Everything the writer writes outside its blocks and outside other
// writers' code, for the registry checks.
const patch::SiteTable& TechParametersSites();

}  // namespace kelm
