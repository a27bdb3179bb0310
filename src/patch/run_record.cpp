/*
 * Serializes a RunRecord into one little-endian copy that starts with a signature and ends with an
 * FNV-1a checksum, parses such copies back, and keeps one record per game process in
 * RunRecordStore. FromBytes checks the signature, version, declared size, group count and trailing
 * hash before it trusts any field, and returns Unknown() when a copy is damaged. FromSpace runs
 * FromBytes over each copy and keeps the Present copy with the highest sequence. The group and
 * step mutators each return whether the record changed. Write reaches the record through KeptOf,
 * which loads on first use, numbers the new copy one past the newest whole one and writes it to
 * the other slot.
 */
#include "patch/run_record.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <random>

#include "platform/game_check.h"

namespace kelm::patch {

namespace {

// One copy's bytes, little-endian:
//   "KELMRUNS", version (2), size (2, signature to checksum), sequence (4),
//   flags (1: bit 0 steps unknown), groups (1), steps (2);
//   per group: the run that first wrote its rule's bytes (4), flags (1: bit
//   0 mixed, bit 1 unknown), 3 zero bytes;
//   per step: its name's hash (4), the token of its last commit (4), the
//   token of a run writing it (4), the hand-overs' count (2) and the code
//   bits' bytes (2), the hash of the code list the bits are in (4), the
//   hand-overs (4 each), the code bits;
//   the FNV-1a hash of all bytes before it (4).
// Version 1, the build before, had no sequence and no writing token.
constexpr char kSignature[8] = {'K', 'E', 'L', 'M', 'R', 'U', 'N', 'S'};
constexpr std::uint16_t kVersion = 2;
constexpr std::uint16_t kFirstVersion = 1;
// The size field follows the 8-byte signature and the 2-byte version.
constexpr std::size_t kSizeAt = 10;
// The sequence follows the size, so a version-2 header is 20 bytes: 8+2+2+4+1+1+2.
constexpr std::size_t kSequenceAt = 12;
// Byte count of the trailing hash; the declared size includes it.
constexpr std::size_t kChecksum = 4;

std::uint32_t NameHash(std::string_view name) {
  return RecordHash({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
}

// Writes only the low 16 bits: 0x12345 becomes 0x45, 0x23.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v);
  Put16(out, v >> 16);
}

// Reads little-endian numbers off a span; any read past its end fails the reader.
struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
  bool ok = true;
  std::uint32_t Take(std::size_t n) {
    // The check is written as a subtraction, so at+n cannot overflow. After one failure, every
    // later Take returns 0, which lets a whole header be read and checked once through ok.
    if (!ok || bytes.size() - at < n) {
      ok = false;
      return 0;
    }
    std::uint32_t v = 0;
    // Little-endian assembly: the bytes 0x34, 0x12 give 0x1234.
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    at += n;
    return v;
  }
};

}  // namespace

std::uint32_t RecordHash(std::span<const std::uint8_t> bytes) {
  // These are the standard 32-bit FNV-1a offset basis and prime.
  std::uint32_t h = 2166136261u;
  for (const std::uint8_t b : bytes) h = (h ^ b) * 16777619u;
  return h;
}

std::uint32_t& RunToken() {
  static std::uint32_t token = [] {
    // Mixed with the clock where the random device is a fixed sequence or
    // there is none.
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Folds the 64-bit tick count into 32 bits before the random device's value is mixed in.
    std::uint32_t t = static_cast<std::uint32_t>(now) ^ static_cast<std::uint32_t>(now >> 32);
    try {
      std::random_device device;
      t ^= device();
    } catch (const std::exception&) {
    }
    // Token 0 means "no run" throughout the record, so 0 is replaced by 1.
    return t != 0 ? t : 1u;
  }();
  // The lambda runs only on the first call. The token is returned by reference, so it can be
  // assigned.
  return token;
}

RunRecord RunRecord::Unknown() {
  RunRecord r;
  // With every group and the steps unknown, NotKept answers Unknown and SaysUnknown is true.
  for (Group& g : r.groups_) g.unknown = true;
  r.stepsUnknown_ = true;
  return r;
}

RunRecord RunRecord::FromBytes(std::span<const std::uint8_t> bytes, Found* found, std::uint32_t* sequence) {
  const auto says = [found](Found f) {
    if (found) *found = f;
  };
  // Zero on every path that is not Present.
  if (sequence) *sequence = 0;
  // Without the signature, nothing was left there, so the result is an empty record, not an
  // unknown one.
  if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
    says(Found::Absent);
    return {};
  }
  Reader in{bytes, sizeof kSignature};
  const std::uint32_t version = in.Take(2);
  const std::uint32_t size = in.Take(2);
  const bool first = version == kFirstVersion;
  // Version 1 has no sequence field, so it reads as 0. It therefore loses to any version-2 copy,
  // because Write numbers copies from 1.
  const std::uint32_t number = first ? 0 : in.Take(4);
  const std::uint32_t flags = in.Take(1);
  const std::uint32_t groups = in.Take(1);
  const std::uint32_t steps = in.Take(2);
  // The declared size must cover the header read so far plus the checksum, and must lie within the
  // bytes given.
  const bool framed = in.ok && (version == kVersion || first) && size >= in.at + kChecksum &&
                      size <= bytes.size() && groups == kKeptSiteGroups;
  // Short-circuiting means the subspan is taken only once `framed` has bounded `size`. The stored
  // hash covers every byte before it.
  if (!framed || Reader{bytes.subspan(size - kChecksum)}.Take(4) != RecordHash(bytes.first(size - kChecksum))) {
    says(Found::Damaged);
    return Unknown();
  }
  RunRecord r;
  r.stepsUnknown_ = (flags & 1) != 0;
  // Limiting the reader to the bytes before the checksum stops reads there, and it makes the
  // exact-length test below possible.
  in.bytes = bytes.first(size - kChecksum);
  for (Group& g : r.groups_) {
    g.by = in.Take(4);
    const std::uint32_t f = in.Take(1);
    g.mixed = (f & 1) != 0;
    g.unknown = (f & 2) != 0;
    // Skips the three zero padding bytes.
    in.Take(3);
  }
  for (std::uint32_t s = 0; s < steps && in.ok; ++s) {
    const std::uint32_t hash = in.Take(4);
    StepCommit commit;
    commit.token = in.Take(4);
    // Version 1 has no writing token, so it stays 0.
    if (!first) commit.writing = in.Take(4);
    const std::uint32_t count = in.Take(2);
    const std::uint32_t codeBytes = in.Take(2);
    commit.layout = in.Take(4);
    // Checks the declared lengths in 64 bits before anything is pushed. For example, count 300
    // needs 1200 bytes, which is more than the copy holds, so the read fails at once.
    if (std::uint64_t{count} * 4 + codeBytes > in.bytes.size() - std::min(in.at, in.bytes.size())) in.ok = false;
    for (std::uint32_t i = 0; i < count && in.ok; ++i) commit.handOvers.push_back(static_cast<std::int32_t>(in.Take(4)));
    for (std::uint32_t i = 0; i < codeBytes && in.ok; ++i) commit.code.push_back(static_cast<std::uint8_t>(in.Take(1)));
    // If a hash appears twice, the later entry replaces the earlier one.
    r.steps_[hash] = std::move(commit);
  }
  // Leftover or missing bytes make the copy damaged even when its checksum matched.
  if (!in.ok || in.at != in.bytes.size()) {
    says(Found::Damaged);
    return Unknown();
  }
  says(Found::Present);
  if (sequence) *sequence = number;
  return r;
}

