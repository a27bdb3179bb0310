#pragma once
// One of the 47 corps (ids 0-46) in memory, save and scenario files. A
// corps is present when it belongs to a force.

#include <cstdint>

#include "records/game_record.h"

namespace kelm::records {

struct GroupFields {
  std::int32_t force = -1;
  std::int32_t number = 0;  // 番号, not the corps id
  std::int32_t commander = -1;
  std::int32_t actionPoints = 0;

  bool InUse() const { return force != -1; }
  bool operator==(const GroupFields&) const = default;
};

class GroupObject : public GameRecord<GroupFields> {
 public:
  GroupObject(std::int32_t id, bool convert);

  // Ids 0-46 (GameRecord says what reads and writes return).
  using GameRecord::ReadFromMemory, GameRecord::WriteToMemory;
  using GameRecord::ReadFromSave, GameRecord::WriteToSave;
  using GameRecord::ReadFromScenario, GameRecord::WriteToScenario;

  // Sets the present flag (it belongs to a force) and returns it.
  using GameRecord::IsPresent;
};

}  // namespace kelm::records
