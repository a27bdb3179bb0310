#pragma once
// The internal-affairs tab's options as tables, for WritePoliticRules and
// its site table. Rows refer to the tab's controls, so a table is a
// function of the tab.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "patch/options.h"
#include "patch/site.h"
#include "patch/value_option.h"
#include "rules/politic/controls.h"

namespace kelm::politic {

// --- building, economy and production ---

inline constexpr std::uint32_t kBuildingSpeedHook = 0x5bb263;
inline constexpr std::uint32_t kMergeHook = 0x5bb8ae;
inline constexpr std::uint32_t kSwitchTableOperand = 0x5bb570;
inline constexpr std::uint32_t kSwitchTable = 0x8ebbf8;  // inside building_tables
inline constexpr int kGameCases = 5;
inline constexpr std::uint32_t kCaseBytes = 0x5bb6dc;    // + (kind - 30)
inline constexpr std::uint32_t kOfficeCaseBytes = 0x5bb6e6;

patch::SwitchOption DevelopLimit(const PoliticTab& tab);
patch::SwitchOption ProtectUnbuilt(const PoliticTab& tab);
// CkBxCombineForbidden without its hook (written between its patches).
patch::SwitchOption CombineForbiddenFirst(const PoliticTab& tab);
patch::SwitchOption CombineForbiddenLast(const PoliticTab& tab);
inline constexpr std::uint8_t kMergeHookOff[] = {0x8B, 0xC8, 0x8B, 0x43, 0x08};
patch::SwitchOption UpgradeHooks(const PoliticTab& tab);

// A facility's restriction: its check box and list, the case of each item,
// the case when off, and its property byte (none for the military farm).
struct CaseOption {
  const TCheckBox& check;
  const TComboBox& combo;
  std::vector<std::uint8_t> cases;
  std::uint8_t off;
  std::uint32_t site;
  std::uint32_t propertySite;  // 0 for none
  std::uint8_t property;
};
// In the order they are written: workshop, dock, big market, fish market,
// military farm, 铜雀台.
std::vector<CaseOption> CaseOptions(const PoliticTab& tab);
// The four code sites that follow the case of 铜雀台: its treasure form (case
// 0) and the form of any other case.
std::span<const patch::SwitchSite> TongQueSites();  // on = case 0, off = others
std::uint8_t ChosenCase(const CaseOption& option);

std::span<const patch::Patch> MonthlyPatch();  // the 32 bytes at 0x590657
inline constexpr std::uint32_t kMintJump = 0x49e64a;
inline constexpr std::uint32_t kGranaryJump = 0x49e8db;
// The population rules' 22-byte income patches: the two bytes above lie in
// them, the two whole-city sites just behind them.
inline constexpr std::uint32_t kMintPatch = 0x49e63a;
inline constexpr std::uint32_t kGranaryPatch = 0x49e8cb;
inline constexpr std::uint32_t kIncomePatchLength = 22;
patch::SwitchOption MintWholeCity(const PoliticTab& tab);
patch::SwitchOption GranaryWholeCity(const PoliticTab& tab);

inline constexpr std::uint32_t kMerchantLimitHook = 0x5ca905;
inline constexpr std::uint8_t kMerchantLimitHookOff[] = {0xE8, 0xE6, 0xFC, 0xFF, 0xFF};
inline constexpr std::uint32_t kMerchantHook = 0x487911;
inline constexpr std::uint8_t kMerchantHookOff[] = {0xE9, 0x1A, 0x3E, 0xFF, 0xFF};

// CkBxProduceAttr: a x 16 + base at three sites, a + 0x44 at fourteen, a at two.
struct AttrSite {
  std::uint32_t address;
  std::uint8_t base;
  std::uint8_t step;
};
std::span<const AttrSite> ProduceAttrSites();
inline constexpr int kProduceAttrOff = 2;

inline constexpr std::uint32_t kProductionHook = 0x5c64a7;
inline constexpr std::uint32_t kProductionPercents = 0x9138d4;
patch::FieldsOption SmithProduce(const PoliticTab& tab);  // without, with the property
patch::FieldsOption HorseProduce(const PoliticTab& tab);

std::span<const patch::Patch> ProductionTimePatches();  // 0x5c6d9b, 0x5c6dbb, 0x5c6de3
patch::ValueOption MachDockBase(const PoliticTab& tab);
patch::ValueOption MachDockProd(const PoliticTab& tab);
std::span<const patch::Patch> SpecialCostPatch();  // 0x5c63a1
patch::ValueOption SpecialOff(const PoliticTab& tab);
std::span<const patch::Patch> SpecialFreePatch();  // 0x590b72
patch::ValueOption SpecialFree(const PoliticTab& tab);

inline constexpr std::uint32_t kRecruitHook = 0x5c3710;
patch::FieldsOption Barracks(const PoliticTab& tab);
std::span<const patch::Patch> RecruitFeeHooks();
patch::ValueOption RecruitFee(const PoliticTab& tab);
inline constexpr std::uint32_t kTrainingHook = 0x5c401f;

// --- action points ---

inline constexpr int kCommands = 20;
inline constexpr int kRecoverCities = 6;
inline constexpr std::uint32_t kCostBase = 0x8eb030;
inline constexpr std::uint32_t kCostPenalty = 0x8eb0f7;

// Stub hooks: site, bytes (a jump, then an empty slot or a NOP to the length).
struct StubHook {
  std::uint32_t site;
  std::uint32_t target;
  std::uint32_t length;
};
std::span<const StubHook> StubHooks();
std::vector<patch::Patch> StubHookPatches();

// The six in-place cost routines (in the order they are written) and the
// call sites rewritten to reach them.
std::span<const patch::Patch> CostCallSites();
std::span<const patch::Patch> CostRecords();  // getter slots and fixed patches, in order
std::span<const patch::Patch> CostGuardHooks();
inline constexpr std::uint32_t kTurnRefreshHook = 0x575471;
inline constexpr std::uint32_t kCommandRefreshHook = 0x5dd9bc;

// --- the six offices ---

// The facility kind of each office list item.
inline constexpr std::uint8_t kOfficeKinds[] = {0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x3F};
inline constexpr int kOfficeItems = 7;
int OfficeIndex(const TCheckBox& check, const TComboBox& combo, int off);

// The six halved commands: box, list, item when off, the routine's office byte.
struct HalvingOption {
  const TCheckBox& check;
  const TComboBox& combo;
  int off;
  std::uint32_t site;
};
std::vector<HalvingOption> HalvingOptions(const PoliticTab& tab);

std::vector<std::uint8_t> TrainingPatch(std::uint8_t value);  // 14 bytes at 0x5c403f
std::span<const patch::Patch> DiplomacyHooks();
std::span<const patch::Patch> SalaryCalls();

// --- other rules ---

std::span<const patch::SwitchSite> MultiSearchSites();
std::span<const patch::SwitchSite> AdviseSites();   // on 00, off the game's byte
std::span<const patch::SwitchSite> CommissionSites();
inline constexpr std::uint32_t kLocalSearchCall = 0x5d1e09;
inline constexpr std::uint8_t kLocalSearchCallOff[] = {0xE8, 0xB2, 0xA6, 0xEA, 0xFF};
inline constexpr std::uint32_t kSearchList = 0x8e8400;
inline constexpr std::uint32_t kWorkAreaEnd = 0x8e8800;
// The list holds a count, then one number per entry, below the routines at the work area's end.
inline constexpr std::uint32_t kSearchListCap = (kWorkAreaEnd - kSearchList - 4) / 4;

}  // namespace kelm::politic
