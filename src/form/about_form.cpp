/*
 * Sets up the about window's size and captions, and makes two labels into links that pass the help
 * file or the program folder to OpenLink when clicked.
 */
#include "form/about_form.h"

#include "common/paths.h"

namespace kelm {

TAboutForm::TAboutForm(const std::string& title, const std::string& appDir)
    : TForm("AboutForm", "关于"), appDir_(appDir) {
  ClientWidth = 420;
  ClientHeight = 260;
  LblTitle.SetCaption(title);
  auto v = title.rfind(" v");
  // The version is the text after the last " v" in the title, so "Tool v2.1" gives "2.1"; a title
  // without " v" is shown whole.
  LblVersion.SetCaption("程序版本：" + (v == std::string::npos ? title : title.substr(v + 2)));
  for (TLabel* link : {&Label8, &Label14}) {
    link->Link = true;
    link->NewLine = true;
  }
  LblPurpose.NewLine = LblVersion.NewLine = LblGameVersion.NewLine = BtnClose.NewLine = true;
  Label8.OnClick = [this] { Label8Click(); };
  Label14.OnClick = [this] { Label14Click(); };
  BtnClose.Result = ModalResult::Ok;
  BtnClose.Default = BtnClose.Cancel = true;
}

void TAboutForm::Label8Click() {
  if (OpenLink) OpenLink(JoinAppPath(appDir_, "\\KELM2.0 FAQ.pdf"));
}

void TAboutForm::Label14Click() {
  if (OpenLink) OpenLink(NativePath(appDir_));
}

}  // namespace kelm
