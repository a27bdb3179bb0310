#include "app/attach.h"

#include <algorithm>
#include <cstdio>

#include "app/held_game.h"
#include "form/main_form.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "patch/run_record.h"
#include "platform/find_process.h"

namespace kelm {

namespace {

bool WriteWord(platform::Process& game, std::uint32_t address, std::uint32_t value) {
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                             static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  return game.Write(address, b, sizeof b).ok;
}

// The block's address is only of use to the injected code through its slot,
// so a block whose address could not be stored counts as none.
std::uint32_t AllocateExtMem(platform::Process& game) {
  const std::optional<std::uint32_t> block = game.Allocate(kExtMemSize);
  if (!block || *block == 0 || !WriteWord(game, kExtMemSlot, *block)) return 0;
  return *block;
}

// A hold patch that no run of ours holds: the game stays frozen until its
// bytes are put back. Another copy of the program may be in the middle of
// its Apply: it holds the game's lock then, and its hold is left alone. The
// lock is kept while the bytes are put back, so that no copy starts an
// Apply in between.
// With `locked` the caller holds the lock already.
void ReleaseLeftHold(TMainForm& form, bool locked) {
  std::uint8_t site[sizeof kHoldPatchHeld] = {};
  platform::IoResult r = form.GameProcess->Read(kHoldPatchAddress, site, sizeof site);
  if (!r.ok || r.bytes != sizeof site || !std::equal(std::begin(site), std::end(site), std::begin(kHoldPatchHeld)))
    return;
  platform::GameLock lock;
  if (!locked) lock = form.Processes->LockGame(form.GameProcess->Id());
  if (lock.State() == platform::GameLock::Held) return;
  form.GameProcess->BeginStep("HoldPatch");
  r = form.GameProcess->Write(kHoldPatchAddress, kHoldPatchReleased, sizeof kHoldPatchReleased);
  if (r.ok && form.ui) form.ui->ShowMessage(kLeftHeldMessage);
}

// Of several running games, the one the handle has open, else the first.
std::optional<platform::ProcessEntry> ChooseGame(const std::vector<platform::ProcessEntry>& games,
                                                 const platform::Process* open) {
  if (games.empty()) return std::nullopt;
  if (open)
    for (const platform::ProcessEntry& entry : games)
      if (entry.id == open->Id()) return entry;
  return games.front();
}

// " 已打开DORV8QX进程（进程号 n，共k个在运行），..." when several run.
void NameAmongSeveral(AttachStatus& status) {
  if (status.result != kAttached || status.gamesRunning < 2) return;
  const std::string head = " 已打开DORV8QX进程";
  status.text.insert(head.size(), "（进程号 " + std::to_string(status.processId) + "，共" +
                                      std::to_string(status.gamesRunning) + "个在运行）");
}

// Attached to the opened `game` of `id`: its ExtMem from the slot, allocated
// when the slot is empty. An attach gives the game ExtMem, so a block found
// tells only that some run attached.
AttachStatus AttachedStatus(platform::Process* game, std::uint32_t id) {
  std::uint32_t extMem = platform::ReadWord(game, kExtMemSlot).value_or(0);
  const bool found = extMem != 0;
  if (!found && game) extMem = AllocateExtMem(*game);
  AttachStatus status = StatusOf(kAttached, extMem);
  status.processId = id;
  status.extMemFound = found;
  return status;
}

// The process of `id` while it still runs under the game's name.
std::optional<platform::ProcessEntry> GameOfId(platform::ProcessSystem& processes, std::uint32_t id) {
  std::optional<platform::ProcessEntry> entry = processes.Lookup(id);
  if (!entry || !platform::ExeNameMatches(entry->exeName, platform::kGameExeName)) return std::nullopt;
  return entry;
}

// Shows an attach's outcome on the main window and keeps its state there.
int ShowAttach(TMainForm& form, const AttachStatus& status, bool locked = false) {
  // A new game after the panel said none runs is no switch the user has to be told of.
  const bool showedAGame = form.PnlStatus.Color() != kColorNotRunning;
  form.PnlStatus.SetCaption(status.text);
  form.PnlStatus.SetColor(status.color);
  form.BtnApply.SetEnabled(status.applyEnabled);
  form.TimerScan.SetInterval(status.timerPeriod);
  // The handle is kept when the game is not running, and so is its block.
  if (status.result != kGameNotRunning) form.ExtMem = status.extMem;
  if (status.switched && (showedAGame || status.gamesRunning > 1) && form.ui)
    form.ui->ShowMessage(kSwitchedGameMessage + std::to_string(status.processId) + "）。");
  if (status.result == kAttached && !form.GameHeld && form.GameProcess) ReleaseLeftHold(form, locked);
  return status.result;
}

}  // namespace

AttachStatus StatusOf(int result, std::uint32_t extMem) {
  AttachStatus status;
  status.result = result;
  switch (result) {
    case kAttached: {
      char hex[9];
      std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(extMem));
      status.text = std::string(" 已打开DORV8QX进程，ExtMem=[") + hex + "]";
      status.color = kColorAttached;
      status.extMem = extMem;
      status.applyEnabled = extMem != 0;
      status.timerPeriod = extMem != 0 ? kScanPeriodAttached : kScanPeriodSearching;
      break;
    }
    case kNoAccess:
      status.text = kNoAccessText;
      status.color = kColorOtherBuild;
      break;
    case kOtherBuild:
      status.text = " DORV8QX版本不是QX1.1";
      status.color = kColorOtherBuild;
      break;
    default:
      status.result = kGameNotRunning;
      status.text = " 没有找到正运行的DORV8QX";
      status.color = kColorNotRunning;
      break;
  }
  return status;
}

