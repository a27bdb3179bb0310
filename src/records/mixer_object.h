#pragma once
// One of the 84 state title records (ids 0-83) in memory, save and scenario
// files: a state title and a technology series under one number. Always
// present.

#include <array>
#include <cstdint>
#include <string>

#include "records/game_record.h"

namespace kelm::records {

struct MixerFields {
  std::string name;          // up to 5 bytes
  std::string introduction;  // up to 63 bytes
  bool emperorSelectable = false;
  std::int32_t exclusiveTech1 = -1;
  std::int32_t exclusiveTech2 = -1;
  std::array<std::uint8_t, 8> disabledTechs{};  // technology n: bit n % 8 of byte n / 8

  bool InUse() const { return true; }
  bool operator==(const MixerFields&) const = default;
};

class MixerObject : public GameRecord<MixerFields> {
 public:
  MixerObject(std::int32_t id, bool convert);

  // Ids 0-83 (GameRecord says what reads and writes return).
  using GameRecord::ReadFromMemory, GameRecord::WriteToMemory;
  using GameRecord::ReadFromSave, GameRecord::WriteToSave;
  using GameRecord::ReadFromScenario, GameRecord::WriteToScenario;

  bool IsTechDisabled(std::int32_t n) const;      // false outside 0-63
  void SetTechDisabled(std::int32_t n, bool on);  // nothing outside 0-63
};

}  // namespace kelm::records
