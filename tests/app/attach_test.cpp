/*
 * Tests how the tool attaches to a running DORV8QX.EXE and what the main form then shows. Most
 * tests fill a MemoryProcessSystem with processes, point the form's Processes at it and call
 * AttachToGame, AttachToHeldGame or the scan timer. They then check the game's allocations, writes
 * and open handles alongside the status caption, colour, Apply button and timer interval. StatusOf
 * is tested alone, and AttachGame is tested without a form; the last tests repeat the main paths
 * against real processes reached through the platform backend. The run records, kept originals and
 * installed-code stores are shared between tests, so tests that use them clear them first.
 */
#include "app/attach.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "patch/run_record.h"
#include "platform/memory/memory_process.h"
#include "standin/standin_runner.h"
#include "support/fake_ui.h"
#include "support/forwarding.h"
#include "support/patch_stores.h"

namespace kelm {
namespace {

using platform::MemoryProcess;
using platform::MemoryProcessSystem;

// The attached prefix is followed by ExtMem as eight upper-case hex digits and a closing bracket,
// as the cases below show; the other two texts are shown whole.
const std::string kAttachedPrefix = " 已打开DORV8QX进程，ExtMem=[";
const std::string kOtherBuildText = " DORV8QX版本不是QX1.1";
const std::string kNotRunningText = " 没有找到正运行的DORV8QX";

// Adds a process with the supported marker written where the attach check reads it. Pass another
// marker to look like another build, another name to test name matching, or an id to reuse a
// process id; id 0 goes to Add as it is.
MemoryProcess& AddGame(MemoryProcessSystem& system, std::uint32_t marker = kSupportedVersionMarker,
                       const std::string& name = "DORV8QX.EXE", std::uint32_t id = 0) {
  MemoryProcess& game = system.Add(name, id);
  game.PresetU32(kVersionMarkerAddress, marker);
  return game;
}

// The four things the form shows after an attach: the panel caption, its colour, whether Apply is
// enabled, and the scan timer's interval.
struct Shown {
  std::string text;
  std::int64_t color;
  bool apply;
  int period;
};

// Reads all four outputs off the form, so one comparison covers them.
Shown ShownOn(const TMainForm& form) {
  return {form.PnlStatus.Caption(), form.PnlStatus.Color(), form.BtnApply.Enabled(), form.TimerScan.Interval()};
}

// Compares field by field, so a failure names the field that differs and the remaining fields are
// still checked.
void ExpectShown(const TMainForm& form, const Shown& expected) {
  const Shown shown = ShownOn(form);
  EXPECT_EQ(shown.text, expected.text);
  EXPECT_EQ(shown.color, expected.color);
  EXPECT_EQ(shown.apply, expected.apply);
  EXPECT_EQ(shown.period, expected.period);
}

// The system is declared before the form, so the form and any handle it holds are destroyed before
// the system they came from.
class AttachTest : public testing::Test {
 protected:
  AttachTest() { form.Processes = &system; }
  MemoryProcessSystem system;
  TMainForm form;
};

// StatusOf maps a result code and an ExtMem value to the status alone. Only an attached result
// with a nonzero block enables Apply and gives the longer period; every other row, including
// attached with ExtMem 0, disables Apply and gives the shorter period, so the scan tries again
// sooner.
TEST(AttachStatusTest, EachResultShowsItsTextColourButtonAndPeriod) {
  struct Case {
    int result;
    std::uint32_t extMem;
    Shown shown;
  };
  // The second row checks that a block near the top of the 32-bit range prints as FFFF0000.
  const Case cases[] = {
      {kAttached, 0x0A1B0000, {kAttachedPrefix + "0A1B0000]", 0x50CF86, true, 10000}},
      {kAttached, 0xFFFF0000, {kAttachedPrefix + "FFFF0000]", 0x50CF86, true, 10000}},
      // Attached but without a block: nothing to apply into yet; try again soon.
      {kAttached, 0, {kAttachedPrefix + "00000000]", 0x50CF86, false, 3000}},
      {kOtherBuild, 0, {kOtherBuildText, 0x33CCFF, false, 3000}},
      {kGameNotRunning, 0, {kNotRunningText, 0x6666FF, false, 3000}},
  };
  for (const Case& c : cases) {
    const AttachStatus status = StatusOf(c.result, c.extMem);
    EXPECT_EQ(status.result, c.result);
    EXPECT_EQ(status.text, c.shown.text);
    EXPECT_EQ(status.color, c.shown.color);
    EXPECT_EQ(status.applyEnabled, c.shown.apply);
    EXPECT_EQ(status.timerPeriod, c.shown.period);
  }
}

// With the supported marker and an empty slot, the attach allocates one block of 0x100000 bytes
// and stores its address in kExtMemSlot. The game records one write of 4 bytes at 0x7201954 and no
// other.
TEST_F(AttachTest, TheSupportedBuildGetsItsBlockAndTheAttachedState) {
  MemoryProcess& game = AddGame(system);
  EXPECT_EQ(AttachToGame(form, true), kAttached);

  ASSERT_EQ(game.Allocations().size(), 1u);
  const platform::Allocation block = game.Allocations()[0];
  EXPECT_EQ(block.size, 0x100000u);
  EXPECT_EQ(game.PeekU32(kExtMemSlot), block.address);
  EXPECT_EQ(game.Writes(), (std::vector<platform::WriteRecord>{
                               {0x7201954, game.Peek(0x7201954, 4), ""}}));
  EXPECT_EQ(form.ExtMem, block.address);
  ASSERT_TRUE(form.GameProcess);
  EXPECT_EQ(form.GameProcess->Id(), game.Id());
  // 10000000 is the address the test expects this first allocation in the in-memory process to
  // get.
  ExpectShown(form, {kAttachedPrefix + "10000000]", 0x50CF86, true, 10000});
}

// Another build is still opened and its handle kept, but nothing is allocated or written, so
// ExtMem stays 0 and Apply stays off.
TEST_F(AttachTest, AnotherBuildIsOpenedButGetsNoBlock) {
  MemoryProcess& game = AddGame(system, 0x0079C135);
  EXPECT_EQ(AttachToGame(form, true), kOtherBuild);
  EXPECT_TRUE(game.Allocations().empty());
  EXPECT_TRUE(game.Writes().empty());
  ASSERT_TRUE(form.GameProcess);
  EXPECT_EQ(form.GameProcess->Id(), game.Id());
  EXPECT_EQ(form.ExtMem, 0u);
  ExpectShown(form, {kOtherBuildText, 0x33CCFF, false, 3000});
}

// With false passed for the check, an unknown marker is attached and gets a block just as the
// supported build does.
TEST_F(AttachTest, WithTheCheckOffAnyBuildIsAttached) {
  MemoryProcess& game = AddGame(system, 0x12345678);
  EXPECT_EQ(AttachToGame(form, false), kAttached);
  ASSERT_EQ(game.Allocations().size(), 1u);
  EXPECT_EQ(game.PeekU32(kExtMemSlot), game.Allocations()[0].address);
  ExpectShown(form, {kAttachedPrefix + "10000000]", 0x50CF86, true, 10000});
}

// A nonzero value already in the slot is taken as the block, so the attach neither allocates nor
// writes.
TEST_F(AttachTest, AnExistingBlockIsReused) {
  MemoryProcess& game = AddGame(system);
  game.PresetU32(kExtMemSlot, 0x0B5C0000);
  EXPECT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_TRUE(game.Allocations().empty());
  EXPECT_TRUE(game.Writes().empty());
  EXPECT_EQ(form.ExtMem, 0x0B5C0000u);
  ExpectShown(form, {kAttachedPrefix + "0B5C0000]", 0x50CF86, true, 10000});
}

// An attach reads nothing of what earlier runs left, whatever the game
// holds: not the record block's slot, which the base patches set too, nor
// the game's record of the runs (Apply reads it when it holds the game).
TEST_F(AttachTest, AnAttachLeavesTheGamesRecordUnread) {
  MemoryProcess& game = AddGame(system);
  game.PresetU32(kExtMemSlot, 0x0B5C0000);
  game.PresetU32(kExtRecordBlockSlot, 0x0C000000);
  // Cleared so that the Of call below has to read the game itself.
  patch::RunRecords().Clear();
  // Two rounds of both attach paths. If either had read the run record, Of would return the cached
  // empty record instead of the one preset afterwards.
  for (int tick = 0; tick < 2; ++tick) {
    ASSERT_EQ(AttachToGame(form, true), kAttached);
    ASSERT_EQ(AttachToHeldGame(form), kAttached);
  }
  EXPECT_TRUE(game.Writes().empty());
  // Another run's record now: what this run holds of the game is read on
  // first use, after the attaches.
  patch::RunRecord record;
  // Gives the record content that an empty record would not match.
  record.RuleBytesIn(patch::KeptSites::Appointments, 0x12345678, true);
  game.Preset(patch::kRunRecordAddress, test::RecordSpaceWith(record.Bytes()));
  EXPECT_EQ(patch::RunRecords().Of(*form.GameProcess), record);
  // Cleared again so the record made here does not reach later tests.
  patch::RunRecords().Clear();
}

// After the game exits, the attach reports not running but keeps the same handle object and
// ExtMem. The game still counts its one open handle, so nothing is closed at this point.
TEST_F(AttachTest, TheGameExitingShowsNotRunningAndKeepsTheOldHandle) {
  MemoryProcess& game = AddGame(system);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  platform::Process* held = form.GameProcess.get();
  const std::uint32_t extMem = form.ExtMem;
  game.Exit();
  EXPECT_EQ(AttachToGame(form, true), kGameNotRunning);
  EXPECT_EQ(form.GameProcess.get(), held);
  EXPECT_EQ(game.OpenHandles(), 1);
  EXPECT_EQ(form.ExtMem, extMem);
  ExpectShown(form, {kNotRunningText, 0x6666FF, false, 3000});
}

// A name that differs only by a suffix is not taken as the game. With no earlier handle, nothing
// is opened.
TEST_F(AttachTest, NoGameBeforeAnyAttachLeavesNoHandle) {
  system.Add("explorer.exe");
  system.Add("DORV8QX.EXE.BAK");
  EXPECT_EQ(AttachToGame(form, true), kGameNotRunning);
  EXPECT_EQ(form.GameProcess, nullptr);
  EXPECT_EQ(system.OpenHandles(), 0);
  ExpectShown(form, {kNotRunningText, 0x6666FF, false, 3000});
}

// Every tick opens the game again, 50 opens in all, yet only one handle is ever open, so each new
// handle takes the place of the previous one. The block is allocated on the first tick only.
TEST_F(AttachTest, ManyTicksHoldOneHandleAndOneBlock) {
  MemoryProcess& game = AddGame(system);
  for (int tick = 0; tick < 50; ++tick) {
    form.TimerScanTimer();
    EXPECT_EQ(game.OpenHandles(), 1);
  }
  EXPECT_EQ(game.OpenCount(), 50);  // opened anew on every tick
  EXPECT_EQ(game.Allocations().size(), 1u);
  EXPECT_EQ(system.OpenHandles(), 1);
}

TEST_F(AttachTest, TheFirstOfTwoGamesIsUsedOnEveryTick) {
  // A name in lower case with surrounding spaces still matches the game. Because this process is
  // listed first, it is used on every tick, and the second process is never opened.
  MemoryProcess& first = AddGame(system, kSupportedVersionMarker, " dorv8qx.exe ");
  MemoryProcess& second = AddGame(system);
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_EQ(AttachToGame(form, true), kAttached);
    EXPECT_EQ(form.GameProcess->Id(), first.Id());
  }
  EXPECT_EQ(first.Allocations().size(), 1u);
  EXPECT_EQ(second.OpenCount(), 0);
  EXPECT_TRUE(second.Allocations().empty());
}

// With several games running the status names the one attached, which is
// kept while it runs; a switch to another is told, not made in silence.
TEST_F(AttachTest, OfSeveralGamesTheOneAttachedIsNamedKeptAndASwitchIsShown) {
  FakeUi ui;
  form.ui = &ui;
  MemoryProcess& first = AddGame(system);
  MemoryProcess& second = AddGame(system);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(form.GameProcess->Id(), first.Id());
  // Formats ExtMem the way the caption does.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(form.ExtMem));
  // With two games running, the caption adds first's id and the number of games running, which the
  // single-game text lacks.
  EXPECT_EQ(form.PnlStatus.Caption(), " 已打开DORV8QX进程（进程号 " + std::to_string(first.Id()) +
                                          "，共2个在运行），ExtMem=[" + hex + "]");
  EXPECT_TRUE(ui.messages.empty());

  // Held by its handle: the one open stays, though another comes first.
  form.GameProcess = system.Open(second.Id());
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(form.GameProcess->Id(), second.Id());
  EXPECT_TRUE(ui.messages.empty());

  second.Exit();
  // Once the held game exits, the attach moves to first and reports it through ui with
  // kSwitchedGameMessage and the new id. With one game left, the caption goes back to the plain
  // text.
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(form.GameProcess->Id(), first.Id());
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kSwitchedGameMessage + std::to_string(first.Id()) + "）。"}));
  EXPECT_EQ(form.PnlStatus.Caption().find("进程号"), std::string::npos) << "one game: the plain text";

  // A game started after the panel said none runs is no switch to tell.
  ui.messages.clear();
  first.Exit();
  // The not-running result in between means no game was shown as held, so attaching the third game
  // raises no message.
  ASSERT_EQ(AttachToGame(form, true), kGameNotRunning);
  MemoryProcess& third = AddGame(system);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(form.GameProcess->Id(), third.Id());
  EXPECT_TRUE(ui.messages.empty());
}

