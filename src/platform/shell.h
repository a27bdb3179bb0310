#pragma once
// Opening documents and starting programs the way the desktop does. Paths
// are native (see NativePath) and UTF-8. Nothing here goes through a command
// interpreter: a path is one argument whatever characters it holds.

#include <chrono>
#include <string>

namespace kelm::platform {

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a document, folder or web address with the application the
  // desktop associates with it. Returns whether that application could be
  // started: false also when the desktop has none for it.
  virtual bool Open(const std::string& target) = 0;
  // Starts a program with `workingDir` as its current directory. On Linux a
  // Windows executable (".exe") runs through `wine` from PATH. Returns
  // whether the program could be started.
  virtual bool Start(const std::string& program, const std::string& workingDir) = 0;
};

// The shell of the system the program runs on.
Shell& SystemShell();

// On Linux the desktop's opener ends at once, and not well, when no program
// takes a document; one still running after this long is taken as showing
// it. 1.5 s unless set; returns the value it replaces.
std::chrono::milliseconds SetOpenerVerdict(std::chrono::milliseconds wait);

}  // namespace kelm::platform
