#include "patch/writer_context.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "common/edition.h"
#include "common/errors.h"
#include "common/gbk.h"
#include "common/numbers.h"
#include "form/main_form.h"
#include "patch/originals.h"
#include "patch/x86.h"

namespace kelm::patch {

WriterContext::WriterContext(TMainForm& f, std::string_view writer) : form(f), writer_(writer) {
  if (form.GameProcess) form.GameProcess->BeginStep(writer_);
}

WriterContext::~WriterContext() { Flush(); }

void WriterContext::SetCoalescing(bool on) {
  Flush();
  coalesce_ = on;
}

void WriterContext::Put(std::uint32_t address, const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  if (coalesce_ && !pending_.empty()) {
    const std::uint64_t pStart = pendingAddress_, pEnd = pStart + pending_.size();
    const std::uint64_t nStart = address, nEnd = nStart + size;
    if (nStart <= pEnd && nEnd >= pStart) {  // overlapping or touching
      const std::uint64_t start = std::min(pStart, nStart), end = std::max(pEnd, nEnd);
      if (start < pStart) pending_.insert(pending_.begin(), pStart - start, 0);
      pending_.resize(end - start);
      std::memcpy(pending_.data() + (nStart - start), data, size);
      pendingAddress_ = static_cast<std::uint32_t>(start);
      return;
    }
  }
  Flush();
  pendingAddress_ = address;
  pending_.assign(data, data + size);
  if (!coalesce_) Flush();
}

void WriterContext::Flush() {
  if (pending_.empty()) return;
  platform::Process* process = form.GameProcess.get();
  if (!process) {
    ++failed_;
  } else {
    process->BeginStep(writer_);
    platform::IoResult r = process->Write(pendingAddress_, pending_.data(), pending_.size());
    ++processWrites_;
    if (!r.ok || r.bytes != pending_.size()) ++failed_;
  }
  pending_.clear();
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

void WriterContext::Block(const patch::Block& block) { Bytes(block.address, block.bytes); }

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
  const std::string gbk = GbkFromUtf8(utf8);
  std::size_t cut = 0;
  while (cut < gbk.size()) {
    const auto lead = static_cast<unsigned char>(gbk[cut]);
    const std::size_t n = (lead >= 0x81 && lead <= 0xFE && cut + 1 < gbk.size()) ? 2 : 1;
    if (cut + n > length) break;
    cut += n;
  }
  std::string out = GbkToBig5(std::string_view(gbk).substr(0, cut), simplified);
  out.resize(length, '\0');
  return out;
}

void WriterContext::Text(std::uint32_t address, std::string_view utf8, std::size_t length) {
  const std::string text = GameText(utf8, length, form.SpBtnSChn.Down());
  Put(address, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void WriterContext::Stop(std::string_view message) {
  Flush();
  if (form.ui) form.ui->ShowMessage(std::string(message));
  throw WriterStopped{};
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

bool WriterContext::Read(std::uint32_t address, void* buffer, std::size_t size) {
  Flush();
  platform::Process* process = form.GameProcess.get();
  if (!process) return false;
  platform::IoResult r = process->Read(address, buffer, size);
  return r.ok && r.bytes == size;
}

std::optional<std::uint32_t> WriterContext::ReadU32(std::uint32_t address) {
  std::uint8_t b[4];
  if (!Read(address, b, 4)) return std::nullopt;
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void WriterContext::PatchKeepingOriginal(std::uint32_t address,
                                         std::span<const std::uint8_t> bytes) {
  platform::Process* process = form.GameProcess.get();
  const auto length = static_cast<std::uint32_t>(bytes.size());
  if (process && !form.GamePatchedBefore &&
      !Originals().Find(process->Id(), address, length)) {
    std::vector<std::uint8_t> original(length);
    if (Read(address, original.data(), length)) Originals().Keep(process->Id(), address, original);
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
  WriterContext w(form, writer);
  try {
    body(w);
  } catch (const WriterStopped&) {
  }
  w.Flush();
  return w.FailedWrites();
}

}  // namespace kelm::patch
