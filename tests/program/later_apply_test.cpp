// Applies in a row into one game, through the program's own Apply: after
// each, the game holds what one Apply of the same settings into a fresh game
// leaves, except that a step stopped at a bad value is written as its last
// committed Apply into the game had it (its writer over the whole window of
// then, the hand-overs of earlier steps as this Apply left them), or not at
// all when it has none; and the window is as the user left it. The game's
// record of the runs is the program's own bookkeeping and left out of that
// comparison: after each Apply it names this run's commit of every step
// that went in, with what that commit handed on; before the first, its
// place holds whatever bytes the game happened to hold there. Random
// sequences of two to six Applies over the tabs' boxes and values, packages
// switched on, off and applied by hand, and bad values; a failing sequence
// is cut down to its shortest failing form. KELM_APPLY_SEQUENCES and
// KELM_APPLY_SEED give more sequences and another seed. Beside them: the
// hand-overs of a step that did not go in, a step failing at an error, the
// skill-effect step with an effect left out, and the log's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "app/attach.h"
#include "app/wiring.h"
#include "common/temp_dir.h"
#include "form/controls.h"
#include "form/main_form.h"
#include "packages/effect/effect_list.h"
#include "packages/kcp/kcp_tab.h"
#include "packages/kcp/package_writer.h"
#include "patch/run_record.h"
#include "platform/memory/memory_process.h"
#include "rules/army/status_list.h"
#include "support/apply_log.h"
#include "support/apply_window.h"
#include "support/fake_ui.h"
#include "support/game_image.h"
#include "support/patch_stores.h"
#include "support/program_folder.h"
#include "support/window_dump.h"
#include "tech/tech_columns.h"

