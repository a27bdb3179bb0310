/*
 * Runs assembled blocks under Unicorn in 32-bit x86 mode so tests can call them like functions.
 * Emu maps memory on demand in 4 KiB pages tracked in the sorted pages_, loads block bytes, hands
 * out zeroed heap memory and map cells, and lets tests replace routines at fixed addresses with
 * C++ stubs. Run builds a frame from a CallSpec, with arguments, registers and kTrap as return
 * address, runs until eip reaches kTrap, then checks the bytes removed from the stack and that
 * ebx, esi, edi and ebp are kept. EmuHooks bridge Unicorn's callbacks to Emu: the code hook runs
 * stubs, while invalid-memory and interrupt hooks leave a message in fault_ that Run throws as
 * EmuError.
 */
#include "emu.h"

#include <unicorn/unicorn.h>

#include <algorithm>
#include <bit>
#include <cstdio>

namespace kelm::emu {

namespace {
constexpr std::uint32_t kPage = 0x1000;
constexpr std::uint32_t kStackBase = 0x0FF00000;
constexpr std::uint32_t kStackSize = 0x100000;
// Arguments sit just below this; the stack mapping goes on 0x10000 bytes above it, up to
// 0x10000000.
constexpr std::uint32_t kStackTop = 0x0FFF0000;
constexpr std::uint32_t kTrap = 0x7FFE0000;  // return address of every call
constexpr std::uint32_t kHeapBase = 0x20000000;
// Written to ecx and edx after every stub, so code that expects them kept across a call sees a
// changed value.
constexpr std::uint32_t kScrambled = 0xDEADBEEF;

std::string Hex(std::uint64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
  return buf;
}
}  // namespace

struct EmuHooks {
  // Fires when execution reaches a stub's address, before its ret runs: the result goes to eax,
  // and the ret then pops the frame. An exception from the stub is caught here and carried to Run
  // in fault_, with emulation stopped.
  static void OnCode(uc_engine* uc, std::uint64_t address, std::uint32_t, void* user) {
    auto* self = static_cast<Emu*>(user);
    auto it = self->stubs_.find(static_cast<std::uint32_t>(address));
    if (it == self->stubs_.end()) return;
    try {
      std::uint32_t eax = it->second.fn(*self);
      std::uint32_t scrambled = kScrambled;
      uc_reg_write(uc, UC_X86_REG_EAX, &eax);
      uc_reg_write(uc, UC_X86_REG_ECX, &scrambled);
      uc_reg_write(uc, UC_X86_REG_EDX, &scrambled);
      if (self->running_) self->running_->stubCalls.push_back(static_cast<std::uint32_t>(address));
    } catch (const std::exception& e) {
      self->fault_ = "stub " + Hex(address) + " failed: " + e.what();
      uc_emu_stop(uc);
    }
  }

  // Returning false makes Unicorn stop with an error, which Run replaces with fault_ since that is
  // checked first.
  static bool OnInvalid(uc_engine* uc, uc_mem_type type, std::uint64_t address, int size,
                        std::int64_t, void* user) {
    auto* self = static_cast<Emu*>(user);
    std::uint32_t eip = 0;
    uc_reg_read(uc, UC_X86_REG_EIP, &eip);
    const char* kind = type == UC_MEM_FETCH_UNMAPPED ? "fetch from"
                       : type == UC_MEM_WRITE_UNMAPPED ? "write to"
                                                       : "read of";
    self->fault_ = std::string(kind) + " unmapped " + Hex(address) + " (" + std::to_string(size) +
                   " bytes) at eip " + Hex(eip) + " (an unstubbed game routine or unmodelled memory?)";
    return false;
  }

