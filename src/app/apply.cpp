#include "app/apply.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "app/apply_record.h"
#include "app/apply_report.h"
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

// Wraps the window's game handle in a CountingProcess while it lives, and
// takes it off again on every way out, where the handle is still that one.
class CountingScope {
 public:
  explicit CountingScope(TMainForm& form) : form_(form) {
    auto counting = std::make_unique<CountingProcess>(std::move(form.GameProcess));
    counter_ = counting.get();
    form.GameProcess = std::move(counting);
  }
  ~CountingScope() { Unwrap(); }
  CountingScope(const CountingScope&) = delete;
  CountingScope& operator=(const CountingScope&) = delete;
  const CountingProcess& Counter() const { return *counter_; }
  void Unwrap() {
    if (counter_ && form_.GameProcess.get() == counter_) form_.GameProcess = counter_->Release();
    counter_ = nullptr;
  }

 private:
  TMainForm& form_;
  CountingProcess* counter_;
};

std::uint32_t ReadWord(TMainForm& form, std::uint32_t address) {
  return platform::ReadWord(form.GameProcess.get(), address).value_or(0);
}

void Show(TMainForm& form, const std::string& text) {
  if (form.ui) form.ui->ShowMessage(text);
}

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

// The counts a step's writes are told by: the game handle's, and those of
// the record's writes among them.
struct WriteCounts {
  int failed = 0;
  int whole = 0;
  patch::RunRecordStore::Counts record;
  static WriteCounts Of(const CountingProcess& counter) {
    return {counter.failed, counter.whole, patch::RunRecords().WriteCounts()};
  }
};

// A step's own process writes since `start`, apart from the record's.
struct OwnWrites {
  int failed = 0;        // that did not go in whole
  int whole = 0;
  int recordFailed = 0;  // writes of the record that did not go in
  bool processFailed = false;
  OwnWrites(const CountingProcess& counter, const WriteCounts& start) {
    const WriteCounts now = WriteCounts::Of(counter);
    const int recordFailedCalls = now.record.failedCalls - start.record.failedCalls;
    const int recordWholeCalls = now.record.calls - start.record.calls - recordFailedCalls;
    failed = now.failed - start.failed - recordFailedCalls;
    whole = now.whole - start.whole - recordWholeCalls;
    recordFailed = now.record.failedWrites - start.record.failedWrites;
    processFailed = now.failed > start.failed;
  }
};

// How far one step got.
struct StepResult {
  enum class Fate { NoWriter, Reached, Partly, Missed };
  Fate fate = Fate::NoWriter;
  // Places of its writes (the record's among them) that did not go in.
  int failedPlaces = 0;
  bool processFailed = false;  // a process write of it did not go in whole
  std::string writtenAgainAt;  // written again as the Apply at that time had it
};

// One Apply's steps over the held game: each step's writes, what the
// game's record is told of them and what its log says.
class StepRunner {
 public:
  StepRunner(TMainForm& form, HeldGame& game, ApplyLog& log, RunNotes& notes, const CountingProcess& counter)
      : form_(form), game_(game), log_(log), notes_(notes), counter_(counter),
        runTime_(ClockText(ApplyClock()())), shots_(form) {}

  StepResult Run(const ApplyStep& step) {
    StepResult result;
    if (step.write || step.writeWithLog) {
      const WriteCounts start = WriteCounts::Of(counter_);
      try {
        result = Writes(step, start);
      } catch (const std::exception& e) {
        result = Erred(step, start, e.what());
      } catch (...) {
        result = Erred(step, start, std::string(step.caption) + "：" + step.name + " failed");
      }
    }
    if (step.logAfter && result.fate == StepResult::Fate::Reached) log_.emplace_back(step.logAfter);
    if (step.progressAfter >= 0) SetApplyProgress(form_, step.progressAfter);
    return result;
  }

 private:
  // Whether the game can still take writes after some of the step's failed.
  bool GameTakesWrites(const WriteCounts& start) const {
    return !OwnWrites(counter_, start).processFailed || game_.Runs();
  }

  // Where the step got to from the counts since `start`: `anyCommitted`,
  // some writer committed; `committed`, every one; `leftOut`, writes its
  // writers counted as failed or skipped. A step none of whose own writes
  // went in did not reach the game at all.
  StepResult FateOf(const WriteCounts& start, bool anyCommitted, bool committed, int leftOut) const {
    const OwnWrites own(counter_, start);
    StepResult r;
    r.processFailed = own.processFailed;
    r.failedPlaces = own.failed + own.recordFailed;
    if (!anyCommitted || (own.failed > 0 && own.whole == 0))
      r.fate = StepResult::Fate::Missed;
    else if (!committed || own.failed > 0 || leftOut > 0)
      r.fate = StepResult::Fate::Partly;
    else
      r.fate = StepResult::Fate::Reached;
    return r;
  }

