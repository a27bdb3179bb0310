#pragma once
// Controls of tab TSKCP, the custom packages: the package list with its
// load order on the left, the opened package with its items and parameters
// on the right, and the state the tab keeps (the opened package).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form/controls.h"
#include "packages/kcp/opened_package.h"
#include "packages/param_editor.h"

namespace kelm {

// Columns of LstVwCMPackage's rows (PackageListRow): the caption is the
// package name; these are its sub items.
namespace package_row {
inline constexpr int kOrder = 0;     // load order, empty for a package loaded by hand
inline constexpr int kSource = 1;    // "F" the customize folder, "S" the Seal bundle
inline constexpr int kFileName = 2;  // the folder file's real name ("b.KCP")
}  // namespace package_row

// The entries of PopMenuCMP.
inline std::vector<TMenuItem> CheckAllMenuItems() {
  std::vector<TMenuItem> items(3);
  const char* entries[3][2] = {{"NCheckAll", "全部选中"}, {"NCheckNone", "全部取消"}, {"NCheckReverse", "全部反选"}};
  for (int i = 0; i < 3; ++i) {
    items[i].Name = entries[i][0];
    items[i].Caption = entries[i][1];
  }
  return items;
}

inline constexpr const char* kFolderSource = "F";
inline constexpr const char* kSealSource = "S";

struct KcpTab {
  TTabSheet TSKCP{"TSKCP", "自定义包"};

  TGroupBox PnlCMFile{&TSKCP, "PnlCMFile", " 自定义包列表 "};
  TPanel PnlCMPIcon{&PnlCMFile, "PnlCMPIcon"};
  TSpeedButton SpBtnCMPRefresh{&PnlCMPIcon, "SpBtnCMPRefresh", "刷新"};
  TSpeedButton SpBtnCMPAuto{&PnlCMPIcon, "SpBtnCMPAuto", "自动"};
  TSpeedButton SpBtnCMPUpGrade{&PnlCMPIcon, "SpBtnCMPUpGrade", "提升"};
  TSpeedButton SpBtnCMPDownGrade{&PnlCMPIcon, "SpBtnCMPDownGrade", "下降"};
  TSpeedButton SpBtnCMPManual{&PnlCMPIcon, "SpBtnCMPManual", "手动"};
  TListView LstVwCMPackage{&PnlCMFile, "LstVwCMPackage",
                           {{"定制包名称", 160, 160, 160}, {"加载顺序", 75, 75, 75}}};

  TGroupBox PnlCMPackage{&TSKCP, "PnlCMPackage", " 自定义包内容 "};
  TLabel LbCMPName{&PnlCMPackage, "LbCMPName", "定制包名称:"};
  TEdit EdCMPName{&PnlCMPackage, "EdCMPName"};
  TLabel LbCMPAuthor{&PnlCMPackage, "LbCMPAuthor", "定制包作者:"};
  TEdit EdCMPAuthor{&PnlCMPackage, "EdCMPAuthor"};
  TLabel LbCMPFile{&PnlCMPackage, "LbCMPFile", "定制包文件:"};
  TEdit EdCMPFile{&PnlCMPackage, "EdCMPFile"};
  TLabel LbCMPDescription{&PnlCMPackage, "LbCMPDescription", "定制包简介:"};
  TMemo EdCMPDescription{&PnlCMPackage, "EdCMPDescription"};
  TListView LstVwCMItems{&PnlCMPackage, "LstVwCMItems", {{"   修改项名称", 150, 100, 300}}, true};
  TButton BtnCustomizeApply{&PnlCMPackage, "BtnCustomizeApply", "应用"};
  TButton BtnCustomizeSave{&PnlCMPackage, "BtnCustomizeSave", "保存"};
  TPopupMenu PopMenuCMP{&TSKCP, "PopMenuCMP", CheckAllMenuItems()};

  // The in-place editors of LstVwCMItems (parameter k in column k + 1);
  // the window lays them over the cell.
  ParamEditor CMPParamEditor{{"EdCMPParamSingle", "CbBxCMPParamList", "CkBxCMPParamMulti", "PnlCMPParamColor"}, 1};

  // The package the tab shows; its items are the rows of LstVwCMItems, in order.
  std::optional<OpenedPackage> OpenedCMPackage;
  // Read and confirmed by Apply before it holds the game, then written by
  // its package step.
  std::optional<AutoPackageRun> PreparedAutoPackages;

  // Construction defaults; the handlers are bound by WireKcpTab.
  KcpTab() {
    const std::pair<TSpeedButton*, const char*> hints[] = {
        {&SpBtnCMPRefresh, "重新加载自定义目录"}, {&SpBtnCMPAuto, "设为自动加载"},
        {&SpBtnCMPUpGrade, "优先级提升"},         {&SpBtnCMPDownGrade, "优先级下降"},
        {&SpBtnCMPManual, "设为手动加载"},
    };
    for (const auto& [button, hint] : hints) button->SetHint(hint);
    LstVwCMPackage.GridLines = true;
    LstVwCMItems.GridLines = true;
    LstVwCMItems.SetHint("双击参数可以进行设置");
    LstVwCMItems.PopupMenu = &PopMenuCMP;
    for (TEdit* edit : {&EdCMPName, &EdCMPAuthor, &EdCMPFile}) edit->ReadOnly = true;
    EdCMPDescription.ReadOnly = true;
    for (TLabel* label : {&LbCMPName, &LbCMPAuthor, &LbCMPFile, &LbCMPDescription}) label->NewLine = true;
    BtnCustomizeApply.NewLine = true;
  }
};

}  // namespace kelm