// An attach reads the list once (it counts the games for the status); the
// checks of the game already open look for it alone.
TEST_F(AttachTest, TheOpenedGameIsLookedForAloneByItsChecks) {
  // ListCountingSystem wraps system and counts process listings. The one AttachToGame lists once,
  // and the held-game checks never add to the count.
  test::ListCountingSystem counting(system);
  form.Processes = &counting;
  MemoryProcess& first = AddGame(system);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(counting.lists, 1);
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(AttachedGameRuns(form));
    ASSERT_EQ(AttachToHeldGame(form), kAttached);
  }
  EXPECT_EQ(counting.lists, 1);
  EXPECT_EQ(form.GameProcess->Id(), first.Id());

  // After the held game exits, the checks report it gone even though a new game runs, and they
  // still do not list.
  first.Exit();
  AddGame(system);
  EXPECT_FALSE(AttachedGameRuns(form));
  EXPECT_EQ(AttachToHeldGame(form), kGameNotRunning);
  EXPECT_EQ(counting.lists, 1);
}

// Only the game held is attached again, through the handle it has; a game
// that started meanwhile is not opened, looked at or given a block.
TEST_F(AttachTest, TheHeldGameIsAttachedAgainOnlyWhileItRuns) {
  struct Case {
    const char* what;
    bool exits;
    std::uint32_t markerAfter;
    int result;
  };
  // Each case attaches, then changes the held game, sets a placeholder caption and adds another
  // game. AttachToHeldGame must return the given result without opening, allocating, or replacing
  // the handle or ExtMem.
  const Case cases[] = {
      {"still running", false, kSupportedVersionMarker, kAttached},
      {"ended, another started", true, kSupportedVersionMarker, kGameNotRunning},
      {"its build word no longer the supported one", false, 0x12345678, kOtherBuild},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryProcessSystem local;
    MemoryProcess& held = AddGame(local);
    TMainForm window;
    window.Processes = &local;
    ASSERT_EQ(AttachToGame(window, true), kAttached);
    const std::uint32_t extMem = window.ExtMem;
    platform::Process* handle = window.GameProcess.get();
    window.PnlStatus.SetCaption("waiting");
    if (c.exits) held.Exit();
    // The marker is written in every case; only the third case changes its value.
    held.PresetU32(kVersionMarkerAddress, c.markerAfter);
    MemoryProcess& other = AddGame(local);

    EXPECT_EQ(AttachToHeldGame(window), c.result);
    EXPECT_EQ(window.GameProcess.get(), handle);
    EXPECT_EQ(held.OpenCount(), 1);
    EXPECT_EQ(held.Allocations().size(), 1u);
    EXPECT_EQ(other.OpenCount(), 0);
    EXPECT_EQ(window.ExtMem, extMem);
    // Only an attached result redraws the caption; for not running or another build, the
    // placeholder stays.
    EXPECT_EQ(window.PnlStatus.Caption(), c.result == kAttached ? ShownOn(window).text : "waiting");
  }
}

