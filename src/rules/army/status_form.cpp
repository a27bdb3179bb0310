/*
 * Implements the status dialog. The constructor sets the layout, binds the handlers and runs the
 * name and control rules once, so an empty dialog starts consistent. The indexed accessors map a
 * mask bit or change kind to its control, and the Set/Get pairs convert between a mask or signed
 * change and those controls. The check-box handlers keep the interlocks: BackHome and Force need
 * Control, and they exclude each other and Move. BtnOkClick checks all four changes before it
 * records them and sets the outcome.
 */
#include "rules/army/status_form.h"

#include <cstdlib>

#include "common/errors.h"
#include "common/gbk.h"
#include "common/numbers.h"

namespace kelm {

std::vector<std::string> AnimationChoiceNames() {
  return {"无",   "混乱", "伪报", "瘟疫", "飞蝗",   "闪耀",   "荧光",   "黑烟",
          "着火", "白雾", "火球小", "火球中", "火球大", "光牢", "音符红", "音符绿"};
}

const std::array<const char*, 4>& ChangeKindNames() {
  static const std::array<const char*, 4> names = {"士兵", "士气", "金钱", "兵粮"};
  return names;
}

namespace {

// Every byte at or below space is blank, control characters included; the unsigned cast keeps
// bytes of multibyte text (above 127) from reading as negative and so as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Empty text counts as blank too.
bool BlankText(const std::string& text) {
  for (char c : text)
    if (!IsBlank(c)) return false;
  return true;
}

}  // namespace

TStatusForm::TStatusForm(Ui* ui) : TForm("StatusForm", "状态"), ui_(ui) {
  ClientWidth = 420;
  ClientHeight = 360;
  LblStatusAni.NewLine = true;
  LblStatusAtk.NewLine = true;
  LblStatusDef.NewLine = true;
  for (TLabel* label : {&LblAdditionEffect, &LblSChange, &LblMChange, &LblGChange, &LblFChange})
    label->NewLine = true;
  BtnOk.Default = true;
  BtnOk.NewLine = true;
  BtnCancel.Result = ModalResult::Cancel;
  BtnCancel.Cancel = true;

  EdStatusName.OnChange = [this] { EdStatusNameChange(); };
  CkBxControl.OnClick = [this] { CkBxControlClick(); };
  CkBxBackHome.OnClick = [this] { CkBxBackHomeClick(); };
  CkBxForce.OnClick = [this] { CkBxForceClick(); };
  CkBxMove.OnClick = [this] { CkBxMoveClick(); };
  BtnOk.OnClick = [this] { BtnOkClick(); };
  // The state the rules give an empty dialog: no name, no restriction.
  EdStatusNameChange();
  CkBxControlClick();
}

TCheckBox& TStatusForm::RestrictionBox(int bit) {
  // Reuses the const lookup; the cast only removes the const that the call itself added, since
  // this object is not const.
  return const_cast<TCheckBox&>(static_cast<const TStatusForm&>(*this).RestrictionBox(bit));
}

const TCheckBox& TStatusForm::RestrictionBox(int bit) const {
  // Table order is bit order, bit 0 Control to bit 11 Duel; bit is not checked and must be 0..11.
  const TCheckBox* boxes[kRestrictionBits] = {
      &CkBxControl, &CkBxBackHome,  &CkBxForce, &CkBxCounter, &CkBxAttack,  &CkBxTactics,
      &CkBxScheme,  &CkBxMove,      &CkBxConstruct, &CkBxZOC, &CkBxSupply, &CkBxDuel};
  return *boxes[bit];
}

TSpeedButton& TStatusForm::IncButton(int kind) {
  // Kind 0..3 in the order of ChangeKindNames; kind is not checked, as in DecButton and
  // ChangeEdit.
  TSpeedButton* buttons[] = {&SpBtnSInc, &SpBtnMInc, &SpBtnGInc, &SpBtnFInc};
  return *buttons[kind];
}

TSpeedButton& TStatusForm::DecButton(int kind) {
  TSpeedButton* buttons[] = {&SpBtnSDec, &SpBtnMDec, &SpBtnGDec, &SpBtnFDec};
  return *buttons[kind];
}

TEdit& TStatusForm::ChangeEdit(int kind) {
  TEdit* edits[] = {&EdSChange, &EdMChange, &EdGChange, &EdFChange};
  return *edits[kind];
}

void TStatusForm::ShowMessage(const std::string& text) const {
  if (ui_) ui_->ShowMessage(text);
}

void TStatusForm::SetStatusChiefEffect(std::uint32_t mask) {
  for (int bit = 0; bit < kRestrictionBits; ++bit)
    RestrictionBox(bit).SetChecked(((mask >> bit) & 1u) != 0);
  // The handlers rerun in this order to drop combinations the rules forbid. Mask 7 (Control,
  // BackHome, Force) enables both dependants, then BackHome clears Force and Move, leaving mask 3;
  // mask 6 (no Control) clears both, leaving 0.
  CkBxControlClick();
  CkBxBackHomeClick();
  CkBxForceClick();
}

std::uint32_t TStatusForm::GetStatusChiefEffect() const {
  std::uint32_t mask = 0;
  // Only bits 0..11 are read, so any higher bits of a mask given to SetStatusChiefEffect are lost.
  for (int bit = 0; bit < kRestrictionBits; ++bit)
    if (RestrictionBox(bit).Checked()) mask |= 1u << bit;
  return mask;
}

void TStatusForm::SetStatusAdditionEffect(int kind, std::int64_t value) {
  if (value >= 0)
    IncButton(kind).SetDown(true);
  else
    DecButton(kind).SetDown(true);
  // Shows the magnitude: -2 puts "-" down and "2" in the edit. An amount above 100 is shown as is;
  // GetStatusAdditionEffect then rejects it.
  ChangeEdit(kind).SetText(std::to_string(value < 0 ? -value : value));
}

std::optional<int> TStatusForm::GetStatusAdditionEffect(int kind) {
  try {
    // Text that is not a number in 0..100 throws ValueError, which becomes the message and
    // nullopt.
    const int amount = StrToIntInRange(ChangeEdit(kind).Text(), 0, 100);
    // "-" down with "5" gives -5; "-" with "0" gives 0.
    return IncButton(kind).Down() ? amount : -amount;
  } catch (const ValueError&) {
    ShowMessage(std::string("请正确填写附加效果：") + ChangeKindNames()[kind] + "变动【0～100】!");
    return std::nullopt;
  }
}

std::string TStatusForm::GetStatusDescription(std::uint32_t mask) { return StatusDescription(mask); }

void TStatusForm::LockNameAndEffects() {
  EdStatusName.SetEnabled(false);
  CbBxStatusAni.SetEnabled(false);
  for (int bit = 0; bit < kRestrictionBits; ++bit) RestrictionBox(bit).SetEnabled(false);
}

void TStatusForm::EdStatusNameChange() {
  // The game keeps four bytes of a name: what does not fit is not taken.
  const std::string fitted = FitGameText(EdStatusName.Text(), kStatusNameBytes);
  if (fitted != EdStatusName.Text()) {
    EdStatusName.SetText(fitted);  // runs this handler again
    return;
  }
  // On the second pass the fitted text equals the edit, so OK is enabled only for a name with at
  // least one non-blank byte.
  BtnOk.SetEnabled(!BlankText(fitted));
}

// Unchecking Control disables and clears BackHome and Force; checking it only enables them and
// leaves them unchecked.
void TStatusForm::CkBxControlClick() {
  const bool on = CkBxControl.Checked();
  for (TCheckBox* box : {&CkBxBackHome, &CkBxForce}) {
    box->SetEnabled(on);
    if (!on) box->SetChecked(false);
  }
}

void TStatusForm::CkBxBackHomeClick() {
  if (!CkBxBackHome.Checked()) return;
  CkBxForce.SetChecked(false);
  CkBxMove.SetChecked(false);
}

void TStatusForm::CkBxForceClick() {
  if (!CkBxForce.Checked()) return;
  CkBxBackHome.SetChecked(false);
  CkBxMove.SetChecked(false);
}

void TStatusForm::CkBxMoveClick() {
  // Move may stay checked only while neither BackHome nor Force is; checking those later clears
  // Move instead.
  if (!CkBxMove.Checked() || (!CkBxBackHome.Checked() && !CkBxForce.Checked())) return;
  ShowMessage("强制回城或攻击攻击状态下，不能禁止移动！");
  CkBxMove.SetChecked(false);
}

void TStatusForm::BtnOkClick() {
  std::array<int, 4> changes{};
  // Kinds run soldiers, morale, gold, food; the first failure returns after its one message,
  // leaving changes_ and outcome_ as they were.
  for (int kind = 0; kind < 4; ++kind) {
    const std::optional<int> value = GetStatusAdditionEffect(kind);
    if (!value) return;
    changes[kind] = *value;
  }
  // Written only after all four parse, so AcceptedChanges never holds part of an attempt.
  changes_ = changes;
  outcome_ = ModalResult::Ok;
}

}  // namespace kelm