namespace kelm::later_apply {
namespace {

namespace fs = std::filesystem;
using platform::Bytes;

// ---- What a player does between Applies -----------------------------------

// The packages of the program folder: both write the same four bytes inside
// the army step's parameter block.
constexpr std::uint32_t kPackageAddress = 0x8e82ec;
const Bytes kFirstPackageBytes = {0x00, 0x00, 0x80, 0x3F};
const Bytes kSecondPackageBytes = {0x00, 0x00, 0x00, 0x40};

std::string PackageDocument(const std::string& name, const std::string& code) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CustomModifyPackage><PackageName>" + name +
         "</PackageName><PackageAuthor>a</PackageAuthor><PackageDiscription>d</PackageDiscription>"
         "<CustomModifyItems><CustomModifyItem><Caption>i</Caption><Enabled>true</Enabled><Codes><Code>"
         "<Description>d</Description><Address>8E82EC</Address><EnableCode>" +
         code + "</EnableCode><DisableCode>1F 85 2B 3F</DisableCode></Code></Codes><Params></Params>"
                "</CustomModifyItem></CustomModifyItems></CustomModifyPackage>";
}

int RowOf(const TMainForm& form, const std::string& name) {
  for (int i = 0; i < form.LstVwCMPackage.Count(); ++i)
    if (form.LstVwCMPackage.Item(i).Caption == name) return i;
  return -1;
}

// One change of the window; it gives what puts the change back. A bad
// value holds for one Apply only and names the steps it stops; a package
// applied by hand comes after the Apply.
using Undo = std::function<void(TMainForm&)>;
struct Move {
  std::string name;
  std::function<Undo(TMainForm&)> set;
  std::vector<std::string> stops;  // writers
  std::string byHand;              // the package the tab applies after the Apply
};

std::vector<TCheckBox*> Boxes(TMainForm& form) {
  std::vector<TCheckBox*> boxes;
  ForEachControl(form, [&](TControl& c) {
    if (auto* box = dynamic_cast<TCheckBox*>(&c)) boxes.push_back(box);
  });
  return boxes;
}

Move EveryBox(bool on) {
  return {on ? "every box on" : "every box off", [on](TMainForm& f) -> Undo {
            for (TCheckBox* box : Boxes(f)) box->SetChecked(on);
            return {};
          },
          {},
          {}};
}

Move Box(const char* name, bool on) {
  return {std::string(name) + (on ? " on" : " off"), [name = std::string(name), on](TMainForm& f) -> Undo {
            for (TCheckBox* box : Boxes(f))
              if (box->Name() == name) box->SetChecked(on);
            return {};
          },
          {},
          {}};
}

Move BoxAt(std::size_t index) {
  return {"box #" + std::to_string(index) + " switched", [index](TMainForm& f) -> Undo {
            TCheckBox* box = Boxes(f).at(index);
            box->SetChecked(!box->Checked());
            return {};
          },
          {},
          {}};
}

Move Text(TEdit TMainForm::*edit, const char* name, const char* text, std::vector<std::string> stops = {}) {
  return {std::string(name) + " \"" + text + "\"",
          [edit, text](TMainForm& f) -> Undo {
            const std::string was = (f.*edit).Text();
            (f.*edit).SetText(text);
            return [edit, was](TMainForm& g) { (g.*edit).SetText(was); };
          },
          std::move(stops), {}};
}

Move Cell(TListView TMainForm::*list, const char* name, int row, int sub, const char* text,
          std::vector<std::string> stops = {}) {
  return {std::string(name) + "[" + std::to_string(row) + "," + std::to_string(sub) + "] \"" + text + "\"",
          [list, row, sub, text](TMainForm& f) -> Undo {
            const std::string was = (f.*list).Item(row).SubItems.at(static_cast<std::size_t>(sub));
            (f.*list).SetSubItem(row, sub, text);
            return [list, row, sub, was](TMainForm& g) { (g.*list).SetSubItem(row, sub, was); };
          },
          std::move(stops), {}};
}

Move RowChecked(TListView TMainForm::*list, const char* name, int row, bool on) {
  return {std::string(name) + "[" + std::to_string(row) + "]" + (on ? " checked" : " unchecked"),
          [list, row, on](TMainForm& f) -> Undo {
            (f.*list).SetChecked(row, on);
            return {};
          },
          {},
          {}};
}

Move ValueCell(TValueListEditor TMainForm::*list, const char* name, int row, const char* text,
               std::vector<std::string> stops = {}) {
  return {std::string(name) + "[" + std::to_string(row) + "] \"" + text + "\"",
          [list, row, text](TMainForm& f) -> Undo {
            const std::string was = (f.*list).Value(row);
            (f.*list).SetCell(1, row, text);
            return [list, row, was](TMainForm& g) { (g.*list).SetCell(1, row, was); };
          },
          std::move(stops), {}};
}

Move ComboIndex(TComboBox TMainForm::*combo, const char* name, int index) {
  return {std::string(name) + " index " + std::to_string(index), [combo, index](TMainForm& f) -> Undo {
            (f.*combo).SetItemIndex(index);
            return {};
          },
          {},
          {}};
}

Move Selected(TListView TMainForm::*list, const char* name, int row) {
  return {std::string(name) + " row " + std::to_string(row) + " selected", [list, row](TMainForm& f) -> Undo {
            (f.*list).Select(row);
            return {};
          },
          {},
          {}};
}

// The two packages' load orders ("" leaves one out).
Move Orders(const char* first, const char* second) {
  return {std::string("package orders ") + (*first ? first : "-") + "/" + (*second ? second : "-"),
          [first, second](TMainForm& f) -> Undo {
            f.LstVwCMPackage.SetSubItem(RowOf(f, "First"), 0, first);
            f.LstVwCMPackage.SetSubItem(RowOf(f, "Second"), 0, second);
            f.LstVwCMPackage.Sort();
            return {};
          },
          {},
          {}};
}

Move ByHand(const char* package) { return {std::string(package) + " applied in its tab", {}, {}, package}; }

// Values within their bounds.
std::vector<Move> GoodValues() {
  return {
      Text(&TMainForm::EdBurstDamage2Army, "EdBurstDamage2Army", "30"),
      Text(&TMainForm::EdGHThreshold1, "EdGHThreshold1", "60"),
      Text(&TMainForm::EdLogisticRange, "EdLogisticRange", "20"),
      Text(&TMainForm::EdAtkHitsPlusLv, "EdAtkHitsPlusLv", "5"),
      Text(&TMainForm::EdQLevel2ChaosBase, "EdQLevel2ChaosBase", "40"),
      Text(&TMainForm::EdCaptureTech, "EdCaptureTech", "3"),
      Text(&TMainForm::EdDevelopSpeed, "EdDevelopSpeed", "200"),
      Text(&TMainForm::EdTechQAAtk, "EdTechQAAtk", "10"),
      Text(&TMainForm::EdAIEatDayDef, "EdAIEatDayDef", "20"),
      Text(&TMainForm::EdPopuIncDevelopCity, "EdPopuIncDevelopCity", "50"),
      Cell(&TMainForm::LstVwStatus, "LstVwStatus", 1, status_cell::kAttack, "150"),
      Cell(&TMainForm::LstVwStatus, "LstVwStatus", 2, status_cell::kDefence, "40"),
      RowChecked(&TMainForm::LstVwStatus, "LstVwStatus", 0, true),
      RowChecked(&TMainForm::LstVwStatus, "LstVwStatus", 3, true),
      RowChecked(&TMainForm::LstVwStatus, "LstVwStatus", 3, false),
  };
}

// A bad value in each step that can stop, with the writers it stops (the
// first stops only while its box is on: the test's sequences switch them).
std::vector<Move> BadValues() {
  return {
      Text(&TMainForm::EdGHRange, "EdGHRange", "3", {"WriteAuraRules"}),
      Text(&TMainForm::EdGHThreshold1, "EdGHThreshold1", "121", {"WriteAuraRules"}),
      Cell(&TMainForm::LstVwStatus, "LstVwStatus", 0, status_cell::kAnimation, "16", {"WriteArmyStatusTable"}),
      Cell(&TMainForm::LstVwStatus, "LstVwStatus", 3, status_cell::kMask, "x", {"WriteArmyStatusTable"}),
      Text(&TMainForm::EdLogisticRange, "EdLogisticRange", "51", {"WriteArmyRules"}),
      Text(&TMainForm::EdAtkHitsPlusLv, "EdAtkHitsPlusLv", "21", {"WriteTacticsRules"}),
      Text(&TMainForm::EdQLevel2ChaosBase, "EdQLevel2ChaosBase", "101", {"WriteTroopSpecialEffects"}),
      Text(&TMainForm::EdCaptureTech, "EdCaptureTech", "11", {"WriteCastleRules"}),
      Text(&TMainForm::EdDevelopSpeed, "EdDevelopSpeed", "501", {"WritePoliticRules"}),
      Text(&TMainForm::EdTechQAAtk, "EdTechQAAtk", "51", {"WriteTechParameters"}),
      Text(&TMainForm::EdAIEatDayDef, "EdAIEatDayDef", "101", {"WriteAiRules"}),
      Text(&TMainForm::EdPopuIncDevelopCity, "EdPopuIncDevelopCity", "101", {"WritePopulationRules"}),
      Cell(&TMainForm::LstVwTechC, "LstVwTechC", 0, common_col::kLevel, "9",
           {"WriteExpandedTechTree", "WriteTechTables"}),
  };
}

using test::NamedSteps;

// One Apply: the moves before it.
using ApplyMoves = std::vector<Move>;
using Sequence = std::vector<ApplyMoves>;

std::string Describe(const Sequence& sequence) {
  std::ostringstream out;
  for (std::size_t k = 0; k < sequence.size(); ++k) {
    out << "\n  Apply " << k + 1 << ":";
    for (const Move& m : sequence[k]) out << " [" << m.name << "]";
  }
  return out.str();
}

// ---- The game and the window ----------------------------------------------

using test::GameWithItsData;

// A program folder with the shipped layouts and the two packages, shared by
// every window of a test.
struct Folder {
  test::TempDir dir;
  Folder() {
    test::AddShippedLayouts(dir.path());
    fs::create_directories(dir.path() / "customize");
    fs::create_directories(dir.path() / "log");
    WriteFile("First.kcp", PackageDocument("First", "00 00 80 3F"));
    WriteFile("Second.kcp", PackageDocument("Second", "00 00 00 40"));
  }
  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(dir.path() / "customize" / name, std::ios::binary) << text;
  }
};

