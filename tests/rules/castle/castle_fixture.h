#pragma once
// A main window attached to an in-memory game, with a program folder whose
// durability layout file holds one known record.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "common/temp_dir.h"
#include "rules/support/game_window.h"

namespace kelm::test {

// The record the fixture's durability layout writes.
inline constexpr std::uint32_t kDurabilityRecord = kUiRecords + 7 * 24;

// The seven technology edits that receive the pass and port caps, in the
// order A, M, R, E, H, W, S.
inline std::array<TEdit*, 7> FortCapTags(TMainForm& f) {
  return {&f.EdTechFortALimit, &f.EdTechFortMLimit, &f.EdTechFortRLimit, &f.EdTechFortELimit,
          &f.EdTechFortHLimit, &f.EdTechFortWLimit, &f.EdTechFortSLimit};
}
inline std::array<std::int32_t, 7> TagValues(TMainForm& f) {
  std::array<std::int32_t, 7> v{};
  const auto tags = FortCapTags(f);
  for (std::size_t i = 0; i < tags.size(); ++i) v[i] = tags[i]->Tag;
  return v;
}

struct CastleFixture : RulesFixture {
  TempDir dir;

  CastleFixture() : RulesFixture(51) {
    form.AppDir = dir.str();
    std::filesystem::create_directories(dir.path() / "ui-data");
    std::ofstream(dir.path() / "ui-data" / "WidthOfCityHealth-Enable.kui", std::ios::binary)
        << "; wider durability\r\n7:DD EE\r\n";
  }
};

}  // namespace kelm::test
