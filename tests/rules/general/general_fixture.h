#pragma once
// A main window attached to an in-memory game, with a program folder whose
// two general-name layout files each hold one known record.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/temp_dir.h"
#include "rules/support/game_window.h"

namespace kelm::test {

struct GeneralFixture : RulesFixture {
  TempDir dir;

  GeneralFixture() : RulesFixture(41) {
    form.AppDir = dir.str();
    std::filesystem::create_directories(dir.path() / "ui-data");
    WriteLayout("WidthOfGeneralName-Enable.kui", "; wide names\r\n5:AA BB\r\n");
    WriteLayout("WidthOfGeneralName-Disable.kui", "; narrow names\r\n6:CC\r\n");
    // Level names go to the game as GBK: the traditional edition's button down.
    form.SpBtnTChn.SetDown(true);
  }

  void WriteLayout(const std::string& name, const std::string& text) {
    std::ofstream(dir.path() / "ui-data" / name, std::ios::binary) << text;
  }
};

}  // namespace kelm::test
