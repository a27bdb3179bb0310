#pragma once
// Controls of tab TSTechnical: the technology tables (series, common and
// exclusive technologies, the layout grid) and the tree switches. The fixed
// parameters and technique-point rules are in tech/param_controls.h.
//
// The three list views are the technology data model: one row per record,
// the caption its number, the sub items its fields (tech/tech_rows.h). The
// layout grid's panels live beside them in TechGrid (tech/layout_grid.h).

#include <string>
#include <vector>

#include "common/hex.h"
#include "form/controls.h"
#include "tech/layout_grid.h"
#include "tech/param_controls.h"
#include "tech/tech_rows.h"

namespace kelm {

// The entries prefix + "Create", "Modify", "Delete": "新增", "修改" and
// "删除" followed by the noun.
inline std::vector<TMenuItem> TechMenuItems(const std::string& prefix, const std::string& noun) {
  std::vector<TMenuItem> items(3);
  const char* actions[][2] = {{"Create", "新增"}, {"Modify", "修改"}, {"Delete", "删除"}};
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].Name = prefix + actions[i][0];
    items[i].Caption = actions[i][1] + noun;
  }
  return items;
}

// Header only, as the main window's constructor builds it; the handlers are
// bound by WireTechnicalTab (tech/tech_tables.h).
struct TechnicalTab : TechParamControls {
  TechnicalTab() {
    for (TTabSheet* page : {&TSCommonTech, &TSExclusiveTech, &TSTechLayout, &TSTechSeries})
      PCTech.AddPage(*page);
    CkBxExpandTech.NewLine = true;
    // CkBxExpandTechClick.
    CkBxExpandTech.OnClick = [this] { CkBxShowExclusiveTech.SetEnabled(CkBxExpandTech.Checked()); };
    CkBxShowExclusiveTech.SetEnabled(false);

    SpBtnTechExport.SetHint("单独导出科技配置");
    SpBtnTechImport.SetHint("单独导入科技配置");
    for (TListView* list : {&LstVwTechC, &LstVwTechE, &LstVwTechS}) {
      list->ReadOnly = true;
      list->RowSelect = true;
      list->GridLines = true;
    }
    LstVwTechC.SetHint("右键弹出菜单");
    LstVwTechE.SetHint("右键弹出菜单");
    LstVwTechS.SetHint("双击修改选中项");
    LstVwTechC.PopupMenu = &PopMenuTechC;
    LstVwTechE.PopupMenu = &PopMenuTechE;
    for (TListItem& row : DefaultTechSeriesRows()) LstVwTechS.AddItem(std::move(row));
    for (TListItem& row : DefaultCommonTechRows()) LstVwTechC.AddItem(std::move(row));

    LblTechLayout.SetFontColor(0x000080);  // maroon
    ImgTechLayout.SetWidth(kImageWidth);
    ImgTechLayout.SetHeight(kImageHeight);
    ImgTechLayout.NewLine = true;
    for (const auto& panel : TechGrid.Panels()) panel->PopupMenu = &PopMenuTechD;
    // The built-in technologies at their cells (series + 1, level), in the
    // built-in series' colours; the arrows are drawn with the page.
    for (int n = 0; n < kBuiltInCommonTechs; ++n)
      TechGrid.Panel({n / 4 + 1, n % 4 + 1})
          .Show(LstVwTechC.Item(n).SubItems[common_col::kName], n,
                HexTextToUint(TechSeriesColours()[n / 4].item));
  }
  TechnicalTab(const TechnicalTab&) = delete;
  TechnicalTab& operator=(const TechnicalTab&) = delete;

  // In the group " 技巧研究规则 " below its technique-point rules.
  // Enabled only while the expanded tree is ticked (CkBxExpandTechClick).
  TCheckBox CkBxExpandTech{&GroupBox4, "CkBxExpandTech", "扩展科技树与势力专属科技"};
  TCheckBox CkBxShowExclusiveTech{&GroupBox4, "CkBxShowExclusiveTech", "展示势力专属科技"};

  // The table file's buttons.
  TPanel PnlTechSL{&GroupBox4, "PnlTechSL"};
  TSpeedButton SpBtnTechExport{&PnlTechSL, "SpBtnTechExport", "导出"};
  TSpeedButton SpBtnTechImport{&PnlTechSL, "SpBtnTechImport", "导入"};

  TPageControl PCTech{&GroupBox4, "PCTech"};

  TTabSheet TSCommonTech{"TSCommonTech", "公共科技"};
  TListView LstVwTechC{&TSCommonTech, "LstVwTechC", CommonTechColumns()};
  TPopupMenu PopMenuTechC{&TSCommonTech, "PopMenuTechC", TechMenuItems("NTechC", "公共科技")};

  TTabSheet TSExclusiveTech{"TSExclusiveTech", "专属科技"};
  TListView LstVwTechE{&TSExclusiveTech, "LstVwTechE", ExclusiveTechColumns()};
  TPopupMenu PopMenuTechE{&TSExclusiveTech, "PopMenuTechE", TechMenuItems("NTechE", "专属科技")};

  TTabSheet TSTechLayout{"TSTechLayout", "科技树布局"};
  TButton BtnTechLayout{&TSTechLayout, "BtnTechLayout", "自动重新布局"};
  TLabel LblTechLayout{&TSTechLayout, "LblTechLayout", "（自动布局后可手动拖拽使布局更合理清晰）"};
  // The arrows are drawn on it; the grid's panels lie over it.
  TImage ImgTechLayout{&TSTechLayout, "ImgTechLayout"};
  TPopupMenu PopMenuTechD{&TSTechLayout, "PopMenuTechD", TechMenuItems("NTechD", "公共科技")};
  TechLayoutGrid TechGrid;

  TTabSheet TSTechSeries{"TSTechSeries", "科技类型"};
  TListView LstVwTechS{&TSTechSeries, "LstVwTechS", TechSeriesColumns()};
};

}  // namespace kelm
