// Applies in a row into one game, through the program's own Apply: after
// each, the game holds what one Apply of the same settings into a fresh game
// leaves, except that a step stopped at a bad value is written as its last
// committed Apply into the game had it (its own settings of then, every
// other setting as now), or not at all when it has none. Random sequences
// of two to six Applies over the tabs' boxes and values, packages switched
// on, off and applied by hand, and bad values; a failing sequence is cut
// down to its shortest failing form. KELM_APPLY_SEQUENCES and
// KELM_APPLY_SEED give more sequences and another seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <cstdint>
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
#include "config/config_file.h"
#include "config/writer.h"
#include "form/controls.h"
#include "form/main_form.h"
#include "packages/kcp/kcp_tab.h"
#include "packages/kcp/package_writer.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "platform/memory/memory_process.h"
#include "rules/army/status_list.h"
#include "support/apply_log.h"
#include "support/fake_ui.h"
#include "support/program_folder.h"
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

// The writers that Apply's last message names as not written:
// "应用修改未完成：A、B未写入游戏，其余各项已写入。".
std::set<std::string> NamedNotWritten(const std::vector<std::string>& messages) {
  std::set<std::string> writers;
  const std::string head = "应用修改未完成：", tail = "未写入游戏，";
  if (messages.empty() || messages.back().rfind(head, 0) != 0) return writers;
  const std::string& text = messages.back();
  const std::size_t end = text.find(tail);
  if (end == std::string::npos) return writers;
  std::string names = text.substr(head.size(), end - head.size());
  for (std::size_t from = 0; from <= names.size();) {
    const std::size_t comma = names.find("、", from);
    const std::string caption = names.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    for (const ApplyStep& s : ApplySteps())
      if (caption == s.caption) writers.insert(s.name);
    if (comma == std::string::npos) break;
    from = comma + std::string("、").size();
  }
  return writers;
}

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

// A game with its data loaded; `id` 0 leaves the process id to the system.
platform::MemoryProcess& GameWithItsData(platform::MemoryProcessSystem& system, std::uint32_t id = 0) {
  platform::MemoryProcess& game = system.Add("DORV8QX.EXE", id);
  game.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
  game.PresetU32(kDataLoadedFirst, 0);
  game.PresetU32(kDataLoadedSecond, 1);
  return game;
}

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
struct Window {
  platform::MemoryProcessSystem system;
  platform::MemoryProcess& game = GameWithItsData(system);
  TMainForm form;
  FakeUi ui;

  explicit Window(const Folder& folder) {
    form.Processes = &system;
    form.ui = &ui;
    form.AppDir = folder.dir.str();
    WireMainForm(form);
    ListCustomPackages(form);
  }
  // The answers to the questions about new packages: allowed.
  void Allow() { ui.answers.assign(8, true); }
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

// A step's writer given its own settings from another window's text: the
// test's override of one step, by index.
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

std::string GroupText(TMainForm& form, const config::ElementGroup& group) {
  const config::ElementGroup* const groups[] = {&group};
  return config::ConfigDocumentText(form, groups);
}

void ReadGroup(TMainForm& form, const config::ElementGroup& group, const std::string& text) {
  const config::ElementGroup* const groups[] = {&group};
  config::LoadConfigBytes(form, text, groups);
}

// The game's bytes wherever `writes` reached: joined runs in address order.
using Image = std::vector<std::pair<std::uint32_t, Bytes>>;

Image ImageOf(const platform::MemoryProcess& game, const std::vector<platform::WriteRecord>& writes) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
  for (const platform::WriteRecord& w : writes) spans.emplace_back(w.address, w.address + w.bytes.size());
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<std::uint64_t, std::uint64_t>> joined;
  for (const auto& s : spans)
    if (!joined.empty() && s.first <= joined.back().second) joined.back().second = std::max(joined.back().second, s.second);
    else joined.push_back(s);
  Image image;
  for (const auto& [a, z] : joined)
    image.emplace_back(static_cast<std::uint32_t>(a), game.Peek(static_cast<std::uint32_t>(a), z - a));
  return image;
}

