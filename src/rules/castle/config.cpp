#include "rules/castle/config.h"

namespace kelm::config {

const ElementGroup& CastleRuleElements() {
  static const ElementGroup group{"CastleRuleElements", {}};
  return group;
}

}  // namespace kelm::config
