#pragma once
// TCryptForm, the package encrypt/decrypt tool ("自定义包加解密工具"): it
// takes one file, enciphers a plain one and deciphers an enciphered one
// (with its password), and writes the result beside it with "-en" or "-de"
// after its name. Made once with the main window and shown modeless; each
// showing starts a new task.
//
// The cipher only hides a file's content (packages/cipher.h); the window
// says so.

#include <functional>
#include <string>

#include "form/controls.h"
#include "form/ui.h"

namespace kelm {

inline constexpr const char* kCipherNotice =
    "注意：加密只能隐藏文件内容，不能保护文件：本程序可以直接读取任何加密文件，密码也可以从文件中还原。";
// Under a result whose name is no ".kcp" one: the package tab lists only
// those.
inline constexpr const char* kCipherResultUse =
    "自定义包页只列出customize目录中的.kcp文件：双击目标文件，把结果另存为.kcp文件即可使用。";

// A read-only edit whose double click runs a handler.
class TClickEdit : public TEdit {
 public:
  using TEdit::TEdit;
  std::function<void()> OnDblClick;
  void DblClick() {
    if (OnDblClick && Enabled()) OnDblClick();
  }
};

// A password edit that can show its text in clear.
class TPasswordEdit : public TEdit {
 public:
  using TEdit::TEdit;
  void SetMasked(bool masked) {
    Password = masked;
    Notify();
  }
};

class TCryptForm : public TForm {
 public:
  // appDir is the main window's program folder (the initial password is
  // its settings line 8, else the built-in one).
  explicit TCryptForm(const std::string& appDir) : TForm("CryptForm", "自定义包加解密工具"), appDir_(appDir) {
    ClientWidth = 460;
    ClientHeight = 230;  // room for the hint under the result
    EdSrcFile.ReadOnly = true;
    EdSrcFile.SetWidth(320);
    EdSrcFile.SetHint("双击选择需要加/解密的文件");
    EdDstFile.ReadOnly = true;
    EdDstFile.SetWidth(320);
    EdDstFile.SetHint("双击另存加/解密完成的文件");
    for (TControl* c : std::initializer_list<TControl*>{&LbDstFile, &LbDstUse, &LbPassword, &LbNotice})
      c->NewLine = true;
    LbDstUse.SetVisible(false);
    MskEdPassword.Password = true;
    MskEdPassword.SetHint("请输入8位密码");
    SpBtnShowPassword.SetHint("查看/隐藏密码");
    BtnExecute.Default = true;
    BtnExecute.SetEnabled(false);
    BtnClose.Cancel = true;
    for (TImage* image : {&ImgSrcEn, &ImgSrcDe, &ImgDstDe, &ImgDstEn}) image->SetVisible(false);
    const char* filter = "KELM自定义包文件(*.kcp)|*.kcp|XML文件(*.xml)|*.xml|所有文件(*.*)|*.*";
    OpenDlg = {filter, 1, ".kcp", "", "", false};
    SaveDlg = {filter, 1, ".kcp", "", "", true};
  }

  TLabel LbSrcFile{this, "LbSrcFile", "原始文件:"};
  TImage ImgSrcEn{this, "ImgSrcEn", "lock-closed"};
  TImage ImgSrcDe{this, "ImgSrcDe", "lock-open"};
  TClickEdit EdSrcFile{this, "EdSrcFile", "双击选择原始文件"};
  TLabel LbDstFile{this, "LbDstFile", "目标文件:"};
  TImage ImgDstDe{this, "ImgDstDe", "lock-open"};
  TImage ImgDstEn{this, "ImgDstEn", "lock-closed"};
  TClickEdit EdDstFile{this, "EdDstFile"};
  TLabel LbDstUse{this, "LbDstUse", kCipherResultUse};
  TLabel LbPassword{this, "LbPassword", "密码:"};
  TPasswordEdit MskEdPassword{this, "MskEdPassword", "", KeyFilter::FamousRemark, 8};
  TSpeedButton SpBtnShowPassword{this, "SpBtnShowPassword", "显示", 1, false, true};
  TLabel LbNotice{this, "LbNotice", kCipherNotice};
  TButton BtnNew{this, "BtnNew", "新任务"};
  TButton BtnExecute{this, "BtnExecute", "执行"};
  TButton BtnClose{this, "BtnClose", "关闭"};

  FileDialogSpec OpenDlg;
  FileDialogSpec SaveDlg;
  Ui* ui = nullptr;
  // The window is shown (a showing while shown starts no new task).
  bool Showing = false;

  void FormShow();
  void BtnNewClick();
  void SpBtnShowPasswordClick();
  void EdSrcFileDblClick();
  void BtnExecuteClick();
  void EdDstFileDblClick();
  void BtnCloseClick();
  // Binds the handlers to the controls.
  void Wire();

 private:
  void Tell(const std::string& text);
  // The result file written or copied: shown, and the hint under it while
  // its name is no ".kcp" one.
  void ShowResult(const std::string& path);
  const std::string& appDir_;
};

}  // namespace kelm
