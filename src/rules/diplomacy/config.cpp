#include "rules/diplomacy/config.h"

namespace kelm::config {

const ElementGroup& DiplomacyRuleElements() {
  static const ElementGroup group{"DiplomacyRuleElements", {}};
  return group;
}

}  // namespace kelm::config
