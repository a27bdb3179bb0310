#pragma once
// One of the 1000 armies in the field (ids 0-999, places 87-1086), in
// memory and save files. The record is a union on the kind: a transport
// (kind not 0) carries equipment slots 3-12, a combat army four values of
// its own in the bytes of slot 12's amount. Present when it has a leader.

#include <array>
#include <cstdint>
#include <string>

#include "records/game_record.h"

namespace kelm::records {

struct ArmyFields {
  std::int32_t leader = -1;
  std::int32_t firstDeputy = -1;
  std::int32_t secondDeputy = -1;
  std::int32_t kind = 0;       // 0 战斗, 1 运输
  std::int32_t direction = 0;  // 0-5
  std::int32_t troops = 0;
  std::int32_t morale = 0;
  std::int32_t combatPower = 0;  // combat armies
  std::int32_t money = 0;
  std::int32_t food = 0;
  std::int32_t status = 0;
  std::int32_t statusCounter = 0;
  bool done = false;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::array<std::int32_t, 5> abilityMaxima{1, 1, 1, 1, 1};  // memory only
  std::array<std::int32_t, 6> aptitudes{};                   // memory only
  std::int32_t attack = 1;                                    // memory only, like the three after it
  std::int32_t defence = 1;
  std::int32_t construction = 1;
  std::int32_t movement = 1;
  // Slots 1-12: -1 none, 0-11 剑 .. 斗舰; slots 3-12 for transports only.
  std::array<std::int32_t, 12> equipmentKinds{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<std::int32_t, 12> equipmentAmounts{};
  std::int32_t secondMove = 0;  // combat armies, like the two after it
  std::int32_t secondMoveMovement = 0;
  std::int32_t campaignTurns = 0;

  bool IsTransport() const { return kind != 0; }
  bool InUse() const { return leader != -1; }
  bool operator==(const ArmyFields&) const = default;
};

class ArmyObject : public GameRecord<ArmyFields> {
 public:
  ArmyObject(std::int32_t id, bool convert);

  // Ids 0-999 (GameRecord says what reads and writes return).
  using GameRecord::ReadFromMemory, GameRecord::WriteToMemory;
  using GameRecord::ReadFromSave, GameRecord::WriteToSave;

  // Sets the present flag (a leader is set) and returns it.
  using GameRecord::IsPresent;
  std::string KindText() const;  // GBK: "战斗", "运输", or empty
  std::string DoneText() const;  // GBK: "完" or "未"
};

}  // namespace kelm::records
