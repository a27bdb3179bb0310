/*
 * Picks processes by executable name. Each listed name is normalized and then compared byte for
 * byte with `wanted`. `wanted` is not normalized here, so callers must pass it already trimmed and
 * upper-case.
 */
#include "platform/find_process.h"

namespace kelm::platform {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }
bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace

std::string NormalizedExeName(std::string_view name) {
  while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
  while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
  std::string out(name);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    // A GBK lead byte carries its trail past the case change, so a trail byte such as 0x61 stays
    // lower-case. A lead in the last position has no trail and is left unchanged.
    if (IsGbkLead(c) && i + 1 < out.size()) {
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

bool ExeNameMatches(std::string_view name, std::string_view wanted) {
  return NormalizedExeName(name) == wanted;
}

std::optional<ProcessEntry> FindProcess(const std::vector<ProcessEntry>& processes,
                                        std::string_view wanted) {
  for (const ProcessEntry& entry : processes) {
    if (ExeNameMatches(entry.exeName, wanted)) return entry;
  }
  return std::nullopt;
}

std::optional<ProcessEntry> FindProcess(ProcessSystem& system, std::string_view wanted) {
  // The system's list is taken fresh on each call, and the first match in its order wins.
  return FindProcess(system.List(), wanted);
}

std::vector<ProcessEntry> FindProcesses(const std::vector<ProcessEntry>& processes, std::string_view wanted) {
  std::vector<ProcessEntry> found;
  for (const ProcessEntry& entry : processes)
    if (ExeNameMatches(entry.exeName, wanted)) found.push_back(entry);
  return found;
}

}  // namespace kelm::platform
