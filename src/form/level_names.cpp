/*
 * Holds the sixteen aptitude level names, lets the user edit them in a dialog, and pushes them
 * into the combo lists and value-list keys that show them. TLevelForm builds one label and one
 * edit per level when it is constructed, taking each edit's starting text from DefaultLevelNames.
 * Names and SetNames copy between those edits and a LevelNames array. BtnDefineLevelNameClick
 * shows the dialog modally. On OK it refills every registered list; on cancel it resets the edits
 * from the lists, so the next showing matches what the window displays.
 */
#include "form/level_names.h"

#include <cstdio>

#include "form/main_form.h"

namespace kelm {

const LevelNames& DefaultLevelNames() {
  // A function-local static, built once on first call and shared by the dialog's defaults and by
  // LevelNameItems.
  static const LevelNames names = {"Ｃ", "Ｂ", "Ａ", "Ｓ", "S1", "S2", "S3", "S4",
                                   "S5", "S6", "S7", "S8", "S9", "极",  "神",  "圣"};
  return names;
}

TLevelForm::TLevelForm() : TForm("LevelForm", "自定义适性名称") {
  ClientWidth = 360;
  ClientHeight = 320;
  AlphaBlend = 240;
  BtnOK.Result = ModalResult::Ok;
  BtnOK.Default = true;
  BtnOK.NewLine = true;
  BtnCancel.Result = ModalResult::Cancel;
  BtnCancel.Cancel = true;
}

std::vector<std::unique_ptr<TControl>> TLevelForm::BuildRows() {
  std::vector<std::unique_ptr<TControl>> rows;
  for (int level = 0; level < kLevelCount; ++level) {
    char caption[16];
    // Level 3 gives "第 03 级:". snprintf truncates the text rather than writing past the buffer if
    // it ever outgrows it.
    std::snprintf(caption, sizeof caption, "第 %02d 级:", level);
    auto label = std::make_unique<TLabel>(this, "LblLv" + std::to_string(level), caption);
    label->NewLine = true;
    auto edit = std::make_unique<TEdit>(this, "EdLv" + std::to_string(level),
                                        DefaultLevelNames()[level], KeyFilter::None, 2);
    // This runs during rows_'s initialiser, so edits_ must be declared before rows_. Afterwards
    // edits_[level] is EdLv(level), and the pointer stays valid because rows_ owns the edit.
    edits_.push_back(edit.get());
    rows.push_back(std::move(label));
    rows.push_back(std::move(edit));
  }
  return rows;
}

LevelNames TLevelForm::Names() const {
  LevelNames names;
  for (int level = 0; level < kLevelCount; ++level) names[level] = EdLv(level).Text();
  return names;
}

void TLevelForm::SetNames(const LevelNames& names) {
  for (int level = 0; level < kLevelCount; ++level) EdLv(level).SetText(names[level]);
}

void RefillLevelNames(const LevelNames& names, const std::vector<LevelNameList>& lists,
                      TValueListEditor* keys) {
  for (const LevelNameList& list : lists) {
    // The index is kept across SetItems, so the choice keeps its position when only the names
    // change.
    int selected = list.combo->ItemIndex();
    std::vector<std::string> items;
    for (int level = list.firstLevel; level < kLevelCount; ++level) items.push_back(names[level]);
    list.combo->SetItems(std::move(items));
    list.combo->SetItemIndex(selected);
  }
  if (keys) {
    // Row 0 is skipped and row i takes level i's name. The loop stops at sixteen or at the row
    // count, whichever is smaller.
    for (int row = 1; row < kLevelCount && row < keys->RowCount(); ++row)
      keys->SetCell(0, row, names[row]);
  }
}

std::optional<LevelNames> CurrentLevelNames(const std::vector<LevelNameList>& lists) {
  for (const LevelNameList& list : lists) {
    // A list that starts above level 0 or holds fewer than sixteen items cannot give every level,
    // so it is passed over.
    if (list.firstLevel != 0 || list.combo->Items().size() < kLevelCount) continue;
    LevelNames names;
    for (int level = 0; level < kLevelCount; ++level) names[level] = list.combo->Items()[level];
    return names;
  }
  return std::nullopt;
}

void TMainForm::BtnDefineLevelNameClick() {
  if (!ui) return;
  // The names are read before showing, as the fallback when no list can give all sixteen.
  LevelNames before = LevelForm.Names();
  if (ui->ShowModal(LevelForm) != ModalResult::Ok) {
    // The dialog forgets what was typed: it shows the lists' names next time.
    LevelForm.SetNames(CurrentLevelNames(LevelNameLists).value_or(before));
    return;
  }
  RefillLevelNames(LevelForm.Names(), LevelNameLists, LevelNameKeys);
}

}  // namespace kelm