  // Runs the step's writers over the window as it stands and logs how each
  // ended. The game's record says that this run writes the step before its
  // writes, and after them what came of them. A step that committed keeps
  // the window for a later run.
  StepResult Writes(const ApplyStep& step, const WriteCounts& start) {
    const platform::ProcessKey key = form_.GameProcess->Key();
    const std::optional<patch::RunRecord::StepCommit> before = StepEntry(form_, step);
    // The window this step's writer reads, kept for a later run when it commits.
    const std::shared_ptr<const WindowState> window = step.write ? shots_.Now() : nullptr;
    MarkWriting(form_, step);
    if (!GameTakesWrites(start)) return FateOf(start, false, false, 0);
    form_.WriterOutcomes.clear();
    const std::size_t stepLines = log_.size();
    bool whole = true;
    std::string error;
    try {
      if (step.write) step.write(form_);
      if (step.writeWithLog) step.writeWithLog(form_, log_);
    } catch (const patch::WriterStopped&) {
      // the writer showed its message already
      whole = false;
    } catch (const std::exception& e) {
      Show(form_, e.what());
      error = e.what();
      whole = false;
    } catch (...) {
      error = std::string(step.caption) + "：" + step.name + " failed";
      Show(form_, error);
      whole = false;
    }
    const std::vector<WriterOutcome> outcomes = std::move(form_.WriterOutcomes);
    form_.WriterOutcomes.clear();
    bool anyCommitted = outcomes.empty() && whole;  // nothing to write goes in as it is
    int leftOut = 0;
    std::optional<std::size_t> stopLine;
    std::string stopLabel;
    WriterOutcome::State stopState = WriterOutcome::State::Failed;
    for (const WriterOutcome& o : outcomes) {
      const std::size_t line = LogOutcome(log_, stepLines, WriterLabel(step, o), o);
      notes_.Add(o);
      if (o.state == WriterOutcome::State::Committed) {
        anyCommitted = true;
        leftOut += o.failedWrites + o.skippedWrites;
      } else {
        whole = false;
        stopLine = line;
        stopLabel = WriterLabel(step, o);
        stopState = o.state;
      }
    }
    // An error outside its writer's run: the step's line says so too.
    if (outcomes.empty() && !whole) {
      WriterOutcome failed;
      failed.state = WriterOutcome::State::Failed;
      failed.message = error;
      stopLine = LogOutcome(log_, stepLines, step.caption, failed);
      stopLabel = step.caption;
    }
    if (whole && window) patch::Installed().KeepWindow(key, step.name, {runTime_, window, HandOverValues(form_, step)});
    StepResult result;
    // Into a game that ended nothing more goes, the record neither.
    if (!GameTakesWrites(start)) {
      result = FateOf(start, anyCommitted, whole, leftOut);
    } else if (anyCommitted) {
      // A commit of which only some went in is the game's last one all the same.
      RecordCommit(form_, step);
      result = FateOf(start, true, whole, leftOut);
    } else {
      const std::optional<std::string> again = NotWritten(step, before);
      result = FateOf(start, false, false, 0);
      if (again) {
        result.writtenAgainAt = *again;
        // One statement: its first line does not say that nothing went in.
        if (stopLine) {
          WriterOutcome o;
          o.state = stopState;
          log_[*stopLine] = WrittenAgainOutcomeLine(stopLabel, o);
        }
      }
    }
    if (OwnWrites(counter_, start).recordFailed > 0) log_.push_back(RecordFailedLine());
    return result;
  }

  // A step that did not go in: how its part of the game stands, as the
  // game's record and this run know it. Written again over the window of
  // its last commit into this game when that commit is this run's (the
  // record naming no other's); otherwise the game keeps what its last
  // commit left, and the steps after it take what that commit handed on
  // (the built-in values where no run's is, or the record cannot say). Its
  // options whose bytes another run left are named from the record, as its
  // writer would have named them. The time of the Apply it was written
  // again as, if it was.
  std::optional<std::string> NotWritten(const ApplyStep& step,
                                        const std::optional<patch::RunRecord::StepCommit>& before) {
    const patch::CommittedWindow* then =
        step.write ? patch::Installed().WindowOf(form_.GameProcess->Key(), step.name) : nullptr;
    const bool ours = !before || (before->token == patch::RunToken() && !before->Uncertain());
    if (then && ours) {
      const patch::CommittedWindow was = *then;
      const std::vector<WriterOutcome> again = WriteAgain(form_, step, *was.window);
      const WriterOutcome* last = again.empty() ? nullptr : &again.back();
      log_.push_back(AgainLine(step, was.time, last));
      for (const WriterOutcome& o : again) notes_.Add(o);
      if (last && last->state == WriterOutcome::State::Committed) {
        for (const std::string& note : last->notes) log_.push_back("  " + note);
        LogLeftInEffect(log_, *last);
        RecordCommit(form_, step);
        return was.time;
      }
      SetHandOvers(form_, step, &was.handOvers);
    } else if (before && before->Uncertain()) {
      log_.push_back(UncertainLine());
    } else if (before && before->token != 0) {
      SetHandOvers(form_, step, &before->handOvers);
      log_.push_back(EarlierRunLine(step));
    } else {
      log_.push_back(patch::RunRecords().Of(*form_.GameProcess).StepsUnknown() ? UnknownRecordLine()
                                                                                : NotBeforeLine());
    }
    RecordNothingWritten(form_, step, before);
    if (step.keptSites) {
      WriterOutcome named;
      patch::NameLeftInGame(form_, step.keptSites(form_), named);
      LogLeftInEffect(log_, named);
      notes_.Add(named);
    }
    return std::nullopt;
  }

