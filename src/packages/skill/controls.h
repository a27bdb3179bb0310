#pragma once
// Controls of tab TSSkill.

#include "form/controls.h"

namespace kelm {

struct SkillTab {
  TTabSheet TSSkill{"TSSkill", "组合特技"};
};

}  // namespace kelm
