#pragma once
// A main window attached to an in-memory game of its own for the two
// technology writers, with a program folder whose four technology layout
// files each write one known byte, and readers of the records the writers
// leave in the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/temp_dir.h"
#include "rules/support/game_window.h"
#include "support/program_folder.h"
#include "tech/expanded_tree_writer.h"
#include "tech/tech_table_writer.h"
#include "tech/tech_tables.h"

namespace kelm::test {

// The byte each layout file writes: record 4000, byte 6 (where the research
// screen's reset writes 0) and record 3000, byte 6.
inline constexpr std::uint32_t kResearchLayoutByte = kUiRecords + 4000 * 24 + 6;
inline constexpr std::uint32_t kInfoLayoutByte = kUiRecords + 3000 * 24 + 6;

inline void AddTechLayouts(const std::filesystem::path& appDir) {
  std::filesystem::create_directories(appDir / "ui-data");
  const std::pair<const char*, const char*> files[] = {
      {"NewTechResearch-Enable.kui", "4000:00 00 00 00 00 00 E1\r\n"},
      {"NewTechResearch-Disable.kui", "4000:00 00 00 00 00 00 D1\r\n"},
      {"NewTechInformation-Enable.kui", "3000:00 00 00 00 00 00 E2\r\n"},
      {"NewTechInformation-Disable.kui", "3000:00 00 00 00 00 00 D2\r\n"},
  };
  for (const auto& [name, text] : files) std::ofstream(appDir / "ui-data" / name, std::ios::binary) << text;
}

struct TechGame : GameWindow {
  TechGame(std::uint32_t id, const std::string& appDir) : GameWindow(id, appDir) {
    form.SpBtnTChn.SetDown(true);  // texts go to the game as GBK
    WireTechnicalTab(form);
  }

  std::uint16_t U16(std::uint32_t address) const {
    const auto b = game->Peek(address, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }
  std::uint32_t U32(std::uint32_t address) const { return game->PeekU32(address); }
  std::uint8_t U8(std::uint32_t address) const { return game->Peek(address, 1)[0]; }
  // A field of interface record n.
  std::uint16_t UiU16(std::uint32_t record, std::uint32_t offset) const {
    return U16(kUiRecords + record * 24 + offset);
  }
  bool UiWritten(std::uint32_t record) const {
    for (std::uint32_t i = 0; i < 24; ++i)
      if (WrittenAt(kUiRecords + record * 24 + i)) return true;
    return false;
  }
};

struct TechWriterFixture : ::testing::Test {
  TempDir dir;
  TechWriterFixture() {
    AddShippedLayouts(dir.path());  // the earlier writers' layouts
    AddTechLayouts(dir.path());
    ClearPatchStores();
  }
  ~TechWriterFixture() override { ClearPatchStores(); }
  std::unique_ptr<TechGame> NewGame() { return std::make_unique<TechGame>(nextId_++, dir.str()); }

 private:
  std::uint32_t nextId_ = 7100;
};

}  // namespace kelm::test
