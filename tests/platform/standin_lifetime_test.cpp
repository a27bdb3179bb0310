// A stand-in started by a test lives exactly as long as the test: it has no
// time limit of its own, and it ends when its input closes or when the
// process that started it dies.
#include <gtest/gtest.h>

#include <cstdint>

#include "standin/standin_runner.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kelm::test {
namespace {

TEST(StandInLifetime, ItEndsWhenItsInputCloses) {
  StandIn game;
  ASSERT_TRUE(game.Responds());
  EXPECT_TRUE(game.CloseInputAndWait()) << "it ran on after its test";
}

#ifndef _WIN32
// A test that dies runs no destructor: the stand-in it started ends by
// itself, also while a process that outlives the test holds its input.
TEST(StandInLifetime, ItEndsWhenTheProcessThatStartedItDies) {
  const struct {
    const char* what;
    bool inputHeldElsewhere;
  } cases[] = {
      {"its input closes with the dead one", false},
      {"a child of the dead one holds its input", true},
  };
  // The orphans come to this process, which reaps them.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
      close(report[0]);
      std::uint32_t ids[2] = {0, 0};  // the stand-in, the holder of its input
      try {
        const StandIn* game = new StandIn;  // never ended: this process dies first
        ids[0] = game->Id();
        if (c.inputHeldElsewhere) {
          const pid_t holder = fork();  // inherits the stand-in's input
          if (holder == 0)
            for (;;) pause();
          ids[1] = static_cast<std::uint32_t>(holder > 0 ? holder : 0);
        }
      } catch (const std::exception&) {
      }
      const ssize_t sent = write(report[1], ids, sizeof ids);
      (void)sent;
      raise(SIGKILL);
    }
    close(report[1]);
    std::uint32_t ids[2] = {0, 0};
    const bool reported = read(report[0], ids, sizeof ids) == static_cast<ssize_t>(sizeof ids);
    close(report[0]);
    waitpid(starter, nullptr, 0);
    ASSERT_TRUE(reported && ids[0] != 0) << "no stand-in started";
    ASSERT_EQ(ids[1] != 0, c.inputHeldElsewhere);
    EXPECT_TRUE(ProcessEnds(ids[0])) << "it ran on after its test";
    for (const std::uint32_t id : ids) {
      if (id == 0) continue;
      kill(static_cast<pid_t>(id), SIGKILL);
      waitpid(static_cast<pid_t>(id), nullptr, 0);
    }
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0);
}
#endif

}  // namespace
}  // namespace kelm::test
