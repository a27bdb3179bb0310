#pragma once
// A main window attached to an in-memory game, the byte-map helpers of the
// generals tab's tests, and the stores of originals and installed blocks
// cleared for each test.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "patch/block.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "platform/memory/memory_process.h"
#include "rules/general/general_fixture.h"
#include "support/fake_ui.h"

namespace kelm::test {

inline void PutBlockWith(ByteMap& m, const patch::Block& b,
                         std::initializer_list<std::pair<const char*, std::uint32_t>> values) {
  PutBlock(m, b);
  for (const auto& [label, v] : values) {
    const patch::BlockValue& slot = b.value(label);
    PutInt(m, b.address + slot.offset, slot.width, v);
  }
}

struct TacticsFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game = std::make_shared<platform::MemoryProcess>(47);

  TacticsFixture() {
    form.GameProcess = game->Open();
    form.ui = &ui;
    patch::Originals().Clear();
    patch::Installed().Clear();
  }

  ByteMap Written() const {
    ByteMap m;
    for (const auto& [address, bytes] : game->WrittenRuns()) Put(m, address, bytes);
    return m;
  }
  static bool WrittenAt(const platform::MemoryProcess& g, std::uint32_t address) {
    for (const auto& w : g.Writes())
      if (address >= w.address && address < w.address + w.bytes.size()) return true;
    return false;
  }
  float F32At(std::uint32_t address) const {
    const platform::Bytes b = game->Peek(address, 4);
    float f;
    std::memcpy(&f, b.data(), 4);
    return f;
  }
};

}  // namespace kelm::test
