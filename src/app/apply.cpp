#include "app/apply.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/attach.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/local_time.h"
#include "common/paths.h"
#include "form/main_form.h"
#include "form/window_state.h"
#include "packages/kcp/package_writer.h"
#include "patch/blocks.h"
#include "patch/installed.h"
#include "patch/run_record.h"
#include "patch/site.h"
#include "patch/writer_context.h"

namespace kelm {

namespace {

constexpr std::uint32_t kSoldierModels = 0x8A4630;  // six entries of 44 bytes
constexpr std::uint32_t kSoldierModelSize = 44;
constexpr std::uint32_t kSoldierModelSecondWord = 0x24;
constexpr std::uint32_t kSpecialSoldierModelNumbers = 0x997C0F;  // 24 entries of 40 bytes
constexpr std::uint32_t kSpecialSoldierSize = 40;
constexpr std::uint8_t kFirstExtendedModel = 16;

// Passes every call to the game handle and counts the writes that did not go
// in whole, and those that did, whoever made them.
class CountingProcess : public platform::Process {
 public:
  explicit CountingProcess(std::unique_ptr<platform::Process> inner) : inner_(std::move(inner)) {}
  platform::IoResult Read(std::uint32_t a, void* b, std::size_t n) override { return inner_->Read(a, b, n); }
  platform::IoResult Write(std::uint32_t a, const void* d, std::size_t n) override {
    platform::IoResult r = inner_->Write(a, d, n);
    if (!r.ok || r.bytes != n) {
      ++failed;
    } else {
      ++whole;
    }
    return r;
  }
  platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override {
    platform::RunsResult r = inner_->WriteRuns(runs);
    failed += r.failed;
    whole += static_cast<int>(runs.size()) - r.failed;
    return r;
  }
  std::optional<std::uint32_t> Allocate(std::size_t n) override { return inner_->Allocate(n); }
  std::uint32_t Id() const override { return inner_->Id(); }
  std::uint64_t StartTime() const override { return inner_->StartTime(); }
  void BeginStep(const std::string& name) override { inner_->BeginStep(name); }
  std::unique_ptr<platform::Process> Release() { return std::move(inner_); }

  int failed = 0;
  int whole = 0;

 private:
  std::unique_ptr<platform::Process> inner_;
};

std::uint32_t ReadWord(TMainForm& form, std::uint32_t address) {
  return platform::ReadWord(form.GameProcess.get(), address).value_or(0);
}

void Show(TMainForm& form, const std::string& text) {
  if (form.ui) form.ui->ShowMessage(text);
}

// A writer of `step` as the user knows it: the step's caption, and the
// item it wrote when the step writes several ("自定义包[SamplePackage]").
std::string WriterLabel(const ApplyStep& step, const WriterOutcome& o) {
  std::string label = step.caption;
  if (!o.item.empty()) label += "[" + o.item + "]";
  return label;
}

std::string OutcomeLine(const std::string& label, const WriterOutcome& o) {
  switch (o.state) {
    case WriterOutcome::State::Committed:
      if (o.failedWrites > 0)
        return label + "：已提交（" + std::to_string(o.processWrites) + "次进程写入，其中" +
               std::to_string(o.failedWrites) + "处失败）";
      return label + "：已提交（" + std::to_string(o.processWrites) + "次进程写入）";
    case WriterOutcome::State::Stopped:
      return label + "：数值错误而停止，未写入任何内容";
    case WriterOutcome::State::Failed:
      break;
  }
  return label + "：出错，未写入任何内容";
}

// How one step's writers went: whether each committed, whether any write
// of a commit (or one a writer had to skip) did not go in whole, and
// whether some of it went in although the step did not go in whole (the
// skill effects with one left out).
struct StepResult {
  bool committed = true;
  bool partly = false;
  bool failedWrites = false;
  // The game's record did not take in the step's commit (one write, its
  // failure counted as the step's); the step's own writes went in.
  bool recordFailed = false;
  bool Whole() const { return committed && !failedWrites; }
};

// The window as the steps' writers read it: taken anew only when a control
// changed since (a writer changes nothing in it but the Tags it hands on,
// which a window's state leaves out).
class WindowShots {
 public:
  explicit WindowShots(TMainForm& form) : form_(form) {}

  std::shared_ptr<const WindowState> Now() {
    const std::uint64_t revision = ControlRevision();
    if (!shot_ || revision != revision_) shot_ = std::make_shared<const WindowState>(WindowState::Of(form_));
    revision_ = revision;
    return shot_;
  }

