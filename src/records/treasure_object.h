#pragma once
// One of the 100 treasures (ids 0-99) in memory, save and scenario files,
// and ids 50-98 in the new-general file. Present when it has a name.

#include <array>
#include <cstdint>
#include <string>

#include "records/game_record.h"

namespace kelm::records {

struct TreasureFields {
  std::string name;  // up to 13 bytes
  std::int32_t status = 2;  // 0 未发现, 1 已发现, 2 不存在
  std::int32_t kind = 0;    // 0 名马 .. 7 耗材
  std::int32_t value = 0;
  std::int32_t picture = 0;
  std::int32_t position = -1;  // PlaceIndex where it lies
  std::int32_t owner = -1;     // a general
  std::array<std::int32_t, 5> bonusAbilities{};  // leadership, war, intelligence, politics, charm
  std::array<bool, 6> bonusAptitudes{};          // spear, halberd, crossbow, cavalry, siege, navy
  std::int32_t bonusSkill = -1;

  bool InUse() const { return !name.empty(); }
  bool operator==(const TreasureFields&) const = default;
};

class TreasureObject : public GameRecord<TreasureFields> {
 public:
  TreasureObject(std::int32_t id, bool convert);

  // GameRecord says what reads and writes return. A bonus skill of 1000 or
  // more becomes -1 when written.
  using GameRecord::ReadFromMemory, GameRecord::WriteToMemory;      // ids 0-99
  using GameRecord::ReadFromSave, GameRecord::WriteToSave;          // ids 0-99
  using GameRecord::ReadFromScenario, GameRecord::WriteToScenario;  // ids 0-99
  using GameRecord::ReadFromMake, GameRecord::WriteToMake;          // ids 50-98

  std::string KindText() const;    // GBK; empty outside 0-7
  std::string StatusText() const;  // GBK; empty outside 0-2
};

}  // namespace kelm::records
