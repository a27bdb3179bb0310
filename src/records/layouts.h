#pragma once
// Where each kind's records lie: the game's memory map and the layouts of
// the four game files. A record of a table lies at origin + index x stride;
// `first` and `last` are the ids a source accepts.

#include <array>
#include <cstdint>

#include "records/byte_source.h"

namespace kelm::records {

struct Table {
  std::int64_t origin = 0;
  std::uint32_t stride = 0;
  std::int32_t first = 0;
  std::int32_t last = -1;

  constexpr bool Holds(std::int32_t index) const { return index >= first && index <= last; }
  constexpr std::uint64_t At(std::int32_t index) const {
    return static_cast<std::uint64_t>(origin + static_cast<std::int64_t>(index) * stride);
  }
  constexpr std::uint64_t End() const { return At(last + 1); }
};

// One number space for places: cities, passes, ports, then armies.
struct PlaceIndex {
  static constexpr std::int32_t kNone = -1;
  static constexpr std::int32_t kFirstCity = 0;
  static constexpr std::int32_t kFirstPass = 42;
  static constexpr std::int32_t kFirstPort = 52;
  static constexpr std::int32_t kFirstArmy = 87;
  static constexpr std::int32_t kLastPlace = 86;   // the last port
  static constexpr std::int32_t kLastArmy = 1086;

