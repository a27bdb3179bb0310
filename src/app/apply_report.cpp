/*
 * Builds the Chinese text that an Apply writes to its log and shows when it ends. A caller places
 * LogOutcome and the Line helpers under each step. RunNotes::Add gathers, from committed writers
 * only, the captions of options left as another run wrote them. TellTheEnd then turns a RunSteps,
 * those notes and a RunEnd into the log's closing lines and at most one message box. Steps are
 * always named by caption, and each caption appears once per list.
 */
#include "app/apply_report.h"

#include <algorithm>
#include <string_view>

#include "app/apply.h"
#include "form/main_form.h"

namespace kelm {

namespace {

// The heads that name the options of each list of kLeftInGame, in its order.
constexpr const char* kLeftInGameHeads[kLeftInGameLists] = {kStayInEffectHead, kMayStayInEffectHead,
                                                            kNotTakingFormHead, kMayNotTakeFormHead};

// "以下选项已关闭，但无法恢复游戏原有的代码，在游戏重新启动前仍然有效：A、B", or
// with another of the heads.
std::string CaptionsText(const char* head, const std::vector<std::string>& captions) {
  // The head is followed by the captions joined with "、", so {"A","B"} gives head + "A、B"; an
  // empty list leaves the head alone.
  std::string text = head;
  for (std::size_t i = 0; i < captions.size(); ++i) text += (i ? "、" : "") + captions[i];
  return text;
}

// With processWrites 12 and failedWrites 2 this gives "label：已提交（12次进程写入，其中2处失败）"; with no failed
// writes the inner clause is dropped.
std::string CommittedLine(const std::string& label, const WriterOutcome& o) {
  std::string line = label + "：已提交（" + std::to_string(o.processWrites) + "次进程写入";
  if (o.failedWrites > 0) line += "，其中" + std::to_string(o.failedWrites) + "处失败";
  return line + "）";
}

// Every state other than Stopped, Committed included, reads as "出错"; within LogOutcome it is
// reached only for writers that did not commit.
std::string Why(const WriterOutcome& o) {
  return o.state == WriterOutcome::State::Stopped ? "数值错误而停止" : "出错";
}

// Its hooks and values in other steps' code are the built-in ones unless
// it was written again; its own code is what the game's last commit of it
// left, and the steps after it take what that commit handed on.
constexpr std::string_view kBuiltInLine = "该项在其他步骤代码中的钩子与数值为内置值";
constexpr std::string_view kHandedOnLine = "，其后的步骤沿用那次交给它们的数值";

// The hand-on clause appears only for steps with a handOvers function, because only they pass
// values to later steps; kBuiltInLine always closes the line after "；".
std::string CodeOfThatCommitLine(const ApplyStep& step) {
  std::string line = "游戏中该项自身的代码仍是那次写入的";
  if (step.handOvers) line += kHandedOnLine;
  line += "；";
  line += kBuiltInLine;
  return line;
}

// The steps joined with "、", each once, by caption.
std::string Names(const StepList& steps) {
  // Steps are compared by caption text, and the first-seen order is kept, so two steps with the
  // same caption show once; an empty list gives an empty string.
  std::vector<std::string_view> names;
  for (const ApplyStep* step : steps)
    if (std::find(names.begin(), names.end(), step->caption) == names.end()) names.emplace_back(step->caption);
  std::string joined;
  for (const std::string_view n : names) (joined += joined.empty() ? "" : "、") += n;
  return joined;
}

// "A、B已按01:57:08应用修改时的设置重新写入。", by time.
std::string WrittenAgainText(const RunSteps& steps) {
  // Entries are grouped by time in order of first appearance. (A,"01:57"), (B,"02:10"),
  // (C,"01:57") gives "A、C已按01:57…重新写入。B已按02:10…重新写入。".
  std::vector<std::pair<std::string, StepList>> byTime;
  for (const auto& again : steps.writtenAgain) {
    const std::string& time = again.second;
    auto it = std::find_if(byTime.begin(), byTime.end(), [&](const auto& t) { return t.first == time; });
    if (it == byTime.end()) it = byTime.insert(byTime.end(), {time, {}});
    it->second.push_back(again.first);
  }
  std::string text;
  for (const auto& [time, list] : byTime) text += Names(list) + "已按" + time + "应用修改时的设置重新写入。";
  return text;
}

// "应用修改未完成：A未写入游戏，B未完整写入游戏，其余各项已写入。", and the
// steps among them written again as an earlier Apply had them.
std::string IncompleteText(const RunSteps& steps) {
  std::string text = "应用修改未完成：";
  std::vector<std::string> parts;
  if (!steps.missed.empty()) parts.push_back(Names(steps.missed) + "未写入游戏");
  if (!steps.partly.empty()) parts.push_back(Names(steps.partly) + "未完整写入游戏");
  // "其余各项已写入" is added only when some step reached the game; the parts are joined with "，", and
  // the written-again sentences follow the "。".
  if (!steps.reached.empty()) parts.emplace_back("其余各项已写入");
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "，" : "") + parts[i];
  return text + "。" + WrittenAgainText(steps);
}

// "有N处写入游戏内存失败（A、B），修改可能不完整！"; the hold's own write counts too.
std::string FailedWritesText(int failed, const RunSteps& steps, bool holdFailed) {
  std::string where = Names(steps.failedAt);
  // A failed hold is named first as "暂停游戏". With no failing step and no hold failure, the
  // parenthesis is left out entirely.
  if (holdFailed) where = std::string("暂停游戏") + (where.empty() ? "" : "、") + where;
  return "有" + std::to_string(failed) + "处写入游戏内存失败" + (where.empty() ? "" : "（" + where + "）") +
         "，修改可能不完整！";
}

// "游戏在应用修改期间结束：A已写入游戏，B未完整写入，C未写入。"
std::string EndedText(const RunSteps& steps) {
  std::vector<std::string> parts;
  if (!steps.reached.empty()) parts.push_back(Names(steps.reached) + "已写入游戏");
  if (!steps.partly.empty()) parts.push_back(Names(steps.partly) + "未完整写入");
  if (!steps.missed.empty()) parts.push_back(Names(steps.missed) + "未写入");
  // Unlike IncompleteText, the reached steps come first. If every list is empty, only the head and
  // "。" remain.
  std::string text = kEndedDuringApplyHead;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "，" : "") + parts[i];
  return text + "。";
}

}  // namespace

