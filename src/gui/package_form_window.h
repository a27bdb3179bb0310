#pragma once
// The Seal maker's window over TPackageForm, made for one modal use; it
// closes when a bundle was built or the close button is pressed.

#include "gui/form_window.h"
#include "packages/seal/package_form.h"

namespace kelm::gui {

class PackageFormWindow : public FormWindow {
  Q_OBJECT
 public:
  PackageFormWindow(TPackageForm& form, ViewBuilder& builder, QWidget* parent);
  ~PackageFormWindow() override;

 private:
  TPackageForm& form_;
};

}  // namespace kelm::gui
