#pragma once
// What runs of the program left in a game, kept in the game itself so that
// it outlives the program: a small record at the end of the free area the
// base patch leaves the rule writers, read anew whenever an Apply holds the
// game (under its lock, so two copies of the program beside each other
// share it) and written as the steps go in.
//
// Per step: the run whose commit of it the game holds last, what that
// commit handed on (hand_over.h) and which of the step's code is in the
// game; and a run that began writing the step and has not yet recorded
// its commit (it ended meanwhile, or its record write failed): the step's
// code is then uncertain. Per group of sites whose game bytes the program
// does not know (KeptSites): whether a rule's bytes may be at those of its
// sites that this run kept nothing of; set before a commit writes them,
// cleared when a commit has put the game's own back at every site.
//
// The record is kept twice, each copy with a sequence number, a signature
// and a checksum; each write goes to the copy that does not hold the newest
// whole record, so a write cut anywhere leaves that one readable. Bytes the
// game happens to hold there are no record: nothing was left. A record that
// cannot be read, or is damaged or of another make, leaves everything it
// would say unknown; what is decided from that is told.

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

// Where the record lives: the last two KiB of the rule writers' free area
// (0x8e8000-0x8ee000), behind their last block (which ends at 0x8ed750);
// no block or writer uses them. ExtMem is no place for it: scenario and
// save files carry all of that block. Two copies of a KiB each; the record
// of the build before lay where the second is (version 1, read as a copy
// older than any written since).
inline constexpr std::uint32_t kRunRecordAddress = 0x8ED800;
inline constexpr std::uint32_t kRunRecordCopySpace = 0x400;
inline constexpr std::uint32_t kRunRecordCopies = 2;
inline constexpr std::uint32_t kRunRecordSpace = kRunRecordCopies * kRunRecordCopySpace;
inline constexpr std::uint32_t RunRecordCopyAddress(std::uint32_t copy) {
  return kRunRecordAddress + copy * kRunRecordCopySpace;
}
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

  // The game's last commit of a step.
  struct StepCommit {
    std::uint32_t token = 0;  // of the run that made it; 0: no run's commit is recorded
    std::vector<std::int32_t> handOvers;
    // Which of the step's code is in the game, one bit each in the order of
    // a list of its code that `layout` names (a hash the program makes of
    // it): bits made for another list say nothing.
    std::uint32_t layout = 0;
    std::vector<std::uint8_t> code;
    // The run that began writing the step after that commit and recorded
    // nothing since; 0 when none.
    std::uint32_t writing = 0;
    // What the step's code is in the game is not certain: a run's writes
    // of it began and no commit of them was recorded.
    bool Uncertain() const { return writing != 0; }
    bool operator==(const StepCommit&) const = default;
  };

  // A record that says nothing is known (one that could not be read).
  static RunRecord Unknown();
  // The record in one copy's bytes; nothing there but other bytes makes an
  // empty record. `sequence` gets the copy's sequence number.
  static RunRecord FromBytes(std::span<const std::uint8_t> bytes, Found* found = nullptr,
                             std::uint32_t* sequence = nullptr);
  // The record in the record's whole space (both copies, as read): the
  // newest whole copy; damaged only when no copy is whole and one bears the
  // signature. `copy` and `sequence` get where the one read is and its number.
  static RunRecord FromSpace(std::span<const std::uint8_t> space, Found* found = nullptr,
                             std::uint32_t* copy = nullptr, std::uint32_t* sequence = nullptr);
  // One copy's bytes, at most kRunRecordCopySpace of them, numbered
  // `sequence`; empty when the record would be longer.
  std::vector<std::uint8_t> Bytes(std::uint32_t sequence = 1) const;

  // Whether anything the record would say is unknown: a group's sites, or
  // steps whose commits it may have lost.
  bool SaysUnknown() const;

  // --- groups of kept sites; `token` is this run's ---
  SiteBytes NotKept(KeptSites group, std::uint32_t token) const;
  // A commit is about to write the rule's bytes at sites of the group;
  // `kept`: this run kept the game's bytes of each one it had not kept
  // before. Whether the record changed.
  bool RuleBytesIn(KeptSites group, std::uint32_t token, bool kept);
  // A commit put the game's own bytes back at every site of the group.
  bool GameBytesBack(KeptSites group);

  // --- steps ---
  // The step's entry, or nullptr when the record names none.
  const StepCommit* StepOf(std::string_view step) const;
  // Whether a step the record names none of may have a commit in the game
  // all the same (the record was lost once).
  bool StepsUnknown() const { return stepsUnknown_; }
  // The run of `token` begins writing the step.
  bool StepWriting(std::string_view step, std::uint32_t token);
  // The step's writes that began went nowhere: its entry as it was before
  // (nullptr: none).
  bool StepBack(std::string_view step, const StepCommit* entry);
  bool StepCommitted(std::string_view step, StepCommit commit);
  // Drops the entries of steps not named (another build's); whether any went.
  bool KeepSteps(std::span<const std::string_view> steps);
  // Once every one of `steps` has a commit in the record, no step of them
  // can have one the record lost: whether that cleared StepsUnknown.
  bool StepsKnownWhenAllCommitted(std::span<const std::string_view> steps);
  // What `meant` (a record the run of `token` meant to write) changed since
  // `before` (what it last wrote whole) did not reach the game, and this
  // record was written since: each group it changed becomes unknown, each
  // step it changed uncertain.
  void NotReached(const RunRecord& meant, const RunRecord& before, std::uint32_t token);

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
  // Reads the game's record anew; how it was found. Where this run's last
  // write of the record did not go in and no other run wrote one since, the
  // record stays as this run knows it, for its next write to put in whole;
  // where another run wrote one since, that one is taken, and what this run
  // had changed in it since its last whole write becomes unknown there.
  RunRecord::Found Load(platform::Process& game);
  // The game's record as loaded and since changed; read on first use.
  RunRecord& Of(platform::Process& game);
  // Writes the game's record into it (under kRunRecordStep, then names
  // `resume` as the step whose writes follow), into the copy that does not
  // hold the newest whole record; a write that does not go in whole is made
  // once more. Whether it went in whole.
  bool Write(platform::Process& game, const std::string& resume);
  // Whether the game's record differs from what this run knows of it: its
  // last write did not go in.
  bool Unsaved(const platform::Process& game) const;
  // The store's writes so far: process calls made, those of them that did
  // not go in whole, and writes of the record that did not go in whole
  // (once more included), those that could not be made at all (the record
  // outgrew its space) among them.
  struct Counts {
    int calls = 0;
    int failedCalls = 0;
    int failedWrites = 0;
  };
  const Counts& WriteCounts() const { return counts_; }
  void Forget(platform::ProcessKey game) { records_.erase(game); }
  void Clear() { records_.clear(); }

 private:
  struct Kept {
    RunRecord record;   // as this run knows it
    RunRecord written;  // as its last whole write, or the read, left it in the game
    std::uint32_t sequence = 0;       // of the newest whole copy in the game
    std::uint32_t copy = kRunRecordCopies - 1;  // the copy that holds it
    bool unsaved = false;
  };
  Kept& KeptOf(platform::Process& game);
  std::map<platform::ProcessKey, Kept> records_;
  Counts counts_;
};

// The program's store.
RunRecordStore& RunRecords();

}  // namespace kelm::patch
