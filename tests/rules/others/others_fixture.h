#pragma once
// A main window attached to an in-memory game of its own for the other-rules
// writers, and the byte maps of what they leave there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "form/writer_outcome.h"
#include "rules/support/game_window.h"

namespace kelm::test {

struct OthersFixture : RulesFixture {
  OthersFixture() : RulesFixture(61) {}

  std::uint8_t At(std::uint32_t address) const { return game->Peek(address, 1)[0]; }
  std::uint32_t U32At(std::uint32_t address) const { return game->PeekU32(address); }
  std::vector<std::uint8_t> BytesAt(std::uint32_t address, std::size_t n) const {
    return game->Peek(address, n);
  }
  const WriterOutcome& Outcome() const { return form.WriterOutcomes.back(); }
  bool Noted(const std::string& text) const {
    const auto& notes = Outcome().notes;
    return std::any_of(notes.begin(), notes.end(),
                       [&](const std::string& n) { return n.find(text) != std::string::npos; });
  }
  // Runs the writer on a log of its own and checks that it committed.
  template <class Write>
  void Run(Write write) {
    form.WriterOutcomes.clear();
    game->ClearWrites();
    write(form);
    ASSERT_FALSE(form.WriterOutcomes.empty());
    ASSERT_EQ(Outcome().state, WriterOutcome::State::Committed) << (ui.messages.empty() ? "" : ui.messages[0]);
  }
};

}  // namespace kelm::test