RunRecord RunRecord::FromSpace(std::span<const std::uint8_t> space, Found* found, std::uint32_t* copy,
                               std::uint32_t* sequence) {
  RunRecord newest;
  bool whole = false, damaged = false;
  // Defaults to the last copy, so when no copy is whole, Write's (copy+1) % copies starts at copy
  // 0.
  std::uint32_t at = kRunRecordCopies - 1, number = 0;
  for (std::uint32_t c = 0; c < kRunRecordCopies; ++c) {
    // Clamped so that a short space gives empty spans, which read as Absent.
    const std::size_t from = std::min<std::size_t>(space.size(), std::size_t{c} * kRunRecordCopySpace);
    const std::span<const std::uint8_t> bytes =
        space.subspan(from, std::min<std::size_t>(kRunRecordCopySpace, space.size() - from));
    Found f = Found::Absent;
    std::uint32_t n = 0;
    RunRecord r = FromBytes(bytes, &f, &n);
    if (f == Found::Damaged) damaged = true;
    // Keeps only strictly newer copies. If copy 0 holds sequence 5 and copy 1 holds 6, copy 1 wins
    // and `at` is 1; on a tie, the earlier copy stays.
    if (f != Found::Present || (whole && n <= number)) continue;
    newest = std::move(r);
    whole = true;
    at = c;
    number = n;
  }
  if (found) *found = whole ? Found::Present : damaged ? Found::Damaged : Found::Absent;
  if (copy) *copy = at;
  if (sequence) *sequence = number;
  // A signed but broken copy with no whole one leaves everything unknown; finding nothing leaves
  // an empty record.
  if (!whole) return damaged ? Unknown() : RunRecord{};
  return newest;
}