// A window as the program wires it, over its own in-memory game.
struct Window : test::AppliedWindow {
  explicit Window(const Folder& folder) : test::AppliedWindow(folder.dir.str()) {}
};

// The window as it stands at Apply `k` of a sequence: the good moves of
// every Apply up to it, then the bad values of Apply `k` (over the good
// ones). Gives what puts those bad values back.
std::vector<Undo> PlayUpTo(TMainForm& form, const Sequence& sequence, std::size_t k, std::size_t from = 0) {
  for (std::size_t j = from; j <= k; ++j)
    for (const Move& m : sequence[j])
      if (m.stops.empty() && m.set) m.set(form);
  std::vector<Undo> undo;
  for (const Move& m : sequence[k])
    if (!m.stops.empty()) undo.push_back(m.set(form));
  return undo;
}

// ---- The Apply to compare with --------------------------------------------

// A step's writer run over another window: the test's override of one
// step, by index.
std::map<std::size_t, std::function<void(TMainForm&)>>& Overrides() {
  static std::map<std::size_t, std::function<void(TMainForm&)>> overrides;
  return overrides;
}

template <std::size_t I>
void Overridden(TMainForm& form) {
  Overrides().at(I)(form);
}

template <std::size_t... I>
auto OverrideTable(std::index_sequence<I...>) {
  return std::vector<void (*)(TMainForm&)>{&Overridden<I>...};
}

const std::vector<void (*)(TMainForm&)>& OverrideWriters() {
  static const auto table = OverrideTable(std::make_index_sequence<32>());
  return table;
}

// The Tags of one window's edits put into another's of the same make: the
// hand-overs of the steps of an Apply.
void CopyTags(TMainForm& from, TMainForm& to) {
  std::vector<TControl*> a, b;
  ForEachControl(from, [&](TControl& c) { a.push_back(&c); });
  ForEachControl(to, [&](TControl& c) { b.push_back(&c); });
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (auto* edit = dynamic_cast<TEdit*>(a[i])) static_cast<TEdit&>(*b[i]).Tag = edit->Tag;
    if (auto* spin = dynamic_cast<TSpinEdit*>(a[i])) static_cast<TSpinEdit&>(*b[i]).Tag = spin->Tag;
  }
}

// A step's writer over the window `then` of its last commit, into the game
// of `now`'s Apply with the hand-overs `now` holds; the Tags it leaves and
// its outcomes go to `now`, as if it had run there.
void WriteFromThen(void (*write)(TMainForm&), TMainForm& then, TMainForm& now) {
  struct Back {
    TMainForm& then;
    TMainForm& now;
    ~Back() {
      CopyTags(then, now);
      std::swap(then.GameProcess, now.GameProcess);
      for (WriterOutcome& o : then.WriterOutcomes) now.WriterOutcomes.push_back(std::move(o));
      then.WriterOutcomes.clear();
    }
  };
  std::swap(then.GameProcess, now.GameProcess);
  then.ExtMem = now.ExtMem;
  CopyTags(now, then);
  then.WriterOutcomes.clear();
  Back back{then, now};
  write(then);
}

using test::ImageOf;

// What the toolbar shows of the game and of the run, and the scan timer:
// the program's own, not what the user left.
const std::set<std::string> kRunStatus = {"PnlStatus", "ProgBar", "TimerScan"};

// ---- Running a sequence ------------------------------------------------------

using test::CaptionOf;
using test::UnderStep;

// Bytes that must be after Apply `after` (counted from 1) as they were after
// Apply `asAfter`, and those bytes when `is` names them.
struct Hold {
  std::size_t after;
  std::uint32_t address;
  std::size_t length;
  std::size_t asAfter;
  Bytes is = {};
};

// What the window must hold after Apply `k` (from 0), before its bad values
// are put back: nothing, or what it does not.
using WindowCheck = std::function<std::optional<std::string>(std::size_t k, const TMainForm& form)>;

// ---- The record of the runs -------------------------------------------------

// The seed of the bytes at the record's place in the named sequences' games.
constexpr std::uint32_t kNamedNoise = 20261218;

// Bytes a game happens to hold where the program keeps its record.
void NoiseAtTheRecord(platform::MemoryProcess& game, std::mt19937& random) {
  Bytes bytes(patch::kRunRecordSpace);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
  game.Preset(patch::kRunRecordAddress, bytes);
}

// The image without the record's space.
test::GameImage WithoutRecord(const test::GameImage& image) {
  constexpr std::uint64_t from = patch::kRunRecordAddress, to = from + patch::kRunRecordSpace;
  test::GameImage cut;
  for (const auto& [address, bytes] : image) {
    const std::uint64_t end = address + bytes.size();
    if (end <= from || address >= to) {
      cut.emplace_back(address, bytes);
      continue;
    }
    if (address < from) cut.emplace_back(address, Bytes(bytes.begin(), bytes.begin() + (from - address)));
    if (end > to) cut.emplace_back(static_cast<std::uint32_t>(to), Bytes(bytes.begin() + (to - address), bytes.end()));
  }
  return cut;
}

// The game's record after an Apply of this run: there, naming this run's
// commit of every step that went in, and of a stopped step as before (this
// run's, or none when it never went in), each with the Tags its step hands
// on as the Apply left them. The first fault, or nothing.
std::optional<std::string> RecordFault(const platform::MemoryProcess& game, TMainForm& form,
                                       const std::set<std::string>& stopped,
                                       const std::map<std::string, std::size_t>& lastCommit) {
  patch::RunRecord::Found found = patch::RunRecord::Found::Absent;
  const Bytes bytes = game.Peek(patch::kRunRecordAddress, patch::kRunRecordSpace);
  const patch::RunRecord record = patch::RunRecord::FromSpace(bytes, &found);
  if (found != patch::RunRecord::Found::Present) return std::string("the game holds no record of the run");
  for (const ApplyStep& s : ApplySteps()) {
    if (!s.write && !s.writeWithLog) continue;
    const patch::RunRecord::StepCommit* commit = record.StepOf(s.name);
    const bool committed = !stopped.count(s.name) || lastCommit.count(s.name);
    if (!committed) {
      if (commit) return "the record names a commit of " + CaptionOf(s.name) + ", which never went in";
      continue;
    }
    if (!commit || commit->token != patch::RunToken())
      return "the record does not name this run's commit of " + CaptionOf(s.name);
    if (!s.handOvers) continue;
    std::vector<std::int32_t> tags;
    for (const patch::HandOver& h : s.handOvers(form)) tags.push_back(*h.tag);
    if (commit->handOvers != tags) return "the record's hand-overs of " + CaptionOf(s.name) + " are not its Tags";
  }
  return std::nullopt;
}

