#pragma once
// A main window with its status list wired, attached to an in-memory game,
// and the status choice lists of other tabs stood in by lists of the test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/status_names.h"
#include "rules/army/status_list.h"
#include "rules/army/status_wiring.h"
#include "rules/support/game_window.h"

namespace kelm::test {

struct StatusFixture : RulesFixture {
  // Stand-ins for the other tabs' status choices.
  TForm others{"Others"};
  TComboBox comboA{&others, "CbBxA", DefaultStatusNames(), 4};
  TComboBox comboB{&others, "CbBxB", DefaultStatusNames(), 0};
  TCheckListBox checks{&others, "CkLstC", DefaultStatusNames()};

  StatusFixture() : RulesFixture(57) {
    form.SpBtnTChn.SetDown(true);  // names go to the game as GBK unless a test says otherwise
    form.StatusChoiceCombos = {&comboA, &comboB};
    form.StatusChoiceChecks = {&checks};
    WireArmyStatus(form);
  }

  TListView& List() { return form.LstVwStatus; }
  const TListItem& Row(int i) { return form.LstVwStatus.Item(i); }

  // A row's cells 1..8 at once.
  void SetValues(int row, std::vector<std::string> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i)
      List().SetSubItem(row, static_cast<int>(i) + 1, cells[i]);
  }
};

}  // namespace kelm::test