std::vector<std::uint8_t> RunRecord::Bytes(std::uint32_t sequence) const {
  std::vector<std::uint8_t> out(kSignature, kSignature + sizeof kSignature);
  Put16(out, kVersion);
  Put16(out, 0);  // the size, once known
  Put32(out, sequence);
  out.push_back(stepsUnknown_ ? 1 : 0);
  out.push_back(static_cast<std::uint8_t>(kKeptSiteGroups));
  Put16(out, static_cast<std::uint32_t>(steps_.size()));
  for (const Group& g : groups_) {
    Put32(out, g.by);
    out.push_back(static_cast<std::uint8_t>((g.mixed ? 1 : 0) | (g.unknown ? 2 : 0)));
    out.insert(out.end(), 3, 0);
  }
  for (const auto& [hash, commit] : steps_) {
    // Refuses vectors that could not fit the space before their 16-bit counts are written.
    if (commit.handOvers.size() > kRunRecordCopySpace || commit.code.size() > kRunRecordCopySpace) return {};
    Put32(out, hash);
    Put32(out, commit.token);
    Put32(out, commit.writing);
    Put16(out, static_cast<std::uint32_t>(commit.handOvers.size()));
    Put16(out, static_cast<std::uint32_t>(commit.code.size()));
    Put32(out, commit.layout);
    for (const std::int32_t v : commit.handOvers) Put32(out, static_cast<std::uint32_t>(v));
    out.insert(out.end(), commit.code.begin(), commit.code.end());
    // Gives up as soon as the bytes so far, plus the checksum, outgrow a copy.
    if (out.size() + kChecksum > kRunRecordCopySpace) return {};
  }
  const std::size_t size = out.size() + kChecksum;
  // The step count was written in 16 bits, so a count above 0xFFFF makes the whole result empty.
  if (size > kRunRecordCopySpace || steps_.size() > 0xFFFF) return {};
  // Fills the placeholder in little-endian order before hashing, so the checksum covers the size
  // too.
  out[kSizeAt] = static_cast<std::uint8_t>(size);
  out[kSizeAt + 1] = static_cast<std::uint8_t>(size >> 8);
  static_assert(kSequenceAt == kSizeAt + 2);
  // The hash is taken over every byte so far and appended last, the order FromBytes verifies.
  Put32(out, RecordHash(out));
  return out;
}

bool RunRecord::SaysUnknown() const {
  return stepsUnknown_ || std::any_of(groups_.begin(), groups_.end(), [](const Group& g) { return g.unknown; });
}

