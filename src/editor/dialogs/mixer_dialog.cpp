/*
 * Builds the misc dialog for a state title and its technology series. The constructor adds the two
 * pages, watches the controls so that changes mark them (name and introduction with byte limits),
 * and binds name, introduction, the emperor flag, the two exclusive technologies and the
 * disabled-technology boxes. LoadChoices fills both exclusive combos from one shared row list and
 * lays out the boxes. EditMixer calls it before showing a record, and the multi-record edit calls
 * it as its default.
 */
#include "editor/dialogs/mixer_dialog.h"

#include "editor/dialogs/field_kinds.h"
#include "editor/dialogs/multi_edit.h"
#include "editor/dialogs/record_editor.h"
#include "editor/editor_form.h"
#include "form/main_form.h"

namespace kelm {
namespace {

using records::MixerFields;
using M = records::MixerObject;

}  // namespace

TEditorMixerForm::TEditorMixerForm(TEditorForm& editor)
    : TRecordDialog(editor, "EditorMixerForm", "杂项数据"),
      Exclusive1Choice(CbBxExclusive1),
      Exclusive2Choice(CbBxExclusive2) {
  ClientWidth = 600;
  ClientHeight = 600;
  AlphaBlend = 240;
  ClosesListsOnClick = false;
  for (TTabSheet* page : {&TabTechnical, &TabTitle}) PageCtrl.AddPage(*page);
  EdName.SetHint("最多输入2个全角字符");
  MmIntro.SetHint("最多输入31个全角字符");
  // The limits are in bytes: 5 for the name and 63 for the introduction.
  Watch(EdName, kTitleNameBytes);
  Watch(MmIntro, kTitleIntroductionBytes);
  Watch(CkBxAvailable);
  Watch(CbBxExclusive1);
  Watch(CbBxExclusive2);
  // Every technology box is watched, so ticking or clearing one marks it for the multi-record
  // edit.
  for (int n = 0; n < kTechBoxes; ++n) Watch(Techs.Box(n));
  for (TControl* first : std::initializer_list<TControl*>{&LblExclusive2, &PnlTechTree, &CkBxAvailable, &LblIntro,
                                                          &MmIntro})
    first->NewLine = true;

  auto& b = Bindings;
  b.Add(TextField<M>("name", EdName, &MixerFields::name));
  b.Add(MemoField<M>("introduction", MmIntro, &MixerFields::introduction));
  b.Add(CheckField<M>("emperorSelectable", CkBxAvailable, &MixerFields::emperorSelectable));
  b.Add(ChoiceField<M>("exclusiveTech1", Exclusive1Choice, &MixerFields::exclusiveTech1));
  b.Add(ChoiceField<M>("exclusiveTech2", Exclusive2Choice, &MixerFields::exclusiveTech2));
  // The accessor returns the record's disabledTechs by reference, so the boxes read and write that
  // field directly.
  Techs.Bind(b, [](auto& m) -> auto& { return m.disabledTechs; });
}

void TEditorMixerForm::LoadChoices() {
  // One row list and one map serve both combos, so they offer the same technologies and map rows
  // to the same ids.
  const std::vector<std::string> rows = TechChoiceList(Editor.Main.LstVwTechE, exclusiveMap_);
  Exclusive1Choice.SetLinkedRows(rows, exclusiveMap_);
  Exclusive2Choice.SetLinkedRows(rows, exclusiveMap_);
  Techs.Lay(Editor.Main.LstVwTechC.Items());
}

void EditMixer(TEditorForm& editor) {
  EditSelectedRecord<TEditorMixerForm>(editor, RecordList::Mixer, editor.Records.MixerTable,
                                       [](TEditorMixerForm& d, M& title) {
                                         d.LoadChoices();
                                         d.SetCaption("杂项 - " + std::to_string(title.Id()));
                                       });
}

void MultiEditMixers(TEditorForm& editor) {
  // No choices are given, so the frame falls back to LoadChoices.
  MultiEditRecords<TEditorMixerForm>(editor, RecordList::Mixer, editor.Records.MixerTable,
                                     {.caption = "杂项多项修改"});
}

}  // namespace kelm