void RunNotes::Add(const WriterOutcome& o) {
  // kLeftInGame holds pointers to WriterOutcome's list members, so each list of `o` merges into
  // the same list of `left`, keeping first order and dropping repeats.
  if (o.state != WriterOutcome::State::Committed) return;
  for (const auto list : kLeftInGame) {
    std::vector<std::string>& to = left.*list;
    for (const std::string& caption : o.*list)
      if (std::find(to.begin(), to.end(), caption) == to.end()) to.push_back(caption);
  }
}

std::string WriterLabel(const ApplyStep& step, const WriterOutcome& o) {
  std::string label = step.caption;
  if (!o.item.empty()) label += "[" + o.item + "]";
  return label;
}

std::size_t LogOutcome(ApplyLog& log, std::size_t from, const std::string& label, const WriterOutcome& o) {
  const bool committed = o.state == WriterOutcome::State::Committed;
  // The size is taken before the push, so the returned index is the writer's own line.
  const std::size_t at = log.size();
  log.push_back(committed ? CommittedLine(label, o) : label + "：" + Why(o) + "，未写入任何内容");
  // The check covers lines from `from` through the new line. `from` must not exceed the log's
  // size. The empty-message test on the next line keeps an empty message from being logged, since
  // it would end every line.
  const bool said = std::any_of(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(),
                                [&](const std::string& line) { return line.ends_with(o.message); });
  if (!o.message.empty() && !said) log.push_back("  " + o.message);
  for (const std::string& note : o.notes) log.push_back("  " + note);
  // Left-in-game lines come only for committed writers, the same rule RunNotes::Add keeps.
  if (committed) LogLeftInEffect(log, o);
  return at;
}

std::string WrittenAgainOutcomeLine(const std::string& label, const WriterOutcome& o) {
  return label + "：" + Why(o) + "，这次的设置未写入";
}

