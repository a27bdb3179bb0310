#pragma once
// The toolbar's handlers are TMainForm members defined in toolbar.cpp; this
// holds what they share with tests.

#include <string>

namespace kelm {

// The game button waits this long for the started game's process, looking
// every kLaunchPollMs and letting window events run in between.
inline constexpr int kLaunchWaitMs = 60000;
inline constexpr int kLaunchPollMs = 500;
inline constexpr const char* kLaunchWaitText = " 等待DORV8QX启动...";

}  // namespace kelm
