// The model layers are below the driver and the window: none of their
// sources includes a header of src/app or src/gui.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kelm {
namespace {

namespace fs = std::filesystem;

// "file:line: text" of every include of app/ or gui/ below `folder`.
std::vector<std::string> UpwardIncludes(const fs::path& folder) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::size_t at = line.find_first_not_of(" \t");
      if (at == std::string::npos || line.compare(at, 8, "#include") != 0) continue;
      if (line.find("\"app/", at) != std::string::npos || line.find("\"gui/", at) != std::string::npos)
        found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
    }
  }
  return found;
}

TEST(Layering, TheModelLayersIncludeNothingOfTheDriverOrTheWindow) {
  const fs::path src = fs::path(KELM_SOURCE_DIR) / "src";
  for (const char* layer : {"common", "platform", "records", "form", "patch", "rules", "tech", "packages", "editor",
                            "config"}) {
    ASSERT_TRUE(fs::is_directory(src / layer)) << layer;
    EXPECT_EQ(UpwardIncludes(src / layer), std::vector<std::string>{}) << layer;
  }
}

}  // namespace
}  // namespace kelm
