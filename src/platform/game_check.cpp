#include "platform/game_check.h"

#include "platform/find_process.h"

namespace kelm::platform {

std::optional<std::uint32_t> ReadVersionMarker(Process& game) {
  std::uint8_t b[4] = {};
  const IoResult r = game.Read(kVersionMarkerAddress, b, sizeof b);
  if (!r.ok || r.bytes != sizeof b) return std::nullopt;
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

GameLink CheckOpenedGame(Process* game) {
  if (!game) return GameLink::NotOpened;
  const std::optional<std::uint32_t> marker = ReadVersionMarker(*game);
  if (!marker) return GameLink::NotRunning;
  return *marker == kSupportedVersionMarker ? GameLink::Supported : GameLink::OtherBuild;
}

bool GameRunning(ProcessSystem* processes, Process* game) {
  if (processes) return FindProcess(*processes, kGameExeName).has_value();
  return game && ReadVersionMarker(*game).has_value();
}

}  // namespace kelm::platform