// A refused allocation still gives attached, but the slot and ExtMem stay 0 and the status is the
// short-period one with Apply off. The next tick allocates the block and enables Apply.
TEST_F(AttachTest, AFailedAllocationKeepsApplyOffAndIsRetriedNextTick) {
  MemoryProcess& game = AddGame(system);
  game.RefuseAllocations();
  EXPECT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(game.PeekU32(kExtMemSlot), 0u);
  EXPECT_EQ(form.ExtMem, 0u);
  ExpectShown(form, {kAttachedPrefix + "00000000]", 0x50CF86, false, 3000});

  game.RefuseAllocations(false);
  form.TimerScanTimer();
  ASSERT_EQ(game.Allocations().size(), 1u);
  EXPECT_EQ(game.PeekU32(kExtMemSlot), game.Allocations()[0].address);
  ExpectShown(form, {kAttachedPrefix + "10000000]", 0x50CF86, true, 10000});
}

// The block is allocated, but its address cannot be stored in the slot, so ExtMem stays 0 and
// Apply stays off.
TEST_F(AttachTest, ABlockWhoseSlotCannotBeWrittenCountsAsNone) {
  MemoryProcess& game = AddGame(system);
  game.SetWritable(kExtMemSlot, 4, false);
  EXPECT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(game.Allocations().size(), 1u);
  EXPECT_EQ(form.ExtMem, 0u);
  EXPECT_FALSE(form.BtnApply.Enabled());
}

