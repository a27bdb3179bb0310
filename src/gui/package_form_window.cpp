/*
 * Lays out the Seal maker dialog over TPackageForm: two columns of grouped rows, with the notices
 * and the button row below them. It then hooks the window into the model. The two list views are
 * sized to their columns, the step ticks are painted, and the model gets callbacks for decoding
 * pictures and focusing the password field. The dialog closes when a build click leaves an Ok
 * outcome. The destructor clears both callbacks so the model does not keep them once the window is
 * gone.
 */
#include "gui/package_form_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "gui/crypt_window.h"
#include "gui/seal_guide_view.h"

namespace kelm::gui {
namespace {

// The two lists are as wide as their columns and show this many pixels of
// rows, so that the window fits a small screen.
constexpr int kListHeight = 110;

}  // namespace

// Two columns: the bundle to change, its picture and its password at the
// left, its configurations and packages at the right.
PackageFormWindow::PackageFormWindow(TPackageForm& form, ViewBuilder& builder, QWidget* parent)
    : FormWindow(form, builder, parent, false), form_(form) {
  TPackageForm& f = form;
  auto* outer = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(10);
  auto* left = new QVBoxLayout;
  // The left column holds the bundle file with its open password, the guide picture step and the
  // Seal password step.
  left->addWidget(GroupOfRows(f.GbxSealFile, {{&f.LbSealFile, &f.EdSealFile}, {&f.EdOpenPwd, &f.BtnOpenSeal},
                                              {&f.LbSealVersion}}));
  left->addWidget(GroupOfRows(f.GbxStep2, {{&f.BtnStep2, &f.CkBxIgnoreImg, &f.ImgStep2},
                                           {&f.LbGuideImgName, &f.EdGuideImgName},
                                           {&f.LbGuideImgSize, &f.EdGuideImgW, &f.EdGuideImgH, &f.BtnClearImg}}));
  left->addWidget(GroupOfRows(f.GbxStep5, {{&f.BtnStep5, &f.ImgStep5},
                                           {&f.LbSealPwd, &f.EdSealPwd, &f.SpBtnShowPwd},
                                           {&f.LbSealPwdConfirm, &f.EdSealPwdConfirm},
                                           {&f.LbPwdNotice}}));
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(GroupOfRows(f.GbxStep3, {{&f.BtnStep3, &f.CkBxAllowKELM, &f.ImgStep3},
                                            {&f.LbKelmCfg},
                                            {&f.LstVwKelmCfg},
                                            {&f.LbKelmCfgName, &f.EdKelmCfgName},
                                            {&f.CkBxKelmCfgDefault, &f.CkBxKelmCfgModify, &f.CkBxKelmCfgSaveAs,
                                             &f.BtnSetKelmCfg, &f.BtnDelKelmCfg}}));
  right->addWidget(GroupOfRows(f.GbxStep4, {{&f.BtnStep4, &f.CkBxExpandKCP, &f.ImgStep4},
                                            {&f.LbKcpFile},
                                            {&f.LstVwKcpFile},
                                            {&f.LbKcpFileName, &f.EdKcpFileName},
                                            {&f.CkBxKcpFileConfig, &f.BtnSetKcpFile, &f.BtnDelKcpFile}}));
  right->addStretch(1);
  columns->addLayout(left);
  // Only the right column stretches, so it takes any extra width.
  columns->addLayout(right, 1);
  outer->addLayout(columns, 1);
  for (TLabel* notice : {&f.LbSealNotice, &f.LbExecuteNotice}) {
    QWidget* view = builder.Build(*notice, this);
    // The notices wrap so that a long message does not widen the window.
    if (auto* label = qobject_cast<QLabel*>(view)) label->setWordWrap(true);
    outer->addWidget(view);
  }
  outer->addLayout(ButtonRow());
  for (TListView* list : {&f.LstVwKelmCfg, &f.LstVwKcpFile}) {
    QWidget* view = builder.ViewOf(*list);
    // A list that has no view is skipped.
    if (!view) continue;
    int columns = 0;
    for (const TListColumn& column : list->Columns) columns += column.width;
    // The width is the sum of the column widths plus two frame widths and 2 pixels. For example,
    // columns of 150 and 100 with a 1-pixel frame give 254 by 110.
    view->setFixedSize(columns + 2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2, kListHeight);
  }
  // Finish runs once the whole layout, including the fixed list sizes, is in place.
  Finish();

  ForwardDoubleClick(builder, form.EdSealFile);
  for (TImage* tick : {&form.ImgStep2, &form.ImgStep3, &form.ImgStep4, &form.ImgStep5})
    ShowPainted(builder, *tick, TickPicture());
  // A picture counts as decodable when DecodePicture does not return a null image.
  form.DecodesPicture = [](std::string_view png) { return !DecodePicture(std::string(png)).isNull(); };
  form.FocusPassword = [&builder, &form] {
    // If the password edit has no view, nothing is focused.
    if (QWidget* edit = builder.ViewOf(form.EdSealPwd)) edit->setFocus();
  };
  // The model's click runs first; the window closes once a bundle was built.
  if (auto* build = qobject_cast<QPushButton*>(builder.ViewOf(form.BtnExecute)))
    connect(build, &QPushButton::clicked, this, [this, &form] {
      // Any other outcome leaves the dialog open.
      if (form.Outcome() == ModalResult::Ok) done(static_cast<int>(ModalResult::Ok));
    });
}

PackageFormWindow::~PackageFormWindow() {
  // The callbacks are cleared because FocusPassword captures the builder by reference.
  form_.DecodesPicture = nullptr;
  form_.FocusPassword = nullptr;
}

}  // namespace kelm::gui