// Plays the sequence into one game and compares it, after each Apply, with
// a fresh game given one Apply; the first fault found, or nothing.
std::optional<std::string> RunSequence(const Folder& folder, const Sequence& sequence,
                                       const std::vector<Hold>& holds = {},
                                       std::vector<std::set<std::string>>* stops = nullptr,
                                       const WindowCheck& check = {}, std::uint32_t noise = kNamedNoise) {
  std::map<std::pair<std::size_t, std::uint32_t>, Bytes> seen;  // (Apply, address): bytes after it
  test::ClearPatchStores();
  std::mt19937 noiseBytes(noise);
  Window played(folder);
  NoiseAtTheRecord(played.game, noiseBytes);
  const auto steps = ApplySteps();
  // Per writer: the Apply of its last commit, and the moves up to it.
  std::map<std::string, std::size_t> lastCommit;
  for (std::size_t k = 0; k < sequence.size(); ++k) {
    const std::string at = "Apply " + std::to_string(k + 1) + ": ";
    const std::vector<Undo> undo = PlayUpTo(played.form, sequence, k, k);

    const test::WindowDump before = test::DumpWindow(played.form, kRunStatus);
    played.game.ClearWrites();
    const std::vector<std::string> messages = played.Apply();
    // Whatever ran again, the window is as the user left it.
    if (auto d = test::FirstDifference(before, test::DumpWindow(played.form, kRunStatus)))
      return at + "the window is not as the user left it: " + *d;
    if (check)
      if (auto fault = check(k, played.form)) return at + *fault;
    // The bad values hold for this Apply alone.
    for (auto u = undo.rbegin(); u != undo.rend(); ++u) (*u)(played.form);

    // A step that stops is one a bad value of this Apply sits in (a bad
    // value in an option switched off stops nothing); and an Apply without
    // one says nothing.
    const std::set<std::string> stopped = NamedSteps(messages);
    if (stops) stops->push_back(stopped);
    std::set<std::string> targets;
    for (const Move& m : sequence[k]) targets.insert(m.stops.begin(), m.stops.end());
    for (const std::string& w : stopped)
      if (!targets.count(w)) return at + CaptionOf(w) + " stopped with no bad value in it";
    if (targets.empty() && !messages.empty()) return at + "an Apply without a bad value said \"" + messages.front() + "\"";
    if (!messages.empty() && stopped.empty()) return at + "an Apply said \"" + messages.back() + "\"";
    if (auto fault = RecordFault(played.game, played.form, stopped, lastCommit)) return at + *fault;

    // One Apply of the same settings into a fresh game; a stopped step with
    // an earlier commit written over the window of then.
    Window fresh(folder);
    NoiseAtTheRecord(fresh.game, noiseBytes);
    PlayUpTo(fresh.form, sequence, k);
    std::vector<ApplyStep> oracle(steps.begin(), steps.end());
    Overrides().clear();
    std::vector<std::unique_ptr<Window>> then;
    for (std::size_t i = 0; i < oracle.size(); ++i) {
      const auto c = lastCommit.find(oracle[i].name);
      if (!stopped.count(oracle[i].name) || c == lastCommit.end()) continue;
      // The window as it was at that commit: its moves, and its bad values.
      then.push_back(std::make_unique<Window>(folder));
      PlayUpTo(then.back()->form, sequence, c->second);
      TMainForm& was = then.back()->form;
      void (*write)(TMainForm&) = oracle[i].write;
      Overrides()[i] = [&was, write](TMainForm& f) { WriteFromThen(write, was, f); };
      oracle[i].write = OverrideWriters().at(i);
    }
    fresh.Allow();
    RunApply(fresh.form, oracle);
    Overrides().clear();
    const test::GameImage oneApply = WithoutRecord(ImageOf(fresh.game, fresh.game.Writes()));
    if (const auto fault = test::FirstByteDifference(played.game, oneApply, fresh.game.Writes(), "one Apply leaves"))
      return at + *fault;

    for (const ApplyStep& s : steps)
      if (s.write && !stopped.count(s.name)) lastCommit[s.name] = k;
    for (const Hold& h : holds) {
      if (h.asAfter == k + 1) seen[{h.asAfter, h.address}] = played.game.Peek(h.address, h.length);
      if (h.after != k + 1) continue;
      const Bytes& was = seen.at({h.asAfter, h.address});
      const Bytes held = played.game.Peek(h.address, h.length);
      if (held != was || (!h.is.empty() && held != h.is)) {
        std::ostringstream out;
        out << std::hex << "0x" << h.address << " holds";
        for (const std::uint8_t b : held) out << " " << int{b};
        out << ", after Apply " << std::dec << h.asAfter << std::hex;
        for (const std::uint8_t b : was) out << " " << int{b};
        if (!h.is.empty()) {
          out << ", it should hold";
          for (const std::uint8_t b : h.is) out << " " << int{b};
        }
        return at + out.str();
      }
    }

    // A package applied in its tab goes in whole and says so.
    for (const Move& m : sequence[k]) {
      if (m.byHand.empty()) continue;
      played.form.LstVwCMPackage.Selected = RowOf(played.form, m.byHand);
      played.form.LstVwCMPackage.DblClick();
      played.ui.messages.clear();
      played.Allow();
      played.form.BtnCustomizeApply.Click();
      const Bytes expected = m.byHand == "First" ? kFirstPackageBytes : kSecondPackageBytes;
      if (played.ui.messages != std::vector<std::string>{kAppliedMessage})
        return at + m.byHand + " applied in its tab said \"" +
               (played.ui.messages.empty() ? std::string() : played.ui.messages.back()) + "\"";
      if (played.game.Peek(kPackageAddress, 4) != expected)
        return at + m.byHand + " applied in its tab: its bytes are not in the game";
    }
  }
  return std::nullopt;
}

