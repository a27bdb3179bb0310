#pragma once
// How one rule writer ended, for the Apply log: committed (its process
// writes, the runs that failed), stopped at a bad value or failed with an
// error (nothing of it written either way, and why), the notes its
// committed writes left (host writes it skipped, say) and the options they
// switched off whose bytes stay, or may stay, in the game until it restarts.

#include <string>
#include <vector>

namespace kelm {

struct WriterOutcome {
  enum class State { Committed, Stopped, Failed };
  std::string writer;
  std::string item;  // what of its step it wrote (a package's name); empty: the whole step
  State state = State::Committed;
  int processWrites = 0;
  int failedWrites = 0;
  std::vector<std::string> notes;
  std::vector<std::string> stayInEffect;  // the options' captions, each once, in order
  // Those whose bytes may stay: the game's record of what runs left in it could not say.
  std::vector<std::string> mayStayInEffect;
  std::string message;  // stopped or failed: the range message or the error's text
};

}  // namespace kelm