 private:
  TMainForm& form_;
  std::shared_ptr<const WindowState> shot_;
  std::uint64_t revision_ = 0;
};

// Keeps the window's view, and with it its events and messages, away from
// the form while it lives.
class QuietScope {
 public:
  explicit QuietScope(TMainForm& form) : form_(form), ui_(form.ui) { form_.ui = nullptr; }
  ~QuietScope() { form_.ui = ui_; }
  QuietScope(const QuietScope&) = delete;
  QuietScope& operator=(const QuietScope&) = delete;

 private:
  TMainForm& form_;
  Ui* ui_;
};

// The log's line under a step that did not go in: how its part of the game
// stands. Its hooks and values in other steps' code are the built-in ones
// unless it was written again; its own code is what the game's last commit
// of it left, and the steps after it take what that commit handed on.
constexpr std::string_view kBuiltInLine = "该项在其他步骤代码中的钩子与数值为内置值";
constexpr std::string_view kHandedOnLine = "，其后的步骤沿用那次交给它们的数值";
std::string NotBeforeLine() {
  std::string line = "  本程序这次运行中没有向这个游戏写入过该项，";
  line += kBuiltInLine;
  return line;
}
// The step's own code as that commit left it, what it handed on, and its
// hooks and values in other steps' code built in.
std::string CodeOfThatCommitLine(const ApplyStep& step) {
  std::string line = "游戏中该项自身的代码仍是那次写入的";
  if (step.handOvers) line += kHandedOnLine;
  line += "；";
  line += kBuiltInLine;
  return line;
}
std::string EarlierRunLine(const ApplyStep& step) {
  return "  该项最后一次是由本程序的另一次运行写入这个游戏的，" + CodeOfThatCommitLine(step);
}
std::string UnknownRecordLine() {
  std::string line =
      "  本程序这次运行中没有向这个游戏写入过该项；游戏中的运行记录无法识别，该项自身的代码可能仍是本程序的另一次运行写入的；";
  line += kBuiltInLine;
  return line;
}
std::string AgainLine(const ApplyStep& step, const std::string& time, const WriterOutcome* again) {
  if (again && again->state == WriterOutcome::State::Committed)
    return "  已按" + time + "应用修改时的设置重新写入（" + std::to_string(again->processWrites) + "次进程写入" +
           (again->failedWrites > 0 ? "，其中" + std::to_string(again->failedWrites) + "处失败" : "") + "）";
  const std::string why = again && !again->message.empty() ? "（" + again->message + "）" : "";
  return "  按" + time + "应用修改时的设置重新写入时也未能写入" + why + "，" + CodeOfThatCommitLine(step);
}

// "以下选项已关闭，但无法恢复游戏原有的代码，在游戏重新启动前仍然有效：A、B", or
// with the head of those that may stay in effect.
std::string CaptionsText(const char* head, const std::vector<std::string>& captions) {
  std::string text = head;
  for (std::size_t i = 0; i < captions.size(); ++i) text += (i ? "、" : "") + captions[i];
  return text;
}

// The lines a committed writer's options left in effect add under its step.
void LogLeftInEffect(ApplyLog& log, const WriterOutcome& o) {
  if (!o.stayInEffect.empty()) log.push_back("  " + CaptionsText(kStayInEffectHead, o.stayInEffect));
  if (!o.mayStayInEffect.empty()) log.push_back("  " + CaptionsText(kMayStayInEffectHead, o.mayStayInEffect));
}

// The step's writer once more over the window its last commit into this
// game read, the hand-overs as this Apply left them; then the window as it
// is now again, whole. Quiet: its user saw the first stop. The outcomes of
// that run.
std::vector<WriterOutcome> WriteAgain(TMainForm& form, const ApplyStep& step, const WindowState& then) {
  form.WriterOutcomes.clear();
  QuietScope quiet(form);
  struct PutBack {
    TMainForm& form;
    WindowState now;
    ~PutBack() { now.RestoreInto(form); }
  } putBack{form, WindowState::Of(form)};
  then.RestoreInto(form);
  try {
    step.write(form);
  } catch (...) {
    // stopped again or failed: its outcome says so
  }
  std::vector<WriterOutcome> outcomes = std::move(form.WriterOutcomes);
  form.WriterOutcomes.clear();
  return outcomes;
}

// Logs one writer's outcome: its line, why it did not commit (unless the
// step's own lines since `from` say it already) and its notes.
void LogOutcome(ApplyLog& log, std::size_t from, const std::string& label, const WriterOutcome& o) {
  const bool committed = o.state == WriterOutcome::State::Committed;
  log.push_back(OutcomeLine(label, o));
  const bool said = std::any_of(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(),
                                [&](const std::string& line) { return line.ends_with(o.message); });
  if (!committed && !o.message.empty() && !said) log.push_back("  " + o.message);
  for (const std::string& note : o.notes) log.push_back("  " + note);
  if (committed) LogLeftInEffect(log, o);
}

// What Apply collects of its steps beyond where each got to: the options
// whose switching off could not give the game its bytes back, or may not
// have.
struct RunNotes {
  std::vector<std::string> stayInEffect;
  std::vector<std::string> mayStayInEffect;
  void Add(const WriterOutcome& o) {
    if (o.state != WriterOutcome::State::Committed) return;
    const auto join = [](std::vector<std::string>& to, const std::vector<std::string>& captions) {
      for (const std::string& caption : captions)
        if (std::find(to.begin(), to.end(), caption) == to.end()) to.push_back(caption);
    };
    join(stayInEffect, o.stayInEffect);
    join(mayStayInEffect, o.mayStayInEffect);
  }
};

// The Tags the step's writer handed on, as they stand.
std::vector<std::int32_t> HandOverValues(TMainForm& form, const ApplyStep& step) {
  std::vector<std::int32_t> values;
  if (step.handOvers)
    for (const patch::HandOver& h : step.handOvers(form)) values.push_back(*h.tag);
  return values;
}

// The step's hand-overs as a commit of it handed them on (the built-in
// ones with nothing of that commit's, or none at all).
void SetHandOvers(TMainForm& form, const ApplyStep& step, const std::vector<std::int32_t>* values) {
  if (!step.handOvers) return;
  const patch::HandOvers handOvers = step.handOvers(form);
  const bool given = values && values->size() == handOvers.size();
  for (std::size_t i = 0; i < handOvers.size(); ++i) *handOvers[i].tag = given ? (*values)[i] : handOvers[i].builtIn;
}

// The step's code in the order the game's record gives its bits: the
// blocks it owns (blocks::All() order), then the patches of its site table.
// Not every commit installs all of it (a block whose option is off stays
// out), so the record says which is in the game.
template <typename Each>
void ForEachCode(const ApplyStep& step, Each&& each) {
  for (const patch::Block* block : blocks::All())
    if (block->owner == step.name) each(block, nullptr);
  if (step.sites)
    for (const patch::Patch& p : step.sites().patches) each(nullptr, &p);
}

// The hash that names the step's list of code (what each item is and
// where it goes), so that bits a build with another list recorded are not
// read in this one's.
std::uint32_t MakeCodeLayout(const ApplyStep& step) {
  std::vector<std::uint8_t> list(step.name, step.name + std::string_view(step.name).size());
  const auto add = [&list](std::string_view name, std::uint32_t address, std::size_t length) {
    list.insert(list.end(), name.begin(), name.end());
    for (const std::uint32_t v : {address, static_cast<std::uint32_t>(length)})
      for (int shift = 0; shift < 32; shift += 8) list.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  ForEachCode(step, [&](const patch::Block* block, const patch::Patch* p) {
    if (block)
      add(block->name, block->address, block->bytes.size());
    else
      add({}, p->address, p->bytes.size());
  });
  return patch::RecordHash(list);
}

// Made once per step (its name and site table).
std::uint32_t CodeLayout(const ApplyStep& step) {
  static std::map<std::pair<std::string_view, std::uintptr_t>, std::uint32_t> made;
  const std::pair<std::string_view, std::uintptr_t> key{step.name, reinterpret_cast<std::uintptr_t>(step.sites)};
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, MakeCodeLayout(step)).first;
  return it->second;
}

// Which of the step's code this run knows to be in the game.
std::vector<std::uint8_t> CodeInTheGame(platform::ProcessKey game, const ApplyStep& step) {
  std::vector<std::uint8_t> bits;
  std::size_t i = 0;
  ForEachCode(step, [&](const patch::Block* block, const patch::Patch* p) {
    if (i % 8 == 0) bits.push_back(0);
    const bool in = block ? patch::Installed().HasBlock(game, block->name)
                          : patch::Installed().Covered(game, p->address, static_cast<std::uint32_t>(p->bytes.size()));
    if (in) bits.back() |= static_cast<std::uint8_t>(1u << (i % 8));
    ++i;
  });
  return bits;
}

// The game's record takes in a commit of the step by this run, with what
// it handed on and which of its code is in the game. Whether the record
// went in: a write of it that fails is counted as the step's.
bool RecordCommit(TMainForm& form, const ApplyStep& step) {
  platform::Process& game = *form.GameProcess;
  patch::RunRecord::StepCommit commit{patch::RunToken(), HandOverValues(form, step), CodeLayout(step),
                                      CodeInTheGame(game.Key(), step)};
  return !patch::RunRecords().Of(game).StepCommitted(step.name, std::move(commit)) ||
         patch::RunRecords().Write(game, step.name);
}

// The code that the game's record names of each step is in the game,
// whichever run wrote it: later steps write into it as into code this run
// installed. Of a commit by a build whose list of the step's code differs,
// none is known.
void KnowCodeInTheGame(TMainForm& form, std::span<const ApplyStep> steps) {
  const patch::RunRecord& record = patch::RunRecords().Of(*form.GameProcess);
  const platform::ProcessKey game = form.GameProcess->Key();
  for (const ApplyStep& step : steps) {
    const patch::RunRecord::StepCommit* commit = record.StepOf(step.name);
    if ((!step.write && !step.writeWithLog) || !commit || commit->layout != CodeLayout(step)) continue;
    std::size_t i = 0;
    ForEachCode(step, [&](const patch::Block* block, const patch::Patch* p) {
      const bool in = i / 8 < commit->code.size() && (commit->code[i / 8] >> (i % 8) & 1) != 0;
      ++i;
      if (!in) return;
      if (block)
        patch::Installed().InstallBlock(game, *block);
      else
        patch::Installed().Written(game, p->address, static_cast<std::uint32_t>(p->bytes.size()));
    });
  }
}

// Runs one step over `window` (the window as it stands, taken before the
// step) and logs how each of its writers ended. A step that committed keeps
// the window for a later run and enters the game's record. One whose
// writer stopped at a bad value or failed is written again over the window
// of its last commit into this game, when the game's last commit of it is
// this run's; otherwise the game keeps what its last commit left, and the
// steps after it take what that commit handed on (the built-in values when
// no run's is in the game).
StepResult RunStep(TMainForm& form, const ApplyStep& step, ApplyLog& log, const std::string& runTime,
                   const std::shared_ptr<const WindowState>& window, RunNotes& notes) {
  if (!step.write && !step.writeWithLog) {
    if (step.progressAfter >= 0) SetApplyProgress(form, step.progressAfter);
    return {};
  }
  const platform::ProcessKey game = form.GameProcess->Key();
  form.WriterOutcomes.clear();
  const std::size_t stepLines = log.size();
  bool whole = true;
  std::string error;
  try {
    if (step.write) step.write(form);
    if (step.writeWithLog) step.writeWithLog(form, log);
  } catch (const patch::WriterStopped&) {
    // the writer showed its message already
    whole = false;
  } catch (const std::exception& e) {
    Show(form, e.what());
    error = e.what();
    whole = false;
  } catch (...) {
    error = std::string(step.caption) + "：" + step.name + " failed";
    Show(form, error);
    whole = false;
  }
  StepResult result;
  bool wentIn = false;
  for (const WriterOutcome& o : form.WriterOutcomes) {
    LogOutcome(log, stepLines, WriterLabel(step, o), o);
    notes.Add(o);
    if (o.state != WriterOutcome::State::Committed) whole = false;
    if (o.state == WriterOutcome::State::Committed && o.processWrites > 0) wentIn = true;
    if (o.failedWrites > 0) result.failedWrites = true;
  }
  // An error outside its writer's run: the step's line says so too.
  if (form.WriterOutcomes.empty() && !whole) {
    WriterOutcome failed;
    failed.state = WriterOutcome::State::Failed;
    failed.message = error;
    LogOutcome(log, stepLines, step.caption, failed);
  }
  form.WriterOutcomes.clear();
  result.committed = whole;
  result.partly = !whole && wentIn;
  if (whole) {
    if (!result.failedWrites && !RecordCommit(form, step)) result.recordFailed = true;
    if (step.write && window)
      patch::Installed().KeepWindow(game, step.name, {runTime, window, HandOverValues(form, step)});
  }
  if (step.write && !whole) {
    const patch::RunRecord& record = patch::RunRecords().Of(*form.GameProcess);
    const patch::RunRecord::StepCommit* inGame = record.StepOf(step.name);
    const patch::CommittedWindow* then = patch::Installed().WindowOf(game, step.name);
    // This run's commit is the game's last one, as far as the record tells.
    if (then && (!inGame || inGame->token == patch::RunToken())) {
      const patch::CommittedWindow was = *then;
      const std::vector<WriterOutcome> again = WriteAgain(form, step, *was.window);
      const WriterOutcome* last = again.empty() ? nullptr : &again.back();
      const bool rewritten = last && last->state == WriterOutcome::State::Committed;
      log.push_back(AgainLine(step, was.time, last));
      if (rewritten) {
        for (const std::string& note : last->notes) log.push_back("  " + note);
        LogLeftInEffect(log, *last);
        if (!RecordCommit(form, step)) result.recordFailed = true;
      } else {
        SetHandOvers(form, step, &was.handOvers);
      }
      for (const WriterOutcome& o : again) {
        notes.Add(o);
        if (o.failedWrites > 0) result.failedWrites = true;
      }
    } else if (inGame) {
      SetHandOvers(form, step, &inGame->handOvers);
      log.push_back(EarlierRunLine(step));
    } else {
      log.push_back(record.StepsUnknown() ? UnknownRecordLine() : NotBeforeLine());
    }
  }
  if (step.logAfter && result.Whole()) log.emplace_back(step.logAfter);
  if (step.progressAfter >= 0) SetApplyProgress(form, step.progressAfter);
  return result;
}

bool Holds(const patch::SiteTable& table, std::uint32_t address, std::uint32_t length) {
  const std::uint64_t end = std::uint64_t{address} + length;
  for (const patch::Patch& p : table.patches)
    if (address >= p.address && end <= p.address + p.bytes.size()) return true;
  for (const patch::Site& site : table.sites)
    if (address >= site.address && end <= std::uint64_t{site.address} + site.length) return true;
  return false;
}

// The step whose code holds address..address+length, as "caption（writer）":
// a block by its owner, in-place code by the step whose site table holds it.
std::string HostCodeName(std::uint32_t address, std::uint32_t length) {
  const ApplyStep* step = nullptr;
  if (const patch::Block* block = patch::BlockHolding(address, length)) {
    step = StepOfWriter(block->owner);
  } else {
    for (const ApplyStep& s : ApplySteps())
      if (s.sites && Holds(s.sites(), address, length)) {
        step = &s;
        break;
      }
  }
  return step ? std::string(step->caption) + "（" + step->name + "）" : std::string();
}

using StepList = std::vector<const ApplyStep*>;

// The steps joined with "、", each once, by caption; with their writers
// ("部队（WriteArmyRules）") for the log.
std::string Names(const StepList& steps, bool withWriters) {
  std::vector<std::string> names;
  for (const ApplyStep* step : steps) {
    std::string name = step->caption;
    if (withWriters) name += std::string("（") + step->name + "）";
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  std::string joined;
  for (const std::string& n : names) joined += (joined.empty() ? "" : "、") + n;
  return joined;
}

// Where each step of a run got to.
struct RunSteps {
  StepList reached;   // every writer committed, no write failed
  StepList partly;    // committed with writes that did not go in whole
  StepList missed;    // not run, or a writer did not commit
  StepList failedAt;  // steps whose writes into the game failed
};

// "应用修改未完成：A未写入游戏，B未完整写入游戏，其余各项已写入。"
std::string IncompleteText(const RunSteps& steps, bool withWriters) {
  std::string text = "应用修改未完成：";
  if (!steps.missed.empty()) text += Names(steps.missed, withWriters) + "未写入游戏，";
  if (!steps.partly.empty()) text += Names(steps.partly, withWriters) + "未完整写入游戏，";
  return text + "其余各项已写入。";
}

// "有N处写入游戏内存失败（A、B），修改可能不完整！"; the hold's own write counts too.
std::string FailedWritesText(int failed, const RunSteps& steps, bool holdFailed) {
  std::string where = Names(steps.failedAt, false);
  if (holdFailed) where = std::string("暂停游戏") + (where.empty() ? "" : "、") + where;
  return "有" + std::to_string(failed) + "处写入游戏内存失败" + (where.empty() ? "" : "（" + where + "）") +
         "，修改可能不完整！";
}

// "游戏在应用修改期间结束：A已写入游戏，B未完整写入，C未写入。"
std::string EndedText(const RunSteps& steps, bool withWriters) {
  std::vector<std::string> parts;
  if (!steps.reached.empty()) parts.push_back(Names(steps.reached, withWriters) + "已写入游戏");
  if (!steps.partly.empty()) parts.push_back(Names(steps.partly, withWriters) + "未完整写入");
  if (!steps.missed.empty()) parts.push_back(Names(steps.missed, withWriters) + "未写入");
  std::string text = kEndedDuringApplyHead;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "，" : "") + parts[i];
  return text + "。";
}

// "无法应用修改：" + the status the attach left, without its leading blank.
std::string CannotApplyText(int result) {
  const AttachStatus status = StatusOf(result);
  const std::size_t from = std::min(status.text.find_first_not_of(' '), status.text.size());
  return std::string(kCannotApplyHead) + status.text.substr(from) + "！";
}

// How a run that held the game ended.
struct RunEnd {
  int failedWrites = 0;
  bool holdFailed = false;
  bool gameEnded = false;
  ReleaseResult release = ReleaseResult::Released;
  bool quiet = false;  // the window closes: nothing is shown
  bool recordUnknown = false;  // the game's record of the runs could not be read
};

// The run's last log lines, and one message with what did not go as it
// should: "应用修改完成！" only when nothing did.
void TellTheEnd(TMainForm& form, ApplyLog& log, const RunSteps& where, const RunNotes& notes, const RunEnd& end) {
  std::vector<std::string> shown;
  if (end.failedWrites > 0) {
    const std::string text = FailedWritesText(end.failedWrites, where, end.holdFailed);
    log.push_back(text);
    if (!end.gameEnded) shown.push_back(text);
  }
  if (end.gameEnded) {
    log.push_back(EndedText(where, true));
    shown.push_back(EndedText(where, false));
  } else if (!where.missed.empty() || !where.partly.empty()) {
    log.push_back(IncompleteText(where, true));
    shown.push_back(IncompleteText(where, false));
  }
  const auto tell = [&](const std::string& text) {
    log.push_back(text);
    shown.push_back(text);
  };
  if (end.recordUnknown) tell(kRecordUnknownMessage);
  if (!notes.stayInEffect.empty()) tell(CaptionsText(kStayInEffectHead, notes.stayInEffect) + "。");
  if (!notes.mayStayInEffect.empty()) tell(CaptionsText(kMayStayInEffectHead, notes.mayStayInEffect) + "。");
  if (end.release == ReleaseResult::Failed) {
    log.emplace_back(kReleaseFailedMessage);
    shown.emplace_back(kReleaseFailedMessage);
  }
  if (shown.empty()) log.emplace_back("应用修改完成！");
  if (end.quiet || shown.empty()) return;
  std::string text;
  for (const std::string& line : shown) text += (text.empty() ? "" : "\n") + line;
  Show(form, text);
}

// A log that cannot be saved is told, but not while the window closes: no
// message holds the closing up.
void SaveLog(TMainForm& form, const ApplyLog& log) {
  std::string text;
  for (const std::string& line : log) text += GbkFromUtf8(line) + "\r\n";
  try {
    WriteFileAtomically(JoinAppPath(form.AppDir, ApplyLogFileName(ApplyClock()())), text);
  } catch (const std::exception& e) {
    if (!form.Closing) Show(form, e.what());
  }
}

}  // namespace

void SetApplyProgress(TMainForm& form, int position) {
  form.ProgBar.SetPosition(position);
  if (form.ui) form.ui->ProcessMessages();
}

void FinishApplyProgress(TMainForm& form) {
  SetApplyProgress(form, 100);
  if (form.ui) form.ui->Sleep(200);
  form.ProgBar.SetVisible(false);
}

void SpecialSoldierModelCheck(TMainForm& form) {
  bool missing = false;
  for (std::uint32_t i = 0; i < 6 && !missing; ++i) {
    const std::uint32_t entry = kSoldierModels + i * kSoldierModelSize;
    missing = ReadWord(form, entry) == 0 && ReadWord(form, entry + kSoldierModelSecondWord) == 0;
  }
  if (!missing || !form.GameProcess) return;
  for (std::uint32_t j = 0; j < 24; ++j) {
    std::uint8_t model = 0;
    platform::IoResult r =
        form.GameProcess->Read(kSpecialSoldierModelNumbers + j * kSpecialSoldierSize, &model, 1);
    if (r.ok && r.bytes == 1 && model >= kFirstExtendedModel) {
      Show(form, kSoldierModelWarning);
      return;
    }
  }
}

std::string ApplyLogFileName(std::chrono::system_clock::time_point time) {
  return "\\log\\ApplyMain" + LogFileStamp(time) + ".log";
}

std::function<std::chrono::system_clock::time_point()>& ApplyClock() {
  static std::function<std::chrono::system_clock::time_point()> clock = [] {
    return std::chrono::system_clock::now();
  };
  return clock;
}

GameHoldScope::GameHoldScope(TMainForm& form, const std::function<void()>& beforeHold)
    : form_(form), game_(form) {
  form.Busy = true;
  form.TimerScan.SetEnabled(false);

  // The game Apply was enabled for, not another one that runs beside it.
  if (!game_.StillThere()) {
    Refuse(kGameGoneMessage);
    game_.AttachAnew();  // the panel as it is now
    return;
  }
  // Held while this scope holds the game, so that no other copy of the
  // program applies into it or takes the hold for one left behind; taken
  // before the attach allocates anything in the game.
  if (game_.Lock() == platform::GameLock::Held) {
    Refuse(kGameInUseMessage);
    return;
  }
  // The game is found and its build checked before anything is written into it.
  if (const int attached = game_.Attach(); attached != kAttached) {
    Refuse(CannotApplyText(attached));
    return;
  }
  if (form.ExtMem == 0) {
    Refuse(kNoBlockMessage);
    return;
  }
  patch::SetHostCodeNamer(HostCodeName);
  if (beforeHold) beforeHold();
  // Asked to end during the questions: the game is not held at all.
  if (form.Closing) {
    endText_ = kClosedBeforeHoldLogLine;
    return;
  }
  // Once written, the hold is released on every way out (before the lock goes).
  holdFailed_ = !game_.Hold();
  form.PnlStatus.SetCaption(kWaitingText);
  form.PnlStatus.SetColor(kColorWaiting);
  switch (game_.WaitForData()) {
    case DataWait::Loaded:
      break;
    case DataWait::GameExited:
      attachAfter_ = true;
      Refuse(kGameExitedMessage);
      return;
    case DataWait::WindowClosing:
      form.PnlStatus.SetCaption(" 窗口关闭，未写入修改");
      endText_ = kClosedDuringWaitLogLine;
      return;
    case DataWait::TimedOut:
      attachAfter_ = true;
      Refuse(kDataNotLoadedMessage);
      return;
  }
  // Still the game held for this run, not another that started meanwhile,
  // and holding the ExtMem block that the injected code needs.
  if (const int held = game_.Recheck(); held != kAttached) {
    attachAfter_ = true;  // what runs now, shown once the hold is off
    Refuse(held == kGameNotRunning ? std::string(kGameExitedMessage) : CannotApplyText(held));
    return;
  }
  if (form.ExtMem == 0) {
    Refuse(kNoBlockMessage);
    return;
  }
  // Read anew under the lock: another copy may have applied since.
  recordFound_ = patch::RunRecords().Load(*form.GameProcess);
  ready_ = true;
}

void GameHoldScope::Refuse(const std::string& text) {
  endText_ = text;
  Show(form_, text);
}

void GameHoldScope::GameEnded() {
  game_.Lost();
  form_.GameHeld = false;
  attachAfter_ = true;
}

// The hold goes back into the game it was written into; a new attach, when
// one is asked for, comes after.
GameHoldScope::~GameHoldScope() {
  if (game_.ReleaseHold() == ReleaseResult::Failed && !form_.Closing) Show(form_, kReleaseFailedMessage);
  if (attachAfter_) game_.AttachAnew();
  form_.TimerScan.SetEnabled(true);
  form_.Busy = false;
}

std::optional<int> RunHeldWrites(TMainForm& form, const std::function<int()>& writers) {
  if (form.Busy || form.Closing) return std::nullopt;
  GameHoldScope hold(form);
  if (!hold.Ready()) return std::nullopt;
  return (hold.HoldFailed() ? 1 : 0) + writers();
}

void RunApply(TMainForm& form, std::span<const ApplyStep> steps) {
  if (form.Busy || form.Closing) return;
  // Packages with a load order are read, and new ones asked about, before
  // the game is held.
  const auto preparePackages = [&form, steps] {
    for (const ApplyStep& step : steps)
      if (step.writeWithLog == &ApplyAutoPackages) PrepareAutoPackages(form);
  };
  // The button as the run began: switched during the wait, it changes
  // nothing of this run's log.
  const bool logging = form.SpBtnLog.Down();
  GameHoldScope hold(form, preparePackages);
  if (!hold.Ready()) {
    // The hold comes off before the log is saved, so that it can say how.
    const ReleaseResult release = hold.Release();
    if (release == ReleaseResult::Failed && !form.Closing) Show(form, kReleaseFailedMessage);
    if (logging) {
      ApplyLog log{"开始应用修改...", hold.EndText()};
      if (release == ReleaseResult::Failed) log.emplace_back(kReleaseFailedMessage);
      SaveLog(form, log);
    }
    return;
  }
  int failed = hold.HoldFailed() ? 1 : 0;
  const std::string runTime = ClockText(ApplyClock()());

  auto counting = std::make_unique<CountingProcess>(std::move(form.GameProcess));
  CountingProcess* counter = counting.get();
  form.GameProcess = std::move(counting);

  ApplyLog log{"开始应用修改...", "开始写入修改..."};
  form.ProgBar.SetPosition(0);
  form.ProgBar.SetVisible(true);
  RunSteps where;
  RunNotes notes;
  WindowShots shots(form);
  KnowCodeInTheGame(form, steps);
  // A hand-over comes from a step of this Apply, from the game's last
  // commit of a step that does not go in, or is the built-in value.
  for (const ApplyStep& step : steps) SetHandOvers(form, step, nullptr);
  // Asked to end: no further step goes in, so that the hold comes off and
  // the window closes at once; the log says where the run stopped, and no
  // message holds the closing up.
  bool ended = false;
  // The game ended during the run: no further step goes into it.
  bool gameEnded = false;
  for (const ApplyStep& step : steps) {
    const bool writes = step.write || step.writeWithLog;
    if (!ended && !gameEnded && form.Closing) {
      ended = true;
      log.emplace_back(kEndedLogLine);
    }
    if (ended || gameEnded) {
      if (writes) where.missed.push_back(&step);
      continue;
    }
    const int failedBefore = counter->failed;
    const int wholeBefore = counter->whole;
    // The window this step's writer reads, kept for a later run when it commits.
    const StepResult result = RunStep(form, step, log, runTime, step.write ? shots.Now() : nullptr, notes);
    const bool processFailed = counter->failed > failedBefore;
    if (processFailed) where.failedAt.push_back(&step);
    if (!writes) continue;
    // A step of which no write went in did not reach the game at all.
    if ((!result.committed && !result.partly) || (processFailed && counter->whole == wholeBefore)) {
      where.missed.push_back(&step);
    } else if (!result.committed || result.failedWrites ||
               counter->failed - failedBefore > (result.recordFailed ? 1 : 0)) {
      where.partly.push_back(&step);
    } else {
      where.reached.push_back(&step);
    }
    // A game that refuses writes may have ended: then nothing more goes into it.
    if (processFailed && !hold.Game().Runs()) {
      gameEnded = true;
      hold.GameEnded();
    }
  }
  if (!ended && !gameEnded) {
    try {
      SpecialSoldierModelCheck(form);
    } catch (const std::exception& e) {
      Show(form, e.what());
    }
  }

  // Unwrapped only while it is still ours.
  if (form.GameProcess.get() == counter) {
    failed += counter->failed;
    form.GameProcess = counter->Release();
  }
  FinishApplyProgress(form);
  // The hold comes off before the run's end is told, so that the end says
  // how that went too; a game that ended after the last step is found here.
  const ReleaseResult release = gameEnded ? ReleaseResult::NotHeld : hold.Release();
  if (release == ReleaseResult::GameEnded) {
    gameEnded = true;
    hold.GameEnded();
  }
  const patch::RunRecord::Found record = hold.RecordFound();
  const bool recordUnknown =
      record == patch::RunRecord::Found::Unreadable || record == patch::RunRecord::Found::Damaged;
  TellTheEnd(form, log, where, notes,
             {failed, hold.HoldFailed(), gameEnded, release, ended || form.Closing, recordUnknown});
  if (logging) SaveLog(form, log);
}

void TMainForm::BtnApplyClick() { RunApply(*this, ApplySteps()); }

}  // namespace kelm