  // A step left by an error its own handling did not catch: told, and
  // counted by what of it went in.
  StepResult Erred(const ApplyStep& step, const WriteCounts& start, const std::string& what) {
    Show(form_, what);
    log_.push_back(std::string(step.caption) + "：出错（" + what + "）");
    return FateOf(start, OwnWrites(counter_, start).whole > 0, false, 0);
  }

  TMainForm& form_;
  HeldGame& game_;
  ApplyLog& log_;
  RunNotes& notes_;
  const CountingProcess& counter_;
  const std::string runTime_;
  WindowShots shots_;
};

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

// "无法应用修改：" + the status the attach left, without its leading blank.
std::string CannotApplyText(int result) {
  const AttachStatus status = StatusOf(result);
  const std::size_t from = std::min(status.text.find_first_not_of(' '), status.text.size());
  return std::string(kCannotApplyHead) + status.text.substr(from) + "！";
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
  int failed = hold.HoldFailed() ? 1 : 0;
  // A record this run could not write whole goes in whole at its next hold.
  if (patch::RunRecords().Unsaved(*form.GameProcess) && !patch::RunRecords().Write(*form.GameProcess, {})) ++failed;
  return failed + writers();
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
  CountingScope counting(form);

  ApplyLog log{"开始应用修改...", "开始写入修改..."};
  form.ProgBar.SetPosition(0);
  form.ProgBar.SetVisible(true);
  RunSteps where;
  RunNotes notes;
  const patch::RunRecord::Found found = hold.RecordFound();
  // Unknown is told on every Apply while the record says it is.
  const bool recordUnknown = found == patch::RunRecord::Found::Unreadable ||
                             found == patch::RunRecord::Found::Damaged ||
                             patch::RunRecords().Of(*form.GameProcess).SaysUnknown();
  // Asked to end: no further step goes in, so that the hold comes off and
  // the window closes at once; the log says where the run stopped, and no
  // message holds the closing up.
  bool ended = false;
  // The game ended during the run: no further step goes into it.
  bool gameEnded = false;
  try {
    StepRunner runner(form, hold.Game(), log, notes, counting.Counter());
    TakeTheRecord(form, steps);
    // A hand-over comes from a step of this Apply, from the game's last
    // commit of a step that does not go in, or is the built-in value.
    for (const ApplyStep& step : steps) SetHandOvers(form, step, nullptr);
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
      const StepResult result = runner.Run(step);
      failed += result.failedPlaces;
      if (result.failedPlaces > 0) where.failedAt.push_back(&step);
      switch (result.fate) {
        case StepResult::Fate::NoWriter:
          break;
        case StepResult::Fate::Reached:
          where.reached.push_back(&step);
          break;
        case StepResult::Fate::Partly:
          where.partly.push_back(&step);
          break;
        case StepResult::Fate::Missed:
          where.missed.push_back(&step);
          break;
      }
      if (!result.writtenAgainAt.empty()) where.writtenAgain.emplace_back(&step, result.writtenAgainAt);
      // A game that refuses writes may have ended: then nothing more goes into it.
      if (result.processFailed && !hold.Game().Runs()) {
        gameEnded = true;
        hold.GameEnded();
      }
    }
    if (!ended && !gameEnded) SpecialSoldierModelCheck(form);
  } catch (const std::exception& e) {
    Show(form, e.what());
    log.emplace_back(e.what());
  }

  counting.Unwrap();
  FinishApplyProgress(form);
  // The hold comes off before the run's end is told, so that the end says
  // how that went too; a game that ended after the last step is found here.
  const ReleaseResult release = gameEnded ? ReleaseResult::NotHeld : hold.Release();
  if (release == ReleaseResult::GameEnded) {
    gameEnded = true;
    hold.GameEnded();
  }
  TellTheEnd(form, log, where, notes,
             {failed, hold.HoldFailed(), gameEnded, release == ReleaseResult::Failed, ended || form.Closing,
              recordUnknown});
  if (logging) SaveLog(form, log);
}

void TMainForm::BtnApplyClick() { RunApply(*this, ApplySteps()); }

}  // namespace kelm
