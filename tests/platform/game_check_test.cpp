// The check of an opened game that attaching and the data editor share:
// the supported build running, another build, an ended game, none opened;
// and whether any game runs at all.
#include "platform/game_check.h"

#include <gtest/gtest.h>

#include "platform/memory/memory_process.h"

namespace kelm::platform {
namespace {

TEST(GameCheck, OpenedGameIsRunningAndOfTheSupportedBuild) {
  MemoryProcessSystem system;
  MemoryProcess& game = system.Add("DORV8QX.EXE");
  std::unique_ptr<Process> handle = system.Open(game.Id());
  EXPECT_EQ(CheckOpenedGame(nullptr), GameLink::NotOpened);

  game.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
  EXPECT_EQ(CheckOpenedGame(handle.get()), GameLink::Supported);
  EXPECT_EQ(ReadVersionMarker(*handle), kSupportedVersionMarker);

  game.PresetU32(kVersionMarkerAddress, 0x0079C135);
  EXPECT_EQ(CheckOpenedGame(handle.get()), GameLink::OtherBuild);

  // A build word that cannot be read is no build at all: the game is gone.
  game.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
  game.SetReadable(kVersionMarkerAddress, 4, false);
  EXPECT_EQ(CheckOpenedGame(handle.get()), GameLink::NotRunning);
  game.SetReadable(kVersionMarkerAddress, 4, true);
  game.Exit();
  EXPECT_EQ(CheckOpenedGame(handle.get()), GameLink::NotRunning);
  EXPECT_EQ(ReadVersionMarker(*handle), std::nullopt);
}

TEST(GameCheck, AnyRunningGameCounts) {
  MemoryProcessSystem system;
  EXPECT_FALSE(GameRunning(&system, nullptr));
  system.Add("notepad.exe");
  EXPECT_FALSE(GameRunning(&system, nullptr));
  MemoryProcess& game = system.Add("dorv8qx.exe");
  EXPECT_TRUE(GameRunning(&system, nullptr));  // not opened, but running
  std::unique_ptr<Process> handle = system.Open(game.Id());
  EXPECT_TRUE(GameRunning(nullptr, handle.get()));
  game.Exit();
  EXPECT_FALSE(GameRunning(&system, handle.get()));
  EXPECT_FALSE(GameRunning(nullptr, handle.get()));
}

}  // namespace
}  // namespace kelm::platform
