/*
 * Sets up the main window at construction: it adds the fourteen tab sheets to the page control,
 * sizes and hints the toolbar buttons, collapses the Seal panel, hides the progress bar and fills
 * the file dialogs' filters. It also registers the level-name lists, their value-list keys and the
 * status-choice controls for later refreshes, and wires the level dialog's button to its handler.
 * LstVwCompare orders numbered list items by value, and UpdateCaption rebuilds the window title
 * from the current configuration file.
 */
#include "form/main_form.h"

#include "common/numbers.h"

namespace kelm {
namespace {

constexpr std::int64_t kCream = 0xF0FBFF;

}  // namespace

TMainForm::TMainForm() : TForm("MainForm") {
  ClientWidth = 850;
  ClientHeight = 600;
  // Pages are added in this order, so this is their order in PageCtrl.
  for (TTabSheet* sheet : {&TSGeneral, &TSArmy, &TSTactics, &TSStratagem, &TSShelter, &TSCastle,
                           &TSPolitic, &TSDiplomacy, &TSNational, &TSTechnical, &TSSkill,
                           &TSEffect, &TSOthers, &TSKCP})
    PageCtrl.AddPage(*sheet);

  PnlToolBar.SetHeight(30);
  const std::pair<TSpeedButton*, const char*> hints[] = {
      {&SpBtnGame, "打开游戏并自动加载修改"}, {&SpBtnLoad, "载入配置"},
      {&SpBtnSave, "保存配置"},               {&SpBtnDefault, "默认配置"},
      {&SpBtnSChn, "简体中文"},               {&SpBtnTChn, "繁体中文"},
      {&SpBtnEditor, "数据编辑工具"},         {&SpBtnCypher, "加密解密工具"},
      {&SpBtnSeal, "Seal包制作工具"},         {&SpBtnLog, "日志开关"},
      {&SpBtnFAQ, "常见问题"},                {&SpBtnAbout, "关于..."},
  };
  for (const auto& [button, hint] : hints) {
    button->SetHint(hint);
    button->SetWidth(24);
    button->SetHeight(24);
  }
  PnlStatus.SetColor(kCream);
  BtnApply.SetWidth(80);
  ProgBar.SetVisible(false);  // shown only while Apply runs
  // Zero height together with disabling keeps the Seal panel out of the way until a Seal bundle is
  // in use.
  PnlSeal.SetHeight(0);
  PnlSeal.SetEnabled(false);
  PnlSealFunc.SetHeight(30);
  PnlSealFunc.SetColor(0xFFFFFF);
  CbBxSealSelect.SetWidth(120);
  BtnOpenKELM.SetEnabled(false);
  BtnEditKELM.SetEnabled(false);

  // Each filter is a run of caption|pattern pairs, and the 1-based filterIndex picks a pair, so
  // reordering entries changes which pattern an index means.
  OpenDlg.filter =
      "Dorv8 KELM 所有文件(*.kelm;*.seal)|*.kelm;*.seal|Dorv8 KELM 配置文件(*.kelm)|*.kelm|"
      "Dorv8 KELM 一体化包(*.seal)|*.seal|所有文件(*.*)|*.*";
  OpenDlg.defaultExt = "*.kelm";
  SaveDlg.filter = "Dorv8 KELM 配置文件(*.kelm)|*.kelm|所有文件(*.*)|*.*";
  SaveDlg.defaultExt = "*.kelm";
  SaveDlg.confirmOverwrite = true;
  OpenDlgGame.filter = "DORV8QX执行文件(dorv8qx.exe)|dorv8qx.exe";
  OpenDlgGame.defaultExt = "*.exe";
  OpenDlgSeperate.filter =
      "KELM特技定制数据文件(*.kskl)|*.kskl|KELM效果配置数据文件(*.keft)|*.keft|"
      "KELM科技配置数据文件(*.ktch)|*.ktch|所有文件(*.*)|*.*";
  SaveDlgSeperate.filter =
      "KELM特技配置数据文件(*.kskl)|*.kskl|KELM效果配置数据文件(*.keft)|*.keft|"
      "KELM科技配置数据文件(*.ktch)|*.ktch|所有文件(*.*)|*.*";
  SaveDlgSeperate.confirmOverwrite = true;

  // Generals tab: its level lists and the experience keys follow the level dialog.
  LevelNameLists = GeneralLevelNameLists();
  // The tactics lists are appended after the general ones. When both start at level 0,
  // CurrentLevelNames therefore reads the general tab's list first.
  for (const LevelNameList& list : TacticsLevelNameLists()) LevelNameLists.push_back(list);
  // Rows 1..15 of the experience value list are the keys that RefillLevelNames rewrites.
  LevelNameKeys = &VLELvExp;
  BtnDefineLevelName.OnClick = [this] { BtnDefineLevelNameClick(); };

  // The other tabs' lists that offer the troop statuses by name.
  StatusChoiceCombos = {&CbBxQLevel2Status, &CbBxQLevel3Status, &CbBxStraFBStat,
                        &CbBxBuildingSBEffect, &CbBxTechQAStatusType};
  StatusChoiceChecks = {&CkLstCalmStatus};

}

int TMainForm::LstVwCompare(const TListItem& a, const TListItem& b) {
  // The captions are compared as numbers rather than as text, so "9" sorts before "10".
  return CompareInts(StrToInt(a.Caption), StrToInt(b.Caption));
}

void TMainForm::UpdateCaption() {
  // With CurrentConfigFile "a.kelm", the caption becomes the title followed by " - [a.kelm]".
  SetCaption(CurrentConfigFile.empty() ? ProgramTitle
                                       : ProgramTitle + " - [" + CurrentConfigFile + "]");
}

}  // namespace kelm
