/*
 * Maps a corps's four members onto its record in memory, the save file and the scenario file; each
 * layout holds one block at that source's corps table and is handed to GameRecord.
 */
#include "records/group_object.h"

namespace kelm::records {
namespace {

using F = GroupFields;

constexpr auto kMemoryFields = std::to_array<Field<F>>({
    Row(4, 4, Ref<&F::force, RefBound::kForce>),
    Row(8, 4, Int<&F::number>),
    Row(12, 4, Ref<&F::commander, RefBound::kGeneral>),
    Row(44, 4, Int<&F::actionPoints>),
});

constexpr auto kScenarioFields = std::to_array<Field<F>>({
    Row(0, 1, Ref<&F::force, RefBound::kForce>),
    Row(1, 1, Int<&F::number>),
    Row(2, 2, Ref<&F::commander, RefBound::kGeneral>),
});

// The save's 15-byte record repeats the scenario's first four bytes and adds action points at byte
// 14.
constexpr auto kSaveFields = Join(kScenarioFields, std::to_array<Field<F>>({Row(14, 1, Int<&F::actionPoints>)}));

// Scenario records hold no action points, so the scenario layout's hook sets them to 0.
void NoActionPoints(F& g) { g.actionPoints = 0; }

constexpr Block<F> kMemoryBlocks[] = {BlockOf<kMemoryFields>(GameMemory::kCorps)};
constexpr Block<F> kSaveBlocks[] = {BlockOf<kSaveFields>(GameSaveFile::kCorps)};
constexpr Block<F> kScenarioBlocks[] = {BlockOf<kScenarioFields>(GameScenarioFile::kCorps)};

constexpr Layout<F> kLayouts[] = {
    {RecordSource::Memory, kMemoryBlocks},
    {RecordSource::Save, kSaveBlocks},
    {RecordSource::Scenario, kScenarioBlocks, &NoActionPoints},
};

}  // namespace

GroupObject::GroupObject(std::int32_t id, bool convert) : GameRecord(id, convert, false, kLayouts) {}

}  // namespace kelm::records
