/*
 * Holds the editor locked for an EditorLock's lifetime. Construction sets locked_, marks the main
 * window busy and disables the load, save and list controls. Destruction clears locked_, puts back
 * the main window's earlier busy flag and enables the controls again. EventPump runs pending
 * window events at most once per kPeriod.
 */
#include "editor/editor_lock.h"

#include "form/main_form.h"

namespace kelm {

void TEditorForm::RestoreLockedControls() {
  for (TSpeedButton* button : {&SpBtnReadMemory, &SpBtnReadSave, &SpBtnReadScen, &SpBtnReadMake,
                               &SpBtnReadGlobal, &SpBtnSave})
    button->SetEnabled(!locked_);
  BtnModifySce.SetEnabled(!locked_ && Records.CurrentScenario != nullptr);
  PopMenuList.SetEnabled(!locked_);
  TSExtend.SetEnabled(!locked_);
}

EditorLock::EditorLock(TEditorForm& editor) : editor_(editor), mainWasBusy_(editor.Main.Busy) {
  editor_.locked_ = true;
  editor_.Main.Busy = true;
  editor_.RestoreLockedControls();
}

EditorLock::~EditorLock() {
  editor_.locked_ = false;
  editor_.Main.Busy = mainWasBusy_;
  editor_.RestoreLockedControls();
}

EventPump::EventPump(const TEditorForm& editor) : editor_(editor), last_(editor.Clock()) {}

void EventPump::Pump() {
  if (editor_.Clock() - last_ < kPeriod) return;
  if (Ui* events = editor_.UiOrMain()) events->ProcessMessages();
  last_ = editor_.Clock();
}

}  // namespace kelm
