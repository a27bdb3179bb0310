// WriteFixedPatches: its seventeen writes in their order with the given
// bytes, and the same bytes in the game whether writes are merged or not.
#include <gtest/gtest.h>

#include <vector>

#include "form/main_form.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "rules/base/base_writes.h"
#include "rules/base/fixed_patches.h"

namespace kelm {
namespace {

using platform::MemoryProcess;
using platform::MemoryProcessSystem;
using test::ExpectedWrite;

// The step name every write must carry; ExpectWrites and the loop after it check it against each
// logged write.
constexpr const char* kFixedOwner = "WriteFixedPatches";

// The expected writes in order, each as address, length and the listed bytes. The bytes at
// 0x8ea050 match the ones the cap test runs under the emulator.
const ExpectedWrite kWrites[] = {
    {0x59460c, 1, {0x16}},
    {0x595ae6, 1, {0x16}},
    {0x5ae439, 6, {0xF8, 0xB8, 0xD0, 0x59, 0x6A, 0x09}},
    {0x4c6edc, 96, {}},
    {0x8ec410, 24, {}},
    {0x5097c3, 6, {0x50, 0xE8, 0x47, 0x2C, 0x3E, 0x00}},
    {0x5097eb, 6, {0x50, 0xE8, 0x1F, 0x2C, 0x3E, 0x00}},
    {0x51dace, 1, {0x04}},
    {0x51dad1, 4, {0x00, 0x01, 0x00, 0x00}},
    {0x47a825, 5, {0xE9, 0x26, 0xF8, 0x46, 0x00}},
    {0x8ea050, 16,
     {0x66, 0x3D, 0xC0, 0x5D, 0x76, 0x04, 0x66, 0xB8, 0xC0, 0x5D, 0x5F, 0x5E, 0xC3, 0xCC, 0xCC, 0xCC}},
    {0x57eb88, 20, {}},
    {0x8ec2b0, 48, {}},
    {0x5a82b6, 41, {}},
    {0x5ab331, 24,
     {0x81, 0xFE, 0xC8, 0x00, 0x00, 0x00, 0x0F, 0x83, 0x2C, 0x03, 0x00, 0x00,
      0x81, 0xFF, 0xC8, 0x00, 0x00, 0x00, 0x0F, 0x83, 0x20, 0x03, 0x00, 0x00}},
    {0x5a4467, 5, {0xE9, 0x65, 0x00, 0x00, 0x00}},
    {0x5a44d1, 11, {0x85, 0xD2, 0x74, 0xF9, 0x56, 0x8B, 0x74, 0x24, 0x0C, 0xEB, 0x90}},
};

struct FixedPatches : ::testing::Test {
  MemoryProcessSystem system;
  // The process the writer targets; its Writes() log is what the tests inspect.
  MemoryProcess& game = system.Add("DORV8QX.EXE");
  TMainForm form;
  // WriterContext and WriteFixedPatches reach the game only through form.GameProcess.
  FixedPatches() { form.GameProcess = game.Open(); }
};

TEST_F(FixedPatches, WritesItsSeventeenPiecesInOrder) {
  {
    patch::WriterContext w(form, kFixedOwner);
    // With merging off, each piece is a separate write, so the log can be matched entry by entry
    // against kWrites.
    w.SetCoalescing(false);
    WriteFixedPatchesWith(w);
    // Commit runs inside the block, so the context is gone before the log is checked.
    w.Commit();
  }
  test::ExpectWrites(game.Writes(), kWrites, kFixedOwner);
  for (const auto& w : game.Writes()) EXPECT_EQ(w.step, kFixedOwner);
}

TEST_F(FixedPatches, TheSameBytesWhetherWritesAreMergedOrNot) {
  {
    patch::WriterContext w(form, kFixedOwner);
    w.SetCoalescing(false);
    WriteFixedPatchesWith(w);
    w.Commit();
  }
  // A fresh process receives the same patches through WriteFixedPatches. Its written runs must
  // equal those of the unmerged write above.
  MemoryProcess& other = system.Add("DORV8QX.EXE");
  form.GameProcess = other.Open();
  WriteFixedPatches(form);
  EXPECT_EQ(other.WrittenRuns(), game.WrittenRuns());
  // Written twice, the game holds the same.
  WriteFixedPatches(form);
  // Running the patches a second time must leave the same runs behind.
  EXPECT_EQ(other.WrittenRuns(), game.WrittenRuns());
}

}  // namespace
}  // namespace kelm
