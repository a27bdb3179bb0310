// Every place of the window that stops a step at a bad value, found by
// trying them all with every box on: each edit, value cell, grid cell (of
// the first row and column) and sub item of a list row (the first row of a
// long list) gets "x", then "" when "x" stops nothing, and Apply's steps
// run over the window into a game that takes no writes; their outcomes say
// which stopped. Then the places found go into a game that had an Apply with
// every box on, a few in one Apply, each stopping steps of its own: every
// step they stop is written again as its last committed Apply into the game
// had it (its log line says so with that Apply's time), the bytes it wrote
// then are in the game as they were, and the window is as the user left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/local_time.h"
#include "common/temp_dir.h"
#include "form/controls.h"
#include "form/main_form.h"
#include "form/writer_outcome.h"
#include "platform/memory/memory_process.h"
#include "support/apply_window.h"
#include "support/game_image.h"
#include "support/patch_stores.h"
#include "support/program_folder.h"
#include "support/window_dump.h"

namespace kelm::stopped_step {
namespace {

namespace fs = std::filesystem;

// ---- Places a text goes into ----------------------------------------------

enum class PlaceKind { Edit, ValueCell, GridCell, SubItem };

// A place by its control's position in the tree, so that it is the same
// place in every window; `col` is a grid's column or a list's sub item.
struct Place {
  PlaceKind kind;
  std::size_t control;
  std::string name;
  int row = 0;
  int col = 0;

