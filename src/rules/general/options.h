#pragma once
// The generals tab's options as tables, for WriteGeneralRules. Rows refer to
// the tab's controls, so each table is a function of the tab; the site table
// builds them on a tab of its own.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "patch/site.h"
#include "patch/options.h"
#include "patch/value_option.h"
#include "patch/writer_context.h"
#include "rules/general/controls.h"

namespace kelm::general {

using patch::Field;
using patch::FieldSite;
using patch::FieldsOption;
using patch::Position;
using patch::SwitchOption;
using patch::SwitchSite;
using patch::WriteFieldsOption;
using patch::WriteSwitchOption;

// --- 1.109 half: names, ability and aptitude limits, merit and ranks ---

inline constexpr std::uint32_t kNameHookSurname = 0x48e651;
inline constexpr std::uint32_t kNameHookGivenName = 0x48e6a1;
SwitchOption ExpandGeneralNameHooks(const GeneralTab& tab);

// Label widths of the general-name columns: narrow and wide form per class.
struct WidthClass {
  std::uint8_t narrow;
  std::uint8_t wide;
  std::vector<std::uint32_t> sites;
};
std::span<const WidthClass> NameWidthClasses();

// CkBxABMaximum: one byte v at these sites, and v with an unsigned jump at the pairs.
inline constexpr std::uint32_t kAbilityMaximumBytes[] = {0x48a172, 0x48a2b1, 0x48a43f, 0x48a7f2,
                                                         0x48a7f6};
inline constexpr std::uint32_t kAbilityMaximumPairs[] = {0x48a2ab, 0x48a439};
inline constexpr std::uint32_t kAbilityScale = 0x8e8380;

// CkBxABExpLimit and CkBxABTrainExpLimit.
std::vector<patch::ValueOption> AbilityGrowthOptions(const GeneralTab& tab);

// Level names: the game looks the names up in AptitudeLevelNames.
inline constexpr std::uint32_t kAptitudeLevelNames = 0x8e8350;
inline constexpr std::uint32_t kLevelNameEntry = 3;
std::span<const patch::Patch> LevelNameRedirect();   // before the names
std::span<const patch::Patch> HighestLevelPatches(); // after them

inline constexpr std::uint32_t kLevelLimitSites[] = {0x4a6e0d, 0x4a6e5f, 0x4a6e63, 0x4a6e80};
inline constexpr int kLevelLimitOff = 3;

// AptitudeExpTable: entry k the experience to reach level k + 1.
inline constexpr std::uint32_t kAptitudeExpTable = 0x8e822c;
inline constexpr std::uint32_t kAptitudeExpPointer = 0x4a6e40;
inline constexpr std::uint32_t kGameAptitudeExpTable = 0x7e81fc;
inline constexpr int kAptitudeExpRows = 15;
std::uint32_t DefaultAptitudeExp(int entry);  // entry 15 is 0xFFFFFFFF

inline constexpr std::uint32_t kMeritHook = 0x4a6d62;
// CkBxContribGain (the merit block's rate), CkBxContribLimit, CkBxPerOfficialRank.
std::vector<patch::ValueOption> MeritOptions(const GeneralTab& tab);

std::span<const patch::Patch> AppointWidening();

// CkBxAIAppoint: list position c gives two abilities; each site reads one of them.
struct AbilityPair {
  int a1;
  int a2;
};
std::span<const AbilityPair> AppointPairs();
struct AppointSite {
  std::uint32_t address;
  bool second;         // takes a2, else a1
  std::uint16_t base;  // the value for ability 0; each further ability adds 0x10
};
struct AppointCombo {
  const TComboBox& combo;
  std::vector<AppointSite> sites;
};
std::vector<AppointCombo> AppointCombos(const GeneralTab& tab);  // Gao, Wen, Wu
std::uint16_t AppointValue(const AppointSite& site, int position);

inline constexpr std::uint32_t kNobilityTable = 0x84a948;
inline constexpr int kNobilityRanks = 9;
inline constexpr std::uint32_t kNobilityDefaults[kNobilityRanks] = {24, 20, 18, 14, 12,
                                                                    8,  6,  4,  2};

// --- 1.110 half: training, loyalty and captives, duel and debate ---

FieldsOption AbilityTrainLimit(const GeneralTab& tab);

// CkBxLvTrainLimit: B and A positions per aptitude.
inline constexpr int kAptitudes = 6;
inline constexpr std::uint32_t kTrainLimitB = 0x8a5f5c;
inline constexpr std::uint32_t kTrainLimitA = 0x8a5f64;
inline constexpr std::uint32_t kTrainLimitStride = 16;
inline constexpr int kTrainLimitOffB = 1;
inline constexpr int kTrainLimitOffA = 2;

SwitchOption LevelTrainNoCondition(const GeneralTab& tab);
patch::ValueOption TrainPeriod(const GeneralTab& tab);
std::span<const patch::Patch> LoyaltyFixed();

inline constexpr int kLoyaltyLimitOff = 4;

patch::ValueOption CaptiveCost(const GeneralTab& tab);
inline constexpr std::uint32_t kCaptiveCostJump = 0x59093e;
std::span<const patch::Patch> CaptiveFixed();

// CkBxEscapeLocation: the two bytes of each item at both sites.
inline constexpr std::uint32_t kEscapeLocationSites[] = {0x582c9d, 0x582dd4};
inline constexpr std::uint8_t kEscapeLocationBytes[4][2] = {
    {0xEB, 0x00}, {0x7E, 0x03}, {0x7F, 0x03}, {0xEB, 0x03}};
inline constexpr int kEscapeLocationOff = 1;

patch::ValueOption EscapeRatio(const GeneralTab& tab);
SwitchOption EscapeRelation(const GeneralTab& tab);

// The game's fixed tables this half rewrites, record by record.
std::vector<patch::Patch> FixedTables();

patch::ValueOption DuelCapture(const GeneralTab& tab);
FieldsOption DuelDeath(const GeneralTab& tab);
FieldsOption DuelMorale(const GeneralTab& tab);
SwitchOption DebateShowCard(const GeneralTab& tab);

}  // namespace kelm::general
