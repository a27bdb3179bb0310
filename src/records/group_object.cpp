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

constexpr auto kSaveFields = Join(kScenarioFields, std::to_array<Field<F>>({Row(14, 1, Int<&F::actionPoints>)}));

void NoActionPoints(F& g) { g.actionPoints = 0; }

constexpr Block<F> kMemoryBlocks[] = {BlockOf<kMemoryFields>(GameMemory::kCorps)};
constexpr Block<F> kSaveBlocks[] = {BlockOf<kSaveFields>(GameSaveFile::kCorps)};
constexpr Block<F> kScenarioBlocks[] = {BlockOf<kScenarioFields>(GameScenarioFile::kCorps)};

constexpr Layout<F> kMemory{RecordSource::Memory, kMemoryBlocks};
constexpr Layout<F> kSave{RecordSource::Save, kSaveBlocks};
constexpr Layout<F> kScenario{RecordSource::Scenario, kScenarioBlocks, &NoActionPoints};

}  // namespace

bool GroupObject::ReadFromMemory(ByteSource& memory) { return ReadWith(memory, kMemory); }
int GroupObject::WriteToMemory(ByteSource& memory) { return WriteWith(memory, kMemory); }
bool GroupObject::ReadFromSave(ByteSource& save) { return ReadWith(save, kSave); }
int GroupObject::WriteToSave(ByteSource& save) { return WriteWith(save, kSave); }
bool GroupObject::ReadFromScenario(ByteSource& scenario) { return ReadWith(scenario, kScenario); }
int GroupObject::WriteToScenario(ByteSource& scenario) { return WriteWith(scenario, kScenario); }

bool GroupObject::IsPresent() {
  present = InUse();
  return present;
}

}  // namespace kelm::records
