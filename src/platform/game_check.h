#pragma once
// Whether an opened game process is still a running game of the supported
// build: the one test that the attach and every direct use of the game's
// records share.

#include <cstdint>
#include <optional>

#include "platform/process.h"

namespace kelm::platform {

// The game's build word and the value of the build the tool is made for.
inline constexpr std::uint32_t kVersionMarkerAddress = 0x7201958;
inline constexpr std::uint32_t kSupportedVersionMarker = 0x0079C134;

// The build word as the game holds it; nothing when it cannot be read whole.
std::optional<std::uint32_t> ReadVersionMarker(Process& game);

enum class GameLink {
  Supported,   // running, the supported build
  NotOpened,   // no game was ever opened
  NotRunning,  // the opened game has ended
  OtherBuild,  // running, but its build word is not the supported one
};

// An ended game fails the read of its build word through its handle (the
// handle keeps to that process, whatever process the system gives its id
// later), so no look at the system's process list is needed.
GameLink CheckOpenedGame(Process* game);

// Whether a game process runs: the opened one, or any the system lists.
bool GameRunning(ProcessSystem* processes, Process* game);

}  // namespace kelm::platform
