#pragma once
// Apply's steps in their order of call, with what Apply does after each.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "patch/hand_over.h"
#include "patch/kept_sites_use.h"

namespace kelm {

class TMainForm;
namespace patch {
struct SiteTable;
}

using ApplyLog = std::vector<std::string>;

struct ApplyStep {
  const char* name;  // the writer's function, as the log and the code blocks name it
  // What the user knows the step by: its tab, or tab and group box, as the
  // window captions them. Messages name steps by it.
  const char* caption;
  // The writer; null until the writer exists (the step's log line and
  // progress still come). The skill-effect and package steps take the log.
  void (*write)(TMainForm&) = nullptr;
  void (*writeWithLog)(TMainForm&, ApplyLog&) = nullptr;
  const char* logAfter = nullptr;  // line Apply adds after the step
  int progressAfter = -1;          // position Apply sets after the step
  // The writer's declared patches and sites, for the registry checks.
  const patch::SiteTable& (*sites)() = nullptr;
  // The hand-overs the writer gives later writers (Tags of the technology
  // tab's edits) with their built-in values. Apply sets those of all its
  // steps to them before its first, so that a step that does not go in
  // hands on what the game holds without it, or what its commit in the game
  // handed on (the game's record). Null for a step that hands on nothing.
  patch::HandOvers (*handOvers)(TMainForm&) = nullptr;
  // The writer's sites whose game bytes the program does not know, by
  // group, with what the window chooses for them: a step that does not go
  // in names from the game's record the options whose bytes another run
  // left there. Null for a step that has none.
  std::vector<patch::KeptSitesUse> (*keptSites)(TMainForm&) = nullptr;
};

// The twenty-five steps of an Apply run.
std::span<const ApplyStep> ApplySteps();

// The step whose writer is `owner` (a block's or a site table's owner), or null.
const ApplyStep* StepOfWriter(std::string_view owner);

}  // namespace kelm
