#pragma once
// WriteSkillTable: Apply's combined-skill step. It rewrites the game's skill
// tables from LstVwSkill: the records of skills 100..999 and the
// combination records of 0..999 are reset first, then every row writes its
// skill record, its combination record and, below 100, its name index
// entry. The combined-skill base code reads these tables. The step moves
// the progress bar from 5 to 79 itself.

#include <cstdint>

#include "patch/site.h"

namespace kelm {

class TMainForm;
namespace patch {
class WriterContext;
}

inline constexpr std::uint32_t kGameSkillRecords = 0x07282850;  // skills 0..99
inline constexpr std::uint32_t kAddedSkillRecords = 0x00980000;  // skills 100..999
inline constexpr std::uint32_t kSkillComboRecords = 0x00998000;  // skills 0..999
inline constexpr std::uint32_t kSkillNameIndex = 0x0099F800;     // skills 0..99
inline constexpr std::uint32_t kSkillRecordSize = 108;
inline constexpr std::uint32_t kSkillComboRecordSize = 30;
inline constexpr std::uint32_t kSkillNameIndexSize = 8;

void WriteSkillTable(TMainForm& form);
// The same writes through a context the caller holds.
void WriteSkillTableWith(patch::WriterContext& w);

// The tables the writer owns, for the registry checks.
const patch::SiteTable& SkillTableSites();

}  // namespace kelm