// The shortest form of a failing sequence that still fails: Applies left
// out, then moves left out, while it fails.
std::pair<Sequence, std::string> Shrink(const Folder& folder, Sequence sequence, std::string fault,
                                        std::uint32_t noise) {
  for (bool smaller = true; smaller;) {
    smaller = false;
    for (std::size_t k = 0; k < sequence.size() && sequence.size() > 1; ++k) {
      Sequence fewer = sequence;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
      if (auto f = RunSequence(folder, fewer, {}, nullptr, {}, noise)) {
        sequence = std::move(fewer);
        fault = *f;
        smaller = true;
        break;
      }
    }
    if (smaller) continue;
    for (std::size_t k = 0; k < sequence.size() && !smaller; ++k)
      for (std::size_t m = 0; m < sequence[k].size(); ++m) {
        Sequence fewer = sequence;
        fewer[k].erase(fewer[k].begin() + static_cast<std::ptrdiff_t>(m));
        if (auto f = RunSequence(folder, fewer, {}, nullptr, {}, noise)) {
          sequence = std::move(fewer);
          fault = *f;
          smaller = true;
          break;
        }
      }
  }
  return {sequence, fault};
}

std::size_t EnvNumber(const char* name, std::size_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return static_cast<std::size_t>(std::strtoull(text, nullptr, 10));
}

// A random sequence: two to six Applies, each after a few moves.
Sequence RandomSequence(std::mt19937& random, std::size_t boxCount) {
  const std::vector<Move> good = GoodValues();
  const std::vector<Move> bad = BadValues();
  const std::vector<Move> orders = {Orders("", ""), Orders("1", ""), Orders("", "1"), Orders("1", "2"),
                                    Orders("2", "1")};
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  Sequence sequence(2 + pick(5));
  for (ApplyMoves& moves : sequence) {
    const std::size_t count = 1 + pick(4);
    for (std::size_t i = 0; i < count; ++i) {
      switch (pick(10)) {
        case 0: moves.push_back(EveryBox(true)); break;
        case 1: moves.push_back(EveryBox(false)); break;
        case 2:
        case 3: moves.push_back(BoxAt(pick(boxCount))); break;
        case 4:
        case 5: moves.push_back(good[pick(good.size())]); break;
        case 6:
        case 7: moves.push_back(bad[pick(bad.size())]); break;
        case 8: moves.push_back(orders[pick(orders.size())]); break;
        default: moves.push_back(ByHand(pick(2) ? "First" : "Second")); break;
      }
    }
  }
  return sequence;
}

struct LaterApply : ::testing::Test {
  Folder folder;
  ~LaterApply() override { test::ClearPatchStores(); }
  void Expect(const Sequence& sequence, std::uint32_t noise) {
    if (auto fault = RunSequence(folder, sequence, {}, nullptr, {}, noise)) {
      auto [shortest, why] = Shrink(folder, sequence, *fault, noise);
      ADD_FAILURE() << why << "\nshortest failing sequence:" << Describe(shortest) << "\nas played:"
                    << Describe(sequence);
    }
  }
};

