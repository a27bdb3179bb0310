/*
 * Maps a city's members to the bytes of its record in game memory, save files and scenario files.
 * Each source has two blocks: the city table, and the place-value table, whose entry holds the
 * durability (4 bytes in memory, 2 in files). After every read, commerce and farming are split
 * from the word lp7E, and a scenario read also resets the flags a scenario does not hold. The text
 * helpers build GBK strings from the specialty and state flags.
 */
#include "records/city_object.h"

#include "common/gbk.h"

namespace kelm::records {
namespace {

using C = CityFields;

// Inspected in bit 0, traded in bit 1, trained in bit 4.
void DecodeDoneFlags(C& c, int, FieldBytes b, bool) {
  // A value of 0x13 sets all three; any other bits are ignored on reading and written back as 0.
  const std::uint32_t v = LoadLittle(b);
  c.inspected = (v & 0x01) != 0;
  c.traded = (v & 0x02) != 0;
  c.trained = (v & 0x10) != 0;
}
void EncodeDoneFlags(const C& c, int, FieldOut b, bool) {
  StoreLittle(b, (c.inspected ? 0x01u : 0u) | (c.traded ? 0x02u : 0u) | (c.trained ? 0x10u : 0u));
}
constexpr auto DoneFlags = Packed<&DecodeDoneFlags, &EncodeDoneFlags>;

// The 2-byte lp7E and the two 1-byte rows at 126 and 127 cover the same bytes: reads fill lp7E,
// and writes go through commerce and farming, so a changed lp7E is never written.
constexpr auto kMemoryFields = std::to_array<Field<C>>({
    Row(4, 5, Text<&C::name>),
    Row(52, 4, Ref<&C::governor, RefBound::kGeneral>),
    Row(56, 4, Ref<&C::corps, RefBound::kCorps>),
    Row(60, 4, Int<&C::maxTroops>),
    Row(64, 4, Int<&C::troops>),
    Row(68, 4, Int<&C::money>),
    Row(72, 4, Int<&C::food>),
    Row(76, 4, Int<&C::citizens>),
    Row(80, 4, Int<&C::spears>),
    Row(84, 4, Int<&C::halberds>),
    Row(88, 4, Int<&C::crossbows>),
    Row(92, 4, Int<&C::horses>),
    Row(96, 4, Int<&C::batteringRams>),
    Row(100, 4, Int<&C::siegeTowers>),
    Row(104, 4, Int<&C::catapults>),
    Row(108, 4, Int<&C::woodenBeasts>),
    Row(112, 4, Int<&C::villagers>),
    Row(116, 4, Int<&C::towerShips>),
    Row(120, 4, Int<&C::warJunks>),
    Row(124, 1, Int<&C::marketRate>),
    Row(125, 1, Bits<&C::properties>),
    Row(126, 2, ReadOnly(Int<&C::lp7E>)),
    Row(126, 1, WriteOnly(Int<&C::commerce>)),
    Row(127, 1, WriteOnly(Int<&C::farming>)),
    Row(128, 2, Int<&C::lp80>),
    Row(130, 2, Int<&C::maxDurability>),
    Row(132, 1, Int<&C::morale>),
    Row(133, 1, Int<&C::publicOrder>),
    Rows(134, 1, 6, 1, Flag<&C::specialty>),
    Row(144, 4, Flag<&C::cannotFight>),
    Row(156, 4, Bits<&C::stateFlags>),
    Row(160, 4, Bits<&C::scheduledFlags>),
    Row(164, 4, DoneFlags),
    Rows(168, 1, 5, 1, Int<&C::emptyFacilities>),
});

// There is no name here, the governor takes 2 bytes and the corps 1. A Ref reads any value above
// its bound as -1, and -1 is written as its low bytes, all set. cannotFight is a single byte here,
// against 4 in memory.
constexpr auto kSaveFields = std::to_array<Field<C>>({
    Row(0, 2, Ref<&C::governor, RefBound::kGeneral>),
    Row(2, 1, Ref<&C::corps, RefBound::kCorps>),
    Row(3, 4, Int<&C::maxTroops>),
    Row(7, 4, Int<&C::troops>),
    Row(11, 4, Int<&C::money>),
    Row(15, 4, Int<&C::food>),
    Row(19, 4, Int<&C::citizens>),
    Row(23, 4, Int<&C::spears>),
    Row(27, 4, Int<&C::halberds>),
    Row(31, 4, Int<&C::crossbows>),
    Row(35, 4, Int<&C::horses>),
    Row(39, 4, Int<&C::batteringRams>),
    Row(43, 4, Int<&C::siegeTowers>),
    Row(47, 4, Int<&C::catapults>),
    Row(51, 4, Int<&C::woodenBeasts>),
    Row(55, 4, Int<&C::villagers>),
    Row(59, 4, Int<&C::towerShips>),
    Row(63, 4, Int<&C::warJunks>),
    Row(67, 1, Int<&C::marketRate>),
    Row(68, 1, Bits<&C::properties>),
    Row(69, 2, ReadOnly(Int<&C::lp7E>)),
    Row(69, 1, WriteOnly(Int<&C::commerce>)),
    Row(70, 1, WriteOnly(Int<&C::farming>)),
    Row(71, 2, Int<&C::lp80>),
    Row(73, 2, Int<&C::maxDurability>),
    Row(75, 1, Int<&C::morale>),
    Row(76, 1, Int<&C::publicOrder>),
    Rows(77, 1, 6, 1, Flag<&C::specialty>),
    Row(84, 1, Flag<&C::cannotFight>),
    Row(90, 4, Bits<&C::stateFlags>),
    Row(94, 4, Bits<&C::scheduledFlags>),
    Row(98, 4, DoneFlags),
    Rows(102, 1, 5, 1, Int<&C::emptyFacilities>),
});

// The save layout two bytes earlier from the corps on, without the governor and without the bytes
// from cannotFight to the facility counts.
constexpr auto kScenarioFields = std::to_array<Field<C>>({
    Row(0, 1, Ref<&C::corps, RefBound::kCorps>),
    Row(1, 4, Int<&C::maxTroops>),
    Row(5, 4, Int<&C::troops>),
    Row(9, 4, Int<&C::money>),
    Row(13, 4, Int<&C::food>),
    Row(17, 4, Int<&C::citizens>),
    Row(21, 4, Int<&C::spears>),
    Row(25, 4, Int<&C::halberds>),
    Row(29, 4, Int<&C::crossbows>),
    Row(33, 4, Int<&C::horses>),
    Row(37, 4, Int<&C::batteringRams>),
    Row(41, 4, Int<&C::siegeTowers>),
    Row(45, 4, Int<&C::catapults>),
    Row(49, 4, Int<&C::woodenBeasts>),
    Row(53, 4, Int<&C::villagers>),
    Row(57, 4, Int<&C::towerShips>),
    Row(61, 4, Int<&C::warJunks>),
    Row(65, 1, Int<&C::marketRate>),
    Row(66, 1, Bits<&C::properties>),
    Row(67, 2, ReadOnly(Int<&C::lp7E>)),
    Row(67, 1, WriteOnly(Int<&C::commerce>)),
    Row(68, 1, WriteOnly(Int<&C::farming>)),
    Row(69, 2, Int<&C::lp80>),
    Row(71, 2, Int<&C::maxDurability>),
    Row(73, 1, Int<&C::morale>),
    Row(74, 1, Int<&C::publicOrder>),
    Rows(75, 1, 6, 1, Flag<&C::specialty>),
});

constexpr auto kMemoryPlaceValue = std::to_array<Field<C>>({Row(0, 4, Int<&C::durability>)});
// Durability keeps the unsigned reading of narrower numbers, so a 2-byte file value reads as
// 0-65535.
constexpr auto kFilePlaceValue = std::to_array<Field<C>>({Row(0, 2, Int<&C::durability>)});

void SplitCommerce(C& c) {
  // Bytes 50 and 30 read as lp7E 50 + 30 x 256 = 7730, which gives commerce 50 and farming 30.
  c.commerce = c.lp7E & 0xFF;
  c.farming = (c.lp7E >> 8) & 0xFF;
}

// A scenario holds none of the state, scheduled and done flags.
void ScenarioCity(C& c) {
  SplitCommerce(c);
  // The scenario table has no rows for these, so they are set to their defaults after each
  // scenario read.
  c.stateFlags = {};
  c.scheduledFlags = {};
  c.inspected = c.traded = c.trained = false;
  c.cannotFight = false;
}

// Both blocks use shift 0: a city's id is its index in the city table and in the place-value
// table.
constexpr Block<C> kMemoryBlocks[] = {BlockOf<kMemoryFields>(GameMemory::kCities),
                                      BlockOf<kMemoryPlaceValue>(GameMemory::kPlaceValues)};
constexpr Block<C> kSaveBlocks[] = {BlockOf<kSaveFields>(GameSaveFile::kCities), BlockOf<kFilePlaceValue>(GameSaveFile::kPlaceValues)};
constexpr Block<C> kScenarioBlocks[] = {BlockOf<kScenarioFields>(GameScenarioFile::kCities),
                                        BlockOf<kFilePlaceValue>(GameScenarioFile::kPlaceValues)};

constexpr Layout<C> kLayouts[] = {
    {RecordSource::Memory, kMemoryBlocks, &SplitCommerce},
    {RecordSource::Save, kSaveBlocks, &SplitCommerce},
    {RecordSource::Scenario, kScenarioBlocks, &ScenarioCity},
};

}  // namespace

CityObject::CityObject(std::int32_t id, bool convert) : GameRecord(id, convert, true, kLayouts) {}

std::string CityObject::SpecialtyText() const {
  static constexpr const char* kNames[] = {"枪", "戟", "弩", "骑", "工", "水"};
  std::string text;
  // Appends in the order of kNames, so spear and navy give "枪水"; the UTF-8 text is converted to
  // GBK at the end.
  for (std::size_t i = 0; i < specialty.size(); ++i) {
    if (specialty[i]) text += kNames[i];
  }
  return GbkFromUtf8(text.empty() ? "大城市" : text);
}

std::string CityObject::EventText() const {
  static constexpr const char* kNames[] = {"|瘟疫", "|蝗虫", "|丰收"};
  std::string text;
  for (std::size_t i = 0; i < stateFlags.size(); ++i) {
    if (stateFlags[i]) text += kNames[i];
  }
  // Each name carries a leading "|", and substr(1) drops the first one: plague and locusts give
  // "|瘟疫|蝗虫", which is returned as "瘟疫|蝗虫".
  return GbkFromUtf8(text.empty() ? "正常" : text.substr(1));
}

}  // namespace kelm::records
