#pragma once
// A main window attached to an in-memory game, with a program folder whose
// two population layout files each hold one known record, and byte maps of
// what the population writer left there.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "rules/national/population_rules.h"
#include "rules/support/game_window.h"

namespace kelm::test {

inline constexpr std::uint32_t kPopulationGame = 45;
inline constexpr int kEnableRecord = 7;   // the Enable layout's one record: A1 A2
inline constexpr int kDisableRecord = 8;  // the Disable layout's: B1

inline void WritePopulationLayouts(const std::filesystem::path& appDir) {
  std::filesystem::create_directories(appDir / "ui-data");
  std::ofstream(appDir / "ui-data" / "PopulationSystem-Enable.kui", std::ios::binary)
      << "; population on\r\n7:A1 A2\r\n";
  std::ofstream(appDir / "ui-data" / "PopulationSystem-Disable.kui", std::ios::binary)
      << "; population off\r\n8:B1\r\n";
}

struct PopulationFixture : RulesFixture {
  TempDir dir;

  PopulationFixture() : RulesFixture(kPopulationGame) {
    form.AppDir = dir.str();
    WritePopulationLayouts(dir.path());
  }

  std::uint8_t At(std::uint32_t address) const { return game->Peek(address, 1)[0]; }
  std::uint32_t U32At(std::uint32_t address) const { return game->PeekU32(address); }
  std::vector<std::uint8_t> BytesAt(std::uint32_t address, std::size_t n) const {
    return game->Peek(address, n);
  }
  const WriterOutcome& Outcome() const { return form.WriterOutcomes.back(); }
};

// Windows for the case tables, each on a game of its own with the layouts.
struct PopulationWindow : GameWindow {
  TempDir dir;
  PopulationWindow() : GameWindow(kPopulationGame) {
    form.AppDir = dir.str();
    WritePopulationLayouts(dir.path());
    ClearPatchStores();
  }
  ~PopulationWindow() { ClearPatchStores(); }
};

}  // namespace kelm::test
