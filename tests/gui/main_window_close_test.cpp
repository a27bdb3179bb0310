// Closing the main window, or an end asked for from outside (a signal),
// while a run holds the game: the hold comes off first, then the window
// closes by itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <csignal>

#include "app/apply.h"
#include "app/attach.h"
#include "gui/end_requests.h"
#include "gui/main_fixture.h"
#include "platform/memory/memory_process.h"
#include "support/apply_window.h"
#include "support/deadline.h"

namespace kelm::gui {
namespace {

using platform::Bytes;

const Bytes kHeld(std::begin(kHoldPatchHeld), std::end(kHoldPatchHeld));
const Bytes kReleased(std::begin(kHoldPatchReleased), std::end(kHoldPatchReleased));

// The main window of the running test, for the steps below.
MainWindow* g_main = nullptr;

void WriteByte(TMainForm& form, std::uint32_t address, std::uint8_t value) {
  form.GameProcess->Write(address, &value, 1);
}
// The user closes the window while this step runs.
void ClosesTheMainWindow(TMainForm& form) {
  WriteByte(form, 0x8e8400, 1);
  g_main->close();
}
void WritesAfter(TMainForm& form) { WriteByte(form, 0x8e8300, 7); }

struct ClosingFixture : ::testing::Test {
  MainFixture f;
  platform::MemoryProcessSystem system;
  platform::MemoryProcess& game = test::GameWithItsData(system);

  ClosingFixture() {
    game.Preset(kHoldPatchAddress, kReleased);
    f.form.Processes = &system;
    // The window's events run in the model's waits and progress steps.
    f.ui.onProcessMessages = [] { QCoreApplication::processEvents(); };
    f.Start();
    g_main = &f.Main();
  }
  ~ClosingFixture() override { g_main = nullptr; }

  std::vector<Bytes> HoldWrites() const {
    std::vector<Bytes> out;
    for (const auto& w : game.WritesOfStep("HoldPatch"))
      if (w.address == kHoldPatchAddress) out.push_back(w.bytes);
    return out;
  }
};

// Closed during a step: no later step goes in, the hold comes off, and the
// window closes without a second close.
TEST_F(ClosingFixture, ClosedDuringTheStepsTheWindowClosesOnceTheHoldIsOff) {
  const ApplyStep steps[] = {{"ClosesTheMainWindow", "关闭", &ClosesTheMainWindow},
                             {"WritesAfter", "后续", &WritesAfter}};
  RunApply(f.form, steps);
  EXPECT_EQ(game.Peek(0x8e8400, 1), Bytes{1});
  EXPECT_EQ(game.Peek(0x8e8300, 1), Bytes{0});
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Main().isVisible(); }, test::kDeadlineMs));
}

// SIGTERM while the run waits for the game's data and a modal box is open:
// the box is dismissed, the wait ends, the hold comes off, the window closes.
TEST_F(ClosingFixture, ATerminationSignalEndsTheWaitReleasesTheGameAndClosesTheWindow) {
  game.PresetU32(kDataLoadedSecond, 0);
  EndRequests ends(f.Main());
  bool boxDismissed = false;
  int sleeps = 0;
  f.ui.onSleep = [&](int) {
    if (++sleeps != 1) return;
    QMessageBox box(QMessageBox::NoIcon, "t", "t", QMessageBox::Ok, &f.Main());
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    box.exec();
    boxDismissed = true;
  };
  const ApplyStep steps[] = {{"WritesAfter", "后续", &WritesAfter}};
  RunApply(f.form, steps);
  EXPECT_TRUE(boxDismissed);
  EXPECT_EQ(sleeps, 1);
  EXPECT_EQ(game.Peek(0x8e8300, 1), Bytes{0});
  EXPECT_EQ(HoldWrites(), (std::vector<Bytes>{kHeld, kReleased}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Main().isVisible(); }, test::kDeadlineMs));
}

}  // namespace
}  // namespace kelm::gui