  std::string What() const {
    switch (kind) {
      case PlaceKind::Edit: return name;
      case PlaceKind::ValueCell: return name + "[" + std::to_string(row) + "]";
      case PlaceKind::GridCell:
      case PlaceKind::SubItem: break;
    }
    return name + "[" + std::to_string(row) + "," + std::to_string(col) + "]";
  }
};

std::vector<TControl*> TreeOf(TMainForm& form) {
  std::vector<TControl*> tree;
  ForEachControl(form, [&](TControl& c) { tree.push_back(&c); });
  return tree;
}

// Value lists and list views with more rows are tried in their first row.
constexpr int kWholeListRows = 10;

std::vector<Place> PlacesOf(TMainForm& form) {
  std::vector<Place> places;
  const std::vector<TControl*> tree = TreeOf(form);
  for (std::size_t i = 0; i < tree.size(); ++i) {
    TControl* c = tree[i];
    const std::string& name = c->Name();
    if (dynamic_cast<TEdit*>(c)) {
      places.push_back({PlaceKind::Edit, i, name});
    } else if (auto* values = dynamic_cast<TValueListEditor*>(c)) {
      const int rows = values->RowCount() - 1 <= kWholeListRows ? values->RowCount() - 1 : 1;
      for (int r = 1; r <= rows; ++r) places.push_back({PlaceKind::ValueCell, i, name, r});
    } else if (auto* grid = dynamic_cast<TStringGrid*>(c)) {
      // Its first row and its first column: each row and each column once.
      for (int r = grid->FixedRows; r < grid->RowCount(); ++r)
        for (int col = grid->FixedCols; col < grid->ColCount(); ++col)
          if (r == grid->FixedRows || col == grid->FixedCols) places.push_back({PlaceKind::GridCell, i, name, r, col});
    } else if (auto* list = dynamic_cast<TListView*>(c)) {
      // Every sub item of a row, those its columns do not show too.
      const int rows = list->Count() <= kWholeListRows ? list->Count() : 1;
      for (int r = 0; r < rows; ++r) {
        const int subs = std::max(static_cast<int>(list->Columns.size()) - 1,
                                  static_cast<int>(list->Item(r).SubItems.size()));
        for (int s = 0; s < subs; ++s) places.push_back({PlaceKind::SubItem, i, name, r, s});
      }
    }
  }
  return places;
}

std::string TextAt(TControl& c, const Place& p) {
  switch (p.kind) {
    case PlaceKind::Edit: return static_cast<TEdit&>(c).Text();
    case PlaceKind::ValueCell: return static_cast<TValueListEditor&>(c).Value(p.row);
    case PlaceKind::GridCell: return static_cast<TStringGrid&>(c).Cell(p.col, p.row);
    case PlaceKind::SubItem: break;
  }
  const std::vector<std::string>& subs = static_cast<TListView&>(c).Item(p.row).SubItems;
  return static_cast<std::size_t>(p.col) < subs.size() ? subs[static_cast<std::size_t>(p.col)] : std::string();
}

void SetTextAt(TControl& c, const Place& p, const std::string& text) {
  switch (p.kind) {
    case PlaceKind::Edit: static_cast<TEdit&>(c).SetText(text); return;
    case PlaceKind::ValueCell: static_cast<TValueListEditor&>(c).SetCell(1, p.row, text); return;
    case PlaceKind::GridCell: static_cast<TStringGrid&>(c).SetCell(p.col, p.row, text); return;
    case PlaceKind::SubItem: static_cast<TListView&>(c).SetSubItem(p.row, p.col, text); return;
  }
}

// What the toolbar shows of the game and of the run, and the scan timer:
// the program's own, not what the user left.
const std::set<std::string> kRunStatus = {"PnlStatus", "ProgBar", "TimerScan"};

// Inputs read by a step of another tab, with the step they stop.
const std::map<std::string, std::string> kCrossTab = {
    {"EdKillHorse", "WriteCastleRules"},   {"EdArchDefCity", "WriteShelterRules"},
    {"EdArchDefPass", "WriteShelterRules"}, {"EdArchDefPort", "WriteShelterRules"},
    {"EdArmyDefCity", "WriteShelterRules"}, {"EdArmyDefPass", "WriteShelterRules"},
    {"EdArmyDefPort", "WriteShelterRules"},
};

// ---- One Apply after another ------------------------------------------------

// The Applies of a test, one second after another from 09:00:00.
class Clock {
 public:
  // The next Apply's time, set as Apply's clock while `run` runs.
  template <class Run>
  auto Next(Run run) {
    ++k_;
    const auto time = test::At(9 + k_ / 3600, k_ / 60 % 60, k_ % 60);
    ApplyClock() = [time] { return time; };
    struct Back {
      ~Back() {
        ApplyClock() = [] { return std::chrono::system_clock::now(); };
      }
    } back;
    text_ = ClockText(time);
    return run();
  }
  // The last Apply's time as its log says it, and its log's name.
  const std::string& Text() const { return text_; }
  std::string Stamp() const {
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02d", (9 + k_ / 3600) % 100, k_ / 60 % 60, k_ % 60);
    return stamp;
  }

 private:
  int k_ = -1;
  std::string text_;
};

// A window with every box on, its log on.
std::unique_ptr<test::AppliedWindow> WindowWithEveryBoxOn(const fs::path& dir) {
  auto window = std::make_unique<test::AppliedWindow>(dir.string());
  window->form.SpBtnLog.SetDown(true);
  test::SetEveryBox(window->form, true);
  return window;
}

// Finds the steps a place stops: Apply's steps in its order over the
// window, into a game that takes no writes after an Apply met it; a step
// whose writer stopped at a bad value or failed with an error says so in
// its outcome.
class Finder {
 public:
  Finder(const fs::path& dir, Clock& clock) : dir_(dir), clock_(clock), window_(WindowWithEveryBoxOn(dir)) {}

