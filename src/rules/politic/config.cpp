#include "rules/politic/config.h"

namespace kelm::config {

const ElementGroup& PoliticRuleElements() {
  static const ElementGroup group{"PoliticRuleElements", {}};
  return group;
}

}  // namespace kelm::config
