/*
 * Maps passes and ports onto their records in memory and in the save and scenario files. Both
 * kinds share the field lists and differ only in their tables, so a class template over an
 * OutpostTables builds each kind's blocks. Each source gets two blocks: the record at the kind's
 * own table, and its durability in the shared place-value table at id plus the kind's first place
 * index.
 */
#include "records/outpost_object.h"

namespace kelm::records {
namespace {

using O = OutpostFields;

// Memory alone holds the name, at 4. Here morale is 1 byte at 96 and maximum durability 2 bytes at
// 98.
constexpr auto kMemoryFields = std::to_array<Field<O>>({
    Row(4, 7, Text<&O::name>),
    Row(32, 4, Ref<&O::corps, RefBound::kCorps>),
    Row(36, 4, Int<&O::troops>),
    Row(40, 4, Int<&O::money>),
    Row(44, 4, Int<&O::food>),
    Row(48, 4, Int<&O::citizens>),
    Row(52, 4, Int<&O::spears>),
    Row(56, 4, Int<&O::halberds>),
    Row(60, 4, Int<&O::crossbows>),
    Row(64, 4, Int<&O::horses>),
    Row(68, 4, Int<&O::batteringRams>),
    Row(72, 4, Int<&O::siegeTowers>),
    Row(76, 4, Int<&O::catapults>),
    Row(80, 4, Int<&O::woodenBeasts>),
    Row(84, 4, Int<&O::villagers>),
    Row(88, 4, Int<&O::towerShips>),
    Row(92, 4, Int<&O::warJunks>),
    Row(96, 1, Int<&O::morale>),
    Row(98, 2, Int<&O::maxDurability>),
    Row(100, 4, Ref<&O::governor, RefBound::kGeneral>),
    Row(104, 4, Flag<&O::trained>),
});

// Bytes 0-63: the scenario record; the save record adds governor and flag.
constexpr auto kScenarioFields = std::to_array<Field<O>>({
    Row(0, 1, Ref<&O::corps, RefBound::kCorps>),
    Row(1, 4, Int<&O::troops>),
    Row(5, 4, Int<&O::money>),
    Row(9, 4, Int<&O::food>),
    Row(13, 4, Int<&O::citizens>),
    Row(17, 4, Int<&O::spears>),
    Row(21, 4, Int<&O::halberds>),
    Row(25, 4, Int<&O::crossbows>),
    Row(29, 4, Int<&O::horses>),
    Row(33, 4, Int<&O::batteringRams>),
    Row(37, 4, Int<&O::siegeTowers>),
    Row(41, 4, Int<&O::catapults>),
    Row(45, 4, Int<&O::woodenBeasts>),
    Row(49, 4, Int<&O::villagers>),
    Row(53, 4, Int<&O::towerShips>),
    Row(57, 4, Int<&O::warJunks>),
    Row(61, 1, Int<&O::morale>),
    Row(62, 2, Int<&O::maxDurability>),
});

// Governor at 64 and the flag at 66 fill the save's 70-byte record; the scenario's record is 64
// bytes.
constexpr auto kSaveFields = Join(kScenarioFields, std::to_array<Field<O>>({
    Row(64, 2, Ref<&O::governor, RefBound::kGeneral>),
    Row(66, 4, Flag<&O::trained>),
}));

// Durability is 4 bytes in memory's 56-byte place values and 2 bytes in the files' 18-byte ones.
constexpr auto kMemoryPlaceValue = std::to_array<Field<O>>({Row(0, 4, Int<&O::durability>)});
constexpr auto kFilePlaceValue = std::to_array<Field<O>>({Row(0, 2, Int<&O::durability>)});

// Scenario records hold no trained flag, so the scenario layout's hook clears it.
void NotTrained(O& o) { o.trained = false; }

// The tables of one kind: where its records lie in each source, and the
// first place index of its place values.
struct OutpostTables {
  Table memory, save, scenario;
  // Pass 4, for one, is place 46: in the save its durability lies at 2649 + 46 × 18 = 3477.
  std::int32_t firstPlace;
};

constexpr OutpostTables kPass{GameMemory::kPasses, GameSaveFile::kPasses, GameScenarioFile::kPasses,
                              PlaceIndex::kFirstPass};
constexpr OutpostTables kPort{GameMemory::kPorts, GameSaveFile::kPorts, GameScenarioFile::kPorts,
                              PlaceIndex::kFirstPort};

// Templating on a reference to one OutpostTables gives each kind its own static block and layout
// arrays, built at compile time.
template <const OutpostTables& T>
struct Layouts {
  static constexpr Block<O> kMemoryBlocks[] = {BlockOf<kMemoryFields>(T.memory),
                                               BlockOf<kMemoryPlaceValue>(GameMemory::kPlaceValues, T.firstPlace)};
  static constexpr Block<O> kSaveBlocks[] = {BlockOf<kSaveFields>(T.save),
                                             BlockOf<kFilePlaceValue>(GameSaveFile::kPlaceValues, T.firstPlace)};
  static constexpr Block<O> kScenarioBlocks[] = {BlockOf<kScenarioFields>(T.scenario),
                                                 BlockOf<kFilePlaceValue>(GameScenarioFile::kPlaceValues, T.firstPlace)};
  static constexpr Layout<O> kLayouts[] = {
      {RecordSource::Memory, kMemoryBlocks},
      {RecordSource::Save, kSaveBlocks},
      {RecordSource::Scenario, kScenarioBlocks, &NotTrained},
  };
};

template <OutpostKind Kind>
using LayoutsOf = Layouts<Kind == OutpostKind::Pass ? kPass : kPort>;

}  // namespace

template <OutpostKind Kind>
OutpostObject<Kind>::OutpostObject(std::int32_t id, bool convert)
    : GameRecord(id, convert, true, LayoutsOf<Kind>::kLayouts) {}

// These explicit instantiations match the header's extern declarations, so both kinds'
// constructors are compiled here.
template class OutpostObject<OutpostKind::Pass>;
template class OutpostObject<OutpostKind::Port>;

}  // namespace kelm::records
