#pragma once
// A main window attached to an in-memory game with nothing of any writer
// installed yet, for the defensive-works and aura writers, and the byte maps
// of the generals tab's tests to compare what the game ends up holding.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "platform/memory/memory_process.h"
#include "rules/general/general_fixture.h"
#include "support/fake_ui.h"

namespace kelm::test {

struct ShelterFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game = std::make_shared<platform::MemoryProcess>(61);

  ShelterFixture() {
    form.GameProcess = game->Open();
    form.ui = &ui;
    patch::Installed().Clear();
    patch::Originals().Clear();
  }
  ~ShelterFixture() override { patch::Installed().Clear(); }

  ByteMap Written() const {
    ByteMap m;
    for (const auto& [address, bytes] : game->WrittenRuns()) Put(m, address, bytes);
    return m;
  }
  // The notes the last writer left for the Apply log.
  std::vector<std::string> Notes() const {
    return form.WriterOutcomes.empty() ? std::vector<std::string>{} : form.WriterOutcomes.back().notes;
  }
};

}  // namespace kelm::test
