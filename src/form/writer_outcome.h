#pragma once
// How one rule writer ended, for the Apply log: committed (its process
// writes, the runs that failed), stopped at a bad value or failed with an
// error (nothing of it written either way, and why), the notes its
// committed writes left (host writes it skipped, say), and the options
// whose rule bytes another run of the program left stay, or may stay, in
// the game until it restarts: switched off, or on in a form they cannot
// take while those bytes are there.

#include <cstddef>
#include <iterator>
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
  // Writes left out because what they write into or build on is not known
  // to be in the game (another step's code that did not go in, say).
  int skippedWrites = 0;
  std::vector<std::string> notes;
  std::vector<std::string> stayInEffect;  // switched off: the options' captions, each once, in order
  // Those whose bytes may stay: the game's record of what runs left in it could not say.
  std::vector<std::string> mayStayInEffect;
  // Switched on, but the form chosen cannot take effect while the bytes stay.
  std::vector<std::string> notTakingForm;
  std::vector<std::string> mayNotTakeForm;
  std::string message;  // stopped or failed: the range message or the error's text
};

// The four lists of options left in the game, in this order: switched off
// (their bytes stay, or may stay), and switched on in a form they cannot
// take (for certain, or maybe).
inline constexpr std::vector<std::string> WriterOutcome::*kLeftInGame[] = {
    &WriterOutcome::stayInEffect, &WriterOutcome::mayStayInEffect, &WriterOutcome::notTakingForm,
    &WriterOutcome::mayNotTakeForm};
inline constexpr std::size_t kLeftInGameLists = std::size(kLeftInGame);
// Which of them names an option that is `on` or off, where the game's
// record knows another run's bytes stay or cannot say (`unknown`).
constexpr std::size_t LeftInGameList(bool on, bool unknown) { return (on ? 2 : 0) + (unknown ? 1 : 0); }

}  // namespace kelm
