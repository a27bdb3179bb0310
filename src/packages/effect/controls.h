#pragma once
// Controls of tab TSEffect, the skill effects: the reload, export and import
// buttons, the number box and the six buttons that move the selection, the
// line naming the effect packages that are not there, the effect list with
// its in-place parameter editors, and the effect table the rows stand for.

#include <functional>
#include <utility>

#include "form/controls.h"
#include "packages/effect/effect_table.h"
#include "packages/param_editor.h"

namespace kelm {

struct EffectTab {
  EffectTab() {
    const std::pair<TSpeedButton*, const char*> hints[] = {
        {&SpBtnEffectRefresh, "重新加载特技效果配置"},
        {&SpBtnEffectExport, "单独导出效果配置"},
        {&SpBtnEffectImport, "单独导入效果配置"},
    };
    for (const auto& [button, hint] : hints) button->SetHint(hint);
    EdItemNumber.SetHint("输入编号快速定位特技效果");
    EdItemNumber.SetWidth(60);
    LbEffectMissing.NewLine = true;
    LbEffectMissing.SetVisible(false);
    LbEffectMissing.SetFontColor(0x0000C0);
    LstVwSkillEffect.NewLine = true;
    LstVwSkillEffect.GridLines = true;
    LstVwSkillEffect.SetHint("双击参数可以进行设置");
    LstVwSkillEffect.SetHeight(470);  // the rest of the tab
  }
  EffectTab(const EffectTab&) = delete;
  EffectTab& operator=(const EffectTab&) = delete;

  TTabSheet TSEffect{"TSEffect", "特技效果"};
  TSpeedButton SpBtnEffectRefresh{&TSEffect, "SpBtnEffectRefresh", "重新加载"};
  TSpeedButton SpBtnEffectExport{&TSEffect, "SpBtnEffectExport", "导出"};
  TSpeedButton SpBtnEffectImport{&TSEffect, "SpBtnEffectImport", "导入"};
  TLabel LbItemNumber{&TSEffect, "LbItemNumber", "编号："};
  // Digits only, at most five; Enter jumps to the effect of that number.
  TEdit EdItemNumber{&TSEffect, "EdItemNumber", "0", KeyFilter::FamousRemark, 5};
  // The selection moves by rows of the list, not by effect numbers.
  TSpeedButton SpBtnItemUpW{&TSEffect, "SpBtnItemUpW", "- 10000"};
  TSpeedButton SpBtnItemUpQ{&TSEffect, "SpBtnItemUpQ", "- 1000"};
  TSpeedButton SpBtnItemUpB{&TSEffect, "SpBtnItemUpB", "- 100"};
  TSpeedButton SpBtnItemDownB{&TSEffect, "SpBtnItemDownB", "+ 100"};
  TSpeedButton SpBtnItemDownQ{&TSEffect, "SpBtnItemDownQ", "+ 1000"};
  TSpeedButton SpBtnItemDownW{&TSEffect, "SpBtnItemDownW", "+ 10000"};
  // Names the effect packages that are not in the program folder; hidden
  // while all are there.
  TLabel LbEffectMissing{&TSEffect, "LbEffectMissing", ""};
  // One row per loaded skill effect: its number, name and description,
  // then its parameters. The skill dialog offers these rows as its effects.
  TListView LstVwSkillEffect{&TSEffect,
                             "LstVwSkillEffect",
                             {{"编号", 40, 40}, {"名称", 90, 60}, {"说明", 160, 120}}};

  // The in-place editors of LstVwSkillEffect (parameter k in column k + 3);
  // the window lays them over the cell.
  ParamEditor SkillEffectParamEditor{{"EdSkillEffectParamSingle", "CbBxSkillEffectParamList",
                                      "CkBxSkillEffectParamMulti", "PnlSkillEffectParamColor"},
                                     3};

  // The effects the rows stand for, one row per stored effect.
  EffectTable SkillEffects;

  // Scrolls the list so that the row is the top visible one; set by the window.
  std::function<void(int row)> ScrollEffectRowToTop;
};

}  // namespace kelm
