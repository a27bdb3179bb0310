#pragma once
// A main window attached to an in-memory game whose switch table operand
// points at five known case targets and whose hooked sites hold known game
// bytes, and byte maps of what the politics writer left there.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/politic/politic_rules.h"
#include "rules/support/game_window.h"

namespace kelm::test {

inline constexpr std::uint32_t kGameSwitchTable = 0x5bb6c8;
inline constexpr std::uint32_t kGameCaseTargets[] = {0x5bb580, 0x5bb5a0, 0x5bb5c0, 0x5bb5e0, 0x5bb600};

struct PoliticFixture : RulesFixture {
  PoliticFixture() : RulesFixture(43) {
    game->PresetU32(0x5bb570, kGameSwitchTable);
    for (std::uint32_t k = 0; k < 5; ++k) game->PresetU32(kGameSwitchTable + 4 * k, kGameCaseTargets[k]);
  }

  std::uint8_t At(std::uint32_t address) const { return game->Peek(address, 1)[0]; }
  std::uint32_t U32At(std::uint32_t address) const { return game->PeekU32(address); }
  std::vector<std::uint8_t> BytesAt(std::uint32_t address, std::size_t n) const {
    return game->Peek(address, n);
  }
  const WriterOutcome& Outcome() const { return form.WriterOutcomes.back(); }
};

}  // namespace kelm::test