// With 0x7201000 to 0x7202000 unreadable, the check fails as it does for a wrong marker, and no
// block is allocated.
TEST_F(AttachTest, AGameThatCannotBeReadCountsAsAnotherBuild) {
  MemoryProcess& game = AddGame(system);
  game.SetReadable(0x7201000, 0x1000, false);
  EXPECT_EQ(AttachToGame(form, true), kOtherBuild);
  EXPECT_TRUE(game.Allocations().empty());
  ExpectShown(form, {kOtherBuildText, 0x33CCFF, false, 3000});
}

// When the new game refuses to open, the old handle is dropped and no handle stays open; the
// result is other build.
TEST_F(AttachTest, AGameThatCannotBeOpenedDropsTheOldHandle) {
  MemoryProcess& old = AddGame(system);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  old.Exit();
  MemoryProcess& locked = AddGame(system);
  locked.RefuseOpen();
  EXPECT_EQ(AttachToGame(form, true), kOtherBuild);
  EXPECT_EQ(form.GameProcess, nullptr);
  EXPECT_EQ(system.OpenHandles(), 0);
  // With the check off there is still nothing to allocate into.
  EXPECT_EQ(AttachToGame(form, false), kAttached);
  ExpectShown(form, {kAttachedPrefix + "00000000]", 0x50CF86, false, 3000});
}