SiteBytes RunRecord::NotKept(KeptSites group, std::uint32_t token) const {
  const Group& g = groups_[static_cast<std::size_t>(group)];
  if (g.unknown) return SiteBytes::Unknown;
  // This run keeps the game's bytes of every site it patches first, so
  // where only it wrote the rule's bytes, a site it kept nothing of still
  // holds the game's own.
  if (g.by == 0 || (g.by == token && !g.mixed)) return SiteBytes::GameOwn;
  // For example, by=7 and token=9, or this run's own bytes with mixed set, both give RuleBytes.
  return SiteBytes::RuleBytes;
}

bool RunRecord::RuleBytesIn(KeptSites group, std::uint32_t token, bool kept) {
  Group& g = groups_[static_cast<std::size_t>(group)];
  const Group was = g;
  // The first run to write claims the group.
  if (g.by == 0) g.by = token;
  // Once set, mixed stays set until GameBytesBack resets the group.
  if (g.by != token || !kept) g.mixed = true;
  return g != was;
}

bool RunRecord::GameBytesBack(KeptSites group) {
  Group& g = groups_[static_cast<std::size_t>(group)];
  const Group was = g;
  // Resetting to defaults also clears unknown.
  g = Group{};
  return g != was;
}

const RunRecord::StepCommit* RunRecord::StepOf(std::string_view step) const {
  auto it = steps_.find(NameHash(step));
  return it == steps_.end() ? nullptr : &it->second;
}

bool RunRecord::StepWriting(std::string_view step, std::uint32_t token) {
  // operator[] adds an entry with token 0 when none exists, so a step never committed becomes
  // uncertain.
  StepCommit& entry = steps_[NameHash(step)];
  if (entry.writing == token) return false;
  entry.writing = token;
  return true;
}

bool RunRecord::StepBack(std::string_view step, const StepCommit* entry) {
  const std::uint32_t hash = NameHash(step);
  auto it = steps_.find(hash);
  if (!entry) {
    if (it == steps_.end()) return false;
    steps_.erase(it);
    return true;
  }
  // No change when the entry already equals the given one.
  if (it != steps_.end() && it->second == *entry) return false;
  steps_[hash] = *entry;
  return true;
}

bool RunRecord::StepCommitted(std::string_view step, StepCommit commit) {
  // Cleared before the comparison, so an entry that differs only by its writing token counts as
  // changed.
  commit.writing = 0;
  const auto [at, added] = steps_.try_emplace(NameHash(step), commit);
  if (!added && at->second == commit) return false;
  at->second = std::move(commit);
  return true;
}

bool RunRecord::KeepSteps(std::span<const std::string_view> steps) {
  std::vector<std::uint32_t> named;
  for (const std::string_view s : steps) named.push_back(NameHash(s));
  // Returns true only when at least one entry was erased.
  return std::erase_if(steps_, [&](const auto& entry) {
           return std::find(named.begin(), named.end(), entry.first) == named.end();
         }) > 0;
}

bool RunRecord::StepsKnownWhenAllCommitted(std::span<const std::string_view> steps) {
  // Already known: nothing to clear, so the result is false.
  if (!stepsUnknown_) return false;
  for (const std::string_view s : steps) {
    const StepCommit* entry = StepOf(s);
    // A step that is missing, never committed (token 0) or uncertain keeps the flag set.
    if (!entry || entry->token == 0 || entry->Uncertain()) return false;
  }
  stepsUnknown_ = false;
  return true;
}

void RunRecord::NotReached(const RunRecord& meant, const RunRecord& before, std::uint32_t token) {
  for (std::size_t g = 0; g < kKeptSiteGroups; ++g)
    if (meant.groups_[g] != before.groups_[g]) groups_[g].unknown = true;
  if (meant.stepsUnknown_ && !before.stepsUnknown_) stepsUnknown_ = true;
  std::vector<std::uint32_t> changed;
  for (const auto& [hash, entry] : meant.steps_) {
    auto was = before.steps_.find(hash);
    if (was == before.steps_.end() || was->second != entry) changed.push_back(hash);
  }
  for (const auto& [hash, entry] : before.steps_)
    if (!meant.steps_.contains(hash)) changed.push_back(hash);
  // operator[] adds entries this record lacks, so they become uncertain under `token`.
  for (const std::uint32_t hash : changed) steps_[hash].writing = token;
}

