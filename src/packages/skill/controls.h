#pragma once
// Controls of tab TSSkill: the combined-skill list, its popup menu and the
// buttons that restore, export and import the table. The list is the table
// itself; its rows start as the default table.

#include "form/controls.h"
#include "packages/skill/skill_row.h"

namespace kelm {

struct SkillTab {
  SkillTab() {
    SpBtnSkillDefault.SetHint("恢复特技默认配置");
    SpBtnSkillExport.SetHint("单独导出特技配置");
    SpBtnSkillImport.SetHint("单独导入特技配置");
    LstVwSkill.MultiSelect = true;
    LstVwSkill.GridLines = true;
    LstVwSkill.SetHint("右键弹出菜单");
    LstVwSkill.PopupMenu = &PopMenuSkill;
    LstVwSkill.SetHeight(470);  // the rest of the tab
    for (TListItem& row : DefaultSkillRows()) LstVwSkill.AddItem(std::move(row));
  }
  SkillTab(const SkillTab&) = delete;
  SkillTab& operator=(const SkillTab&) = delete;

  static TMenuItem MenuEntry(const char* name, const char* caption) {
    TMenuItem item;
    item.Name = name;
    item.Caption = caption;
    return item;
  }

  TTabSheet TSSkill{"TSSkill", "组合特技"};
  TLabel LblSkillTitle{&TSSkill, "LblSkillTitle", "扩展特技数量与组合特技："};
  TSpeedButton SpBtnSkillDefault{&TSSkill, "SpBtnSkillDefault", "恢复默认"};
  TSpeedButton SpBtnSkillExport{&TSSkill, "SpBtnSkillExport", "导出"};
  TSpeedButton SpBtnSkillImport{&TSSkill, "SpBtnSkillImport", "导入"};
  TPopupMenu PopMenuSkill{&TSSkill,
                          "PopMenuSkill",
                          {MenuEntry("NSkillCreate", "新增组合特技"),
                           MenuEntry("NSkillModify", "修改组合特技"),
                           MenuEntry("NSkillDelete", "删除组合特技")}};
  TListView LstVwSkill{&TSSkill, "LstVwSkill", SkillColumns()};
};

}  // namespace kelm