  bool Start() {
    window_->game.ClearWrites();
    const std::vector<std::string> messages = clock_.Next([&] { return window_->Apply(); });
    std::error_code ec;
    fs::remove(dir_ / "log" / ("ApplyMain1217" + clock_.Stamp() + "000.log"), ec);
    if (!messages.empty()) {
      ADD_FAILURE() << "the Apply with every box on said \"" << messages.back() << "\"";
      return false;
    }
    std::set<std::uint32_t> pages;
    for (const platform::WriteRecord& w : window_->game.Writes())
      for (std::uint64_t a = w.address; a < w.address + w.bytes.size(); a += platform::kMemoryPageSize)
        pages.insert(static_cast<std::uint32_t>(a / platform::kMemoryPageSize));
    for (const std::uint32_t page : pages) window_->game.SetWritable(page * platform::kMemoryPageSize, 1, false);
    tree_ = TreeOf(window_->form);
    return true;
  }

  std::set<std::string> Stops(const Place& p, const std::string& bad) {
    TControl& c = *tree_.at(p.control);
    const std::string was = TextAt(c, p);
    if (was == bad) return {};
    SetTextAt(c, p, bad);
    TMainForm& form = window_->form;
    std::set<std::string> stops;
    for (const ApplyStep& s : ApplySteps()) {
      form.WriterOutcomes.clear();
      bool stopped = false;
      try {
        if (s.write) s.write(form);
        if (s.writeWithLog) {
          ApplyLog log;
          s.writeWithLog(form, log);
        }
      } catch (...) {
        stopped = true;  // a writer's error, or one outside its run
      }
      for (const WriterOutcome& o : form.WriterOutcomes)
        if (o.state != WriterOutcome::State::Committed) stopped = true;
      if (stopped) stops.insert(s.name);
    }
    form.WriterOutcomes.clear();
    window_->game.ClearWrites();
    window_->ui.messages.clear();
    SetTextAt(c, p, was);
    return stops;
  }

 private:
  fs::path dir_;
  Clock& clock_;
  std::unique_ptr<test::AppliedWindow> window_;
  std::vector<TControl*> tree_;
};

// A place found, with its bad text and the steps it stops.
struct Row {
  Place place;
  std::string bad;
  std::set<std::string> stops;
  std::string What() const { return place.What() + " \"" + bad + "\""; }
};

// The rows in Applies of a few each, no two of one Apply stopping one step.
std::vector<std::vector<const Row*>> Batches(const std::vector<Row>& rows) {
  std::vector<std::vector<const Row*>> batches;
  std::vector<std::set<std::string>> stopped;
  for (const Row& row : rows) {
    std::size_t b = 0;
    for (; b < batches.size(); ++b)
      if (std::none_of(row.stops.begin(), row.stops.end(), [&](const std::string& s) { return stopped[b].count(s); }))
        break;
    if (b == batches.size()) {
      batches.emplace_back();
      stopped.emplace_back();
    }
    batches[b].push_back(&row);
    stopped[b].insert(row.stops.begin(), row.stops.end());
  }
  return batches;
}

// A step's third log line when it was written again with the settings of
// the Apply at `time`: "  已按HH:MM:SS应用修改时的设置重新写入（N次进程写入）".
bool WrittenAgainLine(const std::string& line, const std::string& time) {
  const std::string head = "  已按" + time + "应用修改时的设置重新写入（", tail = "次进程写入）";
  if (!line.starts_with(head) || !line.ends_with(tail) || line.size() == head.size() + tail.size()) return false;
  const std::string count = line.substr(head.size(), line.size() - head.size() - tail.size());
  return count.find_first_not_of("0123456789") == std::string::npos;
}

// The window with every box on over one game, given one Apply after another.
class Trial {
 public:
  Trial(const fs::path& dir, Clock& clock) : dir_(dir), clock_(clock) {}

  // A new window and game, given two Applies with every box on (the first
  // into a game meets it); false when one did not go in whole.
  bool Start() {
    test::ClearPatchStores();
    window_ = WindowWithEveryBoxOn(dir_);
    tree_ = TreeOf(window_->form);
    lastCommit_.clear();
    for (int i = 0; i < 2; ++i) {
      const std::vector<std::string> messages = Apply();
      Committed({});
      if (!messages.empty()) {
        ADD_FAILURE() << "the Apply with every box on said \"" << messages.back() << "\"";
        return false;
      }
    }
    goodWrites_ = RuleWrites();
    goodOfStep_.clear();
    for (const ApplyStep& s : ApplySteps()) goodOfStep_[s.name] = test::ImageOf(window_->game, goodWrites_, s.name);
    return true;
  }