// A new game with a value already in its slot keeps that value, and the old game's handle is
// closed.
TEST_F(AttachTest, ANewGameReplacesTheHandleAndKeepsItsOwnBlock) {
  MemoryProcess& first = AddGame(system);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  first.Exit();
  MemoryProcess& second = AddGame(system);
  second.PresetU32(kExtMemSlot, 0x0C000000);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(form.GameProcess->Id(), second.Id());
  EXPECT_EQ(first.OpenHandles(), 0);
  EXPECT_EQ(form.ExtMem, 0x0C000000u);
  // A fresh game gets a block of ours, once.
  second.Exit();
  MemoryProcess& third = AddGame(system);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(third.Allocations().size(), 1u);
  EXPECT_EQ(form.ExtMem, third.PeekU32(kExtMemSlot));
}

// What the program knows of a game's own bytes and its record ends with
// the game too: a later game of its id has neither.
TEST_F(AttachTest, WhatIsKnownOfAGamesOwnBytesEndsWithIt) {
  // Both stores are shared between tests; they are cleared so only this test's entries are
  // present.
  patch::Originals().Clear();
  patch::RunRecords().Clear();
  MemoryProcess& first = AddGame(system);
  const std::uint32_t id = first.Id();
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  const platform::ProcessKey firstKey = form.GameProcess->Key();
  // Records rule bytes in this game's run record and keeps two original bytes at 0x5fafaa under
  // its key.
  patch::RunRecords().Of(*form.GameProcess).RuleBytesIn(patch::KeptSites::Appointments, 0x12345678, true);
  patch::Originals().Keep(firstKey, 0x5fafaa, {0x11, 0x22});
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(patch::RunRecords().Of(*form.GameProcess).NotKept(patch::KeptSites::Appointments, 1),
            patch::SiteBytes::RuleBytes)
      << "kept while it runs";
  first.Exit();
  EXPECT_EQ(AttachToGame(form, true), kGameNotRunning);
  // A new process reusing the first game's id: its record shows the game's own bytes, and nothing
  // remains under the first key.
  AddGame(system, kSupportedVersionMarker, "DORV8QX.EXE", id);
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(patch::RunRecords().Of(*form.GameProcess).NotKept(patch::KeptSites::Appointments, 1),
            patch::SiteBytes::GameOwn);
  EXPECT_EQ(patch::Originals().Find(firstKey, 0x5fafaa, 2), nullptr);
  patch::RunRecords().Clear();
}

