/*
 * Writes a fixed list of game patches, raw bytes at given addresses and named blocks, the same on
 * every run. Pieces builds the list once; WriteFixedPatchesWith writes it in list order through a
 * caller's context, and WriteFixedPatches runs that under its own writer. FixedPatchSites turns
 * the same list into the site table, so the checks and the writes cannot drift apart.
 */
#include "rules/base/fixed_patches.h"

#include <cstdint>
#include <vector>

#include "patch/blocks.h"
#include "patch/fixed_writes.h"
#include "patch/site.h"
#include "patch/writer_context.h"

namespace kelm {

namespace {

// Shared by RunWriter and the site table, so the table's entries are filed under the writer that
// makes them.
constexpr const char* kFixedPatchesWriter = "WriteFixedPatches";

// In the order the game gets them.
const std::vector<patch::FixedWrite>& Pieces() {
  using namespace blocks;
  const auto B = patch::BlockWrite;
  const auto P = [](std::uint32_t address, std::vector<std::uint8_t> bytes,
                    std::vector<patch::GivenBranch> branches = {}) {
    return patch::BytesWrite(address, std::move(bytes), std::move(branches));
  };
  // Built on first call and reused. Each branch pair gives a byte offset in the bytes and the
  // address the jump there reaches; at 0x8ea050 the jbe at offset 4 skips 4 bytes: 0x8ea050 + 4 +
  // 2 + 4 = 0x8ea05a.
  static const std::vector<patch::FixedWrite> pieces{
      P(0x59460c, {0x16}),
      P(0x595ae6, {0x16}),
      P(0x5ae439, {0xF8, 0xB8, 0xD0, 0x59, 0x6A, 0x09}),  // clc; mov eax, 0x096a59d0
      B(quarterly_income),
      B(percent_of_divisor),
      P(0x5097c3, {0x50, 0xE8, 0x47, 0x2C, 0x3E, 0x00}, {{1, 0x8ec410}}),
      P(0x5097eb, {0x50, 0xE8, 0x1F, 0x2C, 0x3E, 0x00}, {{1, 0x8ec410}}),
      P(0x51dace, {0x04}),
      P(0x51dad1, {0x00, 0x01, 0x00, 0x00}),
      P(0x47a825, {0xE9, 0x26, 0xF8, 0x46, 0x00}, {{0, 0x8ea050}}),
      // A 16-bit value capped at 24000, then the hooked routine's own end.
      P(0x8ea050, {0x66, 0x3D, 0xC0, 0x5D, 0x76, 0x04, 0x66, 0xB8, 0xC0, 0x5D, 0x5F, 0x5E, 0xC3,
                   0xCC, 0xCC, 0xCC},
        {{4, 0x8ea05a}}),
      B(building_cell_hook),
      B(building_cell_check),
      B(cell_position_check),
      // Both coordinates below 200, else the game's exit.
      P(0x5ab331, {0x81, 0xFE, 0xC8, 0x00, 0x00, 0x00, 0x0F, 0x83, 0x2C, 0x03, 0x00, 0x00,
                   0x81, 0xFF, 0xC8, 0x00, 0x00, 0x00, 0x0F, 0x83, 0x20, 0x03, 0x00, 0x00},
        {{6, 0x5ab669}, {18, 0x5ab669}}),
      P(0x5a4467, {0xE9, 0x65, 0x00, 0x00, 0x00}, {{0, 0x5a44d1}}),
      // A zero count goes back; otherwise the saved register and the argument.
      P(0x5a44d1, {0x85, 0xD2, 0x74, 0xF9, 0x56, 0x8B, 0x74, 0x24, 0x0C, 0xEB, 0x90},
        {{2, 0x5a44ce}, {9, 0x5a446c}}),
  };
  return pieces;
}

}  // namespace

// Built once from the same Pieces list, so the registry sees exactly the addresses the writer
// changes.
const patch::SiteTable& FixedPatchSites() {
  static const patch::SiteTable table = [] {
    patch::SiteTable t{kFixedPatchesWriter, {}, {}};
    patch::AddGivenPatches(t, Pieces());
    return t;
  }();
  return table;
}

// Writes every piece in list order.
void WriteFixedPatchesWith(patch::WriterContext& w) {
  patch::WriteAll(w, Pieces());
}

void WriteFixedPatches(TMainForm& form) { patch::RunWriter(form, kFixedPatchesWriter, WriteFixedPatchesWith); }

}  // namespace kelm
