#pragma once
// What this run of the program knows of the games it met (installed code,
// the games' own bytes at kept sites, the games' records of the runs), to
// clear between tests; and a game's record as another run of the program
// left it, to play a game that run applied into.

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "patch/installed.h"
#include "patch/originals.h"
#include "patch/run_record.h"
#include "platform/memory/memory_process.h"

namespace kelm::test {

inline void ClearPatchStores() {
  patch::Originals().Clear();
  patch::Installed().Clear();
  patch::RunRecords().Clear();
}

// A token no test run takes for its own.
inline constexpr std::uint32_t kAnotherRunToken = 0x0A0B0C0D;

// Whether address..address+length reaches into the record's space.
inline bool InRecordSpace(std::uint64_t address, std::uint64_t length) {
  return address < patch::kRunRecordAddress + patch::kRunRecordSpace && patch::kRunRecordAddress < address + length;
}

// The game's record as it holds it: its newest whole copy (none: an empty one).
inline patch::RunRecord RecordIn(const platform::MemoryProcess& game) {
  return patch::RunRecord::FromSpace(game.Peek(patch::kRunRecordAddress, patch::kRunRecordSpace));
}

// The record's whole space holding `copy` as its first copy and nothing else.
inline platform::Bytes RecordSpaceWith(const platform::Bytes& copy) {
  platform::Bytes space(patch::kRunRecordSpace, 0);
  std::copy(copy.begin(), copy.end(), space.begin());
  return space;
}

// Puts `record` into the game, unlogged, as another run wrote it (its one
// copy, the other place cleared); this run reads it anew.
inline void PutRecord(platform::MemoryProcess& game, const patch::RunRecord& record) {
  game.Preset(patch::kRunRecordAddress, RecordSpaceWith(record.Bytes()));
  patch::RunRecords().Forget(game.Key());
}

// The run of `token` wrote the rule's bytes of `groups` into the game and
// kept the game's own (which this run, whatever its token, does not have).
inline void RuleBytesLeftBy(platform::MemoryProcess& game, std::uint32_t token,
                            std::initializer_list<patch::KeptSites> groups) {
  patch::RunRecord record = RecordIn(game);
  for (const patch::KeptSites g : groups) record.RuleBytesIn(g, token, true);
  PutRecord(game, record);
}
inline void RuleBytesLeftByAnotherRun(platform::MemoryProcess& game, std::initializer_list<patch::KeptSites> groups) {
  RuleBytesLeftBy(game, kAnotherRunToken, groups);
}

}  // namespace kelm::test
