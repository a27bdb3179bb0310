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

#include "app/apply_report.h"
#include "app/apply_steps.h"
#include "app/held_game.h"
#include "patch/run_record.h"

namespace kelm {

class TMainForm;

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
// The log's last line of a run asked to end before it wrote anything.
inline constexpr const char* kClosedBeforeHoldLogLine = "程序正在关闭，应用修改在暂停游戏前结束，未写入任何修改";
inline constexpr const char* kClosedDuringWaitLogLine =
    "程序正在关闭，应用修改在等待DORV8QX加载数据时结束，未写入任何修改";
// A run that ends before the hold: the attach's status, and a game that
// gave no block for the injected code.
inline constexpr const char* kCannotApplyHead = "无法应用修改：";
inline constexpr const char* kNoBlockMessage = "无法应用修改：未能在DORV8QX中分配ExtMem内存，请稍后再应用修改！";
// The hold's release did not go in while the game runs.
inline constexpr const char* kReleaseFailedMessage =
    "恢复DORV8QX运行的写入失败，游戏可能仍处于暂停状态！本程序稍后连接游戏时会再次恢复它，届时提示“已恢复游戏运行”；"
    "若游戏仍然暂停，请关闭并重新打开本程序。";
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

// Holds the game while it lives, for Apply and the package tab's apply:
// marks the window busy, stops the scan timer, checks that the game it has
// open still runs, takes the game's lock (refused while another copy of the
// program holds it) before anything is read from the game, attaches with
// the build check, runs `beforeHold` (questions go before the game is
// held), writes the hold, waits for the game's data, checks that the game
// it held still runs with the supported build and reads the game's record
// of what runs of the program left in it. Ready() tells whether
// writers may run; otherwise a message said why (none while the window
// closes) and EndText() says it for the log. The end releases the hold
// into the game it was written into (unless Release did, or the game was
// lost), says so when that failed while the game runs, attaches anew where
// the game changed meanwhile, restarts the timer and clears Busy.
class GameHoldScope {
 public:
  explicit GameHoldScope(TMainForm& form, const std::function<void()>& beforeHold = {});
  ~GameHoldScope();
  GameHoldScope(const GameHoldScope&) = delete;
  GameHoldScope& operator=(const GameHoldScope&) = delete;
  bool Ready() const { return ready_; }
  // Why the scope is not ready: the message shown, or that the window closes.
  const std::string& EndText() const { return endText_; }
  bool HoldFailed() const { return holdFailed_; }
  // How the game's record of the runs was found once ready.
  patch::RunRecord::Found RecordFound() const { return recordFound_; }
  HeldGame& Game() { return game_; }
  // The game ended while held: nothing goes into it any more, and the
  // window shows what runs now once the run ends.
  void GameEnded();
  // Releases the hold now; the caller tells the user how it went.
  ReleaseResult Release() { return game_.ReleaseHold(); }

 private:
  TMainForm& form_;
  HeldGame game_;
  bool attachAfter_ = false;
  bool holdFailed_ = false;
  patch::RunRecord::Found recordFound_ = patch::RunRecord::Found::Absent;
  bool ready_ = false;
  std::string endText_;

  void Refuse(const std::string& text);  // shows it and keeps it as EndText
};

// `writers` inside a GameHoldScope: the writes that did not go in whole
// (the hold's and what writers returns), or nothing when the window was
// busy or the game could not be held.
std::optional<int> RunHeldWrites(TMainForm& form, const std::function<int()>& writers);

// One run over `steps` (TMainForm::BtnApplyClick runs ApplySteps()).
// Refused while the form is busy or closing, when the game it has open has
// ended, and while another copy of the program applies into the same game
// (its lock). A run begun with the log on, busy and closing aside, saves
// its log on every way out, ending with how it ended. Once the window is
// closing, no further step runs. A step whose writes failed is followed by
// a look at the game: one that has ended gets no further step and no
// release, and a message names the steps that reached it. Writes nothing
// but the hold and its release unless the game's data loaded; logs per
// step how its writers ended, and ends with
// "应用修改完成！" only when every step reached the game whole and the hold
// came off; otherwise one message names the steps whose writes failed and
// those that did not wholly reach the game (writes of theirs left out
// included), by their captions. No error of a step, its commits or the
// game's record leaves the run.
void RunApply(TMainForm& form, std::span<const ApplyStep> steps);

}  // namespace kelm
