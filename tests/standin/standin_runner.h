#pragma once
// Starts the stand-in game (tests/standin/standin.c) for a test and ends it
// at scope end. It lives exactly as long as its test: with no time limit,
// and tied to the test's process (its input closes and it is told of its
// parent's death when the test dies).
//
//   kelm::test::StandIn game({.versionMarker = 0x12345678});
//   form.Processes = &game.Processes();   // the native backend, this game only
//   EXPECT_EQ(AttachToGame(form, true), 1);
//   EXPECT_EQ(game.WordAt(0x7201954), 0u);   // as the game itself reads it
//
// What a game does later (its data load, its build word appears) it does
// when the test says so, at the moment the test waits for:
//
//   kelm::test::StandIn game({.dataLoaded = false});
//   ui.onSleep = [&](int) { game.LoadData(); };  // Apply waits: the data load
//
// Tests run in parallel, each with its own stand-ins, so a search by name
// over the whole system could meet another test's game; Processes() shows
// the real process list narrowed to this stand-in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"
#include "support/deadline.h"

namespace kelm::test {

inline constexpr std::uint32_t kStandInImageBase = 0x400000;  // starts with "MZ"
// Tests write from here up; below it the Windows stand-in keeps its own code.
inline constexpr std::uint32_t kStandInFreeStart = 0x480000;
inline constexpr std::uint32_t kStandInImageEnd = 0x8A0000;   // read-only and executable below
inline constexpr std::uint32_t kStandInMappedEnd = 0x9B00000;  // read-write from the image end
// 1 once a stand-in's input has ended and it runs on (one not started by a StandIn).
inline constexpr std::uint32_t kStandInInputEnded = 0x9AFFFFC;

struct StandInOptions {
  std::uint32_t versionMarker = 0x0079C134;
  bool dataLoaded = true;     // false: not loaded until LoadData()
  bool markerWritten = true;  // false: version marker 0 until WriteMarker()
  bool records = false;  // a small world of records in the game's tables (see standin.c)
  bool i386 = false;     // the 32-bit Linux build (see StandIn::I386Available)
};

// The native process system showing only some processes, in the system's order.
class OnlyProcesses final : public platform::ProcessSystem {
 public:
  explicit OnlyProcesses(std::vector<std::uint32_t> ids);
  ~OnlyProcesses() override;
  std::vector<platform::ProcessEntry> List() override;
  std::vector<platform::ProcessEntry> ListNamed(std::string_view wanted) override;
  std::optional<platform::ProcessEntry> Lookup(std::uint32_t id) override;
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override;

 private:
  std::unique_ptr<platform::ProcessSystem> native_;
  std::vector<std::uint32_t> ids_;
};

class StandIn {
 public:
  // Starts the stand-in and waits until it has set up its memory; throws
  // std::runtime_error when it does not start.
  explicit StandIn(StandInOptions options = {});
  ~StandIn();
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  std::uint32_t Id() const { return id_; }
  bool Running() const { return running_; }

  // One line to the stand-in and its one-line answer ("" when none comes).
  std::string Ask(const std::string& line);
  bool Responds() { return Ask("ping") == "pong"; }
  // The word at an address as the game itself reads it.
  std::uint32_t WordAt(std::uint32_t address);
  // Runs the code at an address in the game as int(void) and returns its result.
  std::uint32_t Call(std::uint32_t address);
  // The game's data become loaded, or its build word is written; true once done.
  bool LoadData() { return Ask("load") == "ok"; }
  bool WriteMarker() { return Ask("marker") == "ok"; }

  // Kills the stand-in now (the game exits) and waits until it is gone.
  void End();
  // Closes its input, as the test's end does, and waits until it has ended
  // by itself (true); one still running at the deadline is killed (false).
  bool CloseInputAndWait(int deadlineMs = kDeadlineMs);

  platform::ProcessSystem& Processes();

  // Whether the i386 stand-in was built and this system runs it.
  static bool I386Available();
  static std::string Path(bool i386 = false);

 private:
  struct Pipes;
  std::unique_ptr<Pipes> pipes_;
  std::unique_ptr<OnlyProcesses> processes_;
  std::uint32_t id_ = 0;
  bool running_ = false;
};

// Waits until process `id` (not necessarily a child of this one) has ended;
// false when it still runs at the deadline.
bool ProcessEnds(std::uint32_t id, int deadlineMs = kDeadlineMs);

// Waits until a stand-in started otherwise than by a StandIn (by a script,
// by the program's game button) has set up and seen its input end, after
// which it runs on; false when it has not at the deadline.
bool RunsOnWithoutInput(platform::Process& game, int deadlineMs = kDeadlineMs);

}  // namespace kelm::test
