/*
 * Implements the three technology dialogs and the text rules they share. TechDialogText filters a
 * text, and TechDialog::WireTexts hooks that filter to the name edit and the description memo;
 * FormShow enables OK from the name. Each dialog's constructor lays out its controls, then calls
 * SetOkButtons before WireTexts, so ok_ is already set when WireTexts ends with FormShow and OK
 * starts in the right state.
 */
#include "tech/tech_dialogs.h"

#include "common/gbk.h"
#include "common/numbers.h"
#include "tech/tech_rows.h"

namespace kelm {
namespace {

constexpr int kDialogAlpha = 240;

// Empty text is blank. Bytes of 0x80 and above, as in multibyte UTF-8, count as visible.
bool BlankText(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}

// The GBK text cut before the first character that does not fit.
std::string CutGbk(const std::string& gbk, std::size_t bytes) {
  // A lead byte of 0x81..0xFE with a byte after it counts as two bytes, so a pair is never split.
  // A trailing lone lead byte counts as one. With 8 bytes, "a" followed by four double-byte
  // characters keeps "a" and three characters, 7 bytes.
  std::size_t cut = 0;
  while (cut < gbk.size()) {
    const auto lead = static_cast<unsigned char>(gbk[cut]);
    const std::size_t n = lead >= 0x81 && lead <= 0xFE && cut + 1 < gbk.size() ? 2 : 1;
    if (cut + n > bytes) break;
    cut += n;
  }
  return gbk.substr(0, cut);
}

}  // namespace

// Commas and line breaks are dropped before the cut, so they never count against the byte limit.
std::string TechDialogText(const std::string& text, std::size_t bytes, bool& commaRemoved) {
  commaRemoved = false;
  std::string kept;
  for (char c : text) {
    if (c == ',') {
      commaRemoved = true;
      continue;
    }
    if (c == '\r' || c == '\n') continue;
    kept += c;
  }
  // Through GBK: what the game and the table file will hold.
  return Utf8FromGbk(CutGbk(GbkFromUtf8(kept), bytes));
}

std::int32_t ChoiceNumber(const IdPositionMap& map, int position) {
  // Position 0 and a negative position both give -1.
  return position > 0 ? map.IdAtPosition(position) : -1;
}

TechDialog::TechDialog(Ui* ui, std::string name, std::string caption)
    : TForm(std::move(name), std::move(caption)), ui_(ui) {
  AlphaBlend = kDialogAlpha;
}

void TechDialog::SetOkButtons(TButton& ok, TButton& cancel) {
  ok_ = &ok;
  ok.Default = true;
  ok.NewLine = true;
  cancel.Result = ModalResult::Cancel;
  cancel.Cancel = true;
}

void TechDialog::WireTexts(TEdit& name, std::size_t nameBytes, TMemo* description) {
  name_ = &name;
  // When KeepText changes the text, the setter runs this handler again on the kept text, and that
  // second pass reaches FormShow.
  name.OnChange = [this, &name, nameBytes] {
    if (KeepText(name.Text(), nameBytes, [&name](const std::string& t) { name.SetText(t); })) FormShow();
  };
  if (description) {
    description->MaxLength = static_cast<int>(kTechDescriptionBytes);
    description->OnChange = [this, description] {
      KeepText(description->Text(), kTechDescriptionBytes,
               [description](const std::string& t) { description->SetText(t); });
    };
  }
  FormShow();
}

bool TechDialog::KeepText(const std::string& text, std::size_t bytes,
                          const std::function<void(const std::string&)>& set) {
  bool comma = false;
  const std::string kept = TechDialogText(text, bytes, comma);
  // Equality ends the re-entry from set: the second pass finds nothing to change.
  if (kept == text) return true;
  // Setting the text runs the change handler again, on the kept text.
  set(kept);
  // Only a removed comma shows a message; a cut or a dropped line break passes silently.
  if (comma) Message(kCommaRefused);
  return false;
}

void TechDialog::FormShow() {
  if (ok_ && name_) ok_->SetEnabled(!BlankText(name_->Text()));
}

void TechDialog::Message(const std::string& text) const {
  // With no Ui, the message is dropped.
  if (ui_) ui_->ShowMessage(text);
}

TTechCForm::TTechCForm(Ui* ui) : TechDialog(ui, "TechCForm", "公共科技属性") {
  ClientWidth = 360;
  ClientHeight = 330;
  EdNumber.ReadOnly = true;
  EdName.SetHint("最多输入4个全角字符");
  MmDescription.SetHint("最多输入20个全角字符");
  for (TSpinEdit* spin : {&EdFund, &EdPoint}) {
    // Five characters are enough for the largest value, 60000.
    spin->MaxLength = 5;
    spin->SetHint("范围：0-60000");
  }
  EdPeriod.SetHint("范围：1-250");
  for (TLabel* label : {&LblName, &LblType, &LblLevel, &LblPreTech, &LblDescription, &LblFund,
                        &LblPoint, &LblPeriod})
    label->NewLine = true;
  SetOkButtons(BtnOK, BtnCancel);
  BtnOK.OnClick = [this] { BtnOKClick(); };
  WireTexts(EdName, kTechNameBytes, &MmDescription);
}

void TTechCForm::BtnOKClick() {
  const std::int32_t pre = PreTech();
  try {
    // A prerequisite of -1 ("无") skips the check. Returning here leaves the outcome unaccepted.
    if (pre >= 0 && pre == StrToInt(EdNumber.Text())) return Message(kOwnPrerequisite);
  } catch (const std::exception&) {
    // A dialog without a number has no prerequisite rule to break.
  }
  Accept();
}

TTechEForm::TTechEForm(Ui* ui) : TechDialog(ui, "TechEForm", "专属科技属性") {
  ClientWidth = 420;
  ClientHeight = 330;
  EdNumber.ReadOnly = true;
  EdName.SetHint("最多输入4个全角字符");
  MmDescription.SetHint("最多输入20个全角字符");
  for (TLabel* label : {&LblName, &LblType, &LblDescription, &LblNeedTech1, &LblNeedTech2,
                        &LblEffect1, &LblEffect2, &LblEffect3, &LblEffect4})
    label->NewLine = true;
  SetOkButtons(BtnOK, BtnCancel);
  BtnOK.OnClick = [this] { Accept(); };
  WireTexts(EdName, kTechNameBytes, &MmDescription);
}

TTechSForm::TTechSForm(Ui* ui) : TechDialog(ui, "TechSForm", "科技类型") {
  ClientWidth = 280;
  ClientHeight = 190;
  EdIndex.ReadOnly = true;
  EdName.SetHint("最多输入2个全角字符");
  std::vector<std::string> abilities(TechAbilityNames().begin(), TechAbilityNames().end());
  CbBxAbility.SetItems(abilities);
  // The colour names are added in TechSeriesColours() order.
  for (const TechSeriesColour& colour : TechSeriesColours()) CbBxColor.AddItem(colour.name);
  for (TLabel* label : {&LblAbility, &LblName, &LblColor}) label->NewLine = true;
  SetOkButtons(BtnOK, BtnCancel);
  BtnOK.OnClick = [this] { Accept(); };
  // The series dialog has no description memo, so only the name is wired.
  WireTexts(EdName, kSeriesNameBytes, nullptr);
}

}  // namespace kelm
