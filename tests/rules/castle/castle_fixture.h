#pragma once
// A main window attached to an in-memory game, with a program folder whose
// durability layout file holds one known record. The byte maps and their
// differences come from the generals tab's fixture.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "platform/memory/memory_process.h"
#include "rules/general/general_fixture.h"
#include "support/fake_ui.h"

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

struct CastleFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game = std::make_shared<platform::MemoryProcess>(51);
  TempDir dir;

  CastleFixture() {
    form.GameProcess = game->Open();
    form.ui = &ui;
    form.AppDir = dir.str();
    std::filesystem::create_directories(dir.path() / "ui-data");
    std::ofstream(dir.path() / "ui-data" / "WidthOfCityHealth-Enable.kui", std::ios::binary)
        << "; wider durability\r\n7:DD EE\r\n";
    patch::Originals().Clear();
    patch::Installed().Clear();
  }

  // A window of its own on a game of its own, for tables of cases.
  struct Run {
    TMainForm form;
    FakeUi ui;
    std::shared_ptr<platform::MemoryProcess> game;
    Run(std::uint32_t id, const std::string& appDir) : game(std::make_shared<platform::MemoryProcess>(id)) {
      form.GameProcess = game->Open();
      form.ui = &ui;
      form.AppDir = appDir;
    }
  };

  ByteMap Written() const {
    ByteMap m;
    for (const auto& [address, bytes] : game->WrittenRuns()) Put(m, address, bytes);
    return m;
  }
};

}  // namespace kelm::test
