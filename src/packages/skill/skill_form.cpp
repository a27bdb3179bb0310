/*
 * Drives the modal skill dialog: the constructor builds one shared choice list for the twelve
 * effect combos, ShowNew or ShowRow fills the controls, and Fields reads them back as seventeen
 * row fields. Combo positions map to effects through effectPositions_ for the offered rows, with
 * position 0 as "无", and through keptEffects_ for rows appended after them. The change handlers
 * keep the name and description free of commas and within the game's byte limits, and keep the
 * effect choices distinct.
 */
#include "packages/skill/skill_form.h"

#include <algorithm>
#include <cstdint>

#include "common/choices.h"
#include "common/errors.h"
#include "common/gbk.h"
#include "common/numbers.h"

namespace kelm {
namespace {

// Every byte up to and including space counts as blank, control bytes too. An empty text is blank,
// so OK starts disabled for a new skill.
bool BlankText(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// The effect list's rows that can be offered: a caption that is no number
// would end the choice list there.
std::vector<TListItem> NumberedRows(const std::vector<TListItem>& rows) {
  std::vector<TListItem> out;
  for (const TListItem& row : rows) {
    try {
      // The call is made only for its ConvertError: a caption it rejects leaves the row out.
      StrToInt(row.Caption);
      out.push_back(row);
    } catch (const ConvertError&) {
    }
  }
  return out;
}

std::string Without(std::string text, std::string_view drop) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [drop](char c) { return drop.find(c) != std::string_view::npos; }),
             text.end());
  return text;
}

