// The record-head writes of one Apply through the Windows backend into the
// stand-in game, timed with a plain loop (Google Benchmark is not built for
// this target). Prints one line per figure. The argument is the number of
// rounds (default 3: under Wine one round takes seconds).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/native.h"
#include "record_heads.h"
#include "standin/standin_runner.h"

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  kelm::test::StandIn game;
  std::unique_ptr<kelm::platform::Process> process = kelm::platform::NativeProcessSystem()->Open(game.Id());
  if (!process) {
    std::fprintf(stderr, "cannot open the stand-in\n");
    return 1;
  }
  const int kRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<double> ms;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    if (kelm::bench::WriteRecordHeads(*process) != 0) {
      std::fprintf(stderr, "a write failed\n");
      return 1;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  double total = 0;
  for (double m : ms) total += m;
  std::printf("record head writes per Apply: %d\n", kelm::bench::kWritesPerApply);
  std::printf("rounds: %d, ms per Apply: min %.2f, median %.2f, mean %.2f, max %.2f\n", kRounds, ms.front(),
              ms[ms.size() / 2], total / kRounds, ms.back());
  std::printf("us per write (median): %.3f\n", ms[ms.size() / 2] * 1000.0 / kelm::bench::kWritesPerApply);
  return 0;
}
