#include "gui/program.h"

#include "app/hold_at_exit.h"
#include "gui/application.h"
#include "gui/end_requests.h"
#include "gui/program_windows.h"

namespace kelm::gui {

int RunProgram(int& argc, char** argv, platform::ProcessSystem& processes,
               const std::function<void(TMainForm&)>& shown) {
  Application app(argc, argv, QString::fromUtf8(kProgramTitle));
  TMainForm form;
  form.Processes = &processes;
  ProgramWindows windows(form);
  // Destroyed in reverse order: the signals get their default back before
  // the guard releases a hold still in the game.
  HoldReleaseAtExit release(form);
  EndRequests ends(windows.Main());
  windows.Main().show();
  if (shown) shown(form);
  return app.exec();
}

}  // namespace kelm::gui
