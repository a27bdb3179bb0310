#pragma once
// The package encrypt/decrypt tool's window over TCryptForm, made once
// with the main window and shown modeless.

#include "gui/form_window.h"
#include "packages/cipher_form.h"

namespace kelm::gui {

class CryptWindow : public FormWindow {
  Q_OBJECT
 public:
  CryptWindow(TCryptForm& form, ViewBuilder& builder, QWidget* parent);
};

// Pictures of the tool and the Seal maker: an open or a closed lock, a tick.
QPixmap LockPicture(bool closed);
QPixmap TickPicture();

// A double click on the edit's view runs its model's double click.
void ForwardDoubleClick(ViewBuilder& builder, TClickEdit& edit);
// Shows `picture` in the image's view whatever the generic view sets.
void ShowPainted(ViewBuilder& builder, TImage& image, const QPixmap& picture);

}  // namespace kelm::gui
