#pragma once
// A main window attached to an in-memory game that already holds the base
// patch (whose terrain-cost block the supply search writes into), with a
// program folder whose army layout files each hold one known record.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/temp_dir.h"
#include "rules/army/army_rules.h"
#include "rules/base/common_functions.h"
#include "rules/support/game_window.h"

namespace kelm::test {

// The records the fixture's layout files write, one byte each.
inline constexpr std::uint32_t kCommandAndLogisticRecord = kUiRecords + 7 * 24;
inline constexpr std::uint32_t kLogisticRecord = kUiRecords + 8 * 24;
inline constexpr std::uint32_t kBigMapRecord = kUiRecords + 9 * 24;

inline void WriteLayout(const std::filesystem::path& appDir, const std::string& name,
                        const std::string& text) {
  std::ofstream(appDir / "ui-data" / name, std::ios::binary) << text;
}

inline void AddArmyLayouts(const std::filesystem::path& appDir) {
  std::filesystem::create_directories(appDir / "ui-data");
  WriteLayout(appDir, "ArmyCmdAndLgst-Enable.kui", "; always\r\n7:A7\r\n");
  WriteLayout(appDir, "ArmyLogistic-Enable.kui", "8:E8\r\n");
  WriteLayout(appDir, "ArmyLogistic-Disable.kui", "8:D8\r\n");
  WriteLayout(appDir, "ArmyCommandBigMap-Enable.kui", "9:E9\r\n");
  WriteLayout(appDir, "ArmyCommandBigMap-Disable.kui", "9:D9\r\n");
}

// A window on a fresh game of its own that holds the base patch.
struct ArmyGame : GameWindow {
  ArmyGame(std::uint32_t id, const std::string& appDir, bool withBase = true) : GameWindow(id, appDir) {
    // Texts go to the game as GBK: the traditional edition's button down.
    form.SpBtnTChn.SetDown(true);
    if (withBase) WriteCommonFunctions(form);
    game->ClearWrites();
  }
};

struct ArmyFixture : ::testing::Test {
  TempDir dir;
  ArmyFixture() {
    AddArmyLayouts(dir.path());
    ClearPatchStores();
  }
  std::unique_ptr<ArmyGame> NewGame(bool withBase = true) {
    return std::make_unique<ArmyGame>(nextId_++, dir.str(), withBase);
  }

 private:
  std::uint32_t nextId_ = 101;
};

}  // namespace kelm::test
