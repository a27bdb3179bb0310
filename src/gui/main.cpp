// The program over the system's own processes (see gui/program.h).

#include "gui/program.h"
#include "platform/native.h"

int main(int argc, char** argv) {
  auto processes = kelm::platform::NativeProcessSystem();
  return kelm::gui::RunProgram(argc, argv, *processes);
}
