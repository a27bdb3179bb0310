#pragma once
// TEditorScenarioForm ("剧本属性"): the loaded source's scenario
// information: number, name, description, start date, emperor, the three
// flags, the ten-day count and the eight game options. EditScenario is the
// title panel's "修改" button: on OK it refreshes the title panel and, when
// the extended flag was switched, gives the extended bytes a zero block or
// empties them and shows the raw page's state again. The dialog marks
// nothing and has no free-surface click.

#include <cstddef>

#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/record_dialog.h"
#include "records/scenario_object.h"

namespace kelm {

inline constexpr std::size_t kScenarioNameBytes = 16;
inline constexpr std::size_t kScenarioDescriptionBytes = 304;

class TEditorScenarioForm : public TRecordDialog {
 public:
  explicit TEditorScenarioForm(TEditorForm& editor);

  TGroupBox GbxScenario{this, "GbxScenario", "剧本"};
  TLabel LblScenarioID{&GbxScenario, "LblScenarioID", "剧本编号"};
  TSpinEdit EdScenarioID{&GbxScenario, "EdScenarioID", 0, 31, 0};
  TLabel LblScenarioName{&GbxScenario, "LblScenarioName", "剧本名称"};
  TEdit EdScenarioName{&GbxScenario, "EdScenarioName"};
  TLabel LblScenarioYear{&GbxScenario, "LblScenarioYear", "开始日期"};
  TSpinEdit EdScenarioYear{&GbxScenario, "EdScenarioYear", 1, 4000, 1};
  TLabel LblYear{&GbxScenario, "LblYear", "年"};
  TSpeedButton SpBtnADBC{&GbxScenario, "SpBtnADBC", "AD", 1, false, true};
  TSpinEdit EdScenarioMonth{&GbxScenario, "EdScenarioMonth", 1, 12, 1};
  TLabel LblMonth{&GbxScenario, "LblMonth", "月"};
  TSpinEdit EdScenarioDate{&GbxScenario, "EdScenarioDate", 1, 21, 1};
  TLabel LblDate{&GbxScenario, "LblDate", "日"};
  TLabel LblEmperor{&GbxScenario, "LblEmperor", "皇帝"};
  TSpinEdit EdEmperorID{&GbxScenario, "EdEmperorID", -1, 2099, -1};
  TEdit EdEmperorName{&GbxScenario, "EdEmperorName"};
  TListView LstBxEmperorFilter{nullptr, "LstBxEmperorFilter"};
  TCheckBox CkBxNoAge{&GbxScenario, "CkBxNoAge", "年龄忽略"};
  TCheckBox CkBxRandom{&GbxScenario, "CkBxRandom", "随机剧本"};

  TGroupBox GbxOptions{this, "GbxOptions", "选项"};
  TLabel LblHandicap{&GbxOptions, "LblHandicap", "难度"};
  TComboBox CbBxHandicap{&GbxOptions, "CbBxHandicap", {"初级", "上级", "超级"}};
  TLabel LblDeath{&GbxOptions, "LblDeath", "战死"};
  TComboBox CbBxDeath{&GbxOptions, "CbBxDeath", {"无战死", "标准", "高战死"}};
  TLabel LblAbilityChange{&GbxOptions, "LblAbilityChange", "能力变动"};
  TComboBox CbBxAbilityChange{&GbxOptions, "CbBxAbilityChange", {"有效", "无效"}};
  TLabel LblPhotoChange{&GbxOptions, "LblPhotoChange", "头像变化"};
  TComboBox CbBxPhotoChange{&GbxOptions, "CbBxPhotoChange", {"有效", "无效"}};
  TLabel LblFemale{&GbxOptions, "LblFemale", "女性武将"};
  TComboBox CbBxFemale{&GbxOptions, "CbBxFemale", {"史实", "事件"}};
  TLabel LblEvent{&GbxOptions, "LblEvent", "事件"};
  TComboBox CbBxEvent{&GbxOptions, "CbBxEvent", {"全部", "泛用", "无"}};
  TLabel LblLifetime{&GbxOptions, "LblLifetime", "寿命"};
  TComboBox CbBxLifetime{&GbxOptions, "CbBxLifetime", {"史实", "长寿", "假想", "无"}};
  TLabel LblEnableMagic{&GbxOptions, "LblEnableMagic", "妖术落雷"};
  TComboBox CbBxEnableMagic{&GbxOptions, "CbBxEnableMagic", {"有效", "无效"}};
  TLabel LblTenDay{&GbxOptions, "LblTenDay", "当前旬"};
  TSpinEdit EdTenDay{&GbxOptions, "EdTenDay", 0, 32000, 0};

  TGroupBox GbxInfo{this, "GbxInfo", "剧本说明"};
  TMemo MmScenarioInfo{&GbxInfo, "MmScenarioInfo"};
  TCheckBox CkBxExtend{&GbxInfo, "CkBxExtend", "扩展剧本"};
  TLabel LblExtend{&GbxInfo, "LblExtend", "（高级：允许剧本和存档文件使用额外字节）"};

  FieldBindings<records::ScenarioObject> Bindings;

  // The sign button's caption: "BC" while down, else "AD".
  void FormShow();
  void SpBtnADBCClick();
};

void EditScenario(TEditorForm& editor);

}  // namespace kelm
