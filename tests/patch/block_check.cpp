/*
 * Static checks of assembled x86-32 blocks and site tables, each returning readable problem lines.
 * ForEachInstruction decodes a block with Capstone from its first byte to its end, stepping over
 * data spans and 0xCC bytes, and hands each instruction to a callback. DecodeProblems uses that
 * walk to record instruction starts, operand fields and relative branch targets, then checks
 * branches, entries and value slots against them. RoutineTableCalls turns each instruction into a
 * TableStep and runs a worklist dataflow over register bits to find slot calls through a loaded
 * routine table. OverlapProblems and BranchLiteralProblems work on addresses only: one sorts
 * intervals, the other re-decodes stated branches.
 */
#include "block_check.h"

#include <capstone/capstone.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "patch/x86.h"

namespace kelm::patch::check {

namespace {

// Lowercase hex with a 0x prefix; 24 bytes hold the widest 64-bit value, which is 18 characters
// plus the terminator.
std::string Hex(std::uint64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
  return buf;
}

// Each span is the half-open range [offset, offset + length); the first span holding the byte
// wins, and nullptr means the byte is code or padding.
const BlockSpan* DataAt(const Block& b, std::uint32_t offset) {
  for (const BlockSpan& s : b.data)
    if (offset >= s.offset && offset < s.offset + s.length) return &s;
  return nullptr;
}

// Execution never continues at the next byte after these; conditional jumps and calls are not
// listed, so they are expected to fall through.
bool EndsFlow(const cs_insn& insn) {
  switch (insn.id) {
    case X86_INS_RET: case X86_INS_RETF: case X86_INS_RETFQ: case X86_INS_JMP: case X86_INS_LJMP:
    case X86_INS_IRET: case X86_INS_IRETD: case X86_INS_UD2: case X86_INS_HLT:
      return true;
    default:
      return false;
  }
}

// A jump or call whose single operand is an immediate, which Capstone gives as the absolute
// target; register and memory forms such as call [ecx+8] are excluded.
bool IsRelativeBranch(csh cs, const cs_insn& insn) {
  if (!cs_insn_group(cs, &insn, CS_GRP_JUMP) && !cs_insn_group(cs, &insn, CS_GRP_CALL)) return false;
  const cs_x86& x = insn.detail->x86;
  return x.op_count == 1 && x.operands[0].type == X86_OP_IMM;
}

// Detail mode is needed for the groups, operands and encoding fields that every walk reads.
struct Capstone {
  csh handle = 0;
  Capstone() {
    cs_open(CS_ARCH_X86, CS_MODE_32, &handle);
    cs_option(handle, CS_OPT_DETAIL, CS_OPT_ON);
  }
  ~Capstone() { cs_close(&handle); }
};

// Decodes the block's code in order, stepping over its data spans and 0xCC
// padding: visit(handle, offset, instruction) for each instruction. The
// offset where an instruction does not decode, which ends it, or nothing.
template <typename Visit>
std::optional<std::uint32_t> ForEachInstruction(const Block& b, Visit visit) {
  Capstone cs;
  cs_insn* insn = cs_malloc(cs.handle);
  std::optional<std::uint32_t> undecoded;
  const std::uint32_t length = b.length();
  std::uint32_t off = 0;
  while (off < length) {
    if (const BlockSpan* d = DataAt(b, off)) {
      off = d->offset + d->length;
      continue;
    }
    if (b.bytes[off] == 0xCC) {
      ++off;
      continue;
    }
    const std::uint8_t* code = b.bytes.data() + off;
    // The decoder sees every byte to the block's end, data included, so an instruction may run
    // into a data span; DecodeProblems checks that separately.
    std::size_t size = length - off;
    std::uint64_t address = b.address + off;
    // cs_disasm_iter advances code, size and address itself, but they are re-derived from off each
    // round and only insn->size is used. A failure ends the walk, so nothing after the first
    // undecodable byte is visited.
    if (!cs_disasm_iter(cs.handle, &code, &size, &address, insn)) {
      undecoded = off;
      break;
    }
    visit(cs.handle, off, *insn);
    off += insn->size;
  }
  cs_free(insn, 1);
  return undecoded;
}

}  // namespace

std::vector<std::string> DecodeProblems(const Block& b, std::span<const Block* const> all) {
  std::vector<std::string> problems;
  // With offset 0x10 in a block at 0x910000 a line reads "name +0x10 (0x910010): ...".
  auto problem = [&](std::uint32_t offset, const std::string& what) {
    problems.push_back(std::string(b.name) + " +" + Hex(offset) + " (" + Hex(b.address + offset) +
                       "): " + what);
  };
  // b is excluded by pointer, so its own entries are checked through starts instead.
  std::set<std::uint32_t> others;
  for (const Block* o : all)
    if (o != &b)
      for (const BlockLabel& e : o->entries) others.insert(o->address + e.offset);

  std::set<std::uint32_t> starts;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> branches;  // offset, target
  // Immediate and displacement fields of the instructions: offset -> size.
  std::map<std::uint32_t, std::uint32_t> operands;
  std::map<std::uint32_t, std::uint32_t> spans;  // instruction start -> its end
  const std::uint32_t length = b.length();
  const auto undecoded = ForEachInstruction(b, [&](csh cs, std::uint32_t off, const cs_insn& insn) {
    const std::uint32_t next = off + insn.size;
    for (std::uint32_t i = off + 1; i < next; ++i)
      if (DataAt(b, i)) problem(off, std::string(insn.mnemonic) + " runs into a data span");
    starts.insert(off);
    spans[off] = next;
    const cs_x86_encoding& enc = insn.detail->x86.encoding;
    // A zero offset means the field is absent, since no immediate or displacement can begin at an
    // instruction's first byte.
    if (enc.imm_offset) operands[off + enc.imm_offset] = enc.imm_size;
    if (enc.disp_offset) operands[off + enc.disp_offset] = enc.disp_size;
    if (IsRelativeBranch(cs, insn))
      branches.emplace_back(off, static_cast<std::uint32_t>(insn.detail->x86.operands[0].imm));
    // Reaching the block's end (next == length) is not reported; only an instruction that can
    // continue into a 0xCC byte or into data is.
    if (!EndsFlow(insn) && next < length && (b.bytes[next] == 0xCC || DataAt(b, next)))
      problem(off, std::string(insn.mnemonic) + " " + insn.op_str + " falls through into " +
                       (b.bytes[next] == 0xCC ? "0xCC padding" : "data"));
  });
  if (undecoded) problem(*undecoded, "does not decode");

  for (auto [at, target] : branches) {
    if (target >= b.address && target < b.end()) {
      if (!starts.count(target - b.address))
        problem(at, "branch to " + Hex(target) + ", which is no instruction start of the block");
    } else if (std::find(b.externs.begin(), b.externs.end(), target) == b.externs.end() &&
               !others.count(target)) {
      problem(at, "branch to " + Hex(target) + ", neither a declared extern nor another block's entry");
    }
  }
  for (const BlockLabel& e : b.entries)
    if (!starts.count(e.offset)) problem(e.offset, "entry " + std::string(e.label) + " is no instruction start");
  // A value inside code must be a whole operand of its width, or writing it
  // would change the instruction itself or the one after it.
  for (const BlockValue& v : b.values) {
    if (DataAt(b, v.offset)) continue;
    // upper_bound finds the first instruction starting after the value, so the one before it is
    // the only one that can contain it; if that one ends at or before the value, the value sits in
    // padding.
    auto insn = spans.upper_bound(v.offset);
    if (insn == spans.begin() || std::prev(insn)->second <= v.offset) continue;  // padding
    auto field = operands.find(v.offset);
    // The field must begin exactly at the value and have its width: a 4-byte value at offset 1
    // passes when the instruction at 0 has its immediate at +1 with size 4, giving operands[1] ==
    // 4.
    if (field == operands.end() || field->second != v.width)
      problem(v.offset, "value " + std::string(v.label) + " is no " + std::to_string(v.width) +
                            "-byte operand (write it with 'strict')");
  }
  return problems;
}

namespace {

// Bit of the 32-bit general register that holds `reg` (al, ah, ax: eax), or 0.
std::uint8_t RegisterBit(unsigned reg) {
  // Row i sets bit i: eax 0x01, ecx 0x02, edx 0x04, ebx 0x08, esp 0x10, ebp 0x20, esi 0x40, edi
  // 0x80. Any other register, X86_REG_INVALID included, gives 0, which plain() uses to reject a
  // missing base.
  static const x86_reg groups[][4] = {
      {X86_REG_EAX, X86_REG_AX, X86_REG_AL, X86_REG_AH}, {X86_REG_ECX, X86_REG_CX, X86_REG_CL, X86_REG_CH},
      {X86_REG_EDX, X86_REG_DX, X86_REG_DL, X86_REG_DH}, {X86_REG_EBX, X86_REG_BX, X86_REG_BL, X86_REG_BH},
      {X86_REG_ESP, X86_REG_SP, X86_REG_SPL, X86_REG_INVALID}, {X86_REG_EBP, X86_REG_BP, X86_REG_BPL, X86_REG_INVALID},
      {X86_REG_ESI, X86_REG_SI, X86_REG_SIL, X86_REG_INVALID}, {X86_REG_EDI, X86_REG_DI, X86_REG_DIL, X86_REG_INVALID},
  };
  for (std::size_t i = 0; i < std::size(groups); ++i)
    for (x86_reg r : groups[i])
      if (r != X86_REG_INVALID && r == reg) return static_cast<std::uint8_t>(1u << i);
  return 0;
}

constexpr std::uint8_t kCallerSaved = 0x07;  // eax, ecx, edx: a call ends them
constexpr std::uint8_t kStackBit = 0x10;

// One instruction, as the routine-table search needs it.
struct TableStep {
  std::uint32_t next = 0;      // offset of the instruction behind it
  std::uint8_t written = 0;    // registers it writes
  std::uint8_t loadsTable = 0; // the register `mov reg, [other]` loads
  std::uint8_t slotBase = 0;   // call or jmp [reg+disp]: reg
  std::uint32_t slot = 0;      //   and disp, when a slot asked for
  bool call = false;
  std::optional<std::uint32_t> target;  // a relative branch or call into the block
};

}  // namespace

std::vector<RoutineTableCall> RoutineTableCalls(const Block& b, std::span<const std::uint32_t> slots) {
  // Decoded as DecodeProblems decodes: outside data, 0xCC bytes skipped;
  // an instruction that does not decode ends it (DecodeProblems reports it).
  std::map<std::uint32_t, TableStep> steps;
  ForEachInstruction(b, [&](csh cs, std::uint32_t off, const cs_insn& insn) {
    const cs_x86& x = insn.detail->x86;
    TableStep& s = steps[off];
    s.next = off + insn.size;
    s.call = insn.id == X86_INS_CALL;
    cs_regs read, written;
    std::uint8_t readCount = 0, writtenCount = 0;
    // On a Capstone error the step records no written registers; a call still ends eax, ecx and
    // edx through kCallerSaved.
    if (cs_regs_access(cs, &insn, read, &readCount, written, &writtenCount) == CS_ERR_OK)
      for (std::uint8_t i = 0; i < writtenCount; ++i) s.written |= RegisterBit(written[i]);
    if (s.call) s.written |= kCallerSaved;
    const auto plain = [](const x86_op_mem& m) {
      return m.segment == X86_REG_INVALID && m.index == X86_REG_INVALID && RegisterBit(m.base) != 0 &&
             RegisterBit(m.base) != kStackBit;
    };
    // A tail jump through a slot is a call whose return goes to the caller's caller.
    if ((s.call || insn.id == X86_INS_JMP) && x.op_count == 1 && x.operands[0].type == X86_OP_MEM &&
        plain(x.operands[0].mem) &&
        std::find(slots.begin(), slots.end(), static_cast<std::uint64_t>(x.operands[0].mem.disp)) != slots.end()) {
      s.slotBase = RegisterBit(x.operands[0].mem.base);
      s.slot = static_cast<std::uint32_t>(x.operands[0].mem.disp);
    }
    if (insn.id == X86_INS_MOV && x.op_count == 2 && x.operands[0].type == X86_OP_REG &&
        x.operands[0].size == 4 && x.operands[1].type == X86_OP_MEM && plain(x.operands[1].mem) &&
        x.operands[1].mem.disp == 0)
      s.loadsTable = RegisterBit(x.operands[0].reg);
    if (IsRelativeBranch(cs, insn)) {
      const auto target = static_cast<std::uint32_t>(x.operands[0].imm);
      if (target >= b.address && target < b.end()) s.target = target - b.address;
    }
  });

  // Registers that may hold a routine table before each instruction: loaded
  // on some path through the block's branches and calls, or through the
  // instruction right before it (so code behind a ret or jmp is not
  // missed), and not written since.
  std::map<std::uint32_t, std::uint8_t> before;
  std::vector<std::uint32_t> work;
  // Sets are merged by OR and at is queued only when bits were added; an offset that is no step,
  // such as one past the block or inside data, is dropped. Bits only grow, at most eight per step,
  // so the loop ends.
  const auto reach = [&](std::uint32_t at, std::uint8_t tables) {
    if (!steps.count(at)) return;
    auto [it, added] = before.try_emplace(at, tables);
    if (!added && (it->second | tables) == it->second) return;
    it->second |= tables;
    work.push_back(at);
  };
  // Seeding every step with the empty set makes steps that no branch reaches get visited too.
  for (const auto& [at, step] : steps) reach(at, 0);
  while (!work.empty()) {
    const std::uint32_t at = work.back();
    work.pop_back();
    const TableStep& s = steps.at(at);
    const std::uint8_t in = before.at(at);
    // The next step sees the registers after this one, its loads kept and its writes dropped:
    // after mov ecx, [esi], bit 0x02 reaches the next step although the mov also writes ecx.
    reach(s.next, static_cast<std::uint8_t>((in & ~s.written) | s.loadsTable));
    // A called subroutine starts with the registers as they were before the call, since the call's
    // kill of eax, ecx and edx applies only on its return path; a jump passes on the same set as
    // the fall-through.
    if (s.target) reach(*s.target, s.call ? in : static_cast<std::uint8_t>((in & ~s.written) | s.loadsTable));
  }

  std::vector<RoutineTableCall> calls;
  for (const auto& [at, s] : steps)
    if (s.slotBase && (before.at(at) & s.slotBase)) calls.push_back({at, s.slot});
  return calls;
}

namespace {
// Half-open [start, end); block is set only for blocks, so only their declared spans can excuse an
// overlap.
struct Interval {
  std::uint32_t start, end;
  std::string owner, what;
  const Block* block = nullptr;
};

// The overlap must lie wholly inside one value, one 5-byte slot or one site span. A value at +4 of
// width 2 in a block at 0x8e9000 covers 0x8e9004..0x8e9006, so an overlap 0x8e9004..0x8e9007 is
// not covered.
bool Covered(const Block& b, std::uint32_t start, std::uint32_t end) {
  auto inside = [&](std::uint32_t off, std::uint32_t len) {
    return start >= b.address + off && end <= b.address + off + len;
  };
  for (const BlockValue& v : b.values)
    if (inside(v.offset, v.width)) return true;
  for (const BlockLabel& s : b.slots)
    if (inside(s.offset, 5)) return true;
  for (const BlockSpan& s : b.sites)
    if (inside(s.offset, s.length)) return true;
  return false;
}
}  // namespace

std::vector<std::string> OverlapProblems(std::span<const Block* const> blocks,
                                         std::span<const SiteTable* const> tables) {
  std::vector<Interval> all;
  for (const Block* b : blocks)
    all.push_back({b->address, b->end(), std::string(b->owner), "block " + std::string(b->name), b});
  for (const SiteTable* t : tables) {
    for (const Patch& p : t->patches)
      all.push_back({p.address, p.address + static_cast<std::uint32_t>(p.bytes.size()),
                     std::string(t->owner), "patch " + Hex(p.address)});
    for (const Site& s : t->sites)
      all.push_back({s.address, s.address + s.length, std::string(t->owner), "site " + Hex(s.address)});
  }
  // Sorted by start, the inner loop can stop at the first later interval beginning at or past
  // all[i].end: every one after it starts later still.
  std::sort(all.begin(), all.end(), [](const Interval& a, const Interval& b) { return a.start < b.start; });
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size() && all[j].start < all[i].end; ++j) {
      const Interval& a = all[i];
      const Interval& b = all[j];
      if (a.owner == b.owner) continue;
      const std::uint32_t start = std::max(a.start, b.start), end = std::min(a.end, b.end);
      // Either side's block may excuse the overlap; blocks 0x8e9000..0x8e9010 and 0x8e900f..
      // overlap at 0x8e900f..0x8e9010, which lies in no span and is reported.
      if ((a.block && Covered(*a.block, start, end)) || (b.block && Covered(*b.block, start, end)))
        continue;
      problems.push_back(a.what + " of " + a.owner + " and " + b.what + " of " + b.owner +
                         " overlap at " + Hex(start) + ".." + Hex(end));
    }
  }
  return problems;
}

std::vector<std::string> BranchLiteralProblems(const SiteTable& table) {
  std::vector<std::string> problems;
  for (const Patch& p : table.patches) {
    for (const GivenBranch& g : p.branches) {
      std::optional<std::uint32_t> target;
      // An offset past the patch leaves target empty, which never equals the stated target and
      // reads "no branch"; otherwise decoding starts at that offset with address p.address +
      // offset.
      if (g.offset < p.bytes.size())
        target = BranchTarget(p.address + g.offset, std::span(p.bytes).subspan(g.offset));
      if (target != g.target)
        problems.push_back(std::string(table.owner) + " patch " + Hex(p.address) + " +" +
                           std::to_string(g.offset) + ": reaches " +
                           (target ? Hex(*target) : std::string("no branch")) + ", stated " +
                           Hex(g.target));
    }
  }
  return problems;
}

}  // namespace kelm::patch::check
