#include "app/hold_at_exit.h"

#include <cstdlib>

#include "app/apply.h"

namespace kelm {
namespace {

// The form of the living guard; exit() runs the handler while the stack
// that holds the form is still there.
TMainForm* g_guarded = nullptr;

void ReleaseAtExit() {
  if (g_guarded) ReleaseHeldGame(*g_guarded);
}

}  // namespace

HoldReleaseAtExit::HoldReleaseAtExit(TMainForm& form) {
  static const bool registered = std::atexit(ReleaseAtExit) == 0;
  static_cast<void>(registered);
  g_guarded = &form;
}

HoldReleaseAtExit::~HoldReleaseAtExit() {
  if (g_guarded) ReleaseHeldGame(*g_guarded);
  g_guarded = nullptr;
}

}  // namespace kelm
