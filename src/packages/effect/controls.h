#pragma once
// Controls of tab TSEffect.

#include "form/controls.h"

namespace kelm {

struct EffectTab {
  EffectTab() {
    LstVwSkillEffect.GridLines = true;
    LstVwSkillEffect.SetHint("双击参数可以进行设置");
  }
  EffectTab(const EffectTab&) = delete;
  EffectTab& operator=(const EffectTab&) = delete;

  TTabSheet TSEffect{"TSEffect", "特技效果"};
  // One row per loaded skill effect: its number, name and description,
  // then its parameters. The skill dialog offers these rows as its effects.
  TListView LstVwSkillEffect{&TSEffect,
                             "LstVwSkillEffect",
                             {{"编号", 40, 40}, {"名称", 90, 60}, {"说明", 160, 120}}};
};

}  // namespace kelm