  // The rows' bad texts in one Apply. Each fault is a failure of the test;
  // after one the trial starts over. False when it could not.
  bool Try(const std::vector<const Row*>& batch) {
    std::vector<std::string> was;
    std::string rows;
    std::set<std::string> stops;
    for (const Row* row : batch) {
      TControl& c = *tree_.at(row->place.control);
      was.push_back(TextAt(c, row->place));
      SetTextAt(c, row->place, row->bad);
      rows += (rows.empty() ? "" : ", ") + row->What();
      stops.insert(row->stops.begin(), row->stops.end());
    }
    const auto rowOf = [&](const std::string& step) {
      for (const Row* row : batch)
        if (row->stops.count(step)) return row->What() + ": ";
      return rows + ": ";
    };
    const test::WindowDump before = test::DumpWindow(Form(), kRunStatus);
    const std::vector<std::string> messages = Apply();
    std::vector<std::string> faults;
    if (auto d = test::FirstDifference(before, test::DumpWindow(Form(), kRunStatus)))
      faults.push_back(rows + ": the window is not as the user left it: " + *d);
    const std::set<std::string> stopped = test::NamedSteps(messages);
    if (stopped != stops) {
      std::string named;
      for (const std::string& s : stopped) named += " " + s;
      faults.push_back(rows + ": Apply named as not written" + (named.empty() ? " nothing" : named) +
                       (messages.empty() ? "" : " (\"" + messages.back() + "\")"));
    }
    const std::vector<std::string> log = test::LogAt(dir_, clock_.Stamp());
    for (const std::string& s : stopped) {
      const std::string caption = test::CaptionOf(s);
      const std::vector<std::string> lines = test::UnderStep(log, caption);
      const std::string then = lastCommit_.at(s);
      if (lines.size() < 3 ||
          (lines[0] != caption + "：数值错误而停止，这次的设置未写入" && lines[0] != caption + "：出错，这次的设置未写入") ||
          !lines[1].starts_with("  ") || !WrittenAgainLine(lines[2], then)) {
        std::string said;
        for (const std::string& l : lines) said += "\n    " + l;
        faults.push_back(rowOf(s) + caption + " is not written again with the settings of " + then + ", its lines:" + said);
      }
      if (auto d = test::FirstByteDifference(window_->game, goodOfStep_.at(s), window_->game.Writes(),
                                             "its last committed Apply left"))
        faults.push_back(rowOf(s) + caption + " (" + s + ") " + *d);
    }
    for (std::size_t i = batch.size(); i-- > 0;) SetTextAt(*tree_.at(batch[i]->place.control), batch[i]->place, was[i]);
    Committed(stopped);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    if (!faults.empty()) return Start();
    // A bad text that went into the game goes back with the good window.
    if (OtherWrite()) {
      const std::vector<std::string> again = Apply();
      Committed({});
      const std::optional<std::string> other = OtherWrite();
      if (!again.empty() || other) {
        ADD_FAILURE() << rows << ": the good window's Apply after it "
                      << (again.empty() ? "does not write what it wrote before: " + *other
                                        : "said \"" + again.back() + "\"");
        return Start();
      }
    }
    return true;
  }

