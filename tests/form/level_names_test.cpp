/*
 * Tests the level-names dialog and how its names reach the main form. TMainForm keeps
 * LevelNameLists, pairs of a combo box and the first level it lists, and LevelNameKeys, a
 * value-list editor whose key rows are level names. BtnDefineLevelNameClick shows LevelForm
 * modally through ui; on Ok the new names are refilled into the lists and key rows, keeping
 * selections and values, and on Cancel the dialog goes back to the names it started with. FakeUi's
 * onShowModal plays the user, and RefillLevelNames is also called directly.
 */
#include "form/level_names.h"

#include <gtest/gtest.h>

#include "form/main_form.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

// The names from index `from` to the end; with the 16 names, Levels(1, …) gives 15.
std::vector<std::string> Levels(int from, const LevelNames& names) {
  return {names.begin() + from, names.end()};
}

// The four level lists and the experience keys as the generals and tactics
// tabs register them.
struct LevelTabs {
  TGroupBox tab{nullptr, "Tab", ""};
  // The starting selections 3, 1, 2 and 1 differ, so after a refill each list can be seen to have
  // kept its own.
  TComboBox limit{&tab, "CbBxLvLimit", Levels(0, DefaultLevelNames()), 3};
  TComboBox trainB{&tab, "CbBxLvTrainLimitB", Levels(0, DefaultLevelNames()), 1};
  TComboBox trainA{&tab, "CbBxLvTrainLimitA", Levels(0, DefaultLevelNames()), 2};
  // This list starts at level 1, so its index 1 is level 2; it is registered below with the same
  // offset 1.
  TComboBox hitsPlus{&tab, "CbBxAtkHitsPlusLv", Levels(1, DefaultLevelNames()), 1};
  TValueListEditor exp{&tab, "VLELvExp", "等级", "经验", Rows()};

  // One row per level from 1 up to kLevelCount - 1, valued level * 100 (level 4 gives "400");
  // level 0 has no row.
  static std::vector<std::pair<std::string, std::string>> Rows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int level = 1; level < kLevelCount; ++level)
      rows.emplace_back(DefaultLevelNames()[level], std::to_string(level * 100));
    return rows;
  }
  void Register(TMainForm& form) {
    // The second value of each pair is the first level the list holds, matching the Levels offset
    // each list was built with.
    form.LevelNameLists = {{&limit, 0}, {&trainB, 0}, {&trainA, 0}, {&hitsPlus, 1}};
    form.LevelNameKeys = &exp;
  }
};

// Names "L0" to "L15", each different from the default at its index, so a refill is visible in
// every list.
LevelNames Renamed() {
  LevelNames names;
  for (int level = 0; level < kLevelCount; ++level) names[level] = "L" + std::to_string(level);
  return names;
}

TEST(LevelForm, SixteenEditsWithTheDefaultNames) {
  TLevelForm dialog;
  EXPECT_EQ(dialog.Caption(), "自定义适性名称");
  EXPECT_EQ(dialog.ClientWidth, 360);
  EXPECT_EQ(dialog.ClientHeight, 320);
  EXPECT_EQ(dialog.Names(), DefaultLevelNames());
  EXPECT_EQ(DefaultLevelNames()[0], "Ｃ");
  EXPECT_EQ(DefaultLevelNames()[12], "S9");
  EXPECT_EQ(DefaultLevelNames()[15], "圣");
  for (int level = 0; level < kLevelCount; ++level) {
    EXPECT_EQ(dialog.EdLv(level).Name(), "EdLv" + std::to_string(level));
    EXPECT_EQ(dialog.EdLv(level).MaxLength, 2);
  }
  EXPECT_EQ(FindControl(dialog, "LblLv7")->Caption(), "第 07 级:");
  EXPECT_EQ(dialog.BtnOK.Result, ModalResult::Ok);
  EXPECT_EQ(dialog.BtnCancel.Result, ModalResult::Cancel);
  // The buttons come after the sixteen rows.
  EXPECT_EQ(dialog.Children().back(), &dialog.BtnCancel);
}

