#pragma once
// A main window attached to an in-memory game, with the stores of
// originals and installed blocks cleared for each test.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "rules/support/game_window.h"

namespace kelm::test {

struct TacticsFixture : RulesFixture {
  TacticsFixture() : RulesFixture(47) {}

  float F32At(std::uint32_t address) const {
    const platform::Bytes b = game->Peek(address, 4);
    float f;
    std::memcpy(&f, b.data(), 4);
    return f;
  }
};

}  // namespace kelm::test
