#pragma once
// The game that one run holds: its process (the main window's handle), its
// id, its build word, the hold patch in its code and the game's lock. A run
// asks it one step at a time, and each step attaches at most once:
//
//   HeldGame game(form);
//   if (!game.StillThere()) ...                      // the game Apply was enabled for ended
//   if (game.Lock() == GameLock::Held) ...           // another copy applies into it
//   if (game.Attach() != kAttached) ...              // found, build checked, block allocated
//   game.Hold();  game.WaitForData();  game.Recheck();
//   ...writers...; if (!game.Runs()) game.Lost();    // between steps, after failed writes
//   game.ReleaseHold();                              // checked, retried once
//
// The lock comes before anything is read from the game or allocated in it,
// so that of two copies started together one holds the game and the other
// is told so without having touched it.

#include <cstdint>
#include <vector>

#include "platform/game_lock.h"
#include "platform/process.h"

namespace kelm {

class TMainForm;

// Six bytes of game code that keep the game from going on while Apply writes.
inline constexpr std::uint32_t kHoldPatchAddress = 0x55F013;
inline constexpr std::uint8_t kHoldPatchHeld[6] = {0xC6, 0x46, 0x10, 0x02, 0xEB, 0x2F};
inline constexpr std::uint8_t kHoldPatchReleased[6] = {0x0F, 0x85, 0xC2, 0x00, 0x00, 0x00};

inline constexpr int kDataWaitPasses = 100;
inline constexpr int kDataWaitPauseMs = 600;

// How the wait for the game's data ended.
enum class DataWait { Loaded, GameExited, WindowClosing, TimedOut };

// How putting the game's own bytes back went.
enum class ReleaseResult {
  NotHeld,    // no hold of this run is in the game (never written, released, or the game was lost)
  Released,
  GameEnded,  // the write failed and the game no longer runs: nothing is left paused
  Failed,     // the write failed twice while the game runs: it may still be paused
};

// Writes the hold patch (held or released) and keeps form.GameHeld.
bool WriteHold(TMainForm& form, bool held);
// The released form into a game that a run still holds; nothing otherwise.
// For the program's end, wherever it comes from.
void ReleaseHeldGame(TMainForm& form);

class HeldGame {
 public:
  explicit HeldGame(TMainForm& form) : form_(form) {}
  // A hold still in the game is released (unchecked); the lock goes after it.
  ~HeldGame();
  HeldGame(const HeldGame&) = delete;
  HeldGame& operator=(const HeldGame&) = delete;

  // The game the main window has open still runs; true when none is open.
  bool StillThere() const;
  // Chooses the game as an attach would (the one open, else the first that
  // runs) and takes its lock; Held when another copy of the program holds
  // it. With no game running there is no lock and Attach finds none.
  platform::GameLock::Outcome Lock();
  // Attaches with the build check to the locked game alone, finding or
  // allocating its block; a hold an ended run left in it is released under
  // the lock. The games running are those Lock found: the system is listed
  // once a run. Returns the attach result.
  int Attach();
  // Writes the hold; false when it did not go in whole. Released on every
  // way out from now on.
  bool Hold();
  // Up to kDataWaitPasses looks at the game's data, pausing between them
  // and letting the window run; a game whose words cannot be read has ended.
  DataWait WaitForData();
  // Still the game that was held, running the supported build, with its
  // block; the result as an attach gives it.
  int Recheck();
  // Whether the held game still runs: its id under the game's name, and its
  // build word readable through the handle.
  bool Runs() const;
  // The game ended while held: nothing more goes into it, its hold neither.
  void Lost() { held_ = false; }
  // Puts the game's own bytes back into the game the hold was written into;
  // a failed write is tried once more while the game runs.
  ReleaseResult ReleaseHold();
  // The game that runs now, as the scan would attach to it (for the panel
  // once a run is over or refused).
  void AttachAnew();
  bool Held() const { return held_; }
  std::uint32_t Id() const { return id_; }

 private:
  TMainForm& form_;
  platform::GameLock lock_;
  std::uint32_t id_ = 0;  // the game chosen and locked; 0 when none runs
  std::vector<platform::ProcessEntry> games_;  // the games running when it was chosen
  bool held_ = false;
};

}  // namespace kelm
