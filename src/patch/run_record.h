#pragma once
// What runs of the program left in a game, kept in the game itself so that
// it outlives the program: a small record at the end of the free area the
// base patch leaves the rule writers, read anew whenever an Apply holds the
// game (under its lock, so two copies of the program beside each other
// share it) and written as the commits go in.
//
// Per step: the run whose commit of it the game holds last, what that
// commit handed on (hand_over.h) and which of the step's code is in the
// game. Per group of sites whose game bytes the program does not know
// (KeptSites): whether a rule's bytes may be at those of its sites that
// this run kept nothing of; set before a commit writes them, cleared when a
// commit has put the game's own back at every site.
//
// The record begins with a signature and ends with a checksum, so bytes the
// game happens to hold there are no record: nothing was left. A record
// that cannot be read, or is damaged or of another make, leaves everything
// it would say unknown; what is decided from that is told.

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace kelm::patch {

// Sites patched in place whose game bytes the program does not know: each
// group is one rule's, whose writer keeps the game's bytes before the first
// patch (WriterContext::PatchKeepingOriginal).
enum class KeptSites : std::uint8_t {
  Appointments,         // the appointment rule's twelve ability offsets
  TreasureAbilityCall,  // the treasure ability bonus call
  FoodShare,            // the ports' food-share site, built from the game's bytes
  SpecialPhoto,         // the critical-hit picture test and table
  NavyTerrain,          // the navy rule's terrain data
};
inline constexpr std::size_t kKeptSiteGroups = 5;

// Where the record lives: the last KiB of the rule writers' free area
// (0x8e8000-0x8ee000), which no block or writer uses. ExtMem is no place
// for it: scenario and save files carry all of that block.
inline constexpr std::uint32_t kRunRecordAddress = 0x8EDC00;
inline constexpr std::uint32_t kRunRecordSpace = 0x400;
// The step name the record's writes go under.
inline constexpr const char* kRunRecordStep = "KeepRunRecord";

// The 32-bit FNV-1a hash the record names steps by and checks itself with.
std::uint32_t RecordHash(std::span<const std::uint8_t> bytes);

// This run's token: random, never 0, chosen once for the whole run; tests
// give one of their own to play another run.
std::uint32_t& RunToken();

// What the sites of a group that this run kept nothing of hold.
enum class SiteBytes {
  GameOwn,    // the game's own: no run changed them, or only this run did
  RuleBytes,  // maybe a rule's, written by another run
  Unknown,    // the record could not say
};

class RunRecord {
 public:
  // How the record was found when last read from the game.
  enum class Found { Absent, Present, Unreadable, Damaged };

  // The last commit of a step that the game holds.
  struct StepCommit {
    std::uint32_t token = 0;  // of the run that made it
    std::vector<std::int32_t> handOvers;
    // Which of the step's code is in the game, one bit each in the order of
    // a list of its code that `layout` names (a hash the program makes of
    // it): bits made for another list say nothing.
    std::uint32_t layout = 0;
    std::vector<std::uint8_t> code;
    bool operator==(const StepCommit&) const = default;
  };

  // A record that says nothing is known (one that could not be read).
  static RunRecord Unknown();
  // The record in `bytes` (the record's space as read); nothing there but
  // other bytes makes an empty record.
  static RunRecord FromBytes(std::span<const std::uint8_t> bytes, Found* found = nullptr);
  // The record as it is written, at most kRunRecordSpace bytes (a record
  // that would be longer throws std::length_error).
  std::vector<std::uint8_t> Bytes() const;

  // --- groups of kept sites; `token` is this run's ---
  SiteBytes NotKept(KeptSites group, std::uint32_t token) const;
  // A commit is about to write the rule's bytes at sites of the group;
  // `kept`: this run kept the game's bytes of each one it had not kept
  // before. Whether the record changed.
  bool RuleBytesIn(KeptSites group, std::uint32_t token, bool kept);
  // A commit put the game's own bytes back at every site of the group.
  bool GameBytesBack(KeptSites group);

  // --- steps ---
  // The game's last commit of the step, or nullptr when the record names none.
  const StepCommit* StepOf(std::string_view step) const;
  // Whether a step the record names none of may have a commit in the game
  // all the same (the record was lost once).
  bool StepsUnknown() const { return stepsUnknown_; }
  bool StepCommitted(std::string_view step, StepCommit commit);

  bool operator==(const RunRecord&) const = default;

 private:
  struct Group {
    std::uint32_t by = 0;  // the run that first wrote the rule's bytes; 0: none there
    bool mixed = false;    // another run's, or bytes not kept, beside them
    bool unknown = false;  // whatever the record says, it may be otherwise
    bool operator==(const Group&) const = default;
  };
  std::array<Group, kKeptSiteGroups> groups_{};
  std::map<std::uint32_t, StepCommit> steps_;  // by the step name's hash
  bool stepsUnknown_ = false;
};

// The records of the games this run met.
class RunRecordStore {
 public:
  // Reads the game's record anew; how it was found.
  RunRecord::Found Load(platform::Process& game);
  // The game's record as loaded and since changed; read on first use.
  RunRecord& Of(platform::Process& game);
  // Writes the game's record into it (under kRunRecordStep, then names
  // `resume` as the step whose writes follow); whether it went in whole.
  bool Write(platform::Process& game, const std::string& resume);
  void Forget(platform::ProcessKey game) { records_.erase(game); }
  void Clear() { records_.clear(); }

 private:
  std::map<platform::ProcessKey, RunRecord> records_;
};

// The program's store.
RunRecordStore& RunRecords();

}  // namespace kelm::patch