// The faults of the registry of bytes laid over one another that this
// replaces, and of the configuration groups a stopped step was written
// again with, each as a sequence and the bytes or the window it lost.
TEST_F(LaterApply, NamedSequences) {
  const Move gh = Box("CkBxGHBase", true), gh2 = Box("CkBxGH2", true);
  const Move badRange = Text(&TMainForm::EdGHRange, "EdGHRange", "3", {"WriteAuraRules"});
  const Move badMask = Cell(&TMainForm::LstVwStatus, "LstVwStatus", 3, status_cell::kMask, "x", {"WriteArmyStatusTable"});
  const Move badAi = Text(&TMainForm::EdAIEatDayDef, "EdAIEatDayDef", "101", {"WriteAiRules"});
  const Move badTech =
      Cell(&TMainForm::LstVwTechC, "LstVwTechC", 0, common_col::kLevel, "9", {"WriteExpandedTechTree", "WriteTechTables"});
  const Move burst = Box("CkBxBurstDamage", true);
  const Move burst30 = Text(&TMainForm::EdBurstDamage2Army, "EdBurstDamage2Army", "30");
  const Move defence40 = Cell(&TMainForm::LstVwStatus, "LstVwStatus", 2, status_cell::kDefence, "40");
  const Move on = EveryBox(true), off = EveryBox(false);
  // Inputs of the castle step in the army tab's part of the window, and a
  // general step whose settings of then named the tactics tab's level.
  const Move badHorses = Text(&TMainForm::EdKillHorse, "EdKillHorse", "x", {"WriteCastleRules"});
  const Move badCapture = Text(&TMainForm::EdCaptureTech, "EdCaptureTech", "11", {"WriteCastleRules"});
  const Move badRank = ValueCell(&TMainForm::VLENobilityRank, "VLENobilityRank", 9, "", {"WriteGeneralRules"});
  const WindowCheck levelOne = [](std::size_t k, const TMainForm& f) -> std::optional<std::string> {
    if (k != 1 || f.CbBxAtkHitsPlusLv.ItemIndex() == 1) return std::nullopt;
    return "CbBxAtkHitsPlusLv's index is " + std::to_string(f.CbBxAtkHitsPlusLv.ItemIndex()) + ", not 1";
  };
  struct Row {
    const char* what;
    Sequence sequence;
    std::vector<Hold> holds;
    std::set<std::string> lastStops = {};  // the writers the last Apply stops
    WindowCheck check = {};
  };
  const Row rows[] = {
      {"a stopped aura step keeps its call in the burst-damage code beside a changed multiplier",
       {{gh, gh2}, {burst, burst30, badRange}},
       {{2, 0x8ea195, 5, 1}},
       {"WriteAuraRules"}},
      {"a stopped status step keeps its defence factors beside a changed build ratio",
       {{on, defence40, RowChecked(&TMainForm::LstVwStatus, "LstVwStatus", 3, true)},
        {Box("CkBxBuild", false), badMask}},
       {{2, 0x8e82d0, 28, 1}},
       {"WriteArmyStatusTable"}},
      {"a stopped politics step keeps its jumps when the population rules come on",
       {{on, Box("CkBxEnablePopulation", false)},
        {Box("CkBxEnablePopulation", true), Text(&TMainForm::EdDevelopSpeed, "EdDevelopSpeed", "501", {"WritePoliticRules"})}},
       {{2, 0x49e64a, 1, 1}, {2, 0x49e8db, 1, 1}},
       {"WritePoliticRules"}},
      {"on, off, on, then a stopped AI step", {{on}, {off}, {on}, {badAi}}, {{4, 0x598795, 2, 3}}, {"WriteAiRules"}},
      {"on, off, on, then a stopped expanded tree",
       {{on}, {off}, {on}, {badTech}},
       {{4, 0x4890f4, 5, 3}, {4, 0x8ea330, 7, 3}},
       {"WriteExpandedTechTree", "WriteTechTables"}},
      {"a package taken out of the load order", {{on, Orders("1", "")}, {Orders("", "")}}, {}},
      {"two packages at one address, the first applied in its tab, then Apply",
       {{on, Orders("1", "2"), ByHand("First")}, {}, {ByHand("Second")}, {Orders("2", "1")}},
       {}},
      {"the expanded tree on, then off", {{on}, {Box("CkBxExpandTech", false)}}, {}},
      {"a castle step stopped at its horses' coefficient keeps the city-property test's jumps",
       {{on}, {badHorses}},
       {{2, 0x913841, 1, 1, {0x00}}},
       {"WriteCastleRules"}},
      {"a castle step stopped with horses for food switched off keeps its hooks on",
       {{on}, {Box("CkBxKillHorse", false), badCapture}},
       {{2, 0x59bfb8, 2, 1}, {2, 0x59bfe1, 5, 1}, {2, 0x59895c, 5, 1}},
       {"WriteCastleRules"}},
      {"a stopped general step leaves the tactics tab's level and the threshold written from it",
       {{Box("CkBxNobilityRank", true), Box("CkBxAtkHitsPlusLv", true),
         ComboIndex(&TMainForm::CbBxAtkHitsPlusLv, "CbBxAtkHitsPlusLv", 1)},
        {badRank}},
       {{2, 0x5af8ef, 1, 1, {0x01}}},
       {"WriteGeneralRules"},
       levelOne},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<std::set<std::string>> stops;
    const auto fault = RunSequence(folder, row.sequence, row.holds, &stops, row.check);
    EXPECT_FALSE(fault) << *fault << Describe(row.sequence);
    if (fault) continue;  // the Applies after it did not run
    ASSERT_EQ(stops.size(), row.sequence.size());
    EXPECT_EQ(stops.back(), row.lastStops);
  }
}

// Bad type cells of the common technology list stop its steps as one Apply
// of the same window stops them; the list keeps them, its selected row and
// a name the game's text cannot hold whole.
TEST_F(LaterApply, BadCellsOfTheTechnologyListStayInTheList) {
  const std::string name = "甲😀乙€";
  const std::vector<Move> good = {Selected(&TMainForm::LstVwTechC, "LstVwTechC", 5),
                                  Cell(&TMainForm::LstVwTechC, "LstVwTechC", 2, common_col::kName, name.c_str())};
  const auto bad = [](const std::vector<std::string>& stops) {
    return std::vector<Move>{Cell(&TMainForm::LstVwTechC, "LstVwTechC", 3, common_col::kSeries, "x", stops),
                             Cell(&TMainForm::LstVwTechC, "LstVwTechC", 7, common_col::kSeries, "", stops)};
  };
  // What one Apply of the window stops.
  std::set<std::string> once;
  {
    Window window(folder);
    EveryBox(true).set(window.form);
    for (const Move& m : good) m.set(window.form);
    for (const Move& m : bad({"?"})) m.set(window.form);
    once = NamedSteps(window.Apply());
  }
  test::ClearPatchStores();
  ASSERT_TRUE(once.count("WriteTechTables")) << "the bad type cells stop the technology tables";
  ApplyMoves second = good;
  for (const Move& m : bad(std::vector<std::string>(once.begin(), once.end()))) second.push_back(m);
  const WindowCheck kept = [&name](std::size_t k, const TMainForm& f) -> std::optional<std::string> {
    if (k != 1) return std::nullopt;
    const TListView& list = f.LstVwTechC;
    const auto cell = [&](int row, int col) { return list.Item(row).SubItems.at(static_cast<std::size_t>(col)); };
    if (cell(3, common_col::kSeries) != "x" || !cell(7, common_col::kSeries).empty())
      return "the type cells hold \"" + cell(3, common_col::kSeries) + "\" and \"" + cell(7, common_col::kSeries) + "\"";
    if (list.Selected != 5) return "the list's selected row is " + std::to_string(list.Selected);
    if (cell(2, common_col::kName) != name) return "the name cell holds \"" + cell(2, common_col::kName) + "\"";
    return std::nullopt;
  };
  const Sequence sequence = {{EveryBox(true)}, second};
  std::vector<std::set<std::string>> stops;
  const auto fault = RunSequence(folder, sequence, {}, &stops, kept);
  ASSERT_FALSE(fault) << *fault << Describe(sequence);
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops.back(), once);
}

// The morale technology's value: its bonus (the edit's, or 20 with the
// switch off) over the cap the army step hands on.
constexpr std::uint32_t kMoraleTechValue = 0x48704a;
constexpr std::uint32_t kArcherTechNumber = 0x5a38e1;