AttachStatus AttachGame(platform::ProcessSystem& processes, std::unique_ptr<platform::Process>& game,
                        bool check, std::optional<std::uint32_t> only,
                        const std::vector<platform::ProcessEntry>* listed) {
  const std::vector<platform::ProcessEntry> games = listed ? *listed : processes.ListNamed(platform::kGameExeName);
  // A game that has ended takes what is known of it with it; a later game
  // given the same process id has another start, and so none of it.
  const auto forget = [](platform::ProcessKey ended) {
    patch::Installed().Forget(ended);
    patch::Originals().Forget(ended);
    patch::RunRecords().Forget(ended);
  };
  const std::optional<platform::ProcessKey> before = game ? std::optional(game->Key()) : std::nullopt;
  if (before && std::none_of(games.begin(), games.end(), [&](const auto& g) { return g.id == before->id; }))
    forget(*before);
  std::optional<platform::ProcessEntry> entry;
  if (!only) {
    entry = ChooseGame(games, game.get());
  } else {
    const auto it = std::find_if(games.begin(), games.end(), [&](const auto& g) { return g.id == *only; });
    if (it != games.end()) entry = *it;
  }
  if (!entry) return StatusOf(kGameNotRunning);
  const bool switched = game && game->Id() != entry->id;

  auto finish = [&](AttachStatus status) {
    status.processId = entry->id;
    status.gamesRunning = static_cast<int>(games.size());
    status.switched = switched;
    NameAmongSeveral(status);
    return status;
  };

  // A game that cannot be opened leaves no handle and reads as zeros.
  game = processes.Open(entry->id);
  if (before && game && game->Id() == before->id && game->Key() != *before) forget(*before);
  if (!game && processes.OpenDenied()) return finish(StatusOf(kNoAccess));

  // An unreadable build word counts as another build.
  const std::uint32_t marker =
      !check ? kSupportedVersionMarker : game ? platform::ReadVersionMarker(*game).value_or(0) : 0;
  if (marker != kSupportedVersionMarker) return finish(StatusOf(kOtherBuild));

  AttachStatus status = AttachedStatus(game.get(), entry->id);
  return finish(status);
}

AttachStatus AttachHeldGame(platform::ProcessSystem& processes, platform::Process* game) {
  if (!game || !GameOfId(processes, game->Id())) return StatusOf(kGameNotRunning);
  switch (platform::CheckOpenedGame(game)) {
    case platform::GameLink::Supported:
      return AttachedStatus(game, game->Id());
    case platform::GameLink::OtherBuild: {
      AttachStatus status = StatusOf(kOtherBuild);
      status.processId = game->Id();
      return status;
    }
    default:
      return StatusOf(kGameNotRunning);
  }
}

int AttachToGame(TMainForm& form, bool check) {
  return ShowAttach(form, form.Processes ? AttachGame(*form.Processes, form.GameProcess, check)
                                         : StatusOf(kGameNotRunning));
}

std::optional<std::uint32_t> GameToAttach(platform::ProcessSystem& processes, const platform::Process* open,
                                          std::vector<platform::ProcessEntry>* listed) {
  std::vector<platform::ProcessEntry> games = processes.ListNamed(platform::kGameExeName);
  const std::optional<platform::ProcessEntry> entry = ChooseGame(games, open);
  if (listed) *listed = std::move(games);
  if (!entry) return std::nullopt;
  return entry->id;
}

int AttachToLockedGame(TMainForm& form, std::uint32_t id, const std::vector<platform::ProcessEntry>& games) {
  return ShowAttach(form,
                    form.Processes ? AttachGame(*form.Processes, form.GameProcess, true, id, &games)
                                   : StatusOf(kGameNotRunning),
                    true);
}

int AttachToHeldGame(TMainForm& form) {
  const AttachStatus status =
      form.Processes ? AttachHeldGame(*form.Processes, form.GameProcess.get()) : StatusOf(kGameNotRunning);
  if (status.result != kAttached) return status.result;
  return ShowAttach(form, status);
}

bool AttachedGameRuns(TMainForm& form) {
  return form.GameProcess && form.Processes && GameOfId(*form.Processes, form.GameProcess->Id());
}

// While a command that lets events run is busy it may hold the game's
// handle, which an attach replaces: the scan waits for the next tick.
void TMainForm::TimerScanTimer() {
  if (Busy) return;
  AttachToGame(*this, true);
}

}  // namespace kelm
