/*
 * Gives gtest PrintTo overloads for each record's field struct, so a failed EXPECT_EQ on field
 * values lists every member as name=value. The Show overloads render single values: integers as
 * numbers, bytes and flags as small integers, texts in quotes with bytes outside printable ASCII
 * as \x escapes, and fixed arrays in braces. KELM_SHOW joins a member's name to Show of that
 * member, writing to *os. FieldsOf hands a test the fields part of a record, so comparison and
 * printing see only field values.
 */
#pragma once
// How tests print record fields when a comparison fails: every member by
// name, so the one that differs can be found.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "records/army_object.h"
#include "records/city_object.h"
#include "records/country_object.h"
#include "records/general_object.h"
#include "records/group_object.h"
#include "records/mixer_object.h"
#include "records/outpost_object.h"
#include "records/scenario_object.h"
#include "records/treasure_object.h"

namespace kelm::records {
namespace print {

inline void Show(std::ostream& o, std::int32_t v) { o << v; }
// A uint8_t streamed directly would print as a character, so it is widened to int first.
inline void Show(std::ostream& o, std::uint8_t v) { o << static_cast<int>(v); }
inline void Show(std::ostream& o, bool v) { o << (v ? 1 : 0); }
inline void Show(std::ostream& o, const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  o << '"';
  // unsigned char keeps bytes of 0x80 and above positive, so c >> 4 stays within kHex and 0xD5
  // prints as \xD5.
  for (unsigned char c : text) {
    // Only bytes from 0x20 to 0x7E are written as themselves.
    if (c >= 0x20 && c < 0x7F) o << c;
    else o << "\\x" << kHex[c >> 4] << kHex[c & 15];
  }
  o << '"';
}
// Elements are separated by commas inside braces, and each uses its own Show, so three flags print
// as {1,0,1}.
template <class T, std::size_t N>
void Show(std::ostream& o, const std::array<T, N>& values) {
  o << '{';
  for (std::size_t i = 0; i < N; ++i) {
    if (i) o << ',';
    Show(o, values[i]);
  }
  o << '}';
}

}  // namespace print

// Written as a comma expression so that several members fit in one statement. It uses the names os
// and f, which each PrintTo below provides.
#define KELM_SHOW(m) (*os << ' ' << #m << '=', print::Show(*os, f.m))

// gtest finds these overloads by argument-dependent lookup, because they are declared in the same
// namespace as the field structs.
inline void PrintTo(const ScenarioFields& f, std::ostream* os) {
  KELM_SHOW(number), KELM_SHOW(name), KELM_SHOW(description), KELM_SHOW(year), KELM_SHOW(month), KELM_SHOW(day);
  KELM_SHOW(emperor), KELM_SHOW(ageIgnored), KELM_SHOW(randomScenario), KELM_SHOW(extended), KELM_SHOW(tenDays);
  KELM_SHOW(difficulty), KELM_SHOW(battleDeaths), KELM_SHOW(abilityChange), KELM_SHOW(portraitChange);
  KELM_SHOW(lifetime), KELM_SHOW(events), KELM_SHOW(femaleGenerals), KELM_SHOW(magic);
}

inline void PrintTo(const GeneralFields& f, std::ostream* os) {
  KELM_SHOW(surname), KELM_SHOW(givenName), KELM_SHOW(styleName), KELM_SHOW(corps), KELM_SHOW(status);
  KELM_SHOW(homePlace), KELM_SHOW(location), KELM_SHOW(sex), KELM_SHOW(birthYear), KELM_SHOW(appearanceYear);
  KELM_SHOW(deathYear), KELM_SHOW(compatibility), KELM_SHOW(loyalty), KELM_SHOW(merit), KELM_SHOW(officialRank);
  KELM_SHOW(abilities), KELM_SHOW(shownAbilities), KELM_SHOW(abilityExp), KELM_SHOW(growthTypes);
  KELM_SHOW(aptitudes), KELM_SHOW(aptitudeExp), KELM_SHOW(skill), KELM_SHOW(stamina), KELM_SHOW(health);
  KELM_SHOW(stayCounter), KELM_SHOW(monthsCaptive), KELM_SHOW(ownForce), KELM_SHOW(preferredRuler);
  KELM_SHOW(forbiddenRuler), KELM_SHOW(forbiddenTurns), KELM_SHOW(acted), KELM_SHOW(rewarded);
  KELM_SHOW(deathScheduled), KELM_SHOW(birthplace), KELM_SHOW(regionalAttachment), KELM_SHOW(employmentPreference);
  KELM_SHOW(deathManner), KELM_SHOW(righteousness), KELM_SHOW(character), KELM_SHOW(voice), KELM_SHOW(tone);
  KELM_SHOW(ambition), KELM_SHOW(royalRegard), KELM_SHOW(strategicTendency), KELM_SHOW(rulerStrength);
  KELM_SHOW(debateTopic), KELM_SHOW(debateSkills), KELM_SHOW(portrait), KELM_SHOW(portraitChangeAge);
  KELM_SHOW(model3d), KELM_SHOW(bloodline), KELM_SHOW(generation), KELM_SHOW(father), KELM_SHOW(mother);
  KELM_SHOW(spouse), KELM_SHOW(swornSibling), KELM_SHOW(liked), KELM_SHOW(disliked);
}

inline void PrintTo(const CityFields& f, std::ostream* os) {
  KELM_SHOW(name), KELM_SHOW(governor), KELM_SHOW(corps), KELM_SHOW(maxTroops), KELM_SHOW(troops);
  KELM_SHOW(money), KELM_SHOW(food), KELM_SHOW(citizens), KELM_SHOW(villagers), KELM_SHOW(spears);
  KELM_SHOW(halberds), KELM_SHOW(crossbows), KELM_SHOW(horses), KELM_SHOW(batteringRams), KELM_SHOW(siegeTowers);
  KELM_SHOW(catapults), KELM_SHOW(woodenBeasts), KELM_SHOW(towerShips), KELM_SHOW(warJunks);
  KELM_SHOW(marketRate), KELM_SHOW(commerce), KELM_SHOW(farming), KELM_SHOW(maxDurability);
  KELM_SHOW(durability), KELM_SHOW(morale), KELM_SHOW(publicOrder), KELM_SHOW(specialty), KELM_SHOW(properties);
  KELM_SHOW(stateFlags), KELM_SHOW(scheduledFlags), KELM_SHOW(inspected), KELM_SHOW(traded), KELM_SHOW(trained);
  KELM_SHOW(emptyFacilities), KELM_SHOW(lp7E), KELM_SHOW(lp80), KELM_SHOW(cannotFight);
}

inline void PrintTo(const OutpostFields& f, std::ostream* os) {
  KELM_SHOW(name), KELM_SHOW(governor), KELM_SHOW(corps), KELM_SHOW(troops), KELM_SHOW(money), KELM_SHOW(food);
  KELM_SHOW(citizens), KELM_SHOW(villagers), KELM_SHOW(spears), KELM_SHOW(halberds), KELM_SHOW(crossbows);
  KELM_SHOW(horses), KELM_SHOW(batteringRams), KELM_SHOW(siegeTowers), KELM_SHOW(catapults);
  KELM_SHOW(woodenBeasts), KELM_SHOW(towerShips), KELM_SHOW(warJunks), KELM_SHOW(maxDurability);
  KELM_SHOW(durability), KELM_SHOW(morale), KELM_SHOW(trained);
}

inline void PrintTo(const CountryFields& f, std::ostream* os) {
  KELM_SHOW(ruler), KELM_SHOW(adviser), KELM_SHOW(stateTitle), KELM_SHOW(rank), KELM_SHOW(colour);
  KELM_SHOW(player), KELM_SHOW(difficulty), KELM_SHOW(description), KELM_SHOW(techSeries), KELM_SHOW(research);
  KELM_SHOW(researchLeft), KELM_SHOW(techniquePoints), KELM_SHOW(techSet), KELM_SHOW(allianceSet);
  KELM_SHOW(armistice), KELM_SHOW(intimacy);
}

inline void PrintTo(const GroupFields& f, std::ostream* os) {
  KELM_SHOW(force), KELM_SHOW(number), KELM_SHOW(commander), KELM_SHOW(actionPoints);
}

inline void PrintTo(const ArmyFields& f, std::ostream* os) {
  KELM_SHOW(leader), KELM_SHOW(firstDeputy), KELM_SHOW(secondDeputy), KELM_SHOW(kind), KELM_SHOW(direction);
  KELM_SHOW(troops), KELM_SHOW(morale), KELM_SHOW(combatPower), KELM_SHOW(money), KELM_SHOW(food);
  KELM_SHOW(status), KELM_SHOW(statusCounter), KELM_SHOW(done), KELM_SHOW(x), KELM_SHOW(y);
  KELM_SHOW(abilityMaxima), KELM_SHOW(aptitudes), KELM_SHOW(attack), KELM_SHOW(defence), KELM_SHOW(construction);
  KELM_SHOW(movement), KELM_SHOW(equipmentKinds), KELM_SHOW(equipmentAmounts), KELM_SHOW(secondMove);
  KELM_SHOW(secondMoveMovement), KELM_SHOW(campaignTurns);
}

inline void PrintTo(const TreasureFields& f, std::ostream* os) {
  KELM_SHOW(name), KELM_SHOW(status), KELM_SHOW(kind), KELM_SHOW(value), KELM_SHOW(picture);
  KELM_SHOW(position), KELM_SHOW(owner), KELM_SHOW(bonusAbilities), KELM_SHOW(bonusAptitudes), KELM_SHOW(bonusSkill);
}

inline void PrintTo(const MixerFields& f, std::ostream* os) {
  KELM_SHOW(name), KELM_SHOW(introduction), KELM_SHOW(emperorSelectable), KELM_SHOW(exclusiveTech1);
  KELM_SHOW(exclusiveTech2), KELM_SHOW(disabledTechs);
}

#undef KELM_SHOW

// The fields of an object, to compare with a test's expected values.
template <class F>
const F& FieldsOf(const GameRecord<F>& record) { return record; }
// The template only deduces F from a GameRecord<F> base, so ScenarioObject gets its own overload.
inline const ScenarioFields& FieldsOf(const ScenarioObject& record) { return record; }

}  // namespace kelm::records
