#pragma once
// The first-bad-value cases of a rule writer: each case puts one value out
// of its range in a window and game of their own; the writer shows that
// value's message and nothing else, gives the game nothing, and its outcome
// says it stopped.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "form/writer_outcome.h"
#include "rules/support/game_window.h"

namespace kelm::test {

struct BadValue {
  const char* what;
  std::function<void(TMainForm&)> set;
  const char* message;
};

// Windows each on an in-memory game of its own with this id.
inline auto WindowsOnGame(std::uint32_t gameId, const std::string& appDir = {}) {
  return [gameId, appDir] { return std::make_unique<GameWindow>(gameId, appDir); };
}

// `newWindow` gives each case its window (a unique_ptr to a GameWindow or
// to a window derived from it); `prepare` runs on it before the case's
// value is set; `kept` checks after the writer what must stay as prepared (the Tags a
// writer hands over only when it commits).
template <class NewWindow>
void ExpectBadValuesStopTheWriter(std::span<const BadValue> cases, void (*write)(TMainForm&),
                                  const NewWindow& newWindow,
                                  const std::function<void(GameWindow&)>& prepare = {},
                                  const std::function<void(GameWindow&)>& kept = {}) {
  for (const BadValue& c : cases) {
    SCOPED_TRACE(c.what);
    const auto window = newWindow();
    GameWindow* const w = window.get();
    if (prepare) prepare(*w);
    c.set(w->form);
    w->form.WriterOutcomes.clear();
    write(w->form);
    EXPECT_EQ(w->ui.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(w->game->Writes().empty());
    ASSERT_FALSE(w->form.WriterOutcomes.empty());
    EXPECT_EQ(w->form.WriterOutcomes.back().state, WriterOutcome::State::Stopped);
    if (kept) kept(*w);
  }
}

}  // namespace kelm::test
