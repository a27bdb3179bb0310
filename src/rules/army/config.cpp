#include "rules/army/config.h"

namespace kelm::config {

const ElementGroup& ArmyRuleElements() {
  static const ElementGroup group{"ArmyRuleElements", {}};
  return group;
}

}  // namespace kelm::config
