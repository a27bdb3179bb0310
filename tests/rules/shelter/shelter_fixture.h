#pragma once
// A main window attached to an in-memory game with nothing of any writer
// installed yet, for the defensive-works and aura writers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/support/game_window.h"

namespace kelm::test {

struct ShelterFixture : RulesFixture {
  ShelterFixture() : RulesFixture(61) {}

  // The notes the last writer left for the Apply log.
  std::vector<std::string> Notes() const {
    return form.WriterOutcomes.empty() ? std::vector<std::string>{} : form.WriterOutcomes.back().notes;
  }
};

}  // namespace kelm::test
