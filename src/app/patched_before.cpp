#include "app/patched_before.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "app/apply_steps.h"
#include "app/attach.h"
#include "form/main_form.h"
#include "patch/originals.h"

namespace kelm {

namespace {

// The mark's address in the game the form holds, or nothing without one.
std::optional<std::uint32_t> MarkAddress(const TMainForm& form) {
  if (!form.GameProcess) return std::nullopt;
  return kRulesMarkAddress;
}

}  // namespace

std::uint32_t& RunToken() {
  static std::uint32_t token = [] {
    // Mixed with the clock where the random device is a fixed sequence or
    // there is none.
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint32_t t = static_cast<std::uint32_t>(now) ^ static_cast<std::uint32_t>(now >> 32);
    try {
      std::random_device device;
      t ^= device();
    } catch (const std::exception&) {
    }
    return t != 0 ? t : 1u;
  }();
  return token;
}

void DecidePatchedBefore(TMainForm& form) {
  const std::optional<std::uint32_t> at = MarkAddress(form);
  if (!at) return;
  const std::uint32_t mark = platform::ReadWord(form.GameProcess.get(), *at).value_or(0);
  if (mark != 0 && mark != RunToken()) patch::Originals().SetPatchedBefore(form.GameProcess->Key());
}

void MarkRulesWritten(TMainForm& form) {
  const std::optional<std::uint32_t> at = MarkAddress(form);
  if (!at) return;
  platform::Process& game = *form.GameProcess;
  if (platform::ReadWord(&game, *at) == RunToken()) return;
  // Apply counts every write through the window's handle as one of the
  // step's; a handle of the same game, opened for the mark, keeps it apart.
  std::unique_ptr<platform::Process> own;
  if (form.Processes) {
    own = form.Processes->Open(game.Id());
    if (!own || own->Key() != game.Key()) return;
  }
  platform::Process& to = own ? *own : game;
  const std::uint32_t token = RunToken();
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(token), static_cast<std::uint8_t>(token >> 8),
                                 static_cast<std::uint8_t>(token >> 16), static_cast<std::uint8_t>(token >> 24)};
  to.BeginStep("MarkRulesWritten");
  to.Write(*at, bytes, sizeof bytes);
}

bool IsRuleStep(const ApplyStep& step) {
  const std::string_view name = step.name;
  return (step.write || step.writeWithLog) && name != "WriteCommonFunctions" && name != "WriteComboSkillBaseCode";
}

}  // namespace kelm
