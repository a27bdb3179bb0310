// Writes the sample game files (records/sample_files.h) into a folder:
//   kelm_make_sample_files <folder>
#include <cstdio>
#include <exception>

#include "records/sample_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  try {
    for (const std::string& path : kelm::records::WriteSampleFiles(argv[1])) std::printf("%s\n", path.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
