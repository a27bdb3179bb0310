#include "patch/run_record.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <random>
#include <stdexcept>

namespace kelm::patch {

namespace {

// The record's bytes, little-endian:
//   "KELMRUNS", version (2), size (2, signature to checksum), flags (1: bit 0
//   steps unknown), groups (1), steps (2);
//   per group: the run that first wrote its rule's bytes (4), flags (1: bit
//   0 mixed, bit 1 unknown), 3 zero bytes;
//   per step: its name's hash (4), the token of its last commit (4), the
//   hand-overs' count (2) and the code bits' bytes (2), the hash of the code
//   list the bits are in (4), the hand-overs (4 each), the code bits;
//   the FNV-1a hash of all bytes before it (4).
constexpr char kSignature[8] = {'K', 'E', 'L', 'M', 'R', 'U', 'N', 'S'};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeader = 16;
constexpr std::size_t kChecksum = 4;

std::uint32_t NameHash(std::string_view name) {
  return RecordHash({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
}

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
    if (!ok || bytes.size() - at < n) {
      ok = false;
      return 0;
    }
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    at += n;
    return v;
  }
};

}  // namespace

std::uint32_t RecordHash(std::span<const std::uint8_t> bytes) {
  std::uint32_t h = 2166136261u;
  for (const std::uint8_t b : bytes) h = (h ^ b) * 16777619u;
  return h;
}

std::uint32_t& RunToken() {
  static std::uint32_t token = [] {
    // Mixed with the clock where the random device is a fixed sequence or
    // there is none.
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint32_t t = static_cast<std::uint32_t>(now) ^ static_cast<std::uint32_t>(now >> 32);
    try {
      std::random_device device;
      t ^= device();
    } catch (const std::exception&) {
    }
    return t != 0 ? t : 1u;
  }();
  return token;
}

RunRecord RunRecord::Unknown() {
  RunRecord r;
  for (Group& g : r.groups_) g.unknown = true;
  r.stepsUnknown_ = true;
  return r;
}

RunRecord RunRecord::FromBytes(std::span<const std::uint8_t> bytes, Found* found) {
  const auto says = [found](Found f) {
    if (found) *found = f;
  };
  if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
    says(Found::Absent);
    return {};
  }
  Reader in{bytes, sizeof kSignature};
  const std::uint32_t version = in.Take(2);
  const std::uint32_t size = in.Take(2);
  const std::uint32_t flags = in.Take(1);
  const std::uint32_t groups = in.Take(1);
  const std::uint32_t steps = in.Take(2);
  const bool framed = in.ok && version == kVersion && size >= kHeader + kChecksum && size <= bytes.size() &&
                      groups == kKeptSiteGroups;
  if (!framed || Reader{bytes.subspan(size - kChecksum)}.Take(4) != RecordHash(bytes.first(size - kChecksum))) {
    says(Found::Damaged);
    return Unknown();
  }
  RunRecord r;
  r.stepsUnknown_ = (flags & 1) != 0;
  in.bytes = bytes.first(size - kChecksum);
  for (Group& g : r.groups_) {
    g.by = in.Take(4);
    const std::uint32_t f = in.Take(1);
    g.mixed = (f & 1) != 0;
    g.unknown = (f & 2) != 0;
    in.Take(3);
  }
  for (std::uint32_t s = 0; s < steps && in.ok; ++s) {
    const std::uint32_t hash = in.Take(4);
    StepCommit commit;
    commit.token = in.Take(4);
    const std::uint32_t count = in.Take(2);
    const std::uint32_t codeBytes = in.Take(2);
    commit.layout = in.Take(4);
    if (std::uint64_t{count} * 4 + codeBytes > in.bytes.size() - std::min(in.at, in.bytes.size())) in.ok = false;
    for (std::uint32_t i = 0; i < count && in.ok; ++i) commit.handOvers.push_back(static_cast<std::int32_t>(in.Take(4)));
    for (std::uint32_t i = 0; i < codeBytes && in.ok; ++i) commit.code.push_back(static_cast<std::uint8_t>(in.Take(1)));
    r.steps_[hash] = std::move(commit);
  }
  if (!in.ok || in.at != in.bytes.size()) {
    says(Found::Damaged);
    return Unknown();
  }
  says(Found::Present);
  return r;
}

