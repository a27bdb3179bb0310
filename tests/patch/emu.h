#pragma once
// A 32-bit x86 emulator (unicorn) for block tests: blocks at their game
// addresses, game memory made on demand, game routines stubbed by C++
// callbacks, and calls that check the stack discipline.
//
//   emu::Emu e;
//   e.Load(blocks::percent_routine);
//   emu::Regs regs;
//   regs.eax = 300;
//   auto r = e.Run(emu::Stdcall(blocks::percent_routine.address, {50}, regs));
//   EXPECT_EQ(r.eax, 150u);
//
//   e.Stub(0x490d00, 4, [&](emu::Emu& e) { return places[e.Arg(0)]; });  // removes 4 bytes
//   e.SetCell(10, 20, 1, 7);   // map cell (first 10, second 20): an army, terrain 7
//
// Run throws EmuError when the code touches memory nobody made, reaches an
// int3 (the 0xCC padding), runs away, removes other than the declared
// argument bytes, or changes EBX, ESI, EDI or EBP. A stub leaves ECX and EDX
// scrambled, as a game routine may, so a block that relies on them after a
// call fails.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "patch/block.h"

struct uc_struct;

namespace kelm::emu {

struct EmuError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Regs {
  std::uint32_t eax = 0, ecx = 0, edx = 0, ebx = 0x0B0B0B0B, esi = 0x05050505, edi = 0x0D0D0D0D,
                ebp = 0x0E0E0E0E;
};

// One call of an entry: the stack arguments (pushed right to left, so
// args[0] lies at [esp+4] on entry), the registers, and how many argument
// bytes the routine removes on return.
struct CallSpec {
  std::uint32_t entry = 0;
  std::vector<std::uint32_t> args;
  Regs regs;
  std::uint32_t removes = 0;
};

// Caller removes the arguments.
CallSpec Cdecl(std::uint32_t entry, std::vector<std::uint32_t> args = {}, Regs regs = {});
// The routine removes its arguments (also the game's small value routines).
CallSpec Stdcall(std::uint32_t entry, std::vector<std::uint32_t> args = {}, Regs regs = {});
// ECX the object; the routine removes its arguments.
CallSpec Thiscall(std::uint32_t entry, std::uint32_t object, std::vector<std::uint32_t> args = {},
                  Regs regs = {});

struct Result {
  Regs regs;            // after the return
  std::uint32_t eax = 0;
  std::uint32_t flags = 0;
  std::vector<std::uint32_t> stubCalls;  // addresses of the stubs reached, in order
};

inline constexpr std::uint32_t kMapCells = 0x6fb0e68;
inline constexpr int kMapSide = 200;
inline constexpr std::uint32_t kCellSize = 20;

class Emu {
 public:
  Emu();
  ~Emu();
  Emu(const Emu&) = delete;
  Emu& operator=(const Emu&) = delete;

  // Places blocks at their addresses.
  void Load(const patch::Block& block);
  void Load(std::span<const patch::Block* const> blocks);

  // Game memory. Writing maps what is missing (zero-filled, readable,
  // writable, executable); reading memory nobody made throws.
  void Map(std::uint32_t address, std::uint32_t size);
  void Write(std::uint32_t address, std::span<const std::uint8_t> bytes);
  void WriteU8(std::uint32_t address, std::uint8_t value);
  void WriteU16(std::uint32_t address, std::uint16_t value);
  void WriteU32(std::uint32_t address, std::uint32_t value);
  void WriteF32(std::uint32_t address, float value);
  std::vector<std::uint8_t> Read(std::uint32_t address, std::uint32_t size);
  std::uint8_t ReadU8(std::uint32_t address);
  std::uint16_t ReadU16(std::uint32_t address);
  std::uint32_t ReadU32(std::uint32_t address);
  float ReadF32(std::uint32_t address);
  // Zeroed scratch memory for game objects, 16-byte aligned.
  std::uint32_t Alloc(std::uint32_t size);

  // The map: 200 x 200 cells of 20 bytes; a packed position holds the first
  // coordinate in its low 16 bits and the second in its high 16 bits.
  static std::uint32_t PackedPos(std::int16_t first, std::int16_t second);
  static std::uint32_t CellAddress(int first, int second);
  void SetCell(int first, int second, std::uint32_t word0, std::uint32_t word1);

  // A game routine at `address`: `fn` runs when it is reached and gives EAX;
  // the routine then returns, removing `removes` argument bytes.
  using StubFn = std::function<std::uint32_t(Emu&)>;
  void Stub(std::uint32_t address, std::uint32_t removes, StubFn fn);
  // A look-up routine: EAX = table[first argument], 0 when absent.
  void StubLookup(std::uint32_t address, std::uint32_t removes,
                  std::map<std::uint32_t, std::uint32_t> table);
  // Inside a stub: the i-th stack argument and the registers at its entry.
  std::uint32_t Arg(int i);
  std::uint32_t Reg(int ucRegister);

  Result Run(const CallSpec& call, std::uint64_t maxInstructions = 1'000'000);

 private:
  struct StubEntry {
    std::uint32_t removes;
    StubFn fn;
  };
  friend struct EmuHooks;
  void Check(int err, const char* what);
  bool Mapped(std::uint32_t page) const;

  uc_struct* uc_ = nullptr;
  std::vector<std::uint32_t> pages_;  // sorted mapped page addresses
  std::map<std::uint32_t, StubEntry> stubs_;
  std::uint32_t heapNext_;
  std::string fault_;
  Result* running_ = nullptr;
};

}  // namespace kelm::emu
