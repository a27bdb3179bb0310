#include "patch/writer_context.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "common/edition.h"
#include "common/errors.h"
#include "common/gbk.h"
#include "common/numbers.h"
#include "form/main_form.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "patch/x86.h"

namespace kelm::patch {

namespace {

// Staging memory handed on from one writer to the next: an Apply stages a
// megabyte in one writer and kilobytes in most, and memory taken anew each
// time costs its page faults again.
thread_local std::vector<std::uint8_t> t_spareArena;

}  // namespace

WriterContext::WriterContext(TMainForm& f, std::string_view writer) : form(f), writer_(writer) {
  arena_.swap(t_spareArena);
  arena_.clear();
  if (form.GameProcess) form.GameProcess->BeginStep(writer_);
}

WriterContext::~WriterContext() {
  if (arena_.capacity() <= t_spareArena.capacity()) return;
  arena_.clear();
  t_spareArena.swap(arena_);
}

void WriterContext::SetCoalescing(bool on) { coalesce_ = on; }

void WriterContext::Put(std::uint32_t address, const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  log_.push_back({address, arena_.size(), size, static_cast<std::uint32_t>(size), 1});
  arena_.insert(arena_.end(), data, data + size);
}

std::uint8_t* WriterContext::StageTable(std::uint32_t address, std::uint32_t stride, std::size_t recordSize,
                                        std::uint32_t count) {
  if (recordSize == 0 || count == 0) return arena_.data() + arena_.size();
  if (recordSize > stride) throw std::invalid_argument("table records must be no longer than their stride");
  if (std::uint64_t{address} + std::uint64_t{stride} * (count - 1) + recordSize > 0x100000000ull)
    throw std::out_of_range("table past the end of the address space");
  const std::size_t offset = arena_.size();
  log_.push_back({address, offset, recordSize, stride, count});
  arena_.resize(offset + recordSize * count);
  return arena_.data() + offset;
}

void WriterContext::Table(std::uint32_t address, std::uint32_t stride, std::size_t recordSize,
                          std::span<const std::uint8_t> records) {
  if (recordSize == 0 || records.empty()) return;
  if (records.size() % recordSize != 0) throw std::invalid_argument("table records must be whole");
  std::uint8_t* to = StageTable(address, stride, recordSize, static_cast<std::uint32_t>(records.size() / recordSize));
  std::memcpy(to, records.data(), records.size());
}

// Every record of every piece, in the order staged.
template <typename Visit>
void WriterContext::ForEachElement(Visit visit) const {
  for (const Piece& p : log_)
    for (std::uint32_t k = 0; k < p.count; ++k)
      visit(Element{std::uint64_t{p.address} + std::uint64_t{p.stride} * k, arena_.data() + p.offset + p.size * k,
                    p.size});
}

// The union of the staged writes as runs apart from one another (touching
// writes join), each holding the bytes the last write to every address left.
// A run of one write, or of touching writes whose bytes follow one another
// in the arena, points into the arena itself; only runs where writes
// overlap, or touch from apart in the arena, are laid out anew in `bytes`.
std::vector<platform::WriteRun> WriterContext::Merge(std::vector<std::uint8_t>& bytes) const {
  struct Item {
    std::uint64_t address;
    const std::uint8_t* data;
    std::size_t size;
    std::size_t made;  // its place in the order of staging
  };
  // The pieces by address. When their extents lie apart, their records in
  // that order are in address order too (a table's records are), so only
  // the pieces need sorting; otherwise every record is sorted.
  std::vector<std::size_t> pieces(log_.size());
  std::vector<std::size_t> firstMade(log_.size());
  std::size_t items = 0;
  for (std::size_t i = 0; i < log_.size(); ++i) {
    pieces[i] = i;
    firstMade[i] = items;
    items += log_[i].count;
  }
  const auto startOf = [&](std::size_t i) { return std::uint64_t{log_[i].address}; };
  const auto endOf = [&](std::size_t i) {
    const Piece& p = log_[i];
    return std::uint64_t{p.address} + std::uint64_t{p.stride} * (p.count - 1) + p.size;
  };
  const auto byStart = [&](std::size_t a, std::size_t b) { return startOf(a) < startOf(b); };
  if (!std::is_sorted(pieces.begin(), pieces.end(), byStart)) std::stable_sort(pieces.begin(), pieces.end(), byStart);
  bool apart = true;
  for (std::size_t i = 1; i < pieces.size() && apart; ++i) apart = endOf(pieces[i - 1]) <= startOf(pieces[i]);

  // Kept from one commit to the next, like the staging memory.
  thread_local std::vector<Item> order;
  order.clear();
  order.reserve(items);
  const auto add = [&](std::size_t i) {
    const Piece& p = log_[i];
    for (std::uint32_t k = 0; k < p.count; ++k)
      order.push_back({std::uint64_t{p.address} + std::uint64_t{p.stride} * k, arena_.data() + p.offset + p.size * k,
                       p.size, firstMade[i] + k});
  };
  if (apart) {
    for (std::size_t i : pieces) add(i);
  } else {
    for (std::size_t i = 0; i < log_.size(); ++i) add(i);
    std::stable_sort(order.begin(), order.end(), [](const Item& a, const Item& b) { return a.address < b.address; });
  }

  std::vector<platform::WriteRun> runs;
  std::vector<std::pair<std::size_t, std::size_t>> laidOut;  // run, offset into bytes
  std::vector<Item> group;
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i + 1;
    std::uint64_t end = order[i].address + order[i].size;
    bool chain = true;  // touching only, and following one another in the arena
    while (j < order.size() && order[j].address <= end) {
      chain = chain && order[j].address == end && order[j - 1].data + order[j - 1].size == order[j].data;
      end = std::max(end, order[j].address + order[j].size);
      ++j;
    }
    const auto start = static_cast<std::uint32_t>(order[i].address);
    const auto size = static_cast<std::size_t>(end - order[i].address);
    if (chain) {
      runs.push_back({start, order[i].data, size});
    } else {
      group.assign(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
      std::sort(group.begin(), group.end(), [](const Item& a, const Item& b) { return a.made < b.made; });
      const std::size_t offset = bytes.size();
      bytes.resize(offset + size);
      for (const Item& e : group)  // in the order made: later writes win
        std::memcpy(bytes.data() + offset + (e.address - order[i].address), e.data, e.size);
      laidOut.emplace_back(runs.size(), offset);
      runs.push_back({start, nullptr, size});
    }
    i = j;
  }
  for (const auto& [run, offset] : laidOut) runs[run].data = bytes.data() + offset;
  return runs;
}

void WriterContext::Overlay(std::uint32_t address, std::uint8_t* buffer, std::size_t size) const {
  const std::uint64_t start = address, end = start + size;
  for (const Piece& p : log_) {
    // Only the records of a table that can meet the range.
    std::uint64_t k = 0, last = p.count;
    if (p.count > 1) {
      if (start > p.address) k = std::min<std::uint64_t>((start - p.address) / p.stride, p.count);
      last = end <= p.address ? 0 : std::min<std::uint64_t>((end - 1 - p.address) / p.stride + 1, p.count);
    }
    for (; k < last; ++k) {
      const std::uint64_t at = std::uint64_t{p.address} + std::uint64_t{p.stride} * k;
      const std::uint64_t from = std::max(start, at);
      const std::uint64_t to = std::min(end, at + p.size);
      if (from < to)
        std::memcpy(buffer + (from - start), arena_.data() + p.offset + p.size * k + (from - at), to - from);
    }
  }
}

bool WriterContext::StagedCovers(std::uint32_t address, std::uint32_t length) const {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
  const std::uint64_t end = std::uint64_t{address} + length;
  ForEachElement([&](const Element& e) {
    const std::uint64_t eEnd = e.address + e.size;
    if (eEnd > address && e.address < end) spans.emplace_back(e.address, eEnd);
  });
  std::sort(spans.begin(), spans.end());
  std::uint64_t covered = address;
  for (const auto& [from, to] : spans) {
    if (from > covered) break;
    covered = std::max(covered, to);
  }
  return covered >= end;
}

int WriterContext::Commit() {
  std::vector<std::uint8_t> merged;
  std::vector<platform::WriteRun> runs;
  if (coalesce_) {
    runs = Merge(merged);
  } else {
    ForEachElement([&](const Element& e) { runs.push_back({static_cast<std::uint32_t>(e.address), e.data, e.size}); });
  }
  int failed = 0;
  platform::Process* process = form.GameProcess.get();
  if (!runs.empty()) {
    if (!process) {
      failed = static_cast<int>(runs.size());
    } else {
      process->BeginStep(writer_);
      const platform::RunsResult r = process->WriteRuns(runs);
      failed = r.failed;
      processWrites_ += r.calls;
    }
  }
  if (process) {
    // A block counts as installed only when all of it went in.
    if (failed == 0)
      for (const patch::Block* b : blocks_) Installed().InstallBlock(process->Id(), *b);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    spans.reserve(runs.size());
    for (const platform::WriteRun& r : runs) spans.emplace_back(r.address, static_cast<std::uint32_t>(r.size));
    Installed().Written(process->Id(), spans);
  }
  for (const TagSet& t : tags_) *t.tag = t.value;
  failed_ += failed;
  committedNotes_ = notes_.size();
  Discard();
  return failed;
}

void WriterContext::Discard() {
  arena_.clear();
  log_.clear();
  blocks_.clear();
  tags_.clear();
  notes_.resize(committedNotes_);
}

void WriterContext::Int(std::uint32_t address, std::uint32_t width, std::uint32_t value) {
  if (width != 1 && width != 2 && width != 4) throw std::invalid_argument("width must be 1, 2 or 4");
  std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                       static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  Put(address, b, width);
}

void WriterContext::U8(std::uint32_t address, std::uint32_t value) { Int(address, 1, value); }
void WriterContext::U16(std::uint32_t address, std::uint32_t value) { Int(address, 2, value); }
void WriterContext::U32(std::uint32_t address, std::uint32_t value) { Int(address, 4, value); }

void WriterContext::F32(std::uint32_t address, float value) {
  U32(address, std::bit_cast<std::uint32_t>(value));
}

void WriterContext::Bytes(std::uint32_t address, std::span<const std::uint8_t> bytes) {
  Put(address, bytes.data(), bytes.size());
}

void WriterContext::Bytes(std::uint32_t address, std::initializer_list<std::uint8_t> bytes) {
  Put(address, bytes.begin(), bytes.size());
}

void WriterContext::Write(const Patch& patch) { Bytes(patch.address, patch.bytes); }

void WriterContext::Write(std::span<const Patch> patches) {
  for (const Patch& p : patches) Write(p);
}

void WriterContext::Block(const patch::Block& block) {
  Bytes(block.address, block.bytes);
  blocks_.push_back(&block);
}

void WriterContext::Block(std::string_view name) {
  const patch::Block* block = FindBlock(name);
  if (!block) throw std::out_of_range("no block named " + std::string(name));
  Block(*block);
}

void WriterContext::BlockValue(const patch::Block& block, std::string_view label,
                               std::uint32_t value) {
  const patch::BlockValue& v = block.value(label);
  Int(block.address + v.offset, v.width, value);
}

void WriterContext::Jump(std::uint32_t site, std::uint32_t target, std::uint32_t length) {
  Bytes(site, HookBytes(0xE9, site, target, length));
}

void WriterContext::Call(std::uint32_t site, std::uint32_t target, std::uint32_t length) {
  Bytes(site, HookBytes(0xE8, site, target, length));
}

void WriterContext::Slot(std::uint32_t site, std::optional<std::uint32_t> target) {
  if (target) Bytes(site, JumpBytes(site, *target));
  else Bytes(site, kEmptySlot);
}

std::string WriterContext::GameText(std::string_view utf8, std::size_t length, bool simplified) {
  std::string out = GbkFromUtf8(utf8);
  std::size_t cut = 0;
  while (cut < out.size()) {
    const auto lead = static_cast<unsigned char>(out[cut]);
    const std::size_t n = (lead >= 0x81 && lead <= 0xFE && cut + 1 < out.size()) ? 2 : 1;
    if (cut + n > length) break;
    cut += n;
  }
  out.resize(cut);
  GbkToBig5InPlace(out, simplified);
  out.resize(length, '\0');
  return out;
}

void WriterContext::Text(std::uint32_t address, std::string_view utf8, std::size_t length) {
  const std::string text = GameText(utf8, length, form.SpBtnSChn.Down());
  Put(address, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void WriterContext::Stop(std::string_view message) {
  if (form.ui) form.ui->ShowMessage(std::string(message));
  throw WriterStopped{std::string(message)};
}

std::int32_t WriterContext::Value(std::string_view text, std::int32_t lo, std::int32_t hi,
                                  std::string_view message) {
  try {
    return StrToIntInRange(text, lo, hi);
  } catch (const ValueError&) {
    Stop(message);
  }
}

std::int32_t WriterContext::Value(const TEdit& edit, std::int32_t lo, std::int32_t hi,
                                  std::string_view message) {
  return Value(edit.Text(), lo, hi, message);
}

std::int32_t WriterContext::Value(const TSpinEdit& edit, std::int32_t lo, std::int32_t hi,
                                  std::string_view message) {
  return Value(edit.Text(), lo, hi, message);
}

bool WriterContext::ReadGame(std::uint32_t address, void* buffer, std::size_t size) {
  platform::Process* process = form.GameProcess.get();
  if (!process) return false;
  platform::IoResult r = process->Read(address, buffer, size);
  return r.ok && r.bytes == size;
}

bool WriterContext::Read(std::uint32_t address, void* buffer, std::size_t size) {
  if (!ReadGame(address, buffer, size)) return false;
  Overlay(address, static_cast<std::uint8_t*>(buffer), size);
  return true;
}

std::optional<std::uint32_t> WriterContext::ReadU32(std::uint32_t address) {
  std::uint8_t b[4];
  if (!Read(address, b, 4)) return std::nullopt;
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

bool WriterContext::HostInstalled(std::uint32_t address, std::uint32_t length) const {
  platform::Process* process = form.GameProcess.get();
  if (!process) return false;
  if (const patch::Block* host = BlockHolding(address, length)) {
    if (Installed().HasBlock(process->Id(), host->name)) return true;
    return std::find(blocks_.begin(), blocks_.end(), host) != blocks_.end();
  }
  return Installed().Covered(process->Id(), address, length) || StagedCovers(address, length);
}

namespace {
HostCodeNamer g_hostCodeNamer = nullptr;
}  // namespace

void SetHostCodeNamer(HostCodeNamer namer) { g_hostCodeNamer = namer; }

void WriterContext::SkipHostWrite(std::uint32_t address, std::uint32_t length) {
  const patch::Block* host = BlockHolding(address, length);
  char where[16];
  std::snprintf(where, sizeof where, "0x%08X", address);
  std::string line = "跳过写入" + std::string(where);
  const std::string step = g_hostCodeNamer ? g_hostCodeNamer(address, length) : std::string();
  if (!step.empty())
    line += "：" + step + "的代码未写入游戏" + (host ? "（代码块" + std::string(host->name) + "）" : "");
  else if (host)
    line += "：代码块" + std::string(host->name) + "（" + std::string(host->owner) + "）未写入游戏";
  else
    line += "：该处代码未写入游戏";
  Note(std::move(line));
}

bool WriterContext::HostBytes(std::uint32_t address, std::span<const std::uint8_t> bytes) {
  const auto length = static_cast<std::uint32_t>(bytes.size());
  if (!HostInstalled(address, length)) {
    SkipHostWrite(address, length);
    return false;
  }
  Bytes(address, bytes);
  return true;
}

bool WriterContext::HostBytes(std::uint32_t address, std::initializer_list<std::uint8_t> bytes) {
  return HostBytes(address, std::span<const std::uint8_t>(bytes.begin(), bytes.size()));
}

bool WriterContext::HostInt(std::uint32_t address, std::uint32_t width, std::uint32_t value) {
  if (width != 1 && width != 2 && width != 4) throw std::invalid_argument("width must be 1, 2 or 4");
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                             static_cast<std::uint8_t>(value >> 16),
                             static_cast<std::uint8_t>(value >> 24)};
  return HostBytes(address, std::span<const std::uint8_t>(b, width));
}

bool WriterContext::HostF32(std::uint32_t address, float value) {
  return HostInt(address, 4, std::bit_cast<std::uint32_t>(value));
}

bool WriterContext::HostBlockValue(const patch::Block& host, std::string_view label,
                                   std::uint32_t value) {
  const patch::BlockValue& v = host.value(label);
  return HostInt(host.address + v.offset, v.width, value);
}

bool WriterContext::HostSlot(std::uint32_t site, std::optional<std::uint32_t> target) {
  if (target) return HostBytes(site, JumpBytes(site, *target));
  return HostBytes(site, kEmptySlot);
}

bool WriterContext::HostJump(std::uint32_t site, std::uint32_t target, std::uint32_t length) {
  return HostBytes(site, HookBytes(0xE9, site, target, length));
}

bool WriterContext::HostCall(std::uint32_t site, std::uint32_t target, std::uint32_t length) {
  return HostBytes(site, HookBytes(0xE8, site, target, length));
}

void WriterContext::StageTag(std::int32_t& tag, std::int32_t value) {
  for (TagSet& t : tags_)
    if (t.tag == &tag) {
      t.value = value;
      return;
    }
  tags_.push_back({&tag, value});
}

std::int32_t WriterContext::StagedTag(const std::int32_t& tag) const {
  for (const TagSet& t : tags_)
    if (t.tag == &tag) return t.value;
  return tag;
}

void WriterContext::SetTag(TEdit& edit, std::int32_t value) { StageTag(edit.Tag, value); }
void WriterContext::SetTag(TSpinEdit& edit, std::int32_t value) { StageTag(edit.Tag, value); }
std::int32_t WriterContext::TagOf(const TEdit& edit) const { return StagedTag(edit.Tag); }
std::int32_t WriterContext::TagOf(const TSpinEdit& edit) const { return StagedTag(edit.Tag); }

void WriterContext::Note(std::string line) { notes_.push_back(std::move(line)); }

void WriterContext::PatchKeepingOriginal(std::uint32_t address,
                                         std::span<const std::uint8_t> bytes) {
  platform::Process* process = form.GameProcess.get();
  const auto length = static_cast<std::uint32_t>(bytes.size());
  if (process && !form.GamePatchedBefore &&
      !Originals().Find(process->Id(), address, length)) {
    std::vector<std::uint8_t> original(length);
    if (ReadGame(address, original.data(), length)) Originals().Keep(process->Id(), address, original);
  }
  Bytes(address, bytes);
}

void WriterContext::RestoreOriginal(std::uint32_t address, std::uint32_t length) {
  platform::Process* process = form.GameProcess.get();
  if (!process) return;
  if (const auto* original = Originals().Find(process->Id(), address, length))
    Bytes(address, *original);
}

int RunWriter(TMainForm& form, std::string_view writer,
              const std::function<void(WriterContext&)>& body) {
  return RunWriter(form, writer, {}, body);
}

int RunWriter(TMainForm& form, std::string_view writer, std::string_view item,
              const std::function<void(WriterContext&)>& body) {
  WriterContext w(form, writer);
  WriterOutcome outcome;
  outcome.writer = std::string(writer);
  outcome.item = std::string(item);
  auto record = [&](WriterOutcome::State state) {
    outcome.state = state;
    outcome.processWrites = w.ProcessWrites();
    outcome.failedWrites = w.FailedWrites();
    outcome.notes = w.Notes();
    form.WriterOutcomes.push_back(std::move(outcome));
  };
  try {
    body(w);
  } catch (const WriterStopped& stop) {
    w.Discard();
    outcome.message = stop.message;
    record(WriterOutcome::State::Stopped);
    return 0;
  } catch (const std::exception& e) {
    w.Discard();
    outcome.message = e.what();
    record(WriterOutcome::State::Failed);
    throw;
  } catch (...) {
    w.Discard();
    record(WriterOutcome::State::Failed);
    throw;
  }
  w.Commit();
  record(WriterOutcome::State::Committed);
  return w.FailedWrites();
}

}  // namespace kelm::patch
