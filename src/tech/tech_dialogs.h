#pragma once
// The three editing dialogs of the technology tables: a common technology
// (TTechCForm), a force-exclusive technology (TTechEForm) and a technology
// series (TTechSForm). Each is made for one edit; its user fills it, shows
// it modally and reads it back when Outcome() is Ok.
//
// Shared rules: OK is enabled only while the name, trimmed, is not empty.
// Names and descriptions are held to their game bytes (GBK, cut before a
// character that does not fit) and keep no line break; a half-width comma,
// which would split the table file's fields, is taken out with the message
// kCommaRefused.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/id_position_map.h"
#include "form/controls.h"
#include "form/key_filters.h"
#include "form/ui.h"

namespace kelm {

inline constexpr const char* kOwnPrerequisite = "科技的前置科技不能是它自己！";

// What a name or description edit keeps of a text: no half-width comma,
// no line break, at most `bytes` game bytes. `commaRemoved` tells whether a
// comma was taken out.
std::string TechDialogText(const std::string& text, std::size_t bytes, bool& commaRemoved);

// The number a choice list's position stands for: -1 for "无" (position 0).
std::int32_t ChoiceNumber(const IdPositionMap& map, int position);

// Shared by the three dialogs: the name edit, OK and Cancel and the outcome.
class TechDialog : public TForm {
 public:
  ModalResult Outcome() const { return outcome_; }
  // Evaluates OK's state as the dialog opens.
  void FormShow();

 protected:
  TechDialog(Ui* ui, std::string name, std::string caption);
  // Wires the name edit (and the description memo, when there is one).
  void WireTexts(TEdit& name, std::size_t nameBytes, TMemo* description);
  void Accept() { outcome_ = ModalResult::Ok; }
  void Message(const std::string& text) const;
  void SetOkButtons(TButton& ok, TButton& cancel);

 private:
  // Sets what the edit may keep of `text`; true when that is all of it.
  bool KeepText(const std::string& text, std::size_t bytes,
                const std::function<void(const std::string&)>& set);
  Ui* ui_;
  TEdit* name_ = nullptr;
  TButton* ok_ = nullptr;
  ModalResult outcome_ = ModalResult::None;
};

class TTechCForm : public TechDialog {
 public:
  explicit TTechCForm(Ui* ui);

  TLabel LblNumber{this, "LblNumber", "科技编号"};
  TEdit EdNumber{this, "EdNumber"};
  TLabel LblName{this, "LblName", "科技名称"};
  TEdit EdName{this, "EdName", "", KeyFilter::None, 8};
  TLabel LblType{this, "LblType", "科技类型"};
  TComboBox CbBxType{this, "CbBxType"};
  TLabel LblLevel{this, "LblLevel", "科技等级"};
  TComboBox CbBxLevel{this, "CbBxLevel", {"1", "2", "3", "4", "5", "6"}, 0};
  TLabel LblPreTech{this, "LblPreTech", "前置科技"};
  TComboBox CbBxPreTech{this, "CbBxPreTech"};
  TLabel LblDescription{this, "LblDescription", "科技说明"};
  TMemo MmDescription{this, "MmDescription"};
  TLabel LblFund{this, "LblFund", "需要费用"};
  TSpinEdit EdFund{this, "EdFund", 0, 60000, 1000};
  TLabel LblPoint{this, "LblPoint", "需要技巧"};
  TSpinEdit EdPoint{this, "EdPoint", 0, 60000, 1000};
  TLabel LblPeriod{this, "LblPeriod", "研究期间"};
  TSpinEdit EdPeriod{this, "EdPeriod", 1, 250, 1};
  TLabel LblPeriodUnit{this, "LblPeriodUnit", "旬"};
  TButton BtnOK{this, "BtnOK", "确定"};
  TButton BtnCancel{this, "BtnCancel", "取消"};

  // The choices of CbBxPreTech.
  IdPositionMap PreTechMap;
  // Refuses the technology as its own prerequisite; otherwise accepts.
  void BtnOKClick();
  std::int32_t PreTech() const { return ChoiceNumber(PreTechMap, CbBxPreTech.ItemIndex()); }
};

class TTechEForm : public TechDialog {
 public:
  explicit TTechEForm(Ui* ui);

  TLabel LblNumber{this, "LblNumber", "编号"};
  TEdit EdNumber{this, "EdNumber"};
  TLabel LblName{this, "LblName", "名称"};
  TEdit EdName{this, "EdName", "", KeyFilter::None, 8};
  TLabel LblType{this, "LblType", "科技类型"};
  TComboBox CbBxType{this, "CbBxType"};
  TLabel LblDescription{this, "LblDescription", "说明"};
  TMemo MmDescription{this, "MmDescription"};
  TLabel LblNeedTech1{this, "LblNeedTech1", "解锁科技1"};
  TComboBox CbBxNeedTech1{this, "CbBxNeedTech1"};
  TLabel LblNeedTech2{this, "LblNeedTech2", "解锁科技2"};
  TComboBox CbBxNeedTech2{this, "CbBxNeedTech2"};
  TLabel LblEffect1{this, "LblEffect1", "科技效果1"};
  TComboBox CbBxEffect1{this, "CbBxEffect1"};
  TLabel LblEffect2{this, "LblEffect2", "科技效果2"};
  TComboBox CbBxEffect2{this, "CbBxEffect2"};
  TLabel LblEffect3{this, "LblEffect3", "科技效果3"};
  TComboBox CbBxEffect3{this, "CbBxEffect3"};
  TLabel LblEffect4{this, "LblEffect4", "科技效果4"};
  TComboBox CbBxEffect4{this, "CbBxEffect4"};
  TButton BtnOK{this, "BtnOK", "确定"};
  TButton BtnCancel{this, "BtnCancel", "取消"};

  IdPositionMap TechMap;    // of the two unlocking technologies
  IdPositionMap EffectMap;  // of the four effects
  std::array<TComboBox*, 2> NeedTechBoxes() { return {&CbBxNeedTech1, &CbBxNeedTech2}; }
  std::array<TComboBox*, 4> EffectBoxes() { return {&CbBxEffect1, &CbBxEffect2, &CbBxEffect3, &CbBxEffect4}; }
  // Choice lists show 16 entries when dropped down.
  static constexpr int kEffectDropDownCount = 16;
};

class TTechSForm : public TechDialog {
 public:
  explicit TTechSForm(Ui* ui);

  TLabel LblIndex{this, "LblIndex", "类型编号"};
  TEdit EdIndex{this, "EdIndex"};
  TLabel LblAbility{this, "LblAbility", "相关属性"};
  TComboBox CbBxAbility{this, "CbBxAbility"};
  TLabel LblName{this, "LblName", "类型名称"};
  TEdit EdName{this, "EdName", "", KeyFilter::None, 4};
  TLabel LblColor{this, "LblColor", "类型颜色"};
  // The nine colours of the series table, in its order (the view draws each).
  TComboBox CbBxColor{this, "CbBxColor"};
  TButton BtnOK{this, "BtnOK", "确定"};
  TButton BtnCancel{this, "BtnCancel", "取消"};
};

}  // namespace kelm