  static void OnInterrupt(uc_engine* uc, std::uint32_t number, void* user) {
    auto* self = static_cast<Emu*>(user);
    std::uint32_t eip = 0;
    uc_reg_read(uc, UC_X86_REG_EIP, &eip);
    // After int3 eip points past the one-byte instruction, so eip - 1 is the 0xCC byte that was
    // reached.
    self->fault_ = number == 3 ? "reached int3 (0xCC padding) at " + Hex(eip - 1)
                               : "interrupt " + std::to_string(number) + " at " + Hex(eip);
    uc_emu_stop(uc);
  }
};

CallSpec Cdecl(std::uint32_t entry, std::vector<std::uint32_t> args, Regs regs) {
  return {entry, std::move(args), regs, 0};
}

// The callee pops its arguments: three arguments give removes = 12.
CallSpec Stdcall(std::uint32_t entry, std::vector<std::uint32_t> args, Regs regs) {
  auto n = static_cast<std::uint32_t>(args.size() * 4);
  return {entry, std::move(args), regs, n};
}

CallSpec Thiscall(std::uint32_t entry, std::uint32_t object, std::vector<std::uint32_t> args,
                  Regs regs) {
  regs.ecx = object;
  return Stdcall(entry, std::move(args), regs);
}

Emu::Emu() : heapNext_(kHeapBase) {
  Check(uc_open(UC_ARCH_X86, UC_MODE_32, &uc_), "open");
  Map(kStackBase, kStackSize);
  std::vector<std::uint8_t> trap(kPage, 0xF4);
  Write(kTrap, trap);
  uc_hook hook;
  // The 1, 0 range, begin above end, makes these hooks cover every address.
  Check(uc_hook_add(uc_, &hook, UC_HOOK_MEM_INVALID, reinterpret_cast<void*>(&EmuHooks::OnInvalid),
                    this, 1, 0),
        "hook");
  Check(uc_hook_add(uc_, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&EmuHooks::OnInterrupt), this,
                    1, 0),
        "hook");
}

Emu::~Emu() {
  if (uc_) uc_close(uc_);
}

void Emu::Check(int err, const char* what) {
  if (err != UC_ERR_OK)
    throw EmuError(std::string("unicorn ") + what + ": " + uc_strerror(static_cast<uc_err>(err)));
}

bool Emu::Mapped(std::uint32_t page) const {
  return std::binary_search(pages_.begin(), pages_.end(), page);
}

// Rounds outward to whole pages and maps each run of unmapped pages with one uc_mem_map call:
// address 0x1ff8 with size 0x10 gives pages 0x1000 and 0x2000. The end is computed in 64 bits so a
// range ending at 4 GiB does not wrap.
void Emu::Map(std::uint32_t address, std::uint32_t size) {
  if (size == 0) return;
  const std::uint64_t first = address & ~(kPage - 1);
  const std::uint64_t last = (static_cast<std::uint64_t>(address) + size + kPage - 1) & ~std::uint64_t(kPage - 1);
  std::uint64_t p = first;
  while (p < last) {
    if (Mapped(static_cast<std::uint32_t>(p))) {
      p += kPage;
      continue;
    }
    std::uint64_t end = p;
    while (end < last && !Mapped(static_cast<std::uint32_t>(end))) end += kPage;
    Check(uc_mem_map(uc_, p, end - p, UC_PROT_ALL), "map");
    for (std::uint64_t q = p; q < end; q += kPage) pages_.push_back(static_cast<std::uint32_t>(q));
    // Kept sorted for the binary search in Mapped.
    std::sort(pages_.begin(), pages_.end());
    p = end;
  }
}

void Emu::Write(std::uint32_t address, std::span<const std::uint8_t> bytes) {
  Map(address, static_cast<std::uint32_t>(bytes.size()));
  Check(uc_mem_write(uc_, address, bytes.data(), bytes.size()), "write");
  // Code that already ran is cached translated; rewritten code must run anew.
  if (!bytes.empty())
    Check(uc_ctl_remove_cache(uc_, address, address + static_cast<std::uint64_t>(bytes.size())),
          "cache");
}

void Emu::WriteU8(std::uint32_t address, std::uint8_t value) { Write(address, {&value, 1}); }

void Emu::WriteU16(std::uint32_t address, std::uint16_t value) {
  std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
  Write(address, b);
}

