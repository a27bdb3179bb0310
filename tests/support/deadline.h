#pragma once
// How long a test waits for what it expects of a real process or of the
// window system: generous, so that a busy machine does not fail the test;
// only a hang reaches it.

namespace kelm::test {

inline constexpr int kDeadlineMs = 60000;

}  // namespace kelm::test
