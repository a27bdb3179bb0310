#pragma once
// The program over a process system: the main form and its windows, the
// main window shown, the event loop until it closes. Asked to end from
// outside (SIGTERM, SIGINT, SIGHUP, the session's end) it goes the way a
// close goes, so a run that holds the game releases it first; ended by
// exit() from anywhere, or leaving the event loop however it leaves, it
// releases a game that a run still holds.

#include <functional>

#include "form/main_form.h"
#include "platform/process.h"

namespace kelm::gui {

// `shown` runs once the main window is shown, before the event loop starts.
int RunProgram(int& argc, char** argv, platform::ProcessSystem& processes,
               const std::function<void(TMainForm&)>& shown = {});

}  // namespace kelm::gui
