#pragma once
// The technique-point rules of group box "技巧研究规则", the first section of
// WriteTechParameters: the gain rate, the cap, the monthly points of the
// emperor, the imperial seal and the Bronze Sparrow Terrace, and the points
// of military actions.

#include <cstdint>
#include <span>
#include <vector>

#include "patch/site.h"
#include "patch/writer_context.h"

namespace kelm {
class TMainForm;
}

namespace kelm::tech {

// Normal, halved, cleared.
enum class MilitaryMode : std::uint8_t { Normal = 0, Half = 1, Zero = 2 };

inline constexpr int kMilitaryActions = 93;
// The points of each military action in a mode (the game's table of 93
// records of 16 bytes).
std::span<const std::uint8_t, kMilitaryActions> MilitaryPoints(MilitaryMode mode);
// The mode the window asks for: normal while the box is off.
MilitaryMode ChosenMilitaryMode(const TMainForm& form);
// The gain code's divisor for a rate in percent (10000 / rate, truncated).
std::int32_t GainDivisor(std::int32_t rate);

void WriteTechniquePointRules(patch::WriterContext& w, TMainForm& form);

// What the section writes, for the writer's site table.
void AddTechniquePointSites(std::vector<patch::Patch>& patches, std::vector<patch::Site>& sites);

}  // namespace kelm::tech