std::vector<std::uint8_t> RunRecord::Bytes() const {
  std::vector<std::uint8_t> out(kSignature, kSignature + sizeof kSignature);
  Put16(out, kVersion);
  Put16(out, 0);  // the size, once known
  out.push_back(stepsUnknown_ ? 1 : 0);
  out.push_back(static_cast<std::uint8_t>(kKeptSiteGroups));
  Put16(out, static_cast<std::uint32_t>(steps_.size()));
  for (const Group& g : groups_) {
    Put32(out, g.by);
    out.push_back(static_cast<std::uint8_t>((g.mixed ? 1 : 0) | (g.unknown ? 2 : 0)));
    out.insert(out.end(), 3, 0);
  }
  for (const auto& [hash, commit] : steps_) {
    Put32(out, hash);
    Put32(out, commit.token);
    if (commit.handOvers.size() > 0xFFFF || commit.code.size() > 0xFFFF)
      throw std::length_error("a step's entry outgrows the run record");
    Put16(out, static_cast<std::uint32_t>(commit.handOvers.size()));
    Put16(out, static_cast<std::uint32_t>(commit.code.size()));
    Put32(out, commit.layout);
    for (const std::int32_t v : commit.handOvers) Put32(out, static_cast<std::uint32_t>(v));
    out.insert(out.end(), commit.code.begin(), commit.code.end());
  }
  const std::size_t size = out.size() + kChecksum;
  if (size > kRunRecordSpace) throw std::length_error("the run record outgrows its space");
  out[10] = static_cast<std::uint8_t>(size);
  out[11] = static_cast<std::uint8_t>(size >> 8);
  Put32(out, RecordHash(out));
  return out;
}

SiteBytes RunRecord::NotKept(KeptSites group, std::uint32_t token) const {
  const Group& g = groups_[static_cast<std::size_t>(group)];
  if (g.unknown) return SiteBytes::Unknown;
  // This run keeps the game's bytes of every site it patches first, so
  // where only it wrote the rule's bytes, a site it kept nothing of still
  // holds the game's own.
  if (g.by == 0 || (g.by == token && !g.mixed)) return SiteBytes::GameOwn;
  return SiteBytes::RuleBytes;
}

bool RunRecord::RuleBytesIn(KeptSites group, std::uint32_t token, bool kept) {
  Group& g = groups_[static_cast<std::size_t>(group)];
  const Group was = g;
  if (g.by == 0) g.by = token;
  if (g.by != token || !kept) g.mixed = true;
  return g != was;
}

bool RunRecord::GameBytesBack(KeptSites group) {
  Group& g = groups_[static_cast<std::size_t>(group)];
  const Group was = g;
  g = Group{};
  return g != was;
}

const RunRecord::StepCommit* RunRecord::StepOf(std::string_view step) const {
  auto it = steps_.find(NameHash(step));
  return it == steps_.end() ? nullptr : &it->second;
}

bool RunRecord::StepCommitted(std::string_view step, StepCommit commit) {
  const auto [at, added] = steps_.try_emplace(NameHash(step), commit);
  if (!added && at->second == commit) return false;
  at->second = std::move(commit);
  return true;
}

RunRecord::Found RunRecordStore::Load(platform::Process& game) {
  std::vector<std::uint8_t> bytes(kRunRecordSpace);
  const platform::IoResult r = game.Read(kRunRecordAddress, bytes.data(), bytes.size());
  RunRecord::Found found = RunRecord::Found::Unreadable;
  RunRecord record = RunRecord::Unknown();
  if (r.ok && r.bytes == bytes.size()) record = RunRecord::FromBytes(bytes, &found);
  records_.insert_or_assign(game.Key(), std::move(record));
  return found;
}

RunRecord& RunRecordStore::Of(platform::Process& game) {
  if (auto it = records_.find(game.Key()); it != records_.end()) return it->second;
  Load(game);
  return records_.at(game.Key());
}

bool RunRecordStore::Write(platform::Process& game, const std::string& resume) {
  const std::vector<std::uint8_t> bytes = Of(game).Bytes();
  game.BeginStep(kRunRecordStep);
  const platform::IoResult r = game.Write(kRunRecordAddress, bytes.data(), bytes.size());
  game.BeginStep(resume);
  return r.ok && r.bytes == bytes.size();
}

RunRecordStore& RunRecords() {
  static RunRecordStore store;
  return store;
}

}  // namespace kelm::patch
