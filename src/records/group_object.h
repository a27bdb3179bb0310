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
  GroupObject(std::int32_t id, bool convert) : GameRecord(id, convert, false) {}

  // Ids 0-46. Reads return true when every field could be read; writes
  // return the number of writes that failed.
  bool ReadFromMemory(ByteSource& memory);
  int WriteToMemory(ByteSource& memory);
  bool ReadFromSave(ByteSource& save);
  int WriteToSave(ByteSource& save);
  bool ReadFromScenario(ByteSource& scenario);
  int WriteToScenario(ByteSource& scenario);

  // Sets the present flag (it belongs to a force) and returns it.
  bool IsPresent();
};

}  // namespace kelm::records
