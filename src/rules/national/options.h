#pragma once
// The population tab's options and sites as tables, for WritePopulationRules
// and its site table. Rows refer to the tab's controls, so a table is a
// function of the tab.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "patch/block.h"
#include "patch/options.h"
#include "patch/site.h"
#include "rules/national/controls.h"

namespace kelm::national {

// --- the core: population storage, views, texts, map mode, income base ---

// Given bytes written on every Apply, in order: the two UI counts, the
// patch at 0x5bb9f3 and the two tests that now ask IsStoredAmountSlot.
std::span<const patch::Patch> StorageFixes();
// The two 22-byte income patches and the 4 bytes at 0x49e902 (every Apply).
inline constexpr std::uint32_t kMintPatch = 0x49e63a;
inline constexpr std::uint32_t kGranaryPatch = 0x49e8cb;
inline constexpr std::uint32_t kIncomePatchLength = 22;
std::span<const patch::Patch> IncomePatches();

// One game view: the writes that make its value routine give the
// populations, its panel hook block and site, its field list and its
// descriptors; the sites switch with the population system.
struct View {
  std::vector<patch::SwitchSite> values;  // case bytes and value code, in order
  const patch::Block& panel;
  patch::SwitchSite panelSite;
  const patch::Block& fields;
  std::vector<patch::SwitchSite> descriptors;
  const patch::Block* valueBlock;  // view B's stubs and C's and D's totals, written before the sites
};
std::vector<View> Views();

std::span<const patch::SwitchSite> TotalTextSites();  // after the total-text hook block
std::span<const patch::SwitchSite> MapMenuSites();    // menu hook site to the 1-byte 0x6367ee
std::span<const patch::SwitchSite> MapLegendSites();  // after the level routines
inline constexpr std::uint32_t kMapColourEntry = 0x63ee3c;
std::span<const patch::SwitchSite> MapModeSites();    // 0x63eda5, 0x640297
std::span<const patch::SwitchSite> MapCaseSites();    // after the menu cases

// --- caps and taxes ---

// A group of three values of a place kind each (city, pass, port): its
// check box, edits, bounds and messages.
struct KindValues {
  const TCheckBox& check;
  std::vector<patch::Field> fields;
};
KindValues CitizenCaps(const NationalTab& t);
KindValues VillageCaps(const NationalTab& t);
KindValues CitizenTaxRates(const NationalTab& t);
KindValues VillageTaxRates(const NationalTab& t);
// Divisor, lowest and highest percentage of a facility modifier.
KindValues MarketModifier(const NationalTab& t);
KindValues FarmModifier(const NationalTab& t);
// The caps that count while a cap group is off (the sizes and the
// conscription threshold come from them too).
inline constexpr std::int32_t kCitizenCapsOff[] = {1500000, 100000, 500000};
inline constexpr std::int32_t kVillageCapsOff[] = {7500000, 400000, 2000000};

inline constexpr std::uint32_t kGoldHook = 0x49e5c5;
inline constexpr std::uint32_t kFoodHook = 0x49e845;
std::span<const patch::SwitchSite> TaxHookSites();
inline constexpr std::uint32_t kMarketJump = 0x49e64b;
inline constexpr std::uint32_t kFarmJump = 0x49e8dc;
// The six income sites of the castle rules, in their on form: written again
// only while both switches are on.
std::span<const patch::Patch> IndependentIncomeSites();
std::span<const patch::SwitchSite> IndependentScaleSites();  // 0x49e7de, 0x49ea9e
std::span<const patch::SwitchSite> IndependentShareHooks();  // 0x5996df, 0x5906ca
inline constexpr std::uint32_t kFoodShareSite = 0x590717;
inline constexpr std::uint32_t kFoodShareLength = 20;
inline constexpr std::uint32_t kFoodShareCall = 0x4ae300;  // the game's call the on form moves ahead
std::span<const patch::SwitchSite> IndependentByteSites();   // the six one-byte sites
// The on form of the food-share site, built from the game's own 20 bytes
// there, which the program does not carry: the jump to the hook block, the
// game's call of 0x4ae300 moved ahead, then the bytes that stood between
// the jump's 5 bytes and that call (a short or near conditional jump that
// ends them keeps its target) and the bytes behind the call. nullopt when
// the game's bytes hold no such call after their first 5.
std::optional<std::vector<std::uint8_t>> FoodShareOnForm(std::span<const std::uint8_t> game);

// --- growth, migration and technique points ---

inline constexpr std::uint32_t kGrowthHook = 0x590cb2;
inline constexpr std::uint8_t kGrowthHookOff[] = {0xE8, 0xD9, 0xF7, 0xFF, 0xFF};
inline constexpr std::uint32_t kGrowthFactor = 0x910ed4;
inline constexpr float kGrowthFactorOff = 0.002f;
inline constexpr std::uint32_t kSizeThresholds = 0x910ed8;  // four tables of three dwords
inline constexpr std::uint32_t kSizeGap = 0x910f08;          // eight filler bytes behind them
inline constexpr std::uint32_t kSizeGapLength = 8;
inline constexpr std::uint32_t kScholarJump = 0x910fad;

// --- losses ---

// A hook of the loss rules: its site, its block's entry and the game's bytes.
struct LossHook {
  std::uint32_t site;
  std::vector<std::uint8_t> on;
  std::vector<std::uint8_t> off;
  std::uint32_t target;
};
std::span<const LossHook> LossHooks();  // in the order they are written
inline constexpr std::uint32_t kDisasterZeroBytes[] = {0x59a9e4, 0x59aae7};
KindValues PlagueLoss(const NationalTab& t);  // city min, city max, rural min, rural max
KindValues LocustLoss(const NationalTab& t);
// The loss's span byte: the maximum less the minimum, 0 when below it.
std::uint8_t LossSpan(std::int32_t minimum, std::int32_t maximum);

// --- public order and patrol ---

inline constexpr std::uint32_t kOrderDropSites[] = {0x58d7eb, 0x58d7ef};
inline constexpr std::uint32_t kOrderDropOff = 5;
inline constexpr std::uint32_t kPatrolEffectOff = 100;
std::span<const patch::Patch> PatrolFeeJumps();
inline constexpr std::uint8_t kFeePerUnit[] = {0x8B, 0xC5};  // mov eax, ebp: the total population

}  // namespace kelm::national