TEST(LevelNames, OkRefillsEveryListAndKeepsTheSelections) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  LevelTabs tabs;
  tabs.Register(form);
  tabs.limit.SetItemIndex(15);
  // Checks that the dialog shown is the form's LevelForm, enters the new names and answers Ok.
  ui.onShowModal = [&](TForm& shown) {
    EXPECT_EQ(&shown, &form.LevelForm);
    form.LevelForm.SetNames(Renamed());
    return ModalResult::Ok;
  };
  form.BtnDefineLevelNameClick();

  EXPECT_EQ(tabs.limit.Items(), Levels(0, Renamed()));
  EXPECT_EQ(tabs.trainB.Items(), Levels(0, Renamed()));
  EXPECT_EQ(tabs.hitsPlus.Items(), Levels(1, Renamed()));  // still levels 1..15
  // Index 15 is still valid because the refilled list again has 16 items.
  EXPECT_EQ(tabs.limit.ItemIndex(), 15);
  EXPECT_EQ(tabs.trainB.ItemIndex(), 1);
  EXPECT_EQ(tabs.trainA.ItemIndex(), 2);
  EXPECT_EQ(tabs.hitsPlus.ItemIndex(), 1);
  // Row 0 is the title row; refilled keys start at row 1, and the values stay row * 100.
  EXPECT_EQ(tabs.exp.Cell(0, 0), "等级");  // the title row stays
  for (int row = 1; row < kLevelCount; ++row) {
    EXPECT_EQ(tabs.exp.Key(row), "L" + std::to_string(row));
    EXPECT_EQ(tabs.exp.Value(row), std::to_string(row * 100));
  }
  EXPECT_EQ(ui.modalForms, (std::vector<std::string>{"LevelForm"}));
}

TEST(LevelNames, CancelForgetsWhatWasTyped) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  LevelTabs tabs;
  tabs.Register(form);
  // Names the lists got elsewhere (a configuration) are what the dialog shows again.
  RefillLevelNames(Renamed(), form.LevelNameLists, form.LevelNameKeys);
  ui.onShowModal = [&](TForm&) {
    form.LevelForm.EdLv(4).SetText("XX");
    return ModalResult::Cancel;
  };
  form.BtnDefineLevelNameClick();
  EXPECT_EQ(form.LevelForm.Names(), Renamed());
  EXPECT_EQ(tabs.limit.Items(), Levels(0, Renamed()));
  EXPECT_EQ(tabs.exp.Key(4), "L4");
}

// No lists or key editor are registered, yet Cancel still restores the dialog's names to the
// defaults.
TEST(LevelNames, CancelWithoutListsRestoresTheDialog) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  ui.onShowModal = [&](TForm&) {
    form.LevelForm.EdLv(0).SetText("XX");
    return ModalResult::Cancel;
  };
  form.BtnDefineLevelNameClick();
  EXPECT_EQ(form.LevelForm.Names(), DefaultLevelNames());
}

TEST(LevelNames, RefillSkipsMissingKeyRows) {
  // An empty list with no selection.
  TComboBox combo(nullptr, "CbBx", {}, -1);
  TValueListEditor shortKeys(nullptr, "VLE", "k", "v", {{"a", "1"}, {"b", "2"}});
  // The editor has only a title row and two key rows, so levels past row 2 get no row and none is
  // added: RowCount stays 3. The combo fills with all 16 names and its -1 index is kept.
  RefillLevelNames(Renamed(), {{&combo, 0}}, &shortKeys);
  EXPECT_EQ(combo.Items().size(), 16u);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(shortKeys.Key(2), "L2");
  EXPECT_EQ(shortKeys.RowCount(), 3);
}

}  // namespace
}  // namespace kelm
