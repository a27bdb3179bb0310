#pragma once
// Controls of tab TSEffect.

#include "form/controls.h"

namespace kelm {

struct EffectTab {
  TTabSheet TSEffect{"TSEffect", "特技效果"};
};

}  // namespace kelm
