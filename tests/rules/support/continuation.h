#pragma once
// Where a block goes back to the game in an emulator test: a stub that
// records the registers the block hands over (and one dword of the stack)
// and returns to the caller.

#include <unicorn/unicorn.h>

#include <cstdint>

#include "patch/emu.h"

namespace kelm::test {

struct Continuation {
  std::uint32_t eax = 0, ecx = 0, edx = 0;
  std::uint32_t stackValue = 0;  // the dword at [esp + slot] on arrival
  int reached = 0;
  Continuation(emu::Emu& e, std::uint32_t address, std::uint32_t slot = 0) {
    e.Stub(address, 0, [this, slot](emu::Emu& e) {
      ++reached;
      eax = e.Reg(UC_X86_REG_EAX);
      ecx = e.Reg(UC_X86_REG_ECX);
      edx = e.Reg(UC_X86_REG_EDX);
      stackValue = e.ReadU32(e.Reg(UC_X86_REG_ESP) + slot);
      return eax;
    });
  }
};

}  // namespace kelm::test
