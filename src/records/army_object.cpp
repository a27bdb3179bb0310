/*
 * Describes the army record in the game's memory and in a save file as two field tables that
 * GameRecord works through. The tables map the same ArmyFields members to different offsets and
 * widths, for instance the leader as 4 bytes at 12 in memory but 2 bytes at 1 in a save, and some
 * rows apply only to transports or only to combat armies.
 */
#include "records/army_object.h"

#include "common/gbk.h"

namespace kelm::records {
namespace {

using A = ArmyFields;

// Predicates for When: a row guarded by one is used only for armies of that kind.
bool Transport(const A& a) { return a.IsTransport(); }
bool Combat(const A& a) { return !a.IsTransport(); }

constexpr auto kMemoryFields = std::to_array<Field<A>>({
    Row(4, 4, Int<&A::direction>),
    Row(8, 4, Int<&A::kind>),
    Row(12, 4, Ref<&A::leader, RefBound::kGeneral>),
    Row(16, 4, Ref<&A::firstDeputy, RefBound::kGeneral>),
    Row(20, 4, Ref<&A::secondDeputy, RefBound::kGeneral>),
    Row(24, 2, Int<&A::troops>),
    Row(26, 1, Int<&A::morale>),
    Row(28, 4, Int<&A::money>),
    Row(32, 4, Int<&A::food>),
    Row(36, 4, Int<&A::status>),
    Row(40, 4, Int<&A::statusCounter>),
    Row(60, 2, Int<&A::x>),
    Row(62, 2, Int<&A::y>),
    Row(64, 1, MergedBit0<&A::done>),  // the other 31 bits of the word are the game's
    Rows(72, 4, 2, 8, Int<&A::equipmentKinds>),
    Rows(76, 4, 2, 8, Int<&A::equipmentAmounts>),
    When(Transport, Rows(88, 4, 10, 8, Int<&A::equipmentKinds>, 2)),
    When(Transport, Rows(92, 4, 10, 8, Int<&A::equipmentAmounts>, 2)),
    When(Combat, Row(164, 1, Int<&A::secondMove>)),
    When(Combat, Row(165, 1, Int<&A::secondMoveMovement>)),
    When(Combat, Row(166, 1, Int<&A::combatPower>)),
    When(Combat, Row(167, 1, Int<&A::campaignTurns>)),
    Rows(196, 1, 5, 1, Int<&A::abilityMaxima>),
    Row(201, 1, Int<&A::attack>),
    Row(202, 1, Int<&A::defence>),
    Row(203, 1, Int<&A::construction>),
    Row(204, 4, Int<&A::movement>),
    Rows(208, 4, 6, 4, Int<&A::aptitudes>),
});

// Unlike memory, the save keeps one byte per equipment kind, passed through Clamp with 11, and
// places direction last.
constexpr auto kSaveFields = std::to_array<Field<A>>({
    Row(0, 1, Int<&A::kind>),
    Row(1, 2, Ref<&A::leader, RefBound::kGeneral>),
    Row(3, 2, Ref<&A::firstDeputy, RefBound::kGeneral>),
    Row(5, 2, Ref<&A::secondDeputy, RefBound::kGeneral>),
    Row(7, 2, Int<&A::troops>),
    Row(9, 1, Int<&A::morale>),
    Row(10, 4, Int<&A::money>),
    Row(14, 4, Int<&A::food>),
    Row(18, 1, Int<&A::status>),
    Row(19, 1, Int<&A::statusCounter>),
    Row(24, 2, Int<&A::x>),
    Row(26, 2, Int<&A::y>),
    Row(32, 1, MergedBit0<&A::done>),
    Rows(37, 1, 2, 5, Clamp<&A::equipmentKinds, 11>),
    Rows(38, 4, 2, 5, Int<&A::equipmentAmounts>),
    When(Transport, Rows(47, 1, 10, 5, Clamp<&A::equipmentKinds, 11>, 2)),
    When(Transport, Rows(48, 4, 10, 5, Int<&A::equipmentAmounts>, 2)),
    When(Combat, Row(93, 1, Int<&A::secondMove>)),
    When(Combat, Row(94, 1, Int<&A::secondMoveMovement>)),
    When(Combat, Row(95, 1, Int<&A::combatPower>)),
    When(Combat, Row(96, 1, Int<&A::campaignTurns>)),
    Row(97, 1, Int<&A::direction>),
});

// A transport has no values of a combat army.
void ClearCombatValues(A& a) {
  // The chained assignment zeroes all four combat values at once; a combat army is left untouched.
  if (a.IsTransport()) a.secondMove = a.secondMoveMovement = a.combatPower = a.campaignTurns = 0;
}

constexpr Block<A> kMemoryBlocks[] = {BlockOf<kMemoryFields>(GameMemory::kArmies)};
constexpr Block<A> kSaveBlocks[] = {BlockOf<kSaveFields>(GameSaveFile::kArmies)};

// Both layouts give ClearCombatValues to GameRecord; the save layout gives it in two places, the
// memory layout in one.
constexpr Layout<A> kLayouts[] = {
    {RecordSource::Memory, kMemoryBlocks, &ClearCombatValues},
    {RecordSource::Save, kSaveBlocks, &ClearCombatValues, &ClearCombatValues},
};

}  // namespace

// The record's id and convert flag pass to GameRecord along with both layouts.
ArmyObject::ArmyObject(std::int32_t id, bool convert) : GameRecord(id, convert, false, kLayouts) {}

std::string ArmyObject::KindText() const { return NameOf(kind, {"战斗", "运输"}); }

// The literal is UTF-8 in the source and is returned converted to GBK.
std::string ArmyObject::DoneText() const { return GbkFromUtf8(done ? "完" : "未"); }

}  // namespace kelm::records
