// The program as it runs, over the one game whose process id it is given,
// with Apply clicked as soon as its window shows: for tests that end the
// program from outside while it applies.
//
//   kelm_ending_program <game process id>

#include <QTimer>

#include <cstdint>
#include <string>

#include "gui/program.h"
#include "standin/standin_runner.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const auto id = static_cast<std::uint32_t>(std::stoul(argv[1]));
  kelm::test::OnlyProcesses processes({id});
  return kelm::gui::RunProgram(argc, argv, processes, [](kelm::TMainForm& form) {
    QTimer::singleShot(0, [&form] { form.BtnApplyClick(); });
  });
}
