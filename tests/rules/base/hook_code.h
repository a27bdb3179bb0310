#pragma once
// Bits of game code that block tests place around a block: the game's side
// of a hook (a routine that jumps into a block and ends where the block comes
// back), and ends that keep a register a block changes on purpose.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "patch/emu.h"
#include "patch/x86.h"

namespace kelm::test {

enum Reg32 : std::uint8_t { kEax, kEcx, kEdx, kEbx, kEsp, kEbp, kEsi, kEdi };

// Machine code assembled at a fixed address, one instruction at a time.
class GameCode {
 public:
  explicit GameCode(std::uint32_t at) : at_(at) {}

  GameCode& Raw(std::initializer_list<std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes);
    return *this;
  }
  GameCode& Jmp(std::uint32_t target) { return Put(patch::JumpBytes(Here(), target)); }
  GameCode& Call(std::uint32_t target) { return Put(patch::CallBytes(Here(), target)); }
  GameCode& Push(Reg32 r) { return Raw({static_cast<std::uint8_t>(0x50 + r)}); }
  GameCode& Pop(Reg32 r) { return Raw({static_cast<std::uint8_t>(0x58 + r)}); }
  GameCode& MovImm(Reg32 r, std::uint32_t value) {
    Raw({static_cast<std::uint8_t>(0xB8 + r)});
    return Dword(value);
  }
  // mov [address], r
  GameCode& Store(std::uint32_t address, Reg32 r) {
    Raw({0x89, static_cast<std::uint8_t>((r << 3) | 5)});
    return Dword(address);
  }
  GameCode& Ret(std::uint16_t removes = 0) {
    if (!removes) return Raw({0xC3});
    return Raw({0xC2, static_cast<std::uint8_t>(removes), static_cast<std::uint8_t>(removes >> 8)});
  }

  void WriteTo(emu::Emu& e) const { e.Write(at_, bytes_); }
  std::uint32_t Here() const { return at_ + static_cast<std::uint32_t>(bytes_.size()); }

 private:
  template <class Span>
  GameCode& Put(const Span& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  GameCode& Dword(std::uint32_t v) {
    return Raw({static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)});
  }

  std::uint32_t at_;
  std::vector<std::uint8_t> bytes_;
};

// Where a block goes back into the game: keeps `r` at `scratch`, puts back
// `original` (so the harness's check of the kept registers holds) and returns.
inline void KeepAndReturn(emu::Emu& e, std::uint32_t at, Reg32 r, std::uint32_t scratch,
                          std::uint32_t original) {
  e.Map(scratch, 4);
  GameCode(at).Store(scratch, r).MovImm(r, original).Ret().WriteTo(e);
}

}  // namespace kelm::test
