// The program: the main form and its windows over the game's process system,
// the main window shown, the event loop until it closes. Asked to end from
// outside, or ended by exit(), it releases a game that a run holds first.

#include "app/hold_at_exit.h"
#include "form/main_form.h"
#include "gui/application.h"
#include "gui/end_requests.h"
#include "gui/program_windows.h"
#include "platform/native.h"

int main(int argc, char** argv) {
  kelm::gui::Application app(argc, argv, QString::fromUtf8(kelm::kProgramTitle));

  auto processes = kelm::platform::NativeProcessSystem();
  kelm::TMainForm form;
  form.Processes = processes.get();
  kelm::gui::ProgramWindows windows(form);
  kelm::HoldReleaseAtExit release(form);
  kelm::gui::EndRequests ends(windows.Main());
  windows.Main().show();
  return app.exec();
}
