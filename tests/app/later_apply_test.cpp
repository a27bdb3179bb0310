// Two Applies into one game, the second with one bad value: the writer that
// stops at it leaves its whole part of the game as the first Apply left it,
// the bytes it wrote inside other writers' blocks (slots, values, factor
// rows) included, though those writers rewrite their blocks on every Apply.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "app/attach.h"
#include "form/controls.h"
#include "form/main_form.h"
#include "patch/block.h"
#include "patch/installed.h"
#include "platform/memory/memory_process.h"
#include "rules/army/status_list.h"
#include "support/fake_ui.h"
#include "support/program_folder.h"
#include "tech/tech_columns.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using platform::Bytes;

void CheckEveryBox(TMainForm& form, bool on) {
  ForEachControl(form, [on](TControl& c) {
    if (auto* box = dynamic_cast<TCheckBox*>(&c)) box->SetChecked(on);
  });
}

// Spans [start, end) in address order, touching ones joined.
using Spans = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

Spans Joined(Spans spans) {
  std::sort(spans.begin(), spans.end());
  Spans joined;
  for (const auto& [a, z] : spans)
    if (!joined.empty() && a <= joined.back().second)
      joined.back().second = std::max(joined.back().second, z);
    else
      joined.emplace_back(a, z);
  return joined;
}

bool Overlaps(const Spans& joined, std::uint64_t start, std::uint64_t end) {
  auto it = std::upper_bound(joined.begin(), joined.end(), std::pair{start, ~std::uint64_t{0}});
  if (it != joined.begin() && std::prev(it)->second > start) return true;
  return it != joined.end() && it->first < end;
}

// The writers whose bytes lie where another writer's do: inside a block
// another writer owns, or over bytes an earlier writer of the Apply wrote.
std::set<std::string> WritersOverOthers(const std::vector<platform::WriteRecord>& writes) {
  std::set<std::string> found;
  std::map<std::string, Spans> earlier;  // each writer's spans before its current run of writes
  std::string current;
  Spans pending;
  const auto fold = [&] {
    Spans& spans = earlier[current];
    spans.insert(spans.end(), pending.begin(), pending.end());
    spans = Joined(std::move(spans));
    pending.clear();
  };
  for (const platform::WriteRecord& w : writes) {
    const std::uint64_t start = w.address, end = start + w.bytes.size();
    for (const patch::Block* b : patch::AllBlocks())
      if (b->owner != w.step && b->address < end && b->end() > start) found.insert(w.step);
    if (w.step != current) {
      fold();
      current = w.step;
    }
    for (const auto& [step, spans] : earlier)
      if (step != w.step && Overlaps(spans, start, end)) found.insert(w.step);
    pending.emplace_back(start, end);
  }
  found.erase("HoldPatch");
  return found;
}

// A game of the supported build with its data loaded.
platform::MemoryProcess& GameWithItsData(platform::MemoryProcessSystem& system) {
  platform::MemoryProcess& game = system.Add("DORV8QX.EXE");
  game.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
  game.PresetU32(kDataLoadedFirst, 0);
  game.PresetU32(kDataLoadedSecond, 1);
  return game;
}

// The game's bytes at every address its writes reached: runs in address
// order.
using GameImage = std::vector<std::pair<std::uint64_t, Bytes>>;

GameImage BytesReached(const platform::MemoryProcess& game, const std::vector<platform::WriteRecord>& writes) {
  Spans spans;
  for (const platform::WriteRecord& w : writes) spans.emplace_back(w.address, w.address + w.bytes.size());
  GameImage image;
  for (const auto& [a, z] : Joined(std::move(spans))) image.emplace_back(a, game.Peek(static_cast<std::uint32_t>(a), z - a));
  return image;
}

// The addresses both images hold whose bytes differ.
std::vector<std::uint64_t> Differing(const GameImage& one, const GameImage& other) {
  std::vector<std::uint64_t> differ;
  auto i = one.begin(), j = other.begin();
  while (i != one.end() && j != other.end()) {
    const std::uint64_t iEnd = i->first + i->second.size(), jEnd = j->first + j->second.size();
    for (std::uint64_t a = std::max(i->first, j->first); a < std::min(iEnd, jEnd); ++a)
      if (i->second[a - i->first] != j->second[a - j->first]) differ.push_back(a);
    if (iEnd < jEnd)
      ++i;
    else
      ++j;
  }
  return differ;
}

struct LaterApply : ::testing::Test {
  platform::MemoryProcessSystem system;
  platform::MemoryProcess& game = GameWithItsData(system);
  TMainForm form;
  FakeUi ui;
  fs::path appDir = fs::temp_directory_path() / ("kelm-later-apply-" + std::to_string(::getpid()));