  static constexpr std::int32_t OfCity(std::int32_t id) { return kFirstCity + id; }
  static constexpr std::int32_t OfPass(std::int32_t id) { return kFirstPass + id; }
  static constexpr std::int32_t OfPort(std::int32_t id) { return kFirstPort + id; }
  static constexpr std::int32_t OfArmy(std::int32_t id) { return kFirstArmy + id; }
};

// The highest value each kind of reference may hold; a value read above it
// (or below 0) is "none", -1.
namespace RefBound {
inline constexpr std::int32_t kGeneral = 2099;
inline constexpr std::int32_t kForce = 46;
inline constexpr std::int32_t kCorps = 46;
inline constexpr std::int32_t kPlace = PlaceIndex::kLastPlace;
inline constexpr std::int32_t kPlaceOrArmy = PlaceIndex::kLastArmy;
inline constexpr std::int32_t kSkill = 999;
inline constexpr std::int32_t kStateTitle = 83;
inline constexpr std::int32_t kCommonTech = 63;
inline constexpr std::int32_t kExclusiveTech = 127;
}  // namespace RefBound

namespace GameMemory {
inline constexpr std::uint32_t kVersionMarker = 0x07201958;  // the scenario information's base
inline constexpr std::uint32_t kScenarioFlags = 0x07201950;  // its second and third flag bytes
inline constexpr Table kCities{0x07201B30, 584, 0, 41};
inline constexpr Table kPasses{0x07207B00, 144, 0, 9};
inline constexpr Table kPorts{0x072080A0, 144, 0, 34};
inline constexpr Table kForces{0x07209450, 300, 0, 46};
inline constexpr Table kCorps{0x0720CB64, 80, 0, 46};
inline constexpr Table kGenerals{0x0720DA14, 400, 0, 1099};
inline constexpr Table kTreasures{0x072790D4, 84, 0, 99};
inline constexpr Table kStateTitles{0x07280630, 104, 0, 83};
inline constexpr Table kPlaceValues{0x0728B098, 56, 0, PlaceIndex::kLastPlace};
inline constexpr Table kArmies{0x0736B088, 244, 0, 999};
// The scenario information ends before the first city; the tables from the
// cities to the treasures lie back to back.
inline constexpr std::uint32_t kScenarioEnd = kVersionMarker + 196;

// Everything a load from memory reads, in four ranges.
inline constexpr std::array<ByteRange, 4> kRecordRanges{{
    {kScenarioFlags, static_cast<std::size_t>(kTreasures.End() - kScenarioFlags)},
    {kStateTitles.At(0), static_cast<std::size_t>(kStateTitles.End() - kStateTitles.At(0))},
    {kPlaceValues.At(0), static_cast<std::size_t>(kPlaceValues.End() - kPlaceValues.At(0))},
    {kArmies.At(0), static_cast<std::size_t>(kArmies.End() - kArmies.At(0))},
}};
}  // namespace GameMemory

// File offsets are absolute. The file header: type byte at 4, the magic text
// at 8 (with its zero byte), the compressed-save mark at 32.
namespace GameFileHeader {
inline constexpr std::uint32_t kTypeOffset = 4;
inline constexpr std::uint32_t kMagicOffset = 8;
inline constexpr std::array<std::uint8_t, 11> kMagic{'V', 'O', 'R', 'N', '%', 'D', 'O', 'R', 'V', '8', 0};
inline constexpr std::uint32_t kCompressedOffset = 32;
inline constexpr std::uint8_t kCompressed = 1;
}  // namespace GameFileHeader

namespace GameSaveFile {
inline constexpr std::uint8_t kType = 26;
inline constexpr std::uint32_t kBaseSize = 1155220;
inline constexpr std::uint32_t kExtendedSize = 0xC0000;  // the most the extended bytes hold
inline constexpr Table kScenarioInfo{0, 0, 0, 0};         // fields at their own offsets, 435-597
inline constexpr Table kPlaceValues{2649, 18, 0, PlaceIndex::kLastPlace};
inline constexpr Table kGenerals{297559, 203, 0, 1099};
inline constexpr Table kTreasures{520859, 57, 0, 99};
inline constexpr Table kForces{526559, 213, 0, 46};
inline constexpr Table kCorps{536570, 15, 0, 46};
inline constexpr Table kCities{537275, 107, 0, 41};
inline constexpr Table kPasses{541769, 70, 0, 9};
inline constexpr Table kPorts{542469, 70, 0, 34};
inline constexpr Table kStateTitles{544919, 87, 0, 83};
inline constexpr Table kArmies{552227, 98, 0, 999};
}  // namespace GameSaveFile

namespace GameScenarioFile {
inline constexpr std::uint8_t kType = 22;
inline constexpr std::uint8_t kOldType = 2;
inline constexpr std::uint32_t kBaseSize = 170010;
inline constexpr std::uint32_t kExtendedSize = 0x40000;
inline constexpr Table kScenarioInfo{0, 0, 0, 0};  // head at 90-416, tail at 16183-16193
inline constexpr std::uint32_t kCityForceBytes = 475;  // one byte per city, the editor's
inline constexpr Table kForceDescriptions{685, 369, 0, 41};
inline constexpr Table kPlaceValues{16196, 18, 0, PlaceIndex::kLastPlace};
inline constexpr Table kGenerals{17760, 152, 0, 849};
inline constexpr Table kTreasures{146960, 57, 0, 99};
inline constexpr Table kForces{152660, 72, 0, 46};
inline constexpr Table kCorps{156044, 8, 0, 46};
inline constexpr Table kCities{156420, 81, 0, 41};
inline constexpr Table kPasses{159822, 64, 0, 9};
inline constexpr Table kPorts{160462, 64, 0, 34};
inline constexpr Table kStateTitles{162702, 87, 0, 83};
}  // namespace GameScenarioFile

// "makedata.dr8": the user-made generals and treasures.
namespace NewGeneralFile {
inline constexpr std::uint8_t kType = 8;
inline constexpr Table kGenerals{90 - 850 * 757, 757, 850, 999};
inline constexpr Table kTreasures{97540, 322, 50, 98};
inline constexpr std::uint32_t kKnownSize = 97540 + 99 * 322;  // where the last treasure ends
}  // namespace NewGeneralFile

// "EditPrsn.dr8": the global data of generals 0-849, after a 4-byte head.
namespace GeneralGlobalFile {
inline constexpr Table kGenerals{4, 164, 0, 849};
inline constexpr std::uint32_t kKnownSize = 4 + 850 * 164;
}  // namespace GeneralGlobalFile

}  // namespace kelm::records
