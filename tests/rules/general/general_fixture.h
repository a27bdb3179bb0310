#pragma once
// A main window attached to an in-memory game, with a program folder whose
// two general-name layout files each hold one known record, and byte maps
// to compare what the game ends up holding.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/block.h"
#include "patch/originals.h"
#include "platform/memory/memory_process.h"
#include "support/fake_ui.h"

namespace kelm::test {

// Final byte of every address written.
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

struct GeneralFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game = std::make_shared<platform::MemoryProcess>(41);
  TempDir dir;

  GeneralFixture() {
    form.GameProcess = game->Open();
    form.ui = &ui;
    form.AppDir = dir.str();
    std::filesystem::create_directories(dir.path() / "ui-data");
    WriteLayout("WidthOfGeneralName-Enable.kui", "; wide names\r\n5:AA BB\r\n");
    WriteLayout("WidthOfGeneralName-Disable.kui", "; narrow names\r\n6:CC\r\n");
    // Level names go to the game as GBK: the traditional edition's button down.
    form.SpBtnTChn.SetDown(true);
    patch::Originals().Clear();
  }

  void WriteLayout(const std::string& name, const std::string& text) {
    std::ofstream(dir.path() / "ui-data" / name, std::ios::binary) << text;
  }

  // Everything the run left in the game, byte by byte.
  ByteMap Written() const {
    ByteMap m;
    for (const auto& [address, bytes] : game->WrittenRuns()) Put(m, address, bytes);
    return m;
  }
  bool WasWritten(std::uint32_t address) const { return WrittenAt(*game, address); }

  static bool WrittenAt(const platform::MemoryProcess& g, std::uint32_t address) {
    for (const auto& w : g.Writes())
      if (address >= w.address && address < w.address + w.bytes.size()) return true;
    return false;
  }
};

}  // namespace kelm::test