  LaterApply() {
    patch::Installed().Clear();
    form.Processes = &system;
    form.ui = &ui;
    fs::create_directories(appDir);
    test::AddShippedLayouts(appDir);
    form.AppDir = appDir.string();
  }
  ~LaterApply() override {
    patch::Installed().Clear();
    fs::remove_all(appDir);
  }
};

// A bad value in each writer whose bytes lie where another writer's do, with
// the messages it stops with (a message beginning so, where its tail names
// a table's cell); set(form, false) puts the good value back.
struct StopCase {
  const char* writer;
  std::function<void(TMainForm&, bool bad)> set;
  std::vector<std::string> messages;
};

std::function<void(TMainForm&, bool)> Text(TEdit TMainForm::*edit, const char* bad) {
  return [edit, bad, good = std::make_shared<std::string>()](TMainForm& f, bool b) {
    if (b) *good = (f.*edit).Text();
    (f.*edit).SetText(b ? bad : *good);
  };
}

std::function<void(TMainForm&, bool)> Cell(TListView TMainForm::*list, int sub, const char* bad) {
  return [list, sub, bad, good = std::make_shared<std::string>()](TMainForm& f, bool b) {
    if (b) *good = (f.*list).Item(0).SubItems.at(static_cast<std::size_t>(sub));
    (f.*list).SetSubItem(0, sub, b ? bad : *good);
  };
}

std::vector<StopCase> StopCases(const TMainForm& form) {
  const std::string status = form.LstVwStatus.Item(0).Caption;
  return {
      {"WriteAuraRules", Text(&TMainForm::EdGHThreshold1, "121"), {"请正确填写一级光环阈值【0～120】!"}},
      {"WriteArmyStatusTable", Cell(&TMainForm::LstVwStatus, status_cell::kAnimation, "16"),
       {"请正确选择" + status + "状态的动画效果!"}},
      {"WriteArmyRules", Text(&TMainForm::EdLogisticRange, "51"), {"请正确填写粮道范围（最久运输回合数）【10～50】!"}},
      {"WriteTacticsRules", Text(&TMainForm::EdAtkHitsPlusLv, "21"), {"请正确填写每级适性提升战法成功率【0～20】!"}},
      {"WriteTroopSpecialEffects", Text(&TMainForm::EdQLevel2ChaosBase, "101"),
       {"请正确填写枪兵螺旋基本眩晕概率【0～100】!"}},
      {"WriteCastleRules", Text(&TMainForm::EdCaptureTech, "11"), {"请正确填写灭势力获得科技系数【0～10】!"}},
      {"WritePoliticRules", Text(&TMainForm::EdDevelopSpeed, "501"), {"请正确填写内政实施建设速度倍率【0～500】!"}},
      {"WriteTechParameters", Text(&TMainForm::EdTechQAAtk, "51"), {"请正确填写科技增加枪兵攻击【0～50】!"}},
      {"WriteAiRules", Text(&TMainForm::EdAIEatDayDef, "101"), {"请正确填写AI防御带兵粮旬数【1～100】!"}},
      {"WritePopulationRules", Text(&TMainForm::EdPopuIncDevelopCity, "101"), {"请正确填写城市发展度系数【0-100】!"}},
      // A technology of level 9 stops both technology steps that read the tables.
      {"WriteExpandedTechTree", Cell(&TMainForm::LstVwTechC, common_col::kLevel, "9"),
       {"扩展科技树未写入游戏：", "科技数据表未写入游戏："}},
  };
}

// Writers with bytes where other writers' lie that no value can stop.
const std::set<std::string> kNeverStopped = {"WriteTreasureRules", "WriteTechTables"};

std::string Caption(const char* writer) { return StepOfWriter(writer)->caption; }

TEST_F(LaterApply, AWriterStoppedByABadValueLeavesItsBytesInOtherWritersBlocks) {
  CheckEveryBox(form, true);
  form.BtnApplyClick();
  ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
  const std::vector<platform::WriteRecord> first = game.Writes();
  const GameImage before = BytesReached(game, first);

  // Every writer with bytes where another writer's lie has its case.
  std::set<std::string> covered = kNeverStopped;
  for (const StopCase& c : StopCases(form)) covered.insert(c.writer);
  for (const std::string& writer : WritersOverOthers(first))
    EXPECT_TRUE(covered.count(writer)) << writer << " writes where other writers' bytes lie and has no bad value here";

  // The window of the first Apply, as a player changes one value in it.
  for (const StopCase& c : StopCases(form)) {
    SCOPED_TRACE(c.writer);
    c.set(form, true);
    ui.messages.clear();
    form.BtnApplyClick();
    c.set(form, false);

    // Its message, then the one that names its step alone as not written.
    ASSERT_EQ(ui.messages.size(), c.messages.size() + 1);
    for (std::size_t i = 0; i < c.messages.size(); ++i)
      EXPECT_EQ(ui.messages[i].rfind(c.messages[i], 0), 0u) << ui.messages[i];
    std::vector<std::string> stopped{Caption(c.writer)};
    if (c.messages.size() > 1) stopped.push_back(Caption("WriteTechTables"));
    std::string named;
    for (const std::string& s : stopped) named += (named.empty() ? "" : "、") + s;
    EXPECT_EQ(ui.messages.back(), "应用修改未完成：" + named + "未写入游戏，其余各项已写入。");

    // The game holds every byte as the first Apply left it.
    const std::vector<std::uint64_t> changed = Differing(before, BytesReached(game, first));
    EXPECT_TRUE(changed.empty()) << changed.size() << " bytes changed, the first at 0x" << std::hex
                                 << (changed.empty() ? 0 : changed.front());
  }
}

