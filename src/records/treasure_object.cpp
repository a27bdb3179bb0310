/*
 * Maps treasure records to game memory and to the save, scenario and new-general files. Memory
 * uses its own rows; the three files share one row table, each at its own table of records. All
 * four layouts carry NoSkillBeyondTable. KindText and StatusText turn the codes into GBK names
 * through NameOf.
 */
#include "records/treasure_object.h"

namespace kelm::records {
namespace {

using T = TreasureFields;

// In memory, kind, value, owner, position, status and picture take four bytes each. The five bonus
// abilities take one byte each, from offset 48 to 52.
constexpr auto kMemoryFields = std::to_array<Field<T>>({
    Row(4, 13, Text<&T::name>),
    Row(46, 2, Skill<&T::bonusSkill>),
    Rows(48, 1, 5, 1, Int<&T::bonusAbilities>),
    Row(53, 1, Bits<&T::bonusAptitudes>),
    Row(56, 4, Int<&T::kind>),
    Row(60, 4, Int<&T::value>),
    Row(64, 4, Ref<&T::owner, RefBound::kGeneral>),
    Row(68, 4, Ref<&T::position, RefBound::kPlaceOrArmy>),
    Row(72, 4, Int<&T::status>),
    Row(76, 4, Int<&T::picture>),
});

// One record layout for the save, scenario and new-general files.
constexpr auto kFileFields = std::to_array<Field<T>>({
    Row(0, 13, Text<&T::name>),
    Row(42, 2, Skill<&T::bonusSkill>),
    Rows(44, 1, 5, 1, Int<&T::bonusAbilities>),
    Row(49, 1, Bits<&T::bonusAptitudes>),
    Row(50, 1, Int<&T::kind>),
    Row(51, 1, Int<&T::value>),
    Row(52, 1, Int<&T::picture>),
    Row(53, 2, Ref<&T::owner, RefBound::kGeneral>),
    Row(55, 1, Ref<&T::position, 127>),
    Row(56, 1, Int<&T::status>),
});

// Example: a bonus skill of 1000 is written as -1; a skill of 999 is kept.
void NoSkillBeyondTable(T& t) {
  if (t.bonusSkill >= 1000) t.bonusSkill = -1;
}

constexpr Block<T> kMemoryBlocks[] = {BlockOf<kMemoryFields>(GameMemory::kTreasures)};
constexpr Block<T> kSaveBlocks[] = {BlockOf<kFileFields>(GameSaveFile::kTreasures)};
constexpr Block<T> kScenarioBlocks[] = {BlockOf<kFileFields>(GameScenarioFile::kTreasures)};
constexpr Block<T> kMakeBlocks[] = {BlockOf<kFileFields>(NewGeneralFile::kTreasures)};

// There is one layout per source kind; GameRecord picks the layout whose kind matches the source.
constexpr Layout<T> kLayouts[] = {
    {RecordSource::Memory, kMemoryBlocks, nullptr, &NoSkillBeyondTable},
    {RecordSource::Save, kSaveBlocks, nullptr, &NoSkillBeyondTable},
    {RecordSource::Scenario, kScenarioBlocks, nullptr, &NoSkillBeyondTable},
    {RecordSource::NewGeneral, kMakeBlocks, nullptr, &NoSkillBeyondTable},
};

}  // namespace

TreasureObject::TreasureObject(std::int32_t id, bool convert) : GameRecord(id, convert, false, kLayouts) {}

std::string TreasureObject::KindText() const {
  return NameOf(kind, {"名马", "短柄", "长柄", "暗器", "弓弩", "书籍", "珍品", "耗材"});
}

std::string TreasureObject::StatusText() const { return NameOf(status, {"未发现", "已发现", "不存在"}); }

}  // namespace kelm::records
