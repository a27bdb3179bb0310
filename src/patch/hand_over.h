#pragma once
// A value a step's writer hands on to later writers in the Tag of an edit
// (WriterContext::SetTag), and what it is while no commit of that step is
// in the game: the game's own.

#include <cstdint>
#include <vector>

namespace kelm::patch {

struct HandOver {
  std::int32_t* tag;
  std::int32_t builtIn;
};

using HandOvers = std::vector<HandOver>;

}  // namespace kelm::patch
