/*
 * Finds a table row by its configuration element name, scanning rows in order.
 */
#include "tech/params/tech_params.h"

namespace kelm::tech {

const TechParam* FindTechParam(std::string_view name) {
  for (const TechParam& p : TechParams())
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace kelm::tech