// The first address of `expected` whose byte `game` does not hold, with the
// step that wrote it there.
std::optional<std::string> FirstDifference(const platform::MemoryProcess& game, const Image& expected,
                                           const std::vector<platform::WriteRecord>& writes) {
  for (const auto& [address, bytes] : expected) {
    const Bytes held = game.Peek(address, bytes.size());
    if (held == bytes) continue;
    std::size_t i = 0;
    while (held[i] == bytes[i]) ++i;
    const std::uint32_t at = address + static_cast<std::uint32_t>(i);
    std::string step;
    for (const platform::WriteRecord& w : writes)
      if (w.address <= at && at < w.address + w.bytes.size()) step = w.step;
    std::ostringstream out;
    out << "at 0x" << std::hex << at << " (written by " << step << "): the game holds " << int{held[i]}
        << ", one Apply leaves " << int{bytes[i]};
    return out.str();
  }
  return std::nullopt;
}

// ---- Running a sequence ------------------------------------------------------

std::string CaptionOf(const std::string& writer) { return StepOfWriter(writer)->caption; }

// Bytes that must be after Apply `after` (counted from 1) as they were after
// Apply `asAfter`.
struct Hold {
  std::size_t after;
  std::uint32_t address;
  std::size_t length;
  std::size_t asAfter;
};

