#pragma once
// TEditorMixerForm ("杂项数据"): the dialog of one state title and the
// technology series under its number: on "科技系" the two exclusive
// technologies and the 64 common technologies the series disables (a
// ticked box disables), laid out as the main window's technology tree; on
// "国号" the title's name, introduction and whether a ruler proclaiming
// himself emperor may choose it. Every source holds every field.
// EditMixer is the misc list's double-click editor.

#include <cstddef>

#include "common/id_position_map.h"
#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/record_dialog.h"
#include "editor/dialogs/tech_tree_boxes.h"
#include "records/mixer_object.h"

namespace kelm {

inline constexpr std::size_t kTitleNameBytes = 5;
inline constexpr std::size_t kTitleIntroductionBytes = 63;

class TEditorMixerForm : public TRecordDialog {
 public:
  explicit TEditorMixerForm(TEditorForm& editor);

  TPageControl PageCtrl{this, "PageCtrl"};
  TTabSheet TabTechnical{"TabTechnical", "科技系"};
  TLabel LblExclusive1{&TabTechnical, "LblExclusive1", "专属科技1"};
  TComboBox CbBxExclusive1{&TabTechnical, "CbBxExclusive1"};
  TLabel LblExclusive2{&TabTechnical, "LblExclusive2", "专属科技2"};
  TComboBox CbBxExclusive2{&TabTechnical, "CbBxExclusive2"};
  TPanel PnlTechTree{&TabTechnical, "PnlTechTree"};

  TTabSheet TabTitle{"TabTitle", "国号"};
  TLabel LblName{&TabTitle, "LblName", "国号名称"};
  TEdit EdName{&TabTitle, "EdName"};
  TCheckBox CkBxAvailable{&TabTitle, "CkBxAvailable", "称帝可选"};
  TLabel LblIntro{&TabTitle, "LblIntro", "国号说明"};
  TMemo MmIntro{&TabTitle, "MmIntro"};

  TechTreeBoxes Techs{PnlTechTree, "勾选表示禁用该科技"};
  ChoiceBox Exclusive1Choice;
  ChoiceBox Exclusive2Choice;
  FieldBindings<records::MixerObject> Bindings;

  // The exclusive-technology choices and the technology boxes, from the
  // main window's technology lists.
  void LoadChoices();

 private:
  IdPositionMap exclusiveMap_;
};

void EditMixer(TEditorForm& editor);
// "杂项多项修改": the marked fields into every selected title, the name too
// (marked empty, every name empty); a marked box sets or clears its one bit.
void MultiEditMixers(TEditorForm& editor);

}  // namespace kelm
