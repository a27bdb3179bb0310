#pragma once
// A main window with its status list wired, attached to an in-memory game,
// and the status choice lists of other tabs stood in by lists of the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "form/status_names.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "platform/memory/memory_process.h"
#include "rules/army/status_list.h"
#include "rules/army/status_wiring.h"
#include "rules/general/general_fixture.h"
#include "support/fake_ui.h"

namespace kelm::test {

struct StatusFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game = std::make_shared<platform::MemoryProcess>(57);
  // Stand-ins for the other tabs' status choices.
  TForm others{"Others"};
  TComboBox comboA{&others, "CbBxA", DefaultStatusNames(), 4};
  TComboBox comboB{&others, "CbBxB", DefaultStatusNames(), 0};
  TCheckListBox checks{&others, "CkLstC", DefaultStatusNames()};

  StatusFixture() {
    form.GameProcess = game->Open();
    form.ui = &ui;
    form.SpBtnTChn.SetDown(true);  // names go to the game as GBK unless a test says otherwise
    patch::Originals().Clear();
    patch::Installed().Clear();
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

  ByteMap Written() const {
    ByteMap m;
    for (const auto& [address, bytes] : game->WrittenRuns()) Put(m, address, bytes);
    return m;
  }
};

}  // namespace kelm::test
