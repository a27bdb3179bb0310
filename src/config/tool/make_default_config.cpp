// Writes the default configuration of a freshly built main window to the
// file named on the command line (appdir/default.kelm).

#include <cstdio>
#include <exception>

#include "common/file_io.h"
#include "config/default_config.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <default.kelm>\n", argv[0]);
    return 2;
  }
  try {
    kelm::WriteFileAtomically(argv[1], kelm::config::DefaultConfigText());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
