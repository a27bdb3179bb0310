/*
 * Holds the technology parameters as one static table whose rows each tie a check box and spin
 * edit, named by member pointer so no window is needed, to a technology number, zero or more value
 * edits and an ordered list of writes. Each write names where its bytes come from, an address, a
 * width and what kind of code owns that address. The builders in namespace table keep each write
 * short. TechParams() builds the table once; FindTechParam looks rows up by name, and the
 * TechParamControls constructor copies each row's start values, lengths and hints into the
 * controls.
 */
#pragma once
// The table of the 101 fixed technology parameters, in the writer's order:
// the page, the controls, the off number, the value edits with their bounds,
// conversions, off values and messages, the configuration attributes and
// every site each parameter writes. The window's start values, the writer
// (WriteTechParameters) and the configuration elements all read it.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tech/param_controls.h"

namespace kelm::tech {

// A pointer to a member of TechParamControls: the static table records which control belongs to a
// row, and code holding a window reaches that control with this->*member, as the constructor at
// the end of this header does.
template <class T>
using ParamMember = T TechParamControls::*;

// Eleven tab sheets, matching the page field's range 0..10 and the eleven TSTech sheets the
// constructor adds.
inline constexpr int kTechPages = 11;
// The number of rows in TechParams(); it is written out rather than taken from the table, so
// adding or removing a row means changing this too.
inline constexpr int kTechParams = 101;
// Lower end of every spin edit's range; rows such as TechQAPierce use it as both their off number
// and their start number.
inline constexpr int kNoTechnology = -1;
// Upper end of every spin edit's range; TechNavigation uses it as both its off number and its
// start number.
inline constexpr int kAnyForce = 64;  // no technology needed

// What a value edit's number becomes in the game.
enum class Conversion : std::uint8_t {
  // For example TechArmyLimit's off value 3000 is written as 3000.
  Plain,         // the number
  // For example TechQADamage1's off value 10 becomes 0.1f and TechDefEnhence's 200 becomes 2.0f;
  // every PercentFloat row writes its value with width 4.
  PercentFloat,  // number / 100, a float
  // For example TechLadder's off values 40 and 20 become 1.4f and 1.2f.
  FactorFloat,   // 1 + number / 100, a float
  // For example TechLogistics's off value 50 gives 50, and 30 in the edit would give 70.
  Complement,    // 100 - number
  // For example TechPopulation's off value 20 gives 120.
  Growth,        // 100 + number
  // The bounds check the typed number, not the sum: with a Tag of 100 and 20 in the edit, 120 is
  // written. TechMorale also bounds the sum through its cap.
  BaseSum,       // the edit's Tag (a base an earlier writer left) + number
  // TechQAStatus's off status 6 selects item index 5 in the constructor, so an untouched choice
  // converts back to 6.
  Status,        // the status choice: item index + 1, 0 without a selection
};

// Where a write lands.
enum class Where : std::uint8_t {
  // Unlike Host writes, these need no other writer's code to be present.
  Block,   // an operand of one of this writer's blocks
  // Site writes lie outside both this writer's blocks and other writers' code.
  Site,    // the game's code or a parameter slot of this writer
  // When the host code is absent the write is skipped and the parameter is named in the Apply log.
  Host,    // code another writer installs: written only while it is in the game
  // Only TechLoyalty's value write is marked this way.
  Shared,  // game code whose span another writer's fixed patch also writes
};

// Where a write's bytes come from; each builder in namespace table fixes one source.
enum class Source : std::uint8_t {
  // Built by N(); every row's writes start with at least one of these.
  Number,     // the technology number
  // value indexes TechParam::values, so V(0, ...) takes the first edit and V(2, ...) the third.
  Value,      // value `value`, converted
  // Only TechFortLimit1 uses it, through Neg(), writing the negation of each of its three
  // converted values at width 4.
  Negated,    // value `value`, converted and negated
  // Only TechRangeAccurate uses it, through Half(); the edit's contents are not read, so a Tag of
  // 6 writes 3.
  HalfBase,   // the spin edit's Tag / 2, whatever the box says
  // Only TechFortLimit2 uses it, through All(): its four values give 16 bytes at one address.
  AllValues,  // every value as a 32-bit integer, one after the other, in one write
};

// One write of a parameter; the writer follows the list in table order.
struct TechWrite {
  Source source;
  // Unused by Number, HalfBase and AllValues; their builders set it to 0.
  std::uint8_t value;  // for Value and Negated
  // An address in the game; under Block it lies in one of this writer's blocks, under Host in code
  // another writer installs.
  std::uint32_t address;
  // N and V default to 1 and Neg uses 4; All sets 16 so the four 4-byte values of TechFortLimit2
  // land end to end.
  std::uint8_t width;  // 1, 2 or 4; floats are 4
  Where where;
};

// One value edit, or the status choice, of a parameter: what the window shows, what the writer
// checks and how the number is converted.
struct TechValue {
  // Every value in the table sets exactly one of edit and choice; the constructor tests choice
  // first and only dereferences edit otherwise.
  ParamMember<TEdit> edit;      // nullptr for the status choice
  ParamMember<TComboBox> choice;  // the status choice, else nullptr
  // Names such as atk, damage or rate recur across rows; each is read inside its own row's
  // configuration element.
  std::string_view attr;        // its configuration attribute
  // lo and hi bound the typed number before conversion; outside them the message is shown. hi's
  // digit count also sets the edit's MaxLength, so 500000 allows six characters. The status choice
  // has 0 and 0 and no message.
  std::int32_t lo;
  std::int32_t hi;
  Conversion conversion;
  // Also the window's start text unless formText is set, so TechWallStrength's edit opens at 3000.
  std::int32_t off;             // in the edit's terms; the status choice's status number
  std::string_view message;
  // Only TechAdminPoint sets it: its edit opens at 10 while its off value is 120.
  std::string_view formText = {};  // what the window shows when other than the off value
  // Only TechMorale sets one, 250, equal to its hi; with BaseSum the converted sum can pass the
  // typed number, so the cap bounds that sum.
  std::int32_t cap = 0;            // an upper bound of the converted value, 0 for none
};

// A per-row exception to how the writer treats a row; every row except TechQIArcher keeps Plain.
enum class Rule : std::uint8_t {
  Plain,
  // Written only while the army writer left 0 in the spin edit's Tag: with
  // the combined cavalry's archer range it rewrote the test itself.
  ArcherTag,
};

// One row of the table: a check box and spin edit, and the values and writes they drive.
struct TechParam {
  // For example TechQAAtk pairs with CkBxTechQAAtk and EdSpinTechQAAtk, and FindTechParam matches
  // on this exact text.
  std::string_view name;  // the configuration element; the controls are CkBx/EdSpin + name
  // Rows are grouped by page in the table, from 0 through 10.
  int page;               // 0..10: 枪 戟 弩 骑 攻 水 兵 城 政 建1 建2
  // Every row sets both member pointers; they only become controls when applied to a window.
  ParamMember<TCheckBox> check;
  ParamMember<TSpinEdit> spin;
  // offNumber equals formNumber in every row except TechQIArcher, which has offNumber 14 but opens
  // at -1.
  std::int32_t offNumber;
  std::int32_t formNumber;  // what the spin edit shows when the window opens
  // Empty for rows that write only the technology number; TechFortLimit2 has the most, four.
  std::vector<TechValue> values;
  // TechWPMS has the longest list, nineteen writes, all of the number, mixing Site and Block
  // addresses.
  std::vector<TechWrite> writes;  // in the order written
  // Only TechQIArcher sets ArcherTag.
  Rule rule = Rule::Plain;
  // Only TechLadder sets it, so its configuration lists wpsp before other.
  bool attrsReversed = false;  // the configuration holds the attributes last value first
};

// TechParams(), in the writer's order, follows at the end of this header:
// the window's constructor sets the rows' start values from it wherever the
// window is built.
const TechParam* FindTechParam(std::string_view name);

// What an edit of this value shows when the window opens: the off value,
// unless the window shows another.
inline std::string FormText(const TechValue& value) {
  // An empty formText falls back to the off number, so off 3000 gives "3000"; TechAdminPoint's
  // "10" is returned as it stands. The constructor never calls this for the status choice.
  return value.formText.empty() ? std::to_string(value.off) : std::string(value.formText);
}

// --- the table ---------------------------------------------------------

namespace table {

using C = TechParamControls;

// The number, value i, value i negated, the half base, all values at once.
inline TechWrite N(std::uint32_t a, Where w = Where::Site) { return {Source::Number, 0, a, 1, w}; }
// For numbers wider than one byte: TechQASteal writes it 4 wide at a Site and TechFortSlow 4 wide
// into a block.
inline TechWrite N(std::uint32_t a, std::uint8_t width, Where w = Where::Site) {
  return {Source::Number, 0, a, width, w};
}
// One byte wide; used for edits such as atk (0..50), mov (0..20) and rate (0..100).
inline TechWrite V(std::uint8_t i, std::uint32_t a, Where w = Where::Site) {
  return {Source::Value, i, a, 1, w};
}
// Width 4 for float conversions and for larger numbers such as TechArmyLimit's 0..10000 or
// TechWallRepair's 0..500.
inline TechWrite V(std::uint8_t i, std::uint32_t a, std::uint8_t width, Where w = Where::Site) {
  return {Source::Value, i, a, width, w};
}
// Always 4 wide at a Site; it takes no Where argument.
inline TechWrite Neg(std::uint8_t i, std::uint32_t a) { return {Source::Negated, i, a, 4, Where::Site}; }
// One byte wide with a caller-chosen Where; TechRangeAccurate passes Host.
inline TechWrite Half(std::uint32_t a, Where w) { return {Source::HalfBase, 0, a, 1, w}; }
// Width 16 covers TechFortLimit2's four 4-byte values; value stays 0 since every value is written.
inline TechWrite All(std::uint32_t a) { return {Source::AllValues, 0, a, 16, Where::Site}; }

}  // namespace table

// Builds the table on the first call into a function-local static, which the language initialises
// once even with concurrent callers; later calls return a span over the same vector. Rows hold
// string views of literals and member pointers, so building the table needs no window.
inline std::span<const TechParam> TechParams() {
  using namespace table;
  // name, page, check box, spin edit, off number, form number,
  // values {edit, choice, attribute, lo, hi, conversion, off, message[, form text, cap]},
  // writes in order[, rule, attributes reversed]
  static const std::vector<TechParam> params = {
      // --- 枪 ---
      {"TechQAAtk", 0, &C::CkBxTechQAAtk, &C::EdSpinTechQAAtk, 3, 3,
       {{&C::EdTechQAAtk, nullptr, "atk", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加枪兵攻击【0～50】!"}},
       {N(0x496b8c, Where::Host), V(0, 0x496b98, Where::Host), N(0x4bc230, Where::Block)}},
      {"TechQADef", 0, &C::CkBxTechQADef, &C::EdSpinTechQADef, 3, 3,
       {{&C::EdTechQADef, nullptr, "def", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加枪兵防御【0～50】!"}},
       {N(0x496b92, Where::Host), V(0, 0x496b9e, Where::Host), N(0x4bc231, Where::Block)}},
      {"TechQAMov", 0, &C::CkBxTechQAMov, &C::EdSpinTechQAMov, 3, 3,
       {{&C::EdTechQAMov, nullptr, "mov", 0, 20, Conversion::Plain, 6,
         "请正确填写科技增加枪兵移动【0～20】!"}},
       {N(0x496a99, Where::Host), V(0, 0x496aa3, Where::Host), N(0x5f5e0a),
        N(0x4bc232, Where::Block)}},
      {"TechQADamage1", 0, &C::CkBxTechQADamage1, &C::EdSpinTechQADamage1, 0, 0,
       {{&C::EdTechQADamage1, nullptr, "damage", 0, 100, Conversion::PercentFloat, 10,
         "请正确填写科技增加枪兵对部队伤害1【0～100】!"}},
       {N(0x8ec368, Where::Host), V(0, 0x8ec374, 4, Where::Host)}},
      {"TechQADamage2", 0, &C::CkBxTechQADamage2, &C::EdSpinTechQADamage2, 3, 3,
       {{&C::EdTechQADamage2, nullptr, "damage", 0, 100, Conversion::PercentFloat, 5,
         "请正确填写科技增加枪兵对部队伤害2【0～100】!"}},
       {N(0x8ec36e, Where::Host), V(0, 0x8ec38c, 4, Where::Host)}},
      {"TechQASteal", 0, &C::CkBxTechQASteal, &C::EdSpinTechQASteal, 1, 1,
       {},
       {N(0x5adbdc, 4)}},
      {"TechQAForest", 0, &C::CkBxTechQAForest, &C::EdSpinTechQAForest, 2, 2,
       {},
       {N(0x584b9f)}},
      {"TechQAPierce", 0, &C::CkBxTechQAPierce, &C::EdSpinTechQAPierce, -1, -1,
       {{&C::EdTechQAPierce, nullptr, "extra", 0, 100, Conversion::BaseSum, 50,
         "请正确填写科技增加枪兵突刺穿透的伤害【0～100】!"}},
       {N(0x8eae21, Where::Host), V(0, 0x8eae41, Where::Host)}},
      {"TechQAStatus", 0, &C::CkBxTechQAStatus, &C::EdSpinTechQAStatus, -1, -1,
       {{nullptr, &C::CbBxTechQAStatusType, "type", 0, 0, Conversion::Status, 6,
         {}},
        {&C::EdTechQAStatusRate, nullptr, "rate", 0, 100, Conversion::Plain, 50,
         "请正确填写科技造成的枪兵对敌方近战战法施加状态概率【0～100】!"},
        {&C::EdTechQAStatusTurn, nullptr, "turn", 1, 5, Conversion::Plain, 3,
         "请正确填写科技造成的枪兵对敌方近战战法施加状态回合数【1～5】!"}},
       {N(0x8eb5dd, Where::Block), V(0, 0x8eb5f8, Where::Block), V(1, 0x8eb5e6, Where::Block),
        V(2, 0x8eb5f6, Where::Block)}},
      // --- 戟 ---
      {"TechJIAtk", 1, &C::CkBxTechJIAtk, &C::EdSpinTechJIAtk, 7, 7,
       {{&C::EdTechJIAtk, nullptr, "atk", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加戟兵攻击【0～50】!"}},
       {N(0x496b8d, Where::Host), V(0, 0x496b99, Where::Host), N(0x4bc233, Where::Block)}},
      {"TechJIDef", 1, &C::CkBxTechJIDef, &C::EdSpinTechJIDef, 7, 7,
       {{&C::EdTechJIDef, nullptr, "def", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加戟兵防御【0～50】!"}},
       {N(0x496b93, Where::Host), V(0, 0x496b9f, Where::Host), N(0x4bc234, Where::Block)}},
      {"TechJIMov", 1, &C::CkBxTechJIMov, &C::EdSpinTechJIMov, 7, 7,
       {{&C::EdTechJIMov, nullptr, "mov", 0, 20, Conversion::Plain, 6,
         "请正确填写科技增加戟兵移动【0～20】!"}},
       {N(0x496aaa, Where::Host), V(0, 0x496ab4, Where::Host), N(0x5f5e11),
        N(0x4bc235, Where::Block)}},
      {"TechJIDamage1", 1, &C::CkBxTechJIDamage1, &C::EdSpinTechJIDamage1, 4, 4,
       {{&C::EdTechJIDamage1, nullptr, "damage", 0, 100, Conversion::PercentFloat, 10,
         "请正确填写科技增加戟兵对部队伤害1【0～100】!"}},
       {N(0x8ec369, Where::Host), V(0, 0x8ec378, 4, Where::Host)}},
      {"TechJIDamage2", 1, &C::CkBxTechJIDamage2, &C::EdSpinTechJIDamage2, 7, 7,
       {{&C::EdTechJIDamage2, nullptr, "damage", 0, 100, Conversion::PercentFloat, 5,
         "请正确填写科技增加戟兵对部队伤害2【0～100】!"}},
       {N(0x8ec36f, Where::Host), V(0, 0x8ec390, 4, Where::Host)}},
      {"TechJILongBlock", 1, &C::CkBxTechJILongBlock, &C::EdSpinTechJILongBlock, 5, 5,
       {{&C::EdTechJILongBlock, nullptr, "rate", 0, 100, Conversion::Plain, 30,
         "请正确填写科技对应的戟兵格挡远程普攻概率【0～100】!"}},
       {N(0x5ae032), N(0x5b0acb), V(0, 0x5ae04d), V(0, 0x5b0aed)}},
      {"TechJINearBlock", 1, &C::CkBxTechJINearBlock, &C::EdSpinTechJINearBlock, 6, 6,
       {{&C::EdTechJINearBlock, nullptr, "rate", 0, 100, Conversion::Plain, 30,
         "请正确填写科技对应的戟兵格挡近战普攻概率【0～100】!"}},
       {N(0x5ae071), N(0x5b0b09), V(0, 0x5ae095), V(0, 0x5b0b24)}},
      // --- 弩 ---
      {"TechNUAtk", 2, &C::CkBxTechNUAtk, &C::EdSpinTechNUAtk, 11, 11,
       {{&C::EdTechNUAtk, nullptr, "atk", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加弩兵攻击【0～50】!"}},
       {N(0x496b8e, Where::Host), V(0, 0x496b9a, Where::Host), N(0x4bc236, Where::Block)}},
      {"TechNUDef", 2, &C::CkBxTechNUDef, &C::EdSpinTechNUDef, 11, 11,
       {{&C::EdTechNUDef, nullptr, "def", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加弩兵防御【0～50】!"}},
       {N(0x496b94, Where::Host), V(0, 0x496ba0, Where::Host), N(0x4bc237, Where::Block)}},
      {"TechNUMov", 2, &C::CkBxTechNUMov, &C::EdSpinTechNUMov, 11, 11,
       {{&C::EdTechNUMov, nullptr, "mov", 0, 20, Conversion::Plain, 6,
         "请正确填写科技增加弩兵移动【0～20】!"}},
       {N(0x496abb, Where::Host), V(0, 0x496ac5, Where::Host), N(0x5f5e18),
        N(0x4bc238, Where::Block)}},
      {"TechNUDamage1", 2, &C::CkBxTechNUDamage1, &C::EdSpinTechNUDamage1, 8, 8,
       {{&C::EdTechNUDamage1, nullptr, "damage", 0, 100, Conversion::PercentFloat, 10,
         "请正确填写科技增加弩兵对部队伤害1【0～100】!"}},
       {N(0x8ec36a, Where::Host), V(0, 0x8ec37c, 4, Where::Host)}},
      {"TechNUDamage2", 2, &C::CkBxTechNUDamage2, &C::EdSpinTechNUDamage2, 11, 11,
       {{&C::EdTechNUDamage2, nullptr, "damage", 0, 100, Conversion::PercentFloat, 5,
         "请正确填写科技增加弩兵对部队伤害2【0～100】!"}},
       {N(0x8ec370, Where::Host), V(0, 0x8ec394, 4, Where::Host)}},
      {"TechNUCounter", 2, &C::CkBxTechNUCounter, &C::EdSpinTechNUCounter, 9, 9,
       {},
       {N(0x584dc8), N(0x5a6691)}},
      {"TechNURange", 2, &C::CkBxTechNURange, &C::EdSpinTechNURange, 10, 10,
       {},
       {N(0x5a38ba), N(0x5a3b75)}},
      // --- 骑 ---
      {"TechQIAtk", 3, &C::CkBxTechQIAtk, &C::EdSpinTechQIAtk, 15, 15,
       {{&C::EdTechQIAtk, nullptr, "atk", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加骑兵攻击【0～50】!"}},
       {N(0x496b8f, Where::Host), V(0, 0x496b9b, Where::Host), N(0x4bc239, Where::Block)}},
      {"TechQIDef", 3, &C::CkBxTechQIDef, &C::EdSpinTechQIDef, 15, 15,
       {{&C::EdTechQIDef, nullptr, "def", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加骑兵防御【0～50】!"}},
       {N(0x496b95, Where::Host), V(0, 0x496ba1, Where::Host), N(0x4bc23a, Where::Block)}},
      {"TechQIMov1", 3, &C::CkBxTechQIMov1, &C::EdSpinTechQIMov1, 13, 13,
       {{&C::EdTechQIMov1, nullptr, "mov", 0, 20, Conversion::Plain, 4,
         "请正确填写科技增加骑兵移动1【0～20】!"}},
       {N(0x496adb, Where::Host), V(0, 0x496ae5, Where::Host), N(0x4bc23b, Where::Block)}},
      {"TechQIMov2", 3, &C::CkBxTechQIMov2, &C::EdSpinTechQIMov2, 15, 15,
       {{&C::EdTechQIMov2, nullptr, "mov", 0, 20, Conversion::Plain, 2,
         "请正确填写科技增加骑兵移动2【0～20】!"}},
       {N(0x496acc, Where::Host), V(0, 0x496ad6, Where::Host), N(0x5f5e1f),
        N(0x4bc23c, Where::Block)}},
      {"TechQIDamage1", 3, &C::CkBxTechQIDamage1, &C::EdSpinTechQIDamage1, 12, 12,
       {{&C::EdTechQIDamage1, nullptr, "damage", 0, 100, Conversion::PercentFloat, 10,
         "请正确填写科技增加骑兵对部队伤害1【0～100】!"}},
       {N(0x8ec36b, Where::Host), V(0, 0x8ec380, 4, Where::Host)}},
      {"TechQIDamage2", 3, &C::CkBxTechQIDamage2, &C::EdSpinTechQIDamage2, 15, 15,
       {{&C::EdTechQIDamage2, nullptr, "damage", 0, 100, Conversion::PercentFloat, 5,
         "请正确填写科技增加骑兵对部队伤害2【0～100】!"}},
       {N(0x8ec371, Where::Host), V(0, 0x8ec398, 4, Where::Host)}},
      {"TechQICharge", 3, &C::CkBxTechQICharge, &C::EdSpinTechQICharge, -1, -1,
       {{&C::EdTechQICharge, nullptr, "charge", 0, 20, Conversion::PercentFloat, 5,
         "请正确填写科技使骑兵每格移动增加战法伤害【0～20】!"}},
       {N(0x8ea50d, Where::Block), V(0, 0x8e821c, 4)}},
      {"TechQIHitRun", 3, &C::CkBxTechQIHitRun, &C::EdSpinTechQIHitRun, -1, -1,
       {},
       {N(0x8eac39, Where::Host)}},
      {"TechQINoDivide", 3, &C::CkBxTechQINoDivide, &C::EdSpinTechQINoDivide, -1, -1,
       {},
       {N(0x913698, Where::Host)}},
      {"TechQIArcher", 3, &C::CkBxTechQIArcher, &C::EdSpinTechQIArcher, 14, -1,
       {},
       {N(0x5a38e1, Where::Host)}, Rule::ArcherTag},
      // --- 攻 ---
      {"TechWPAtk", 4, &C::CkBxTechWPAtk, &C::EdSpinTechWPAtk, -1, -1,
       {{&C::EdTechWPAtk, nullptr, "atk", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加攻具攻击【0～50】!"}},
       {N(0x496b90, Where::Host), V(0, 0x496b9c, Where::Host), N(0x4bc23d, Where::Block)}},
      {"TechWPDef", 4, &C::CkBxTechWPDef, &C::EdSpinTechWPDef, -1, -1,
       {{&C::EdTechWPDef, nullptr, "def", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加攻具防御【0～50】!"}},
       {N(0x496b96, Where::Host), V(0, 0x496ba2, Where::Host), N(0x4bc23e, Where::Block)}},
      {"TechWPMov", 4, &C::CkBxTechWPMov, &C::EdSpinTechWPMov, 20, 20,
       {{&C::EdTechWPMov, nullptr, "mov", 0, 20, Conversion::Plain, 4,
         "请正确填写科技增加攻具移动【0～20】!"}},
       {N(0x496aec, Where::Host), V(0, 0x496af6, Where::Host), N(0x4bc23f, Where::Block)}},
      {"TechWPDamage1", 4, &C::CkBxTechWPDamage1, &C::EdSpinTechWPDamage1, -1, -1,
       {{&C::EdTechWPDamage1, nullptr, "damage", 0, 100, Conversion::PercentFloat, 10,
         "请正确填写科技增加攻具对部队伤害1【0～100】!"}},
       {N(0x8ec36c, Where::Host), V(0, 0x8ec384, 4, Where::Host)}},
      {"TechWPDamage2", 4, &C::CkBxTechWPDamage2, &C::EdSpinTechWPDamage2, -1, -1,
       {{&C::EdTechWPDamage2, nullptr, "damage", 0, 100, Conversion::PercentFloat, 5,
         "请正确填写科技增加攻具对部队伤害2【0～100】!"}},
       {N(0x8ec372, Where::Host), V(0, 0x8ec39c, 4, Where::Host)}},
      {"TechWPMS", 4, &C::CkBxTechWPMS, &C::EdSpinTechWPMS, 28, 28,
       {},
       {N(0x4a135a), N(0x4a1368), N(0x4ba73f), N(0x4c149d), N(0x4c709f), N(0x4cca45), N(0x59bc1c),
        N(0x5c6513), N(0x5c62c6, Where::Block), N(0x61679d), N(0x620d80), N(0x62d9c5), N(0x643395),
        N(0x643b67), N(0x6455bb), N(0x6456cb), N(0x645797), N(0x64694b), N(0x4bc0de, Where::Block)}},
      {"TechWPTS", 4, &C::CkBxTechWPTS, &C::EdSpinTechWPTS, 22, 22,
       {},
       {N(0x4a1370), N(0x4a137e), N(0x4ba75b), N(0x4c14ea), N(0x4c70ec), N(0x4cca8b), N(0x59bc31),
        N(0x5c650a), N(0x5c62cc, Where::Block), N(0x6167b0), N(0x620d73), N(0x62d9bc), N(0x64341e),
        N(0x643bee), N(0x6455cf), N(0x6456df), N(0x6457ab), N(0x64697e), N(0x4bc0ef, Where::Block)}},
      {"TechWPPL", 4, &C::CkBxTechWPPL, &C::EdSpinTechWPPL, 23, 23,
       {},
       {N(0x595d65), N(0x595f8e), N(0x5aa362)}},
      // --- 水 ---
      {"TechSPAtk", 5, &C::CkBxTechSPAtk, &C::EdSpinTechSPAtk, -1, -1,
       {{&C::EdTechSPAtk, nullptr, "atk", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加舰船攻击【0～50】!"}},
       {N(0x496b91, Where::Host), V(0, 0x496b9d, Where::Host), N(0x4bc240, Where::Block)}},
      {"TechSPDef", 5, &C::CkBxTechSPDef, &C::EdSpinTechSPDef, -1, -1,
       {{&C::EdTechSPDef, nullptr, "def", 0, 50, Conversion::Plain, 10,
         "请正确填写科技增加舰船防御【0～50】!"}},
       {N(0x496b97, Where::Host), V(0, 0x496ba3, Where::Host), N(0x4bc241, Where::Block)}},
      {"TechSPMov", 5, &C::CkBxTechSPMov, &C::EdSpinTechSPMov, -1, -1,
       {{&C::EdTechSPMov, nullptr, "mov", 0, 20, Conversion::Plain, 4,
         "请正确填写科技增加舰船移动【0～20】!"}},
       {N(0x496afd, Where::Host), V(0, 0x496b07, Where::Host), N(0x4bc242, Where::Block)}},
      {"TechSPDamage1", 5, &C::CkBxTechSPDamage1, &C::EdSpinTechSPDamage1, -1, -1,
       {{&C::EdTechSPDamage1, nullptr, "damage", 0, 100, Conversion::PercentFloat, 10,
         "请正确填写科技增加舰船对部队伤害1【0～100】!"}},
       {N(0x8ec36d, Where::Host), V(0, 0x8ec388, 4, Where::Host)}},
      {"TechSPDamage2", 5, &C::CkBxTechSPDamage2, &C::EdSpinTechSPDamage2, -1, -1,
       {{&C::EdTechSPDamage2, nullptr, "damage", 0, 100, Conversion::PercentFloat, 5,
         "请正确填写科技增加舰船对部队伤害2【0～100】!"}},
       {N(0x8ec373, Where::Host), V(0, 0x8ec3a0, 4, Where::Host)}},
      {"TechSPDJ", 5, &C::CkBxTechSPDJ, &C::EdSpinTechSPDJ, 22, 22,
       {},
       {N(0x8ecc45, Where::Block), N(0x8ecc5a, Where::Block), N(0x8ecc69, Where::Block),
        N(0x4c1537), N(0x4c7139), N(0x4ccad1), N(0x8eccc9, Where::Block),
        N(0x8ecc8d, Where::Block), N(0x5c62d2, Where::Block), N(0x8ecc99, Where::Block),
        N(0x8eccbb, Where::Block), N(0x6434a7), N(0x643c77), N(0x6455ea), N(0x6456fa), N(0x6457c4),
        N(0x646994), N(0x4bc100, Where::Block)}},
      {"TechNavigation", 5, &C::CkBxTechNavigation, &C::EdSpinTechNavigation, 64, 64,
       {},
       {N(0x9136e1, Where::Block)}},
      // --- 兵 ---
      {"TechTransmitMov", 6, &C::CkBxTechTransmitMov, &C::EdSpinTechTransmitMov, 32, 32,
       {{&C::EdTechTransmitMov, nullptr, "mov", 0, 20, Conversion::Plain, 3,
         "请正确填写科技增加运输队移动【0～20】!"}},
       {N(0x496a69, Where::Host), V(0, 0x496a73, Where::Host), N(0x911fcb, Where::Host),
        V(0, 0x911fd5, Where::Host), N(0x4bc243, Where::Block)}},
      {"TechLogistics", 6, &C::CkBxTechLogistics, &C::EdSpinTechLogistics, -1, -1,
       {{&C::EdTechLogistics, nullptr, "rate", 0, 100, Conversion::Complement, 50,
         "请正确填写科技减少粮道补给耗粮比例【0～100】!"}},
       {N(0x9136a5, Where::Block), V(0, 0x9136b2, Where::Block)}},
      {"TechMorale", 6, &C::CkBxTechMorale, &C::EdSpinTechMorale, 16, 16,
       {{&C::EdTechMorale, nullptr, "morale", 0, 250, Conversion::BaseSum, 20,
         "请正确填写科技增加士气上限【0～250】!", {}, 250}},
       {N(0x48703d), V(0, 0x48704a), N(0x48804a), V(0, 0x488057), N(0x495441), V(0, 0x49544c),
        N(0x4964b4), V(0, 0x4964bf), N(0x49651e), V(0, 0x496529), V(0, 0x4af387), V(0, 0x4ba031),
        V(0, 0x4ba06b)}},
      {"TechCommand", 6, &C::CkBxTechCommand, &C::EdSpinTechCommand, 16, 16,
       {{&C::EdTechCommand, nullptr, "command", 0, 100, Conversion::Plain, 20,
         "请正确填写科技增加初始战力比例【0～100】!"}},
       {N(0x911bcd, Where::Host), V(0, 0x911bd7, Where::Host)}},
      {"TechToughMarch", 6, &C::CkBxTechToughMarch, &C::EdSpinTechToughMarch, 17, 17,
       {},
       {N(0x57fc8f), N(0x5a5b5f), N(0x5ab716), N(0x5ab92e), N(0x5abb31), N(0x5f6c1e), N(0x5f6cb0),
        N(0x5f76d5), N(0x5f7700), N(0x5f8ccd), N(0x5f8fed)}},
      {"TechNoAttrition", 6, &C::CkBxTechNoAttrition, &C::EdSpinTechNoAttrition, 17, 17,
       {},
       {N(0x5a36f2), N(0x5a548f), N(0x5ae5a4)}},
      {"TechArmyLimit", 6, &C::CkBxTechArmyLimit, &C::EdSpinTechArmyLimit, 18, 18,
       {{&C::EdTechArmyLimit, nullptr, "limit", 0, 10000, Conversion::Plain, 3000,
         "请正确填写科技增加部队兵力【0～10000】!"}},
       {N(0x49d57d), N(0x4cb629), V(0, 0x49d58b, 4), V(0, 0x4cb636, 4)}},
      {"TechLadder", 6, &C::CkBxTechLadder, &C::EdSpinTechLadder, 19, 19,
       {{&C::EdTechLadderOther, nullptr, "other", 0, 100, Conversion::FactorFloat, 40,
         "请正确填写科技增加对据点伤害比例（一般部队）【0～100】!"},
        {&C::EdTechLadderWPSP, nullptr, "wpsp", 0, 100, Conversion::FactorFloat, 20,
         "请正确填写科技增加对据点伤害比例（攻具舰船）【0～100】!"}},
       {N(0x5b05a1), N(0x5b0d71), V(0, 0x8e8224, 4), V(1, 0x8e8228, 4)}, Rule::Plain, true},
      {"TechRangeAccurate", 6, &C::CkBxTechRangeAccurate, &C::EdSpinTechRangeAccurate, -1, -1,
       {},
       {N(0x91196c, Where::Host), Half(0x911972, Where::Host)}},
      {"TechFireRange", 6, &C::CkBxTechFireRange, &C::EdSpinTechFireRange, 29, 29,
       {{&C::EdTechFireRange, nullptr, "range", 0, 5, Conversion::Plain, 2,
         "请正确填写科技增加火计距离【0～5】!"}},
       {N(0x5a3d32), N(0x5a7acf), V(0, 0x5a3d44, Where::Host)}},
      {"TechFireDamage", 6, &C::CkBxTechFireDamage, &C::EdSpinTechFireDamage, 31, 31,
       {},
       {N(0x5b1236), N(0x5b124f)}},
      {"TechFireTrapDmg", 6, &C::CkBxTechFireTrapDmg, &C::EdSpinTechFireTrapDmg, 31, 31,
       {{&C::EdTechFireTrapDmgA, nullptr, "DmgA", 0, 5000, Conversion::Plain, 300,
         "请正确填写科技增加火陷阱对部队之伤害【0～5000】!"},
        {&C::EdTechFireTrapDmgB, nullptr, "DmgB", 0, 5000, Conversion::Plain, 100,
         "请正确填写科技增加火陷阱对耐久之伤害【0～5000】!"}},
       {N(0x5b1660), V(0, 0x5b1608, 4), V(1, 0x5b16ed, 4)}},
      // --- 城 ---
      {"TechWallRepair", 7, &C::CkBxTechWallRepair, &C::EdSpinTechWallRepair, 24, 24,
       {{&C::EdTechWallRepairA, nullptr, "RepairA", 0, 500, Conversion::Plain, 150,
         "请正确填写科技增加据点耐久回复【0～500】!"},
        {&C::EdTechWallRepairB, nullptr, "RepairB", 0, 500, Conversion::Plain, 100,
         "请正确填写科技增加设施耐久回复【0～500】!"}},
       {N(0x8ec326, Where::Host), N(0x8ec2f6, Where::Host), V(0, 0x8ec32c, 4, Where::Host),
        V(1, 0x8ec2fc, 4, Where::Host)}},
      {"TechWallStrength", 7, &C::CkBxTechWallStrength, &C::EdSpinTechWallStrength, 26, 26,
       {{&C::EdTechWallStrength, nullptr, "strength", 0, 5000, Conversion::Plain, 3000,
         "请正确填写科技增加据点耐久【0～5000】!"}},
       {N(0x47a810), V(0, 0x47a81e, 4), N(0x4bc199, Where::Block)}},
      {"TechFortLimit1", 7, &C::CkBxTechFortLimit1, &C::EdSpinTechFortLimit1, 33, 33,
       {{&C::EdTechFortALimit, nullptr, "ExpandA", 0, 500000, Conversion::BaseSum, 30000,
         "请正确填写科技增加港关兵力上限【0～500000】!"},
        {&C::EdTechFortMLimit, nullptr, "ExpandM", 0, 500000, Conversion::BaseSum, 30000,
         "请正确填写科技增加港关资金上限【0～500000】!"},
        {&C::EdTechFortRLimit, nullptr, "ExpandR", 0, 5000000, Conversion::BaseSum, 300000,
         "请正确填写科技增加港关兵粮上限【0～5000000】!"}},
       {N(0x483624), N(0x48d801), N(0x483684), N(0x48d841), N(0x48da44), N(0x48d881), N(0x579030),
        V(0, 0x48362f, 4), V(0, 0x48d80c, 4), V(1, 0x48368f, 4), V(1, 0x48d84c, 4),
        V(2, 0x48d88c, 4), V(2, 0x48da4f, 4), Neg(0, 0x579074), Neg(1, 0x579096), Neg(2, 0x5790b9)}},
      {"TechFortLimit2", 7, &C::CkBxTechFortLimit2, &C::EdSpinTechFortLimit2, 33, 33,
       {{&C::EdTechFortELimit, nullptr, "ExpandE", 0, 500000, Conversion::BaseSum, 30000,
         "请正确填写科技增加港关兵装上限【0～500000】!"},
        {&C::EdTechFortHLimit, nullptr, "ExpandH", 0, 500000, Conversion::BaseSum, 30000,
         "请正确填写科技增加港关马匹上限【0～500000】!"},
        {&C::EdTechFortWLimit, nullptr, "ExpandW", 0, 500000, Conversion::BaseSum, 0,
         "请正确填写科技增加港关攻具上限【0～500000】!"},
        {&C::EdTechFortSLimit, nullptr, "ExpandS", 0, 500000, Conversion::BaseSum, 0,
         "请正确填写科技增加港关舰船上限【0～500000】!"}},
       {N(0x48d8d1), All(0x8e8340)}},
      {"TechDefEnhence", 7, &C::CkBxTechDefEnhence, &C::EdSpinTechDefEnhence, 27, 27,
       {{&C::EdTechDefEnhence, nullptr, "damage", 100, 500, Conversion::PercentFloat, 200,
         "请正确填写科技造成的据点攻击伤害倍率【100～500】!"}},
       {N(0x5b112a), V(0, 0x8e82fc, 4)}},
      {"TechFortRange", 7, &C::CkBxTechFortRange, &C::EdSpinTechFortRange, 10, 10,
       {},
       {N(0x8ebf32, Where::Host)}},
      {"TechFortSlow", 7, &C::CkBxTechFortSlow, &C::EdSpinTechFortSlow, -1, -1,
       {{&C::EdTechFortSlow, nullptr, "movement", 0, 20, Conversion::Plain, 2,
         "请正确填写科技使敌军在据点范围陆上地格移动力消耗增加【0～20】!"}},
       {N(0x90cdb3, 4, Where::Block), V(0, 0x90cdda, Where::Block)}},
      // --- 政 ---
      {"TechSecurity", 8, &C::CkBxTechSecurity, &C::EdSpinTechSecurity, 34, 34,
       {{&C::EdTechSecurity, nullptr, "prob", 0, 100, Conversion::Plain, 50,
         "请正确填写科技防止治安下降概率【0～100】!"}},
       {N(0x58d769), V(0, 0x58d776)}},
      {"TechLoyalty", 8, &C::CkBxTechLoyalty, &C::EdSpinTechLoyalty, 35, 35,
       {{&C::EdTechLoyalty, nullptr, "prob", 0, 100, Conversion::Plain, 67,
         "请正确填写科技防止忠诚下降概率【0～100】!"}},
       {N(0x58e705), V(0, 0x58e712, Where::Shared)}},
      {"TechPopulation", 8, &C::CkBxTechPopulation, &C::EdSpinTechPopulation, -1, -1,
       {{&C::EdTechPopulation, nullptr, "modifier", 0, 200, Conversion::Growth, 20,
         "请正确填写科技提升人口增长比例【0～200】!"}},
       {N(0x910b9d, Where::Host), V(0, 0x910baa, 4, Where::Host)}},
      {"TechAdminPoint", 8, &C::CkBxTechAdminPoint, &C::EdSpinTechAdminPoint, -1, -1,
       {{&C::EdTechAdminPoint, nullptr, "modifier", 0, 100, Conversion::Plain, 120,
         "请正确填写科技减少行动力消耗比例【0～100】!", "10"}},
       {N(0x8eb138, Where::Host), V(0, 0x8eb142, Where::Host)}},
      {"TechDirectGC", 8, &C::CkBxTechDirectGC, &C::EdSpinTechDirectGC, -1, -1,
       {{&C::EdTechDirectGC, nullptr, "modifier", 1, 50, Conversion::Plain, 2,
         "请正确填写科技增加军团无惩罚城市上限【1～50】!"}},
       {N(0x8e8c45, Where::Host), V(0, 0x8e8c4f, Where::Host)}},
      // --- 建1 ---
      {"TechZhai", 9, &C::CkBxTechZhai, &C::EdSpinTechZhai, 25, 25,
       {},
       {N(0x599c3e), N(0x5a333f), N(0x5afe44), N(0x5b07f9), N(0x606adc, Where::Block),
        N(0x4bc122, Where::Block)}},
      {"TechCSai", 9, &C::CkBxTechCSai, &C::EdSpinTechCSai, 26, 26,
       {},
       {N(0x599c55), N(0x5a332b), N(0x5afe63), N(0x5b0818), N(0x606af4, Where::Block),
        N(0x4bc133, Where::Block)}},
      {"TechJLou", 9, &C::CkBxTechJLou, &C::EdSpinTechJLou, 25, 25,
       {},
       {N(0x5a3353), N(0x606ae8, Where::Block), N(0x4bc111, Where::Block)}},
      {"TechTShi", 9, &C::CkBxTechTShi, &C::EdSpinTechTShi, 22, 22,
       {},
       {N(0x5a3367), N(0x6072ef)}},
      {"TechShiQ", 9, &C::CkBxTechShiQ, &C::EdSpinTechShiQ, 21, 21,
       {},
       {N(0x5a339b), N(0x606b3f, Where::Block), N(0x4bc144, Where::Block)}},
      {"TechShiB", 9, &C::CkBxTechShiB, &C::EdSpinTechShiB, 21, 21,
       {},
       {N(0x5a3388), N(0x607322)}},
      {"TechHuoZ1", 9, &C::CkBxTechHuoZ1, &C::EdSpinTechHuoZ1, 30, 30,
       {},
       {N(0x5a33c3), N(0x606b05, Where::Block), N(0x4bc155, Where::Block)}},
      {"TechHuoQ1", 9, &C::CkBxTechHuoQ1, &C::EdSpinTechHuoQ1, 30, 30,
       {},
       {N(0x5a33eb), N(0x606b11, Where::Block), N(0x4bc166, Where::Block)}},
      {"TechHuoZ2", 9, &C::CkBxTechHuoZ2, &C::EdSpinTechHuoZ2, 31, 31,
       {},
       {N(0x5a33af), N(0x606b1d, Where::Block), N(0x4bc177, Where::Block)}},
      {"TechHuoQ2", 9, &C::CkBxTechHuoQ2, &C::EdSpinTechHuoQ2, 31, 31,
       {},
       {N(0x5a33d7), N(0x606b2e, Where::Block), N(0x4bc188, Where::Block)}},
      // --- 建2 ---
      {"TechMarketLv2", 10, &C::CkBxTechMarketLv2, &C::EdSpinTechMarketLv2, 32, 32,
       {},
       {N(0x8ebbd0, Where::Host)}},
      {"TechMarketLv3", 10, &C::CkBxTechMarketLv3, &C::EdSpinTechMarketLv3, 33, 33,
       {},
       {N(0x8ebbd1, Where::Host)}},
      {"TechFarmLv2", 10, &C::CkBxTechFarmLv2, &C::EdSpinTechFarmLv2, 32, 32,
       {},
       {N(0x8ebbd8, Where::Host)}},
      {"TechFarmLv3", 10, &C::CkBxTechFarmLv3, &C::EdSpinTechFarmLv3, 33, 33,
       {},
       {N(0x8ebbd9, Where::Host)}},
      {"TechCampLv2", 10, &C::CkBxTechCampLv2, &C::EdSpinTechCampLv2, 32, 32,
       {},
       {N(0x8ebbe0, Where::Host)}},
      {"TechCampLv3", 10, &C::CkBxTechCampLv3, &C::EdSpinTechCampLv3, 33, 33,
       {},
       {N(0x8ebbe1, Where::Host)}},
      {"TechSmithyLv2", 10, &C::CkBxTechSmithyLv2, &C::EdSpinTechSmithyLv2, 32, 32,
       {},
       {N(0x8ebbe8, Where::Host)}},
      {"TechSmithyLv3", 10, &C::CkBxTechSmithyLv3, &C::EdSpinTechSmithyLv3, 33, 33,
       {},
       {N(0x8ebbe9, Where::Host)}},
      {"TechStableLv2", 10, &C::CkBxTechStableLv2, &C::EdSpinTechStableLv2, 32, 32,
       {},
       {N(0x8ebbf0, Where::Host)}},
      {"TechStableLv3", 10, &C::CkBxTechStableLv3, &C::EdSpinTechStableLv3, 33, 33,
       {},
       {N(0x8ebbf1, Where::Host)}},
      {"TechSixBuilding1", 10, &C::CkBxTechSixBuilding1, &C::EdSpinTechSixBuilding1, 34, 34,
       {},
       {N(0x8ebc38, Where::Host)}},
      {"TechSixBuilding2", 10, &C::CkBxTechSixBuilding2, &C::EdSpinTechSixBuilding2, 34, 34,
       {},
       {N(0x8ebc39, Where::Host)}},
      {"TechSixBuilding3", 10, &C::CkBxTechSixBuilding3, &C::EdSpinTechSixBuilding3, 34, 34,
       {},
       {N(0x8ebc3a, Where::Host)}},
      {"TechSixBuilding4", 10, &C::CkBxTechSixBuilding4, &C::EdSpinTechSixBuilding4, 34, 34,
       {},
       {N(0x8ebc3b, Where::Host)}},
      {"TechSixBuilding5", 10, &C::CkBxTechSixBuilding5, &C::EdSpinTechSixBuilding5, 34, 34,
       {},
       {N(0x8ebc3c, Where::Host)}},
      {"TechSixBuilding6", 10, &C::CkBxTechSixBuilding6, &C::EdSpinTechSixBuilding6, 34, 34,
       {},
       {N(0x8ebc3d, Where::Host)}},
      {"TechBigMarket", 10, &C::CkBxTechBigMarket, &C::EdSpinTechBigMarket, -1, -1,
       {},
       {N(0x8ebc3e, Where::Host)}},
      {"TechFishMarket", 10, &C::CkBxTechFishMarket, &C::EdSpinTechFishMarket, -1, -1,
       {},
       {N(0x8ebc3f, Where::Host)}},
      {"TechMilitaryFarm", 10, &C::CkBxTechMilitaryFarm, &C::EdSpinTechMilitaryFarm, -1, -1,
       {},
       {N(0x8ebc41, Where::Host)}},

  };
  // The span stays valid for the rest of the program: the vector is static and const, so it is
  // never changed after it is built.
  return params;
}

}  // namespace kelm::tech

namespace kelm {

// The rows as the window opens: each spin edit at its number (-1..64, two
// characters), each value edit at its text, digits only, as long as its
// upper bound, with its range as hint; the status choice at its status.
inline TechParamControls::TechParamControls() {
  // The eleven sheets are added in order from TSTech01 to TSTech11, the count kTechPages names.
  for (TTabSheet* page : {&TSTech01, &TSTech02, &TSTech03, &TSTech04, &TSTech05, &TSTech06,
                          &TSTech07, &TSTech08, &TSTech09, &TSTech10, &TSTech11})
    PCTechEffect.AddPage(*page);
  // Hints for the tab's other edits, in the same 范围 form the row loop below builds from lo and hi.
  EdSPGain.SetHint("范围：1-500");
  EdSPLimit.SetHint("范围：0-60000");
  for (TEdit* e : {&EdHDSkill, &EdYXSkill, &EdTQSkill}) e->SetHint("范围：0-100");
  // Each of the three notes is set the same way, outside the per-row loop.
  for (TLabel* note : {&LblTechLevelNote, &LblTechSixBuildingNote, &LblTechCityUniqueNote})
    note->NewLine = true;

  // Every row is applied in table order, so each check box's spin edit and each value control
  // named in the table gets its start state here.
  for (const tech::TechParam& p : tech::TechParams()) {
    TSpinEdit& spin = this->*p.spin;
    // The range -1..64, from kNoTechnology to kAnyForce.
    spin.SetRange(tech::kNoTechnology, tech::kAnyForce);
    // TechQIArcher opens at -1 here, not at its offNumber 14; every other row opens at its off
    // number.
    spin.SetValue(p.formNumber);
    // Two characters hold every number in the range, from -1 to 64.
    spin.MaxLength = 2;
    for (const tech::TechValue& v : p.values) {
      // The status choice has no edit; its off status 6 becomes item index 5, the inverse of
      // Status's index + 1.
      if (v.choice) {
        (this->*v.choice).SetItemIndex(v.off - 1);
        // Skips the edit settings, which would dereference the null edit member of the status
        // choice.
        continue;
      }
      // Reached only for values with an edit, and every such value in the table sets one.
      TEdit& edit = this->*v.edit;
      edit.SetText(tech::FormText(v));
      edit.Filter = KeyFilter::FamousRemark;
      // The number of digits of hi, so 100 gives 3 and 5000000 gives 7.
      edit.MaxLength = static_cast<int>(std::to_string(v.hi).size());
      // For example TechQAAtk's edit shows 范围：0-50, built from the same lo and hi the writer
      // checks.
      edit.SetHint("范围：" + std::to_string(v.lo) + "-" + std::to_string(v.hi));
    }
  }
}

}  // namespace kelm
