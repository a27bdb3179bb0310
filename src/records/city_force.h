#pragma once
// The force colour a scenario file keeps beside each city (one byte, 0xFF
// for none): the colour of the force (0-41) holding the city through a
// corps (0-41) in use, else -1. `corpsOf` and `forceOf` give the record of
// an id, or nullptr.

#include <cstdint>

#include "records/city_object.h"
#include "records/country_object.h"
#include "records/group_object.h"

namespace kelm::records {

template <class CorpsOf, class ForceOf>
std::int32_t CityForceColour(const CityFields* city, CorpsOf corpsOf, ForceOf forceOf) {
  if (!city || city->corps < 0 || city->corps > 41) return -1;
  const GroupFields* corps = corpsOf(city->corps);
  if (!corps || !corps->InUse() || corps->force < 0 || corps->force > 41) return -1;
  const CountryFields* force = forceOf(corps->force);
  return force && force->InUse() ? force->colour : -1;
}

}  // namespace kelm::records
