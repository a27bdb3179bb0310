#pragma once
// Controls of tab TSTechnical. The technology tab's own options come with
// the technology tables; until then the tab holds only the edits through
// whose Tags the rule writers hand values to the technology writer, hidden.

#include <initializer_list>

#include "form/controls.h"

namespace kelm {

struct TechnicalTab {
  TTabSheet TSTechnical{"TSTechnical", "科技"};

  // Tag hand-overs: the morale cap (army), whether the mounted-archery range
  // test is written (army), the ranged reduction per hex (tactics), the
  // spear pierce rate (troop special effects), the base caps of passes and
  // ports (castle).
  TEdit EdTechMorale{&TSTechnical, "EdTechMorale", "0", KeyFilter::FamousRemark, 3};
  TSpinEdit EdSpinTechQIArcher{&TSTechnical, "EdSpinTechQIArcher", 0, 999, 0};
  TSpinEdit EdSpinTechRangeAccurate{&TSTechnical, "EdSpinTechRangeAccurate", 0, 999, 0};
  TEdit EdTechQAPierce{&TSTechnical, "EdTechQAPierce", "0", KeyFilter::FamousRemark, 3};
  TEdit EdTechFortALimit{&TSTechnical, "EdTechFortALimit", "0", KeyFilter::FamousRemark, 7};
  TEdit EdTechFortMLimit{&TSTechnical, "EdTechFortMLimit", "0", KeyFilter::FamousRemark, 7};
  TEdit EdTechFortRLimit{&TSTechnical, "EdTechFortRLimit", "0", KeyFilter::FamousRemark, 7};
  TEdit EdTechFortELimit{&TSTechnical, "EdTechFortELimit", "0", KeyFilter::FamousRemark, 7};
  TEdit EdTechFortHLimit{&TSTechnical, "EdTechFortHLimit", "0", KeyFilter::FamousRemark, 7};
  TEdit EdTechFortWLimit{&TSTechnical, "EdTechFortWLimit", "0", KeyFilter::FamousRemark, 7};
  TEdit EdTechFortSLimit{&TSTechnical, "EdTechFortSLimit", "0", KeyFilter::FamousRemark, 7};

  TechnicalTab() {
    const std::initializer_list<TControl*> handOvers = {
        &EdTechMorale,     &EdSpinTechQIArcher, &EdSpinTechRangeAccurate, &EdTechQAPierce,
        &EdTechFortALimit, &EdTechFortMLimit,   &EdTechFortRLimit,        &EdTechFortELimit,
        &EdTechFortHLimit, &EdTechFortWLimit,   &EdTechFortSLimit};
    for (TControl* c : handOvers)
      c->SetVisible(false);
  }
  TechnicalTab(const TechnicalTab&) = delete;
  TechnicalTab& operator=(const TechnicalTab&) = delete;
};

}  // namespace kelm
