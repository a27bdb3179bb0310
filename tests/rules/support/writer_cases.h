#pragma once
// Tables of cases for a rule writer, each case in a window and game of their
// own. A bad value (one out of its range) makes the writer show that value's
// message and nothing else, give the game nothing, and end stopped; an edge
// value (one at the end of its range) is taken without a message and reaches
// the game as the case expects.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "form/writer_outcome.h"
#include "platform/memory/memory_process.h"
#include "rules/support/game_window.h"

namespace kelm::test {

struct BadValue {
  const char* what;
  std::function<void(TMainForm&)> set;
  const char* message;
};

struct EdgeValue {
  const char* what;
  std::function<void(TMainForm&)> set;
  std::uint32_t address;
  platform::Bytes expected;
};

// Switches an option on with this text in its edit.
inline void SwitchOn(TCheckBox& box, TEdit& edit, const char* text) {
  box.SetChecked(true);
  edit.SetText(text);
}

// A float's four bytes as the game holds them.
inline platform::Bytes F32Bytes(float f) {
  platform::Bytes b(4);
  std::memcpy(b.data(), &f, 4);
  return b;
}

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

// `newWindow` as for the bad values.
template <class NewWindow>
void ExpectEdgeValuesReachTheGame(std::span<const EdgeValue> cases, void (*write)(TMainForm&),
                                  const NewWindow& newWindow) {
  for (const EdgeValue& c : cases) {
    SCOPED_TRACE(c.what);
    const auto window = newWindow();
    GameWindow* const w = window.get();
    c.set(w->form);
    write(w->form);
    EXPECT_TRUE(w->ui.messages.empty()) << w->ui.messages.front();
    EXPECT_EQ(w->game->Peek(c.address, c.expected.size()), c.expected);
  }
}

}  // namespace kelm::test
