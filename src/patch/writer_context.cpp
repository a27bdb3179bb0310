#include "patch/writer_context.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>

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

// The option as a message names it, into `list` once: its caption without
// the colon that leads on to its values ("封官规则:").
void Name(std::vector<std::string>& list, const TCheckBox& option) {
  std::string_view caption = option.Caption();
  for (const std::string_view colon : {":", "："})
    if (caption.ends_with(colon)) caption.remove_suffix(colon.size());
  if (std::find(list.begin(), list.end(), caption) == list.end()) list.emplace_back(caption);
}

}  // namespace

WriterContext::WriterContext(TMainForm& f, std::string_view writer) : form(f), writer_(writer) {
  if (form.GameProcess) form.GameProcess->BeginStep(writer_);
}

WriterContext::~WriterContext() = default;

void WriterContext::SetCoalescing(bool on) { coalesce_ = on; }

void WriterContext::Table(std::uint32_t address, std::uint32_t stride, std::size_t recordSize,
                          std::span<const std::uint8_t> records) {
  if (recordSize == 0 || records.empty()) return;
  if (records.size() % recordSize != 0) throw std::invalid_argument("table records must be whole");
  std::uint8_t* to =
      staged_.Table(address, stride, recordSize, static_cast<std::uint32_t>(records.size() / recordSize));
  std::memcpy(to, records.data(), records.size());
}

int WriterContext::Commit() {
  std::vector<std::uint8_t> merged;
  std::vector<platform::WriteRun> runs;
  if (coalesce_) {
    runs = staged_.Merge(merged);
  } else {
    staged_.ForEach([&](const StagedWrites::Element& e) {
      runs.push_back({static_cast<std::uint32_t>(e.address), e.data, e.size});
    });
  }
  int failed = 0;
  platform::Process* process = form.GameProcess.get();
  // The record says a rule's bytes may be there before they are.
  if (process) {
    RunRecord& record = RunRecords().Of(*process);
    bool changed = false;
    for (std::size_t g = 0; g < kKeptSiteGroups; ++g)
      if (ruleBytes_[g]) changed |= record.RuleBytesIn(static_cast<KeptSites>(g), RunToken(), !unkept_[g]);
    WriteRecord(changed);
  }
  if (!runs.empty()) {
    if (!process) {
      failed = static_cast<int>(runs.size());
    } else {
      process->BeginStep(writer_);
      const platform::RunsResult r = process->WriteRuns(runs);
      failed += r.failed;
      processWrites_ += r.calls;
    }
  }
  if (process) {
    const platform::ProcessKey game = process->Key();
    // A block counts as installed only when all of it went in.
    if (failed == 0)
      for (const patch::Block* b : blocks_) Installed().InstallBlock(game, *b);
    // Only what went in is known as written: after a failure, the runs the
    // game now holds.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    spans.reserve(runs.size());
    std::vector<std::uint8_t> back;
    for (const platform::WriteRun& r : runs) {
      if (failed > 0) {
        back.resize(r.size);
        if (!ReadGame(r.address, back.data(), r.size) || !std::equal(back.begin(), back.end(), r.data)) continue;
      }
      spans.emplace_back(r.address, static_cast<std::uint32_t>(r.size));
    }
    Installed().Written(game, spans);
    // The game's own bytes back at every site of a group it cannot hold the
    // rule's at any more.
    if (failed == 0) {
      RunRecord& record = RunRecords().Of(*process);
      bool changed = false;
      for (std::size_t g = 0; g < kKeptSiteGroups; ++g)
        if (gameBytes_[g] && !ruleBytes_[g] && !leftBehind_[g])
          changed |= record.GameBytesBack(static_cast<KeptSites>(g));
      WriteRecord(changed);
    }
  }
  for (const TagSet& t : tags_) *t.tag = t.value;
  failed_ += failed;
  skipped_ += skippedStaged_;
  skippedStaged_ = 0;
  committedNotes_ = notes_.size();
  for (std::size_t i = 0; i < kLeftInGameLists; ++i) committedLeft_[i] = left_[i].size();
  Discard();
  return failed;
}

void WriterContext::WriteRecord(bool changed) {
  if (!changed) return;
  ++processWrites_;
  // One that does not go in is counted by the store, for Apply to tell
  // with the step's writes.
  RunRecords().Write(*form.GameProcess, writer_);
}

void WriterContext::Discard() {
  staged_.Clear();
  blocks_.clear();
  tags_.clear();
  notes_.resize(committedNotes_);
  for (std::size_t i = 0; i < kLeftInGameLists; ++i) left_[i].resize(committedLeft_[i]);
  skippedStaged_ = 0;
  ruleBytes_.reset();
  unkept_.reset();
  gameBytes_.reset();
  leftBehind_.reset();
}

void WriterContext::Int(std::uint32_t address, std::uint32_t width, std::uint32_t value) {
  if (width != 1 && width != 2 && width != 4) throw std::invalid_argument("width must be 1, 2 or 4");
  std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                       static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  staged_.Put(address, b, width);
}

