/*
 * Carries out the steps of one held run on the main window's game handle. Lock chooses and locks a
 * game id, Attach attaches that id alone, and Hold and ReleaseHold write the six-byte patch
 * through WriteHold, which also keeps form.GameHeld. The id Lock keeps is what Runs and
 * ReleaseHold compare the handle against, so Lock must come first.
 */
#include "app/held_game.h"

#include "app/attach.h"
#include "form/main_form.h"
#include "platform/game_check.h"

namespace kelm {

namespace {

bool DataLoaded(TMainForm& form) {
  platform::Process* game = form.GameProcess.get();
  const auto first = static_cast<std::int32_t>(platform::ReadWord(game, kDataLoadedFirst).value_or(0));
  const std::uint32_t second = platform::ReadWord(game, kDataLoadedSecond).value_or(0);
  // An unreadable word reads as 0, so the data counts as loaded only when the second word can be
  // read and is non-zero.
  return first >= 0 && second != 0;
}

}  // namespace

bool WriteHold(TMainForm& form, bool held) {
  // Set before any write, so even a failed release clears the flag and ReleaseHeldGame will not
  // try again.
  form.GameHeld = held;
  if (!form.GameProcess) return false;
  form.GameProcess->BeginStep("HoldPatch");
  platform::IoResult r = form.GameProcess->Write(kHoldPatchAddress, held ? kHoldPatchHeld : kHoldPatchReleased, 6);
  return r.ok && r.bytes == 6;
}

void ReleaseHeldGame(TMainForm& form) {
  if (form.GameHeld) WriteHold(form, false);
}

HeldGame::~HeldGame() {
  if (held_) ReleaseHold();
}

bool HeldGame::StillThere() const { return !form_.GameProcess || AttachedGameRuns(form_); }

platform::GameLock::Outcome HeldGame::Lock() {
  const std::optional<std::uint32_t> id =
      form_.Processes ? GameToAttach(*form_.Processes, form_.GameProcess.get(), &games_) : std::nullopt;
  id_ = id.value_or(0);
  if (!id) return platform::GameLock::Unavailable;
  lock_ = form_.Processes->LockGame(id_);
  return lock_.State();
}

// A game that started after the lock was taken, or took the locked one's
// id, is not this run's: only the locked id is attached.
int HeldGame::Attach() { return AttachToLockedGame(form_, id_, games_); }

bool HeldGame::Hold() {
  held_ = true;
  return WriteHold(form_, true);
}

DataWait HeldGame::WaitForData() {
  // Passes 0 through kDataWaitPasses make kDataWaitPasses + 1 looks, with no pause after the last
  // one.
  for (int pass = 0; pass <= kDataWaitPasses; ++pass) {
    if (form_.Closing) return DataWait::WindowClosing;
    if (!platform::ReadWord(form_.GameProcess.get(), kVersionMarkerAddress)) return DataWait::GameExited;
    if (DataLoaded(form_)) return DataWait::Loaded;
    if (pass == kDataWaitPasses || !form_.ui) break;
    form_.ui->Sleep(kDataWaitPauseMs);
    form_.ui->ProcessMessages();
  }
  return DataWait::TimedOut;
}

int HeldGame::Recheck() { return AttachToHeldGame(form_); }

bool HeldGame::Runs() const {
  return form_.GameProcess && form_.GameProcess->Id() == id_ && AttachedGameRuns(form_) &&
         platform::CheckOpenedGame(form_.GameProcess.get()) != platform::GameLink::NotRunning;
}

ReleaseResult HeldGame::ReleaseHold() {
  if (!held_) return ReleaseResult::NotHeld;
  held_ = false;
  // Into the game the hold was written into, or none.
  if (!form_.GameProcess || form_.GameProcess->Id() != id_) {
    form_.GameHeld = false;
    return ReleaseResult::GameEnded;
  }
  // At most two writes; a failed write into a game found gone gives GameEnded rather than Failed.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (WriteHold(form_, false)) return ReleaseResult::Released;
    if (!Runs()) return ReleaseResult::GameEnded;
  }
  return ReleaseResult::Failed;
}

void HeldGame::AttachAnew() { AttachToGame(form_, true); }

}  // namespace kelm
