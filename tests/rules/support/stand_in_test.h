#pragma once
// The fixture of the tests that apply through the native backend: a main
// window attached to a stand-in game of its own, whose data are loaded from
// the start (so no wait has anything to wait for), with a program folder of
// its own (empty, or with the layout files the program ships), and the
// stores of originals and installed blocks cleared before and after.
//
//   using CastleRulesInStandIn = StandInTest<ProgramFolder::ShippedLayouts>;
//   TEST_F(CastleRulesInStandIn, ...) { ...; RunApply(form, steps); game.WordAt(...); }

#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "form/main_form.h"
#include "rules/support/game_window.h"
#include "standin/standin_runner.h"
#include "support/fake_ui.h"
#include "support/program_folder.h"

namespace kelm::test {

enum class ProgramFolder { Empty, ShippedLayouts };

template <ProgramFolder kFolder = ProgramFolder::Empty>
struct StandInTest : ::testing::Test {
  StandIn game;
  TempDir appDir;
  TMainForm form;
  FakeUi ui;

  StandInTest() {
    if (kFolder == ProgramFolder::ShippedLayouts) AddShippedLayouts(appDir.path());
    form.ui = &ui;
    form.AppDir = appDir.str();
    form.Processes = &game.Processes();
    ClearPatchStores();
  }
  ~StandInTest() override { ClearPatchStores(); }
};

}  // namespace kelm::test
