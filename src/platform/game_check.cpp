/*
 * Tells from the game's build word whether an opened game has ended, is another build, or is the
 * supported one.
 */
#include "platform/game_check.h"

#include "platform/find_process.h"

namespace kelm::platform {

std::optional<std::uint32_t> ReadVersionMarker(Process& game) { return ReadWord(&game, kVersionMarkerAddress); }

GameLink CheckOpenedGame(Process* game) {
  if (!game) return GameLink::NotOpened;
  const std::optional<std::uint32_t> marker = ReadVersionMarker(*game);
  if (!marker) return GameLink::NotRunning;
  return *marker == kSupportedVersionMarker ? GameLink::Supported : GameLink::OtherBuild;
}

bool GameRunning(ProcessSystem* processes, Process* game) {
  // With a process system, the listing decides by name alone. Only when there is none does the
  // opened game's build word count.
  if (processes) return FindProcess(*processes, kGameExeName).has_value();
  return game && ReadVersionMarker(*game).has_value();
}

}  // namespace kelm::platform
