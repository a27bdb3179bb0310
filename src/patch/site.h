#pragma once
// What a writer declares about the game memory it writes outside its code
// blocks: patches whose bytes are given, and the other sites it owns. The
// registry checks (overlaps, given branch literals) read these tables.

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelm::patch {

// A relative jump or call inside a given patch and the address the patch is
// meant to reach; the literal check decodes the bytes and compares.
struct GivenBranch {
  std::uint32_t offset = 0;  // of the opcode within the patch
  std::uint32_t target = 0;
};

// Bytes written as given at a fixed game address.
struct Patch {
  std::uint32_t address = 0;
  std::vector<std::uint8_t> bytes;
  std::vector<GivenBranch> branches;
};

// A span of game memory a writer writes (a value site, a hook, a table).
struct Site {
  std::uint32_t address = 0;
  std::uint32_t length = 0;
};

// Everything a writer declares; `owner` is the writer's name as blocks use it.
struct SiteTable {
  std::string_view owner;
  std::vector<Patch> patches;
  std::vector<Site> sites;
};

}  // namespace kelm::patch
