#pragma once
// A main window attached to an in-memory game of its own, and the fixture
// the rule tabs' writer tests share: such a window with what the program
// knows of games cleared before and after each test.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "form/main_form.h"
#include "platform/memory/memory_process.h"
#include "rules/support/byte_map.h"
#include "support/fake_ui.h"
#include "support/patch_stores.h"

namespace kelm::test {

// Where the records of the layout files land in the game, 24 bytes each.
inline constexpr std::uint32_t kUiRecords = 0x7f1ad0;

struct GameWindow {
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game;

  explicit GameWindow(std::uint32_t id, const std::string& appDir = {})
      : game(std::make_shared<platform::MemoryProcess>(id)) {
    form.GameProcess = game->Open();
    form.ui = &ui;
    form.AppDir = appDir;
  }

  // Another run of the program wrote the rule's bytes of `groups` into the game.
  void RuleBytesOfAnotherRun(std::initializer_list<patch::KeptSites> groups) {
    RuleBytesLeftByAnotherRun(*game, groups);
  }

  ByteMap Written() const { return WrittenMap(*game); }
  bool WrittenAt(std::uint32_t address) const { return test::WrittenAt(*game, address); }
  static bool WrittenAt(const platform::MemoryProcess& g, std::uint32_t address) {
    return test::WrittenAt(g, address);
  }
};

struct RulesFixture : ::testing::Test, GameWindow {
  explicit RulesFixture(std::uint32_t gameId) : GameWindow(gameId) { ClearPatchStores(); }
  ~RulesFixture() override { ClearPatchStores(); }
};

}  // namespace kelm::test
