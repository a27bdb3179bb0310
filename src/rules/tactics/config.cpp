#include "rules/tactics/config.h"

namespace kelm::config {

const ElementGroup& TacticsRuleElements() {
  static const ElementGroup group{"TacticsRuleElements", {}};
  return group;
}

}  // namespace kelm::config
