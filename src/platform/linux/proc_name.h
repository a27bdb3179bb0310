#pragma once
// The executable name of a Linux process as the game search sees it.

#include <string>
#include <string_view>

namespace kelm::platform {

// From /proc/PID/comm and /proc/PID/cmdline. The kernel cuts comm to 15
// bytes, so the base name of the command line's first argument is taken when
// it begins with comm; Wine shows a Windows program there as
// "C:\...\NAME.EXE", so both separators end a folder. Otherwise comm, which
// a program may have renamed itself to.
std::string ExeNameFromProc(std::string_view comm, std::string_view cmdline);

}  // namespace kelm::platform
