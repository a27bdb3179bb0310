#pragma once
// The castle tab's options as tables, for WriteCastleRules. Rows refer to
// the tab's controls, so each table is a function of the tab; the site
// table builds them on a tab of its own.

#include <cstdint>
#include <span>
#include <vector>

#include "patch/options.h"
#include "patch/site.h"
#include "patch/value_option.h"
#include "rules/castle/controls.h"
#include "tech/controls.h"

namespace kelm::castle {

using patch::SwitchOption;
using patch::ValueOption;

// A float slot of the writer's part of the rule parameters that no other
// rule uses: the damage multiplier of a base's own attack. The game's
// base-damage multiply is pointed at it through kBaseDamagePointer.
inline constexpr std::uint32_t kBaseDamageMulSlot = 0x8e8310;
inline constexpr std::uint32_t kBaseDamagePointer = 0x5b0fb9;
inline constexpr std::uint32_t kSiegeDamageFactor = 0x8e8300;
inline constexpr std::uint32_t kSiegeDamagePointer = 0x5b100a;

// --- troop caps ---

// RdBtnCAL: at each site the 4-byte NC - BC, then add eax, BC.
inline constexpr std::uint32_t kTroopCapSites[] = {0x47b341, 0x47bcc8};
inline constexpr std::uint32_t kTroopCapLength = 9;
inline constexpr std::uint32_t kTroopCapMin = 0;
inline constexpr std::uint32_t kTroopCapMax = 1000000;
// RdBtnSAL: the city's own cap, from its record.
std::span<const patch::Patch> ScenarioTroopCaps();

// A cap whose value the technology writer takes over from an edit's Tag.
struct HandedCap {
  ValueOption cap;
  TEdit TechnicalTab::*tag;
};

// Option 2.
HandedCap FortTroopCap(const CastleTab& tab);
// Options 3 and 4, at the game's own sites.
std::vector<ValueOption> CityMoneyFoodCaps(const CastleTab& tab);
// Options 5 and 6.
std::vector<HandedCap> FortMoneyFoodCaps(const CastleTab& tab);

// --- stock caps by weapon class ---

inline constexpr std::uint32_t kStockCapClassTable = 0x8e8314;
inline constexpr std::uint8_t kStockCapClasses[12] = {0, 0, 0, 0, 1, 2, 2, 2, 2, 3, 3, 3};
inline constexpr std::uint32_t kCityStockCaps = 0x8e8320;
inline constexpr std::uint32_t kFortStockCaps = 0x8e8330;
// The game's fixed caps replaced by a look-up of the kind's class.
std::span<const patch::Patch> StockCapLookups();
// Options 7 to 10 (classes 0 to 3 of CityStockCaps).
std::vector<ValueOption> CityClassCaps(const CastleTab& tab);
// Options 11 to 14 (classes 0 to 3 of FortStockCaps).
std::vector<HandedCap> FortClassCaps(const CastleTab& tab);

// --- base attack and durability ---

SwitchOption AutoAttack(const CastleTab& tab);
ValueOption BaseDamage(const CastleTab& tab);
ValueOption SiegeDamage(const CastleTab& tab);
SwitchOption ShipsLikeSiegeEngines(const CastleTab& tab);
SwitchOption FortressCityHook(const CastleTab& tab);
ValueOption FortressCityPercent(const CastleTab& tab);

// The wider durability display: the UI-data file, widths and text addresses.
inline constexpr const char* kDurabilityLayout = "\\ui-data\\WidthOfCityHealth-Enable.kui";
std::span<const patch::Patch> DurabilityDisplay();

// The calls of the recovery block that skip the game's own computation.
std::span<const patch::Patch> RecoveryCalls();
// Coefficient, upper bound, lower bound, in that order.
std::vector<ValueOption> Recovery(const CastleTab& tab);

SwitchOption HorsesForFoodHooks(const CastleTab& tab);
ValueOption HorsesForFood(const CastleTab& tab);

// --- other rules ---

SwitchOption OutlyingIncome(const CastleTab& tab);
SwitchOption SiegeIncomeHooks(const CastleTab& tab);
std::vector<SwitchOption> SiegeRules(const CastleTab& tab);  // recovery, recruits, garrison
// Multiplier, then the minimum.
std::vector<ValueOption> DestroyedCityShare(const CastleTab& tab);
SwitchOption CaptureGeneral(const CastleTab& tab);

// CkBxCaptureTech: threshold j is c x (j + 1) x (j + 2) / 2.
inline constexpr int kCaptureLevels = 6;
inline constexpr std::int32_t kCaptureCoefficientMax = 10;
inline constexpr std::uint32_t kCaptureHook = 0x4b32d2;
inline constexpr std::uint8_t kCaptureCall[] = {0xE8, 0x09, 0x18, 0x46, 0x00};  // call 0x914ae0
std::uint8_t CaptureThreshold(std::int32_t coefficient, int j);

// CkBxAutoResINC.
SwitchOption AutoResourceHook(const CastleTab& tab);
struct OwnerCondition {
  const TRadioButton& button;
  std::uint8_t bytes[2];
};
// In the order they are tested; none checked keeps the block's own bytes.
std::vector<OwnerCondition> OwnerConditions(const CastleTab& tab);
// Soldiers, money, food, weapons, horses, then the city, pass and port shares.
std::vector<ValueOption> AutoResourceValues(const CastleTab& tab);
inline constexpr int kAutoResourceAmounts = 5;
inline constexpr int kBaseKinds = 3;

// CkBxCityProperty.
inline constexpr std::uint32_t kPropertyTestJumps[] = {0x913841, 0x913861};
// The city-text case, the city view's field list and the column of field 11.
SwitchOption CityPropertyViews(const CastleTab& tab);
SwitchOption CityWindowHook(const CastleTab& tab);

}  // namespace kelm::castle
