#pragma once
// How one rule writer ended, for the Apply log: committed (its process
// writes, the runs that failed), stopped at a bad value or failed with an
// error (nothing of it written either way), and the notes it left (host
// writes it skipped, say).

#include <string>
#include <vector>

namespace kelm {

struct WriterOutcome {
  enum class State { Committed, Stopped, Failed };
  std::string writer;
  State state = State::Committed;
  int processWrites = 0;
  int failedWrites = 0;
  std::vector<std::string> notes;
};

}  // namespace kelm
