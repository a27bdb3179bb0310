#pragma once
// The process system of the platform the program was built for.

#include <memory>

#include "platform/process.h"

namespace kelm::platform {

// /proc and ptrace on Linux, the process functions of the system on Windows.
std::unique_ptr<ProcessSystem> NativeProcessSystem();

}  // namespace kelm::platform
