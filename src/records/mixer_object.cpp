/*
 * Maps a state title record (name, introduction, two exclusive technologies, 64
 * disabled-technology bits and the emperor flag) onto memory and the two files. The save and the
 * scenario share one field list because both tables use the same 87-byte record.
 */
#include "records/mixer_object.h"

#include "records/bit_set.h"

namespace kelm::records {
namespace {

using M = MixerFields;

// In memory each field lies 4 bytes later than in the files, except the emperor flag: it is 4
// bytes at 96 here and 1 byte at 83 there.
constexpr auto kMemoryFields = std::to_array<Field<M>>({
    Row(4, 5, Text<&M::name>),
    Row(12, 1, Ref<&M::exclusiveTech1, RefBound::kExclusiveTech>),
    Row(13, 1, Ref<&M::exclusiveTech2, RefBound::kExclusiveTech>),
    Row(14, 8, ByteArray<&M::disabledTechs>),
    Row(22, 63, Text<&M::introduction>),
    Row(96, 4, Flag<&M::emperorSelectable>),
});

// The save and the scenario record.
constexpr auto kFileFields = std::to_array<Field<M>>({
    Row(0, 5, Text<&M::name>),
    Row(8, 1, Ref<&M::exclusiveTech1, RefBound::kExclusiveTech>),
    Row(9, 1, Ref<&M::exclusiveTech2, RefBound::kExclusiveTech>),
    Row(10, 8, ByteArray<&M::disabledTechs>),
    Row(18, 63, Text<&M::introduction>),
    Row(83, 1, Flag<&M::emperorSelectable>),
});

constexpr Block<M> kMemoryBlocks[] = {BlockOf<kMemoryFields>(GameMemory::kStateTitles)};
constexpr Block<M> kSaveBlocks[] = {BlockOf<kFileFields>(GameSaveFile::kStateTitles)};
constexpr Block<M> kScenarioBlocks[] = {BlockOf<kFileFields>(GameScenarioFile::kStateTitles)};

constexpr Layout<M> kLayouts[] = {
    {RecordSource::Memory, kMemoryBlocks},
    {RecordSource::Save, kSaveBlocks},
    {RecordSource::Scenario, kScenarioBlocks},
};

}  // namespace

MixerObject::MixerObject(std::int32_t id, bool convert) : GameRecord(id, convert, true, kLayouts) {}

// Technology 13, for one, is bit 5 of byte 1.
bool MixerObject::IsTechDisabled(std::int32_t n) const { return BitOf(disabledTechs, n); }
void MixerObject::SetTechDisabled(std::int32_t n, bool on) { SetBitOf(disabledTechs, n, on); }

}  // namespace kelm::records