// Each list is paired by index with its head in kLeftInGameHeads; an empty list adds no line.
void LogLeftInEffect(ApplyLog& log, const WriterOutcome& o) {
  for (std::size_t i = 0; i < kLeftInGameLists; ++i)
    if (!(o.*kLeftInGame[i]).empty()) log.push_back("  " + CaptionsText(kLeftInGameHeads[i], o.*kLeftInGame[i]));
}

// The two leading spaces indent these lines under the step's own line.
std::string NotBeforeLine() {
  std::string line = "  本程序这次运行中没有向这个游戏写入过该项，";
  line += kBuiltInLine;
  return line;
}

std::string UnknownRecordLine() {
  std::string line =
      "  本程序这次运行中没有向这个游戏写入过该项；游戏中的运行记录无法识别，该项自身的代码可能仍是本程序的另一次运行写入的；";
  line += kBuiltInLine;
  return line;
}

std::string UncertainLine() {
  std::string line =
      "  本程序的另一次运行向这个游戏写入该项时未能完成（程序结束或运行记录未能写入），游戏中该项自身的代码无法确定；";
  line += kBuiltInLine;
  return line;
}

std::string EarlierRunLine(const ApplyStep& step) {
  return "  该项最后一次是由本程序的另一次运行写入这个游戏的，" + CodeOfThatCommitLine(step);
}

std::string AgainLine(const ApplyStep& step, const std::string& time, const WriterOutcome* again) {
  // A committed outcome gives a write-count line shaped like CommittedLine. A null or uncommitted
  // one says it failed again, adds its message in parentheses if there is one, and then gives
  // CodeOfThatCommitLine.
  if (again && again->state == WriterOutcome::State::Committed)
    return "  已按" + time + "应用修改时的设置重新写入（" + std::to_string(again->processWrites) + "次进程写入" +
           (again->failedWrites > 0 ? "，其中" + std::to_string(again->failedWrites) + "处失败" : "") + "）";
  const std::string why = again && !again->message.empty() ? "（" + again->message + "）" : "";
  return "  按" + time + "应用修改时的设置重新写入时也未能写入" + why + "，" + CodeOfThatCommitLine(step);
}

std::string RecordFailedLine() { return "  本程序的运行记录未能完整写入游戏，下次应用修改时重新写入"; }

void TellTheEnd(TMainForm& form, ApplyLog& log, const RunSteps& where, const RunNotes& notes, const RunEnd& end) {
  std::vector<std::string> shown;
  const auto tell = [&](const std::string& text) {
    log.push_back(text);
    shown.push_back(text);
  };
  // The failed-writes text is always logged but is shown only when the game did not end, where
  // EndedText already tells how each step stood.
  if (end.failedWrites > 0) {
    const std::string text = FailedWritesText(end.failedWrites, where, end.holdFailed);
    log.push_back(text);
    if (!end.gameEnded) shown.push_back(text);
  }
  // A game that ended takes precedence over an incomplete run; the incomplete text comes only when
  // some step was missed or went in partly.
  if (end.gameEnded) {
    tell(EndedText(where));
  } else if (!where.missed.empty() || !where.partly.empty()) {
    tell(IncompleteText(where));
  }
  if (end.recordUnknown) tell(kRecordUnknownMessage);
  for (std::size_t i = 0; i < kLeftInGameLists; ++i)
    if (!(notes.left.*kLeftInGame[i]).empty())
      tell(CaptionsText(kLeftInGameHeads[i], notes.left.*kLeftInGame[i]) + "。");
  if (end.releaseFailed) tell(kReleaseFailedMessage);
  // The success line goes only to the log, and only when nothing above was shown.
  if (shown.empty()) log.emplace_back("应用修改完成！");
  // The log keeps every line regardless; no message box appears when closing quietly, when nothing
  // was shown, or without a ui.
  if (end.quiet || shown.empty() || !form.ui) return;
  std::string text;
  // The shown lines are joined with newlines into the single message.
  for (const std::string& line : shown) text += (text.empty() ? "" : "\n") + line;
  form.ui->ShowMessage(text);
}

}  // namespace kelm
