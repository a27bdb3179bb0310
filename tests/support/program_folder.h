#pragma once
// A test's program folder with the layout files the writers apply, as the
// program ships them (comment lines only).

#include <filesystem>

namespace kelm::test {

inline void AddShippedLayouts(const std::filesystem::path& appDir) {
  namespace fs = std::filesystem;
  const fs::path shipped = fs::path(KELM_SOURCE_DIR) / "appdir" / "ui-data";
  fs::create_directories(appDir / "ui-data");
  fs::copy(shipped, appDir / "ui-data", fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

}  // namespace kelm::test