// What our writers installed belongs to one game: it stays while the game
// runs and goes when it ends, so a later game given the same process id is
// not taken for one that holds our code.
TEST_F(AttachTest, WhatWasInstalledEndsWithItsGameNotWithItsProcessId) {
  // Runs twice: once with an attach that sees the game end, and once where the new game with the
  // same id appears before any attach. In both runs, the installed range must go with the first
  // game's key.
  for (const bool seenEnding : {true, false}) {
    SCOPED_TRACE(seenEnding ? "a scan sees the game end" : "a new game took its id before the next scan");
    patch::Installed().Clear();
    MemoryProcessSystem games;
    form.Processes = &games;
    MemoryProcess& first = AddGame(games, kSupportedVersionMarker);
    const std::uint32_t id = first.Id();
    ASSERT_EQ(AttachToGame(form, true), kAttached);
    const platform::ProcessKey firstKey = form.GameProcess->Key();
    patch::Installed().Written(firstKey, 0x480000, 16);
    ASSERT_EQ(AttachToGame(form, true), kAttached);
    EXPECT_TRUE(patch::Installed().Covered(firstKey, 0x480000, 16)) << "a tick of the running game keeps it";

    first.Exit();
    if (seenEnding) {
      EXPECT_EQ(AttachToGame(form, true), kGameNotRunning);
    }
    AddGame(games, kSupportedVersionMarker, "DORV8QX.EXE", id);
    ASSERT_EQ(AttachToGame(form, true), kAttached);
    EXPECT_EQ(form.GameProcess->Id(), id);
    EXPECT_FALSE(patch::Installed().Covered(form.GameProcess->Key(), 0x480000, 16));
    EXPECT_FALSE(patch::Installed().Covered(firstKey, 0x480000, 16)) << "dropped with its game";
    // Releases the handle, which came from games, before games is destroyed at the end of the
    // iteration.
    form.GameProcess.reset();
  }
}