// Plays the sequence into one game and compares it, after each Apply, with
// a fresh game given one Apply; the first fault found, or nothing.
std::optional<std::string> RunSequence(const Folder& folder, const Sequence& sequence,
                                       const std::vector<Hold>& holds = {},
                                       std::vector<std::set<std::string>>* stops = nullptr) {
  std::map<std::pair<std::size_t, std::uint32_t>, Bytes> seen;  // (Apply, address): bytes after it
  patch::Installed().Clear();
  patch::Originals().Clear();
  Window played(folder);
  const auto steps = ApplySteps();
  // Per writer: the Apply of its last commit, and the moves up to it.
  std::map<std::string, std::size_t> lastCommit;
  for (std::size_t k = 0; k < sequence.size(); ++k) {
    const std::string at = "Apply " + std::to_string(k + 1) + ": ";
    const std::vector<Undo> undo = PlayUpTo(played.form, sequence, k, k);

    played.ui.messages.clear();
    played.Allow();
    played.game.ClearWrites();
    played.form.BtnApplyClick();
    const std::vector<std::string> messages = played.ui.messages;
    // The bad values hold for this Apply alone.
    for (auto u = undo.rbegin(); u != undo.rend(); ++u) (*u)(played.form);

    // A step that stops is one a bad value of this Apply sits in (a bad
    // value in an option switched off stops nothing); and an Apply without
    // one says nothing.
    const std::set<std::string> stopped = NamedNotWritten(messages);
    if (stops) stops->push_back(stopped);
    std::set<std::string> targets;
    for (const Move& m : sequence[k]) targets.insert(m.stops.begin(), m.stops.end());
    for (const std::string& w : stopped)
      if (!targets.count(w)) return at + CaptionOf(w) + " stopped with no bad value in it";
    if (targets.empty() && !messages.empty()) return at + "an Apply without a bad value said \"" + messages.front() + "\"";
    if (!messages.empty() && stopped.empty()) return at + "an Apply said \"" + messages.back() + "\"";

    // One Apply of the same settings into a fresh game; a stopped step with
    // an earlier commit given its own settings of then.
    Window fresh(folder);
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
      const config::ElementGroup& group = oracle[i].settings();
      const std::string own = GroupText(then.back()->form, group);
      void (*write)(TMainForm&) = oracle[i].write;
      Overrides()[i] = [&group, own, write](TMainForm& f) {
        const std::string now = GroupText(f, group);
        ReadGroup(f, group, own);
        write(f);
        ReadGroup(f, group, now);
      };
      oracle[i].write = OverrideWriters().at(i);
    }
    fresh.Allow();
    RunApply(fresh.form, oracle);
    Overrides().clear();
    if (const auto fault = FirstDifference(played.game, ImageOf(fresh.game, fresh.game.Writes()), fresh.game.Writes()))
      return at + *fault;

    for (const ApplyStep& s : steps)
      if (s.write && !stopped.count(s.name)) lastCommit[s.name] = k;
    for (const Hold& h : holds) {
      if (h.asAfter == k + 1) seen[{h.asAfter, h.address}] = played.game.Peek(h.address, h.length);
      if (h.after != k + 1) continue;
      const Bytes& was = seen.at({h.asAfter, h.address});
      if (played.game.Peek(h.address, h.length) != was) {
        std::ostringstream out;
        out << std::hex << "0x" << h.address << " is not as Apply " << h.asAfter << " left it";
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
std::pair<Sequence, std::string> Shrink(const Folder& folder, Sequence sequence, std::string fault) {
  for (bool smaller = true; smaller;) {
    smaller = false;
    for (std::size_t k = 0; k < sequence.size() && sequence.size() > 1; ++k) {
      Sequence fewer = sequence;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
      if (auto f = RunSequence(folder, fewer)) {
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
        if (auto f = RunSequence(folder, fewer)) {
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
  ~LaterApply() override {
    patch::Installed().Clear();
    patch::Originals().Clear();
  }
  void Expect(const Sequence& sequence) {
    if (auto fault = RunSequence(folder, sequence)) {
      auto [shortest, why] = Shrink(folder, sequence, *fault);
      ADD_FAILURE() << why << "\nshortest failing sequence:" << Describe(shortest) << "\nas played:"
                    << Describe(sequence);
    }
  }
};

// The faults of the registry of bytes laid over one another that this
// replaces, each as a sequence and the bytes it lost.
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
  struct Row {
    const char* what;
    Sequence sequence;
    std::vector<Hold> holds;
    std::set<std::string> lastStops = {};  // the writers the last Apply stops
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
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<std::set<std::string>> stops;
    const auto fault = RunSequence(folder, row.sequence, row.holds, &stops);
    EXPECT_FALSE(fault) << *fault << Describe(row.sequence);
    ASSERT_EQ(stops.size(), row.sequence.size());
    EXPECT_EQ(stops.back(), row.lastStops);
  }
}

std::chrono::system_clock::time_point At(int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 17;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// The lines of the log of the Apply at that time.
std::vector<std::string> LogAt(const Folder& folder, const std::string& stamp) {
  return test::ReadApplyLog(folder.dir.path() / "log" / ("ApplyMain1217" + stamp + "000.log"));
}

// The lines under a step's line in a log, up to the next step's.
std::vector<std::string> UnderStep(const std::vector<std::string>& log, const std::string& caption) {
  std::vector<std::string> under;
  auto it = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(caption + "：", 0) == 0; });
  if (it == log.end()) return {"(no line of " + caption + ")"};
  under.push_back(*it);
  for (++it; it != log.end() && it->rfind("  ", 0) == 0; ++it) under.push_back(*it);
  return under;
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
    ApplyClock() = [=] { return At(hour, minute, second); };
    window.Allow();
    window.form.BtnApplyClick();
  }
};

// The log of a stopped step says how its part of the game stands: written
// again with the settings of the Apply it last went in with, or, with none
// before, left to the built-in values.
TEST_F(StoppedStepLog, SaysWithWhichApplysSettingsTheStepWasWrittenAgain) {
  const std::string caption = CaptionOf("WriteAuraRules");
  const std::string stop = "请正确填写基本光环范围【0～2】!";
  window.form.EdGHRange.SetText("3");
  ApplyAt(9, 0, 0);
  EXPECT_EQ(UnderStep(LogAt(folder, "090000"), caption),
            (std::vector<std::string>{caption + "：数值错误而停止，未写入任何内容", "  " + stop,
                                      "  本程序此前没有向这个游戏写入过该项，该项在其他步骤代码中的钩子与数值为内置值"}));

  window.form.EdGHRange.SetText("1");
  ApplyAt(9, 30, 5);
  ASSERT_EQ(UnderStep(LogAt(folder, "093005"), caption).size(), 1u);

  window.form.EdGHRange.SetText("3");
  ApplyAt(10, 0, 0);
  const std::vector<std::string> lines = UnderStep(LogAt(folder, "100000"), caption);
  ASSERT_EQ(lines.size(), 3u) << lines.front();
  EXPECT_EQ(lines[1], "  " + stop);
  EXPECT_EQ(lines[2].rfind("  已按09:30:05应用修改时的设置重新写入（", 0), 0u) << lines[2];
  EXPECT_EQ(window.form.EdGHRange.Text(), "3") << "the window keeps what the user typed";
  EXPECT_EQ(window.ui.messages.back(), "应用修改未完成：" + caption + "未写入游戏，其余各项已写入。");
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
  EXPECT_EQ(UnderStep(LogAt(folder, "093000"), CaptionOf("WriteAuraRules")).back(),
            "  本程序此前没有向这个游戏写入过该项，该项在其他步骤代码中的钩子与数值为内置值");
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
    Expect(sequence);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RandomApplies, ::testing::Range(0, kBlocks));

}  // namespace
}  // namespace kelm::later_apply
