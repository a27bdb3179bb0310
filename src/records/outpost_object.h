#pragma once
// Passes (ids 0-9, places 42-51) and ports (ids 0-34, places 52-86): one
// shape in memory, save and scenario files, at the tables of each, with the
// place value as durability. Always present; the name is held in memory only.

#include <cstdint>
#include <string>

#include "records/game_record.h"

namespace kelm::records {

struct OutpostFields {
  std::string name;  // up to 7 bytes
  std::int32_t governor = -1;
  std::int32_t corps = -1;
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
  std::int32_t maxDurability = 0;
  std::int32_t durability = 0;  // the place value
  std::int32_t morale = 0;
  bool trained = false;

  bool InUse() const { return true; }
  bool operator==(const OutpostFields&) const = default;
};

enum class OutpostKind { Pass, Port };

template <OutpostKind Kind>
class OutpostObject : public GameRecord<OutpostFields> {
 public:
  OutpostObject(std::int32_t id, bool convert);

  // GameRecord says what reads and writes return.
  using GameRecord::ReadFromMemory, GameRecord::WriteToMemory;
  using GameRecord::ReadFromSave, GameRecord::WriteToSave;
  using GameRecord::ReadFromScenario, GameRecord::WriteToScenario;

  bool IsPresent() const { return present; }
};

using PassObject = OutpostObject<OutpostKind::Pass>;
using PortObject = OutpostObject<OutpostKind::Port>;
extern template class OutpostObject<OutpostKind::Pass>;
extern template class OutpostObject<OutpostKind::Port>;

}  // namespace kelm::records