// Gives -1 when the text is no entry, which the dialog shows as no selection.
int IndexOf(const TComboBox& combo, const std::string& text) {
  const auto& items = combo.Items();
  const auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

TSkillForm::TSkillForm(Ui* ui, const std::vector<TListItem>& effectRows)
    : TForm("SkillForm", "特技属性"),
      EffectLists{&CbBxSkill1, &CbBxSkill2, &CbBxSkill3,  &CbBxSkill4,  &CbBxSkill5,  &CbBxSkill6,
                  &CbBxSkill7, &CbBxSkill8, &CbBxSkill9, &CbBxSkill10, &CbBxSkill11, &CbBxSkill12},
      TroopBoxes{&CkBxSkillMatchQA, &CkBxSkillMatchJI, &CkBxSkillMatchNU,
                 &CkBxSkillMatchQI, &CkBxSkillMatchGJ, &CkBxSkillMatchJC},
      ui_(ui) {
  ClientWidth = 520;
  ClientHeight = 420;
  AlphaBlend = 240;
  EdNumber.ReadOnly = true;
  EdName.SetHint("最多输入4个全角字符");
  MmDescription.SetHint("最多输入33个全角字符");
  MmDescription.MaxLength = kSkillDescriptionBytes;
  LblSkillName.NewLine = true;
  LblSkillType.NewLine = true;
  LblSkillDescription.NewLine = true;
  BtnOK.Default = true;
  BtnOK.Result = ModalResult::Ok;
  BtnCancel.Cancel = true;
  BtnCancel.Result = ModalResult::Cancel;

  // offered_ counts "无" plus each numbered row, so every position from offered_ on belongs to
  // keptEffects_.
  const std::vector<std::string> choices = ListViewToChoices(NumberedRows(effectRows), effectPositions_);
  offered_ = static_cast<int>(choices.size());
  for (TComboBox* list : EffectLists) {
    list->SetItems(choices);
    list->SetItemIndex(0);
    list->OnChange = [this] { CbBxSkillChange(); };
  }
  EdName.OnChange = [this] { EdNameChange(); };
  MmDescription.OnChange = [this] { MmDescriptionChange(); };
  // Runs the name check once so that OK matches the starting name.
  EdNameChange();
}

void TSkillForm::ShowMessage(const std::string& text) const {
  if (ui_) ui_->ShowMessage(text);
}

void TSkillForm::ShowNew(int number) {
  EdNumber.SetText(std::to_string(number));
  EdName.SetText("");
  MmDescription.SetText("");
  CbBxType.SetItemIndex(0);
  CbBxLevel.SetItemIndex(0);
  for (TComboBox* list : EffectLists) list->SetItemIndex(0);
  for (TCheckBox* box : TroopBoxes) box->SetChecked(false);
  EdNameChange();
}

void TSkillForm::ShowRow(const TListItem& row) {
  using namespace skill_cell;
  auto field = [&row](int cell) {
    return cell < static_cast<int>(row.SubItems.size()) ? row.SubItems[cell] : std::string();
  };
  EdNumber.SetText(row.Caption);
  EdName.SetText(field(kName));
  MmDescription.SetText(field(kDescription));
  CbBxType.SetItemIndex(IndexOf(CbBxType, field(kCategory)));
  CbBxLevel.SetItemIndex(IndexOf(CbBxLevel, field(kLevel)));
  // Turns each effect field into a combo position. A field the lists do not offer first appends a
  // kept row to every combo.
  for (int i = 0; i < kSkillEffectSlots; ++i) EffectLists[i]->SetItemIndex(EffectPosition(field(kEffects + i)));
  const std::string flags = field(kTroops);
  for (int m = 0; m < kSkillTroopKinds; ++m)
    TroopBoxes[m]->SetChecked(m < static_cast<int>(flags.size()) && flags[m] == 'O');
  EdNameChange();
}

std::string TSkillForm::EffectAt(int position) const {
  if (position <= 0) return {};
  // Positions at or past offered_ index keptEffects_. With offered_ at 40, position 41 is kept
  // effect 1, and a position past the kept rows gives empty.
  if (position >= offered_) {
    const auto kept = static_cast<std::size_t>(position - offered_);
    return kept < keptEffects_.size() ? keptEffects_[kept] : std::string();
  }
  return std::to_string(effectPositions_.IdAtPosition(position));
}

// The position of an effect field: its offered row when the field is that
// row's number as it stands, else a row of its own (made once per text).
int TSkillForm::EffectPosition(const std::string& effect) {
  if (effect.empty()) return 0;
  try {
    const std::int32_t position = effectPositions_.PositionOfId(StrToInt(effect));
    // The round trip through EffectAt keeps text exact: "007" finds row 7, but EffectAt gives "7",
    // so "007" becomes a kept row and OK writes "007" back.
    if (position > 0 && EffectAt(position) == effect) return position;
  } catch (const ConvertError&) {
  }
  const auto kept = std::find(keptEffects_.begin(), keptEffects_.end(), effect);
  if (kept != keptEffects_.end()) return offered_ + static_cast<int>(kept - keptEffects_.begin());
  keptEffects_.push_back(effect);
  // Every combo gets the row, so all twelve lists stay the same length and one position means the
  // same effect in each.
  for (TComboBox* list : EffectLists) list->AddItem(effect + ": " + kEffectNotLoaded);
  return offered_ + static_cast<int>(keptEffects_.size()) - 1;
}

std::vector<std::string> TSkillForm::Fields(const std::vector<std::string>& old) const {
  using namespace skill_cell;
  auto kept = [&old](int cell) {
    return cell < static_cast<int>(old.size()) ? old[cell] : std::string();
  };
  std::vector<std::string> fields(kCount);
  fields[kName] = EdName.Text();
  fields[kDescription] = MmDescription.Text();
  // ItemIndex is -1 after ShowRow met an unknown category; in that case the old field is kept
  // instead of being written empty.
  fields[kCategory] = CbBxType.ItemIndex() >= 0 ? CbBxType.Text() : kept(kCategory);
  fields[kLevel] = CbBxLevel.ItemIndex() >= 0 ? CbBxLevel.Text() : kept(kLevel);
  for (int i = 0; i < kSkillEffectSlots; ++i) fields[kEffects + i] = EffectAt(EffectLists[i]->ItemIndex());
  // Starts from six "X"s and puts an "O" for each ticked box.
  std::string flags = kNoTroopKind;
  for (int m = 0; m < kSkillTroopKinds; ++m)
    if (TroopBoxes[m]->Checked()) flags[m] = 'O';
  fields[kTroops] = flags;
  return fields;
}

void TSkillForm::EdNameChange() {
  const std::string& text = EdName.Text();
  if (text.find(',') != std::string::npos) {
    ShowMessage(kCommaRefused);
    // The byte check and the OK state are settled by that second run on the comma-free text.
    EdName.SetText(Without(text, ","));  // runs this handler again
    return;
  }
  // What the game cannot hold whole is not taken.
  const std::string fitted = FitGameText(text, kSkillNameBytes);
  if (fitted != text) {
    EdName.SetText(fitted);
    return;
  }
  BtnOK.SetEnabled(!BlankText(text));
}

void TSkillForm::MmDescriptionChange() {
  const std::string& text = MmDescription.Text();
  if (text.find(',') != std::string::npos) {
    ShowMessage(kCommaRefused);
    MmDescription.SetText(Without(text, ","));
    return;
  }
  // Line breaks are also stripped, and any difference from the current text sets the text again,
  // which runs this handler once more.
  const std::string fitted = FitGameText(Without(text, "\r\n"), kSkillDescriptionBytes);
  if (fitted != text) MmDescription.SetText(fitted);
}

void TSkillForm::CbBxSkillChange() {
  for (int i = 0; i < kSkillEffectSlots; ++i)
    for (int j = i + 1; j < kSkillEffectSlots; ++j) {
      const int position = EffectLists[i]->ItemIndex();
      // Pairs are checked i before j, so the later of two equal choices is cleared. Position 0
      // ("无") may repeat.
      if (position <= 0 || EffectLists[j]->ItemIndex() != position) continue;
      ShowMessage(kRepeatedEffectMessage);
      EffectLists[j]->SetItemIndex(0);
    }
}

void TSkillForm::FormClose() {
  // Packs the chosen positions to the front in list order and pads with 0. For example, choices in
  // lists 2 and 5 move to lists 1 and 2.
  std::vector<int> chosen;
  for (TComboBox* list : EffectLists)
    if (list->ItemIndex() > 0) chosen.push_back(list->ItemIndex());
  chosen.resize(kSkillEffectSlots, 0);
  for (int i = 0; i < kSkillEffectSlots; ++i) EffectLists[i]->SetItemIndex(chosen[i]);
}

}  // namespace kelm
