#pragma once
// The fixture the technology table tests share: a main window with the
// tab's handlers bound, a recording Ui, and helpers to answer the dialogs
// and to look at rows and panels.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "support/fake_ui.h"
#include "tech/tech_dialogs.h"
#include "tech/tech_layout.h"
#include "tech/tech_table_rules.h"
#include "tech/tech_tables.h"

namespace kelm::test {

struct TechFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;

  TechFixture() {
    form.ui = &ui;
    WireTechnicalTab(form);
  }

  // The next dialog of type D is filled by `fill` and confirmed with OK.
  template <class D>
  void AnswerDialog(std::function<void(D&)> fill) {
    ui.onShowModal = [fill](TForm& shown) {
      auto* dialog = dynamic_cast<D*>(&shown);
      if (!dialog) return ModalResult::Cancel;
      fill(*dialog);
      dialog->BtnOK.Click();
      return dialog->Outcome() == ModalResult::Ok ? ModalResult::Ok : ModalResult::Cancel;
    };
  }

  // A common row of the list's layout with the fields that matter to a test.
  static TListItem CommonRow(int number, int series, int level, int prerequisite,
                             const std::string& cell, const std::string& name = "新科技") {
    return {std::to_string(number),
            {name, "枪兵", std::to_string(level), "1000", "1000", "3", std::to_string(prerequisite),
             "说明", cell, std::to_string(series)}};
  }
  static TListItem ExclusiveRow(int number, int unlock1 = -1, int unlock2 = -1) {
    return {std::to_string(number),
            {"专属" + std::to_string(number), "枪兵", "说明", std::to_string(unlock1),
             std::to_string(unlock2), "-1", "-1", "-1", "-1", "0"}};
  }

  // Common technologies 36..last added without cells, the grid rebuilt.
  void AddCommonUpTo(int last) {
    for (int n = kBuiltInCommonTechs; n <= last; ++n)
      form.LstVwTechC.AddItem(CommonRow(n, 0, 1, -1, ""));
    RebuildTechLayout(form);
  }

  std::vector<std::string> Captions(const TListView& list) const {
    std::vector<std::string> out;
    for (const TListItem& row : list.Items()) out.push_back(row.Caption);
    return out;
  }
  const TListItem& Common(int number) { return form.LstVwTechC.Item(FindTechRow(form.LstVwTechC, number)); }
  std::string CellOf(int number) { return TechCell(Common(number), common_col::kCell); }
  TechPanel& Panel(const std::string& code) { return *form.TechGrid.FindTechPanel(code); }
  void SelectCommon(int number) { form.LstVwTechC.Select(FindTechRow(form.LstVwTechC, number)); }
};

}  // namespace kelm::test
