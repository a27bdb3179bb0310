#pragma once
// The other-rules tab's options as tables, for WriteOthersRules and its
// site table. Rows refer to the tab's controls, so a table is a function of
// the tab.

#include <cstdint>
#include <span>
#include <vector>

#include "patch/options.h"
#include "patch/site.h"
#include "rules/others/controls.h"

namespace kelm::others {

// --- random mode ---

patch::SwitchOption ShowRate(const OthersRuleControls& tab);
patch::SwitchOption PerfectRate(const OthersRuleControls& tab);  // the three stub hooks
patch::SwitchOption RealRandom(const OthersRuleControls& tab);   // the two seed calls

// --- support for modified game data ---

// Event generals: the start goes to every site of kEventStartSites, the end
// to every one of kEventEndSites, start - 1 and end + 1 beside them.
inline constexpr std::uint32_t kEventStartSites[] = {0x489cec, 0x48a15a, 0x48a3bc, 0x48aabd,
                                                     0x48ab08, 0x4cf670, 0x678211, 0x682d86};
inline constexpr std::uint32_t kEventEndSites[] = {0x489cf3, 0x48a161, 0x48a3c3, 0x48aac4,
                                                   0x48ab0f, 0x4cf678, 0x678218, 0x682d8d};
inline constexpr std::uint32_t kEventBeforeStart = 0x495119;
inline constexpr std::uint32_t kEventAfterEnd = 0x495120;
inline constexpr std::int32_t kEventStartOff = 700;
inline constexpr std::int32_t kEventEndOff = 799;
patch::SwitchOption EventGeneralJump(const OthersRuleControls& tab);

patch::SwitchOption ExpandGeneral(const OthersRuleControls& tab);
patch::SwitchOption ExpandTreasure(const OthersRuleControls& tab);

// A numbering option: a count and a start, both written in both states.
struct Numbering {
  const TCheckBox& check;
  const TEdit& edit;
  const char* message;
  std::int32_t hi;
  std::uint32_t countSite;
  std::uint32_t countWidth;
  std::uint32_t countOn, countOff;
  std::uint32_t startSite;
  std::uint32_t startOff;
};
Numbering GeneralIntro(const OthersRuleControls& tab);
Numbering TreasureIntro(const OthersRuleControls& tab);

// The critical-hit pictures: the given sites in their order, the test at
// 0x41446d (written from its block when on), the 31 table bytes given both
// ways and the 130 whose game bytes are kept from the game.
patch::SwitchOption SpecialPhotoFirst(const OthersRuleControls& tab);   // up to the test
patch::SwitchOption SpecialPhotoSecond(const OthersRuleControls& tab);  // the fold jump and 0x480342
inline constexpr std::uint32_t kPhotoTable = 0x7777a0;
inline constexpr int kPhotoTableEntries = 31;
inline constexpr std::uint32_t kPhotoGameTable = 0x777ae8;
inline constexpr int kPhotoGameTableEntries = 130;
inline constexpr std::uint32_t kPhotoEntryStride = 8;

// Treasure pictures: the three bytes written before the start number is read.
inline constexpr std::uint32_t kTreasurePictureBytes[] = {0x60c0fa, 0x627019, 0x652239};
patch::SwitchOption TreasurePictureBytes(const OthersRuleControls& tab);
patch::SwitchOption TreasurePictureHooks(const OthersRuleControls& tab);
inline constexpr std::uint32_t kTreasurePictureOff = 2100;

patch::SwitchOption EndlessGame(const OthersRuleControls& tab);
patch::SwitchOption AvailableYear(const OthersRuleControls& tab);

// The date routines' first bytes, always written.
inline constexpr std::uint32_t kDateRoutineStarts[] = {0x482630, 0x482680, 0x4829d0,
                                                       0x4824f0, 0x482530, 0x4825a0};
patch::SwitchOption EnableBcHooks(const OthersRuleControls& tab);
patch::SwitchOption RemoveSpecial(const OthersRuleControls& tab);
patch::SwitchOption SpecialKidney(const OthersRuleControls& tab);

// The edited-data switch: selector and flag of each item, and of the box off.
struct EditedDataChoice {
  std::uint8_t selector;
  std::uint8_t flag;
};
EditedDataChoice EditedData(const OthersRuleControls& tab);
inline constexpr std::uint32_t kEditedDataJump = 0x5463b0;

patch::SwitchOption PresetCountryName(const OthersRuleControls& tab);

// New generals' merit at the start: blood relatives, then the others.
patch::FieldsOption NewGeneralMerit(const OthersRuleControls& tab);
inline constexpr std::uint32_t kChatterHook = 0x6884b6;
patch::SwitchOption ChatterHook(const OthersRuleControls& tab);

// --- random scenarios ---

inline constexpr std::uint32_t kGeneratorHook = 0x4a4871;
std::span<const std::uint8_t> GeneratorHook();  // the 16 bytes of the hook
inline constexpr std::uint8_t kGeneratorRuns = 0x74;
inline constexpr std::uint8_t kGeneratorSkips = 0xEB;

// --- bandits and barbarians ---

inline constexpr std::uint32_t kRiotThreshold = 0x58cfa8;
inline constexpr std::uint32_t kRiotRoll = 0x58cfe2;
patch::SwitchOption NoRebellion(const OthersRuleControls& tab);
inline constexpr std::uint32_t kRebelStrengthCode = 0x4af30c;
inline constexpr std::uint32_t kRebelStrength = 0x4af314;
inline constexpr std::uint32_t kRebelStrengthByte = 0x49d4ff;

// The four tribes' land and ship kinds as the game has them when the troop
// kinds are not chosen, and the bandits' draw.
inline constexpr std::uint8_t kTribeLandOff[] = {4, 1, 4, 2};
inline constexpr std::uint8_t kTribeShipOff = 9;
inline constexpr int kFirstShipKind = 9;
struct RebelKinds {
  std::uint8_t land[4];
  std::uint8_t ship[4];
  std::uint8_t banditRange;
  std::uint8_t banditBase;
  std::uint8_t banditShip;
};
RebelKinds ChosenRebelKinds(const OthersRuleControls& tab);
inline constexpr std::uint32_t kTribeLandKinds = 0x4af1a4;
inline constexpr std::uint32_t kTribeShipKinds = 0x4af1a8;

}  // namespace kelm::others
