#pragma once
// Binds the custom package tab's handlers to its controls.

#include "packages/kcp/package_writer.h"

namespace kelm {

class TMainForm;

// `held` runs the tab's apply with the game held (the application's hold).
void WireKcpTab(TMainForm& form, HeldWrites held);

}  // namespace kelm
