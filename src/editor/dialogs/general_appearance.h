#pragma once
// The general dialog's page 人物造型: the portrait number and the twelve 3D
// model bytes as field bindings (the model type before the parts), and the
// previews that their edits draw: the portrait from the game folder's
// portrait file, the figure from the program's part pictures
// (general_previews.h). The dialog calls these while it is made.

namespace kelm {

class TEditorGeneralForm;

// The fixed items of the model type, weapon and mount lists.
void SetAppearanceItems(TEditorGeneralForm& dialog);
// The portrait and part edits' change handlers (after the dialog's own
// change marking is in place) and the preview panels' sizes.
void WatchAppearance(TEditorGeneralForm& dialog);
// The page's bindings, added to the dialog's at the place of the page.
void BindAppearance(TEditorGeneralForm& dialog);

}  // namespace kelm
