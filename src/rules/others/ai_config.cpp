// The AI group's configuration elements, in writing order.
#include "rules/others/config.h"

namespace kelm::config {

// Each element gives a configuration name, the check box that gates it and, where the option has
// values, what is stored. The two resource edits are stored as named attributes, and every other
// value, the combo box included, is stored as its control's text.
std::vector<Element> AiRuleElements() {
  using F = TMainForm;
  // The list runs in the reverse of the order the controls are declared in OthersAiControls.
  // Element names such as AISoldierLimitDef need not match their controls' names.
  return {
      {"AIInitRes", &F::CkBxAIInitRes,
       {Attr("normal", &F::EdAIInitResNormal), Attr("weapon", &F::EdAIInitResWeapon)}},
      {"AINotReleaseCaptive", &F::CkBxAINotReleaseCaptive},
      {"AISearchAndHire", &F::CkBxAISearchAndHire},
      {"AINotPointAtPlayer", &F::CkBxAINotPointAtPlayer},
      {"AIUseReactFeature", &F::CkBxAIUseReactFeature},
      {"AISpecialHeir", &F::CkBxAISpecialHeir},
      {"AIAbandonPort", &F::CkBxAIAbandonPort},
      {"AISpecialTech", &F::CkBxAISpecialTech},
      {"AISpecialCity", &F::CkBxAISpecialCity},
      {"LeaderAI", &F::CkBxLeaderAI},
      {"AIEatDayDef", &F::CkBxAIEatDayDef, {Text(&F::EdAIEatDayDef)}},
      {"AIEatDayAtk", &F::CkBxAIEatDayAtk, {Text(&F::EdAIEatDayAtk)}},
      {"AISoldierLimitDef", &F::CkBxAILimitSoldierDef, {Text(&F::EdAILimitSoldierDef)}},
      {"AISoldierLimitAtk", &F::CkBxAILimitSoldierAtk, {Text(&F::EdAILimitSoldierAtk)}},
      {"AIArmyPolicy", &F::CkBxAIArmyPolicy, {Text(&F::CbBxAIArmyPolicy)}},
      {"AIAtkAndTrans", &F::CkBxAIAtkAndTrans},
  };
}

}  // namespace kelm::config
