// What only the Windows backend does: it lifts a read-only page's
// protection for a write and puts it back, and its blocks are committed
// execute-read-write memory.
#if defined(_WIN32)

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/native.h"
#include "standin/standin_runner.h"

namespace kelm::platform {
namespace {

using test::StandIn;

// Opens a separate query handle to the process and asks VirtualQueryEx about the region holding
// `address`. A successful query returns sizeof info. If the open fails, the zeroed struct is
// returned.
MEMORY_BASIC_INFORMATION RegionOf(std::uint32_t pid, std::uint32_t address) {
  MEMORY_BASIC_INFORMATION info{};
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid);
  EXPECT_NE(process, nullptr);
  if (process) {
    EXPECT_EQ(VirtualQueryEx(process, reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), &info,
                             sizeof info),
              sizeof info);
    CloseHandle(process);
  }
  return info;
}

TEST(Win32ProcessTest, AWriteToTheImageKeepsItsProtection) {
  StandIn game;
  std::unique_ptr<Process> process = NativeProcessSystem()->Open(game.Id());
  ASSERT_TRUE(process);
  // The image page is execute-read before the write and must be the same after it.
  EXPECT_EQ(RegionOf(game.Id(), 0x55F013).Protect, static_cast<DWORD>(PAGE_EXECUTE_READ));
  const std::uint8_t hook[] = {0xE9, 0x10, 0x20, 0x30, 0x40};
  ASSERT_TRUE(process->Write(0x55F013, hook, sizeof hook).ok);
  EXPECT_EQ(RegionOf(game.Id(), 0x55F013).Protect, static_cast<DWORD>(PAGE_EXECUTE_READ));
  // The bytes 10 20 30 40 at 0x55F014 read back little-endian as 0x40302010.
  EXPECT_EQ(game.WordAt(0x55F014), 0x40302010u);
}

TEST(Win32ProcessTest, BlocksAreCommittedExecuteReadWrite) {
  StandIn game;
  std::unique_ptr<Process> process = NativeProcessSystem()->Open(game.Id());
  ASSERT_TRUE(process);
  const std::optional<std::uint32_t> block = process->Allocate(0x100000);
  ASSERT_TRUE(block.has_value());
  // The block must be committed, execute-read-write, and at least as large as the request.
  const MEMORY_BASIC_INFORMATION info = RegionOf(game.Id(), *block);
  EXPECT_EQ(info.State, static_cast<DWORD>(MEM_COMMIT));
  EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_EXECUTE_READWRITE));
  EXPECT_GE(info.RegionSize, 0x100000u);
}

}  // namespace
}  // namespace kelm::platform

#endif