 private:
  TMainForm& Form() { return window_->form; }
  std::vector<std::string> Apply() {
    window_->game.ClearWrites();
    return clock_.Next([&] { return window_->Apply(); });
  }
  // The writes of the last Apply but those of the game's record, which
  // number each of its writes and take turns between its two copies.
  std::vector<platform::WriteRecord> RuleWrites() const {
    std::vector<platform::WriteRecord> writes;
    for (const platform::WriteRecord& w : window_->game.Writes())
      if (w.step != patch::kRunRecordStep) writes.push_back(w);
    return writes;
  }
  // The first write of the last Apply that the good window's Apply did not
  // make, the record's aside.
  std::optional<std::string> OtherWrite() const {
    const std::vector<platform::WriteRecord> writes = RuleWrites();
    for (std::size_t i = 0; i < std::max(writes.size(), goodWrites_.size()); ++i) {
      if (i < writes.size() && i < goodWrites_.size() && writes[i] == goodWrites_[i]) continue;
      std::ostringstream out;
      out << "write " << i;
      if (i < writes.size()) out << " at 0x" << std::hex << writes[i].address << " by " << writes[i].step;
      else out << " is missing";
      return out.str();
    }
    return std::nullopt;
  }
  // The steps of the last Apply that went in, but those named; its log goes.
  void Committed(const std::set<std::string>& stopped) {
    for (const ApplyStep& s : ApplySteps())
      if (!stopped.count(s.name)) lastCommit_[s.name] = clock_.Text();
    std::error_code ec;
    fs::remove(dir_ / "log" / ("ApplyMain1217" + clock_.Stamp() + "000.log"), ec);
  }

  fs::path dir_;
  Clock& clock_;
  std::unique_ptr<test::AppliedWindow> window_;
  std::vector<TControl*> tree_;
  std::map<std::string, std::string> lastCommit_;  // per step: the time of its last commit
  std::vector<platform::WriteRecord> goodWrites_;  // of the good window's Apply
  std::map<std::string, test::GameImage> goodOfStep_;
};

// The places of the test run, in blocks that CTest's shards share.
constexpr int kBlocks = 4;

struct StoppedSteps : ::testing::TestWithParam<int> {
  test::TempDir dir;
  Clock clock;
  StoppedSteps() {
    test::AddShippedLayouts(dir.path());
    fs::create_directories(dir.path() / "log");
  }
  ~StoppedSteps() override {
    test::ClearPatchStores();
  }
};

TEST_P(StoppedSteps, EachStepABadValueStopsIsWrittenAgainAsItsLastApplyHadIt) {
  std::vector<Row> rows;
  {
    TMainForm shape;
    const std::vector<Place> places = PlacesOf(shape);
    Finder finder(dir.path(), clock);
    ASSERT_TRUE(finder.Start());
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < places.size(); i += kBlocks) {
      const Place& p = places[i];
      std::set<std::string> stops;
      for (const char* bad : {"x", ""}) {
        stops = finder.Stops(p, bad);
        if (!stops.empty()) {
          rows.push_back({p, bad, stops});
          break;
        }
      }
      if (const auto want = kCrossTab.find(p.name); want != kCrossTab.end()) {
        EXPECT_TRUE(stops.count(want->second)) << p.What() << " does not stop " << want->second << ", which reads it";
      }
    }
  }
  ASSERT_FALSE(rows.empty()) << "no place of the block stops a step";
  Trial trial(dir.path(), clock);
  ASSERT_TRUE(trial.Start());
  for (const std::vector<const Row*>& batch : Batches(rows))
    if (!trial.Try(batch)) break;
}

INSTANTIATE_TEST_SUITE_P(Blocks, StoppedSteps, ::testing::Range(0, kBlocks));

// The inputs that other tabs' steps read are among the places tried.
TEST(StoppedStepPlaces, HoldTheInputsOtherTabsStepsRead) {
  TMainForm form;
  std::set<std::string> names;
  for (const Place& p : PlacesOf(form)) names.insert(p.name);
  for (const auto& [name, step] : kCrossTab) {
    EXPECT_TRUE(names.count(name)) << name << " (" << step << ")";
  }
}

}  // namespace
}  // namespace kelm::stopped_step