void Emu::WriteU32(std::uint32_t address, std::uint32_t value) {
  // Little-endian, lowest byte first, as x86 stores it.
  std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                       static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  Write(address, b);
}

void Emu::WriteF32(std::uint32_t address, float value) {
  WriteU32(address, std::bit_cast<std::uint32_t>(value));
}

std::vector<std::uint8_t> Emu::Read(std::uint32_t address, std::uint32_t size) {
  std::vector<std::uint8_t> out(size);
  if (uc_mem_read(uc_, address, out.data(), size) != UC_ERR_OK)
    throw EmuError("read of unmapped " + Hex(address));
  return out;
}

std::uint8_t Emu::ReadU8(std::uint32_t address) { return Read(address, 1)[0]; }

std::uint16_t Emu::ReadU16(std::uint32_t address) {
  auto b = Read(address, 2);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t Emu::ReadU32(std::uint32_t address) {
  auto b = Read(address, 4);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

float Emu::ReadF32(std::uint32_t address) { return std::bit_cast<float>(ReadU32(address)); }

// A bump allocator that never frees: Alloc(10) at 0x20000000 returns that address and moves
// heapNext_ to 0x20000010, keeping every allocation 16-byte aligned. Only size bytes are mapped
// and zeroed.
std::uint32_t Emu::Alloc(std::uint32_t size) {
  const std::uint32_t at = heapNext_;
  heapNext_ += (size + 15) & ~15u;
  Map(at, size);
  std::vector<std::uint8_t> zero(size, 0);
  Write(at, zero);
  return at;
}

void Emu::Load(const patch::Block& block) { Write(block.address, block.bytes); }

void Emu::Load(std::span<const patch::Block* const> blocks) {
  for (const patch::Block* b : blocks) Load(*b);
}

// Each half is taken as its 16-bit two's complement, first in the low half: PackedPos(-1, 2) is
// 0x0002FFFF.
std::uint32_t Emu::PackedPos(std::int16_t first, std::int16_t second) {
  return static_cast<std::uint16_t>(first) | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(second)) << 16);
}

std::uint32_t Emu::CellAddress(int first, int second) {
  // Row-major: cell (first, second) lies first * kMapSide + second cells past kMapCells.
  return kMapCells + static_cast<std::uint32_t>(first * kMapSide + second) * kCellSize;
}

void Emu::SetCell(int first, int second, std::uint32_t word0, std::uint32_t word1) {
  // Maps the whole grid on every call; Map skips pages already mapped.
  Map(kMapCells, kMapSide * kMapSide * kCellSize);
  WriteU32(CellAddress(first, second), word0);
  WriteU32(CellAddress(first, second) + 4, word1);
}

// Writes ret, or ret with removes for a routine that pops its arguments. The code hook is added
// only for the first stub at an address; later calls replace just the function.
void Emu::Stub(std::uint32_t address, std::uint32_t removes, StubFn fn) {
  if (removes) {
    std::uint8_t ret[3] = {0xC2, static_cast<std::uint8_t>(removes), static_cast<std::uint8_t>(removes >> 8)};
    Write(address, ret);
  } else {
    std::uint8_t ret = 0xC3;
    Write(address, {&ret, 1});
  }
  if (!stubs_.count(address)) {
    uc_hook hook;
    Check(uc_hook_add(uc_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&EmuHooks::OnCode), this,
                      address, address),
          "hook");
  }
  stubs_[address] = {removes, std::move(fn)};
}

void Emu::StubLookup(std::uint32_t address, std::uint32_t removes,
                     std::map<std::uint32_t, std::uint32_t> table) {
  Stub(address, removes, [table = std::move(table)](Emu& e) {
    auto it = table.find(e.Arg(0));
    // An argument missing from the table yields 0.
    return it == table.end() ? 0u : it->second;
  });
}

std::uint32_t Emu::Reg(int ucRegister) {
  std::uint32_t v = 0;
  Check(uc_reg_read(uc_, ucRegister, &v), "register");
  return v;
}

