#pragma once
// Seventeen fixed changes to the game's code, Apply's step after the
// technology writers: byte values, three small routines (0x8ec410, 0x8ea050,
// 0x8ec2b0) and the code that reaches them, and map-position checks. The
// same on every run.

namespace kelm {

class TMainForm;
namespace patch {
class WriterContext;
struct SiteTable;
}  // namespace patch

void WriteFixedPatches(TMainForm& form);
// The same writes through a context the caller holds.
void WriteFixedPatchesWith(patch::WriterContext& w);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& FixedPatchSites();

}  // namespace kelm
