#pragma once
// How a rule uses a group of sites whose game bytes the program does not
// know (KeptSites), as the window stands.

#include "patch/run_record.h"

namespace kelm {
class TCheckBox;
}  // namespace kelm

namespace kelm::patch {

// The option Apply names, and whether the settings put the game's own
// bytes back at the group's sites (the option off, or on in a form that
// does without them).
struct KeptSitesUse {
  KeptSites group;
  const TCheckBox* option;
  bool gameBytes;
};

}  // namespace kelm::patch
