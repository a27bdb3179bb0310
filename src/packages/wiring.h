#pragma once
// Binds the handlers of the skill-effect and custom package tabs and of the
// Seal panel.

#include "packages/kcp/package_writer.h"

namespace kelm {

class TMainForm;

// `held` runs the package tab's apply with the game held.
void WirePackages(TMainForm& form, HeldWrites held);

}  // namespace kelm
