#pragma once
// Finding, opening and checking the game, and the state the main window
// shows for it. AttachGame is the window-free core; AttachToGame applies it
// to the main window.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_check.h"
#include "platform/process.h"

namespace kelm {

class TMainForm;

// MailboxBlock: fixed words of the game that the tool and its injected code share.
inline constexpr std::uint32_t kExtRecordBlockSlot = 0x7201940;
inline constexpr std::uint32_t kExtMemSlot = 0x7201954;
inline constexpr std::uint32_t kVersionMarkerAddress = platform::kVersionMarkerAddress;
inline constexpr std::uint32_t kDataLoadedFirst = 0x720195C;   // signed
inline constexpr std::uint32_t kDataLoadedSecond = 0x7201960;

inline constexpr std::uint32_t kSupportedVersionMarker = platform::kSupportedVersionMarker;
inline constexpr std::size_t kExtMemSize = 0x100000;

enum AttachResult : int { kAttached = 0, kOtherBuild = 1, kGameNotRunning = 2, kNoAccess = 3 };

inline constexpr int kScanPeriodAttached = 10000;
inline constexpr int kScanPeriodSearching = 3000;

// Window colour values (red in the low byte) of the status panel.
inline constexpr std::int64_t kColorAttached = 0x50CF86;
inline constexpr std::int64_t kColorOtherBuild = 0x33CCFF;
inline constexpr std::int64_t kColorNotRunning = 0x6666FF;

inline constexpr const char* kNoAccessText =
    " 没有权限打开DORV8QX：请用本程序的游戏按钮启动游戏，或以root或ptrace权限运行本程序";
inline constexpr const char* kLeftHeldMessage =
    "DORV8QX仍处于上次应用修改时的暂停状态（上次没有正常结束），已恢复游戏运行。";
// Shown when the scan attaches to another game than the one it held.
inline constexpr const char* kSwitchedGameMessage = "已改为连接另一个DORV8QX进程（进程号 ";

struct AttachStatus {
  int result = kGameNotRunning;
  std::string text;            // the status panel's caption
  std::int64_t color = kColorNotRunning;
  bool applyEnabled = false;
  int timerPeriod = kScanPeriodSearching;
  std::uint32_t extMem = 0;    // attached: the block, 0 when it could not be had
  std::uint32_t processId = 0; // the game found, 0 when none runs
  bool extMemFound = false;    // the game already held its block (nothing allocated)
  int gamesRunning = 0;        // processes of the game's name found
  bool switched = false;       // found another game than the handle had open
};

// The panel state of a result; `extMem` counts for kAttached only. Attached
// without a block keeps Apply off and scans at the fast period, so the next
// tick tries the allocation again.
AttachStatus StatusOf(int result, std::uint32_t extMem = 0);

// Finds the game among `processes`, opens it into `game` (closing the handle
// it replaces; kept as it is when the game is not running), checks the
// build when `check` is on, and finds or allocates the game's ExtMem. Of
// several games the one the handle has open is kept while it runs, else the
// first; with several, the status names the one attached by its process id.
// With `only`, that game alone is attached (kGameNotRunning when it does
// not run); the others still count among those running. With `listed`,
// the games are those of that list, taken by the caller a moment before,
// and the system is not listed again.
AttachStatus AttachGame(platform::ProcessSystem& processes, std::unique_ptr<platform::Process>& game,
                        bool check, std::optional<std::uint32_t> only = std::nullopt,
                        const std::vector<platform::ProcessEntry>* listed = nullptr);

// The game AttachGame would choose now (of several, the one `open` has
// open while it runs, else the first); nothing when none runs. The games
// found are kept in `listed` when given.
std::optional<std::uint32_t> GameToAttach(platform::ProcessSystem& processes, const platform::Process* open,
                                          std::vector<platform::ProcessEntry>* listed = nullptr);

// The game `game` holds, and no other: attached while its id still runs
// under the game's name and the handle still reads the supported build (a
// handle keeps to its process, whatever process the system gives the id
// later); its ExtMem found or allocated. Otherwise kGameNotRunning (ended),
// or kOtherBuild (its build word reads otherwise), with nothing opened,
// looked for elsewhere or written.
AttachStatus AttachHeldGame(platform::ProcessSystem& processes, platform::Process* game);

// AttachGame on the main window's process system and handle; shows the
// state in PnlStatus, BtnApply and TimerScan, and keeps ExtMem; a switch to
// another game is shown in a message. What other runs left in the game is
// no attach's to read (patch/run_record.h). A game still held by a run
// that ended without releasing it (form.GameHeld off) is released, with a
// message, unless a live copy of the program holds the game's lock (its
// Apply is under way). Returns the result.
int AttachToGame(TMainForm& form, bool check);

// AttachToGame with the build check to game `id` alone, whose lock the
// caller holds, among the games GameToAttach listed for that lock: a hold
// left in it is released under that lock.
int AttachToLockedGame(TMainForm& form, std::uint32_t id, const std::vector<platform::ProcessEntry>& games);

// Whether the game the main window has open still runs (false with none open).
bool AttachedGameRuns(TMainForm& form);

// AttachHeldGame on the main window, shown as AttachToGame shows it when
// attached; otherwise nothing changes on the window. Returns the result.
int AttachToHeldGame(TMainForm& form);

}  // namespace kelm
