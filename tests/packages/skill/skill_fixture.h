#pragma once
// The skill tab as its tests see it: a wired main window with the default
// table, a recording Ui, and a few rows in the skill-effect list for the
// dialog's choices.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "packages/skill/skill_form.h"
#include "packages/skill/skill_list.h"
#include "packages/skill/skill_row.h"
#include "packages/skill/wiring.h"
#include "support/fake_ui.h"

namespace kelm::test {

// Effect rows in list order: number, name, description.
inline const std::vector<TListItem>& SampleEffectRows() {
  static const std::vector<TListItem> rows = {
      {"0", {"陆上无视ZOC", ""}, false},  {"1", {"会心一击", ""}, false},
      {"5", {"操舵", ""}, false},          {"7", {"搬运", ""}, false},
      {"35", {"枪兵会心", ""}, false},     {"300", {"扩展效果", ""}, false},
  };
  return rows;
}

// The seventeen fields of a row from the ones given, padded with empty ones.
inline std::vector<std::string> Fields(std::vector<std::string> given) {
  given.resize(skill_cell::kCount);
  return given;
}

struct SkillFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;

  SkillFixture() {
    form.ui = &ui;
    WireSkillTab(form);
    for (const TListItem& row : SampleEffectRows()) form.LstVwSkillEffect.AddItem(row);
  }

  TListView& List() { return form.LstVwSkill; }
  const TListItem& Row(int number) {
    const int at = FindSkillRow(List(), number);
    EXPECT_GE(at, 0) << "no row " << number;
    return List().Item(at < 0 ? 0 : at);
  }
  bool Has(int number) { return FindSkillRow(List(), number) >= 0; }
  void Select(int number) { List().Select(FindSkillRow(List(), number)); }
  std::vector<std::string> Captions() {
    std::vector<std::string> out;
    for (const TListItem& row : List().Items()) out.push_back(row.Caption);
    return out;
  }

  // The next dialog: `act` runs on it, then it closes with `result`.
  void NextDialog(std::function<void(TSkillForm&)> act, ModalResult result = ModalResult::Ok) {
    ui.onShowModal = [act, result](TForm& shown) {
      auto* dialog = dynamic_cast<TSkillForm*>(&shown);
      EXPECT_NE(dialog, nullptr);
      if (dialog && act) act(*dialog);
      return result;
    };
  }
  // Runs a popup menu entry as the user picks it.
  void Choose(const char* entry) {
    form.PopMenuSkill.Popup();
    for (int i = 0; i < static_cast<int>(form.PopMenuSkill.Items.size()); ++i)
      if (form.PopMenuSkill.Items[i].Name == entry) form.PopMenuSkill.Choose(i);
  }
};

}  // namespace kelm::test
