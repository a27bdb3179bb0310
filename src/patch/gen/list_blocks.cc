// Prints the block registry, one block a line: address, length, owner, name,
// source, and for blocks whose entry state was inferred the assumption. The
// "assumes" lines are the blocks to check against the game.
//
// usage: kelm_list_blocks [--assumed]
#include <cstdio>
#include <string>

#include "patch/block.h"

int main(int argc, char** argv) {
  const bool assumedOnly = argc > 1 && std::string(argv[1]) == "--assumed";
  for (const kelm::patch::Block* b : kelm::patch::AllBlocks()) {
    if (assumedOnly && !b->assumes) continue;
    std::printf("0x%08x %5u %-28.*s %-28.*s %.*s%s%.*s\n", b->address, b->length(),
                static_cast<int>(b->owner.size()), b->owner.data(), static_cast<int>(b->name.size()),
                b->name.data(), static_cast<int>(b->source.size()), b->source.data(),
                b->assumes ? "  assumes: " : "", static_cast<int>(b->assumption.size()),
                b->assumption.data());
  }
  return 0;
}
