#pragma once
// One of the 42 cities (ids 0-41, also their place indexes), in memory,
// save and scenario files, with its place value as its durability. Cities
// are always present. The name is held in memory only.

#include <array>
#include <cstdint>
#include <string>

#include "records/game_record.h"

namespace kelm::records {

struct CityFields {
  std::string name;  // up to 5 bytes
  std::int32_t governor = -1;
  std::int32_t corps = -1;
  std::int32_t maxTroops = 0;
  std::int32_t troops = 0;
  std::int32_t money = 0;
  std::int32_t food = 0;
  std::int32_t citizens = 0;
  std::int32_t villagers = 0;
  std::int32_t spears = 0;
  std::int32_t halberds = 0;
  std::int32_t crossbows = 0;
  std::int32_t horses = 0;
  std::int32_t batteringRams = 0;
  std::int32_t siegeTowers = 0;
  std::int32_t catapults = 0;
  std::int32_t woodenBeasts = 0;
  std::int32_t towerShips = 0;
  std::int32_t warJunks = 0;
  std::int32_t marketRate = 0;
  std::int32_t commerce = 0;  // after a read: the low byte of lp7E
  std::int32_t farming = 0;   // after a read: the high byte of lp7E
  std::int32_t maxDurability = 0;
  std::int32_t durability = 0;  // the city's place value
  std::int32_t morale = 0;
  std::int32_t publicOrder = 0;
  std::array<bool, 6> specialty{};   // spear, halberd, crossbow, cavalry, siege, navy
  std::array<bool, 8> properties{};  // trade, harbour, learning, herding, craft, fortress, valour, wilderness
  std::array<bool, 3> stateFlags{};      // plague, locusts, harvest
  std::array<bool, 3> scheduledFlags{};  // the same, scheduled
  bool inspected = false;
  bool traded = false;
  bool trained = false;
  std::array<std::int32_t, 5> emptyFacilities{};  // barracks, forge, stable, workshop, shipyard
  std::int32_t lp7E = 0;  // the raw word of commerce and farming; never written
  std::int32_t lp80 = 0;
  bool cannotFight = false;

  bool InUse() const { return true; }
  bool operator==(const CityFields&) const = default;
};

class CityObject : public GameRecord<CityFields> {
 public:
  CityObject(std::int32_t id, bool convert);

  // Ids 0-41 (GameRecord says what reads and writes return).
  using GameRecord::ReadFromMemory, GameRecord::WriteToMemory;
  using GameRecord::ReadFromSave, GameRecord::WriteToSave;
  using GameRecord::ReadFromScenario, GameRecord::WriteToScenario;

  bool IsPresent() const { return present; }
  // GBK: the set specialties ("枪水"), or "大城市" when none is set.
  std::string SpecialtyText() const;
  // GBK: the set state flags joined by "|" ("瘟疫|蝗虫"), or "正常".
  std::string EventText() const;
};

}  // namespace kelm::records
