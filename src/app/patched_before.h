#pragma once
// Whether the game was patched before: a run of the program other than this
// one (an earlier run, or another copy running beside it) committed a rule
// step into it, so that the game's own bytes at the sites patched in place
// are unknown to this run (patch/originals.h). A run that only attached,
// wrote the base patches, or whose Apply ended before the game's data
// loaded has changed none of those sites and does not count.
//
// The game keeps the fact itself, past the end of the program: a word of
// its image (kRulesMarkAddress) holds the token of the run that last
// committed a rule step into it.
//
//   GameHoldScope: ... DecidePatchedBefore(form);      // held, data loaded
//   RunApply:      a rule step of which something went in: MarkRulesWritten(form);

#include <cstdint>

namespace kelm {

class TMainForm;
struct ApplyStep;

// This run's token: random, never 0, chosen once for the whole run; tests
// that must see the same bytes on every run give one of their own.
std::uint32_t& RunToken();

// The game form.GameProcess holds counts as patched before from now on
// when its mark holds a token other than this run's. Once so, it stays so
// for that game (patch::Originals(), forgotten when the game ends).
void DecidePatchedBefore(TMainForm& form);

// Leaves this run's token in the game's mark. The mark is not one of the
// step's writes: it goes through a handle of its own, and a failed write is
// neither told nor counted.
void MarkRulesWritten(TMainForm& form);

// Every step with a writer but the two base patches, which the game button
// writes as well and which change no site patched in place.
bool IsRuleStep(const ApplyStep& step);

}  // namespace kelm
