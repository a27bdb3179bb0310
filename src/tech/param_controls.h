#pragma once
// The fixed technology parameters of tab TSTechnical and the technique-point
// rules: the group box "固定科技参数" with its pages. The technology tables
// of the tab are in tech/controls.h, which derives from this.
//
// Some edits here are also Tag hand-overs: the rule writers that install the
// blocks these parameters fill set the edits' Tags to the values they
// committed (the morale cap, the mounted-archery range test, the ranged
// reduction per hex, the spear pierce rate, the base caps of passes and
// ports), and the technology parameter writer reads them.

#include <initializer_list>

#include "form/controls.h"

namespace kelm {

struct TechParamControls {
  TTabSheet TSTechnical{"TSTechnical", "科技"};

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

  TechParamControls() {
    // Hidden until the parameter pages that hold them are built.
    const std::initializer_list<TControl*> handOvers = {
        &EdTechMorale,     &EdSpinTechQIArcher, &EdSpinTechRangeAccurate, &EdTechQAPierce,
        &EdTechFortALimit, &EdTechFortMLimit,   &EdTechFortRLimit,        &EdTechFortELimit,
        &EdTechFortHLimit, &EdTechFortWLimit,   &EdTechFortSLimit};
    for (TControl* c : handOvers)
      c->SetVisible(false);
  }
  TechParamControls(const TechParamControls&) = delete;
  TechParamControls& operator=(const TechParamControls&) = delete;
};

}  // namespace kelm
