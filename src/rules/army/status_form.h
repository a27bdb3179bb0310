#pragma once
// TStatusForm: the modal dialog that edits one troop status: its name, its
// animation, its attack and defence factors, the twelve restrictions of its
// mask (with their interlocks) and its four per-turn changes. It holds
// nothing between uses; its user creates one per edit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/controls.h"
#include "form/ui.h"
#include "rules/army/status_restrictions.h"

namespace kelm {

inline constexpr int kAnimationChoices = 16;
inline constexpr int kStatusNameBytes = 4;  // of game text

// The animation choices, index 0..15.
std::vector<std::string> AnimationChoiceNames();
// The four kinds of per-turn change: soldiers, morale, gold, food.
const std::array<const char*, 4>& ChangeKindNames();

class TStatusForm : public TForm {
 public:
  // Messages go through `ui` (none when it is null).
  explicit TStatusForm(Ui* ui);

  TLabel LblStatusName{this, "LblStatusName", "状态名称"};
  TEdit EdStatusName{this, "EdStatusName", "", KeyFilter::None, kStatusNameBytes};
  TLabel LblStatusAni{this, "LblStatusAni", "状态动画"};
  TComboBox CbBxStatusAni{this, "CbBxStatusAni", AnimationChoiceNames(), 0};
  TLabel LblStatusAtk{this, "LblStatusAtk", "攻击系数"};
  TEdit EdStatusAtk{this, "EdStatusAtk", "100", KeyFilter::FamousRemark, 3};
  TLabel LblStatusDef{this, "LblStatusDef", "防守系数"};
  TEdit EdStatusDef{this, "EdStatusDef", "100", KeyFilter::FamousRemark, 3};

  // Bit n of the restriction mask, n = 0..11 in declaration order.
  TGroupBox GbxChiefEffect{this, "GbxChiefEffect", "主要效果"};
  TCheckBox CkBxControl{&GbxChiefEffect, "CkBxControl", RestrictionCaptions()[0]};
  TCheckBox CkBxBackHome{&GbxChiefEffect, "CkBxBackHome", RestrictionCaptions()[1]};
  TCheckBox CkBxForce{&GbxChiefEffect, "CkBxForce", RestrictionCaptions()[2]};
  TCheckBox CkBxCounter{&GbxChiefEffect, "CkBxCounter", RestrictionCaptions()[3]};
  TCheckBox CkBxAttack{&GbxChiefEffect, "CkBxAttack", RestrictionCaptions()[4]};
  TCheckBox CkBxTactics{&GbxChiefEffect, "CkBxTactics", RestrictionCaptions()[5]};
  TCheckBox CkBxScheme{&GbxChiefEffect, "CkBxScheme", RestrictionCaptions()[6]};
  TCheckBox CkBxMove{&GbxChiefEffect, "CkBxMove", RestrictionCaptions()[7]};
  TCheckBox CkBxConstruct{&GbxChiefEffect, "CkBxConstruct", RestrictionCaptions()[8]};
  TCheckBox CkBxZOC{&GbxChiefEffect, "CkBxZOC", RestrictionCaptions()[9]};
  TCheckBox CkBxSupply{&GbxChiefEffect, "CkBxSupply", RestrictionCaptions()[10]};
  TCheckBox CkBxDuel{&GbxChiefEffect, "CkBxDuel", RestrictionCaptions()[11]};

