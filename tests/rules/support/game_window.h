#pragma once
// A main window attached to an in-memory game of its own, and the fixture
// the rule tabs' writer tests share: such a window with what the program
// knows of games cleared before and after each test.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "platform/memory/memory_process.h"
#include "rules/support/byte_map.h"
#include "support/fake_ui.h"
#include "support/patch_stores.h"

namespace kelm::test {

// Where the records of the layout files land in the game, 24 bytes each.
inline constexpr std::uint32_t kUiRecords = 0x7f1ad0;

// The game's record as a writer's first commit into a game without one
// leaves it: this run wrote the rule's bytes of `groups` and kept the
// game's own.
inline void PutRunRecord(ByteMap& m, std::initializer_list<patch::KeptSites> groups) {
  patch::RunRecord record;
  for (const patch::KeptSites g : groups) record.RuleBytesIn(g, patch::RunToken(), true);
  const std::vector<std::uint8_t> bytes = record.Bytes();
  Put(m, patch::kRunRecordAddress, bytes);
}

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
  // The game's record says this run wrote the rule's bytes of `groups`, and
  // no other run did (this run's kept bytes are gone all the same).
  void RuleBytesOfThisRun(std::initializer_list<patch::KeptSites> groups) {
    RuleBytesLeftBy(*game, patch::RunToken(), groups);
  }
  // What the game's record says of the group's sites to another run of the
  // program, which kept nothing of them.
  patch::SiteBytes ToAnotherRun(patch::KeptSites group) const {
    return RecordIn(*game).NotKept(group, kAnotherRunToken);
  }
  // A record whose checksum does not hold: whatever it says is unknown.
  void DamagedRecord() {
    std::vector<std::uint8_t> bytes = RecordIn(*game).Bytes();
    bytes.back() ^= 0xFF;
    game->Preset(patch::kRunRecordAddress, RecordSpaceWith(bytes));
    patch::RunRecords().Forget(game->Key());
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
