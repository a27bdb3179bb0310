#pragma once
// The limits of the technology tables and the column of each field in their
// rows (a row's caption is its number; these index its sub items).

#include <cstddef>
#include <cstdint>

namespace kelm {

inline constexpr int kTechSeriesCount = 9;
inline constexpr int kCommonTechLimit = 64;
inline constexpr int kExclusiveTechLimit = 128;
// Common technologies 0..35 are the game's own and cannot be deleted.
inline constexpr int kBuiltInCommonTechs = 36;
inline constexpr int kTechLevels = 6;
// A granting-technology number that needs no technology.
inline constexpr int kNoTechNeeded = 64;

// Game bytes of the texts (GBK, cut at a whole character).
inline constexpr std::size_t kTechNameBytes = 8;
inline constexpr std::size_t kTechDescriptionBytes = 40;
inline constexpr std::size_t kSeriesNameBytes = 4;

namespace series_col {
inline constexpr int kName = 0;
inline constexpr int kAbility = 1;       // the ability's name
inline constexpr int kColorName = 2;
inline constexpr int kAbilityIndex = 3;  // 0..4
inline constexpr int kColorIndex = 4;    // 0..8, into TechSeriesColours()
inline constexpr int kCount = 5;
}  // namespace series_col

namespace common_col {
inline constexpr int kName = 0;
inline constexpr int kSeriesName = 1;  // a copy of the series' name
inline constexpr int kLevel = 2;       // 1..6
inline constexpr int kFund = 3;        // 0..60000
inline constexpr int kPoints = 4;      // technique points, 0..60000
inline constexpr int kPeriod = 5;      // ten-day periods, 1..250
inline constexpr int kPrerequisite = 6;
inline constexpr int kDescription = 7;
inline constexpr int kCell = 8;        // grid cell code "RRCC", or "" for none
inline constexpr int kSeries = 9;      // 0..8
inline constexpr int kCount = 10;
}  // namespace common_col

namespace exclusive_col {
inline constexpr int kName = 0;
inline constexpr int kSeriesName = 1;
inline constexpr int kDescription = 2;
inline constexpr int kUnlock1 = 3;  // common technologies that unlock it
inline constexpr int kUnlock2 = 4;
inline constexpr int kEffect1 = 5;  // 5..8: skill-effect numbers
inline constexpr int kEffects = 4;
inline constexpr int kSeries = 9;
inline constexpr int kCount = 10;
}  // namespace exclusive_col

inline constexpr std::int32_t kTechFundMax = 60000;
inline constexpr std::int32_t kTechPointsMax = 60000;
inline constexpr std::int32_t kTechPeriodMin = 1;
inline constexpr std::int32_t kTechPeriodMax = 250;
inline constexpr std::int32_t kEffectNumberMax = 59999;

}  // namespace kelm
