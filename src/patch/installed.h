#pragma once
// What committed writers have put into each game process during this run of
// the program: the code blocks they installed and the spans they wrote. A
// writer that fills a slot of another writer's block, or rewrites a site of
// its in-place code, asks here first (WriterContext::HostInstalled), so that
// a host whose writer stopped at a bad value, or never ran, is not patched
// into bytes that are not its code.

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "patch/block.h"

namespace kelm::patch {

class InstalledStore {
 public:
  // A block whose bytes went in with the spans its writer wrote.
  void InstallBlock(std::uint32_t process, const Block& block);
  // Spans (address, length) a committed writer wrote.
  void Written(std::uint32_t process, std::span<const std::pair<std::uint32_t, std::uint32_t>> spans);
  void Written(std::uint32_t process, std::uint32_t address, std::uint32_t length) {
    const std::pair<std::uint32_t, std::uint32_t> span{address, length};
    Written(process, std::span(&span, 1));
  }

  bool HasBlock(std::uint32_t process, std::string_view name) const;
  // Whether committed writes cover address..address+length whole.
  bool Covered(std::uint32_t process, std::uint32_t address, std::uint32_t length) const;
  // Drops what is known of a process: it ended, and its id may come back
  // as another game's.
  void Forget(std::uint32_t process);
  void Clear();

 private:
  std::map<std::uint32_t, std::set<std::string, std::less<>>> blocks_;
  // Per process: disjoint, non-touching spans (start, end) in address order.
  std::map<std::uint32_t, std::vector<std::pair<std::uint64_t, std::uint64_t>>> spans_;
};

// The program's store.
InstalledStore& Installed();

}  // namespace kelm::patch
