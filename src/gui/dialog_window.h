#pragma once
// The window of a record dialog (TRecordDialog, src/editor/dialogs): its
// controls generated in the standard arrangement with the buttons at the
// bottom right, and what every record dialog adds to it:
// - each picker's filter list floats over the window under the name edit it
//   was opened for; a double click on a name edit opens or closes it, a
//   click in it (also below its rows) takes the row, a click on the
//   window's free surface closes every list (when the dialog has FormClick);
// - a control's mark colour and font colour show on every kind of input;
// - spin edits step as the dialog's window says (SetStep).
//
//   ui.AddWindowFactory("EditorCityForm", [&](TForm& form, QWidget* parent) -> FormWindow* {
//     auto* city = dynamic_cast<TEditorCityForm*>(&form);
//     return city ? new RecordDialogWindow(*city, builder, parent) : nullptr;
//   });

#include <QPixmap>

#include "editor/dialogs/general_previews.h"
#include "editor/dialogs/record_dialog.h"
#include "gui/form_window.h"

namespace kelm::gui {

class RecordDialogWindow : public FormWindow {
  Q_OBJECT
 public:
  RecordDialogWindow(TRecordDialog& dialog, ViewBuilder& builder, QWidget* parent);

  TRecordDialog& Dialog() const { return dialog_; }

 protected:
  // For a window that builds and places the controls itself: call Finish()
  // and then FinishDialog() once they are built.
  RecordDialogWindow(TRecordDialog& dialog, ViewBuilder& builder, QWidget* parent, bool arrange);
  void FinishDialog();
  // The arrow step of a spin edit.
  void SetStep(TSpinEdit& spin, int step);
  // Shows the pictures (lowest first) in the panel's widget, stretched to
  // its size, over its caption while none is visible.
  void ShowPictures(TPanel& panel, std::vector<const PanelPicture*> layers);
  // For a window that builds its controls itself: the widgets in two
  // columns over the button row; then Finish() and FinishDialog().
  void ArrangeInColumns(const std::vector<QWidget*>& left, const std::vector<QWidget*>& right);
  // Centred on the screen when it opens.
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddPickerLists();
  void ShowColours();
  void WatchFreeSurface();

  TRecordDialog& dialog_;
};

// A picture's bytes (PNG or bitmap) as a picture; null when they do not load.
QPixmap PictureFromBytes(const std::string& bytes);

}  // namespace kelm::gui
