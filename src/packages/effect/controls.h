#pragma once
// Controls of tab TSEffect.

#include "form/controls.h"

namespace kelm {

struct EffectTab {
  TTabSheet TSEffect{"TSEffect", "特技效果"};
  // The skill effects, one row per effect: its number, name and description.
  TListView LstVwSkillEffect{&TSEffect, "LstVwSkillEffect", {{"编号", 40}, {"名称", 90}, {"说明", 160}}};
};

}  // namespace kelm
