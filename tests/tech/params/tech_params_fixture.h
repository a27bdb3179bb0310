#pragma once
// A main window on an in-memory game for the technology parameter writer,
// with a program folder holding the layout files the earlier writers apply,
// so that those writers can install the code the parameters fill; the
// stores of originals and installed blocks are cleared before and after.

#include <gtest/gtest.h>

#include <string>

#include "app/apply_steps.h"
#include "common/temp_dir.h"
#include "rules/support/game_window.h"
#include "support/program_folder.h"

namespace kelm::test {

struct TechWindow : GameWindow {
  TempDir dir;

  TechWindow() : GameWindow(7017) {
    ClearPatchStores();
    AddShippedLayouts(dir.path());
    form.AppDir = dir.str();
  }
  ~TechWindow() { ClearPatchStores(); }

  // Apply's steps before WriteTechParameters, then the game's write log is
  // cleared so that only the technology writer's writes remain in it.
  void RunEarlierWriters() {
    for (const ApplyStep& step : ApplySteps()) {
      if (std::string(step.name) == "WriteTechParameters") break;
      if (step.write) step.write(form);
    }
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    game->ClearWrites();
  }
};

struct TechParamsFixture : ::testing::Test, TechWindow {};

}  // namespace kelm::test
