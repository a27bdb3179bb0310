#pragma once
// A main window attached to an in-memory game that already holds the base
// patch (whose terrain-cost block the supply search writes into), with a
// program folder whose army layout files each hold one known record, and
// byte maps to compare what the army writer leaves in the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/block.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "platform/memory/memory_process.h"
#include "rules/army/army_rules.h"
#include "rules/base/common_functions.h"
#include "support/fake_ui.h"

namespace kelm::test {

using ByteMap = std::map<std::uint32_t, std::uint8_t>;

inline void Put(ByteMap& m, std::uint32_t address, std::vector<std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) m[address + static_cast<std::uint32_t>(i)] = bytes[i];
}
inline void PutInt(ByteMap& m, std::uint32_t address, std::uint32_t width, std::uint32_t v) {
  for (std::uint32_t i = 0; i < width; ++i) m[address + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void PutF32(ByteMap& m, std::uint32_t address, float f) {
  std::uint32_t v;
  std::memcpy(&v, &f, 4);
  PutInt(m, address, 4, v);
}
inline void PutBlock(ByteMap& m, const patch::Block& b) {
  Put(m, b.address, {b.bytes.begin(), b.bytes.end()});
}

// Differences as readable lines (at most 20), empty when equal.
inline std::string Diff(const ByteMap& expected, const ByteMap& actual) {
  std::ostringstream out;
  int shown = 0;
  auto line = [&](std::uint32_t a, const char* what, int e, int g) {
    if (shown++ < 20)
      out << std::hex << "0x" << a << ": " << what << " expected " << e << " got " << g << "\n";
  };
  for (const auto& [a, v] : expected) {
    auto it = actual.find(a);
    if (it == actual.end()) line(a, "not written,", v, -1);
    else if (it->second != v) line(a, "differs,", v, it->second);
  }
  for (const auto& [a, v] : actual)
    if (!expected.count(a)) line(a, "unexpected write,", -1, v);
  return out.str();
}

inline constexpr std::uint32_t kUiRecords = 0x7f1ad0;
// The records the fixture's layout files write, one byte each.
inline constexpr std::uint32_t kCommandAndLogisticRecord = kUiRecords + 7 * 24;
inline constexpr std::uint32_t kLogisticRecord = kUiRecords + 8 * 24;
inline constexpr std::uint32_t kBigMapRecord = kUiRecords + 9 * 24;

inline void WriteLayout(const std::filesystem::path& appDir, const std::string& name,
                        const std::string& text) {
  std::ofstream(appDir / "ui-data" / name, std::ios::binary) << text;
}

inline void AddArmyLayouts(const std::filesystem::path& appDir) {
  std::filesystem::create_directories(appDir / "ui-data");
  WriteLayout(appDir, "ArmyCmdAndLgst-Enable.kui", "; always\r\n7:A7\r\n");
  WriteLayout(appDir, "ArmyLogistic-Enable.kui", "8:E8\r\n");
  WriteLayout(appDir, "ArmyLogistic-Disable.kui", "8:D8\r\n");
  WriteLayout(appDir, "ArmyCommandBigMap-Enable.kui", "9:E9\r\n");
  WriteLayout(appDir, "ArmyCommandBigMap-Disable.kui", "9:D9\r\n");
}

// A window on a fresh game of its own that holds the base patch.
struct ArmyGame {
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game;

  ArmyGame(std::uint32_t id, const std::string& appDir, bool withBase = true)
      : game(std::make_shared<platform::MemoryProcess>(id)) {
    form.GameProcess = game->Open();
    form.ui = &ui;
    form.AppDir = appDir;
    // Texts go to the game as GBK: the traditional edition's button down.
    form.SpBtnTChn.SetDown(true);
    if (withBase) WriteCommonFunctions(form);
    game->ClearWrites();
  }

  ByteMap Written() const {
    ByteMap m;
    for (const auto& [address, bytes] : game->WrittenRuns()) Put(m, address, bytes);
    return m;
  }
  bool WrittenAt(std::uint32_t address) const {
    for (const auto& w : game->Writes())
      if (address >= w.address && address < w.address + w.bytes.size()) return true;
    return false;
  }
};

struct ArmyFixture : ::testing::Test {
  TempDir dir;
  ArmyFixture() {
    AddArmyLayouts(dir.path());
    patch::Originals().Clear();
    patch::Installed().Clear();
  }
  std::unique_ptr<ArmyGame> NewGame(bool withBase = true) {
    return std::make_unique<ArmyGame>(nextId_++, dir.str(), withBase);
  }

 private:
  std::uint32_t nextId_ = 101;
};

}  // namespace kelm::test