RunRecordStore::Kept& RunRecordStore::KeptOf(platform::Process& game) {
  if (auto it = records_.find(game.Key()); it != records_.end()) return it->second;
  Load(game);
  // Load always inserts the key when it was absent, so at() finds it.
  return records_.at(game.Key());
}

RunRecord::Found RunRecordStore::Load(platform::Process& game) {
  // Reads both copies in one call; a short read is treated as Unreadable.
  std::vector<std::uint8_t> space(kRunRecordSpace);
  const platform::IoResult r = game.Read(kRunRecordAddress, space.data(), space.size());
  RunRecord::Found found = RunRecord::Found::Unreadable;
  Kept read;
  if (r.ok && r.bytes == space.size()) {
    read.record = RunRecord::FromSpace(space, &found, &read.copy, &read.sequence);
  } else {
    read.record = RunRecord::Unknown();
  }
  // The baseline that NotReached later compares against.
  read.written = read.record;
  auto it = records_.find(game.Key());
  if (it != records_.end() && it->second.unsaved) {
    Kept& mine = it->second;
    // No other run wrote since this run's last whole write: what it knows
    // goes in whole at its next write.
    if (found != RunRecord::Found::Present || read.sequence <= mine.sequence) return RunRecord::Found::Present;
    // Starts from the other run's record and marks what this run changed since its last whole
    // write.
    read.record.NotReached(mine.record, mine.written, RunToken());
    read.unsaved = true;  // what it says now is not what the game holds
  }
  records_.insert_or_assign(game.Key(), std::move(read));
  return found;
}

RunRecord& RunRecordStore::Of(platform::Process& game) { return KeptOf(game).record; }

bool RunRecordStore::Unsaved(const platform::Process& game) const {
  auto it = records_.find(game.Key());
  return it != records_.end() && it->second.unsaved;
}

bool RunRecordStore::Write(platform::Process& game, const std::string& resume) {
  Kept& kept = KeptOf(game);
  // A record never read from a whole copy has sequence 0, so its first write is numbered 1.
  const std::uint32_t sequence = kept.sequence + 1;
  const std::vector<std::uint8_t> bytes = kept.record.Bytes(sequence);
  // Empty bytes mean the record outgrew a copy, so nothing is written and the record stays
  // unsaved.
  if (bytes.empty()) {
    ++counts_.failedWrites;
    kept.unsaved = true;
    return false;
  }
  // Alternates between the copies: 0 goes to 1 and 1 goes to 0, so the newest whole copy is never
  // overwritten.
  const std::uint32_t copy = (kept.copy + 1) % kRunRecordCopies;
  game.BeginStep(kRunRecordStep);
  bool whole = false;
  // Once more where the game still runs: a write cut short is made whole.
  for (int attempt = 0; attempt < 2 && !whole; ++attempt) {
    // A retry happens only while the game still runs.
    if (attempt > 0 && platform::CheckOpenedGame(&game) == platform::GameLink::NotRunning) break;
    const platform::IoResult r = game.Write(RunRecordCopyAddress(copy), bytes.data(), bytes.size());
    whole = r.ok && r.bytes == bytes.size();
    ++counts_.calls;
    if (!whole) ++counts_.failedCalls;
  }
  if (!whole) ++counts_.failedWrites;
  game.BeginStep(resume);
  kept.unsaved = !whole;
  // On failure, sequence and copy stay as they were, so the next attempt writes the same slot
  // again with the same number.
  if (whole) {
    kept.sequence = sequence;
    kept.copy = copy;
    kept.written = kept.record;
  }
  return whole;
}

RunRecordStore& RunRecords() {
  // Function-local static: one store, built on first use.
  static RunRecordStore store;
  return store;
}

}  // namespace kelm::patch
