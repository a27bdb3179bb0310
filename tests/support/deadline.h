#pragma once
// How long a test waits for what it expects of a real process or of the
// window system: generous, so that a busy machine does not fail the test;
// only a hang reaches it.

#include <chrono>
#include <functional>
#include <thread>

namespace kelm::test {

inline constexpr int kDeadlineMs = 60000;

// Waits until `done` holds, looking every few milliseconds; false when it
// still does not at the deadline.
inline bool WaitUntil(const std::function<bool()>& done, int deadlineMs = kDeadlineMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace kelm::test
