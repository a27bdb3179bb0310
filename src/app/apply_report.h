#pragma once
// What an Apply tells: its log's lines per step and under them, and its end
// (the log's last lines and the one message).

#include <string>
#include <utility>
#include <vector>

#include "app/apply_steps.h"
#include "form/writer_outcome.h"

namespace kelm {

class TMainForm;

// The game ended during the steps: which steps reached it.
inline constexpr const char* kEndedDuringApplyHead = "游戏在应用修改期间结束：";
// Options switched off whose sites still hold the rule's code, the game's
// own bytes there being unknown to this run; the captions follow.
inline constexpr const char* kStayInEffectHead = "以下选项已关闭，但无法恢复游戏原有的代码，在游戏重新启动前仍然有效：";
// The same where the game's record of the runs could not say whose bytes
// are there.
inline constexpr const char* kMayStayInEffectHead =
    "以下选项已关闭，但游戏中的运行记录无法识别，可能无法恢复游戏原有的代码，在游戏重新启动前可能仍然有效：";
// Options switched on in a form that needs the game's own bytes at sites
// where another run's stay.
inline constexpr const char* kNotTakingFormHead =
    "以下选项的设置无法完全生效，在游戏重新启动前仍保留本程序另一次运行写入的内容：";
inline constexpr const char* kMayNotTakeFormHead =
    "以下选项的设置可能无法完全生效，游戏中的运行记录无法识别，在游戏重新启动前可能仍保留本程序另一次运行写入的内容：";
// The game's record of what runs of the program left in it could not be
// read, was damaged or of another make, or says what it lost since
// (patch/run_record.h).
inline constexpr const char* kRecordUnknownMessage =
    "无法识别DORV8QX中本程序的运行记录（无法读取、已损坏或来自其他版本），本程序的其他运行留在游戏中的修改无法确定。";

// The options Apply's steps left as another run of the program wrote them
// (WriterOutcome's four lists), each caption once per list.
struct RunNotes {
  WriterOutcome left;
  void Add(const WriterOutcome& o);
};

using StepList = std::vector<const ApplyStep*>;

// Where each step of a run got to.
struct RunSteps {
  StepList reached;   // every writer committed, no write failed or was left out
  StepList partly;    // some of it went in, not all
  StepList missed;    // not run, or nothing of it went in
  StepList failedAt;  // steps whose writes into the game failed
  // Steps that did not go in and were written again as an earlier Apply
  // into this game had them, with that Apply's time.
  std::vector<std::pair<const ApplyStep*, std::string>> writtenAgain;
};

// How a run that held the game ended.
struct RunEnd {
  int failedWrites = 0;
  bool holdFailed = false;
  bool gameEnded = false;
  bool releaseFailed = false;
  bool quiet = false;          // the window closes: nothing is shown
  bool recordUnknown = false;  // the game's record of the runs cannot say what it would
};

// A writer of `step` as the user knows it: the step's caption, and the
// item it wrote when the step writes several ("自定义包[SamplePackage]").
std::string WriterLabel(const ApplyStep& step, const WriterOutcome& o);

// Logs one writer's outcome: its line, why it did not commit (unless the
// step's own lines since `from` say it already), its notes and what its
// options left in the game. The index of its line.
std::size_t LogOutcome(ApplyLog& log, std::size_t from, const std::string& label, const WriterOutcome& o);
// The line of a writer that did not commit whose step was written again.
std::string WrittenAgainOutcomeLine(const std::string& label, const WriterOutcome& o);
// The lines that what a step's options left in the game adds under it.
void LogLeftInEffect(ApplyLog& log, const WriterOutcome& o);

// The lines under a step that did not go in: how its part of the game stands.
std::string NotBeforeLine();                      // no run's commit of it is in the game
std::string UnknownRecordLine();                  // the record cannot say whether one is
std::string UncertainLine();                      // a run's writes of it began and were not seen to end
std::string EarlierRunLine(const ApplyStep& step);  // another run's commit is the game's last
// Written again as the Apply at `time` had it (`again` its outcome; null or
// not committed: it did not go in that way either).
std::string AgainLine(const ApplyStep& step, const std::string& time, const WriterOutcome* again);
// The game's record did not take in the step's writes.
std::string RecordFailedLine();

// The run's last log lines, and one message with what did not go as it
// should: "应用修改完成！" only when nothing did.
void TellTheEnd(TMainForm& form, ApplyLog& log, const RunSteps& where, const RunNotes& notes, const RunEnd& end);

}  // namespace kelm