// AttachGame takes the process list and a handle it fills in. The first call allocates, so
// extMemFound is false while extMem already holds the new block. The second call reads the same
// value back from the slot and reports it found.
TEST_F(AttachTest, TheCoreWorksWithoutTheWindow) {
  MemoryProcess& game = AddGame(system, 0x0079C134);
  std::unique_ptr<platform::Process> handle;
  const AttachStatus status = AttachGame(system, handle, true);
  EXPECT_EQ(status.result, kAttached);
  EXPECT_EQ(status.processId, game.Id());
  EXPECT_FALSE(status.extMemFound);
  EXPECT_EQ(status.extMem, game.PeekU32(kExtMemSlot));
  ASSERT_TRUE(handle);
  const AttachStatus again = AttachGame(system, handle, true);
  EXPECT_TRUE(again.extMemFound);
  EXPECT_EQ(again.extMem, status.extMem);
}

// The same paths against a real process through this platform's backend.

using test::StandIn;

// The block must be nonzero and end within 32-bit addresses. A timer tick and a second form both
// find it through the slot, and after End the form keeps its old handle.
TEST(AttachStandInTest, AttachesFindsItsBlockAgainAndNoticesTheExit) {
  StandIn game;
  TMainForm form;
  form.Processes = &game.Processes();
  ASSERT_EQ(AttachToGame(form, true), kAttached);
  const std::uint32_t block = form.ExtMem;
  ASSERT_NE(block, 0u);
  // Summed in 64 bits so the end address cannot wrap.
  EXPECT_LE(block + static_cast<std::uint64_t>(kExtMemSize), 0x100000000ull);
  EXPECT_EQ(game.WordAt(kExtMemSlot), block);
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(block));
  ExpectShown(form, {kAttachedPrefix + hex + "]", 0x50CF86, true, 10000});

  form.TimerScanTimer();
  EXPECT_EQ(form.ExtMem, block);
  EXPECT_EQ(game.WordAt(kExtMemSlot), block);

  // A later run of the tool finds the block through the slot.
  TMainForm later;
  later.Processes = &game.Processes();
  ASSERT_EQ(AttachToGame(later, true), kAttached);
  EXPECT_EQ(later.ExtMem, block);

  platform::Process* held = form.GameProcess.get();
  game.End();
  EXPECT_EQ(AttachToGame(form, true), kGameNotRunning);
  EXPECT_EQ(form.GameProcess.get(), held);
  ExpectShown(form, {kNotRunningText, 0x6666FF, false, 3000});
}

TEST(AttachStandInTest, AnotherBuildGetsNoBlockUnlessTheCheckIsOff) {
  // With this marker the check fails and nothing is written. With the check off, a block is
  // allocated and its address written to the slot.
  StandIn game({.versionMarker = 0x0079C000});
  TMainForm form;
  form.Processes = &game.Processes();
  EXPECT_EQ(AttachToGame(form, true), kOtherBuild);
  EXPECT_EQ(game.WordAt(kExtMemSlot), 0u);
  ExpectShown(form, {kOtherBuildText, 0x33CCFF, false, 3000});

  EXPECT_EQ(AttachToGame(form, false), kAttached);
  EXPECT_NE(form.ExtMem, 0u);
  EXPECT_EQ(game.WordAt(kExtMemSlot), form.ExtMem);
  EXPECT_TRUE(form.BtnApply.Enabled());
}

// OnlyProcesses limits the listing to the two processes started here. Its order decides which one
// is first, and only that one gets a block.
TEST(AttachStandInTest, TheFirstOfTwoRunningGamesIsUsed) {
  StandIn a;
  StandIn b;
  test::OnlyProcesses both({a.Id(), b.Id()});
  const std::vector<platform::ProcessEntry> order = both.List();
  ASSERT_EQ(order.size(), 2u);
  TMainForm form;
  form.Processes = &both;
  for (int tick = 0; tick < 2; ++tick) {
    ASSERT_EQ(AttachToGame(form, true), kAttached);
    EXPECT_EQ(form.GameProcess->Id(), order[0].id);
  }
  StandIn& first = order[0].id == a.Id() ? a : b;
  StandIn& second = order[0].id == a.Id() ? b : a;
  EXPECT_EQ(first.WordAt(kExtMemSlot), form.ExtMem);
  EXPECT_EQ(second.WordAt(kExtMemSlot), 0u);
}

}  // namespace
}  // namespace kelm
