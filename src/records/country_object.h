#pragma once
// One of the 47 forces (ids 0-46) in memory, save and scenario files; a
// scenario file also holds the difficulty and description of forces 0-41.
// A force is present when it has a ruler.

#include <array>
#include <cstdint>
#include <string>

#include "records/game_record.h"

namespace kelm::records {

struct CountryFields {
  std::int32_t ruler = -1;
  std::int32_t adviser = -1;
  std::int32_t stateTitle = -1;  // a state title record, 0-83
  std::int32_t rank = -1;        // 0 皇帝 .. 9 无
  std::int32_t colour = 0;
  std::int32_t player = -1;
  std::int32_t difficulty = 0;   // 0-4, shown as 1-5
  std::string description;       // up to 367 bytes
  std::int32_t techSeries = -1;  // a state title record's technology series, 0-83
  std::int32_t research = -1;    // the common technology being researched, 0-63
  std::int32_t researchLeft = 0; // ten-day periods
  std::int32_t techniquePoints = 0;
  std::array<std::uint8_t, 8> techSet{};      // technology n: bit n % 8 of byte n / 8
  std::array<std::uint8_t, 6> allianceSet{};  // force n: bit n % 8 of byte n / 8, n 0-46
  std::array<std::uint8_t, 47> armistice{};   // ten-day periods left, per force
  std::array<std::uint8_t, 47> intimacy{};

  bool InUse() const { return ruler != -1; }
  bool operator==(const CountryFields&) const = default;
};

class CountryObject : public GameRecord<CountryFields> {
 public:
  CountryObject(std::int32_t id, bool convert);

  // Ids 0-46 (GameRecord says what reads and writes return).
  using GameRecord::ReadFromMemory, GameRecord::WriteToMemory;
  using GameRecord::ReadFromSave, GameRecord::WriteToSave;
  using GameRecord::ReadFromScenario, GameRecord::WriteToScenario;

  // Sets the present flag (a ruler is set) and returns it.
  using GameRecord::IsPresent;
  bool HasTech(std::int32_t n) const;         // false outside 0-63
  void SetTech(std::int32_t n, bool on);      // nothing outside 0-63
  bool IsAllied(std::int32_t force) const;    // false outside 0-46
  void SetAllied(std::int32_t force, bool on);  // this force's set only; nothing outside 0-46
};

}  // namespace kelm::records
