#include "rules/shelter/config.h"

namespace kelm::config {

const ElementGroup& ShelterRuleElements() {
  static const ElementGroup group{"ShelterRuleElements", {}};
  return group;
}

}  // namespace kelm::config
