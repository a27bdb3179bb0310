// The per-game lock: one holder at a time, machine-wide; given up when its
// holder lets go or ends, however it ends; and the in-memory system's own.
#include "platform/game_lock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/memory/memory_process.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kelm::platform {
namespace {

// An id no game has: this process's own, which no test lock shares.
std::uint32_t TestId(std::uint32_t n) {
#ifdef _WIN32
  return 0xF0000000u + n;
#else
  return 0xF0000000u + static_cast<std::uint32_t>(::getpid()) * 16 + n;
#endif
}

TEST(GameLock, OneHolderAtATimeUntilItLetsGo) {
  const std::uint32_t id = TestId(1);
  {
    GameLock first = GameLock::Take(id);
    ASSERT_EQ(first.State(), GameLock::Taken);
    EXPECT_EQ(GameLock::Take(id).State(), GameLock::Held) << "a second holder, even in this process";
    EXPECT_EQ(GameLock::Take(TestId(2)).State(), GameLock::Taken) << "another game's lock is its own";
    GameLock moved = std::move(first);
    EXPECT_EQ(GameLock::Take(id).State(), GameLock::Held) << "moved, still held";
    moved.Release();
    EXPECT_EQ(GameLock::Take(id).State(), GameLock::Taken);
  }
  EXPECT_EQ(GameLock::Take(id).State(), GameLock::Taken);
  EXPECT_FALSE(std::filesystem::exists(GameLock::PathOf(id))) << "no file left behind";
}

#ifndef _WIN32
// A holder that is killed leaves no lock: the system drops it with the process.
TEST(GameLock, AHolderThatCrashesLeavesNoLock) {
  const std::uint32_t id = TestId(3);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    GameLock lock = GameLock::Take(id);
    const char c = lock.Ours() ? 'y' : 'n';
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(c, 'y');
  EXPECT_EQ(GameLock::Take(id).State(), GameLock::Held);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(GameLock::Take(id).State(), GameLock::Taken);
}
#endif

// The in-memory system's ids are its own: its locks are too.
TEST(GameLock, TheInMemorySystemKeepsLocksOfItsOwn) {
  MemoryProcessSystem system, other;
  MemoryProcess& game = system.Add("DORV8QX.EXE");
  GameLock lock = system.LockGame(game.Id());
  ASSERT_TRUE(lock.Ours());
  EXPECT_EQ(system.LockGame(game.Id()).State(), GameLock::Held);
  EXPECT_TRUE(other.LockGame(game.Id()).Ours()) << "another system's game of the same id";
  lock.Release();
  EXPECT_TRUE(system.LockGame(game.Id()).Ours());
}

}  // namespace
}  // namespace kelm::platform
