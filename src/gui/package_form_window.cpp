#include "gui/package_form_window.h"

#include <QPushButton>

#include "gui/crypt_window.h"
#include "gui/seal_guide_view.h"

namespace kelm::gui {

PackageFormWindow::PackageFormWindow(TPackageForm& form, ViewBuilder& builder, QWidget* parent)
    : FormWindow(form, builder, parent), form_(form) {
  ForwardDoubleClick(builder, form.EdSealFile);
  for (TImage* tick : {&form.ImgStep2, &form.ImgStep3, &form.ImgStep4, &form.ImgStep5})
    ShowPainted(builder, *tick, TickPicture());
  form.DecodesPicture = [](std::string_view png) { return !DecodePicture(std::string(png)).isNull(); };
  form.FocusPassword = [&builder, &form] {
    if (QWidget* edit = builder.ViewOf(form.EdSealPwd)) edit->setFocus();
  };
  // The model's click runs first; the window closes once a bundle was built.
  if (auto* build = qobject_cast<QPushButton*>(builder.ViewOf(form.BtnExecute)))
    connect(build, &QPushButton::clicked, this, [this, &form] {
      if (form.Outcome() == ModalResult::Ok) done(static_cast<int>(ModalResult::Ok));
    });
}

PackageFormWindow::~PackageFormWindow() {
  form_.DecodesPicture = nullptr;
  form_.FocusPassword = nullptr;
}

}  // namespace kelm::gui