  // Per-turn change of kind k: a "+" / "-" pair (one group, "+" down at
  // first) and the amount in percent.
  TGroupBox GbxAdditionEffect{this, "GbxAdditionEffect", "附加效果"};
  TLabel LblAdditionEffect{&GbxAdditionEffect, "LblAdditionEffect", "每回合部队资源变动:"};
  TLabel LblSChange{&GbxAdditionEffect, "LblSChange", "士兵变动"};
  TSpeedButton SpBtnSInc{&GbxAdditionEffect, "SpBtnSInc", "+", 1, true};
  TSpeedButton SpBtnSDec{&GbxAdditionEffect, "SpBtnSDec", "-", 1};
  TEdit EdSChange{&GbxAdditionEffect, "EdSChange", "0", KeyFilter::FamousRemark, 3};
  TLabel LblSPercent{&GbxAdditionEffect, "LblSPercent", "%"};
  TLabel LblMChange{&GbxAdditionEffect, "LblMChange", "士气变动"};
  TSpeedButton SpBtnMInc{&GbxAdditionEffect, "SpBtnMInc", "+", 2, true};
  TSpeedButton SpBtnMDec{&GbxAdditionEffect, "SpBtnMDec", "-", 2};
  TEdit EdMChange{&GbxAdditionEffect, "EdMChange", "0", KeyFilter::FamousRemark, 3};
  TLabel LblMPercent{&GbxAdditionEffect, "LblMPercent", "%"};
  TLabel LblGChange{&GbxAdditionEffect, "LblGChange", "金钱变动"};
  TSpeedButton SpBtnGInc{&GbxAdditionEffect, "SpBtnGInc", "+", 3, true};
  TSpeedButton SpBtnGDec{&GbxAdditionEffect, "SpBtnGDec", "-", 3};
  TEdit EdGChange{&GbxAdditionEffect, "EdGChange", "0", KeyFilter::FamousRemark, 3};
  TLabel LblGPercent{&GbxAdditionEffect, "LblGPercent", "%"};
  TLabel LblFChange{&GbxAdditionEffect, "LblFChange", "兵粮变动"};
  TSpeedButton SpBtnFInc{&GbxAdditionEffect, "SpBtnFInc", "+", 4, true};
  TSpeedButton SpBtnFDec{&GbxAdditionEffect, "SpBtnFDec", "-", 4};
  TEdit EdFChange{&GbxAdditionEffect, "EdFChange", "0", KeyFilter::FamousRemark, 3};
  TLabel LblFPercent{&GbxAdditionEffect, "LblFPercent", "%"};

  // OK closes the dialog only when every value is accepted (BtnOkClick);
  // Cancel closes it as it is.
  TButton BtnOk{this, "BtnOk", "确定"};
  TButton BtnCancel{this, "BtnCancel", "取消"};

  TCheckBox& RestrictionBox(int bit);
  const TCheckBox& RestrictionBox(int bit) const;
  TSpeedButton& IncButton(int kind);
  TSpeedButton& DecButton(int kind);
  TEdit& ChangeEdit(int kind);

  // Check box n := bit n, in bit order, then the rules of CkBxControl,
  // CkBxBackHome and CkBxForce.
  void SetStatusChiefEffect(std::uint32_t mask);
  std::uint32_t GetStatusChiefEffect() const;
  // "+" down for a value of at least 0, else "-"; the edit shows the amount.
  void SetStatusAdditionEffect(int kind, std::int64_t value);
  // The amount (0..100) with the sign of the buttons; a bad amount shows its
  // message and gives nothing.
  std::optional<int> GetStatusAdditionEffect(int kind);
  // The captions of the boxes whose bits (0..11) are set, joined by "|";
  // "无" for none.
  static std::string GetStatusDescription(std::uint32_t mask);

  // Only the factors and the changes stay editable (the first two statuses).
  void LockNameAndEffects();

  void EdStatusNameChange();
  void CkBxControlClick();
  void CkBxBackHomeClick();
  void CkBxForceClick();
  void CkBxMoveClick();
  // Reads the four changes; the first bad one shows its message and keeps
  // the dialog open with what was typed. Otherwise Outcome() becomes Ok.
  void BtnOkClick();

  // Ok once OK accepted the values, else None.
  ModalResult Outcome() const { return outcome_; }
  // The changes as OK accepted them.
  const std::array<int, 4>& AcceptedChanges() const { return changes_; }

 private:
  void ShowMessage(const std::string& text) const;

  Ui* ui_;
  ModalResult outcome_ = ModalResult::None;
  std::array<int, 4> changes_{};
};

}  // namespace kelm