// The aura hooks and the status factors, by name: what the first Apply put
// in the army, tactics and stratagem writers' blocks stays after an Apply
// that stopped at a bad aura and a bad status value.
TEST_F(LaterApply, TheAuraSlotsAndStatusFactorsOutlastAStoppedAuraAndStatusWriter) {
  CheckEveryBox(form, true);
  form.LstVwStatus.SetSubItem(1, status_cell::kAttack, "150");
  form.BtnApplyClick();
  ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
  const std::uint32_t baseAuraSlot = 0x496a16;  // in the army writer's in-place block
  const std::uint32_t critSlot = 0x5ae8b5;      // the tactics writer's
  const std::uint32_t hitsSlot = 0x5af4a4;      // the stratagem writer's
  const std::uint32_t statusAttack = 0x8e82ac;  // the army writer's parameter block
  const Bytes auraHooks = game.Peek(baseAuraSlot, 5);
  const Bytes crit = game.Peek(critSlot, 5);
  const Bytes hits = game.Peek(hitsSlot, 10);
  const Bytes factors = game.Peek(statusAttack, 64);
  ASSERT_EQ(auraHooks[0], 0xE9);
  ASSERT_NE(auraHooks, (Bytes{0xE9, 0, 0, 0, 0}));
  ASSERT_EQ(factors[8 + 3], 0x3F);  // 1.5f: 00 00 C0 3F
  ASSERT_EQ(factors[8 + 2], 0xC0);

  form.EdGH1Mul.SetText("201");
  form.LstVwStatus.SetSubItem(0, status_cell::kAnimation, "16");
  ui.messages.clear();
  form.BtnApplyClick();
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(game.Peek(baseAuraSlot, 5), auraHooks);
  EXPECT_EQ(game.Peek(critSlot, 5), crit);
  EXPECT_EQ(game.Peek(hitsSlot, 10), hits);
  EXPECT_EQ(game.Peek(statusAttack, 64), factors);
}

// Switching options and applying again gives the game that one Apply of
// the new options gives: no byte of a writer's earlier state, in its own
// code or over another writer's, outlasts it.
TEST_F(LaterApply, AnApplyAfterAnotherLeavesWhatItAloneLeaves) {
  const auto asTheWindowStarts = [](TMainForm& f) {
    TMainForm fresh;
    std::vector<bool> checked;
    ForEachControl(fresh, [&](TControl& c) {
      if (auto* box = dynamic_cast<TCheckBox*>(&c)) checked.push_back(box->Checked());
    });
    std::size_t i = 0;
    ForEachControl(f, [&](TControl& c) {
      if (auto* box = dynamic_cast<TCheckBox*>(&c)) box->SetChecked(checked.at(i++));
    });
  };
  const std::vector<std::pair<std::string, std::function<void(TMainForm&)>>> states = {
      {"the boxes as the window starts", asTheWindowStarts},
      {"every box on", [](TMainForm& f) { CheckEveryBox(f, true); }},
      {"every box off", [](TMainForm& f) { CheckEveryBox(f, false); }}};
  // One fresh game per Apply sequence; the bytes every Apply reached.
  const auto run = [&](std::vector<std::size_t> sequence) {
    patch::Installed().Clear();
    platform::MemoryProcessSystem own;
    platform::MemoryProcess& g = GameWithItsData(own);
    TMainForm f;
    f.Processes = &own;
    f.ui = &ui;
    f.AppDir = form.AppDir;
    for (std::size_t s : sequence) {
      states[s].second(f);
      f.BtnApplyClick();
    }
    return BytesReached(g, g.Writes());
  };
  for (std::size_t to = 0; to < states.size(); ++to) {
    const GameImage alone = run({to});
    for (std::size_t from = 0; from < states.size(); ++from) {
      if (from == to) continue;
      SCOPED_TRACE(states[from].first + ", then " + states[to].first);
      // A byte only the first Apply reached keeps what it wrote.
      const std::vector<std::uint64_t> differ = Differing(run({from, to}), alone);
      EXPECT_TRUE(differ.empty()) << differ.size() << " bytes differ, the first at 0x" << std::hex
                                  << (differ.empty() ? 0 : differ.front());
    }
  }
}

}  // namespace
}  // namespace kelm
