#pragma once
// The Apply run: hold the game, wait for its data, run every step in order
// with progress and log lines, check the extended soldier models, save the
// log when logging is on, release the game.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/apply_steps.h"
#include "platform/game_lock.h"

namespace kelm {

class TMainForm;

// Six bytes of game code that keep the game from going on while Apply writes.
inline constexpr std::uint32_t kHoldPatchAddress = 0x55F013;
inline constexpr std::uint8_t kHoldPatchHeld[6] = {0xC6, 0x46, 0x10, 0x02, 0xEB, 0x2F};
inline constexpr std::uint8_t kHoldPatchReleased[6] = {0x0F, 0x85, 0xC2, 0x00, 0x00, 0x00};

inline constexpr int kDataWaitPasses = 100;
inline constexpr int kDataWaitPauseMs = 600;
inline constexpr std::int64_t kColorWaiting = 0xFFE599;
inline constexpr const char* kWaitingText = " 等待DORV8QX加载数据...";
inline constexpr const char* kDataNotLoadedMessage =
    "DORV8QX的游戏数据没有加载，未写入任何修改！请在游戏载入剧本或存档后再应用修改。";
inline constexpr const char* kGameExitedMessage = "DORV8QX已经退出，未写入任何修改！";
inline constexpr const char* kGameGoneMessage = "DORV8QX已经退出，无法应用修改！";
inline constexpr const char* kGameInUseMessage =
    "另一个KELM正在向这个DORV8QX应用修改，请等它完成后再应用修改！";
// The log's line where a run that was asked to end stopped writing.
inline constexpr const char* kEndedLogLine = "程序正在关闭，其余步骤未写入";
inline constexpr const char* kSoldierModelWarning =
    "检测到特种兵使用的扩展兵模并未加载，可能会导致游戏跳出，请关闭当前游戏并使用KELM一键引导来打开游戏！";

// Sets ProgBar and lets the window process pending messages.
void SetApplyProgress(TMainForm& form, int position);
// ProgBar to 100, pending messages, a 200 ms pause, ProgBar hidden.
void FinishApplyProgress(TMainForm& form);

// Shows the soldier-model warning at most once when a special soldier uses
// an extended model and some extended model is not loaded.
void SpecialSoldierModelCheck(TMainForm& form);

// "\log\ApplyMain" + month, day, hour, minute, second (two digits each) and
// milliseconds (three) of local time + ".log".
std::string ApplyLogFileName(std::chrono::system_clock::time_point time);
// The clock the log name is taken from; tests replace it.
std::function<std::chrono::system_clock::time_point()>& ApplyClock();

// How the wait for the game's data ended.
enum class DataWait { Loaded, GameExited, WindowClosing, TimedOut };

// Writes the hold patch (held or released) and keeps form.GameHeld.
bool WriteHold(TMainForm& form, bool held);
// The released form into a game that a run still holds; nothing otherwise.
// For the program's end, wherever it comes from.
void ReleaseHeldGame(TMainForm& form);

// Holds the game while it lives, for Apply and the package tab's apply:
// marks the window busy, stops the scan timer, checks that the game it has
// open still runs, attaches with the build check, takes the game's lock
// (refused while another copy of the program holds it), runs `beforeHold`
// (questions go before the game is held), writes
// the hold, waits for the game's data and checks that the game it held
// still runs with the supported build. Ready() tells whether writers may run
// (otherwise its message was shown). The end releases the hold into the
// game it was written into, attaches anew where the game changed meanwhile,
// restarts the timer and clears Busy.
class GameHoldScope {
 public:
  explicit GameHoldScope(TMainForm& form, const std::function<void()>& beforeHold = {});
  ~GameHoldScope();
  GameHoldScope(const GameHoldScope&) = delete;
  GameHoldScope& operator=(const GameHoldScope&) = delete;
  bool Ready() const { return ready_; }
  bool HoldFailed() const { return holdFailed_; }

 private:
  TMainForm& form_;
  platform::GameLock lock_;
  bool held_ = false;
  bool attachAfter_ = false;
  bool holdFailed_ = false;
  bool ready_ = false;
};

// `writers` inside a GameHoldScope: the writes that did not go in whole
// (the hold's and what writers returns), or nothing when the window was
// busy or the game could not be held.
std::optional<int> RunHeldWrites(TMainForm& form, const std::function<int()>& writers);

// One run over `steps` (TMainForm::BtnApplyClick runs ApplySteps()).
// Refused while the form is busy or closing, when the game it has open has
// ended, and while another copy of the program applies into the same game
// (its lock). Once the window is closing, no further step runs.
// Writes nothing but the hold and its release unless the game's data
// loaded; logs per step how its writers ended, and ends with "应用修改完成！"
// only when every step committed; a message names the steps that did not,
// by their captions.
void RunApply(TMainForm& form, std::span<const ApplyStep> steps);

}  // namespace kelm
