#pragma once
// The configuration element SkillCombine: the combined-skill table, one
// child Skill<n> per row of LstVwSkill with the row's fields as prop0 to
// prop16.

#include "config/schema.h"

namespace kelm::config {

Element SkillCombineElement();

// The skill tab's elements, in writing order.
const ElementGroup& SkillTableElements();

}  // namespace kelm::config
