#pragma once
// The main window as the program wires it over an in-memory game with its
// data loaded, for tests of whole Applies: Apply's message read back as the
// steps it names, the clock the log is named by fixed, and a step's lines
// in a saved log.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "app/attach.h"
#include "app/wiring.h"
#include "form/main_form.h"
#include "packages/kcp/kcp_tab.h"
#include "platform/memory/memory_process.h"
#include "support/apply_log.h"
#include "support/fake_ui.h"

namespace kelm::test {

// A game with its data loaded; `id` 0 leaves the process id to the system.
inline platform::MemoryProcess& GameWithItsData(platform::MemoryProcessSystem& system, std::uint32_t id = 0) {
  platform::MemoryProcess& game = system.Add("DORV8QX.EXE", id);
  game.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
  game.PresetU32(kDataLoadedFirst, 0);
  game.PresetU32(kDataLoadedSecond, 1);
  return game;
}

// The main window over the games of `system` as the program wires it, its
// program folder `appDir`.
inline void WireWindow(TMainForm& form, FakeUi& ui, platform::ProcessSystem& system, const std::string& appDir) {
  form.Processes = &system;
  form.ui = &ui;
  form.AppDir = appDir;
  WireMainForm(form);
  ListCustomPackages(form);
}

// Every check box of the window ticked, or every one cleared.
inline void SetEveryBox(TMainForm& form, bool on) {
  ForEachControl(form, [on](TControl& c) {
    if (auto* box = dynamic_cast<TCheckBox*>(&c)) box->SetChecked(on);
  });
}

// One Apply through the window's button, the questions about new packages
// answered yes; the messages it showed.
inline std::vector<std::string> ApplyByButton(TMainForm& form, FakeUi& ui) {
  ui.messages.clear();
  ui.answers.assign(8, true);
  form.BtnApplyClick();
  return ui.messages;
}

// A window over its own in-memory game, its program folder `appDir`.
struct AppliedWindow {
  platform::MemoryProcessSystem system;
  platform::MemoryProcess& game = GameWithItsData(system);
  TMainForm form;
  FakeUi ui;

  explicit AppliedWindow(const std::string& appDir) { WireWindow(form, ui, system, appDir); }
  // The answers to the questions about new packages: allowed.
  void Allow() { ui.answers.assign(8, true); }
  std::vector<std::string> Apply() { return ApplyByButton(form, ui); }
};

// The writers of the steps Apply's last message names as not written,
// "应用修改未完成：A、B未写入游戏，其余各项已写入。", or, `whole` false, as not
// written whole ("…C未完整写入游戏，其余各项已写入。").
inline std::set<std::string> NamedSteps(const std::vector<std::string>& messages, bool whole = true) {
  std::set<std::string> writers;
  const std::string head = "应用修改未完成：", end = "。", comma = "，";
  const std::string said = whole ? "未写入游戏" : "未完整写入游戏";
  if (messages.empty()) return writers;
  const std::size_t at = messages.back().find(head);
  if (at == std::string::npos) return writers;
  std::string text = messages.back().substr(at + head.size());
  text = text.substr(0, text.find(end));
  // Its parts, "A、B未写入游戏", "C未完整写入游戏" and "其余各项已写入", in that order.
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t to = std::min(text.find(comma, from), text.size());
    const std::string part = text.substr(from, to - from);
    if (part.size() > said.size() && part.ends_with(said))
      for (const std::string& caption : SplitCaptions(part.substr(0, part.size() - said.size())))
        for (const ApplyStep& s : ApplySteps())
          if (caption == s.caption) writers.insert(s.name);
    from = to + comma.size();
  }
  return writers;
}

inline std::string CaptionOf(const std::string& writer) { return StepOfWriter(writer)->caption; }

// A local time on one day, for the clock Apply names its log by.
inline std::chrono::system_clock::time_point At(int hour, int minute, int second) {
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

// Apply's clock at a time while it lives; the system's clock after.
struct ApplyClockAt {
  ApplyClockAt(int hour, int minute, int second) {
    ApplyClock() = [=] { return At(hour, minute, second); };
  }
  ~ApplyClockAt() {
    ApplyClock() = [] { return std::chrono::system_clock::now(); };
  }
  ApplyClockAt(const ApplyClockAt&) = delete;
  ApplyClockAt& operator=(const ApplyClockAt&) = delete;
};

// The lines of the log of the Apply at that time ("HHMMSS") of At's day.
inline std::vector<std::string> LogAt(const std::filesystem::path& appDir, const std::string& stamp) {
  return ReadApplyLog(appDir / "log" / ("ApplyMain1217" + stamp + "000.log"));
}

// The lines under a step's line in a log, up to the next step's.
inline std::vector<std::string> UnderStep(const std::vector<std::string>& log, const std::string& caption) {
  std::vector<std::string> under;
  auto it = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(caption + "：", 0) == 0; });
  if (it == log.end()) return {"(no line of " + caption + ")"};
  under.push_back(*it);
  for (++it; it != log.end() && it->rfind("  ", 0) == 0; ++it) under.push_back(*it);
  return under;
}

}  // namespace kelm::test
