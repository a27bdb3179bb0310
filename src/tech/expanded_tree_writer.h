#pragma once
// WriteExpandedTechTree: the Apply step that enlarges the game's technology
// tree from 36 to 64 common technologies and adds the force-exclusive
// technologies (CkBxExpandTech), shown on the screens when
// CkBxShowExclusiveTech is ticked too. Much of it is written in both states:
// the game-side routines, the record tables, the series pointers, the test
// that answers yes for technology 64, and the handling of the technologies
// a force may not research. The technology table writer fills the records
// this step points the game at.

#include <cstdint>
#include <vector>

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteExpandedTechTree(TMainForm& form);
const patch::SiteTable& ExpandedTechTreeSites();

// The research list of each series as the step writes it from 0x9a0c00:
// its address, and its dwords (1, then 271 + n for each common technology
// n of the series in ascending n).
struct ResearchList {
  std::uint32_t address = 0;
  std::vector<std::uint32_t> entries;
};
std::vector<ResearchList> ResearchLists(const TMainForm& form);

}  // namespace kelm
