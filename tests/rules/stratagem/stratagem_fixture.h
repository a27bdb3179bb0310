#pragma once
// A main window attached to an in-memory game, for the stratagem tab's
// tests; the byte maps and their comparison are the generals tab's.

#include <gtest/gtest.h>

#include <memory>

#include "form/main_form.h"
#include "patch/installed.h"
#include "platform/memory/memory_process.h"
#include "rules/general/general_fixture.h"
#include "support/fake_ui.h"

namespace kelm::test {

struct StratagemFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game = std::make_shared<platform::MemoryProcess>(43);

  StratagemFixture() {
    form.GameProcess = game->Open();
    form.ui = &ui;
    patch::Installed().Clear();
  }

  ByteMap Written() const {
    ByteMap m;
    for (const auto& [address, bytes] : game->WrittenRuns()) Put(m, address, bytes);
    return m;
  }
};

}  // namespace kelm::test
