#pragma once
// Finding a process by its executable name, the way the tool finds the game.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace kelm::platform {

inline constexpr std::string_view kGameExeName = "DORV8QX.EXE";

// The name as it is compared: characters of code 0x20 or below cut from both
// ends, ASCII letters upper-cased. Both bytes of a GBK pair are kept as they
// are, so a trail byte in the letter range is not changed.
std::string NormalizedExeName(std::string_view name);

// Whether an 8-bit executable name names `wanted` (given normalized).
bool ExeNameMatches(std::string_view name, std::string_view wanted);

// The first entry, in the given order, whose name matches; later ones with
// the same name are not looked at.
std::optional<ProcessEntry> FindProcess(const std::vector<ProcessEntry>& processes,
                                        std::string_view wanted);
std::optional<ProcessEntry> FindProcess(ProcessSystem& system, std::string_view wanted);

// Every entry whose name matches, in the given order.
std::vector<ProcessEntry> FindProcesses(const std::vector<ProcessEntry>& processes, std::string_view wanted);

}  // namespace kelm::platform
