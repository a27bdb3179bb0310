#include "rules/stratagem/config.h"

namespace kelm::config {

const ElementGroup& StratagemRuleElements() {
  static const ElementGroup group{"StratagemRuleElements", {}};
  return group;
}

}  // namespace kelm::config
