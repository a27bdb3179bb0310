/*
 * Puts into each granting-technology spin edit's hint the name of the common-technology row whose
 * caption equals its number. FollowTechHints connects handlers for one spin edit's change and for
 * the list's change, then fills every hint once.
 */
#include "tech/params/tech_hints.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "tech/params/tech_params.h"

namespace kelm::tech {

std::string TechNumberHint(const TListView& commonTechs, int number) {
  if (number == kAnyForce) return "无须科技";
  for (const TListItem& row : commonTechs.Items()) {
    try {
      // A caption that is not a number skips its row rather than ending the search.
      if (StrToInt(row.Caption) != number) continue;
    } catch (const ConvertError&) {
      continue;
    }
    // The first matching row wins; one without sub items gives an empty hint.
    return row.SubItems.empty() ? std::string() : row.SubItems.front();
  }
  return "无";
}

void RefreshTechHints(TechParamControls& controls, const TListView& commonTechs) {
  for (const TechParam& p : TechParams()) {
    TSpinEdit& spin = controls.*p.spin;
    spin.SetHint(TechNumberHint(commonTechs, spin.Value()));
  }
}

void FollowTechHints(TechParamControls& controls, TListView& commonTechs) {
  for (const TechParam& p : TechParams()) {
    TSpinEdit& spin = controls.*p.spin;
    // Captured by reference, so the spin edit and list must outlive the connection.
    spin.Changed.Connect([&spin, &commonTechs] { spin.SetHint(TechNumberHint(commonTechs, spin.Value())); });
  }
  commonTechs.Changed.Connect([&controls, &commonTechs] {
    RefreshTechHints(controls, commonTechs);
  });
  RefreshTechHints(controls, commonTechs);
}

}  // namespace kelm::tech
