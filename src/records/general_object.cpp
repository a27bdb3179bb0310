/*
 * Describes where each field of a general lies in every source that holds it: game memory, save,
 * scenario, new-general and general global files. Each table lists rows of offset, width and
 * converter relative to one general's record, and a block ties a table to the source's record
 * area. The five layouts go to GameRecord, which reads and writes through them, so changing a row
 * changes both directions at once. Packed pairs decode and encode fields that share bits, and the
 * text helpers turn coded values into labels.
 */
#include "records/general_object.h"

namespace kelm::records {
namespace {

using G = GeneralFields;

// Strategic tendency in bits 0-1, ruler strength above them.
void DecodeStrategy(G& g, int, FieldBytes b, bool) {
  // The low two bits give the tendency and the rest the strength: a stored 13 gives tendency 1 and
  // strength 3, and encoding returns 3 × 4 + 1 = 13.
  const std::int32_t v = LoadNumber(b);
  g.strategicTendency = v & 3;
  g.rulerStrength = v / 4;
}
void EncodeStrategy(const G& g, int, FieldOut b, bool) { StoreNumber(b, g.rulerStrength * 4 + g.strategicTendency); }
constexpr auto Strategy = Packed<&DecodeStrategy, &EncodeStrategy>;

// Files: the skill's low 8 bits, then a byte of the debate topic (bits 0-1)
// and the skill's bits 8-13; -1 is stored as 1023.
void DecodeSkillAndTopic(G& g, int, FieldBytes b, bool) {
  // The second byte's upper six bits are the skill's high part: a skill of 300 is stored as 44 and
  // 4 plus the topic, and 44 + 256 × 1 reads back as 300.
  const std::int32_t skill = b[0] + 256 * (b[1] >> 2);
  // Any value above RefBound::kSkill reads back as -1, which is how the stored 1023 returns as -1
  // when it exceeds that bound.
  g.skill = skill > RefBound::kSkill ? -1 : skill;
  g.debateTopic = b[1] & 3;
}
void EncodeSkillAndTopic(const G& g, int, FieldOut b, bool) {
  const std::int32_t skill = g.skill == -1 ? 1023 : g.skill;
  b[0] = static_cast<std::uint8_t>(skill & 0xFF);
  // Multiplying by 4 moves the high skill bits above the two topic bits; masking the topic keeps
  // it from spilling into them.
  b[1] = static_cast<std::uint8_t>(((skill / 256) * 4 + (g.debateTopic & 3)) & 0xFF);
}
constexpr auto SkillAndTopic = Packed<&DecodeSkillAndTopic, &EncodeSkillAndTopic>;

// Bits 0-2: acted, rewarded, death scheduled; bits 3-7: the debate skills.
void DecodeFlagByte(G& g, int, FieldBytes b, bool) {
  g.acted = (b[0] & 1) != 0;
  g.rewarded = (b[0] & 2) != 0;
  g.deathScheduled = (b[0] & 4) != 0;
  // Debate skill i sits at bit 3 + i, above the three state flags.
  for (std::size_t i = 0; i < g.debateSkills.size(); ++i) g.debateSkills[i] = ((b[0] >> (3 + i)) & 1) != 0;
}
std::uint8_t DebateBits(const G& g) {
  unsigned v = 0;
  for (std::size_t i = 0; i < g.debateSkills.size(); ++i) v |= g.debateSkills[i] ? 1u << (3 + i) : 0u;
  return static_cast<std::uint8_t>(v);
}
void EncodeFlagByte(const G& g, int, FieldOut b, bool) {
  b[0] = static_cast<std::uint8_t>(DebateBits(g) | (g.acted ? 1 : 0) | (g.rewarded ? 2 : 0) | (g.deathScheduled ? 4 : 0));
}
// Scenario and new-general files keep no state flags: bits 0-2 are written as 0.
void EncodeDebateByte(const G& g, int, FieldOut b, bool) { b[0] = DebateBits(g); }
// Save and memory records keep the state flags and the debate bits in one byte.
constexpr auto FlagByte = Packed<&DecodeFlagByte, &EncodeFlagByte>;
// Decoding is shared, so reading a scenario or new-general record still takes bits 0-2 into the
// state flags as they stand.
constexpr auto DebateByte = Packed<&DecodeFlagByte, &EncodeDebateByte>;

// Memory gives most fields four bytes where the files pack them into one or two. Repeated rows
// step by their width, so the liked list ends where disliked begins (108 + 5 × 4 = 128).
constexpr auto kMemoryFields = std::to_array<Field<G>>({
    Split(4, 5, 19, 4, SplitName<&G::surname>),
    Split(9, 5, 23, 4, SplitName<&G::givenName>),
    Row(14, 5, Text<&G::styleName>),
    Row(60, 4, Int<&G::portrait>),
    Row(64, 4, Int<&G::sex>),
    Row(68, 4, Year<&G::appearanceYear>),
    Row(72, 4, Year<&G::birthYear>),
    Row(76, 4, Year<&G::deathYear>),
    Row(80, 4, Int<&G::deathManner>),
    Row(84, 4, Ref<&G::bloodline, RefBound::kGeneral>),
    Row(88, 4, Ref<&G::father, RefBound::kGeneral>),
    Row(92, 4, Ref<&G::mother, RefBound::kGeneral>),
    Row(96, 4, Ref<&G::spouse, RefBound::kGeneral>),
    Row(100, 4, Ref<&G::swornSibling, RefBound::kGeneral>),
    Row(104, 1, Int<&G::generation>),
    Row(105, 1, Int<&G::compatibility>),
    Rows(108, 4, 5, 4, Ref<&G::liked, RefBound::kGeneral>),
    Rows(128, 4, 5, 4, Ref<&G::disliked, RefBound::kGeneral>),
    Row(148, 4, Ref<&G::corps, RefBound::kCorps>),
    Row(152, 4, Ref<&G::homePlace, RefBound::kPlace>),
    Row(156, 4, Ref<&G::location, RefBound::kPlaceOrArmy>),
    Row(160, 4, Int<&G::status>),
    Row(164, 4, Int<&G::officialRank>),
    Row(168, 4, Ref<&G::preferredRuler, RefBound::kGeneral>),
    Row(172, 2, Int<&G::loyalty>),
    Row(174, 2, Int<&G::merit>),
    Rows(176, 4, 6, 4, Int<&G::aptitudes>),
    Rows(200, 1, 5, 1, Int<&G::abilities>),
    Rows(208, 4, 5, 4, Int<&G::growthTypes>),
    Row(228, 4, Int<&G::birthplace>),
    Row(232, 4, Skill<&G::skill>),
    Row(236, 4, Int<&G::debateTopic>),
    Row(240, 4, Int<&G::righteousness>),
    Row(244, 4, Int<&G::ambition>),
    Row(248, 4, Int<&G::employmentPreference>),
    Row(252, 4, Int<&G::character>),
    Row(256, 4, Int<&G::voice>),
    Row(260, 4, Int<&G::tone>),
    Row(264, 4, Int<&G::royalRegard>),
    Row(268, 4, Strategy),
    Row(272, 4, Int<&G::regionalAttachment>),
    Row(276, 12, ByteArray<&G::model3d>),
    Row(288, 4, Clamp<&G::portraitChangeAge, 127>),
    Row(292, 1, FlagByte),
    Row(296, 1, Int<&G::stamina>),
    Rows(298, 2, 5, 2, Int<&G::abilityExp>),
    Rows(308, 1, 6, 1, Int<&G::aptitudeExp>),
    Row(344, 4, Int<&G::stayCounter>),
    Row(348, 4, Int<&G::health>),
    Row(352, 4, Ref<&G::ownForce, RefBound::kForce>),
    Row(356, 4, Ref<&G::forbiddenRuler, RefBound::kGeneral>),
    Row(360, 1, Int<&G::forbiddenTurns>),
    Row(361, 1, Int<&G::monthsCaptive>),
    Rows(368, 1, 5, 1, Int<&G::shownAbilities>),
});

// Bytes 0-147 of the save, scenario and new-general records.
constexpr auto kFileHeadFields = std::to_array<Field<G>>({
    Split(0, 5, 15, 4, SplitName<&G::surname>),
    Split(5, 5, 19, 4, SplitName<&G::givenName>),
    Row(10, 5, Text<&G::styleName>),
    Row(53, 2, Int<&G::portrait>),
    Row(55, 1, Int<&G::sex>),
    Row(56, 2, Year<&G::appearanceYear>),
    Row(58, 2, Year<&G::birthYear>),
    Row(60, 2, Year<&G::deathYear>),
    Row(62, 1, Int<&G::deathManner>),
    Row(63, 2, Ref<&G::bloodline, RefBound::kGeneral>),
    Row(65, 2, Ref<&G::father, RefBound::kGeneral>),
    Row(67, 2, Ref<&G::mother, RefBound::kGeneral>),
    Row(69, 1, Int<&G::generation>),
    Row(70, 2, Ref<&G::spouse, RefBound::kGeneral>),
    Row(72, 2, Ref<&G::swornSibling, RefBound::kGeneral>),
    Row(74, 1, Int<&G::compatibility>),
    Rows(75, 2, 5, 2, Ref<&G::liked, RefBound::kGeneral>),
    Rows(85, 2, 5, 2, Ref<&G::disliked, RefBound::kGeneral>),
    Row(95, 1, Ref<&G::corps, RefBound::kCorps>),
    Row(96, 2, Ref<&G::homePlace, RefBound::kPlace>),
    Row(98, 2, Ref<&G::location, RefBound::kPlaceOrArmy>),
    Row(100, 1, Clamp<&G::status, 10>),
    Row(101, 1, Clamp<&G::officialRank, 80>),
    Row(102, 2, Ref<&G::preferredRuler, RefBound::kGeneral>),
    Row(104, 1, Int<&G::loyalty>),
    Row(105, 2, Int<&G::merit>),
    Rows(107, 1, 6, 1, Int<&G::aptitudes>),
    Rows(113, 1, 5, 1, Int<&G::abilities>),
    Rows(118, 1, 5, 1, Int<&G::growthTypes>),
    Row(123, 1, Int<&G::birthplace>),
    Row(124, 2, SkillAndTopic),
    Row(126, 1, Int<&G::righteousness>),
    Row(127, 1, Int<&G::ambition>),
    Row(128, 1, Int<&G::employmentPreference>),
    Row(129, 1, Int<&G::character>),
    Row(130, 1, Int<&G::voice>),
    Row(131, 1, Int<&G::tone>),
    Row(132, 1, Int<&G::royalRegard>),
    Row(133, 1, Strategy),
    Row(134, 1, Int<&G::regionalAttachment>),
    Row(135, 12, ByteArray<&G::model3d>),
    Row(147, 1, Clamp<&G::portraitChangeAge, 127>),
});

// Save-only fields follow the shared head; bytes between these rows, such as 169-193, are not read
// or written.
constexpr auto kSaveFields = Join(kFileHeadFields, std::to_array<Field<G>>({
    Row(148, 1, FlagByte),
    Row(152, 1, Int<&G::stamina>),
    Rows(153, 2, 5, 2, Int<&G::abilityExp>),
    Rows(163, 1, 6, 1, Int<&G::aptitudeExp>),
    Row(194, 1, Int<&G::stayCounter>),
    Row(195, 1, Int<&G::health>),
    Row(196, 2, Ref<&G::forbiddenRuler, RefBound::kGeneral>),
    Row(198, 1, Int<&G::forbiddenTurns>),
    Row(199, 1, Ref<&G::ownForce, RefBound::kForce>),
    Row(200, 1, Int<&G::monthsCaptive>),
}));

// The scenario record, and the first 149 bytes of a new-general record.
constexpr auto kScenarioFields = Join(kFileHeadFields, std::to_array<Field<G>>({Row(148, 1, DebateByte)}));

// The global file holds no names or years, and keeps each debate skill in its own four-byte flag
// rather than in bits of one byte.
constexpr auto kGlobalFields = std::to_array<Field<G>>({
    Rows(8, 4, 5, 4, Ref<&G::liked, RefBound::kGeneral>),
    Rows(28, 4, 5, 4, Ref<&G::disliked, RefBound::kGeneral>),
    Row(48, 4, Int<&G::character>),
    Row(52, 4, Int<&G::voice>),
    Row(56, 4, Int<&G::tone>),
    Row(60, 4, Int<&G::royalRegard>),
    Row(64, 4, Int<&G::righteousness>),
    Row(68, 4, Int<&G::ambition>),
    Rows(72, 1, 5, 1, Int<&G::abilities>),
    Rows(88, 4, 5, 4, Int<&G::growthTypes>),
    Rows(108, 4, 6, 4, Int<&G::aptitudes>),
    Row(132, 4, Skill<&G::skill>),
    Rows(136, 4, 5, 4, Flag<&G::debateSkills>),
    Row(156, 1, Int<&G::compatibility>),
    Row(157, 1, Int<&G::loyalty>),
    Row(158, 2, Int<&G::merit>),
    Row(160, 4, Int<&G::officialRank>),
});

// Hook attached to the global layout; it clears the three state flags, which that file has no
// place for.
void NoStateFlags(G& g) { g.acted = g.rewarded = g.deathScheduled = false; }

constexpr Block<G> kMemoryBlocks[] = {BlockOf<kMemoryFields>(GameMemory::kGenerals)};
constexpr Block<G> kSaveBlocks[] = {BlockOf<kSaveFields>(GameSaveFile::kGenerals)};
constexpr Block<G> kScenarioBlocks[] = {BlockOf<kScenarioFields>(GameScenarioFile::kGenerals)};
// The new-general file uses the scenario's field table, with its own record area.
constexpr Block<G> kMakeBlocks[] = {BlockOf<kScenarioFields>(NewGeneralFile::kGenerals)};
constexpr Block<G> kGlobalBlocks[] = {BlockOf<kGlobalFields>(GeneralGlobalFile::kGenerals)};

// GameRecord takes the first layout whose source matches, so each source appears once.
constexpr Layout<G> kLayouts[] = {
    {RecordSource::Memory, kMemoryBlocks},
    {RecordSource::Save, kSaveBlocks},
    {RecordSource::Scenario, kScenarioBlocks},
    {RecordSource::NewGeneral, kMakeBlocks},
    {RecordSource::GeneralGlobal, kGlobalBlocks, &NoStateFlags},
};

}  // namespace

GeneralObject::GeneralObject(std::int32_t id, bool convert) : GameRecord(id, convert, false, kLayouts) {
  // The bloodline starts as the general's own id until a read sets it.
  bloodline = id;
}

std::string GeneralObject::StatusText() const {
  // The status value selects a label from this list by position.
  return NameOf(status, {"君主", "都督", "太守", "一般", "在野", "俘虏", "未登场", "未发现", "死亡", "无"});
}

std::string GeneralObject::SexText() const { return NameOf(sex, {"男", "女"}); }

std::string GeneralObject::InjuryText() const { return NameOf(health, {"健康", "轻伤", "重伤", "濒危"}); }

}  // namespace kelm::records
