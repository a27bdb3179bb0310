/*
 * Default bodies of the process layer built on its pure virtual calls: WriteRuns as one Write per
 * run, Lookup and ListNamed as a scan or filter of List(), and ReadWord, which accepts only a
 * whole four-byte read.
 */
#include "platform/process.h"

#include "platform/find_process.h"

namespace kelm::platform {

RunsResult Process::WriteRuns(std::span<const WriteRun> runs) {
  RunsResult result;
  for (const WriteRun& run : runs) {
    const IoResult r = Write(run.address, run.data, run.size);
    ++result.calls;
    // A call that reports success but moves fewer bytes than asked still counts as failed.
    if (!r.ok || r.bytes != run.size) ++result.failed;
  }
  return result;
}

std::optional<ProcessEntry> ProcessSystem::Lookup(std::uint32_t id) {
  for (ProcessEntry& entry : List())
    if (entry.id == id) return std::move(entry);
  return std::nullopt;
}

std::vector<ProcessEntry> ProcessSystem::ListNamed(std::string_view wanted) {
  return FindProcesses(List(), wanted);
}

std::optional<std::uint32_t> ReadWord(Process* process, std::uint32_t address) {
  std::uint8_t b[4] = {};
  if (!process) return std::nullopt;
  const IoResult r = process->Read(address, b, sizeof b);
  if (!r.ok || r.bytes != sizeof b) return std::nullopt;
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace kelm::platform
