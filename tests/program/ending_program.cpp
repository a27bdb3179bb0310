// The program as it runs, over the one game whose process id it is given,
// with Apply clicked as soon as its window shows: for tests that end the
// program from outside while it applies. Given a folder, the Apply log is
// on and goes into its "log" folder.
//
//   kelm_ending_program <game process id> [<folder>]

#include <QTimer>

#include <cstdint>
#include <string>

#include "gui/program.h"
#include "standin/standin_runner.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const auto id = static_cast<std::uint32_t>(std::stoul(argv[1]));
  kelm::test::OnlyProcesses processes({id});
  const std::string logFolder = argc > 2 ? argv[2] : "";
  return kelm::gui::RunProgram(argc, argv, processes, [&logFolder](kelm::TMainForm& form) {
    if (!logFolder.empty()) form.AppDir = logFolder;
    // After the window's start-up, which sets the log button from the settings.
    QTimer::singleShot(0, [&form, &logFolder] {
      if (!logFolder.empty()) form.SpBtnLog.SetDown(true);
      form.BtnApplyClick();
    });
  });
}
