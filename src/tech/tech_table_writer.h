#pragma once
// WriteTechTables: the Apply step that carries the technology tab's three
// tables into the game: the series' names and abilities, the common
// technology records (0..35 in the game's own table, 36..63 in the
// program's) and the exclusive technology records; with the expanded tree
// on, the technology screen's layout too: the series colours, one button
// and one research record per technology at its grid cell, and the two
// sets of prerequisite arrows.
//
// An arrow goes in only when all its segments fit before the records of
// the exclusive technologies' display (4088 and 3056); one that does not
// is left out and noted in the Apply log.

#include <cstdint>

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteTechTables(TMainForm& form);
const patch::SiteTable& TechTablesSites();

inline constexpr std::uint32_t kFirstArrowRecord = 3932;
inline constexpr std::uint32_t kFirstArrowLimit = 4088;  // the first record an arrow may not use
inline constexpr std::uint32_t kSecondArrowRecord = 2956;
inline constexpr std::uint32_t kSecondArrowLimit = 3056;

}  // namespace kelm