void WriterContext::U8(std::uint32_t address, std::uint32_t value) { Int(address, 1, value); }
void WriterContext::U16(std::uint32_t address, std::uint32_t value) { Int(address, 2, value); }
void WriterContext::U32(std::uint32_t address, std::uint32_t value) { Int(address, 4, value); }

void WriterContext::F32(std::uint32_t address, float value) {
  U32(address, std::bit_cast<std::uint32_t>(value));
}

void WriterContext::Bytes(std::uint32_t address, std::span<const std::uint8_t> bytes) {
  staged_.Put(address, bytes.data(), bytes.size());
}

void WriterContext::Bytes(std::uint32_t address, std::initializer_list<std::uint8_t> bytes) {
  staged_.Put(address, bytes.begin(), bytes.size());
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
  staged_.Put(address, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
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
  staged_.Overlay(address, static_cast<std::uint8_t*>(buffer), size);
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
    if (Installed().HasBlock(process->Key(), host->name)) return true;
    return std::find(blocks_.begin(), blocks_.end(), host) != blocks_.end();
  }
  return Installed().Covered(process->Key(), address, length) || staged_.Covers(address, length);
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
  Skip(std::move(line));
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

void WriterContext::Skip(std::string line) {
  Note(std::move(line));
  ++skippedStaged_;
}

SiteBytes WriterContext::NotKept(KeptSites group) {
  platform::Process* process = form.GameProcess.get();
  if (!process) return SiteBytes::Unknown;
  return RunRecords().Of(*process).NotKept(group, RunToken());
}

std::optional<std::vector<std::uint8_t>> WriterContext::GameBytes(KeptSites group, std::uint32_t address,
                                                                  std::uint32_t length) {
  platform::Process* process = form.GameProcess.get();
  if (!process) return std::nullopt;
  if (const auto* kept = Originals().Find(process->Key(), address, length)) return *kept;
  if (NotKept(group) != SiteBytes::GameOwn) return std::nullopt;
  std::vector<std::uint8_t> bytes(length);
  if (!ReadGame(address, bytes.data(), length)) return std::nullopt;
  return bytes;
}

void WriterContext::PatchKeepingOriginal(KeptSites group, std::uint32_t address,
                                         std::span<const std::uint8_t> bytes) {
  const auto length = static_cast<std::uint32_t>(bytes.size());
  if (platform::Process* process = form.GameProcess.get();
      process && !Originals().Find(process->Key(), address, length)) {
    std::optional<std::vector<std::uint8_t>> original = GameBytes(group, address, length);
    if (original) Originals().Keep(process->Key(), address, std::move(*original), static_cast<std::uint8_t>(group));
    else unkept_.set(static_cast<std::size_t>(group));
  }
  ruleBytes_.set(static_cast<std::size_t>(group));
  Bytes(address, bytes);
}

void WriterContext::RestoreOriginal(KeptSites group, std::uint32_t address, std::uint32_t length,
                                    const TCheckBox& option) {
  platform::Process* process = form.GameProcess.get();
  if (!process) return;
  const auto g = static_cast<std::size_t>(group);
  if (const auto* original = Originals().Find(process->Key(), address, length)) {
    Bytes(address, *original);
    gameBytes_.set(g);
    return;
  }
  const SiteBytes there = NotKept(group);
  if (there == SiteBytes::GameOwn) {
    gameBytes_.set(g);  // no run changed the site
    return;
  }
  Name(left_[LeftInGameList(option.Checked(), there == SiteBytes::Unknown)], option);
  leftBehind_.set(g);
}

void NameLeftInGame(TMainForm& form, std::span<const KeptSitesUse> uses, WriterOutcome& outcome) {
  platform::Process* process = form.GameProcess.get();
  if (!process) return;
  const RunRecord& record = RunRecords().Of(*process);
  for (const KeptSitesUse& use : uses) {
    if (!use.gameBytes || !use.option ||
        Originals().KeptAny(process->Key(), static_cast<std::uint8_t>(use.group)))
      continue;
    const SiteBytes there = record.NotKept(use.group, RunToken());
    if (there == SiteBytes::GameOwn) continue;
    Name(outcome.*kLeftInGame[LeftInGameList(use.option->Checked(), there == SiteBytes::Unknown)], *use.option);
  }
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
    outcome.skippedWrites = w.SkippedWrites();
    outcome.notes = w.Notes();
    for (std::size_t i = 0; i < kLeftInGameLists; ++i) outcome.*kLeftInGame[i] = w.LeftInGame(i);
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
  // Whatever goes wrong in the commit, its runs may be in the game: the
  // writer committed, one write counted as failed, and why is kept.
  try {
    w.Commit();
  } catch (const std::exception& e) {
    w.CountFailedWrite();
    outcome.message = e.what();
  } catch (...) {
    w.CountFailedWrite();
  }
  record(WriterOutcome::State::Committed);
  return w.FailedWrites();
}

}  // namespace kelm::patch
