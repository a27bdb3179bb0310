#include "form/main_form.h"

namespace kelm {

TMainForm::TMainForm() : TForm("MainForm") {
  ClientWidth = 850;
  ClientHeight = 600;
  for (TTabSheet* sheet : {&TSGeneral, &TSArmy, &TSTactics, &TSStratagem, &TSShelter, &TSCastle,
                           &TSPolitic, &TSDiplomacy, &TSNational, &TSTechnical, &TSSkill,
                           &TSEffect, &TSOthers, &TSKCP})
    PageCtrl.AddPage(*sheet);
  BtnApply.SetWidth(80);
  PnlSeal.SetHeight(0);
  PnlSeal.SetEnabled(false);
}

}  // namespace kelm
