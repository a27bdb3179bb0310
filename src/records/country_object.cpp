/*
 * Maps a force's members to its record in game memory, save files and scenario files. The save
 * record extends the scenario record: the save table joins the scenario rows with five more rows
 * from byte 72 on. A scenario also has a second block for the difficulty and the description. The
 * technology and alliance sets are read and changed bit by bit.
 */
#include "records/country_object.h"

#include "records/bit_set.h"

namespace kelm::records {
namespace {

using F = CountryFields;

// References and codes take 4 bytes here, against 1 or 2 in the files.
constexpr auto kMemoryFields = std::to_array<Field<F>>({
    Row(4, 4, Ref<&F::ruler, RefBound::kGeneral>),
    Row(8, 4, Ref<&F::adviser, RefBound::kGeneral>),
    Row(12, 47, ByteArray<&F::intimacy>),
    Row(60, 4, Int<&F::rank>),
    Row(64, 4, Ref<&F::stateTitle, RefBound::kStateTitle>),
    Row(68, 4, Int<&F::colour>),
    Row(72, 4, Ref<&F::techSeries, RefBound::kStateTitle>),
    Row(80, 6, ByteArray<&F::allianceSet>),
    Row(88, 8, ByteArray<&F::techSet>),
    Row(96, 4, Int<&F::player>),
    Row(100, 47, ByteArray<&F::armistice>),
    Row(156, 4, Ref<&F::research, RefBound::kCommonTech>),
    Row(160, 2, Int<&F::researchLeft>),
    Row(162, 2, Int<&F::techniquePoints>),
});

// Bytes 0-71: the scenario record; the save record goes on.
constexpr auto kScenarioFields = std::to_array<Field<F>>({
    Row(0, 2, Ref<&F::ruler, RefBound::kGeneral>),
    Row(2, 2, Ref<&F::adviser, RefBound::kGeneral>),
    Row(4, 47, ByteArray<&F::intimacy>),
    Row(51, 1, Clamp<&F::rank, 127>),
    Row(52, 1, Ref<&F::stateTitle, RefBound::kStateTitle>),
    Row(53, 1, Clamp<&F::colour, 127>),
    Row(54, 1, Ref<&F::techSeries, RefBound::kStateTitle>),
    Row(56, 6, ByteArray<&F::allianceSet>),
    Row(64, 8, ByteArray<&F::techSet>),
});

// As in the scenario rows, a 1-byte Clamp reads 255 as -1 because it is above 127, and -1 is
// written back as 255. researchLeft has 1 byte here, against 2 in memory.
constexpr auto kSaveFields = Join(kScenarioFields, std::to_array<Field<F>>({
    Row(72, 1, Clamp<&F::player, 127>),
    Row(73, 47, ByteArray<&F::armistice>),
    Row(123, 1, Ref<&F::research, RefBound::kCommonTech>),
    Row(124, 1, Int<&F::researchLeft>),
    Row(125, 2, Int<&F::techniquePoints>),
}));

// Difficulty, then the description: at most 367 bytes and always a zero.
constexpr auto kDescriptionFields = std::to_array<Field<F>>({
    Row(0, 1, ClampToZero<&F::difficulty, 4>),
    Row(1, 368, Text<&F::description, 367>),
});

constexpr Block<F> kMemoryBlocks[] = {BlockOf<kMemoryFields>(GameMemory::kForces)};
constexpr Block<F> kSaveBlocks[] = {BlockOf<kSaveFields>(GameSaveFile::kForces)};
// The description table is indexed by force id like the force table, and an id it does not hold
// has no description block. A difficulty byte of 7 reads as 0.
constexpr Block<F> kScenarioBlocks[] = {BlockOf<kScenarioFields>(GameScenarioFile::kForces),
                                        BlockOf<kDescriptionFields>(GameScenarioFile::kForceDescriptions)};

constexpr Layout<F> kLayouts[] = {
    {RecordSource::Memory, kMemoryBlocks},
    {RecordSource::Save, kSaveBlocks},
    {RecordSource::Scenario, kScenarioBlocks},
};

}  // namespace

CountryObject::CountryObject(std::int32_t id, bool convert) : GameRecord(id, convert, false, kLayouts) {}

bool CountryObject::HasTech(std::int32_t n) const { return BitOf(techSet, n); }
void CountryObject::SetTech(std::int32_t n, bool on) { SetBitOf(techSet, n, on); }

bool CountryObject::IsAllied(std::int32_t force) const {
  // allianceSet has 48 bits; the bound check keeps out the bits above RefBound::kForce, where
  // BitOf alone would stop only at 48.
  return force >= 0 && force <= RefBound::kForce && BitOf(allianceSet, force);
}
void CountryObject::SetAllied(std::int32_t force, bool on) {
  if (force >= 0 && force <= RefBound::kForce) SetBitOf(allianceSet, force, on);
}

}  // namespace kelm::records
