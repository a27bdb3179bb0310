#pragma once
// One general: names, references, years, abilities and aptitudes with
// their experience, skill, personality, flags, portrait, 3D model and
// family. Held in memory, save and scenario files, the new-general file
// (850-999) and the general global data file (0-849, no names).
//
// Groups of five follow the abilities' order leadership, war, intelligence,
// politics, charm; groups of six the aptitudes' spear, halberd, crossbow,
// cavalry, siege, navy. General references are ids 0-2099, -1 none.

#include <array>
#include <cstdint>
#include <string>

#include "records/game_record.h"

namespace kelm::records {

struct GeneralFields {
  std::string surname;    // 姓, up to 4 double-byte characters
  std::string givenName;  // 名, up to 4
  std::string styleName;  // 字, up to 2
  std::int32_t corps = -1;
  std::int32_t status = 9;  // 0 君主 .. 8 死亡, 9 无
  std::int32_t homePlace = -1;  // PlaceIndex 0-86
  std::int32_t location = -1;   // PlaceIndex 0-1086 (a place or an army)
  std::int32_t sex = 0;
  std::int32_t birthYear = 150;
  std::int32_t appearanceYear = 165;
  std::int32_t deathYear = 249;
  std::int32_t compatibility = 0;
  std::int32_t loyalty = 0;
  std::int32_t merit = 0;
  std::int32_t officialRank = 80;  // 80: 无官职
  std::array<std::int32_t, 5> abilities{1, 1, 1, 1, 1};
  std::array<std::int32_t, 5> shownAbilities{1, 1, 1, 1, 1};  // memory only
  std::array<std::int32_t, 5> abilityExp{};
  std::array<std::int32_t, 5> growthTypes{};
  std::array<std::int32_t, 6> aptitudes{};
  std::array<std::int32_t, 6> aptitudeExp{};
  std::int32_t skill = -1;
  std::int32_t stamina = 0;
  std::int32_t health = 0;  // 0 健康, 1 轻伤, 2 重伤, 3 濒危
  std::int32_t stayCounter = 0;
  std::int32_t monthsCaptive = 0;
  std::int32_t ownForce = -1;
  std::int32_t preferredRuler = -1;
  std::int32_t forbiddenRuler = -1;
  std::int32_t forbiddenTurns = 0;
  bool acted = false;
  bool rewarded = false;
  bool deathScheduled = false;
  std::int32_t birthplace = 0;
  std::int32_t regionalAttachment = 0;
  std::int32_t employmentPreference = 0;
  std::int32_t deathManner = 0;
  std::int32_t righteousness = 0;
  std::int32_t character = 0;
  std::int32_t voice = 0;
  std::int32_t tone = 0;
  std::int32_t ambition = 0;
  std::int32_t royalRegard = 0;
  std::int32_t strategicTendency = 0;
  std::int32_t rulerStrength = 0;
  std::int32_t debateTopic = 0;
  std::array<bool, 5> debateSkills{};  // 大喝, 诡辩, 无视, 镇静, 逆上
  std::int32_t portrait = 0;
  std::int32_t portraitChangeAge = -1;
  // Skeleton, head, face, body, cape, wrist, shoes, quiver, other, left and
  // right weapon, mount; 0xFF stands for -1.
  std::array<std::uint8_t, 12> model3d{0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::int32_t bloodline = -1;
  std::int32_t generation = 0;
  std::int32_t father = -1;
  std::int32_t mother = -1;
  std::int32_t spouse = -1;
  std::int32_t swornSibling = -1;
  std::array<std::int32_t, 5> liked{-1, -1, -1, -1, -1};
  std::array<std::int32_t, 5> disliked{-1, -1, -1, -1, -1};

  bool InUse() const { return !surname.empty() || !givenName.empty(); }
  bool operator==(const GeneralFields&) const = default;
};

class GeneralObject : public GameRecord<GeneralFields> {
 public:
  GeneralObject(std::int32_t id, bool convert);

  // GameRecord says what reads and writes return.
  using GameRecord::ReadFromMemory, GameRecord::WriteToMemory;      // ids 0-1099
  using GameRecord::ReadFromSave, GameRecord::WriteToSave;          // ids 0-1099
  using GameRecord::ReadFromScenario, GameRecord::WriteToScenario;  // ids 0-849
  using GameRecord::ReadFromMake, GameRecord::WriteToMake;          // ids 850-999
  using GameRecord::ReadFromGlobal, GameRecord::WriteToGlobal;      // ids 0-849

  // Sets the present flag from the names and returns it.
  using GameRecord::IsPresent;
  // GBK texts for the list columns; empty for a value without a name.
  std::string StatusText() const;
  std::string SexText() const;
  std::string InjuryText() const;
};

}  // namespace kelm::records
