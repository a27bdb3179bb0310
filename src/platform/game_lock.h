#pragma once
// A lock per game process, named by the game's process id, that the copy of
// the program holding that game takes, and that every other copy can test.
// The process system hands it out (ProcessSystem::LockGame): the system's
// own is a lock file that every program on the machine sees, and that the
// system drops when its holder ends, however it ends, so a crash never
// leaves one behind.
//
//   GameLock lock = processes.LockGame(game.Id());
//   if (lock.State() == GameLock::Held) ...    // another copy holds the game

#include <cstdint>
#include <functional>
#include <string>

namespace kelm::platform {

class GameLock {
 public:
  enum Outcome {
    Taken,        // ours until this object goes
    Held,         // another live holder has it
    Unavailable,  // the lock cannot be made: nothing is known
  };

  // The machine-wide lock of game `processId`: tried once, without waiting.
  static GameLock Take(std::uint32_t processId);
  // Where that lock lives (a file in the user's runtime or temporary folder).
  static std::string PathOf(std::uint32_t processId);
  // A lock of another kind: taken, with what gives it up.
  static GameLock Owned(std::function<void()> release);
  static GameLock Refused(Outcome outcome);

  GameLock() = default;
  GameLock(GameLock&& other) noexcept;
  GameLock& operator=(GameLock&& other) noexcept;
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;
  ~GameLock();

  Outcome State() const { return outcome_; }
  bool Ours() const { return outcome_ == Taken; }
  // Gives the lock up at once.
  void Release();

 private:
  Outcome outcome_ = Unavailable;
  std::function<void()> release_;
};

}  // namespace kelm::platform
