// The program: the main form and its windows over the game's process system,
// the main window shown, the event loop until it closes.

#include "form/main_form.h"
#include "gui/application.h"
#include "gui/program_windows.h"
#include "platform/native.h"

int main(int argc, char** argv) {
  kelm::gui::Application app(argc, argv, QString::fromUtf8(kelm::kProgramTitle));

  auto processes = kelm::platform::NativeProcessSystem();
  kelm::TMainForm form;
  form.Processes = processes.get();
  kelm::gui::ProgramWindows windows(form);
  windows.Main().show();
  return app.exec();
}