// At a stub's hook esp points at the return address, so argument i lies at esp + 4 + 4i.
std::uint32_t Emu::Arg(int i) { return ReadU32(Reg(UC_X86_REG_ESP) + 4 + 4 * static_cast<std::uint32_t>(i)); }

Result Emu::Run(const CallSpec& call, std::uint64_t maxInstructions) {
  const auto argBytes = static_cast<std::uint32_t>(call.args.size() * 4);
  // Arguments fill kStackTop - argBytes upward, and kTrap is pushed below them as the return
  // address.
  std::uint32_t esp = kStackTop - argBytes;
  for (std::size_t i = 0; i < call.args.size(); ++i) WriteU32(esp + 4 * static_cast<std::uint32_t>(i), call.args[i]);
  esp -= 4;
  WriteU32(esp, kTrap);

  const Regs& r = call.regs;
  const std::pair<int, std::uint32_t> in[] = {
      {UC_X86_REG_EAX, r.eax}, {UC_X86_REG_ECX, r.ecx}, {UC_X86_REG_EDX, r.edx},
      {UC_X86_REG_EBX, r.ebx}, {UC_X86_REG_ESI, r.esi}, {UC_X86_REG_EDI, r.edi},
      {UC_X86_REG_EBP, r.ebp}, {UC_X86_REG_ESP, esp}};
  for (auto [reg, value] : in) Check(uc_reg_write(uc_, reg, &value), "register");
  std::uint32_t eflags = 0x202;
  Check(uc_reg_write(uc_, UC_X86_REG_EFLAGS, &eflags), "register");

  Result result;
  running_ = &result;
  fault_.clear();
  const uc_err err = uc_emu_start(uc_, call.entry, kTrap, 0, maxInstructions);
  running_ = nullptr;
  const std::uint32_t eip = Reg(UC_X86_REG_EIP);
  // Tested first because hooks that call uc_emu_stop set fault_ while err may still be UC_ERR_OK.
  if (!fault_.empty()) throw EmuError(fault_);
  if (err != UC_ERR_OK) throw EmuError(std::string(uc_strerror(err)) + " at eip " + Hex(eip));
  if (eip != kTrap)
    throw EmuError("did not return within " + std::to_string(maxInstructions) +
                   " instructions (eip " + Hex(eip) + ")");

  result.regs = {Reg(UC_X86_REG_EAX), Reg(UC_X86_REG_ECX), Reg(UC_X86_REG_EDX), Reg(UC_X86_REG_EBX),
                 Reg(UC_X86_REG_ESI), Reg(UC_X86_REG_EDI), Reg(UC_X86_REG_EBP)};
  result.eax = result.regs.eax;
  result.flags = Reg(UC_X86_REG_EFLAGS);

  // With two arguments esp starts at kStackTop - 12: a ret 8 leaves kStackTop and removed = 8, a
  // plain ret leaves kStackTop - 8 and removed = 0. An esp left below its starting point prints as
  // a negative count.
  const std::uint32_t removed = Reg(UC_X86_REG_ESP) - (kStackTop - argBytes);
  if (removed != call.removes)
    throw EmuError("removed " + std::to_string(static_cast<std::int32_t>(removed)) +
                   " argument bytes, expected " + std::to_string(call.removes));
  // Each pair is the value passed in and the value after the return; any difference throws.
  const std::pair<const char*, std::pair<std::uint32_t, std::uint32_t>> kept[] = {
      {"ebx", {r.ebx, result.regs.ebx}}, {"esi", {r.esi, result.regs.esi}},
      {"edi", {r.edi, result.regs.edi}}, {"ebp", {r.ebp, result.regs.ebp}}};
  for (const auto& [name, values] : kept)
    if (values.first != values.second)
      throw EmuError(std::string(name) + " changed from " + Hex(values.first) + " to " +
                     Hex(values.second));
  return result;
}

}  // namespace kelm::emu