// A step that did not go in hands on the game's own values to the steps
// after it: a first Apply whose army step stops writes the morale
// technology over the game's cap of 100.
TEST_F(LaterApply, AFirstApplyWhoseArmyStepStopsHandsOnTheGamesMoraleCap) {
  const struct {
    const char* what;
    bool on;
    const char* bonus;
    std::uint8_t value;
  } cases[] = {
      {"the morale technology on, 30 more", true, "30", 130},
      {"the morale technology off", false, "30", 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ClearPatchStores();
    Window window(folder);
    window.form.CkBxTechMorale.SetChecked(c.on);
    window.form.EdTechMorale.SetText(c.bonus);
    window.form.CkBxLogistic.SetChecked(true);
    window.form.EdLogisticRange.SetText("51");
    ASSERT_EQ(NamedSteps(window.Apply()), std::set<std::string>{"WriteArmyRules"});
    EXPECT_EQ(window.game.Peek(kMoraleTechValue, 1), Bytes{c.value});
  }
}

// Seven skill effects, one of them at an address that is no number: the
// other six go in, and Apply names the step as not written whole.
TEST_F(LaterApply, AnEffectLeftOutLeavesTheSkillEffectStepNotWrittenWhole) {
  const auto effect = [](int number, const std::string& address) {
    char bytes[8];
    std::snprintf(bytes, sizeof bytes, "%02X 5A", number);
    return "<SkillEffectItem><SkillEffectIndex>" + std::to_string(number) +
           "</SkillEffectIndex><SkillEffectGroup>0</SkillEffectGroup><SkillEffectName>e" + std::to_string(number) +
           "</SkillEffectName><Codes><Code><Description>d</Description><Address>" + address + "</Address><EnableCode>" +
           bytes + "</EnableCode><DisableCode></DisableCode></Code></Codes><Params></Params></SkillEffectItem>";
  };
  const auto slot = [](int number) { return 0x9A80000u + 0x10u * static_cast<std::uint32_t>(number); };
  constexpr int kLeftOut = 4;
  std::string items;
  for (int n = 1; n <= 7; ++n) {
    char address[16];
    std::snprintf(address, sizeof address, "%X", slot(n));
    items += effect(n, n == kLeftOut ? std::string(address) + ";9A8Z010" : std::string(address));
  }
  fs::create_directories(folder.dir.path() / "effect-conf");
  std::ofstream(folder.dir.path() / "effect-conf" / "CustomizeEffect.kcp", std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SkillEffectPackage><PackageName>E</PackageName>"
         "<SkillEffectItems>"
      << items << "</SkillEffectItems></SkillEffectPackage>";
  Window window(folder);
  LoadEffectPackages(window.form);
  ASSERT_EQ(window.form.LstVwSkillEffect.Count(), 7);

  const std::vector<std::string> messages = window.Apply();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "应用修改未完成：特技效果未完整写入游戏，其余各项已写入。");
  for (int n = 1; n <= 7; ++n) {
    const Bytes in = n == kLeftOut ? Bytes{0, 0} : Bytes{static_cast<std::uint8_t>(n), 0x5A};
    EXPECT_EQ(window.game.Peek(slot(n), 2), in) << "effect " << n;
  }
}

struct StoppedStepLog : LaterApply {
  Window window{folder};
  StoppedStepLog() {
    window.form.SpBtnLog.SetDown(true);
    window.form.CkBxGHBase.SetChecked(true);
  }
  ~StoppedStepLog() override {
    ApplyClock() = [] { return std::chrono::system_clock::now(); };
  }
  void ApplyAt(int hour, int minute, int second) {
    ApplyClock() = [=] { return test::At(hour, minute, second); };
    window.Apply();
  }
  std::vector<std::string> LogAt(const std::string& stamp) const { return test::LogAt(folder.dir.path(), stamp); }
};

constexpr const char* kNotBeforeLine = "  本程序这次运行中没有向这个游戏写入过该项，该项在其他步骤代码中的钩子与数值为内置值";

// The log of a stopped step says how its part of the game stands: written
// again with the settings of the Apply it last went in with, or, with none
// before, left to the built-in values.
TEST_F(StoppedStepLog, SaysWithWhichApplysSettingsTheStepWasWrittenAgain) {
  const std::string caption = CaptionOf("WriteAuraRules");
  const std::string stop = "请正确填写基本光环范围【0～2】!";
  window.form.EdGHRange.SetText("3");
  ApplyAt(9, 0, 0);
  EXPECT_EQ(UnderStep(LogAt("090000"), caption),
            (std::vector<std::string>{caption + "：数值错误而停止，未写入任何内容", "  " + stop, kNotBeforeLine}));

  window.form.EdGHRange.SetText("1");
  ApplyAt(9, 30, 5);
  ASSERT_EQ(UnderStep(LogAt("093005"), caption).size(), 1u);

  window.form.EdGHRange.SetText("3");
  ApplyAt(10, 0, 0);
  const std::vector<std::string> lines = UnderStep(LogAt("100000"), caption);
  ASSERT_EQ(lines.size(), 3u) << lines.front();
  EXPECT_EQ(lines[1], "  " + stop);
  EXPECT_EQ(lines[2].rfind("  已按09:30:05应用修改时的设置重新写入（", 0), 0u) << lines[2];
  EXPECT_EQ(window.form.EdGHRange.Text(), "3") << "the window keeps what the user typed";
  EXPECT_EQ(lines[0], caption + "：数值错误而停止，这次的设置未写入");
  EXPECT_EQ(window.ui.messages.back(), "应用修改未完成：" + caption + "未写入游戏，其余各项已写入。" + caption +
                                           "已按09:30:05应用修改时的设置重新写入。");
}

// A game that ended and a new one given its process id before the next
// scan: the new game gets nothing of what the old one was given.
TEST_F(StoppedStepLog, ANewGameWithAnOldGamesIdIsWrittenAsAFirstGame) {
  window.form.CkBxGH2.SetChecked(true);
  window.form.CkBxBurstDamage.SetChecked(true);
  ApplyAt(9, 0, 0);
  const std::uint32_t id = window.game.Id();
  const Bytes call = window.game.Peek(0x8ea195, 5);
  ASSERT_EQ(call[0], 0xE8) << "the aura's call in the burst-damage code";

  window.game.Exit();
  platform::MemoryProcess& next = GameWithItsData(window.system, id);
  window.form.EdGHRange.SetText("3");
  ApplyAt(9, 30, 0);
  EXPECT_EQ(next.Peek(0x8ea195, 5), (Bytes{0xE9, 0, 0, 0, 0})) << "the burst-damage code's own empty slot";
  EXPECT_EQ(UnderStep(LogAt("093000"), CaptionOf("WriteAuraRules")).back(), kNotBeforeLine);
}

// The hand-overs are the Apply's own: a game that ended took its raised
// morale cap and the archers' range test with it, and the next game's
// first Apply, its army step stopped, hands on the game's own.
TEST_F(StoppedStepLog, ANewGameGetsNoHandOverOfTheGameBefore) {
  TMainForm& form = window.form;
  form.CkBxMoraleLimit.SetChecked(true);
  form.EdMoraleLimit.SetText("200");
  form.CkBxComplexCavalry.SetChecked(true);
  form.CkBxArcherCCRange.SetChecked(true);
  form.CkBxLogistic.SetChecked(true);
  ApplyAt(9, 0, 0);
  ASSERT_TRUE(window.ui.messages.empty()) << window.ui.messages.back();
  ASSERT_EQ(window.game.Peek(kMoraleTechValue, 1), Bytes{220}) << "the cap of 200 and the technology's 20";

  window.game.Exit();
  platform::MemoryProcess& next = GameWithItsData(window.system);
  form.TimerScanTimer();
  form.EdLogisticRange.SetText("51");
  ApplyAt(9, 30, 0);
  ASSERT_EQ(NamedSteps(window.ui.messages), std::set<std::string>{"WriteArmyRules"});
  EXPECT_EQ(next.Peek(kMoraleTechValue, 1), Bytes{120}) << "the game's cap of 100 and the technology's 20";
  // The technology step takes the archers' byte up as the game's own
  // test's: it writes it, or says it could not for want of its host code,
  // which the army step installs.
  const bool written = std::any_of(next.Writes().begin(), next.Writes().end(), [](const platform::WriteRecord& w) {
    return w.step == "WriteTechParameters" && w.address <= kArcherTechNumber &&
           kArcherTechNumber < w.address + w.bytes.size();
  });
  const std::vector<std::string> lines = test::UnderStep(LogAt("093000"), CaptionOf("WriteTechParameters"));
  const bool skipped = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("  跳过科技参数TechQIArcher：");
  });
  EXPECT_TRUE(written || skipped) << "the archers' technology byte at 0x5a38e1 is left to the ended game's army step";
}

