#pragma once
// A byte-addressed stand-in game for the toolkit's own tests: every write is
// logged with its step, and writes can be refused or cut short per address
// range, which is what the failure counting is about.

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/process.h"

namespace kelm::patch {

class SparseProcess : public platform::Process {
 public:
  struct Write {
    std::uint32_t address;
    std::vector<std::uint8_t> bytes;
    std::string step;
  };

  std::map<std::uint32_t, std::uint8_t> memory;
  std::vector<Write> writes;
  std::vector<std::string> steps;
  std::uint32_t refuseFrom = 0, refuseTo = 0;  // writes touching [from, to) fail
  bool shortWrites = false;                    // writes move one byte less
  std::uint32_t id = 77;
  std::uint64_t start = 1;

  platform::IoResult Read(std::uint32_t address, void* buffer, std::size_t size) override {
    auto* out = static_cast<std::uint8_t*>(buffer);
    for (std::size_t i = 0; i < size; ++i) {
      auto it = memory.find(address + static_cast<std::uint32_t>(i));
      out[i] = it == memory.end() ? 0 : it->second;
    }
    return {true, size};
  }

  platform::IoResult Write(std::uint32_t address, const void* data, std::size_t size) override {
    if (address < refuseTo && address + size > refuseFrom) return {false, 0};
    const auto* in = static_cast<const std::uint8_t*>(data);
    writes.push_back({address, {in, in + size}, step_});
    const std::size_t moved = shortWrites && size ? size - 1 : size;
    for (std::size_t i = 0; i < moved; ++i) memory[address + static_cast<std::uint32_t>(i)] = in[i];
    return {true, moved};
  }

  // Runs per batched write, in the order of the batches.
  std::vector<std::size_t> batches;
  platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override {
    batches.push_back(runs.size());
    return Process::WriteRuns(runs);
  }

  std::optional<std::uint32_t> Allocate(std::size_t) override { return std::nullopt; }
  std::uint32_t Id() const override { return id; }
  std::uint64_t StartTime() const override { return start; }
  void BeginStep(const std::string& name) override {
    step_ = name;
    steps.push_back(name);
  }

  std::vector<std::uint8_t> Peek(std::uint32_t address, std::size_t size) const {
    std::vector<std::uint8_t> out(size);
    for (std::size_t i = 0; i < size; ++i) {
      auto it = memory.find(address + static_cast<std::uint32_t>(i));
      out[i] = it == memory.end() ? 0 : it->second;
    }
    return out;
  }

 private:
  std::string step_;
};

}  // namespace kelm::patch
