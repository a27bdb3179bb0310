/*
 * Declares the AI group box of the TSOthers sheet as one non-copyable struct built on a given
 * sheet, with its check boxes, edits, labels and policy combo box. Each option has a check box,
 * with an edit or combo box beside it where it takes a value. The constructor adds range hints to
 * the edits.
 */
#pragma once
// The AI rules group of tab TSOthers (GroupBox29), read by WriteAiRules and
// by the AI configuration elements; the rest of the tab is in
// rules/others/controls.h.

#include "form/controls.h"

namespace kelm {

struct OthersAiControls {
  // The hints are set in the body, after every member control has been built. The 1-20000 and
  // 1-100 ranges are the ones that AttackSoldiers, DefenceSoldiers and AttackFood check.
  explicit OthersAiControls(TControl& sheet) : Sheet(&sheet) {
    for (TEdit* e : {&EdAILimitSoldierAtk, &EdAILimitSoldierDef}) e->SetHint("范围：1-20000");
    for (TEdit* e : {&EdAIEatDayAtk, &EdAIEatDayDef}) e->SetHint("范围：1-100");
    EdAIInitResNormal.SetHint("范围：0-250");
    EdAIInitResWeapon.SetHint("范围：0-10");
  }
  // Copying is deleted because the controls are created with pointers to the sheet and to this
  // object's own GroupBox29.
  OthersAiControls(const OthersAiControls&) = delete;
  OthersAiControls& operator=(const OthersAiControls&) = delete;

 private:
  // Sheet must be declared before GroupBox29: members are built in declaration order, and
  // GroupBox29's initializer reads Sheet. Declared below it, Sheet would still be uninitialized
  // when GroupBox29 is built.
  TControl* Sheet;

 public:
  // --- AI强化 ---
  TGroupBox GroupBox29{Sheet, "GroupBox29", " AI强化 "};
  TCheckBox CkBxAIAtkAndTrans{&GroupBox29, "CkBxAIAtkAndTrans", "出征运输不受基础内政设施限制"};
  TCheckBox CkBxAIArmyPolicy{&GroupBox29, "CkBxAIArmyPolicy", "部队策略"};
  // The combo box has three items. Item 0 is also what PolicyItem returns while the policy box is
  // off.
  TComboBox CbBxAIArmyPolicy{&GroupBox29, "CbBxAIArmyPolicy", {"偏重进攻", "攻防均衡", "偏重防御"}, 0};
  TCheckBox CkBxAILimitSoldierAtk{&GroupBox29, "CkBxAILimitSoldierAtk", "进攻部队带兵下限"};
  TEdit EdAILimitSoldierAtk{&GroupBox29, "EdAILimitSoldierAtk", "5000", KeyFilter::FamousRemark, 5};
  TCheckBox CkBxAILimitSoldierDef{&GroupBox29, "CkBxAILimitSoldierDef", "防御据点驻军下限"};
  TEdit EdAILimitSoldierDef{&GroupBox29, "EdAILimitSoldierDef", "1000", KeyFilter::FamousRemark, 5};
  TCheckBox CkBxAIEatDayAtk{&GroupBox29, "CkBxAIEatDayAtk", "进攻带兵粮旬数"};
  // With the default 20, AttackFood writes 20 - 5 = 15, which is also the value it lists as built
  // in.
  TEdit EdAIEatDayAtk{&GroupBox29, "EdAIEatDayAtk", "20", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxAIEatDayDef{&GroupBox29, "CkBxAIEatDayDef", "防御带兵粮旬数"};
  TEdit EdAIEatDayDef{&GroupBox29, "EdAIEatDayDef", "10", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxLeaderAI{&GroupBox29, "CkBxLeaderAI", "自定义君主ID强度"};
  TLabel LblLeaderAINote{&GroupBox29, "LblLeaderAINote", "（需在内置编辑器中设定武将AI等级）"};
  TCheckBox CkBxAISpecialCity{&GroupBox29, "CkBxAISpecialCity", "关闭特殊君主ID对特定城市的AI"};
  TCheckBox CkBxAISpecialTech{&GroupBox29, "CkBxAISpecialTech", "关闭特殊君主ID对特定科技的AI"};
  TCheckBox CkBxAIAbandonPort{&GroupBox29, "CkBxAIAbandonPort", "开启对五废港的AI"};
  TCheckBox CkBxAISpecialHeir{&GroupBox29, "CkBxAISpecialHeir", "取消AI特殊继承顺位"};
  TCheckBox CkBxAIUseReactFeature{&GroupBox29, "CkBxAIUseReactFeature", "AI部队可以一回合执行多次行动"};
  TCheckBox CkBxAINotPointAtPlayer{&GroupBox29, "CkBxAINotPointAtPlayer", "AI不针对玩家"};
  TCheckBox CkBxAISearchAndHire{&GroupBox29, "CkBxAISearchAndHire", "AI更积极地进行探索和登用"};
  TCheckBox CkBxAINotReleaseCaptive{&GroupBox29, "CkBxAINotReleaseCaptive", "AI灭势力不释放俘虏"};
  TCheckBox CkBxAIInitRes{&GroupBox29, "CkBxAIInitRes", "AI初始化资源优势:"};
  TLabel LblAIInitResNormal{&GroupBox29, "LblAIInitResNormal", "钱粮兵装"};
  TEdit EdAIInitResNormal{&GroupBox29, "EdAIInitResNormal", "50", KeyFilter::FamousRemark, 3};
  TLabel LblAIInitResPercent{&GroupBox29, "LblAIInitResPercent", "%"};
  TLabel LblAIInitResWeapon{&GroupBox29, "LblAIInitResWeapon", "攻具舰船"};
  TEdit EdAIInitResWeapon{&GroupBox29, "EdAIInitResWeapon", "2", KeyFilter::FamousRemark, 2};
};

}  // namespace kelm