// An army step that fails at an error (its layout files gone) is written
// again with the settings of its last Apply, fails again and says why; its
// code in the game is what that Apply wrote, and the steps after it take
// what it handed on then: the morale technology is built on the raised cap.
TEST_F(StoppedStepLog, AStepFailingAtAnErrorFailsAgainWhenWrittenAgain) {
  EveryBox(true).set(window.form);
  window.form.EdMoraleLimit.SetText("180");
  ApplyAt(9, 0, 0);
  ASSERT_TRUE(window.ui.messages.empty()) << window.ui.messages.back();
  const std::int32_t cap = window.form.EdTechMorale.Tag;
  ASSERT_EQ(cap, 180) << "the morale cap the army step handed on";
  std::size_t removed = 0;
  for (const auto& entry : fs::directory_iterator(folder.dir.path() / "ui-data"))
    if (entry.path().filename().string().starts_with("ArmyLogistic-")) removed += fs::remove(entry.path());
  ASSERT_EQ(removed, 2u);

  // A cap that differs from the one handed on then.
  window.form.EdMoraleLimit.SetText("150");
  ApplyAt(9, 30, 0);
  const std::string caption = CaptionOf("WriteArmyRules");
  const std::vector<std::string> lines = test::UnderStep(LogAt("093000"), caption);
  ASSERT_GE(lines.size(), 3u) << lines.front();
  EXPECT_EQ(lines[0], caption + "：出错，未写入任何内容");
  EXPECT_TRUE(lines[1].starts_with("  ") && lines[1].size() > 2) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("  按09:00:00应用修改时的设置重新写入时也未能写入（")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with("），游戏中该项自身的代码仍是那次写入的，其后的步骤沿用那次交给它们的数值；"
                                 "该项在其他步骤代码中的钩子与数值为内置值"))
      << lines[2];
  ASSERT_FALSE(window.ui.messages.empty());
  EXPECT_EQ(window.ui.messages.back(), "应用修改未完成：" + caption + "未写入游戏，其余各项已写入。");
  const int bonus = std::stoi(window.form.EdTechMorale.Text());
  EXPECT_EQ(window.game.Peek(kMoraleTechValue, 1), Bytes{static_cast<std::uint8_t>(std::min(250, cap + bonus))})
      << "the morale technology over the cap of 09:00";
  EXPECT_EQ(window.form.EdTechMorale.Tag, cap);
}

// The sequences of the test run, in blocks that CTest's shards share.
struct RandomApplies : LaterApply, ::testing::WithParamInterface<int> {};

constexpr int kBlocks = 8;

TEST_P(RandomApplies, EachApplyLeavesWhatOneApplyOfItsSettingsLeaves) {
  const std::size_t total = EnvNumber("KELM_APPLY_SEQUENCES", 200);
  const std::size_t seed = EnvNumber("KELM_APPLY_SEED", 20261217);
  TMainForm counting;
  const std::size_t boxes = Boxes(counting).size();
  for (std::size_t n = static_cast<std::size_t>(GetParam()); n < total; n += kBlocks) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed + n));
    const Sequence sequence = RandomSequence(random, boxes);
    SCOPED_TRACE("sequence " + std::to_string(n) + " of seed " + std::to_string(seed));
    Expect(sequence, static_cast<std::uint32_t>(seed + n));
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RandomApplies, ::testing::Range(0, kBlocks));

}  // namespace
}  // namespace kelm::later_apply
