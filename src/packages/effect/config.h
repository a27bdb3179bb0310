#pragma once
// The configuration element SkillEffect: the parameter values of the loaded
// skill effects, one child SkillEffect<number> per row of LstVwSkillEffect
// with the value of parameter k as prop<k>.

#include "config/schema.h"

namespace kelm::config {

// The skill-effect tab's elements, in writing order.
const ElementGroup& SkillEffectElements();

}  // namespace kelm::config
